// COleVariant: construction from typed values and comparison.
#include "COleVariant.h"

COleVariant::COleVariant(const char* text)
{
    vt = VT_LPSTR;
    strVal = text ? text : "";
}

COleVariant::COleVariant(const CString& text)
{
    vt = VT_LPSTR;
    strVal = text;
}

COleVariant::COleVariant(short value, VARTYPE type)
{
    if (type == VT_BOOL)
    {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    else
    {
        vt = VT_I2;
        iVal = value;
    }
}

COleVariant::COleVariant(long value, VARTYPE type)
{
    if (type == VT_BOOL)
    {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    else
    {
        vt = VT_I4;
        lVal = static_cast<int32_t>(value);
    }
}

COleVariant::COleVariant(uint8_t value)
{
    vt = VT_UI1;
    bVal = value;
}

COleVariant::COleVariant(float value)
{
    vt = VT_R4;
    fltVal = value;
}

COleVariant::COleVariant(double value)
{
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(const COleDateTime& value)
{
    vt = VT_DATE;
    date = value.m_dt;
}

COleVariant COleVariant::Null()
{
    COleVariant v;
    v.vt = VT_NULL;
    return v;
}

COleVariant COleVariant::Bool(bool value)
{
    return COleVariant(static_cast<short>(value), VT_BOOL);
}

COleVariant COleVariant::Bytes(const void* data, int size)
{
    COleVariant v;
    v.vt = VT_ARRAY | VT_UI1;
    if (data && size > 0)
        v.byteVal.assign(static_cast<const char*>(data), static_cast<size_t>(size));
    return v;
}

void COleVariant::Clear()
{
    vt = VT_EMPTY;
    llVal = 0;
    strVal.Empty();
    byteVal.clear();
}

bool COleVariant::operator==(const VARIANT& other) const
{
    if (vt != other.vt)
        return false;
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_UI1:
        return bVal == other.bVal;
    case VT_I2:
        return iVal == other.iVal;
    case VT_BOOL:
        return boolVal == other.boolVal;
    case VT_I4:
        return lVal == other.lVal;
    case VT_I8:
        return llVal == other.llVal;
    case VT_R4:
        return fltVal == other.fltVal;
    case VT_R8:
        return dblVal == other.dblVal;
    case VT_DATE:
        return date == other.date;
    case VT_ARRAY | VT_UI1:
        return byteVal == other.byteVal;
    default:
        return strVal == other.strVal;
    }
}
