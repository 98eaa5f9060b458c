// The wait dialog as model code reaches it: a service that the kernel's window code provides and
// tests replace, and the dialog it opens for one long operation.
#pragma once

#include "ZRKernelExport.h"

#include <memory>

class CWnd;

namespace zr
{

// One open wait dialog: a text, a progress bar and, when asked for, a cancel button that sets
// the caller's flag. It closes when it is destroyed.
class ZRKERNEL_API WaitDialog
{
public:
    virtual ~WaitDialog();
    virtual void SetMessageText(const char* text) = 0;
    virtual void SetProgressRange(int low, int high) = 0;
    // Sets the position and lets the user interface react (which may set the cancel flag).
    virtual void SetProgressPos(int pos) = 0;
    // Lets the user interface react; 0 when the application is quitting.
    virtual int Pump() = 0;
};

// Opens wait dialogs. The kernel's window code installs the wait dialog (ZRWaitDlg, with the
// wait cursor while it is open) as the default; an installed service replaces it.
class ZRKERNEL_API WaitDialogService
{
public:
    virtual ~WaitDialogService();
    // Shows a wait dialog with the text, above `parent` (the main window when null); with
    // showCancel its cancel button sets *cancelFlag to 1 (the flag is set to 0 first).
    virtual std::unique_ptr<WaitDialog> Open(const char* text, bool showCancel, int* cancelFlag,
                                             CWnd* parent) = 0;
    // Whether a dialog can be shown now; the default service cannot without a running window
    // toolkit on this thread.
    virtual bool CanShow() const { return true; }
};

// Installs the service (not owned; null removes it) and returns the one it replaces.
ZRKERNEL_API WaitDialogService* SetWaitDialogService(WaitDialogService* service);
ZRKERNEL_API WaitDialogService* GetWaitDialogService();
// The service used while none is installed (the window code's dialog); returns the previous.
ZRKERNEL_API WaitDialogService* SetDefaultWaitDialogService(WaitDialogService* service);

// A wait dialog from the installed service, else from the default one; when neither can show
// one, a dialog that shows nothing and is never cancelled (the flag is set to 0).
ZRKERNEL_API std::unique_ptr<WaitDialog> OpenWaitDialog(const char* text, bool showCancel,
                                                        int* cancelFlag, CWnd* parent);

} // namespace zr
