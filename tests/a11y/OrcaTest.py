#!/usr/bin/python3
"""The real program heard through the Orca screen reader.

Orca runs with a debug file and no speech server: its "SPEECH OUTPUT" lines are
exactly what a player would hear. It is driven by real X keys (xdotool), as a blind
player drives it: the focus lands on the first list, Down on a closed list, Tab
through the lists to the first box, a pick that turns a warning on and one that
turns it off, and flat review of the window (the desktop layout's keypad keys), which must read each
ＳＰＥＣ row whole, however the lists and boxes beside it make lines of the window.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

from a11ysession import (BOUND_SECONDS, Failure, Focus, Session, describe, own_pid_namespace, program_window,
                         xdotool)
from AtspiClientTest import Probe

LIMIT_SECONDS = 300  # the last resort; every step has its own bound
FAILURES = []  # what a player does not hear, reported even when the test cannot go on
# The name the test's Orca takes once started (at most 15 bytes, the kernel's limit).
TEST_ORCA_NAME = b"klaverin-orca"
# SPEECH OUTPUT: 'text' and then the voice it is spoken in, {...} or [{...}].
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:[\[{].*)?$")
# The first and the last line Orca writes around one of its own key handlers.
HANDLER = re.compile(r"(vvvvv|\^\^\^\^\^) CONSUME ATSPI_KEY_PRESSED_EVENT: '([^']*)'")

# The lists in the order Tab visits them, each with its default part.
LISTS = [
    ("ＨＥＡＤ", "ＨＬ－ＴＲＶ／０１０Ａ"),
    ("ＣＯＲＥ", "ＣＢ－ＯＬＴ／Ｓ４０"),
    ("ＡＲＭＳ", "ＡＭ－１１０／Ｓ"),
    ("ＲＥＧＳ", "ＴＲＬ－ＭＤ２００"),
    ("ＢＯＯＳＴＥＲ", "ＢＲ－ＦＬＡ／１０"),
]


def orca_settings(prefs):
    """Orca's own settings file, written before its first start so that it asks
    nothing: no speech server (the debug file is the speech), no braille, the
    desktop keyboard layout."""
    os.makedirs(prefs, exist_ok=True)
    profile = ["Default", "default"]
    general = {
        "firstStart": False,
        "speechServerFactory": "none",
        "speechFactoryModules": [],
        "enableBraille": False,
        "enableSound": False,
        "keyboardLayout": 1,
        "startingProfile": profile,
        "activeProfile": profile,
        "profile": profile,
    }
    # Orca writes its debug file through a block buffer; what it says must be readable
    # as it says it, so the file is made line-buffered from Orca's own start-up hook.
    # And it renames itself: a user's own Orca, started or restarted (replacing others)
    # while the test runs, looks for others by the name "orca" and must not find this one.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import ctypes\n"
                "import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                f"ctypes.CDLL(None).prctl(15, {TEST_ORCA_NAME!r})  # PR_SET_NAME\n")
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": profile, "pronunciations": {}, "keybindings": {}}}}, f)


class Listener:
    """What Orca has said, read from its debug file: every utterance in order, and what
    each of Orca's own key handlers said (Orca writes a handler's work between a
    "vvvvv CONSUME" and a "^^^^^ CONSUME" line; the flat review keys are handled so).
    Nothing here waits for a silence: a step waits for the words it must bring, and a
    handler's words are known to be whole once its closing line is written."""

    def __init__(self, session, path):
        self.session = session
        self.path = path
        self.heard = []  # every utterance, for the checks and the failure report
        self.handled = []  # (key, its handler's utterances), one per handler run
        self._handler = None
        self.offset = 0
        self.pending = ""

    def poll(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        lines = (self.pending + data.decode("utf-8", "replace")).split("\n")
        self.pending = lines.pop()
        for line in lines:
            handler = HANDLER.search(line)
            if handler and handler.group(1) == "vvvvv":
                self._handler = (handler.group(2), [])
            elif handler:
                if self._handler is not None and self._handler[0] == handler.group(2):
                    self.handled.append(self._handler)
                self._handler = None
            spoken = SPOKEN.search(line)
            if spoken:
                self.heard.append(spoken.group(1))
                if self._handler is not None:
                    self._handler[1].append(spoken.group(1))

    def mark(self):
        """A place in what was said, to take what is said from there on."""
        self.poll()
        return len(self.heard)

    def since(self, mark):
        self.poll()
        return self.heard[mark:]

    def until(self, what, predicate, mark):
        """Everything said from `mark` on, once predicate(it) holds."""
        try:
            self.session.wait_for(what, lambda: predicate(self.since(mark)))
        except Failure:
            raise Failure(f"Orca never said {what}; it said {self.since(mark)}") from None
        return self.since(mark)

    def handle(self, key):
        """Sends a key that Orca acts on itself and returns what its handler said."""
        self.poll()
        done = len(self.handled)
        xdotool(self.session, "key", key)
        try:
            self.session.wait_for(f"Orca's handler of {key}", lambda: self.poll() or len(self.handled) > done)
        except Failure:
            raise Failure(f"Orca never handled {key}; it said {self.heard[-5:]}") from None
        got, said = self.handled[done]
        if got != key:
            raise Failure(f"Orca handled {got} where {key} was sent")
        return said


def orca_version():
    """Orca's major version, from `orca --version` ("Orca 43.1", "orca 48.1")."""
    answer = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=BOUND_SECONDS)
    found = re.search(r"(\d+)\.\d+", answer.stdout)
    if not found:
        raise Failure(f"orca --version said {answer.stdout!r} {answer.stderr!r}")
    return int(found.group(1))


