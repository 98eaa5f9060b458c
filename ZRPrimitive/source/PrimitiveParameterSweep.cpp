// The value tables and perimeters of the records built from stacked rings.
#include "PrimitiveParameterSweep.h"

using R10 = ZRPrimitiveParameterSphere;
using R11 = ZRPrimitiveParameterEllipsoid;
using R12 = ZRPrimitiveParameterParaboloid;
using R13 = ZRPrimitiveParameterHyperboloid;

ZRPrimitiveParameterSphere::ZRPrimitiveParameterSphere() : ZRPrimitiveParameterRecord(3, 32000) {}

std::span<const R10::Field> ZRPrimitiveParameterSphere::Fields()
{
    static const Field fields[] = {
        {"Radius", &R10::m_dRadius, nullptr, &R10::m_bRadiusDefined},
        {"Diameter", &R10::m_dDiameter, nullptr, &R10::m_bDiameterDefined},
        {"Segments", nullptr, &R10::m_nSegments, &R10::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterSphere::GetPerimeter() const
{
    return GMath::Twopi * m_dRadius;
}

ZRPrimitiveParameterEllipsoid::ZRPrimitiveParameterEllipsoid()
    : ZRPrimitiveParameterRecord(3, 32000)
{
}

std::span<const R11::Field> ZRPrimitiveParameterEllipsoid::Fields()
{
    static const Field fields[] = {
        {"Width", &R11::m_dWidth, nullptr, &R11::m_bWidthDefined},
        {"Height", &R11::m_dHeight, nullptr, &R11::m_bHeightDefined},
        {"Depth", &R11::m_dDepth, nullptr, &R11::m_bDepthDefined},
        {"Segments", nullptr, &R11::m_nSegments, &R11::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterEllipsoid::GetPerimeter() const
{
    return zr::primitive::EllipsoidPerimeter(m_dWidth / 2.0, m_dDepth / 2.0);
}

ZRPrimitiveParameterParaboloid::ZRPrimitiveParameterParaboloid()
    : ZRPrimitiveParameterRecord(3, 32000)
{
}

std::span<const R12::Field> ZRPrimitiveParameterParaboloid::Fields()
{
    static const Field fields[] = {
        {"Width", &R12::m_dWidth, nullptr, &R12::m_bWidthDefined},
        {"Height", &R12::m_dHeight, nullptr, &R12::m_bHeightDefined},
        {"Depth", &R12::m_dDepth, nullptr, &R12::m_bDepthDefined},
        {"Segments", nullptr, &R12::m_nSegments, &R12::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterParaboloid::GetPerimeter() const
{
    return zr::primitive::EllipsoidPerimeter(m_dWidth / 2.0, m_dDepth / 2.0);
}

ZRPrimitiveParameterHyperboloid::ZRPrimitiveParameterHyperboloid()
    : ZRPrimitiveParameterRecord(3, 32000)
{
}

std::span<const R13::Field> ZRPrimitiveParameterHyperboloid::Fields()
{
    static const Field fields[] = {
        {"RadiusBottom", &R13::m_dRadiusBottom, nullptr, &R13::m_bRadiusBottomDefined},
        {"DiameterBottom", &R13::m_dDiameterBottom, nullptr, &R13::m_bDiameterBottomDefined},
        {"RadiusTop", &R13::m_dRadiusTop, nullptr, &R13::m_bRadiusTopDefined},
        {"DiameterTop", &R13::m_dDiameterTop, nullptr, &R13::m_bDiameterTopDefined},
        {"Height", &R13::m_dHeight, nullptr, &R13::m_bHeightDefined},
        {"Segments", nullptr, &R13::m_nSegments, &R13::m_bSegmentsDefined},
    };
    return fields;
}

double ZRPrimitiveParameterHyperboloid::GetPerimeter() const
{
    return GMath::Twopi * m_dRadiusBottom;
}
