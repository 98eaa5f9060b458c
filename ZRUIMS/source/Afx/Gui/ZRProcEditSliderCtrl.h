// ZRProcEditSliderCtrl, a slider and a numeric edit field side by side that show one real
// value, for tool dialog bars and dialogs.
#pragma once

#include "CBCGPSliderCtrl.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class ZRProcEdit;

// The dialog's slider control becomes the container (subclassed: SubclassDlgItem, or a tool's
// SubClass): in its place stand an inner slider on the left (id 2) and an edit field on the
// right (id 1, m_nEditWidth wide, m_nEditHeight high and centred vertically). The slider works
// in steps of 10 to the power of minus the decimals. Moving the slider shows its value in the
// field; leaving the field (or turning the wheel over it) with a value it accepts moves the
// slider. Either way the container's parent receives WM_HSCROLL naming the container, as from
// one slider (SB_THUMBTRACK from a click, the slider's own code from a drag, SB_THUMBPOSITION
// from the field), and a tool that set a notify code receives ZREventNotify (notify code,
// control id).
//
// The control is not initialised while its slider shows no thumb: its field is then empty.
// The value the caller sets and reads is the shown value divided by the multiplier.
class ZRUIMS_API ZRProcEditSliderCtrl : public CBCGPSliderCtrl, public ZRProcControlBase
{
public:
    // The inner slider: a press shows its thumb and jumps it to the press.
    class ZRUIMS_API ZREditSlider : public CBCGPSliderCtrl
    {
    public:
        ZREditSlider();
        ~ZREditSlider() override;
        void OnLButtonDown(UINT nFlags, CPoint point);

        DECLARE_MESSAGE_MAP()
    };

    ZRProcEditSliderCtrl();
    // For a tool's dialog bar: moves send ZREventNotify (notify code, control id); characters
    // go to the tool.
    explicit ZRProcEditSliderCtrl(UINT notifyCode, UINT nextCtrlId = 0xFFFFFFFFu);
    ~ZRProcEditSliderCtrl() override;

    // The same range for slider and edit field.
    void SetRealRange(double minimum, double maximum, int decimals);
    // The position is brought into the new edit range; the slider's whole range becomes the
    // slider range in steps of the decimals, the field takes the edit range and the decimals.
    void SetRealRange(double sliderMin, double sliderMax, double editMin, double editMax,
                      int decimals);
    void GetSliderRealRange(double& minimum, double& maximum) const;
    void GetEditRealRange(double& minimum, double& maximum) const;
    // Shows value x multiplier in the field and moves the slider to it (showing its thumb).
    void SetRealPos(double value);
    double GetRealPos() const { return m_dPos / m_dMultiply; }
    void SetRealTicFreq(double frequency);
    bool IsInitialized() const;
    // True shows the slider's thumb and the value; false hides the thumb and empties the field.
    void Initialize(bool initialized);
    // A fixed width of the field (automatic width off).
    void SetEditWidth(int width);
    // The field as wide as the edit range with its decimals needs (zr::EditSliderCharacters
    // times the width of "0", plus 4) and one character high plus 4.
    void EnableAutomaticEditWidth(bool enable);
    // A factor of 0 (or one that is no number) is ignored: the value could not be read back.
    void SetMultiply(double factor);
    double GetMultiply() const { return m_dMultiply; }
    int GetEditWidth() const { return m_nEditWidth; }
    int GetEditHeight() const { return m_nEditHeight; }
    int GetDecimals() const { return m_nDecimals; }
    ZREditSlider* GetSlider() const { return m_pSlider; }
    ZRProcEdit* GetEdit() const { return m_pEdit; }

    ZR_DECLARE_PROC_CONTROL_WIRING()

public:
    // The tool's notification of a move.
    void HScroll(UINT nSBCode, UINT nPos);
    // A move of the inner slider (its WM_HSCROLL to the container).
    void OnSliderScroll(UINT nSBCode);
    // The field was left, or its wheel turned: a value it accepts moves the slider.
    void OnEditValue();
    LRESULT OnEditNotify(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

    ZRString m_strText;

protected:
    // The container's window in the slider's place, with the inner slider and the field.
    wxWindow* CreateDrawnWindow(wxWindow* parent, int id, const RECT& rect) override;
    void PreSubclassWindow() override;

private:
    void LayoutParts(int width, int height);
    void ApplyAutomaticWidth();
    // WM_HSCROLL to the parent naming the container, and the tool's notification.
    void NotifyParent(UINT code, int position);
    bool HasParts() const { return m_pSlider != nullptr && m_pEdit != nullptr; }

    ZREditSlider* m_pSlider = nullptr;
    ZRProcEdit* m_pEdit = nullptr;
    double m_dPos = 0.0;
    double m_dMultiply = 1.0;
    double m_dSliderMin = 0.0;
    double m_dSliderMax = 1.0;
    double m_dEditMin = 0.0;
    double m_dEditMax = 1.0;
    int m_nDecimals = 1;
    bool m_bAutoEditWidth = false;
    int m_nEditWidth = 50;
    int m_nEditHeight = 20;

    DECLARE_MESSAGE_MAP()
};
