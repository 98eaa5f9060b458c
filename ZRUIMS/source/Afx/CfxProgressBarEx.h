// CfxProgressBarEx: the simple progress bar of the main frame's status bar (one flat bar at a
// time in the places 32941 to 32943, with an optional Cancel button), and the host through which
// the library's transfers reach it.
#pragma once

#include "AfxTypes.h"
#include "ZRProgressBarExHost.h"
#include "ZRUIMSExport.h"

class CCmdTarget;

// Shows the bar in the main frame's status bar: pane 32941 with the label (string labelId),
// the bar 32942 (300 × 22, range 0 to maximum) and, withCancel, the button 32943 (string 3419),
// whose command 32943 goes to the target, which joins the frame's command targets. False when a
// bar exists already, or there is no main frame with a status bar.
ZRUIMS_API bool CfxProgressBarExCreate(UINT labelId, int maximum, bool withCancel,
                                       CCmdTarget* target);
ZRUIMS_API void CfxProgressBarExSetRange(int maximum);
// Sets the position and redraws the bar.
ZRUIMS_API void CfxProgressBarExSetPos(int position);
// The position; -1 without the bar.
ZRUIMS_API int CfxProgressBarExGetPos();
// Advances by count (none for 0); with the Cancel button, Escape typed meanwhile cancels (other
// keys are dropped).
ZRUIMS_API void CfxProgressBarExStep(int count);
// New texts of the label and the button (string ids), when both exist.
ZRUIMS_API void CfxProgressBarExSetTextLabels(UINT labelId, UINT buttonId);
ZRUIMS_API bool CfxProgressBarExIsCanceled();
ZRUIMS_API bool CfxProgressBarExExists();
// Gives the places back to empty panes and forgets the target.
ZRUIMS_API void CfxProgressBarExRemove();

namespace zr
{
// The host that the main frame installs: it shows the bar through the functions above.
class ZRUIMS_API StatusBarProgressHost : public ProgressBarExHost
{
public:
    bool Create(UINT labelId, int maximum, bool withCancel, CCmdTarget* target) override;
    void SetPos(int position) override;
    void Remove() override;
};
} // namespace zr
