// ZRAppSettings: the display and interaction settings the main program reads at start.
#pragma once

// Each value is read with the current value of its process-wide static as default and written
// back when missing, so that the settings sheet finds every value in the store.
class ZRAppSettings
{
public:
    // The version of the lighting defaults; a stored lighting key of another version is
    // dropped so that every lighting value falls back to the built-in default.
    static constexpr int kLightingParameterVersion = 82001;
    static constexpr int kMaxRecentFiles = 25;

    // Reads every display, view, snap, lighting and colour setting into its static, and
    // gives the length of the recent-file list ("MaxRecentFiles", 0 to 25).
    static int ReadDisplaySettings(int recentFileCount);

private:
    static void ReadLighting();
    static void ReadColors();
};
