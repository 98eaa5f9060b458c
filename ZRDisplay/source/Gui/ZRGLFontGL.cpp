// The display lists of the GL font.
#include "ZRGLFont.h"

#include <epoxy/gl.h>

int ZRGLFont::CreateFont(void*, const char* faceName, int)
{
    m_strFace = faceName != nullptr ? faceName : "";
    if (m_nListBase == 0)
        m_nListBase = glGenLists(256);
    return static_cast<int>(m_nListBase);
}

void ZRGLFont::DeleteFont()
{
    if (m_nListBase != 0)
        glDeleteLists(m_nListBase, 256);
    m_nListBase = 0;
}
