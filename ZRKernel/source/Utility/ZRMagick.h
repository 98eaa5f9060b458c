// Crossing between zr::Picture and the image library's images (for the picture sources only).
#pragma once

#include "ZRPicture.h"

#include <Magick++.h>

namespace zr
{

// An image of the picture's pixels in the picture's row order (no flip), with its matte and
// resolution, 8 bits deep.
Magick::Image PictureToImage(const Picture& picture, bool topDown);

// The image's pixels as a picture (rows taken in the image's order, reversed when
// `flip`), with matte, format name and resolution. Throws Magick::Error when the image is
// too large.
void ImageToPicture(const Magick::Image& image, bool flip, Picture& out);

} // namespace zr
