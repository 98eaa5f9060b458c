// The interface utility functions that ask for a distance, an angle or a point with a modal
// tool in the views.
#include "CfxInterfaceUtility.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "GMath.h"
#include "ZRBaseApplication.h"
#include "ZRMessage.h"
#include "ZRProcGetAngle.h"
#include "ZRProcGetDistance.h"

namespace
{
// The message of a distance or an angle whose points coincide.
constexpr unsigned kInputCoincidentPoints = 3148;

void InputShowCoincident()
{
    CString text;
    text.LoadString(kInputCoincidentPoints);
    AfxMessageBox(text, MB_OK);
}
} // namespace

bool CfxGetDistance(double& distance)
{
    // The tools wait in the tool manager's loop; there is none without an application.
    if (ZRProcMgr() == nullptr)
        return false;
    ZRProcGetDistance tool;
    if (!tool.Execute() || tool.Count() != 2)
        return false;
    const double d = tool.GetDistance();
    if (d < GMath::Tight)
    {
        InputShowCoincident();
        return false;
    }
    distance = d;
    return true;
}

bool CfxGetAngle(ZRAngle& angle, EGetAngleMode mode, ZRPoint3D* point)
{
    if (ZRProcMgr() == nullptr)
        return false;
    ZRProcGetAngle tool(mode, point);
    if (!tool.Execute() || tool.Count() != 3)
        return false;
    // A second leg that ends in the vertex has no direction either: its angle would be a
    // made-up 0.
    const ZRPoint3D& vertex = tool.GetPointsWorld(0);
    if (tool.GetDistance() < GMath::Tight ||
        (tool.GetPointsWorld(2) - vertex).Length() < GMath::Tight)
    {
        InputShowCoincident();
        return false;
    }
    angle = tool.GetAngle(true);
    return true;
}

bool CfxGetSinglePoint(ZRPoint3D& point, unsigned int captionId, unsigned int messageId,
                       bool showInfo, unsigned int infoId, unsigned int infoId2,
                       unsigned int allowedViews)
{
    point = ZRPoint3D(0, 0, 0);
    if (ZRProcMgr() == nullptr)
        return false;
    if (showInfo)
        ZRMessage(infoId, infoId2).ShowMessage(MB_ICONINFORMATION);
    ZRProcPointBase tool(1);
    UINT message = messageId;
    tool.SetMessageList(1, &message, false);
    tool.SetCaption(UINT(captionId));
    tool.SetProcAllowedViews(allowedViews);
    if (!tool.Execute() || tool.Count() != 1)
        return false;
    point = tool.GetPointsWorld(0);
    return true;
}