def orca_ready_line(version):
    """The line Orca's debug file has once Orca listens: Debian 12's Orca 43 writes it when
    initialised, Debian 13's Orca 48 when it starts its AT-SPI event loop, and no more
    "ORCA: Initialized"."""
    return b"ORCA: Initialized" if version <= 43 else b"ORCA: Starting Atspi main event loop"


def announcements(said, version, whole=True):
    """The notifications among what Orca said, each as "notification <text>.". Debian 12's
    Orca 43 says one utterance, "notification 整備不完全: on."; Debian 13's Orca 48 says
    the role and the text as two, "notification" and then "整備不完全: on". A role last
    of all is one whose text may not be read yet: left out while Orca is still heard
    (`whole` false), kept as it is at the end, to fail the comparison."""
    if version <= 43:
        return [u for u in said if "notification" in u]
    found = []
    for i, u in enumerate(said):
        if u == "notification":
            if i + 1 < len(said):
                found.append(f"notification {said[i + 1]}.")
            elif whole:
                found.append(u)
        elif "notification" in u:
            found.append(u)
    return found


def stand_in_orca(session):
    """A process of this user that Orca's launcher takes for another Orca (it looks for
    the process name "orca"): `sleep` started under that name."""
    folder = os.path.join(session.tmp, "stand-in")
    os.makedirs(folder)
    os.symlink(shutil.which("sleep"), os.path.join(folder, "orca"))
    stand_in = session.spawn("stand-in", [os.path.join(folder, "orca"), str(10 * LIMIT_SECONDS)])
    with open(f"/proc/{stand_in.pid}/comm", "rb") as f:
        if f.read().strip() != b"orca":
            raise Failure("the stand-in for the user's Orca is not named orca")
    return stand_in


