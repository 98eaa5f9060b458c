// Overlay drawing helpers of fixed screen size: a pivot marker, an arrow between two window
// points and a coordinate-system glyph. They draw with the display's immediate line
// primitives in the current view (a GL context, its matrices and viewport must be in force)
// and are called from overlays' Draw. All lengths are pixels; points given as ZRPoint2D are
// GL window coordinates (origin bottom left).
#pragma once

#include "ZRUIMSExport.h"

class ZRModmat;
class ZRPoint2D;
class ZRPoint3D;

// An octagon of the given radius around the projected world point, in the pivot colour, and
// with cross two lines of crossSize to either side through it.
ZRUIMS_API void CfxDrawPivot(const ZRPoint3D& point, int radius, bool cross, int crossSize);
// The arrow from one window point to another with its open head at to: the shaft and the
// head's two sides, drawn as world lines on the near plane. A head shorter than its half width
// cannot be built: only the shaft is drawn then.
ZRUIMS_API void CfxDrawLineWithArrow(ZRPoint2D from, ZRPoint2D to, int headLength,
                                     int headHalfWidth);
// The x, y and z axes of the transform as arrows from its origin, the longest axisLength
// pixels on screen and the others foreshortened with it, labelled X, Y and Z labelGap pixels
// beyond their ends, in the axis colour.
ZRUIMS_API void CfxDrawCoordinateSystem(const ZRModmat& transform, int axisLength, int headLength,
                                        int headHalfWidth, int labelGap);
