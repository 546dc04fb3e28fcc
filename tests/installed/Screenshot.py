#!/usr/bin/python3
"""The installed program's window, showing the default sheet, photographed on a private
desktop.

Starts the program as tests/a11y does (its own X server and session bus), waits until
its window is on the accessibility bus and showing, checks that its ＳＰＥＣ page reads
the default assembly's sheet (the tests' shared description, tests/shown), and photographs the window's part
of the screen once two photographs in a row are the same and not all one colour: the
first frame painted and nothing more drawing. Writes the PNG given and says its size.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from a11ysession import Failure, Session, program_window, xdotool  # noqa: E402
from AtspiClientTest import DEFAULT_SPEC_LINES, Tree  # noqa: E402

LIMIT_SECONDS = 300  # the last resort; each wait has its own bound


def photograph(session, geometry):
    """The window's pixels as raw RGB, from the screen."""
    return subprocess.run(["import", "-window", "root", "-crop", geometry, "+repage", "-depth", "8", "rgb:-"],
                          env=session.env, check=True, capture_output=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with Session(args.program, LIMIT_SECONDS) as session:
        import pyatspi

        frame = program_window(session)
        tree = Tree(session, pyatspi)
        try:
            session.wait_for("the ＳＰＥＣ page reading the default sheet",
                             lambda: tree.spec_lines() == DEFAULT_SPEC_LINES)
        except Failure as failure:
            raise Failure(f"{failure}; it reads, in screen order:\n    " + "\n    ".join(tree.spec_lines()))
        xdotool(session, "mousemove", 0, 0)  # no control drawn hovered
        box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width < 200 or box.height < 200:
            raise Failure(f"the window is {box.width}x{box.height}")
        geometry = f"{box.width}x{box.height}+{box.x}+{box.y}"
        last = [None]

        def painted():
            now = photograph(session, geometry)
            whole = len(now) == box.width * box.height * 3
            many_colours = len({now[i:i + 3] for i in range(0, len(now), 3 * 97)}) > 1
            same = now == last[0]
            last[0] = now
            return whole and many_colours and same

        session.wait_for("the window painted and still", painted)
        subprocess.run(["convert", "-size", f"{box.width}x{box.height}", "-depth", "8", "rgb:-", "-strip",
                        args.out], input=last[0], check=True, env=session.env)
    print(f"screenshot: {args.out} ({geometry})")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("screenshot: " + str(failure), file=sys.stderr)
        sys.exit(1)
