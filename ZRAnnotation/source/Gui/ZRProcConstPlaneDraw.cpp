// The construction-plane tool's overlay: its base line moved by the distance, dashed.
#include "ZRProcConstPlane.h"

#include <epoxy/gl.h>

void ZRProcConstPlane::Draw(ZRViewInfo*)
{
    ZRLine2D moved;
    m_cBaseLine.Offset(m_dDistance, moved);
    SetColor(ZRColor(0.0, 135.0 / 255.0, 170.0 / 255.0, 1.0));
    glLineStipple(1, 0xF0C3);
    glEnable(GL_LINE_STIPPLE);
    DrawLine(moved);
    glDisable(GL_LINE_STIPPLE);
}
