#!/usr/bin/env python3
"""Dumps a property set of a compound file through olefile's property reader.

Usage: props_dump.py FILE STREAM SECTION OUT

olefile reads only the first section of a property-set stream, so for SECTION 1 (the
user-defined properties of "\\x05DocumentSummaryInformation") the stream's header is given to
it with the second section's format id and offset in the first place. The dictionary of names
(property 0) is read here, as olefile does not read it. Each line of OUT is
"id<TAB>name<TAB>value" (value as Python's repr), sorted by id; property ids 0 and 1 are left
out.
"""
import io
import struct
import sys

import olefile


def dictionary(section, codepage):
    count = struct.unpack_from("<I", section, 4)[0]
    for i in range(count):
        pid, offset = struct.unpack_from("<II", section, 8 + 8 * i)
        if pid != 0:
            continue
        n = struct.unpack_from("<I", section, offset)[0]
        p = offset + 4
        names = {}
        for _ in range(n):
            named, length = struct.unpack_from("<II", section, p)
            p += 8
            if codepage == 1200:
                raw = section[p:p + 2 * length]
                p += (2 * length + 3) // 4 * 4
                names[named] = raw.decode("utf-16-le").rstrip("\0")
            else:
                raw = section[p:p + length]
                p += length
                names[named] = raw.decode("cp1252").rstrip("\0")
        return names
    return {}


def main():
    path, stream_name, index, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    data = ole.openstream(stream_name).read()
    nsets = struct.unpack_from("<I", data, 24)[0]
    if index >= nsets:
        sys.exit("no section %d" % index)
    entry = data[28 + 20 * index:48 + 20 * index]
    patched = data[:28] + entry + data[48:]
    real_open = ole.openstream
    ole.openstream = lambda name: io.BytesIO(patched)
    props = ole.getproperties(stream_name, convert_time=False)
    ole.openstream = real_open
    offset = struct.unpack_from("<I", entry, 16)[0]
    size = struct.unpack_from("<I", data, offset)[0]
    section = data[offset:offset + size]
    names = dictionary(section, props.get(1, 1252) & 0xFFFF)
    with open(out, "w", encoding="utf-8") as f:
        if 0 in names:
            f.write("0\t%s\t\n" % names[0])
        for pid in sorted(props):
            if pid in (0, 1):
                continue
            value = props[pid]
            # olefile keeps the terminating zero that a wide string's length counts.
            if isinstance(value, str):
                value = value.rstrip("\0")
            f.write("%d\t%s\t%r\n" % (pid, names.get(pid, ""), value))


if __name__ == "__main__":
    main()
