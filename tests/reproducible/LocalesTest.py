#!/usr/bin/env python3
"""The Windows build's steps that a locale can change give the same bytes in Turkish
and Japanese as in C.UTF-8, and the build's own icon is those bytes.

The steps are those whose tools read the locale: the icon's PNGs (rsvg-convert), the
icon made of them (cmake/WindowsIcon.cmake, as the build runs it: ImageMagick picks
the format by upper-casing the name's extension, and in Turkish "ico" upper-cases to
no format), and the resource script compiled with the icon (windres). Each runs
once in every locale into a folder of its own; the locales are made here with
localedef, and each is first shown to be in force (in Turkish, "i" upper-cases to no
ASCII letter and the decimal point is a comma), so that the comparison can fail.

Usage: LocalesTest.py --cmake CMAKE --rsvg-convert RSVG --convert CONVERT --windres WINDRES
       --icon-script WindowsIcon.cmake --svg SVG --rc RC --icon ICO --sizes "16 24 ..."
"""
import argparse
import os
import subprocess
import sys
import tempfile

LOCALES = ["C.UTF-8", "tr_TR.UTF-8", "ja_JP.UTF-8"]
SHOW = """import ctypes, locale
locale.setlocale(locale.LC_ALL, "")
print(chr(ctypes.CDLL(None).toupper(ord("i"))) + locale.localeconv()["decimal_point"])"""


def step(what, command, env):
    """Runs one step; a step that fails in a locale fails the test, saying what it said."""
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"FAIL: {what} in {env.get('LC_ALL')} ended with status {result.returncode}:\n"
                 f"{result.stdout}{result.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for option in ("cmake", "rsvg-convert", "convert", "windres", "icon-script", "svg", "rc", "icon", "sizes"):
        parser.add_argument("--" + option, required=True)
    options = parser.parse_args()

    failures = []
    with tempfile.TemporaryDirectory() as work:
        locales = os.path.join(work, "locale")
        os.makedirs(locales)
        for name in LOCALES[1:]:
            subprocess.run(["localedef", "-i", name.split(".")[0], "-f", "UTF-8", os.path.join(locales, name)],
                           check=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
        made = {}
        for name in LOCALES:
            env = {key: value for key, value in os.environ.items() if not key.startswith("LC_")}
            env.update(LOCPATH=locales, LANG=name, LC_ALL=name, LANGUAGE="")
            shown = subprocess.run([sys.executable, "-c", SHOW], env=env, capture_output=True, text=True)
            wanted = "i," if name.startswith("tr_") else "I."
            if shown.stdout.strip() != wanted:
                sys.exit(f"FAIL: {name} is not in force here: {shown.stdout.strip()!r} {shown.stderr.strip()!r}")

            folder = os.path.join(work, name)
            os.makedirs(folder)
            pngs = []
            for size in options.sizes.replace(";", " ").split():
                png = os.path.join(folder, f"{size}.png")
                step(f"rendering the {size} px icon", [options.rsvg_convert, f"--width={size}",
                     f"--height={size}", f"--output={png}", options.svg], env)
                pngs.append(png)
            icon = os.path.join(folder, "klaverin.ico")
            step("making the icon", [options.cmake, f"-DCONVERT={options.convert}", "-DPNGS=" + ";".join(pngs),
                                     f"-DOUT={icon}", "-P", options.icon_script], env)
            # The build's resource script, told this locale's icon.
            with open(options.rc, encoding="utf-8") as file:
                script = file.read()
            if options.icon not in script:
                sys.exit(f"FAIL: {options.rc} does not name the icon {options.icon}")
            rc = os.path.join(folder, "klaverin.rc")
            with open(rc, "w", encoding="utf-8") as file:
                file.write(script.replace(options.icon, icon))
            resource = os.path.join(folder, "klaverin.res.obj")
            step("compiling the resource script", [options.windres, "-O", "coff", rc, resource], env)
            made[name] = {os.path.basename(path): open(path, "rb").read() for path in pngs + [icon, resource]}

        reference = made[LOCALES[0]]
        if not reference["klaverin.ico"].startswith(b"\0\0\1\0"):
            failures.append(f"the icon made in {LOCALES[0]} is no icon: it begins {reference['klaverin.ico'][:8]!r}")
        for name in LOCALES[1:]:
            for file, data in reference.items():
                if made[name][file] != data:
                    failures.append(f"{file} made in {name} differs from {LOCALES[0]}'s "
                                    f"({len(made[name][file])} bytes, not {len(data)})")
        with open(options.icon, "rb") as file:
            if file.read() != reference["klaverin.ico"]:
                failures.append(f"the build's {options.icon} differs from the icon made in {LOCALES[0]}")

    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"Locales: {len(reference)} files made in each of {', '.join(LOCALES)}: "
          f"{'the same bytes' if not failures else f'{len(failures)} difference(s)'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
