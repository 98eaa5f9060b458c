// CAnimateCtrl: a control that plays an animation resource.
#pragma once

#include "GuiTypes.h"

// An animation control on a wxAnimationCtrl. It plays animation resources of type "AVI"
// (stored as animated GIF: wx plays no AVI) found through the resource modules.
class PLATFORM_GUI_API CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)

public:
    CAnimateCtrl();
    ~CAnimateCtrl() override;

    // Loads the animation resource nID and plays it in a loop; FALSE when no module has it or
    // it cannot be read.
    BOOL Open(UINT nID);
    BOOL Play(UINT nFrom = 0, UINT nTo = 0xFFFF, UINT nRep = UINT(-1));
    BOOL Stop();
    BOOL Close();
    // Whether an animation is loaded.
    BOOL IsOpen() const;
};
