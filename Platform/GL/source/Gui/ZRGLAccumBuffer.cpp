// The accumulation sums of a frame kept in floats.
#include "ZRGLAccumBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace zrgl
{

bool AccumBuffer::Clear(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        m_sums.clear();
        m_width = m_height = 0;
        return false;
    }
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    m_sums.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f);
    return true;
}

bool AccumBuffer::ReadArea(std::vector<float>& rgba) const
{
    rgba.resize(m_sums.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(m_x, m_y, m_width, m_height, GL_RGBA, GL_FLOAT, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

bool AccumBuffer::Accumulate(float factor)
{
    if (!IsValid() || !ReadArea(m_pass))
        return false;
    for (std::size_t k = 0; k < m_sums.size(); ++k)
        m_sums[k] += m_pass[k] * factor;
    return true;
}

bool AccumBuffer::Load(float factor)
{
    if (!IsValid() || !ReadArea(m_pass))
        return false;
    for (std::size_t k = 0; k < m_sums.size(); ++k)
        m_sums[k] = m_pass[k] * factor;
    return true;
}

bool AccumBuffer::Return(float factor) const
{
    if (!IsValid())
        return false;
    m_pass.resize(m_sums.size());
    for (std::size_t k = 0; k < m_sums.size(); ++k)
        m_pass[k] = std::clamp(m_sums[k] * factor, 0.0f, 1.0f);
    // The pixels go in unchanged: no per-fragment operations but the scissor and masks.
    glPushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glPixelZoom(1.0f, 1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glWindowPos2i(m_x, m_y);
    glDrawPixels(m_width, m_height, GL_RGBA, GL_FLOAT, m_pass.data());
    glPopAttrib();
    return glGetError() == GL_NO_ERROR;
}

} // namespace zrgl
