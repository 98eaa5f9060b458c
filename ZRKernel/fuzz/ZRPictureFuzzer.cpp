// libFuzzer target of the picture reader: arbitrary bytes are decoded with a hint taken from
// the first byte, and whatever decodes is encoded again.
#include "FuzzScratch.h"
#include "ZRBitmapLog.h"
#include "ZRPicture.h"

#include <Magick++.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The fuzzer has no log file: messages are dropped.
void zr::BitmapLog(const char*, int, const char*, ...) {}

// Whatever the image library puts in temporary files goes into a private folder that is
// removed however the program ends.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrpicfuzz");
    ::setenv("MAGICK_TEMPORARY_PATH", folder.c_str(), 1);
    // The reader sets its limits on first use; the fuzzer then lowers them, so that inputs
    // declaring big pictures are refused quickly instead of filling hundreds of megabytes
    // under the sanitizers. The code paths are the same; only the sizes differ.
    zr::Picture none;
    zr::DecodePicture(nullptr, 0, 0, none);
    const Magick::MagickSizeType budget = 16u << 20;
    Magick::ResourceLimits::area(budget / 8);
    Magick::ResourceLimits::memory(budget);
    Magick::ResourceLimits::map(budget);
    Magick::ResourceLimits::disk(budget);
    Magick::ResourceLimits::thread(1);
    return 0;
}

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
