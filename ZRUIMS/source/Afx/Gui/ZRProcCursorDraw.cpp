// The tool cursor's drawing passes: hair lines, aperture square and mark squares drawn with
// the self-inverting colour operation of the display's render-selection bracket.
#include "ZRProcCursor.h"

#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

namespace
{
// A square stored by GLRectScr, issued in the order GLRectScr draws it, so that drawing it
// again inverts exactly the same pixels.
void CursorSquareLoop(const ZRPoint3D* corners)
{
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 4; ++i)
        glVertex3d(corners[i].x, corners[i].y, corners[i].z);
    glEnd();
}

bool CursorOpen(ZRDisplayInterface* display, ZRViewInfo* view)
{
    display->GLBeginRenderSelection(view, true, false);
    if (display->GetRenderSelectionRenderer() == nullptr)
        return false;
    const ZRColor& c = ZRColorValues::m_CrossHair_deprecated;
    glColor3f(c.r, c.g, c.b);
    return true;
}
} // namespace

bool ZRProcCursor::DrawPass(ZRViewInfo* view, const ZRPoint3D& cursor, const ZRPoint3D* marks)
{
    if (!CursorOpen(m_pDisplay, view))
        return false;
    // Four segments: the two previous hair lines go and the two newest come.
    if (ZRDisplayInterface::m_bDrawCrossHairCursor)
        ZRDisplayInterface::GLLinesWld(m_aHair, 4, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
    ZRDisplayInterface::GLRectScr(cursor, m_aSquare, unsigned(ZRDisplayInterface::m_nDefAperture),
                                  m_nSquareSlot, m_nPrevSquareSlot);
    glColor3f(1.0f, 0.0f, 0.0f);
    const int now = m_nSquareSlot / 4, before = m_nPrevSquareSlot / 4;
    for (int k = 0; k < 2; ++k)
    {
        if (m_bMarkDrawn[k][before])
            CursorSquareLoop(m_aMarkSquare[k] + m_nPrevSquareSlot);
        if (m_bMarkDrawn[k][now])
            ZRDisplayInterface::GLRectScr(marks[k], m_aMarkSquare[k], kMarkHalfSize, m_nSquareSlot,
                                          -1);
    }
    m_pDisplay->GLEndRenderSelection(view, true, false);
    return true;
}

void ZRProcCursor::ErasePass(ZRViewInfo* view)
{
    if (!CursorOpen(m_pDisplay, view))
        return;
    if (ZRDisplayInterface::m_bDrawCrossHairCursor)
        ZRDisplayInterface::GLLinesWld(m_aHair + m_nHairSlot, 2, GL_LINES, 1, 0xFFFF, 1.0f,
                                       nullptr);
    CursorSquareLoop(m_aSquare + m_nSquareSlot);
    glColor3f(1.0f, 0.0f, 0.0f);
    for (int k = 0; k < 2; ++k)
        if (m_bMarkDrawn[k][m_nSquareSlot / 4])
            CursorSquareLoop(m_aMarkSquare[k] + m_nSquareSlot);
    m_pDisplay->GLEndRenderSelection(view, true, false);
}
