// The value tables, segment suggestions and perimeters of the prism records.
#include "PrimitiveParameterExtrusion.h"

using R1 = ZRPrimitiveParameterCuboid;
using R2 = ZRPrimitiveParameterCylinder;
using R9 = ZRPrimitiveParameterCircleSegment;
using R16 = ZRPrimitiveParameterEllipse;
using R15 = ZRPrimitiveParameterTriangleGeneral;
using R8 = ZRPrimitiveParameterTriangleRightangled;

std::span<const R1::Field> ZRPrimitiveParameterCuboid::Fields()
{
    static const Field fields[] = {
        {"Width", &R1::m_dWidth, nullptr, &R1::m_bWidthDefined},
        {"Height", &R1::m_dHeight, nullptr, &R1::m_bHeightDefined},
        {"Depth", &R1::m_dDepth, nullptr, &R1::m_bDepthDefined},
    };
    return fields;
}

ZRPrimitiveParameterCylinder::ZRPrimitiveParameterCylinder() : ZRPrimitiveParameterRecord(6, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R2::Field> ZRPrimitiveParameterCylinder::Fields()
{
    static const Field fields[] = {
        {"Height", &R2::m_dHeight, nullptr, &R2::m_bHeightDefined},
        {"Radius", &R2::m_dRadius, nullptr, &R2::m_bRadiusDefined},
        {"Diameter", &R2::m_dDiameter, nullptr, &R2::m_bDiameterDefined},
        {"Segments", nullptr, &R2::m_nSegments, &R2::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterCylinder::GetPerimeter() const
{
    return GMath::Twopi * m_dRadius;
}

ZRPrimitiveParameterCircleSegment::ZRPrimitiveParameterCircleSegment()
    : ZRPrimitiveParameterRecord(2, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R9::Field> ZRPrimitiveParameterCircleSegment::Fields()
{
    static const Field fields[] = {
        {"Radius", &R9::m_dRadius, nullptr, &R9::m_bRadiusDefined},
        {"Height", &R9::m_dHeight, nullptr, &R9::m_bHeightDefined},
        {"EndAngle", &R9::m_dEndAngle, nullptr, &R9::m_bEndAngleDefined},
        {"Segments", nullptr, &R9::m_nSegments, &R9::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterCircleSegment::GetPerimeter() const
{
    return m_dEndAngle * GMath::Rad_per_Deg * m_dRadius;
}

ZRPrimitiveParameterEllipse::ZRPrimitiveParameterEllipse() : ZRPrimitiveParameterRecord(3, 32000)
{
    m_nSegments = GetSegmentationSuggestion();
}

std::span<const R16::Field> ZRPrimitiveParameterEllipse::Fields()
{
    static const Field fields[] = {
        {"Width", &R16::m_dWidth, nullptr, &R16::m_bWidthDefined},
        {"Height", &R16::m_dHeight, nullptr, &R16::m_bHeightDefined},
        {"Depth", &R16::m_dDepth, nullptr, &R16::m_bDepthDefined},
        {"Segments", nullptr, &R16::m_nSegments, &R16::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterEllipse::GetPerimeter() const
{
    return zr::primitive::EllipsePerimeter(m_dWidth / 2.0, m_dDepth / 2.0);
}

std::span<const R15::Field> ZRPrimitiveParameterTriangleGeneral::Fields()
{
    static const Field fields[] = {
        {"EdgeLengthA", &R15::m_dEdgeLengthA, nullptr, &R15::m_bEdgeLengthADefined},
        {"EdgeLengthB", &R15::m_dEdgeLengthB, nullptr, &R15::m_bEdgeLengthBDefined},
        {"EdgeLengthC", &R15::m_dEdgeLengthC, nullptr, &R15::m_bEdgeLengthCDefined},
        {"Height", &R15::m_dHeight, nullptr, &R15::m_bHeightDefined},
    };
    return fields;
}

std::span<const R8::Field> ZRPrimitiveParameterTriangleRightangled::Fields()
{
    static const Field fields[] = {
        {"Hypothenuse", &R8::m_dHypothenuse, nullptr, &R8::m_bHypothenuseDefined},
        {"Adjacent", &R8::m_dAdjacent, nullptr, &R8::m_bAdjacentDefined},
        {"Opposite", &R8::m_dOpposite, nullptr, &R8::m_bOppositeDefined},
        {"Height", &R8::m_dHeight, nullptr, &R8::m_bHeightDefined},
    };
    return fields;
}
