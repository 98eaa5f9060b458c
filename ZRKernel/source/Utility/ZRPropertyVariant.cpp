// ZRProperty's conversion to and from the property-set variants of document properties.
#include "ZRProperty.h"

#include "ZRPropertyText.h"

#include "COleDateTime.h"
#include "PropertySet.h"
#include "ZRCodePage.h"

#include <cstring>
#include <string>

bool ZRProperty::StoreToPropVariant(PROPVARIANT* variant) const
{
    if (!variant)
        return false;
    PropVariantInit(variant);
    switch (m_type)
    {
    case ZRVT_CHAR:
        variant->vt = VT_UI1;
        variant->bVal = uint8_t(m_char);
        return true;
    case ZRVT_SHORT:
        variant->vt = VT_I2;
        variant->iVal = m_short;
        return true;
    case ZRVT_INT:
        // The 16-bit form where the value fits, so that readers get what they always got;
        // the 32-bit form where it does not, so that no value is cut.
        if (m_int >= INT16_MIN && m_int <= INT16_MAX)
        {
            variant->vt = VT_I2;
            variant->iVal = int16_t(m_int);
        }
        else
        {
            variant->vt = VT_I4;
            variant->lVal = m_int;
        }
        return true;
    case ZRVT_LONG:
        variant->vt = VT_I4;
        variant->lVal = m_long;
        return true;
    case ZRVT_FLOAT:
        variant->vt = VT_R4;
        variant->fltVal = m_float;
        return true;
    case ZRVT_DOUBLE:
    case ZRVT_ANGLE:
        variant->vt = VT_R8;
        variant->dblVal = m_double;
        return true;
    case ZRVT_BOOL:
        variant->vt = VT_BOOL;
        variant->boolVal = m_bool ? VARIANT_TRUE : VARIANT_FALSE;
        return true;
    case ZRVT_UINT:
        if (m_uint <= 0xFFFF)
        {
            variant->vt = VT_UI2;
            variant->uiVal = uint16_t(m_uint);
        }
        else
        {
            variant->vt = VT_UI4;
            variant->ulVal = m_uint;
        }
        return true;
    case ZRVT_DATE:
        if (!zr::DateToFileTime(m_date, variant->filetime))
        {
            variant->vt = VT_ILLEGAL;
            return false;
        }
        variant->vt = VT_FILETIME;
        return true;
    case ZRVT_STRING:
    {
        std::u16string wide = zr::Utf8ToUtf16(m_string);
        variant->pwszVal = static_cast<char16_t*>(CoTaskMemAlloc((wide.size() + 1) * 2));
        std::memcpy(variant->pwszVal, wide.c_str(), (wide.size() + 1) * 2);
        variant->vt = VT_LPWSTR;
        return true;
    }
    case TYPENOTSET:
        variant->vt = VT_EMPTY;
        return true;
    default:
        variant->vt = VT_ILLEGAL;
        return false;
    }
}

bool ZRProperty::ReadFromPropVariant(const PROPVARIANT* variant)
{
    if (!variant)
        return false;
    Empty();
    switch (variant->vt)
    {
    case VT_I2:
        m_type = ZRVT_SHORT;
        m_short = variant->iVal;
        return true;
    case VT_I4:
        m_type = ZRVT_LONG;
        m_long = variant->lVal;
        return true;
    case VT_R4:
        m_type = ZRVT_FLOAT;
        m_float = variant->fltVal;
        return true;
    case VT_R8:
        m_type = ZRVT_DOUBLE;
        m_double = variant->dblVal;
        return true;
    case VT_DATE:
        m_type = ZRVT_DATE;
        m_date = variant->date;
        return true;
    case VT_BOOL:
        m_type = ZRVT_BOOL;
        m_bool = uint16_t(variant->boolVal) == 0xFFFF ? 1 : 0;
        return true;
    case VT_UI1:
        m_type = ZRVT_CHAR;
        m_char = char(variant->bVal);
        return true;
    case VT_UI2:
        m_type = ZRVT_UINT;
        m_uint = variant->uiVal;
        return true;
    case VT_UI4:
        m_type = ZRVT_UINT;
        m_uint = variant->ulVal;
        return true;
    case VT_LPSTR:
        m_string = zr::CopyPropertyText(variant->pszVal ? variant->pszVal : "");
        m_type = ZRVT_STRING;
        return true;
    case VT_LPWSTR:
        m_string = zr::CopyPropertyText(zr::Utf16ToUtf8(variant->pwszVal
                                                            ? std::u16string_view(variant->pwszVal)
                                                            : std::u16string_view())
                                            .c_str());
        m_type = ZRVT_STRING;
        return true;
    case VT_FILETIME:
    {
        double date = 0.0;
        if (!zr::FileTimeToDate(variant->filetime, date))
            return false;
        m_type = ZRVT_DATE;
        m_date = date;
        return true;
    }
    default:
        return false;
    }
}
