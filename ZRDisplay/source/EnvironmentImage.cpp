// Looking up the environment picture by direction.
#include "EnvironmentImage.h"

#include "Ray.h"
#include "SampleStore.h"
#include "ZRColor.h"
#include "ZRFrameInfo.h"
#include "ZRPoint3D.h"

#include <cmath>
#include <cstddef>

namespace
{

constexpr double kEnvironmentPi = 3.14159265358979323846;

// Polar angle and azimuth of a direction whose zero components were moved off the axes.
void EnvironmentAngles(ZRPoint3D d, double& polar, double& azimuth)
{
    for (short i = 0; i < 3; ++i)
        if (d[i] == 0.0)
            d[i] = 5e-4;
    polar = std::acos(d.z / d.Length());
    azimuth = std::atan(d.y / d.x);
    if (d.x < 0.0)
        azimuth += d.y > 0.0 ? kEnvironmentPi : -kEnvironmentPi;
}

// size - (int)(offset * size + size / 2) - 1, wrapped into 0..size - 1. Offsets that are not
// finite (a zero range) or far too large for the conversion count as 0.
int EnvironmentPixel(double offset, int size)
{
    double position = offset * size + size / 2;
    if (!(std::abs(position) < 1e9))
        position = size / 2;
    int v = size - static_cast<int>(position) - 1;
    v = v < 0 ? size + (v + 1) % size - 1 : v % size;
    return v;
}

} // namespace

ZRColor SampleEnvironment(const Ray& ray, const ZRPoint3D& direction, double rangeAzimuth,
                          double rangePolar)
{
    const int width = g_backgroundWidth;
    const int height = g_backgroundHeight;
    if (width <= 0 || height <= 0 ||
        g_backgroundImage.size() < static_cast<std::size_t>(width) * height * 4)
        return ZRColor(0.0f, 0.0f, 0.0f, 1.0f);
    double polar1 = 0.0;
    double azimuth1 = 0.0;
    double polar2 = 0.0;
    double azimuth2 = 0.0;
    EnvironmentAngles(ray.direction, polar1, azimuth1);
    EnvironmentAngles(direction, polar2, azimuth2);
    const int column = EnvironmentPixel((azimuth1 - azimuth2) / rangeAzimuth, width);
    const int row = EnvironmentPixel((polar1 - polar2) / rangePolar, height);
    const std::uint8_t* pixel =
        g_backgroundImage.data() +
        (static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)) * 4;
    return ZRColor(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1.0f);
}

namespace zrdisplay
{

ZRPoint3D EscapedRayColour(const ZRFrameInfo* frame, const Ray& ray)
{
    // A parallel view has no angles of view to place the picture by.
    if (frame == nullptr || !frame->m_bPerspective)
        return ZRPoint3D(1.0, 1.0, 1.0);
    const ZRColor c = SampleEnvironment(ray, frame->m_vPassDirection, frame->m_vFieldOfView.x,
                                        frame->m_vFieldOfView.y);
    return ZRPoint3D(c.r, c.g, c.b);
}

} // namespace zrdisplay
