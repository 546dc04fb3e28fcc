#!/usr/bin/env python3
"""scripts/path-check finds each thing it looks for, by that search alone.

Each case plants one text (the checkout's path, a build folder outside it, HOME, the
user name, a --look-for or an --also-look-for text) in one kind of file, UTF-8 or UTF-16, and runs
path-check on it as the tests run it: the case passes only if path-check fails and
names that text in that member, and nothing else. A file that holds only a longer
word beginning with the text, or none of them, must pass. A table of neighbours
(letters, digits, Japanese, the member's edges) shows the user name found only as a
whole word, by characters, in UTF-8 and in UTF-16; a user name that is an ordinary
word is allowed in a member named as an input file as often as that file holds it,
and in a program's symbols and debug information.

Usage: PathCheckTest.py PATH-CHECK
"""
import gzip
import io
import lzma
import os
import struct
import subprocess
import sys
import tarfile
import tempfile
import zipfile

USER = "klaverin-planted-user"


def tar_of(name, data, compress=""):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w" + (":" + compress if compress else ""),
                      format=tarfile.USTAR_FORMAT) as archive:
        info = tarfile.TarInfo(name)
        info.size = len(data)
        archive.addfile(info, io.BytesIO(data))
    return out.getvalue()


def ar_of(members):
    out = b"!<arch>\n"
    for name, data in members:
        out += b"%-16s%-12d%-6d%-6d%-8o%-10d`\n" % (name.encode(), 0, 0, 0, 0o100644, len(data))
        out += data + (b"\n" if len(data) % 2 else b"")
    return out


def zip_of(name, data):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(name, data)
    return out.getvalue()


def elf_of(sections):
    """A 64-bit little-endian ELF file of the named sections' bytes, and their names."""
    names = b"\0" + b"".join(name.encode() + b"\0" for name, _ in sections) + b".shstrtab\0"
    body, places, offset = b"", [], 64
    for _, data in sections + [(".shstrtab", names)]:
        places.append((offset + len(body), len(data)))
        body += data
    shoff = 64 + len(body)
    header = b"\x7fELF\x02\x01\x01" + bytes(9) + struct.pack("<HHIQQQIHHHHHH", 2, 62, 1, 0, 0, shoff, 0,
                                                               64, 0, 0, 64, len(places) + 1, len(places))
    headers, at = bytes(64), 1
    for (name, _), (place, size) in zip(sections + [(".shstrtab", names)], places):
        headers += struct.pack("<IIQQQQIIQQ", at, 1, 0, 0, place, size, 0, 0, 1, 0)
        at += len(name) + 1
    return header + body + headers


def deb_of(name, data):
    return ar_of([("debian-binary", b"2.0\n"), ("control.tar.xz", tar_of("./control", b"Package: x\n", "xz")),
                  ("data.tar.xz", tar_of(name, data, "xz"))])


# Each container: the file's name, how it wraps the planted bytes, and the member
# path that path-check reports for them.
CONTAINERS = [
    ("plain.bin", lambda data: data, ""),
    ("stream.gz", gzip.compress, "!(gunzipped)"),
    ("stream.xz", lzma.compress, "!(unxz)"),
    ("archive.tar", lambda data: tar_of("usr/bin/program", data), "!usr/bin/program"),
    ("archive.zip", lambda data: zip_of("klaverin/program.dll", data), "!klaverin/program.dll"),
    ("package.deb", lambda data: deb_of("./usr/bin/program", data), "!data.tar.xz!(unxz)!./usr/bin/program"),
    ("nested.tar.gz", lambda data: gzip.compress(tar_of("inner.zip", zip_of("deep.txt", data))),
     "!(gunzipped)!inner.zip!deep.txt"),
]
ENCODINGS = [("UTF-8", "utf-8"), ("UTF-16", "utf-16-le")]

