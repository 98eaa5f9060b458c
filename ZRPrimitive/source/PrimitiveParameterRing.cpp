// The value tables, segment suggestions and perimeters of the hollow and truncated records.
#include "PrimitiveParameterRing.h"

#include <algorithm>

using R14 = ZRPrimitiveParameterChannel;
using R4 = ZRPrimitiveParameterTruncatedCone;
using R7 = ZRPrimitiveParameterTruncatedPyramid;
using R17 = ZRPrimitiveParameterEllipticRing;

ZRPrimitiveParameterChannel::ZRPrimitiveParameterChannel() : ZRPrimitiveParameterRecord(6, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R14::Field> ZRPrimitiveParameterChannel::Fields()
{
    static const Field fields[] = {
        {"RadiusOuter", &R14::m_dRadiusOuter, nullptr, &R14::m_bRadiusOuterDefined},
        {"DiameterOuter", &R14::m_dDiameterOuter, nullptr, &R14::m_bDiameterOuterDefined},
        {"Strength", &R14::m_dStrength, nullptr, &R14::m_bStrengthDefined},
        {"Height", &R14::m_dHeight, nullptr, &R14::m_bHeightDefined},
        {"Segments", nullptr, &R14::m_nSegments, &R14::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterChannel::GetPerimeter() const
{
    return GMath::Twopi * m_dRadiusOuter;
}

ZRPrimitiveParameterTruncatedCone::ZRPrimitiveParameterTruncatedCone()
    : ZRPrimitiveParameterRecord(3, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R4::Field> ZRPrimitiveParameterTruncatedCone::Fields()
{
    static const Field fields[] = {
        {"RadiusTop", &R4::m_dRadiusTop, nullptr, &R4::m_bRadiusTopDefined},
        {"DiameterTop", &R4::m_dDiameterTop, nullptr, &R4::m_bDiameterTopDefined},
        {"RadiusBottom", &R4::m_dRadiusBottom, nullptr, &R4::m_bRadiusBottomDefined},
        {"DiameterBottom", &R4::m_dDiameterBottom, nullptr, &R4::m_bDiameterBottomDefined},
        {"Height", &R4::m_dHeight, nullptr, &R4::m_bHeightDefined},
        {"Offset", &R4::m_dOffset, nullptr, &R4::m_bOffsetDefined},
        {"Segments", nullptr, &R4::m_nSegments, &R4::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterTruncatedCone::GetPerimeter() const
{
    return GMath::Twopi * std::max(m_dRadiusTop, m_dRadiusBottom);
}

std::span<const R7::Field> ZRPrimitiveParameterTruncatedPyramid::Fields()
{
    static const Field fields[] = {
        {"TopWidth", &R7::m_dTopWidth, nullptr, &R7::m_bTopWidthDefined},
        {"TopDepth", &R7::m_dTopDepth, nullptr, &R7::m_bTopDepthDefined},
        {"BottomWidth", &R7::m_dBottomWidth, nullptr, &R7::m_bBottomWidthDefined},
        {"BottomDepth", &R7::m_dBottomDepth, nullptr, &R7::m_bBottomDepthDefined},
        {"Height", &R7::m_dHeight, nullptr, &R7::m_bHeightDefined},
        {"OffsetX", &R7::m_dOffsetX, nullptr, &R7::m_bOffsetXDefined},
        {"OffsetY", &R7::m_dOffsetY, nullptr, &R7::m_bOffsetYDefined},
    };
    return fields;
}

ZRPrimitiveParameterEllipticRing::ZRPrimitiveParameterEllipticRing()
    : ZRPrimitiveParameterRecord(3, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R17::Field> ZRPrimitiveParameterEllipticRing::Fields()
{
    static const Field fields[] = {
        {"Width", &R17::m_dWidth, nullptr, &R17::m_bWidthDefined},
        {"Height", &R17::m_dHeight, nullptr, &R17::m_bHeightDefined},
        {"Depth", &R17::m_dDepth, nullptr, &R17::m_bDepthDefined},
        {"Strength", &R17::m_dStrength, nullptr, &R17::m_bStrengthDefined},
        {"Segments", nullptr, &R17::m_nSegments, &R17::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterEllipticRing::GetPerimeter() const
{
    return zr::primitive::EllipsePerimeter(m_dWidth / 2.0, m_dDepth / 2.0);
}
