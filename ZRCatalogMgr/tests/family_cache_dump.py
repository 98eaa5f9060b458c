#!/usr/bin/env python3
"""Decodes a family cache file with struct, a reader independent of the program's own.

Usage: family_cache_dump.py FILE

Prints the version, then one line per catalogue-file entry ("entry KEY"), family group
("  group NAME") and family ("    family NAME icon ICON indexes A,B"), in file order. Exits
with 1 when the file does not end right after the last family.
"""
import struct
import sys


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("file ends early")
        part = self.data[self.pos:self.pos + n]
        self.pos += n
        return part

    def int32(self):
        return struct.unpack("<i", self.take(4))[0]

    def text(self):
        (length,) = struct.unpack("<B", self.take(1))
        if length == 0xFF:
            (length,) = struct.unpack("<H", self.take(2))
            if length == 0xFFFF:
                (length,) = struct.unpack("<I", self.take(4))
        return self.take(length).decode("cp1252")


def main():
    with open(sys.argv[1], "rb") as f:
        r = Reader(f.read())
    print("version %d" % r.int32())
    for _ in range(r.int32()):
        print("entry " + r.text())
        for _ in range(r.int32()):
            print("  group " + r.text())
            for _ in range(r.int32()):
                indexes = [r.text() for _ in range(r.int32())]
                name = r.text()
                icon = r.text()
                print("    family %s icon %s indexes %s" % (name, icon, ",".join(indexes)))
    if r.pos != len(r.data):
        print("trailing bytes")
        sys.exit(1)


if __name__ == "__main__":
    main()
