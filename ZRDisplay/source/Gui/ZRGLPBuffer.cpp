// The off-screen buffer as a framebuffer object of the shared context.
#include "ZRGLPBuffer.h"

#include "ZRGLViewImage.h"

ZRGLPBuffer::~ZRGLPBuffer()
{
    // The GL objects go with the shared context; only the wrapper is freed here.
    delete m_pImage;
    m_pImage = nullptr;
}

bool ZRGLPBuffer::Create(void*, int width, int height, int colourBits)
{
    Delete();
    if (width <= 0 || height <= 0)
        return false;
    // Every row read back stays 4-byte aligned.
    if (const int r = width % 4)
        width += 4 - r;
    m_pImage = new zrgl::ViewImage;
    if (!m_pImage->Create(width, height))
    {
        Delete();
        return false;
    }
    m_nWidth = m_pImage->Width();
    m_nHeight = m_pImage->Height();
    m_nColorBits = colourBits;
    return true;
}

void ZRGLPBuffer::Delete()
{
    if (m_pImage != nullptr)
    {
        m_pImage->Delete();
        delete m_pImage;
        m_pImage = nullptr;
    }
    m_nWidth = m_nHeight = m_nColorBits = 0;
}

bool ZRGLPBuffer::Bind() const
{
    if (m_pImage == nullptr || !m_pImage->IsValid())
        return false;
    m_pImage->Bind();
    return true;
}
