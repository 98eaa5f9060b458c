// The stream forms of the kernel's value types: little-endian doubles (and the colour's
// RGBQuad word) without tags, for `stream << value` and `stream >> value`.
#pragma once

#include "ZRKernelExport.h"

class ZRColor;
class ZRCube;
class ZRIOStream;
class ZRModmat;
class ZRPlane;
class ZRPoint2D;
class ZRPoint3D;
class ZRPoint4D;
class ZRRect;

// x, y (16 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint2D& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint2D& value);
// x, y, z (24 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint3D& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint3D& value);
// x, y, z, w (32 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint4D& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint4D& value);
// minimum x, minimum y, maximum x, maximum y (32 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRRect& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRRect& value);
// the normal a, b, c, then d (32 bytes), read back unchanged
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRPlane& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRPlane& value);
// the minimum point, then the maximum point (48 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRCube& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRCube& value);
// the 16 entries row by row (128 bytes)
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRModmat& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRModmat& value);
// the RGBQuad word 0xAABBGGRR (4 bytes), read back as byte / 255
ZRKERNEL_API ZRIOStream& operator<<(ZRIOStream& stream, const ZRColor& value);
ZRKERNEL_API ZRIOStream& operator>>(ZRIOStream& stream, ZRColor& value);
