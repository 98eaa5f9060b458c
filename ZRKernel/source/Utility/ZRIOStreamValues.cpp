// The stream forms of points, rectangles, planes, boxes, matrices and colours.
#include "ZRIOStreamValues.h"

#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"
#include "ZRRect.h"

ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint2D& value)
{
    return stream << value.x << value.y;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint2D& value)
{
    return stream >> value.x >> value.y;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint3D& value)
{
    return stream << value.x << value.y << value.z;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint3D& value)
{
    return stream >> value.x >> value.y >> value.z;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRPoint4D& value)
{
    return stream << value.x << value.y << value.z << value.w;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRPoint4D& value)
{
    return stream >> value.x >> value.y >> value.z >> value.w;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRRect& value)
{
    return stream << value.min << value.max;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRRect& value)
{
    return stream >> value.min >> value.max;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRPlane& value)
{
    return stream << value[0] << value[1] << value[2] << value[3];
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRPlane& value)
{
    return stream >> value[0] >> value[1] >> value[2] >> value[3];
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRCube& value)
{
    return stream << value.min << value.max;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRCube& value)
{
    return stream >> value.min >> value.max;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRModmat& value)
{
    for (unsigned short r = 0; r < 4; ++r)
    {
        const double* row = value.RowPtr(r);
        stream << row[0] << row[1] << row[2] << row[3];
    }
    return stream;
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRModmat& value)
{
    for (unsigned short r = 0; r < 4; ++r)
    {
        double* row = value.RowPtr(r);
        stream >> row[0] >> row[1] >> row[2] >> row[3];
    }
    return stream;
}

ZRIOStream& operator<<(ZRIOStream& stream, const ZRColor& value)
{
    return stream << static_cast<unsigned int>(value.RGBQuad());
}

ZRIOStream& operator>>(ZRIOStream& stream, ZRColor& value)
{
    // Without a stream a colour reads as all components 0, as a count reads as 0.
    if (!stream.GetStream())
    {
        value = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        return stream;
    }
    unsigned int word = 0;
    stream >> word;
    value = static_cast<unsigned long>(word);
    return stream;
}
