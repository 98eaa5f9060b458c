// The count check of the geometry readers.
#include "GeoStreamCheck.h"

#include "CException.h"
#include "ZRIOStream.h"

#include <string>

void zr::CheckStreamCount(const ZRIOStream& stream, int64_t count, uint64_t bytesEach)
{
    const std::string name(stream.GetName().GetString());
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException, name);
    if (stream.GetStream() && uint64_t(count) * bytesEach > stream.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, name);
}
