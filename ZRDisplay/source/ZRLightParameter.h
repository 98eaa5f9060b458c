// The settings of one light of the scene, as a light object keeps, edits and stores them.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"

class ZRLightParameterDialogData;
class ZRPropertyColl;

// Light types: 2 parallel (a direction at infinity), 1 and 6 spots, every other value a
// point-like light. Intensity is a percentage that scales the colour.
class ZRDISPLAY_API ZRLightParameter
{
public:
    // On, type 0, white, 100 %, visible 0, shadow on, spot angle 30 and focus 50, spot
    // attenuation 0, spot type 0.
    ZRLightParameter();
    ZRLightParameter(const ZRLightParameter& other) = default;
    ZRLightParameter& operator=(const ZRLightParameter& other) = default;
    virtual ~ZRLightParameter() = default;

    // Back to the defaults.
    void Init();
    // Every field of other.
    void Init(const ZRLightParameter& other);
    // On, colour, intensity, visible and shadow of other, never the type; the four spot
    // fields too when both have the same type and it is 1 or 6.
    void Replace(const ZRLightParameter& other);
    // Takes over every field whose same-value flag is set in data and whose value differs
    // from this one's (doubles when they differ by 1e-11 or more), unless checkOnly is set.
    // Answers whether anything changed (or would change).
    bool UpdateConfiguration(const ZRLightParameterDialogData& data, bool checkOnly);

    // Adds "LightOn", "LightType", "Color", "Intensity", "Visible", "Shadow", "SpotAngle",
    // "SpotFocus", "SpotAttenuation" and "SpotType".
    void LocalSave(ZRPropertyColl& coll) const;
    // Reads the same keys; a missing key leaves its field, except "LightType" (then 0) and
    // "Visible" (then 50 for types 1, 2, 3 and 6 and 0 for the others).
    void LocalRead(const ZRPropertyColl& coll, int version);

    bool m_bOn;
    int m_nType;
    ZRColor m_cColor;
    double m_dIntensity;
    double m_dVisible;
    bool m_bShadow;
    double m_dSpotAngle;
    double m_dSpotFocus;
    double m_dSpotAttenuation;
    int m_nSpotType;
};
