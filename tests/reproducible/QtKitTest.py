#!/usr/bin/env python3
"""scripts/lib/qt-kit.sh unpacks only the kit its checksum names, and knows the pinned one.

Each case is a kit folder made here from a tiny tarball, in a checkout of its own that
holds the real qt-kit.sh and a pin (packaging/windows/qt-kit.sha256) of its own. The
functions run as the scripts run them, under `set -euo pipefail`:
  - qt_kit_unpack must fail, and leave nothing unpacked, when the tarball is not the
    one its SHA256SUMS names (changed after summing, or another kit's sum) or when
    SHA256SUMS names no single tarball; it must unpack a matching one and say in one
    line whether it is the pinned kit;
  - qt_kit_check_pin (what scripts/release refuses a kit by) must pass the pinned
    tarball only, judging the tarball's own bytes, not what SHA256SUMS says of them,
    and say which tarball it got and that scripts/windows-kit-build makes the right one.

Usage: QtKitTest.py QT-KIT.SH
"""
import hashlib
import io
import os
import subprocess
import sys
import tarfile
import tempfile

NAME = "qt-0.0.0-mingw-w64"


def kit_tarball(content):
    """An xz tarball that unpacks to NAME/ with the file the unpacker looks for."""
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w:xz") as archive:
        data = content.encode()
        info = tarfile.TarInfo(f"{NAME}/lib/cmake/Qt6/Qt6Config.cmake")
        info.size = len(data)
        archive.addfile(info, io.BytesIO(data))
    return out.getvalue()


GOOD = kit_tarball("# the pinned kit\n")
OTHER = kit_tarball("# another kit\n")


def sha(data):
    return hashlib.sha256(data).hexdigest()


def sums(*entries):
    return "".join(f"{sha(data)}  {name}\n" for data, name in entries)


PIN = sums((GOOD, f"{NAME}.tar.xz"))

# name, the tarball in the kit folder, its SHA256SUMS, whether unpacking succeeds,
# what its output must say, whether the pin check passes.
CASES = [
    ("the pinned kit", GOOD, PIN, True, "qt-kit: the pinned kit", True),
    ("another kit, summed right", OTHER, sums((OTHER, f"{NAME}.tar.xz")), True,
     "qt-kit: not the pinned kit", False),
    ("a tarball changed after summing", OTHER, PIN, False, "does not match its SHA256SUMS", False),
    ("another kit's sum", GOOD, sums((OTHER, f"{NAME}.tar.xz")), False,
     "does not match its SHA256SUMS", True),
    ("two tarballs named", GOOD, PIN + sums((GOOD, "qt-0.0.1-mingw-w64.tar.xz")), False,
     "names no single", False),
]


def main():
    script = os.path.realpath(sys.argv[1])
    failures = []

    def run(root, kit, call):
        return subprocess.run(
            ["bash", "-c", 'set -euo pipefail; . scripts/lib/qt-kit.sh; "$@"', "bash", *call],
            cwd=root, env={**os.environ, "KLAVERIN_WINDOWS_KIT": kit},
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    for name, tarball, checksums, unpacks, says, pinned in CASES:
        with tempfile.TemporaryDirectory() as work:
            root = os.path.join(work, "checkout")
            os.makedirs(os.path.join(root, "scripts", "lib"))
            os.symlink(script, os.path.join(root, "scripts", "lib", "qt-kit.sh"))
            os.makedirs(os.path.join(root, "packaging", "windows"))
            with open(os.path.join(root, "packaging", "windows", "qt-kit.sha256"), "w") as f:
                f.write(PIN)
            kit = os.path.join(work, "kit")
            os.mkdir(kit)
            with open(os.path.join(kit, f"{NAME}.tar.xz"), "wb") as f:
                f.write(tarball)
            with open(os.path.join(kit, "SHA256SUMS"), "w") as f:
                f.write(checksums)

            unpacked = os.path.join(root, "build", "windows-kit", "qt")
            result = run(root, kit, ["qt_kit_unpack", "given"])
            there = os.path.isfile(os.path.join(unpacked, "lib", "cmake", "Qt6", "Qt6Config.cmake"))
            if (result.returncode == 0) != unpacks or there != unpacks:
                failures.append(f"{name}: unpacking ended with {result.returncode} and "
                                f"{'unpacked' if there else 'left nothing'}, expected "
                                f"{'to unpack' if unpacks else 'a failure and nothing unpacked'}:\n"
                                f"{result.stdout}")
            elif says not in result.stdout:
                failures.append(f"{name}: unpacking did not say \"{says}\":\n{result.stdout}")

            result = run(root, kit, ["qt_kit_check_pin", kit])
            if (result.returncode == 0) != pinned:
                failures.append(f"{name}: the pin check ended with {result.returncode}, "
                                f"expected {'a pass' if pinned else 'a failure'}:\n{result.stdout}")
            elif not pinned and tarball is not GOOD and not (
                    sha(tarball) in result.stdout and "scripts/windows-kit-build" in result.stdout):
                failures.append(f"{name}: the pin check did not name the SHA-256 it got and "
                                f"scripts/windows-kit-build:\n{result.stdout}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(CASES)} kit folders, {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
