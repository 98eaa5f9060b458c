// ZRNumSpinCtrl: an up-down control that steps the number of its buddy field (a numeric or a
// formula edit field) within optional limits.
#pragma once

#include "CSpinButtonCtrl.h"
#include "ZRUIMSExport.h"

// Each step changes the buddy's value by the step (0 until set: nothing changes), then lowers
// it to the upper limit and raises it to the lower limit where they are set (limits that cross
// give the lower one). A ZRProcEdit buddy gets the new number; a ZRProcFormulaEdit buddy's
// formula becomes the plain new value (its expression is gone) and the field shows it. Any
// other buddy is left alone. The up arrow raises the value: the toolkit's spin reports it as
// +1, where the framework's default range (100 to 0) reports -1. The parent is told of every
// step as well.
class ZRUIMS_API ZRNumSpinCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(ZRNumSpinCtrl)

public:
    ZRNumSpinCtrl();
    ~ZRNumSpinCtrl() override;

    virtual void SetDelta(double step) { m_dDelta = step; }
    virtual double GetDelta() { return m_dDelta; }
    virtual void SetUpperLimit(double limit);
    virtual void SetLowerLimit(double limit);
    // Both limits count as not set (their values stay).
    virtual void ClearLimits();

    // UDN_DELTAPOS: steps the buddy; the position change goes ahead (result 0).
    BOOL OnDeltaPos(NMHDR* pHeader, LRESULT* pResult);

protected:
    double m_dDelta = 0.0;
    double m_dUpperLimit = 0.0;
    double m_dLowerLimit = 0.0;
    bool m_bUpperLimitSet = false;
    bool m_bLowerLimitSet = false;

    DECLARE_MESSAGE_MAP()
};
