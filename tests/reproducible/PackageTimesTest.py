#!/usr/bin/env python3
"""PackageTimes.py fails on every time in a package that is not the one it was made
with, by as little as the package's format keeps, and names that member.

Each case makes a small package of one kind (a .deb, a zip, with --makensis an NSIS
installer) whose times are all the packages' epoch but for one member, planted off by
a second or two (the least each format keeps), by hours (a time zone's offset) or by a
day; the check must fail and name that member. The same package with no time planted
must pass (made at an odd second, which zip and 7-Zip keep as the even one before).
The checks run in a zone far from UTC, which the check must not read the times in.

Usage: PackageTimesTest.py PACKAGE-TIMES [--makensis MAKENSIS]
"""
import argparse
import datetime
import io
import os
import subprocess
import sys
import tarfile
import tempfile
import zipfile

EPOCH = 1767225601  # an odd second: zip and 7-Zip keep two
HOUR = 3600


def tar_of(entries, compress):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w:" + compress, format=tarfile.GNU_FORMAT) as archive:
        for name, mtime in entries:
            info = tarfile.TarInfo(name)
            info.mtime = mtime
            info.size = 3
            archive.addfile(info, io.BytesIO(b"abc"))
    return out.getvalue()


def deb_of(path, times):
    """A .deb whose ar members and archive entries carry times[name], else EPOCH."""
    members = [
        ("debian-binary", b"2.0\n"),
        ("control.tar.xz", tar_of([("./control", times.get("control.tar.xz!./control", EPOCH))], "xz")),
        ("data.tar.xz", tar_of([(name, times.get(f"data.tar.xz!{name}", EPOCH))
                                for name in ("./usr/bin/klaverin", "./usr/share/doc/klaverin/copyright")], "xz")),
    ]
    out = b"!<arch>\n"
    for name, data in members:
        out += b"%-16s%-12d%-6d%-6d%-8o%-10d`\n" % (name.encode(), times.get(name, EPOCH), 0, 0, 0o100644, len(data))
        out += data + (b"\n" if len(data) % 2 else b"")
    with open(path, "wb") as file:
        file.write(out)


def zip_of(path, times, epoch=EPOCH):
    with zipfile.ZipFile(path, "w") as archive:
        for name in ("klaverin/klaverin.exe", "klaverin/platforms/qwindows.dll", "klaverin/LICENSE.txt"):
            stamp = datetime.datetime.fromtimestamp(times.get(name, epoch), datetime.timezone.utc)
            archive.writestr(zipfile.ZipInfo(name, stamp.timetuple()[:6]), b"abc")


def installer_of(makensis):
    def make(path, times):
        with tempfile.TemporaryDirectory() as folder:
            script = os.path.join(folder, "test.nsi")
            names = ("klaverin.exe", "LICENSE.txt")
            for name in names:
                file = os.path.join(folder, name)
                with open(file, "wb") as out:
                    out.write(b"abc")
                stamp = times.get(name, EPOCH)
                os.utime(file, (stamp, stamp))
            with open(script, "w", encoding="utf-8") as out:
                out.write(f'OutFile "{path}"\nRequestExecutionLevel user\nInstallDir "$TEMP\\klaverin"\n'
                          "Section\nSetOutPath $INSTDIR\n" + "".join(f'File "{name}"\n' for name in names) +
                          "SectionEnd\n")
            # makensis reads its keywords case-blind in the locale (see WindowsPackage.cmake).
            subprocess.run([makensis, "-V1", script], check=True, cwd=folder,
                           env=dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8"))
    return make


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("package_times")
    parser.add_argument("--makensis")
    options = parser.parse_args()

    # Each kind: the package's suffix, how it is made, the members a time is planted in,
    # and the least difference its format keeps.
    kinds = [(".deb", deb_of, ["debian-binary", "control.tar.xz!./control", "data.tar.xz!./usr/bin/klaverin"], 1),
             (".zip", zip_of, ["klaverin/platforms/qwindows.dll"], 2)]
    if options.makensis:
        kinds.append((".exe", installer_of(options.makensis), ["LICENSE.txt"], 2))
    env = dict(os.environ, TZ="Asia/Tokyo")

    failures, cases = [], 0
    with tempfile.TemporaryDirectory() as work:
        def check(package, epoch=EPOCH):
            return subprocess.run([sys.executable, options.package_times, "--epoch", str(epoch), package],
                                  env=env, capture_output=True, text=True)

        for suffix, make, members, least in kinds:
            package = os.path.join(work, "package" + suffix)
            cases += 1
            make(package, {})
            result = check(package)
            if result.returncode != 0:
                failures.append(f"{suffix} with every time the epoch's failed: {result.stderr.strip()}")
            for member in members:
                for off in (least, -least, HOUR, -3 * HOUR, 9 * HOUR, 86400):
                    cases += 1
                    make(package, {member: EPOCH + off})
                    result = check(package)
                    named = [line for line in result.stderr.splitlines() if f"{package}!{member}: " in line]
                    if result.returncode != 1 or len(named) != 1:
                        failures.append(f"{suffix}, {member} off by {off} s: status {result.returncode}, "
                                        f"said {result.stderr.strip()!r}")

        # A package with no times in it proves nothing.
        cases += 1
        package = os.path.join(work, "empty.zip")
        with zipfile.ZipFile(package, "w"):
            pass
        if check(package).returncode != 1:
            failures.append("a zip with no member passed")

    for failure in failures:
        print(f"FAIL: {failure}")
    print(f"{cases - len(failures)} of {cases} cases as expected")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
