// Formula values: plain values and expressions, their arithmetic and their stored forms.
#include "ZRFormula.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRFormulaEvaluator.h"
#include "ZRPropertyColl.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// Up to maxDigits hexadecimal digits from position (fewer where the text ends or a character
// is no digit); count tells how many were read.
uint64_t FormulaReadHex(const ZRString& text, int position, int maxDigits, int& count)
{
    uint64_t value = 0;
    count = 0;
    for (int i = position; i < text.GetLength() && count < maxDigits; ++i, ++count)
    {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

uint64_t FormulaBitsOf(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FormulaValueOf(uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The low four bits of a unit as stored; none (-1) is 0x0F.
unsigned FormulaUnitBits(_ZRUnit unit)
{
    return static_cast<unsigned>(unit) & 0x0Fu;
}

_ZRUnit FormulaUnitFromBits(unsigned bits)
{
    bits &= 0x0Fu;
    return bits == 0x0Fu ? ZRUnitNone : static_cast<_ZRUnit>(bits);
}
} // namespace

ZRFormula::ZRFormula()
    : m_nDescriptionID(-1), m_dValue(0.0), m_bValueValid(false), m_bIsVariable(false),
      m_eUnit(ZRUnitNone), m_bUseUnit(false), m_pEvaluator(nullptr)
{
}

ZRFormula::ZRFormula(const ZRFormula& other)
    : ZRString(other), m_strExpression(other.m_strExpression), m_strName(other.m_strName),
      m_nDescriptionID(other.m_nDescriptionID), m_dValue(other.m_dValue),
      m_bValueValid(other.m_bValueValid), m_bIsVariable(other.m_bIsVariable),
      m_eUnit(other.m_eUnit), m_bUseUnit(other.m_bUseUnit), m_pEvaluator(other.m_pEvaluator)
{
    // The copy refers to the evaluator without being one of its formulas; the evaluator still
    // has to know it, so that it can detach the copy when it goes first.
    if (m_pEvaluator != nullptr)
        m_pEvaluator->Attach(this);
}

ZRFormula::~ZRFormula()
{
    if (m_pEvaluator != nullptr)
    {
        m_pEvaluator->RemoveFormula(this);
        m_pEvaluator->Detach(this);
    }
}

const ZRString& ZRFormula::GetName() const
{
    return m_strName;
}

ZRString ZRFormula::GetDescription() const
{
    ZRString text;
    if (m_nDescriptionID != -1)
        text.LoadString(static_cast<UINT>(m_nDescriptionID));
    return text;
}

bool ZRFormula::HasUnit() const
{
    return m_bUseUnit;
}

void ZRFormula::SetName(ZRString name)
{
    ZRFormulaEvaluator* evaluator = m_pEvaluator;
    if (evaluator == nullptr)
        return;
    evaluator->RemoveFormula(this);
    evaluator->RegisterFormula(this, HasUnit(), name, -1);
}

void ZRFormula::NotifyChanged()
{
    if (m_pEvaluator != nullptr && m_bIsVariable)
        m_pEvaluator->SetDirty(this);
}

void ZRFormula::SetValue(double value)
{
    m_dValue = value;
    m_bValueValid = true;
    m_eUnit = ZRUnitNone;
    m_strExpression.Empty();
    NotifyChanged();
}

double ZRFormula::operator=(double value)
{
    SetValue(value);
    return value;
}

void ZRFormula::SetExpression(const ZRString& expression, _ZRUnit unit)
{
    m_strExpression = expression;
    m_eUnit = unit;
    m_bValueValid = false;
    NotifyChanged();
}

ZRFormula& ZRFormula::operator=(const ZRFormula& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_dValue = other.m_dValue;
    m_strExpression = other.m_strExpression;
    m_bValueValid = other.m_bValueValid;
    m_bIsVariable = other.m_bIsVariable;
    m_eUnit = other.m_eUnit;
    m_bUseUnit = other.m_bUseUnit;
    m_nDescriptionID = other.m_nDescriptionID;
    // A value evaluated over another evaluator's variables says nothing about this one's.
    if (other.m_pEvaluator != m_pEvaluator)
        m_bValueValid = false;
    NotifyChanged();
    return *this;
}

double ZRFormula::GetValue() const
{
    if (m_strExpression.IsEmpty() || m_bValueValid)
        return m_dValue;
    if (m_pEvaluator == nullptr)
        return 0.0;
    return m_pEvaluator->Evaluate(this);
}

double& ZRFormula::GetWValue()
{
    m_strExpression.Empty();
    return m_dValue;
}

double ZRFormula::operator+=(double v)
{
    if (std::fabs(v) >= GMath::Tight)
        SetValue(GetValue() + v);
    return GetValue();
}

double ZRFormula::operator-=(double v)
{
    if (std::fabs(v) >= GMath::Tight)
        SetValue(GetValue() - v);
    return GetValue();
}

void ZRFormula::Normalize()
{
    SetValue(GetValue());
}

bool ZRFormula::CanEvaluate() const
{
    if (m_pEvaluator == nullptr || m_strExpression.IsEmpty())
        return false;
    return m_pEvaluator->CanEvaluate(this);
}

bool ZRFormula::IsEqual(const ZRFormula& other, double tolerance) const
{
    if (!m_strExpression.IsEmpty() || !other.m_strExpression.IsEmpty())
        return m_strExpression == other.m_strExpression;
    return std::fabs(m_dValue - other.m_dValue) < tolerance;
}

bool ZRFormula::IsPrivateVariable() const
{
    return !m_strName.IsEmpty() && m_strName[0] == '#';
}

ZRString ZRFormula::GetValueString() const
{
    if (!m_strExpression.IsEmpty())
        return m_strExpression;
    double value = GetValue();
    if (m_bUseUnit)
        value = ZRConvertCMToCurrUnit(value);
    ZRString text;
    text.Format("%.*f", ZRGetCurrPrecision(), value);
    return text;
}

ZRString ZRFormula::GetValueString(_ZRUnit unit) const
{
    if (!m_strExpression.IsEmpty())
        return m_strExpression;
    double value = GetValue();
    if (m_bUseUnit)
        value = ZRConvertCMToUnit(value, unit);
    ZRString text;
    text.Format("%.*f", ZRGetCurrPrecision(), value);
    return text;
}

void ZRFormula::SaveToPropColl(const ZRString& name, ZRPropertyColl& properties, bool compact) const
{
    ZRString fx;
    if (compact)
    {
        fx.Format("%02X%016llX%s", FormulaUnitBits(m_eUnit) | 0x10u,
                  static_cast<unsigned long long>(FormulaBitsOf(m_dValue)),
                  m_strExpression.GetString());
    }
    else
    {
        properties.Add(name, m_dValue);
        fx.Format("%02X%s", FormulaUnitBits(m_eUnit), m_strExpression.GetString());
    }
    properties.Add(name + "FX", fx);
}

void ZRFormula::ReadFromPropColl(const ZRString& name, ZRPropertyColl& properties, int version)
{
    const double previous = m_dValue;
    if (version >= 1)
    {
        ZRString fx;
        properties.Get(name + "FX", fx);
        int digits = 0;
        const unsigned head = static_cast<unsigned>(FormulaReadHex(fx, 0, 2, digits));
        int start = 2;
        if (head >= 0x10 && head <= 0x1F)
        {
            m_dValue = FormulaValueOf(FormulaReadHex(fx, 2, 16, digits));
            start = 18;
        }
        else
        {
            properties.Get(name, m_dValue);
        }
        m_strExpression = start < fx.GetLength() ? ZRString(fx.Mid(start)) : ZRString();
        m_eUnit = FormulaUnitFromBits(head);
    }
    else
    {
        properties.Get(name, m_dValue);
        properties.Get(name + "Expr", m_strExpression);
        unsigned int flags = 0;
        if (properties.Get(name + "Flags", flags))
        {
            const int low = static_cast<signed char>(flags & 0xFFu);
            m_eUnit = low == 0x0F ? ZRUnitNone : static_cast<_ZRUnit>(low);
        }
        properties.Delete(name);
        properties.Delete(name + "Expr");
        properties.Delete(name + "Flags");
    }
    if (std::isnan(m_dValue))
        m_dValue = previous;
    NotifyChanged();
}

void ZRFormula::SaveToString(ZRString& text, bool append) const
{
    ZRString form;
    form.Format("%02X%016llX%s@", FormulaUnitBits(m_eUnit) | 0x10u,
                static_cast<unsigned long long>(FormulaBitsOf(m_dValue)),
                m_strExpression.GetString());
    if (append)
        text += form;
    else
        text = form;
}

bool ZRFormula::ReadFromString(const ZRString& text, int& position)
{
    // A text too short for the unit and the value holds no formula at position.
    if (position < 0 || position > text.GetLength() - 18)
        return false;
    int digits = 0;
    m_eUnit = FormulaUnitFromBits(static_cast<unsigned>(FormulaReadHex(text, position, 2, digits)));
    m_dValue = FormulaValueOf(FormulaReadHex(text, position + 2, 16, digits));
    const int end = text.Find('@', position + 18);
    if (end < 0)
        return false;
    m_strExpression = text.Mid(position + 18, end - position - 18);
    position += m_strExpression.GetLength() + 19;
    return true;
}

void ZRFormula::SaveToRegistry(const ZRString& key, const ZRString& name,
                               RegistryInfo& registry) const
{
    registry.SetValue(key, name, m_dValue);
    registry.SetValue(key, name + "Expr", static_cast<const CString&>(m_strExpression));
    registry.SetValue(key, name + "Flags", static_cast<int>(m_eUnit));
}

void ZRFormula::ReadFromRegistry(const ZRString& key, const ZRString& name, RegistryInfo& registry)
{
    double value = m_dValue;
    registry.GetValue(key, name, value, m_dValue, true);
    CString expression;
    registry.GetValue(key, name + "Expr", expression, m_strExpression, true);
    int flags = 0;
    // The default is the unit as an unsigned byte, so none is written back as 255.
    const int unitByte = static_cast<int>(static_cast<uint8_t>(m_eUnit));
    registry.GetValue(key, name + "Flags", flags, unitByte, true);
    m_dValue = value;
    m_strExpression = expression;
    m_eUnit = static_cast<_ZRUnit>(static_cast<signed char>(flags & 0xFF));
    m_bValueValid = false;
    NotifyChanged();
}
