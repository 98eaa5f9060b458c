#!/usr/bin/env python3
"""Builds a compound file by hand from the published layout of the format, without the
library under test, and writes a manifest of what it holds.

Usage: cfb_fixture.py OUTPUT MANIFEST VERSION [--big]

VERSION is 3 (512-byte sectors) or 4 (4096-byte sectors). The sectors of every chain and
the directory entries are placed in a shuffled order, and the sibling trees are chains
rather than balanced trees, so a reader that assumes the layout of its own writer fails.
--big adds an 8 MiB stream, which needs more FAT sectors than the header lists (DIFAT).

Manifest lines: "S<TAB>path" for a storage, "F<TAB>path<TAB>size<TAB>crc32" for a stream.
"""
import random
import struct
import sys
import zlib

FREESECT, ENDOFCHAIN, FATSECT, DIFSECT, NOSTREAM = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC, 0xFFFFFFFF
MINI, CUTOFF = 64, 4096


def crc(data):
    return zlib.crc32(data) & 0xFFFFFFFF


def content(n, seed):
    block = bytes(((i * 131 + seed * 17 + (i >> 7)) & 0xFF) for i in range(4099))
    return (block * (n // len(block) + 1))[:n]


class Node:
    def __init__(self, name, data=None, children=None, clsid=b"\0" * 16):
        self.name, self.data, self.children, self.clsid = name, data, children, clsid
        self.id = None
        self.start, self.size = 0, 0
        self.left = self.right = self.child = NOSTREAM


def key(name):
    # Length first, then the upper-case form, as the format orders siblings.
    return (len(name.encode("utf-16-le")) // 2, name.upper())


def main():
    out, manifest, version = sys.argv[1], sys.argv[2], int(sys.argv[3])
    big = "--big" in sys.argv[4:]
    shift = 9 if version == 3 else 12
    ss = 1 << shift
    rng = random.Random(4711 + version)

    objects = Node("Objects", children=[
        Node("Chair", content(9000, 1)),
        Node("\x05SummaryInformation", content(100, 2)),
        Node("Tisch \u00c4", b""),
        Node("Bitmaps", children=[]),
        Node("Lamp", content(64 * 3 + 1, 3)),
    ], clsid=bytes(range(1, 17)))
    top = [
        Node("ModelInfo", content(200, 4)),
        objects,
        Node("Classes", content(4096, 5)),
        Node("Mini4095", content(4095, 6)),
    ]
    if big:
        top.append(Node("Big", content(8 * 1024 * 1024, 7)))
    root = Node("Root Entry", children=top, clsid=bytes(range(16, 32)))

    # Directory ids: the root is 0, the others are shuffled.
    nodes = []

    def collect(n):
        for c in n.children:
            nodes.append(c)
            if c.children is not None:
                collect(c)

    collect(root)
    ids = list(range(1, len(nodes) + 1))
    rng.shuffle(ids)
    for n, i in zip(nodes, ids):
        n.id = i
    root.id = 0

    # Sibling trees as chains: to the right for the root, to the left below it.
    def link(parent, to_right):
        kids = sorted(parent.children, key=lambda c: key(c.name))
        if not kids:
            return
        if to_right:
            for a, b in zip(kids, kids[1:]):
                a.right = b.id
            parent.child = kids[0].id
        else:
            for a, b in zip(kids[1:], kids):
                a.left = b.id
            parent.child = kids[-1].id
        for k in kids:
            if k.children is not None:
                link(k, not to_right)

    link(root, True)

    streams = [n for n in nodes if n.children is None]
    small = [n for n in streams if len(n.data) < CUTOFF]
    large = [n for n in streams if len(n.data) >= CUTOFF]

    # Mini sectors, shuffled.
    mini_count = sum((len(n.data) + MINI - 1) // MINI for n in small)
    mini_order = list(range(mini_count))
    rng.shuffle(mini_order)
    minifat = [FREESECT] * mini_count
    ministream = bytearray(mini_count * MINI)
    pos = 0
    for n in small:
        k = (len(n.data) + MINI - 1) // MINI
        n.size = len(n.data)
        if k == 0:
            n.start = ENDOFCHAIN
            continue
        chain = mini_order[pos:pos + k]
        pos += k
        n.start = chain[0]
        for a, b in zip(chain, chain[1:] + [ENDOFCHAIN]):
            minifat[a] = b
        for j, s in enumerate(chain):
            piece = n.data[j * MINI:(j + 1) * MINI]
            ministream[s * MINI:s * MINI + len(piece)] = piece

    per = ss // 4
    dir_entries = len(nodes) + 1
    dir_sectors = (dir_entries * 128 + ss - 1) // ss
    minifat_sectors = (mini_count * 4 + ss - 1) // ss
    ministream_sectors = (len(ministream) + ss - 1) // ss
    large_sectors = sum((len(n.data) + ss - 1) // ss for n in large)
    data = dir_sectors + minifat_sectors + ministream_sectors + large_sectors
    fat_n = difat_n = 0
    while True:
        f = (data + fat_n + difat_n + per - 1) // per
        d = 0 if f <= 109 else (f - 109 + per - 2) // (per - 1)
        if (f, d) == (fat_n, difat_n):
            break
        fat_n, difat_n = f, d
    total = data + fat_n + difat_n
    order = list(range(total))
    rng.shuffle(order)
    fat = [FREESECT] * (fat_n * per)
    sectors = {}

    def take(k):
        nonlocal order
        got, order = order[:k], order[k:]
        return got

    fat_ids = take(fat_n)
    for s in fat_ids:
        fat[s] = FATSECT
    difat_ids = take(difat_n)
    for s in difat_ids:
        fat[s] = DIFSECT

    def place(blob, count):
        ids_ = take(count)
        for a, b in zip(ids_, ids_[1:] + [ENDOFCHAIN]):
            fat[a] = b
        for j, s in enumerate(ids_):
            sectors[s] = blob[j * ss:(j + 1) * ss]
        return ids_[0] if ids_ else ENDOFCHAIN

    for n in large:
        n.size = len(n.data)
        n.start = place(n.data, (len(n.data) + ss - 1) // ss)
    root.start = place(bytes(ministream), ministream_sectors)
    root.size = len(ministream)
    minifat_start = place(b"".join(struct.pack("<I", v) for v in minifat), minifat_sectors)

    def entry(n, typ):
        name = n.name.encode("utf-16-le")
        e = name + b"\0" * (64 - len(name))
        e += struct.pack("<HBB", len(name) + 2, typ, 1)
        e += struct.pack("<III", n.left, n.right, n.child)
        e += n.clsid if typ != 2 else b"\0" * 16
        e += struct.pack("<IQQ", 0, 0, 0)
        e += struct.pack("<I", n.start if typ != 1 else 0)
        e += struct.pack("<Q", n.size if typ != 1 else 0)
        assert len(e) == 128
        return e

    table = [None] * (dir_sectors * ss // 128)
    table[0] = entry(root, 5)
    for n in nodes:
        table[n.id] = entry(n, 1 if n.children is not None else 2)
    free = b"\0" * 64 + struct.pack("<HBB", 0, 0, 0) + struct.pack("<III", NOSTREAM, NOSTREAM, NOSTREAM) + b"\0" * 52
    directory = b"".join(t if t is not None else free for t in table)
    dir_start = place(directory, dir_sectors)

    # DIFAT: 109 entries in the header, the rest in DIFAT sectors chained by their last entry.
    fat_list = fat_ids + [FREESECT] * (109 + difat_n * (per - 1) - len(fat_ids))
    for j, s in enumerate(difat_ids):
        chunk = fat_list[109 + j * (per - 1):109 + (j + 1) * (per - 1)]
        nxt = difat_ids[j + 1] if j + 1 < len(difat_ids) else ENDOFCHAIN
        sectors[s] = b"".join(struct.pack("<I", v) for v in chunk + [nxt])
    for j, s in enumerate(fat_ids):
        sectors[s] = b"".join(struct.pack("<I", v) for v in fat[j * per:(j + 1) * per])

    header = bytes([0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1]) + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, version, 0xFFFE, shift, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", dir_sectors if version == 4 else 0, fat_n, dir_start, 0,
                          CUTOFF, minifat_start if minifat_sectors else ENDOFCHAIN, minifat_sectors,
                          difat_ids[0] if difat_ids else ENDOFCHAIN, difat_n)
    header += b"".join(struct.pack("<I", v) for v in fat_list[:109])
    assert len(header) == 512
    image = bytearray(header + b"\0" * (ss - 512))
    for s in range(total):
        blob = sectors.get(s, b"")
        image += blob + b"\0" * (ss - len(blob))
    with open(out, "wb") as f:
        f.write(image)

    with open(manifest, "w", encoding="utf-8") as f:
        def walk(n, prefix):
            for c in sorted(n.children, key=lambda c: key(c.name)):
                path = prefix + c.name
                if c.children is not None:
                    f.write("S\t%s\n" % path)
                    walk(c, path + "/")
                else:
                    f.write("F\t%s\t%d\t%08x\n" % (path, len(c.data), crc(c.data)))
        walk(root, "")


if __name__ == "__main__":
    main()
