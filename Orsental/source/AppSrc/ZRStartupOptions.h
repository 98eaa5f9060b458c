// ZRStartupOptions: the small start-up switches of the main program: auto-save settings, the
// splash picture rotation, the reset of the stored ribbon and window layout and the family
// scan keys.
#pragma once

#include "ZRString.h"

class ZRStartupOptions
{
public:
    struct AutoSave
    {
        bool enabled = true;
        int interval = 20; // closed operations between two auto-saves
    };

    // "Enable" and "Intervall" of "Velmora\Settings\AutoSave", written when missing.
    static AutoSave ReadAutoSaveSettings();
    static void WriteAutoSaveSettings(const AutoSave& autoSave, bool resetAfterSave);

    // The splash picture: "StartupBitmap" (a bare name lies in the program folder) and every
    // picture "<name>*.<ext>" beside it, sorted without regard to case; with several, the one
    // after "LastBitmap" is shown and its index stored. Empty when none is set or found.
    static ZRString FindStartupBitmap(const ZRString& programFolder);

    // Carries out the layout reset the settings sheet asked for ("Reset" of
    // "Velmora\BCGWorkSpace"): stored dialog sizes, splitters, list columns and, as asked,
    // quick-access commands, customisation, accelerators or the whole workspace key go.
    static void ResetRibbonWorkspace();

    // Deletes every sub-key of "ObjectBrowser\ScanCD"; when one went, asks the object browser
    // to rescan the families. True when something was deleted.
    static bool ClearFamilyScanKeys();
};
