#!/usr/bin/env python3
"""Archives that hold the same bytes whoever makes them, wherever and whenever.

  ReproducibleArchive.py ar-headers ARCHIVE EPOCH
      Rewrites, in place, every member header of an ar archive (a .deb) with owner 0,
      group 0, mode 0644 and time EPOCH. CPack gives the members of a .deb the modes
      of its own temporary files, which follow the umask of whoever runs it.
  ReproducibleArchive.py zip ZIP EPOCH FOLDER
      Packs FOLDER, under its own name, into ZIP: members sorted by name, directories
      0755, files 0755 if executable and 0644 otherwise, every time EPOCH, and no
      owner or other extra fields.
"""
import os
import stat
import sys
import time
import zipfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER = 60  # name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n"


def ar_headers(path, epoch):
    with open(path, "r+b") as archive:
        if archive.read(len(AR_MAGIC)) != AR_MAGIC:
            sys.exit(f"{path}: not an ar archive")
        offset = len(AR_MAGIC)
        end = os.fstat(archive.fileno()).st_size
        while offset < end:
            archive.seek(offset)
            header = archive.read(AR_HEADER)
            if len(header) != AR_HEADER or header[58:60] != b"`\n":
                sys.exit(f"{path}: broken member header at byte {offset}")
            fields = b"%-12d%-6d%-6d%-8o" % (epoch, 0, 0, 0o100644)
            archive.seek(offset + 16)
            archive.write(fields)
            size = int(header[48:58])
            offset += AR_HEADER + size + size % 2  # members are padded to even sizes


def zip_folder(path, epoch, folder):
    folder = os.path.abspath(folder)
    parent = os.path.dirname(folder)
    entries = []
    for root, dirs, files in os.walk(folder):
        for name in dirs:
            if os.path.islink(os.path.join(root, name)):
                sys.exit(f"{os.path.join(root, name)}: a link, which a zip cannot hold as such")
        relative = os.path.relpath(root, parent)
        entries.append((relative + "/", root))
        entries += [(os.path.join(relative, name), os.path.join(root, name)) for name in files]
    # Names as bytes, so that the order is the same in every locale.
    entries.sort(key=lambda entry: entry[0].encode())
    # Zip times are local times of day without a zone; the epoch's UTC is written, and
    # no time before the zip format's 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(path + ".partial", "w") as archive:
        for name, source in entries:
            info = zipfile.ZipInfo(name.replace(os.sep, "/"), stamp)
            info.create_system = 3  # Unix, so that the modes below count
            if name.endswith("/"):
                info.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
                archive.writestr(info, b"")
                continue
            if not stat.S_ISREG(os.lstat(source).st_mode):
                sys.exit(f"{source}: neither a folder nor a plain file")
            mode = 0o755 if os.stat(source).st_mode & 0o111 else 0o644
            info.external_attr = (stat.S_IFREG | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(source, "rb") as data:
                archive.writestr(info, data.read())
    os.replace(path + ".partial", path)


def main(argv):
    if len(argv) == 4 and argv[1] == "ar-headers":
        ar_headers(argv[2], int(argv[3]))
    elif len(argv) == 5 and argv[1] == "zip":
        zip_folder(argv[2], int(argv[3]), argv[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
