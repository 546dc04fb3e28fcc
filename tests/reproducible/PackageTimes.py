#!/usr/bin/env python3
"""Every time stored in a package is the one it was made with.

Usage: PackageTimes.py (--epoch SECONDS | --commit-of CHECKOUT) PACKAGE...

A .deb's ar members and every entry of its control and data archives, a zip's
members (to the two seconds its format keeps, as UTC) and an NSIS installer's files
(as 7-Zip lists them, to two seconds) must carry the time: SECONDS, or with --commit-of what the
packages are made with by default, SOURCE_DATE_EPOCH if set, else the time of the
checkout's commit. Fails naming every member that carries another time.
"""
import argparse
import datetime
import io
import lzma
import gzip
import os
import subprocess
import sys
import tarfile
import zipfile


def deb_times(data):
    if not data.startswith(b"!<arch>\n"):
        sys.exit("not an ar archive")
    offset = 8
    while offset + 60 <= len(data):
        header = data[offset:offset + 60]
        name = header[:16].decode().rstrip().rstrip("/")
        size = int(header[48:58])
        yield name, int(header[16:28])
        member = data[offset + 60:offset + 60 + size]
        if ".tar" in name:
            if name.endswith(".xz"):
                member = lzma.decompress(member)
            elif name.endswith(".gz"):
                member = gzip.decompress(member)
            elif name.endswith(".zst"):
                member = subprocess.run(["zstd", "-dc"], input=member, capture_output=True, check=True).stdout
            with tarfile.open(fileobj=io.BytesIO(member)) as archive:
                for entry in archive:
                    yield f"{name}!{entry.name}", entry.mtime
        offset += 60 + size + size % 2


def zip_times(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        for info in archive.infolist():
            yield info.filename, int(datetime.datetime(*info.date_time, tzinfo=datetime.timezone.utc).timestamp())


def nsis_times(path):
    listing = subprocess.run(["7zz", "l", "-slt", path], env=dict(os.environ, TZ="UTC"),
                             capture_output=True, text=True, check=True).stdout
    name = None
    for line in listing.splitlines():
        if line.startswith("Path = "):
            name = line[len("Path = "):]
        elif line.startswith("Modified = ") and name and name != path:
            # The uninstaller is written at install time and stored with no time; 7-Zip
            # 26 (Debian 12's 7zip since 22.01+really26.02) lists it with an empty one.
            if not line[len("Modified = "):].strip():
                continue
            stamp = datetime.datetime.strptime(line[len("Modified = "):][:19], "%Y-%m-%d %H:%M:%S")
            yield name, int(stamp.replace(tzinfo=datetime.timezone.utc).timestamp())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--epoch", type=int)
    which.add_argument("--commit-of", metavar="CHECKOUT")
    parser.add_argument("packages", nargs="+", metavar="PACKAGE")
    options = parser.parse_args()
    epoch = options.epoch
    if epoch is None:
        epoch = int(os.environ.get("SOURCE_DATE_EPOCH") or subprocess.run(
            ["git", "-C", options.commit_of, "log", "-1", "--format=%ct"],
            capture_output=True, text=True, check=True).stdout)

    wrong = []
    for package in options.packages:
        with open(package, "rb") as file:
            data = file.read()
        if package.endswith(".deb"):
            times, expected = deb_times(data), epoch
        elif package.endswith(".zip"):
            # Zip keeps local times of day without a zone, to two seconds, none before 1980.
            times, expected = zip_times(data), max(epoch, 315532800) // 2 * 2
        elif package.endswith(".exe"):
            # 7-Zip lists the installer's times to two seconds, as a zip keeps them: files
            # staged at an odd second list as the even one before it.
            times, expected = nsis_times(package), epoch // 2 * 2
        else:
            sys.exit(f"{package}: neither a .deb, a .zip nor an installer")
        count = 0
        for name, stamp in times:
            count += 1
            if stamp != expected:
                wrong.append(f"{package}!{name}: {stamp}, not {expected}")
        if count == 0:
            wrong.append(f"{package}: no times found in it")
        print(f"PackageTimes: {count} times in {os.path.basename(package)}")
    for line in wrong:
        print(f"PackageTimes: {line}", file=sys.stderr)
    if wrong:
        sys.exit(1)
    print(f"PackageTimes: every time is {epoch} "
          f"({datetime.datetime.fromtimestamp(epoch, datetime.timezone.utc):%Y-%m-%d %H:%M:%S} UTC)")


if __name__ == "__main__":
    main()
