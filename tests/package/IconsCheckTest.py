#!/usr/bin/env python3
"""debian/tests/installed-files --only icons fails on each way a menu or a software centre would not
find the package's icon.

Each case is a small .deb holding a desktop entry, a metainfo file and the icon in the
hicolor theme, made here with dpkg-deb as DocumentsCheckTest.py makes its own: the
icon both name, as an SVG and as a PNG of each size given, each as large as its folder,
must pass; a PNG of another size than its folder, a size missing, an empty PNG, no SVG,
an entry naming another icon, a metainfo file naming none and sizes without 48 or 256
must each fail, naming what is wrong.

Usage: IconsCheckTest.py INSTALLED-FILES
"""
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from DocumentsCheckTest import judged, make_deb  # noqa: E402

NAME = "org.klaverin.klaverin"
SIZES = ["48", "256"]


def png(width, height):
    """As much of a PNG as the check reads: the signature and the IHDR chunk's size."""
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I4sII", 13, b"IHDR", width, height) + bytes(9)


def entry(icon):
    return f"[Desktop Entry]\nType=Application\nName=KLAVERIN\nExec=klaverin\nIcon={icon}\n"


def metainfo(icon):
    shown = f'  <icon type="stock">{icon}</icon>\n' if icon else ""
    return f'<?xml version="1.0"?>\n<component type="desktop-application">\n{shown}</component>\n'


def png_path(size):
    return f"usr/share/icons/hicolor/{size}x{size}/apps/{NAME}.png"


GOOD = {
    f"usr/share/applications/{NAME}.desktop": entry(NAME),
    f"usr/share/metainfo/{NAME}.metainfo.xml": metainfo(NAME),
    f"usr/share/icons/hicolor/scalable/apps/{NAME}.svg": "<svg/>",
    png_path(48): png(48, 48),
    png_path(256): png(256, 256),
}



def without(*names):
    return {name: text for name, text in GOOD.items() if name not in names}


CASES = [
    # name, the files, the sizes given, what the check must say (None: it passes)
    ("the icon both name, at every size", GOOD, SIZES, None),
    ("a PNG of another size than its folder", dict(GOOD, **{png_path(256): png(256, 48)}), SIZES,
     f"hicolor/256x256/apps/{NAME}.png is 256x48"),
    ("a size missing", without(png_path(48)), SIZES, f"no icon hicolor/48x48/apps/{NAME}.png"),
    ("an empty PNG", dict(GOOD, **{png_path(256): b""}), SIZES, f"no icon hicolor/256x256/apps/{NAME}.png"),
    ("no SVG", without(f"usr/share/icons/hicolor/scalable/apps/{NAME}.svg"), SIZES,
     f"no icon hicolor/scalable/apps/{NAME}.svg"),
    ("the desktop entry naming another icon", dict(GOOD, **{f"usr/share/applications/{NAME}.desktop": entry("other")}),
     SIZES, "no icon hicolor/scalable/apps/other.svg"),
    ("the metainfo file naming no icon", dict(GOOD, **{f"usr/share/metainfo/{NAME}.metainfo.xml": metainfo(None)}),
     SIZES, f"{NAME}.metainfo.xml names no icon"),
    ("no desktop entry", without(f"usr/share/applications/{NAME}.desktop"), SIZES, "no *.desktop"),
    ("no size for menus", without(png_path(48)), ["256"], "the icon is not installed at 48x48"),
    ("no size for software centres", without(png_path(256)), ["48"], "the icon is not installed at 256x256"),
]


def main():
    check, = sys.argv[1:]
    failures = 0
    for name, files, sizes, fault in CASES:
        with tempfile.TemporaryDirectory() as folder:
            deb = make_deb(folder, None, files)
            result = subprocess.run([check, "--deb", deb, "--only", "icons", "--sizes", " ".join(sizes)],
                                    capture_output=True, text=True)
        failures += not judged(name, result, fault)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
