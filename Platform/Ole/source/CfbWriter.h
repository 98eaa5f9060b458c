// Writes a tree of storages and streams as a complete compound file, front to back.
#pragma once

#include "CfbNode.h"
#include "OleTypes.h"

namespace zr::cfb
{

class CfbWriter
{
public:
    // Writes the file into fd from its current position (the file must be empty).
    // sectorShift 9 gives a version 3 file, 12 a version 4 file. Layout: header, FAT, DIFAT,
    // directory, mini FAT, mini stream, then each large stream in one run of sectors.
    static HRESULT Write(int fd, const CfbNode& root, unsigned sectorShift);
};

} // namespace zr::cfb
