"""Reads a DXF file with ezdxf and prints its LINE entities, one per line, for the tests.

Usage: dxf_check.py FILE. Each line: layer, line type, colour, start x y z, end x y z,
separated by tabs (numbers with six decimals). Exits 1 when the file cannot be read.
"""
import sys

import ezdxf


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    try:
        doc = ezdxf.readfile(sys.argv[1], encoding="cp1252")
    except (IOError, ezdxf.DXFError) as error:
        print(error, file=sys.stderr)
        return 1
    for entity in doc.modelspace():
        if entity.dxftype() != "LINE":
            print("unexpected", entity.dxftype())
            continue
        d = entity.dxf
        values = [d.layer, d.linetype, str(d.color)]
        values += ["%.6f" % v for v in (*d.start, *d.end)]
        print("\t".join(values))
    return 0


if __name__ == "__main__":
    sys.exit(main())
