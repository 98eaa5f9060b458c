// The construction-plane manipulator's drawing: the dashed line, the arrows of the default
// tool's view and the distance while hovering.
#include "ZRDrawConstPlane.h"

#include "CString.h"
#include "ZRProcBase.h"
#include "ZRString.h"
#include "ZRUnits.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

namespace
{
constexpr GLushort kStipple = 0xF0C3;
}

void ZRDrawConstPlane::Draw(ZRViewInfo* vi)
{
    ZRLine2D line;
    double distance = 0.0;
    if (!GetViewLine(vi, line, distance))
        return;
    if (m_bGrabbed)
        SetColor(ZRColor(0.0, 135.0 / 255.0, 170.0 / 255.0, 1.0));
    else
        SetColor(ZRColor(0.0, 0.0, 0.0, 0.3));
    glLineStipple(1, kStipple);
    glEnable(GL_LINE_STIPPLE);
    DrawLine(line);
    glDisable(GL_LINE_STIPPLE);

    ZRProcBase* tool = DefaultInputTool();
    if (tool == nullptr || tool->GetViewInfo() != vi)
        return;
    ZRLine2D first, second;
    GetArrows(vi, line, first, second);
    DrawLineArrow(first, ARROW_NONE, ARROW_FILLED);
    DrawLineArrow(second, ARROW_NONE, ARROW_FILLED);
    if (m_bHovering)
    {
        const ZRPoint2D dir = line.UnitVec();
        const double s = SmallSize(vi);
        DrawTextA(vi, ZRString(ZRConvertToUnit(distance, true)), line.end + dir * (5.0 * s),
                  line.end + dir * (6.0 * s), 0.8 * m_dTextSize, ALIGN_START, ALIGN_HALF);
    }
}
