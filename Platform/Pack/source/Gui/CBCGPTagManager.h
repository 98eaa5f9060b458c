// CBCGPTagManager: reads the colour entries of the UI pack's style texts, tinted on request.
#pragma once

#include "GdiObjects.h"
#include "PlatformPackExport.h"

#include <string>

// A colour entry is "#RRGGBB" or "R, G, B" in decimal. While a base and a target colour are
// set (neither -1), every colour read is turned in hue by the angle from the base's hue to the
// target's, keeping its saturation and lightness.
class PLATFORM_PACK_API CBCGPTagManager
{
public:
    static void SetBaseColor(COLORREF clrBase, COLORREF clrTarget);
    static COLORREF GetBaseColor() { return s_clrBase; }
    static COLORREF GetTargetColor() { return s_clrTarget; }
    // FALSE (colour unchanged) for a text that is not a colour.
    static BOOL ParseColor(const std::string& text, COLORREF& color);

private:
    static COLORREF s_clrBase;
    static COLORREF s_clrTarget;
};
