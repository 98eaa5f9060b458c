// ZRProcSplineBase and ZRProcProfileBase, window side: their previews over the views.
#include "ZRPolyline.h"
#include "ZRProcProfileBase.h"
#include "ZRProcSplineBase.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <vector>

void ZRProcSplineBase::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr)
        return;
    BeginPreview();
    ZRRect extent = m_PickedExtent;
    if (Count() > 0)
    {
        ZRPolyline path;
        ApproximatePreview(path);
        const unsigned short n = path.QueryNoPnts();
        if (GetState(PROC_STATE_RUNNING) && vi == m_pViewInfo)
        {
            SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(1, 0xCCCC);
            for (unsigned short i = 0; i + 1 < n; ++i)
                DrawLine(path[i], path[i + 1]);
            glDisable(GL_LINE_STIPPLE);
        }
        if (n > 1)
        {
            const ZRPoint3D axis(0.0, 0.0, 1.0);
            path.Offset(-CurrentOffset(), &axis);
            SetColor(ZRColor(0.0f, 0.5294f, 0.6667f, 1.0f));
            for (unsigned short i = 0; i + 1 < n; ++i)
                DrawLine(path[i], path[i + 1]);
            if (m_bClosed && Count() > 1 && !m_bTwoClickMode)
                DrawLine(path[0], path[n - 1]);
            for (unsigned short i = 0; i < n; ++i)
                extent.Update(ZRPoint2D(path[i].x, path[i].y));
        }
    }
    DrawPickedPlane(extent);
    DrawLiveDimensions(vi);
    EndPreview();
    DrawTrackingMarks(vi);
}

void ZRProcProfileBase::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr)
        return;
    BeginPreview();
    ZRRect extent = m_PickedExtent;
    std::vector<ZRLine3D> lines;
    GetBandLines(lines);
    for (const ZRLine3D& line : lines)
    {
        DrawLine(line);
        extent.Update(ZRPoint2D(line.start.x, line.start.y));
        extent.Update(ZRPoint2D(line.end.x, line.end.y));
    }
    DrawPickedPlane(extent);
    DrawLiveDimensions(vi);
    EndPreview();
    DrawTrackingMarks(vi);
}
