#!/usr/bin/env python3
"""debian/tests/installed-files --only documents fails on each way the package's pages
can mislead.

Each case is a small .deb holding a manual page and Markdown pages, made here with
dpkg-deb: a package whose manual page names
only what it holds and whose links all lead to its own files must pass; a manual page
naming a file the package lacks, pages gzipped so that their links lead nowhere, a
missing picture or a link to a page left out must each fail, naming what is wrong.

Usage: DocumentsCheckTest.py INSTALLED-FILES
"""
import gzip
import os
import subprocess
import sys
import tempfile

DOC = "usr/share/doc/klaverin"
MANUAL = """.TH KLAVERIN 1
.SH FILES
.TP
.I /usr/share/doc/klaverin/manual.md
the manual.
.SH COPYRIGHT
see
.IR /usr/share/doc/klaverin/copyright .
"""
GOOD = {
    f"{DOC}/manual.md": "See [the keys](accessibility.md#keys), [the site](https://example.org/x).\n",
    f"{DOC}/accessibility.md": "![The window](shot.png) and [back](manual.md).\n",
    f"{DOC}/shot.png": "png",
    f"{DOC}/copyright": "MIT",
}


def without(files, *names):
    return {name: text for name, text in files.items() if name not in names}


README = MANUAL + ".TP\n.I /usr/share/doc/klaverin/README.md\nthe front page.\n"
CASES = [
    # name, the manual page (None: none), the other files, what the check must say
    ("everything named and linked is there", MANUAL, GOOD, None),
    ("the manual page names a file the package lacks", README, GOOD, "README.md"),
    ("the pages gzipped", MANUAL, {
        f"{DOC}/manual.md.gz": GOOD[f"{DOC}/manual.md"],
        f"{DOC}/accessibility.md.gz": GOOD[f"{DOC}/accessibility.md"],
        f"{DOC}/shot.png": "png", f"{DOC}/copyright": "MIT"}, "manual.md"),
    ("a picture missing", MANUAL, without(GOOD, f"{DOC}/shot.png"), "shot.png"),
    ("a link to a page left out", MANUAL,
     dict(GOOD, **{f"{DOC}/accessibility.md": "![The window](shot.png), [tests](testing.md).\n"}),
     "testing.md"),
    ("no manual page", None, GOOD, "no manual page"),
]


def make_deb(folder, manual, files):
    tree = os.path.join(folder, "tree")
    os.makedirs(os.path.join(tree, "DEBIAN"))
    with open(os.path.join(tree, "DEBIAN", "control"), "w") as control:
        control.write("Package: klaverin\nVersion: 1\nArchitecture: amd64\n"
                      "Maintainer: Test <test@example.org>\nDescription: test\n")
    pages = dict(files)
    if manual is not None:
        pages["usr/share/man/man1/klaverin.1.gz"] = manual
    for name, text in pages.items():
        path = os.path.join(tree, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if name.endswith(".gz"):
            with gzip.open(path, "wt") as out:
                out.write(text)
        else:
            with open(path, "wb" if isinstance(text, bytes) else "w") as out:
                out.write(text)
    deb = os.path.join(folder, "klaverin_1_amd64.deb")
    subprocess.run(["dpkg-deb", "--root-owner-group", "--build", tree, deb], check=True,
                   stdout=subprocess.DEVNULL)
    return deb


def judged(name, result, fault):
    """Whether the check did as the case asks: passed where fault is None, else failed
    and said fault; prints the case's line, and what the check said when it did not."""
    said = result.stdout + result.stderr
    wrong = result.returncode != 0 if fault is None else result.returncode == 0 or fault not in said
    print(f"{'FAIL' if wrong else 'ok'}: {name} (status {result.returncode})")
    if wrong:
        print(said)
    return not wrong


def main():
    check, = sys.argv[1:]
    failures = 0
    for name, manual, files, fault in CASES:
        with tempfile.TemporaryDirectory() as folder:
            deb = make_deb(folder, manual, files)
            result = subprocess.run([check, "--deb", deb, "--only", "documents"],
                                    capture_output=True, text=True)
        failures += not judged(name, result, fault)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
