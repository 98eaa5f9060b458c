// ZRDlgControlContainer, the run-time dialog built from an XML description: its controls as wx
// windows, with the numeric input field for numbers.
#pragma once

#include "DlgControlContainerCore.h"
#include "ZRDynDialogEx.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <vector>

class CWnd;

// Everything but the windows is DlgControlContainerCore's. Enter and Escape do not close the
// dialog (OnOK and OnCancel do nothing); in a dialog of its own the OK button ends it once the
// values pass their tests and the Cancel button ends it without taking them. A click, the end of a choice in a list and an edit
// field losing the focus take the values, apply the conditions and run the after-event code.
// An embedded container is a borderless page in its parent without OK and Cancel buttons.
class ZRUIMS_API ZRDlgControlContainer : public ZRDynDialogEx, public zr::DlgControlContainerCore
{
public:
    ZRDlgControlContainer(wxWindow* parent, ZRPropertyColl* properties, bool readOnly,
                          bool embedded, bool luaMode, const ZRString& globalFunctions,
                          const ZRString& afterEventCode, ZRPropertyColl* globals,
                          CObject* currentObject);
    ~ZRDlgControlContainer() override;

    UINT AddDlgControl(const char* className, const char* caption, DWORD style, DWORD exStyle,
                       const RECT* rect, bool column, void* data, UINT id) override;
    UINT AddSubclassedDlgControl(const char* className, const char* caption, DWORD style,
                                 DWORD exStyle, const RECT* rect, bool column, void* data,
                                 UINT id) override;
    using ZRDynDialogEx::AddDlgControl;

    void OnOK() override {}
    void OnCancel() override {}

    // A picture scaled from the design's dialog units to this dialog's.
    static HBITMAP FitPictureToControls(HBITMAP bitmap, wxWindow* dialog);

protected:
    bool OnInitDialog() override;
    void OnControlCommand(UINT id, int code) override;
    void* CreateControlObject(ZRDlgVisualProperty& property) override;
    std::unique_ptr<zr::DlgControlWindow> MakeControlWindow(ZRDlgVisualProperty& property) override;
    void ExchangeControlData(bool save) override;
    HBITMAP FitPicture(HBITMAP bitmap) override;

private:
    // Ids 1 and 2 that are no control of the description: the OK and Cancel buttons.
    bool IsSystemButton(UINT id) const;
    // The numeric fields, which the container makes as the page's children once it exists.
    std::vector<std::pair<ZRDlgVisualProperty*, CWnd*>> m_controlObjects;
};
