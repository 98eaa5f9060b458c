// The parameter records of the types with one apex: cone, pyramid and tetrahedron.
#pragma once

#include "PrimitiveParameter.h"

// "Radius" 50, "Diameter" 100, "Height" 100, "Offset" 0 (the apex along +x from the base's
// centre) and "Segments", the suggestion (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterCone
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterCone, ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterCone();
    static std::span<const Field> Fields();
    // 2π · Radius.
    double GetPerimeter() const override;

    double m_dRadius = 50.0;
    double m_dDiameter = 100.0;
    double m_dHeight = 100.0;
    double m_dOffset = 0.0;
    int m_nSegments = 0;
    bool m_bRadiusDefined = true;
    bool m_bDiameterDefined = true;
    bool m_bHeightDefined = true;
    bool m_bOffsetDefined = true;
    bool m_bSegmentsDefined = true;
};

// "Width" 100, "Height" 100, "Depth" 100, "OffsetX" 0 and "OffsetY" 0 (the apex from the
// base's centre).
class ZRPRIMITIVE_API ZRPrimitiveParameterPyramid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterPyramid, ZRPrimitiveParameter>
{
public:
    static std::span<const Field> Fields();

    double m_dWidth = 100.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
    bool m_bOffsetXDefined = true;
    bool m_bOffsetYDefined = true;
};

// "Width" 100, "Height" 100, "Depth" 100.
class ZRPRIMITIVE_API ZRPrimitiveParameterTetrahedron
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterTetrahedron, ZRPrimitiveParameter>
{
public:
    static std::span<const Field> Fields();

    double m_dWidth = 100.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
};
