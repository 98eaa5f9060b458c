// The value tables, segment suggestion and perimeter of the records with one apex.
#include "PrimitiveParameterSingleTip.h"

using R3 = ZRPrimitiveParameterCone;
using R6 = ZRPrimitiveParameterPyramid;
using R5 = ZRPrimitiveParameterTetrahedron;

ZRPrimitiveParameterCone::ZRPrimitiveParameterCone() : ZRPrimitiveParameterRecord(3, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R3::Field> ZRPrimitiveParameterCone::Fields()
{
    static const Field fields[] = {
        {"Radius", &R3::m_dRadius, nullptr, &R3::m_bRadiusDefined},
        {"Diameter", &R3::m_dDiameter, nullptr, &R3::m_bDiameterDefined},
        {"Height", &R3::m_dHeight, nullptr, &R3::m_bHeightDefined},
        {"Offset", &R3::m_dOffset, nullptr, &R3::m_bOffsetDefined},
        {"Segments", nullptr, &R3::m_nSegments, &R3::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterCone::GetPerimeter() const
{
    return GMath::Twopi * m_dRadius;
}

std::span<const R6::Field> ZRPrimitiveParameterPyramid::Fields()
{
    static const Field fields[] = {
        {"Width", &R6::m_dWidth, nullptr, &R6::m_bWidthDefined},
        {"Height", &R6::m_dHeight, nullptr, &R6::m_bHeightDefined},
        {"Depth", &R6::m_dDepth, nullptr, &R6::m_bDepthDefined},
        {"OffsetX", &R6::m_dOffsetX, nullptr, &R6::m_bOffsetXDefined},
        {"OffsetY", &R6::m_dOffsetY, nullptr, &R6::m_bOffsetYDefined},
    };
    return fields;
}

std::span<const R5::Field> ZRPrimitiveParameterTetrahedron::Fields()
{
    static const Field fields[] = {
        {"Width", &R5::m_dWidth, nullptr, &R5::m_bWidthDefined},
        {"Height", &R5::m_dHeight, nullptr, &R5::m_bHeightDefined},
        {"Depth", &R5::m_dDepth, nullptr, &R5::m_bDepthDefined},
    };
    return fields;
}
