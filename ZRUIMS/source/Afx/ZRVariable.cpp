// Variables: named formulas with a description and their numbered stored form.
#include "ZRVariable.h"

#include "GMath.h"
#include "ZRFormulaEvaluator.h"
#include "ZRPropertyColl.h"

#include <cmath>

ZRVariable::ZRVariable() : m_bDefined(true), m_bMarked(false) {}

ZRVariable::ZRVariable(const ZRVariable& other)
    : ZRFormula(other), m_bDefined(other.m_bDefined), m_strDescription(other.m_strDescription),
      m_bMarked(other.m_bMarked)
{
}

ZRVariable::~ZRVariable() = default;

ZRVariable& ZRVariable::operator=(const ZRVariable& other)
{
    if (this == &other)
        return *this;
    ZRFormula::operator=(other);
    m_bDefined = other.m_bDefined;
    m_strDescription = other.m_strDescription;
    m_bMarked = other.m_bMarked;
    return *this;
}

ZRVariable& ZRVariable::operator=(const ZRFormula& other)
{
    ZRFormula::operator=(other);
    return *this;
}

const ZRString& ZRVariable::GetName() const
{
    return ZRFormula::GetName();
}

ZRString ZRVariable::GetDescription() const
{
    return m_strDescription;
}

bool ZRVariable::HasUnit() const
{
    return ZRFormula::HasUnit();
}

void ZRVariable::SetName(ZRString name)
{
    ZRFormula::SetName(name);
}

void ZRVariable::SaveToPropColl(int index, ZRPropertyColl& properties) const
{
    ZRString prefix;
    prefix.Format("V%d", index);
    ZRFormula::SaveToPropColl(prefix, properties, false);
    properties.Add(prefix + "N", m_strName);
    properties.Add(prefix + "D", m_strDescription);
    properties.Add(prefix + "U", m_bUseUnit);
}

void ZRVariable::ReadFromPropColl(int index, ZRPropertyColl& properties, int version)
{
    ZRString prefix;
    if (version >= 1)
    {
        prefix.Format("V%d", index);
        ZRFormula::ReadFromPropColl(prefix, properties, version);
        properties.Get(prefix + "N", m_strName);
        properties.Get(prefix + "D", m_strDescription);
        properties.Get(prefix + "U", m_bUseUnit);
        return;
    }
    // The earlier keys are deleted, so that the collection is written in the present form when
    // it is saved again.
    prefix.Format("Variable%d", index);
    ZRFormula::ReadFromPropColl(prefix, properties, version);
    properties.Get(prefix + "Name", m_strName);
    properties.Get(prefix + "Description", m_strDescription);
    properties.Get(prefix + "HasUnit", m_bUseUnit);
    properties.Delete(prefix + "Name");
    properties.Delete(prefix + "Description");
    properties.Delete(prefix + "HasUnit");
}

ZRVariable* ZRVariable::Clone(ZRFormulaEvaluator* evaluator) const
{
    auto* copy = new ZRVariable;
    copy->m_pEvaluator = evaluator;
    copy->ZRFormula::operator=(*this);
    copy->m_bDefined = m_bDefined;
    copy->m_strDescription = m_strDescription;
    copy->m_bMarked = m_bMarked;
    if (evaluator != nullptr)
        evaluator->RegisterFormula(copy, HasUnit(), GetName(), -1);
    return copy;
}

bool ZRVariable::Compare(const ZRVariable& other) const
{
    return GetName() == other.GetName() && m_strExpression == other.m_strExpression &&
           m_strDescription == other.m_strDescription &&
           std::fabs(GetValue() - other.GetValue()) < GMath::Tight;
}
