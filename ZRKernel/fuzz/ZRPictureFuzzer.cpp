// libFuzzer target of the picture reader: arbitrary bytes are decoded with a hint taken from
// the first byte, and whatever decodes is encoded again.
#include "ZRBitmapLog.h"
#include "ZRPicture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The fuzzer has no log file: messages are dropped.
void zr::BitmapLog(const char*, int, const char*, ...) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned hint = data[0] % 8;
    zr::Picture picture;
    if (zr::DecodePicture(data + 1, size - 1, hint, picture))
    {
        std::vector<unsigned char> encoded;
        zr::EncodePicture(picture, 4, encoded);
    }
    return 0;
}
