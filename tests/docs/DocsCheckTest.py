#!/usr/bin/env python3
"""scripts/docs-check passes a checkout whose links all lead somewhere, and fails on each
way a link can lead nowhere, naming the link.

Each case is a small checkout (README.md, docs/, a picture, LICENSE) made here: the
good one holds every form the check must accept (a heading with code and Japanese in
it, a repeated heading, a link across two lines, links in code, addresses with a
scheme); each other case is the good one with one fault planted.

Usage: DocsCheckTest.py DOCS-CHECK
"""
import os
import subprocess
import sys
import tempfile

README = """# Front

See [the manual](docs/manual.md), [its keys](docs/manual.md#the-keys-and-初期化),
[the second notes](docs/manual.md#notes-1), [the licence](LICENSE), the
[picture](docs/shot.png) and [the site](https://example.org/x#y).

![The window](docs/shot.png)

A link in code is no link: `[x](nowhere.md)`.

```sh
echo "[y](nowhere.md#either)"
```
"""
MANUAL = """# The manual

## The `keys` and 初期化

Back to [the front](../README.md#front), to [this page's notes](#notes) and to
[the
notes again](#notes-1).

## Notes

## Notes

```
# Not a heading
```
"""
GOOD = {
    "README.md": README,
    "docs/manual.md": MANUAL,
    "docs/shot.png": "png",
    "LICENSE": "MIT",
}


def changed(name, old, new):
    text = GOOD[name]
    assert old in text, old
    return dict(GOOD, **{name: text.replace(old, new, 1)})


CASES = [
    # name, the checkout, what the check must name (None: it must pass)
    ("every link leads somewhere", GOOD, None),
    ("a page missing", changed("README.md", "(docs/manual.md)", "(docs/manul.md)"), "docs/manul.md"),
    ("a picture missing", {k: v for k, v in GOOD.items() if k != "docs/shot.png"}, "docs/shot.png"),
    ("a heading missing", changed("README.md", "#the-keys-and-初期化", "#the-keys"), "#the-keys"),
    ("a heading of this page missing", changed("docs/manual.md", "(#notes)", "(#note)"), "#note"),
    ("a repeat that is not there", changed("README.md", "#notes-1", "#notes-2"), "#notes-2"),
    ("a heading only in code", changed("README.md", "#notes-1", "#not-a-heading"), "#not-a-heading"),
    ("a link across two lines to nowhere", changed("docs/manual.md", "(#notes-1)", "(#nowhere)"),
     "#nowhere"),
    ("a heading asked of a picture", changed("README.md", "(docs/shot.png)", "(docs/shot.png#top)"),
     "docs/shot.png#top"),
    ("a link out of the checkout", changed("docs/manual.md", "(../README.md#front)", "(../../README.md)"),
     "../../README.md"),
]


def make(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


def main():
    check, = sys.argv[1:]
    failures = 0
    for name, files, fault in CASES:
        with tempfile.TemporaryDirectory() as top:
            # One level down, so that a link out of the checkout can find a file there.
            checkout = os.path.join(top, "checkout")
            make(checkout, files)
            make(top, {"README.md": "outside"})
            result = subprocess.run([sys.executable, check, checkout], capture_output=True,
                                    text=True, encoding="utf-8")
        said = result.stdout + result.stderr
        if fault is None:
            wrong = result.returncode != 0
        else:
            wrong = result.returncode != 1 or fault not in said
        print(f"{'FAIL' if wrong else 'ok'}: {name} (status {result.returncode})")
        if wrong:
            print(said)
            failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
