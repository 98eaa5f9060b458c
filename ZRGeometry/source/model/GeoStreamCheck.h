// The count check of the geometry readers: a count read from a stream is refused before
// anything is allocated for it when it is negative or more than the bytes left can hold.
#pragma once

#include <cstdint>

class ZRIOStream;

namespace zr
{
// Raises CArchiveException: genericException for a negative count, endOfFile when the stream
// holds fewer than count * bytesEach bytes after the read position.
void CheckStreamCount(const ZRIOStream& stream, int64_t count, uint64_t bytesEach);
} // namespace zr
