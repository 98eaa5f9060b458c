// The accumulation buffer of a view's frame. The off-screen contexts have none, so the sums
// are kept in floats of the frame's area: adding a pass never clamps, and only the picture
// returned to the framebuffer is clamped to 0..1.
#pragma once

#include "PlatformGLExport.h"

#include <vector>

namespace zrgl
{

// Every member that reads or draws needs a current context; it acts on the bound read and
// draw framebuffers.
class PLATFORM_GL_API AccumBuffer
{
public:
    // Sizes the sums to the area (x, y, width, height) of the framebuffer and sets them to 0;
    // false for an empty area.
    bool Clear(int x, int y, int width, int height);
    // Adds the area's colour times factor to the sums (GL_ACCUM).
    bool Accumulate(float factor);
    // Replaces the sums by the area's colour times factor (GL_LOAD).
    bool Load(float factor);
    // Draws the sums times factor back into the area, clamped to 0..1 (GL_RETURN).
    bool Return(float factor = 1.0f) const;

    bool IsValid() const { return m_width > 0 && m_height > 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The RGBA sums, bottom row first.
    const std::vector<float>& Sums() const { return m_sums; }

private:
    bool ReadArea(std::vector<float>& rgba) const;

    std::vector<float> m_sums;
    mutable std::vector<float> m_pass;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zrgl
