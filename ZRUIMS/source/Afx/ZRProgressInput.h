// ZRProgressInput: the check for cancelling input between the steps of a cancelable progress.
#pragma once

#include "ZRUIMSExport.h"

namespace zr
{
enum class ProgressInputMode
{
    None,
    Escape,   // keyboard input is taken out and dropped; Escape cancels
    AnyInput, // any key or mouse button cancels; the input stays queued
};

// Looks at the input waiting in the calling thread's message queue. AnyInput: true when a
// keyboard message (0x100 to 0x109) or a mouse button message (0x201 to 0x20D) waits; nothing
// is taken out. Escape: takes the keyboard messages out one by one and drops them (other
// messages stay), true at a key-down or character of Escape (the keyboard messages behind it
// stay queued). None: false.
//
// While the check runs, the window code's input filter turns the toolkit's pending key input
// (and, in AnyInput, mouse button input) into messages of the queue: in Escape mode the keys are
// held back from their windows, and clicks are dropped except on the status bar's Cancel
// buttons; in AnyInput mode keys and clicks still reach their windows.
ZRUIMS_API bool PeekProgressCancel(ProgressInputMode mode);

// The mode of the check running now on the calling thread; None outside a check.
ZRUIMS_API ProgressInputMode CurrentProgressInputCheck();

// Installs the window code's input filter once when the toolkit runs on the calling thread;
// nothing otherwise (defined by the window code).
ZRUIMS_API void InstallProgressInputFilter();
} // namespace zr
