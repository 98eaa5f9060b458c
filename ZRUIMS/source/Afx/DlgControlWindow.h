// DlgControlWindow, what a control of a dialog built from XML offers its visual property: the
// value shown, the list entries, the picture and the window's state.
#pragma once

#include "GdiObjects.h"
#include "GdiTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

namespace zr
{
// The window side makes one for each control that has a window and hands it to the control's
// visual property, which owns it. Operations that a kind of control does not have do nothing
// and answer "nothing there".
class ZRUIMS_API DlgControlWindow
{
public:
    // The object that drives the control.
    enum class Driver
    {
        Plain,       // the control itself (values through the dialog's data exchange)
        NumericEdit, // the numeric and formula input field
        ColorButton,
        PackButton // a push button of the UI pack (buttons and picture buttons)
    };
    // What a numeric field holds.
    enum class Number
    {
        Empty,
        Value,
        Invalid // the field has told the user what is wrong
    };

    virtual ~DlgControlWindow();

    virtual Driver GetDriver() const { return Driver::Plain; }

    // The numeric field's value (centimetres when it converts units).
    virtual Number GetNumber(LONG& value);
    virtual Number GetNumber(double& value);
    virtual void SetNumber(LONG value);
    virtual void SetNumber(double value);

    // The colour button's colour, (COLORREF)-1 for the automatic colour.
    virtual COLORREF GetColor();
    virtual void SetColor(COLORREF color);

    virtual ZRString GetText() = 0;
    virtual void SetText(const ZRString& text) = 0;

    // Lists: appending an entry, the selected entry's text (false: none selected), selecting
    // the first entry of that text (false: none has it) and removing the selection.
    virtual void AddItem(const ZRString& label);
    virtual bool GetSelectedItemText(ZRString& text);
    virtual bool SelectItem(const ZRString& label);
    virtual void ClearSelection();

    // A button's picture, which the button then owns; null removes it.
    virtual void SetImage(HBITMAP bitmap);

    // An edit field that only shows its text; a check box that offers the third state.
    virtual void SetReadOnly(bool readOnly);
    virtual void SetThreeState(bool threeState);
    // The tooltip of the control (the text may hold line breaks).
    virtual void SetToolTip(const ZRString& text);

    virtual void Focus() = 0;
    virtual void Enable(bool enable) = 0;
    virtual void Show(bool show) = 0;
};
} // namespace zr
