#!/usr/bin/env python3
"""Writes a zip archive of a folder that is the same bytes wherever and whenever it is made.

The entries are the folder's files under the folder's own name, sorted by path, each dated
SOURCE_DATE_EPOCH (the zip format's 2-second DOS time, from 1980 on), with the same modes
(0755 for .exe files, 0644 otherwise), no extra fields and the same compression.
Run: make-zip.py OUT.zip FOLDER
"""
import os
import sys
import time
import zipfile


def main():
    out, folder = sys.argv[1], sys.argv[2].rstrip("/")
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800)
    date = time.gmtime(epoch)[:6]
    top = os.path.basename(folder)
    paths = []
    for root, dirs, files in os.walk(folder):
        paths += [os.path.join(root, name) for name in files]
    with zipfile.ZipFile(out, "w") as archive:
        for path in sorted(paths, key=lambda p: os.path.relpath(p, folder).split(os.sep)):
            name = "/".join([top] + os.path.relpath(path, folder).split(os.sep))
            entry = zipfile.ZipInfo(name, date_time=date)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so the modes below are read
            mode = 0o755 if name.endswith(".exe") else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            with open(path, "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
