// The environment picture of the image-space renderers and its look-up by direction.
#pragma once

#include "ZRDisplayExport.h"

#include <cstdint>
#include <vector>

class ZRColor;
class ZRPoint3D;
struct Ray;
struct ZRFrameInfo;

// Four bytes per pixel (red, green, blue, one more), row after row.
struct EnvironmentImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The picture SampleEnvironment reads. The renderers that use it fill it on the rendering
// thread while no ray pass runs; the passes only read it.
extern ZRDISPLAY_API EnvironmentImage g_environmentImage;

// The colour of the environment seen along the ray's direction, relative to a second
// direction: the differences of their azimuths and polar angles, over the angular ranges
// rangeAzimuth and rangePolar, pick a pixel about the picture's centre, wrapped into it.
// Red, green and blue are the pixel's bytes / 255, alpha 1. Black while there is no picture.
ZRDISPLAY_API ZRColor SampleEnvironment(const Ray& ray, const ZRPoint3D& direction,
                                        double rangeAzimuth, double rangePolar);

namespace zrdisplay
{

// What a ray of the reflection passes that leaves the scene brings back (x red, y green, z
// blue): in a perspective frame the environment along it, relative to the pass direction over
// the frame's angles of view; white in a parallel frame or without one.
ZRDISPLAY_API ZRPoint3D EscapedRayColour(const ZRFrameInfo* frame, const Ray& ray);

} // namespace zrdisplay
