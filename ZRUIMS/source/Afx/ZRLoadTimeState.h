// The process-wide values the user-interface library makes when it loads: the registered
// window messages its windows notify each other with, the high-DPI ribbon image table and the
// shared constant strings. (The timer map of the timer tasks is ZRScheduledTask::m_mTimerMap;
// the classes registered for creation by name register themselves in their own sources.)
#pragma once

#include "ZRUIMSExport.h"

// Registered message numbers, the same in every module that registers the same name:
// "BCGM_FILL_UNDO_LIST" (wParam 0, lParam the undo button; the target fills the button's list),
// "BCGM_ON_CONTEXTMENU_TAB" (wParam the active tab's index), "BCGM_ON_SWAP_TAB" (wParam and
// lParam the two tab indexes), "ZR_SPLITTERBAR_TRACKED" and "ZR_SPLITTERBAR_TRACKING"
// (wParam the splitter window).
ZRUIMS_API extern const unsigned int BCGM_FILL_UNDO_LIST;
ZRUIMS_API extern const unsigned int BCGM_ON_CONTEXTMENU_TAB;
ZRUIMS_API extern const unsigned int BCGM_ON_SWAP_TAB;
ZRUIMS_API extern const unsigned int ZR_SPLITTERBAR_TRACKED;
ZRUIMS_API extern const unsigned int ZR_SPLITTERBAR_TRACKING;

namespace zr
{
// One row of the high-DPI ribbon image table: the image id a ribbon description names, the
// resource that replaces it in high-DPI mode and the replacement's square image size.
struct HighDpiRibbonImage
{
    unsigned int id;
    const char* replacementName;
    unsigned int replacementId;
    int imageSize;
};

// The two rows: 1323 -> "IDB_BUTTONS_LARGE_HIGHDPI" 1496 at 48 px, 1324 ->
// "IDB_BUTTONS_SMALL_HIGHDPI" 1497 at 24 px.
ZRUIMS_API extern const HighDpiRibbonImage kHighDpiRibbonImages[2];
// The row of an image id; null for an id the table does not name (it stays unchanged).
ZRUIMS_API const HighDpiRibbonImage* FindHighDpiRibbonImage(unsigned int id);

// Two characters of code 1: what "&&" becomes while a ribbon button's label loses its
// single "&" before it is listed.
ZRUIMS_API extern const char* const kRibbonAmpersandPlaceholder;
// Two blanks, used by the report grid when it builds and edits item texts.
ZRUIMS_API extern const char* const kReportTextSpacer;
// The profile section under which browser panes keep their docking state.
ZRUIMS_API extern const char* const kBrowserDockingSection;
} // namespace zr
