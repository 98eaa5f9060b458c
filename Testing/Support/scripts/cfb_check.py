#!/usr/bin/env python3
"""Checks a compound file with olefile, a reader independent of the library under test.

Usage: cfb_check.py FILE MANIFEST [--any-tree]

Passes (exit 0) when olefile opens the file without complaint, finds exactly the storages and
streams of the manifest (lines as cfb_fixture.py writes them) with the same bytes, and every
sibling tree of the directory is a valid red-black tree in the format's name order (not
checked with --any-tree).
"""
import sys
import zlib

import olefile


def crc(data):
    return zlib.crc32(data) & 0xFFFFFFFF


def key(name):
    return (len(name.encode("utf-16-le")) // 2, name.upper())


def check_tree(ole, sid, errors):
    """Checks one sibling tree; gives its black height."""
    if sid == olefile.NOSTREAM:
        return 1
    e = ole.direntries[sid]
    lh = check_tree(ole, e.sid_left, errors)
    rh = check_tree(ole, e.sid_right, errors)
    if lh != rh:
        errors.append("unequal black height below %r" % e.name)
    for side in (e.sid_left, e.sid_right):
        if side != olefile.NOSTREAM:
            c = ole.direntries[side]
            if e.color == 0 and c.color == 0:
                errors.append("red %r has a red child" % e.name)
    if e.sid_left != olefile.NOSTREAM and not key(ole.direntries[e.sid_left].name) < key(e.name):
        errors.append("left of %r out of order" % e.name)
    if e.sid_right != olefile.NOSTREAM and not key(e.name) < key(ole.direntries[e.sid_right].name):
        errors.append("right of %r out of order" % e.name)
    return lh + (1 if e.color == 1 else 0)


def main():
    path, manifest = sys.argv[1], sys.argv[2]
    errors = []
    expected = {}
    with open(manifest, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if parts[0] == "S":
                expected[parts[1]] = None
            elif parts[0] == "F":
                expected[parts[1]] = (int(parts[2]), int(parts[3], 16))
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    found = {}
    for entry in ole.listdir(streams=True, storages=True):
        name = "/".join(entry)
        if ole.get_type(entry) == olefile.STGTY_STORAGE:
            found[name] = None
        else:
            data = ole.openstream(entry).read()
            if len(data) != ole.get_size(entry):
                errors.append("%s: read %d of %d bytes" % (name, len(data), ole.get_size(entry)))
            found[name] = (len(data), crc(data))
    for name in sorted(set(expected) | set(found)):
        if expected.get(name, "missing") != found.get(name, "missing"):
            errors.append("%s: expected %s, olefile found %s"
                          % (name, expected.get(name, "missing"), found.get(name, "missing")))
    for e in ole.direntries if "--any-tree" not in sys.argv[3:] else []:
        if e is not None and e.entry_type in (olefile.STGTY_ROOT, olefile.STGTY_STORAGE):
            if e.sid_child != olefile.NOSTREAM and ole.direntries[e.sid_child].color != 1:
                errors.append("tree of %r starts with a red node" % e.name)
            check_tree(ole, e.sid_child, errors)
    if ole.parsing_issues:
        errors.extend(str(i) for i in ole.parsing_issues)
    ole.close()
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
