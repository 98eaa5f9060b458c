// The parameter records of the hollow and truncated types: channel (hollow cylinder),
// truncated cone, truncated pyramid and elliptic ring.
#pragma once

#include "PrimitiveParameter.h"

// "RadiusOuter" 50, "DiameterOuter" 100, "Strength" 25 (the wall), "Height" 100 and
// "Segments", the suggestion (bounds 6 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterChannel
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterChannel,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterChannel();
    static std::span<const Field> Fields();
    // 2π · RadiusOuter.
    double GetPerimeter() const override;

    double m_dRadiusOuter = 50.0;
    double m_dDiameterOuter = 100.0;
    double m_dStrength = 25.0;
    double m_dHeight = 100.0;
    int m_nSegments = 0;
    bool m_bRadiusOuterDefined = true;
    bool m_bDiameterOuterDefined = true;
    bool m_bStrengthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bSegmentsDefined = true;
};

// "RadiusTop" 25, "DiameterTop" 50, "RadiusBottom" 50, "DiameterBottom" 100, "Height" 100,
// "Offset" 0 and "Segments", the suggestion (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterTruncatedCone
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterTruncatedCone,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterTruncatedCone();
    static std::span<const Field> Fields();
    // 2π · the larger of the two radii.
    double GetPerimeter() const override;

    double m_dRadiusTop = 25.0;
    double m_dDiameterTop = 50.0;
    double m_dRadiusBottom = 50.0;
    double m_dDiameterBottom = 100.0;
    double m_dHeight = 100.0;
    double m_dOffset = 0.0;
    int m_nSegments = 0;
    bool m_bRadiusTopDefined = true;
    bool m_bDiameterTopDefined = true;
    bool m_bRadiusBottomDefined = true;
    bool m_bDiameterBottomDefined = true;
    bool m_bHeightDefined = true;
    bool m_bOffsetDefined = true;
    bool m_bSegmentsDefined = true;
};

// "TopWidth" 25, "TopDepth" 25, "BottomWidth" 50, "BottomDepth" 50, "Height" 100, "OffsetX" 0
// and "OffsetY" 0.
class ZRPRIMITIVE_API ZRPrimitiveParameterTruncatedPyramid
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterTruncatedPyramid, ZRPrimitiveParameter>
{
public:
    static std::span<const Field> Fields();

    double m_dTopWidth = 25.0;
    double m_dTopDepth = 25.0;
    double m_dBottomWidth = 50.0;
    double m_dBottomDepth = 50.0;
    double m_dHeight = 100.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    bool m_bTopWidthDefined = true;
    bool m_bTopDepthDefined = true;
    bool m_bBottomWidthDefined = true;
    bool m_bBottomDepthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bOffsetXDefined = true;
    bool m_bOffsetYDefined = true;
};

// "Width" 200, "Height" 100, "Depth" 100, "Strength" 10 (the wall) and "Segments", the
// suggestion (bounds 3 to 32000).
class ZRPRIMITIVE_API ZRPrimitiveParameterEllipticRing
    : public ZRPrimitiveParameterRecord<ZRPrimitiveParameterEllipticRing,
                                        ZRPrimitiveParameterSegmentation>
{
public:
    ZRPrimitiveParameterEllipticRing();
    static std::span<const Field> Fields();
    // Ramanujan's perimeter of the Width × Depth ellipse.
    double GetPerimeter() const override;

    double m_dWidth = 200.0;
    double m_dHeight = 100.0;
    double m_dDepth = 100.0;
    double m_dStrength = 10.0;
    int m_nSegments = 0;
    bool m_bWidthDefined = true;
    bool m_bHeightDefined = true;
    bool m_bDepthDefined = true;
    bool m_bStrengthDefined = true;
    bool m_bSegmentsDefined = true;
};
