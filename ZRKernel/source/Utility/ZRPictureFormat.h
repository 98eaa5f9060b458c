// The picture file formats and colour formats that bitmaps are read and written in.
#pragma once

// Format of picture files and encoded picture data; 0 lets the reader detect the format and
// keeps a picture's own format when writing.
enum EPictureFileFormat
{
    PICTURE_FORMAT_AUTO = 0,
    PICTURE_FORMAT_BMP = 1,
    PICTURE_FORMAT_JPG = 2,
    PICTURE_FORMAT_TIFF = 3,
    PICTURE_FORMAT_PNG = 4,
    PICTURE_FORMAT_TGA = 5,
    PICTURE_FORMAT_BMP3 = 6
};

// Depth of a device-independent bitmap: 0 = 24 bits per pixel, 1 = 32 bits per pixel.
enum EPictureColorFormat
{
    PICTURE_COLOR_24 = 0,
    PICTURE_COLOR_32 = 1
};
