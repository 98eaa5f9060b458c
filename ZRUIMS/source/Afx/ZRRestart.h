// The restart handshake: the program asks the user, starts itself again with "--Restart"
// and the new instance waits until the old one has ended.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <string>
#include <vector>

// Asks whether to restart now: button "restart now" answers 1, "apply without restarting"
// 4 and, with offerLater, "cancel" 2 (also the answer of Escape and the close box, and when no
// one can be asked). The caption is the application's name.
ZRUIMS_API int RA_AskForRestart(const ZRString& text, bool offerLater);
// Old instance: takes the restart lock and starts the program again with "--Restart"; non-zero
// when the new instance was started. While another restart holds the lock it waits for that
// one (at most the wait limit) and answers 0 without starting anything. The lock stays held
// until this process ends, also when the start failed.
ZRUIMS_API int RA_ActivateRestartProcess();
// Old instance, at the very end of its shut-down: the lock stays held until the process has
// ended, so the new instance goes on only then. 0 (also when no restart was activated).
ZRUIMS_API int RA_DoRestartProcessFinish();
// New instance: 1 when one of the program's arguments is "--Restart" (a whole argument,
// compared with case), else 0.
ZRUIMS_API int RA_CheckForRestartProcessStart();
// New instance: waits until the instance that holds the restart lock has ended, at most the
// wait limit; after that the user is told that the previous instance did not end, and start-up
// goes on. Always 1.
ZRUIMS_API int RA_WaitForPreviousProcessFinish();
// 1 after RA_WaitForPreviousProcessFinish waited for a previous instance that then ended;
// else 0.
ZRUIMS_API int RA_CheckProcessWasRestarted();

namespace zr
{
// The file whose lock joins the two instances: "TAVRIMOCAD-RESTART.lock" in $XDG_RUNTIME_DIR,
// or, without one, in a private folder of the user below the temporary folder (made with mode
// 0700 and refused when it is not the user's own). Empty when there is no such folder.
ZRUIMS_API std::string RestartLockPath();
// Whether the arguments (the program's own first) hold the switch "--Restart".
ZRUIMS_API bool HasRestartSwitch(const std::vector<std::string>& arguments);
// How long a new instance waits for the previous one, in seconds (default 120); returns the
// previous limit.
ZRUIMS_API unsigned SetRestartWaitLimit(unsigned seconds);
} // namespace zr
