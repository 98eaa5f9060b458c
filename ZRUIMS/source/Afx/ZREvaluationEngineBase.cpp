// The evaluator interface's data and its one implemented operation.
#include "ZREvaluationEngineBase.h"

// The flags and the factor get their values from the derived evaluator's Init; they start
// defined here so that nothing reads an indeterminate value before that.
ZREvaluationEngineBase::ZREvaluationEngineBase()
    : m_bDebugLog(false), m_bTrimOutputLines(false), m_bAnglesInRadians(false),
      m_dLengthFactor(1.0), m_nSetting(0)
{
}

ZREvaluationEngineBase::ZREvaluationEngineBase(const ZREvaluationEngineBase& other) = default;

ZREvaluationEngineBase&
ZREvaluationEngineBase::operator=(const ZREvaluationEngineBase& other) = default;

ZREvaluationEngineBase::~ZREvaluationEngineBase() = default;

void ZREvaluationEngineBase::SetGlobalFunctions(ZRString text)
{
    m_strGlobalFunctions = text;
}
