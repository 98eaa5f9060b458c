// ZRFormula, a number given as a plain value or as an expression over named variables,
// optionally a length with the unit its expression is written in.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"
#include "ZRUnits.h"

class RegistryInfo;
class ZRFormulaEvaluator;
class ZRPropertyColl;

// A formula belongs to at most one evaluator (not owned). Registered under a name it is a
// variable that the expressions of the evaluator's other formulas can use; a change to it makes
// them all evaluate again at their next read. Lengths are held in centimetres.
//
// Stored forms: in a property collection the value under the name (DOUBLE) and
// "%02X<expression>" under name + "FX" (the unit's low four bits, 0x0F for none), or compact,
// "%02X%016llX<expression>" with 0x10 added to the unit and the value's IEEE-754 bits; as a
// text "%02X%016llX<expression>@"; in the settings the value, name + "Expr" and name + "Flags".
class ZRUIMS_API ZRFormula : public ZRString
{
public:
    ZRFormula();
    // Copies every field, the evaluator included; the copy is not registered with it.
    ZRFormula(const ZRFormula& other);
    // Removes itself from its evaluator.
    virtual ~ZRFormula();

    virtual const ZRString& GetName() const;
    // The string resource of the description; empty when there is none.
    virtual ZRString GetDescription() const;
    virtual bool HasUnit() const;
    // Registers the formula again under the new name; without an evaluator nothing changes.
    virtual void SetName(ZRString name);

    // Makes the formula a plain value (no expression, no unit).
    void SetValue(double value);
    double operator=(double value);
    // The expression, written in the given unit; its value is evaluated at the next read.
    void SetExpression(const ZRString& expression, _ZRUnit unit);
    // Copies the formula's content and keeps this formula's own evaluator.
    ZRFormula& operator=(const ZRFormula& other);

    // The stored value of a plain or evaluated formula; otherwise the evaluator's result (its
    // last value when the expression fails), or 0 without an evaluator.
    double GetValue() const;
    operator double() const { return GetValue(); }
    // The value for writing; the formula becomes a plain value.
    double& GetWValue();

    double operator+(double v) const { return GetValue() + v; }
    double operator-(double v) const { return GetValue() - v; }
    double operator*(double v) const { return GetValue() * v; }
    double operator/(double v) const { return GetValue() / v; }
    bool operator<(double v) const { return GetValue() < v; }
    bool operator<=(double v) const { return GetValue() <= v; }
    bool operator>(double v) const { return GetValue() > v; }
    bool operator>=(double v) const { return GetValue() >= v; }
    bool operator==(double v) const { return GetValue() == v; }
    // Adding or taking away less than 1e-11 keeps the expression; otherwise the formula becomes
    // the plain sum or difference.
    double operator+=(double v);
    double operator-=(double v);
    // Makes the formula the plain value of its present value.
    void Normalize();

    // Whether the expression evaluates without error.
    bool CanEvaluate() const;
    // Expressions compare as texts (case counts); plain values within the tolerance.
    bool IsEqual(const ZRFormula& other, double tolerance) const;
    ZRString GetExpression() const { return m_strExpression; }
    _ZRUnit GetUnit() const { return m_eUnit; }
    void UseUnit(bool use) { m_bUseUnit = use; }
    bool IsVariable() const { return m_bIsVariable; }
    // A variable whose name begins with "#".
    bool IsPrivateVariable() const;
    ZRFormulaEvaluator* GetEvaluator() const { return m_pEvaluator; }

    // The expression, or the value with the current precision in the current unit (lengths) or
    // in the given unit.
    ZRString GetValueString() const;
    ZRString GetValueString(_ZRUnit unit) const;

    void SaveToPropColl(const ZRString& name, ZRPropertyColl& properties, bool compact) const;
    // Version 1 and above read the form above; version 0 and below read the value from name,
    // the expression from name + "Expr" and the unit from name + "Flags" and delete those
    // three. A value that is not a number keeps the present value.
    void ReadFromPropColl(const ZRString& name, ZRPropertyColl& properties, int version);
    // Replaces the text, or appends to it.
    void SaveToString(ZRString& text, bool append) const;
    // Reads one formula at position and moves position past it; false for a negative position
    // or when the closing "@" is missing.
    bool ReadFromString(const ZRString& text, int& position);
    void SaveToRegistry(const ZRString& key, const ZRString& name, RegistryInfo& registry) const;
    // Missing values are written back with the present ones.
    void ReadFromRegistry(const ZRString& key, const ZRString& name, RegistryInfo& registry);

protected:
    friend class ZRFormulaEvaluator;

    // Tells the evaluator that this registered variable changed.
    void NotifyChanged();

    ZRString m_strExpression;
    ZRString m_strName;
    int m_nDescriptionID;
    mutable double m_dValue;
    mutable bool m_bValueValid;
    bool m_bIsVariable;
    _ZRUnit m_eUnit;
    bool m_bUseUnit;
    ZRFormulaEvaluator* m_pEvaluator;
};