def orcas_of_this_user():
    """The processes a user's own Orca takes for other Orcas: its launcher asks pgrep."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, timeout=10)
    return {int(pid) for pid in found.stdout.split()}


def children_of(pid):
    with open(f"/proc/{pid}/task/{pid}/children") as f:
        return [int(child) for child in f.read().split()]


def has_words(line, words):
    """Whether `words` occur in `line` as whole words, in order, nothing between."""
    return f" {words} " in f" {line} "


def joined(said):
    return " ".join(said)


def step_differences(step, said, announced, turned):
    """What is wrong with what Orca said after a pick or a tick: the notifications so far
    (`announced`) must be those of the warnings that turned, in order; nothing said
    since the step (`said`) may be "Selection deleted" or said twice."""
    found = []
    if announced != turned:
        found.append(f"{step}: Orca announced {announced} so far; the warnings that turned: {turned}")
    if any("selection deleted" in u.lower() for u in said):
        found.append(f"{step}: Orca said {said}")
    repeated = sorted({u for u in said if said.count(u) > 1})
    if repeated:
        found.append(f"{step}: Orca said {repeated} more than once: {said}")
    return found


def review_differences(lines, expected):
    """What flat review's lines get wrong of the engine's state: every ＳＰＥＣ row must be
    read whole, its caption and then its own figures with nothing between them, and
    every warning with its state; whatever else shares a line may come before or after.
    And only there: once the rows are taken out, none of their figures (nor a "／") may
    be left, as a figure read apart from its row, or a row read twice, would be."""
    rows = list(expected["rows"].values())
    wanted = rows + [f"{w}: {on}" for w, on in expected["warnings"].items()]
    found = [f"flat review never read '{want}'" for want in wanted if not any(has_words(line, want) for line in lines)]
    figures = {word for row in rows for word in row.split(" ")[1:]}
    rest = " " + " ".join(lines) + " "
    for row in rows:
        rest = rest.replace(f" {row} ", " ", 1)
    stray = [word for word in rest.split(" ") if word in figures]
    if stray:
        found.append(f"flat review read figures apart from their rows: {stray}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    args = parser.parse_args()
    started = time.monotonic()
    failures = FAILURES
    probe = Probe(args.probe)

    def check(condition, message):
        if not condition:
            failures.append(message)

    with Session(args.program, LIMIT_SECONDS) as session:
        frame = program_window(session)
        prefs = os.path.join(session.tmp, "orca")
        orca_settings(prefs)
        debug_file = os.path.join(session.tmp, "orca-debug.out")
        # The user's own screen reader, as far as Orca can tell: a process of the same
        # user named "orca". The test's Orca must start beside it and leave it running.
        stand_in = stand_in_orca(session)
        namespace = own_pid_namespace()
        print("the test's Orca runs under " + " ".join(namespace), file=sys.stderr)
        orca = session.spawn("orca", namespace + ["orca", "-u", prefs, "--debug-file", debug_file])
        listener = Listener(session, debug_file)

        version = orca_version()
        ready = orca_ready_line(version)

        def orca_started():
            if orca.poll() is not None:  # e.g. "Another screen reader process is already running"
                raise Failure(f"Orca ended as it started: {session.output_of('orca').strip()}")
            return os.path.exists(debug_file) and ready in open(debug_file, "rb").read()

        session.wait_for("Orca to start", orca_started)
        focus = Focus(session, frame)

        def hear(what, predicate, mark):
            """What Orca says from `mark` on, once predicate holds; a failure if it never does."""
            try:
                return listener.until(what, predicate, mark)
            except Failure as failure:
                failures.append(str(failure))
                return listener.since(mark)

        done = []  # the picks and ticks so far, in the probe's words
        turned = []  # every warning that turned so far, as Orca must announce it, in order

        def notices(whole=False):
            return announcements(listener.since(0), version, whole)

        def nothing_more(step, mark, action):
            """After a pick or a tick: a notification of each warning it turned on or off
            (waited for), and none more, no "Selection deleted" and nothing twice. A
            notification Orca gives late is still heard: the notifications are counted
            over the whole run, so an extra one fails the step after, or the end."""
            before = probe.state(done)["warnings"]
            done.extend(action)
            after = probe.state(done)["warnings"]
            turned.extend(sorted(f"notification {w}: {after[w]}." for w in after if after[w] != before[w]))
            try:
                session.wait_for(f"the notifications after {step}", lambda: len(notices()) >= len(turned))
            except Failure:
                pass  # reported just below
            failures.extend(step_differences(step, listener.since(mark), notices(), turned))

        def key(name, on):
            """An X key, once the focus is on the control it must reach; returns the
            place in what Orca said from which the key's words come."""
            focus.wait_on(on, f"{name} on {describe(on)}")
            mark = listener.mark()
            xdotool(session, "key", name)
            return mark

        combos = {caption: focus.control("combo box", caption) for caption, _ in LISTS}

        # The focus lands on the first list: its name and its part.
        mark = listener.mark()
        window = xdotool(session, "search", "--onlyvisible", "--class", "klaverin").split()[0]
        xdotool(session, "windowfocus", "--sync", window)
        head, part = LISTS[0]
        focus.wait_on(combos[head], "the window active, the focus on its first list")
        said = hear(f"the {head} list and its part", lambda said: head in joined(said) and part in joined(said), mark)
        check(part in joined(said), f"on focus, the {head} list: Orca said {said}, not its part {part!r}")

        # Down on the closed list: the new part.
        mark = key("Down", combos[head])
        hear("the HEAD list's next part after Down", lambda said: "ＨＬ－ＴＲＶ／０２４Ｓ" in joined(said), mark)
        nothing_more("Down on the HEAD list", mark, ["pick", "ComboBox1", "1"])
        mark = key("Up", combos[head])
        hear("the HEAD list's first part again after Up", lambda said: part in joined(said), mark)
        nothing_more("Up on the HEAD list", mark, ["pick", "ComboBox1", "0"])

        # Tab through the lists: each one's name and part.
        for (before, _), (caption, part) in zip(LISTS, LISTS[1:]):
            mark = key("Tab", combos[before])
            focus.wait_on(combos[caption], f"Tab from the {before} list")
            said = hear(f"the {caption} list and its part after Tab",
                        lambda said, c=caption, p=part: c in joined(said) and p in joined(said), mark)
            check(part in joined(said), f"Tab to the {caption} list: Orca said {said}, not its part {part!r}")

        # End on the BOOSTER list unequips it, and the incomplete-assembly warning comes on.
        booster = combos["ＢＯＯＳＴＥＲ"]
        mark = key("End", booster)
        hear("the BOOSTER list's 装備解除 after End", lambda said: "装備解除" in joined(said), mark)
        nothing_more("End on the BOOSTER list", mark, ["pick", "ComboBox8", "7"])
        mark = key("Home", booster)
        hear("the BOOSTER list's first part after Home", lambda said: "ＢＲ－ＦＬＡ／１０" in joined(said), mark)
        nothing_more("Home on the BOOSTER list", mark, ["pick", "ComboBox8", "0"])

        # On through the controls to the first option box, one Tab at a time: each Tab
        # is sent once the focus has come to the control the one before reached and
        # Orca has named it, so a slow Orca never makes a Tab too many.
        box = focus.control("check box", "ＯＰ－ＡＲＭＡＴ")
        here = booster
        for _ in range(len(focus.controls)):
            mark = key("Tab", here)
            here = focus.wait_moved(here, f"Tab from {describe(here)}")
            said = hear(f"the name of {describe(here)} after Tab", lambda said, n=here.name: n in joined(said), mark)
            if here == box:
                break
        else:
            raise Failure(f"Tab never reached the box {box.name}")
        check("not checked" in joined(said), f"the box {box.name} on focus: Orca said {said}")
        mark = key("space", box)
        session.wait_for(f"{box.name} ticked", lambda: box.getState().contains(focus.state.STATE_CHECKED))
        hear(f"{box.name} ticked", lambda said: any("checked" in u and "not checked" not in u for u in said), mark)
        nothing_more(f"Space on {box.name}", mark, ["tick", "5", "1"])

        # Flat review of the window, top to bottom: keypad 8 reads the current line,
        # keypad 7 goes a line up and keypad 9 a line down, each reading its line; at the
        # top and at the bottom they read nothing, or the same line again.
        def review(key):
            return joined(listener.handle(key))

        line = review("KP_Up")
        check(line != "", "keypad 8 did not start a flat review")
        for _ in range(40):
            above = review("KP_Home")
            if above in ("", line):
                break
            line = above
        lines = [line]
        for _ in range(60):
            below = review("KP_Page_Up")
            if below in ("", lines[-1]):
                break
            lines.append(below)

        # The rows and warnings as the engine has them after the same picks and ticks.
        failures.extend(review_differences(lines, probe.state(done)))
        print("flat review read:\n  " + "\n  ".join(lines), file=sys.stderr)
        # Every notification of the whole run, a late one too, against every warning that turned.
        check(notices(whole=True) == turned,
              f"in all, Orca announced {notices(whole=True)}; the warnings that turned: {turned}")

        # The user's own screen reader still runs, and the test's Orca, for all it is
        # still running, is not one that a user's Orca would find.
        check(stand_in.poll() is None, f"the stand-in for the user's Orca was ended ({stand_in.returncode})")
        check(orca.poll() is None, "the test's Orca ended before the test did")
        others = orcas_of_this_user()
        check(stand_in.pid in others, f"pgrep does not find the stand-in for the user's Orca: {others}")
        test_orcas = children_of(orca.pid)  # unshare's child, process 1 inside
        check(test_orcas and not others & set(test_orcas),
              f"a user's Orca would take the test's Orca ({test_orcas}) for another: {others}")

    took = time.monotonic() - started
    if failures:
        print(f"{len(failures)} thing(s) a player does not hear ({took:.1f} s):", file=sys.stderr)
        for f in failures:
            print("  " + f, file=sys.stderr)
        return 1
    print(f"Orca says what the window shows ({took:.1f} s)")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        for f in FAILURES:
            print("  " + f, file=sys.stderr)
        print("Orca test could not go on: " + str(failure), file=sys.stderr)
        sys.exit(1)
