// The background of a view: a plain colour or a material's picture, placed and scaled.
#pragma once

#include "ZRColor.h"
#include "ZRDisplayExport.h"
#include "ZRString.h"

class ZRArchive;
class ZREnumerator;
class ZRIOStream;
class ZRPoint2D;
class ZRPropertyColl;
class ZRViewInfo;

// The texture range of a background picture over the current frame: (s1, t1) at the lower
// left of the view's screen area, (s2, t2) at the upper right.
struct ZRViewBackgroundTexRange
{
    double s1 = 0.0, t1 = 0.0, s2 = 1.0, t2 = 1.0;
};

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

    // Clears the view's frame for the current frame or draws the picture behind it: a
    // disabled background (or a multi-frame sequence) clears with the renderer's background
    // colour, a missing material with the own colour, a material without texture with its
    // texture colour. clearMask holds the further GL buffer bits to clear. offset shifts the
    // picture by fractions of its range (styled renderers move it between passes). A view
    // with an empty screen area is left alone.
    void Draw(ZRViewInfo* view, unsigned clearMask, ZREnumerator* renderer,
              const ZRPoint2D& offset) const;

    // The texture range for a texture of texWidth x texHeight pixels: cropped around its
    // centre to the whole picture's aspect, scaled and shifted, then cut to the part the
    // view area takes of the total view area (a tile of a tiled picture).
    ZRViewBackgroundTexRange GetTexRange(const ZRViewInfo& view, int texWidth, int texHeight,
                                         const ZRPoint2D& offset) const;

    bool m_bEnabled = false;
    ZRString m_strMaterial;
    ZRColor m_cColor;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dScale = 1.0;
};
