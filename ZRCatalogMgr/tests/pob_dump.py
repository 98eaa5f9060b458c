#!/usr/bin/env python3
"""Lists a catalogue file with olefile, a reader independent of the program's own.

Usage: pob_dump.py FILE

Prints one line per stream: its path (storages joined by a backslash), a tab and its size;
then "ModelInfo", a tab and the bytes of that stream in hex.
"""
import sys

import olefile


def main():
    ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
    for entry in sorted(ole.listdir(streams=True, storages=False)):
        print("\\".join(entry) + "\t" + str(ole.get_size(entry)))
    print("ModelInfo\t" + ole.openstream("ModelInfo").read().hex())
    ole.close()


if __name__ == "__main__":
    main()
