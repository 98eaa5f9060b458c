// The background of a view: a plain colour or a material's picture, placed and scaled.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZRString.h"

class ZRArchive;
class ZRIOStream;
class ZRPropertyColl;

class ZRDISPLAY_API ZRViewBackground
{
public:
    ZRViewBackground() = default;
    ZRViewBackground(const ZRViewBackground&) = default;
    ZRViewBackground& operator=(const ZRViewBackground&) = default;

    void Set(const ZRViewBackground& other) { *this = other; }

    // Adds the six values under "BGEnable", "BGMaterial", "BGAVCol", "BGPosX", "BGPosY",
    // "BGScale".
    void SaveToPropColl(ZRPropertyColl& coll) const;
    // Reads the same keys; a missing key keeps its field. The int is not used.
    void ReadFromPropColl(const ZRPropertyColl& coll, int unused = 0);
    // The six fields in the archive's direction: bool, string, colour, three doubles.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

    bool m_bEnabled = false;
    ZRString m_strMaterial;
    ZRColor m_cColor;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dScale = 1.0;
};
