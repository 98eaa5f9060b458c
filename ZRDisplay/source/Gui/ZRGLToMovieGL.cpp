// The movie writer of rendered frames.
#include "ZRGLToMovie.h"

#include <epoxy/gl.h>

#include <new>

ZRGLToMovie::ZRGLToMovie() = default;

ZRGLToMovie::ZRGLToMovie(const char* file, int width, int height, unsigned long codec,
                         unsigned long framesPerSecond)
    : ZRAviFile(file, DWORD(codec), DWORD(framesPerSecond))
{
    AllocateFrame(width, height);
}

ZRGLToMovie::~ZRGLToMovie() = default;

bool ZRGLToMovie::AllocateFrame(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
    m_vFrame.clear();
    m_vFrame.shrink_to_fit();
    if (width <= 0 || height <= 0)
        return false;
    // Rows padded to four bytes, as in a device-independent bitmap: the writer reads them so.
    const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    try
    {
        m_vFrame.resize(row * std::size_t(height));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    return true;
}

bool ZRGLToMovie::BeginRecord(const char* file, int width, int height, unsigned long codec,
                              unsigned long framesPerSecond)
{
    if (!BeginAVI(file, DWORD(codec), DWORD(framesPerSecond)))
        return false;
    m_bStatusOK = true;
    return AllocateFrame(width, height);
}

long ZRGLToMovie::RecordFrame()
{
    if (!m_vFrame.empty())
    {
        glFlush();
        glFinish();
        // Rows come back padded to four bytes like the writer's rows, so odd widths stay
        // unsheared; the caller's pack alignment is restored afterwards.
        GLint alignment = 1;
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, m_nWidth, m_nHeight, GL_BGR, GL_UNSIGNED_BYTE, m_vFrame.data());
        glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    }
    const long result =
        AppendNewFrame(m_nWidth, m_nHeight, m_vFrame.empty() ? nullptr : m_vFrame.data(), 24);
    if (result != 0)
        m_bStatusOK = false;
    return result;
}

void ZRGLToMovie::EndRecord()
{
    EndAVI();
    m_vFrame.clear();
    m_vFrame.shrink_to_fit();
}
