// The parameter records of the prism types: cuboid, cylinder, circle segment, ellipse and the
// general and right-angled triangles.
#pragma once

#include "PrimitiveParameter.h"

// "Width" (x), "Height" (z), "Depth" (y), 100 cm each.
class ZRPRIMITIVE_API ZRPrimitiveParameterCuboid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterCuboid, ZRPrimitiveParameter>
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

// "Height" 100, "Radius" 50, "Diameter" 100 and "Segments", the suggestion (bounds 6 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterCylinder
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterCylinder,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterCylinder();
    static std::span<const Field> Fields();
    // 2π · Radius.
    double GetPerimeter() const override;

    double m_dHeight = 100.0;
    double m_dRadius = 50.0;
    double m_dDiameter = 100.0;
    int m_nSegments = 0;
    bool m_bHeightDefined = true;
    bool m_bRadiusDefined = true;
    bool m_bDiameterDefined = true;
    bool m_bSegmentsDefined = true;
};

// "Radius" 50, "Height" 1, "EndAngle" 180 (the opening in degrees) and "Segments", the
// suggestion (bounds 2 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterCircleSegment
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterCircleSegment,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterCircleSegment();
    static std::span<const Field> Fields();
    // The arc length, the opening in radians times the radius.
    double GetPerimeter() const override;

    double m_dRadius = 50.0;
    double m_dHeight = 1.0;
    double m_dEndAngle = 180.0;
    int m_nSegments = 0;
    bool m_bRadiusDefined = true;
    bool m_bHeightDefined = true;
    bool m_bEndAngleDefined = true;
    bool m_bSegmentsDefined = true;
};

// "Width" 200, "Height" 100, "Depth" 100 and "Segments", the suggestion (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterEllipse
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterEllipse,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterEllipse();
    static std::span<const Field> Fields();
    // Ramanujan's perimeter of the Width × Depth ellipse.
    double GetPerimeter() const override;

    double m_dWidth = 200.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    int m_nSegments = 0;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
    bool m_bSegmentsDefined = true;
};

// "EdgeLengthA", "EdgeLengthB", "EdgeLengthC" 60 each (equilateral) and "Height" 1.
class ZRPRIMITIVE_API ZRPrimitiveParameterTriangleGeneral
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterTriangleGeneral, ZRPrimitiveParameter>
{
public:
    static std::span<const Field> Fields();

    double m_dEdgeLengthA = 60.0;
    double m_dEdgeLengthB = 60.0;
    double m_dEdgeLengthC = 60.0;
    double m_dHeight = 1.0;
    bool m_bEdgeLengthADefined = true;
    bool m_bEdgeLengthBDefined = true;
    bool m_bEdgeLengthCDefined = true;
    bool m_bHeightDefined = true;
};

// "Hypothenuse" √20000, "Adjacent" 100, "Opposite" 100 (the legs) and "Height" 100.
class ZRPRIMITIVE_API ZRPrimitiveParameterTriangleRightangled
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterTriangleRightangled,
                                        ZRPrimitiveParameter>
{
public:
    static std::span<const Field> Fields();

    double m_dHypothenuse = 141.42135623730951;
    double m_dAdjacent = 100.0;
    double m_dOpposite = 100.0;
    double m_dHeight = 100.0;
    bool m_bHypothenuseDefined = true;
    bool m_bAdjacentDefined = true;
    bool m_bOppositeDefined = true;
    bool m_bHeightDefined = true;
};
