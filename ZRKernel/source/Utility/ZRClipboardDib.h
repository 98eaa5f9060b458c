// Device-independent bitmap blocks as the clipboard holds them.
#pragma once

#include <vector>

namespace zr
{

// A CF_DIB block of 32 bits per pixel: a 40-byte header (size 40, width, positive height,
// 1 plane, 32 bits, BI_RGB, image size, pixels per metre), then the bottom-up rows.
std::vector<unsigned char> MakeClipboardDib(int width, int height, long ppmX, long ppmY,
                                            const unsigned char* pixels);

// The pixels of a CF_DIB block of 24 or 32 bits (BI_RGB, either row order) as bottom-up
// rows of blue, green, red and the fourth byte (0 for 24 bits); false for blocks that are
// short, damaged or of other formats.
bool ParseClipboardDib(const std::vector<unsigned char>& block, int& width, int& height,
                       std::vector<unsigned char>& pixels);

// The bitmap on the clipboard, asked for as CF_BITMAP or CF_DIB, as ParseClipboardDib gives
// it; false for other formats, without a clipboard service, or when there is none.
bool ReadClipboardDib(unsigned format, int& width, int& height,
                      std::vector<unsigned char>& pixels);

} // namespace zr
