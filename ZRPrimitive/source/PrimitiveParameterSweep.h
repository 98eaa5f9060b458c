// The parameter records of the types built from stacked rings: sphere, ellipsoid, paraboloid
// and hyperboloid. Their segment count starts at 32.
#pragma once

#include "PrimitiveParameter.h"

// "Radius" 50, "Diameter" 100, "Segments" 32 (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterSphere
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterSphere,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterSphere();
    static std::span<const Field> Fields();
    // 2π · Radius.
    double GetPerimeter() const override;

    double m_dRadius = 50.0;
    double m_dDiameter = 100.0;
    int m_nSegments = 32;
    bool m_bRadiusDefined = true;
    bool m_bDiameterDefined = true;
    bool m_bSegmentsDefined = true;
};

// "Width" 200, "Height" 100, "Depth" 100, "Segments" 32 (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterEllipsoid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterEllipsoid,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterEllipsoid();
    static std::span<const Field> Fields();
    // (π / 2) · (a + b + √(2 (a² + b²))) with a = Width / 2, b = Depth / 2.
    double GetPerimeter() const override;

    double m_dWidth = 200.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    int m_nSegments = 32;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
    bool m_bSegmentsDefined = true;
};

// "Width" 100, "Height" 100, "Depth" 100, "Segments" 32 (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterParaboloid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterParaboloid,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterParaboloid();
    static std::span<const Field> Fields();
    // As the ellipsoid's.
    double GetPerimeter() const override;

    double m_dWidth = 100.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    int m_nSegments = 32;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
    bool m_bSegmentsDefined = true;
};

// "RadiusBottom" 35, "DiameterBottom" 70, "RadiusTop" 20, "DiameterTop" 40, "Height" 100,
// "Segments" 32 (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterHyperboloid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterHyperboloid,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterHyperboloid();
    static std::span<const Field> Fields();
    // 2π · RadiusBottom.
    double GetPerimeter() const override;

    double m_dRadiusBottom = 35.0;
    double m_dDiameterBottom = 70.0;
    double m_dRadiusTop = 20.0;
    double m_dDiameterTop = 40.0;
    double m_dHeight = 100.0;
    int m_nSegments = 32;
    bool m_bRadiusBottomDefined = true;
    bool m_bDiameterBottomDefined = true;
    bool m_bRadiusTopDefined = true;
    bool m_bDiameterTopDefined = true;
    bool m_bHeightDefined = true;
    bool m_bSegmentsDefined = true;
};
