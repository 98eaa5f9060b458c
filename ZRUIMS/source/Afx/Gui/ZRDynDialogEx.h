// ZRDynDialogEx, a dialog whose controls are added by code before it is shown: laid out in
// rows and columns in dialog units, created as wx controls, exchanged with members of its
// owner, with Tab and Enter moving the focus.
#pragma once

#include "ZRDynDialogLayout.h"
#include "ZRScrollDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

class CWnd;
class wxDialog;

// Controls are added with AddDlgControl (the dialog creates them and exchanges their values
// with the member given: a check state, a radio index, a text or a date) or with
// AddSubclassedDlgControl (the member is a window object, CWnd, that makes and drives its own
// window; a null member gets a plain control). Layout stays in dialog units until the page
// exists and is mapped with ConvertDialogToPixels. DoModal shows the page in a dialog window
// of its own and runs it modally, or with SetUseModeless inside its parent. The page never
// shows the size grip.
class ZRUIMS_API ZRDynDialogEx : public ZRScrollDialog
{
public:
    // Window style bits of the controls this dialog reads.
    static constexpr DWORD kTabStop = 0x00010000u;
    static constexpr DWORD kGroup = 0x00020000u;
    static constexpr DWORD kVisible = 0x10000000u;
    static constexpr DWORD kDisabled = 0x08000000u;

    explicit ZRDynDialogEx(wxWindow* parent, bool scrolling = true);
    ~ZRDynDialogEx() override;

    virtual wxWindow* GetParentWindow() const { return m_pParentWindow; }
    virtual UINT AddDlgControl(const char* className, const char* caption, DWORD style,
                               DWORD exStyle, const RECT* rect, bool column, void* data, UINT id);
    virtual UINT AddDlgControl(int classNumber, const char* caption, DWORD style, DWORD exStyle,
                               const RECT* rect, bool column, void* data, UINT id);
    virtual UINT AddSubclassedDlgControl(const char* className, const char* caption, DWORD style,
                                         DWORD exStyle, const RECT* rect, bool column, void* data,
                                         UINT id);
    // Makes the page and its controls: modal in a dialog window (the result of its end),
    // modeless inside the parent (1 when made). -1 when the page cannot be made.
    virtual int DoModal();
    // Makes the page inside the parent window without running it (for embedding); false when
    // it cannot be made.
    bool CreateInside(wxWindow* parent);

    bool GotoFirstCtrl();
    void SetWindowTitle(const ZRString& title) { m_strTitle = title; }
    const ZRString& GetWindowTitle() const { return m_strTitle; }
    void SetUseSystemButtons(bool use) { m_bUseSystemButtons = use; }
    void SetUseModeless(bool modeless) { m_bModeless = modeless; }
    void SetLeftMargin(int margin) { m_layout.SetLeftMargin(margin); }
    void SetTopMargin(int margin) { m_layout.SetTopMargin(margin); }
    void SetRowStep(int step) { m_layout.SetRowStep(step); }
    std::vector<int>& GetTabs() { return m_layout.GetTabs(); }
    int GetNumberOfConrols() const { return m_layout.GetNumberOfControls(); }
    const ZRDynDialogLayout& GetLayout() const { return m_layout; }
    // The window of the control added as the index-th; null before it exists.
    wxWindow* GetItemWindow(std::size_t index) const;
    wxWindow* GetItemWindowByID(UINT id) const;

    // Exchanges the members with the controls (save: controls to members).
    void UpdateData(bool save);
    // Moves the focus on from the control's window; false when it is not one of the items or
    // no other item takes the focus.
    bool GotoCtrl(wxWindow* window, bool forward);

    // The buttons with ids 1 and 2 call these: a modal dialog ends, a modeless page goes.
    virtual void OnOK();
    virtual void OnCancel();

protected:
    bool OnInitDialog() override;
    // A command of a control, by its id and the notification: 0 a click, 9 a choice of a list
    // ended, 0x200 an edit field lost the focus. The base sends ids 1 and 2 to OnOK and OnCancel.
    virtual void OnControlCommand(UINT id, int code);
    // Ends the modal run with the result; false when none is under way.
    bool EndModalRun(int result);
    // The window of a control whose object made it after the page (a subclassed control).
    void SetItemWindow(UINT id, wxWindow* window);
    // The dialog's own data exchange, item by item from the last to the first.
    virtual void DoDataExchange(bool save);

private:
    UINT Add(const char* className, int classNumber, const char* caption, DWORD style,
             DWORD exStyle, const RECT* rect, bool column, void* data, UINT id, bool subclassed);
    void AddSystemButtons();
    bool MakePage(wxWindow* parent);
    wxWindow* CreateItem(const ZRDynDialogItem& item);
    void ExchangeItem(std::size_t index, bool save);
    void OnCharHook(wxKeyEvent& event);
    bool IsTabStop(std::size_t index) const;

    wxWindow* m_pParentWindow;
    ZRString m_strTitle;
    bool m_bUseSystemButtons = true;
    bool m_bModeless = false;
    ZRDynDialogLayout m_layout;
    std::vector<wxWindow*> m_windows;
    wxDialog* m_pModalFrame = nullptr;
};