# The user name planted beside other characters: where it is, what is before and
# after it, and whether it is a whole word there (and so must be found).
WORD_USER = "kbar"
WORDS = [
    ("between spaces", " ", " ", True),
    ("between NULs", "\0", "\0", True),
    ("in a path", "/home/", "/.cache", True),
    ("at the end of a sentence", "built by ", ".", True),
    ("at the start of the member", "", " built it", True),
    ("at the end of the member", "built by ", "", True),
    ("the whole member", "", "", True),
    ("inside a word", "Task", "ButtonCreated", False),
    ("after a letter", "Task", "", False),
    ("before a letter", "", "Button", False),
    ("before a digit", "", "2", False),
    ("after an underscore", "_", "", False),
    ("after a dot", ".", "", False),
    ("before a hyphen", "", "-ish", False),
    ("between accented letters", "é", "ä", False),
    ("after a Japanese letter", "あ", " ", False),
    ("before a Japanese letter", " ", "の", False),
    ("after a letter beyond 16 bits", "\U0001d400", " ", False),
]


def run(path_check, args, files, env):
    return subprocess.run([sys.executable, path_check, *args, *files], env=env, capture_output=True, text=True)


def main():
    path_check = os.path.realpath(sys.argv[1])
    checkout = os.path.dirname(os.path.dirname(path_check))
    with tempfile.TemporaryDirectory() as work:
        work = os.path.realpath(work)
        build = os.path.join(work, "build-folder-elsewhere")
        home = os.path.join(work, "home-of-the-builder")
        os.makedirs(build)
        os.makedirs(home)
        env = dict(os.environ, HOME=home, LOGNAME=USER, USER=USER, LANG="C.UTF-8")
        env.pop("LC_ALL", None)
        defaults = ["--build-folder", build]
        # What is looked for, how path-check is told to (its defaults are what the
        # suite's reproducible.NoBuildPaths uses), and the text planted.
        kinds = [
            ("the checkout's path", defaults, checkout),
            ("a build folder outside the checkout", defaults, build),
            ("HOME", defaults, home),
            ("the user name", defaults, USER),
            ("a --look-for text", ["--look-for", "/build/klaverin-0.91"], "/build/klaverin-0.91"),
            ("an --also-look-for text", defaults + ["--also-look-for", "/build/klaverin-0.91~deb13u1"],
             "/build/klaverin-0.91~deb13u1"),
        ]
        failures = []
        cases = 0
        for kind, args, text in kinds:
            for encoding_name, encoding in ENCODINGS:
                planted = ("\0before " + text + "/after\0").encode(encoding)
                for name, wrap, member in CONTAINERS:
                    cases += 1
                    file = os.path.join(work, name)
                    with open(file, "wb") as out:
                        out.write(wrap(planted))
                    result = run(path_check, args, [file], env)
                    expected = f"path-check: {file}{member}: holds {text!r}"
                    lines = result.stderr.splitlines()
                    if result.returncode != 1 or lines != [expected]:
                        failures.append(f"{kind}, {encoding_name}, in {name}: status {result.returncode}, "
                                        f"said {lines!r}, not [{expected!r}]")
            # Only whole words: a longer name that begins with the text is not it.
            cases += 1
            file = os.path.join(work, "longer.bin")
            with open(file, "wb") as out:
                out.write(b" " + text.encode() + b"x ")
            result = run(path_check, args, [file], env)
            if result.returncode != 0:
                failures.append(f"{kind}: {text + 'x'!r} was taken for {text!r}: {result.stderr.strip()}")
        # Whole words, by the characters either side in each encoding, in a file and at
        # a member's edges; the login "kbar" as Qt's windows plugin holds it in UTF-16.
        words_env = dict(env, LOGNAME=WORD_USER, USER=WORD_USER)
        for case, before, after, expected in WORDS:
            for encoding_name, encoding in ENCODINGS:
                planted = (before + WORD_USER + after).encode(encoding)
                for name, wrap, member in CONTAINERS[:1] + CONTAINERS[4:5]:
                    cases += 1
                    file = os.path.join(work, name)
                    with open(file, "wb") as out:
                        out.write(wrap(planted))
                    result = run(path_check, defaults, [file], words_env)
                    said = result.stderr.splitlines()
                    wanted = [f"path-check: {file}{member}: holds {WORD_USER!r}"] if expected else []
                    if result.returncode != (1 if expected else 0) or said != wanted:
                        failures.append(f"{WORD_USER!r} {case}, {encoding_name}, in {name}: status "
                                        f"{result.returncode}, said {said!r}, not {wanted!r}")
        # A user name that is an ordinary word, as Qt's own DLLs hold it: a member named
        # as an input file (--input) may hold it as often as that file, not more; and
        # only the user name has that allowance.
        inputs = os.path.join(work, "kit")
        os.makedirs(inputs)
        qt_words = b"\0QAbstractButton*\0button\0accepted\0"
        for name, data in [("Qt6Widgets.dll", qt_words), ("Qt6Gui.dll", b"no such word")]:
            with open(os.path.join(inputs, name), "wb") as out:
                out.write(data)
        allowance = ["--input", os.path.join(inputs, "Qt6Widgets.dll"), "--input", os.path.join(inputs, "Qt6Gui.dll")]
        button_env = dict(env, LOGNAME="button", USER="button")
        for case, member, data, wanted in [
            ("as often as in its input", "klaverin/Qt6Widgets.dll", qt_words, None),
            ("more often than in its input", "klaverin/Qt6Widgets.dll", qt_words + b" built by button\0", "button"),
            ("in a member whose input does not hold it", "klaverin/Qt6Gui.dll", qt_words, "button"),
            ("in a member that is no input", "klaverin/klaverin.exe", qt_words, "button"),
            ("beside the checkout's path, which has no allowance", "klaverin/Qt6Widgets.dll",
             qt_words + checkout.encode() + b"\0", checkout),
        ]:
            cases += 1
            file = os.path.join(work, "allowance.zip")
            with open(file, "wb") as out:
                out.write(zip_of(member, data))
            result = run(path_check, defaults + allowance, [file], button_env)
            said = result.stderr.splitlines()
            expected = [f"path-check: {file}!{member}: holds {wanted!r}"] if wanted else []
            if result.returncode != (1 if wanted else 0) or said != expected:
                failures.append(f"the user 'button' {case}: status {result.returncode}, said {said!r}, "
                                f"not {expected!r}")
        # In a program the user name may be a name of the code's, in its symbols and debug
        # information; elsewhere in it, and any path in those, is found.
        for case, sections, wanted in [
            ("in the debug information's names", [(".rodata", b"text"), (".debug_str", b"\0button\0x\0")], None),
            ("in the symbol names", [(".strtab", b"\0_Z6buttonv\0button\0")], None),
            ("in the program's data", [(".rodata", b"\0built by button\0"), (".debug_str", b"\0button\0")],
             "button"),
            ("in a path in the debug information", [(".debug_str", b"\0" + home.encode() + b"/button\0")], home),
        ]:
            cases += 1
            file = os.path.join(work, "program")
            with open(file, "wb") as out:
                out.write(elf_of(sections))
            result = run(path_check, defaults, [file], button_env)
            said = result.stderr.splitlines()
            expected = [f"path-check: {file}: holds {wanted!r}"] if wanted else []
            if result.returncode != (1 if wanted else 0) or said != expected:
                failures.append(f"the user 'button' {case}: status {result.returncode}, said {said!r}, "
                                f"not {expected!r}")
        # Nothing planted, nothing found.
        cases += 1
        file = os.path.join(work, "clean.deb")
        with open(file, "wb") as out:
            out.write(deb_of("./usr/bin/program", b"nothing of the build here"))
        result = run(path_check, defaults, [file], env)
        if result.returncode != 0:
            failures.append(f"a clean package failed: {result.stderr.strip()}")

    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"{cases - len(failures)} of {cases} cases as expected")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
