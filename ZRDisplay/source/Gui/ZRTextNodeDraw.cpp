// Text nodes draw their text through the GL font of their face.
#include "ZRTextNode.h"

#include "ZRDisplayInterface.h"
#include "ZRGLFont.h"

#include <epoxy/gl.h>

void ZRTextNode::DrawWithFont(const ZRColor& color)
{
    const ZRGLFont* font =
        ZRDisplayInterface::m_cFontMap.FindGLFont(static_cast<const char*>(m_strFont));
    if (font == nullptr)
        return;
    GLfloat saved[4];
    glGetFloatv(GL_CURRENT_COLOR, saved);
    glColor3f(color.r, color.g, color.b);
    font->GLDrawText(static_cast<const char*>(m_strText), m_cMatrix, m_dHeight, m_dSecond,
                     m_dLineGap, m_dTabWidth);
    // A text whose font could not measure when it was made gets its box now.
    if (!m_cTextExtents.IsSet())
        MeasureWith(*font);
    glColor4fv(saved);
}

void ZRTextNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    DrawWithFont(m_cColor);
}

void ZRTextNode::DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    DrawWithFont(ZRDisplayInterface::m_bHiLight ? ZRColorValues::m_ObjectSelected : m_cColor);
}
