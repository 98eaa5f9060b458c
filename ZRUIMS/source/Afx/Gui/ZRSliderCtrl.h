// ZRSliderCtrl: a slider over a real-valued range with a label and a "no value" state.
#pragma once

#include "CBCGPSliderCtrl.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// The slider's whole positions lo..hi map onto the real range minimum..maximum. Until the user
// sets a value the slider shows no thumb (TBS_NOTHUMB): it is not initialised. A label control
// of the parent (SetLabelID) shows the label format applied to factor x value ("%.0lf %%" and
// 100 by default: the value as a whole percent), or the not-initialised text. The slider is a
// track bar drawn by us (GTK's slider always shows its thumb).
//
// A press beside the channel takes the value away from an initialised slider; the first press
// into the channel of a slider without value sets the value there. Other presses are the
// slider's own.
class ZRUIMS_API ZRSliderCtrl : public CBCGPSliderCtrl
{
public:
    ZRSliderCtrl();
    ~ZRSliderCtrl() override;

    void SetRealRange(double minimum, double maximum);
    void GetRealRange(double& minimum, double& maximum) const
    {
        minimum = m_dMin;
        maximum = m_dMax;
    }
    void SetLabelID(UINT controlId) { m_nLabelID = controlId; }
    void SetLabelFormatString(const ZRString& format) { m_strLabelFormat = format; }
    void SetLabelFactor(double factor) { m_dLabelFactor = factor; }
    void SetNotInitializedText(const ZRString& text) { m_strNotInitialized = text; }

    // minimum + (pos - lo) / (hi - lo) x (maximum - minimum); the minimum for an empty range.
    double GetRealPos() const;
    // The nearest position (halves away from zero) over the whole int range, with redraw.
    void SetRealPos(double value);
    bool IsInitialized() const;
    void Initialize(bool initialized);
    // Shows the value or the not-initialised text in the label; nothing without a label. A
    // format that does not take exactly one real number shows the value by "%g".
    void UpdateLabel();

    void OnLButtonDown(UINT nFlags, CPoint point);
    void HScroll(UINT nSBCode, UINT nPos);

private:
    double m_dMin = 0.0;
    double m_dMax = 1.0;
    double m_dLabelFactor = 100.0;
    ZRString m_strLabelFormat = "%.0lf %%";
    ZRString m_strNotInitialized;
    UINT m_nLabelID = UINT(-1);

    DECLARE_MESSAGE_MAP()
};
