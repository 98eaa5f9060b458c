// ZRProgressBarExHost: where the simple status-bar progress bar with its Cancel button is shown.
#pragma once

#include "AfxTypes.h"
#include "ZRUIMSExport.h"

class CCmdTarget;

namespace zr
{
// The main frame's status bar installs a host; the library's transfers call it instead of
// reaching the status bar themselves. Without a host no bar is shown. One bar exists at a time.
class ZRUIMS_API ProgressBarExHost
{
public:
    virtual ~ProgressBarExHost();
    // Shows the bar with the label of string resource labelId, the range 0..maximum and, with
    // withCancel, a Cancel button whose command 32943 goes to target. False when a bar exists
    // already or none can be shown.
    virtual bool Create(UINT labelId, int maximum, bool withCancel, CCmdTarget* target) = 0;
    // Sets the bar's position and redraws it.
    virtual void SetPos(int position) = 0;
    // Removes the bar and forgets the command target.
    virtual void Remove() = 0;
};

// The installed host; null when none is.
ZRUIMS_API ProgressBarExHost* GetProgressBarExHost();
// Installs a host (not owned; null removes it) and returns the one installed before.
ZRUIMS_API ProgressBarExHost* SetProgressBarExHost(ProgressBarExHost* host);
} // namespace zr
