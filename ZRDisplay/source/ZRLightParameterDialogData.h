// The light settings shown in the light dialog, merged over every selected light.
#pragma once

#include "ZRLightParameter.h"

// A same-value flag per field stays true while every light merged into the data has the same
// value there; the dialog leaves fields with a false flag alone.
class ZRDISPLAY_API ZRLightParameterDialogData : public ZRLightParameter
{
public:
    // Parameter defaults, every same-value flag true, not initialised.
    ZRLightParameterDialogData();
    // Every same-value flag true.
    void Init();
    // Every field of parameter, every same-value flag true.
    ZRLightParameterDialogData& operator=(const ZRLightParameter& parameter);
    // Merges one more light: the first takes over every field (and marks the data
    // initialised); each later one clears the flag of every field in which it differs.
    void UpdateConfiguration(const ZRLightParameter& parameter);

    // The spot profile listed at a combo index (1 to 10) and back; 0 for any other value.
    static int GetSpotTypeFromIndex(int index);
    static int GetIndexFromSpotType(int spotType);

    bool m_bSameOn = true;
    bool m_bSameType = true;
    bool m_bSameColor = true;
    bool m_bSameIntensity = true;
    // Kept with the others; nothing reads it.
    bool m_bSameUnused = true;
    bool m_bSameVisible = true;
    bool m_bSameShadow = true;
    bool m_bSameSpotAngle = true;
    bool m_bSameSpotFocus = true;
    bool m_bSameSpotAttenuation = true;
    bool m_bSameSpotType = true;
    bool m_bInitialized = false;
};
