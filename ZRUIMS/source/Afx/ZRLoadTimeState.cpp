// The library's load-time values, made by static initialisation when the library loads.
#include "ZRLoadTimeState.h"

#include "MsgApi.h"

const unsigned int BCGM_FILL_UNDO_LIST = ::RegisterWindowMessage("BCGM_FILL_UNDO_LIST");
const unsigned int BCGM_ON_CONTEXTMENU_TAB = ::RegisterWindowMessage("BCGM_ON_CONTEXTMENU_TAB");
const unsigned int BCGM_ON_SWAP_TAB = ::RegisterWindowMessage("BCGM_ON_SWAP_TAB");
const unsigned int ZR_SPLITTERBAR_TRACKED = ::RegisterWindowMessage("ZR_SPLITTERBAR_TRACKED");
const unsigned int ZR_SPLITTERBAR_TRACKING = ::RegisterWindowMessage("ZR_SPLITTERBAR_TRACKING");

namespace zr
{
const HighDpiRibbonImage kHighDpiRibbonImages[2] = {
    {1323, "IDB_BUTTONS_LARGE_HIGHDPI", 1496, 48},
    {1324, "IDB_BUTTONS_SMALL_HIGHDPI", 1497, 24},
};

const HighDpiRibbonImage* FindHighDpiRibbonImage(unsigned int id)
{
    for (const HighDpiRibbonImage& row : kHighDpiRibbonImages)
    {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

const char* const kRibbonAmpersandPlaceholder = "\x01\x01";
const char* const kReportTextSpacer = "  ";
const char* const kBrowserDockingSection = "BCGControlBars";
} // namespace zr
