// ZRResizingDialog: a dialog that the user can resize, whose controls move or stretch by a rule
// each, and that remembers its size (and, on request, its position) in the settings.
#pragma once

#include "CDialog.h"
#include "CRect.h"
#include "CString.h"
#include "ZRFixedLayout.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

// Controls are registered with SetControlInfo (control id and rule flags of zr::DialogResizeFlags:
// 0x01 move right, 0x02 move down, 0x04 stretch right, 0x08 stretch down, 0x10 place at once);
// each size change moves them by the change since the last one. The controls keep the places
// of the dialog's layout: a layout's sizer is taken out of play when the dialog is
// initialised, so that only the rules place them. The dialog draws a size grip in its
// bottom-right corner that the user can drag, and cannot be made smaller than its layout.
//
// Placement: under the value named by the template id ("%x", template 1000 gives "3e8") of
// the key "Velmora\Settings\Dialogs" the dialog keeps "left;top;width;height;show
// command;visible" of its window when it goes; OnInitDialog restores the size (limited to the
// full-screen size) and, with the restore-position switch, the position (fitted into the
// nearest display's work area).
class ZRUIMS_API ZRResizingDialog : public CDialog
{
    DECLARE_DYNAMIC(ZRResizingDialog)

public:
    ZRResizingDialog();
    explicit ZRResizingDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~ZRResizingDialog() override;

    // Appends a rule; flags 0 store nothing. A control registered twice moves twice.
    void SetControlInfo(WORD controlId, WORD flags);
    // Reads the stored placement and applies it.
    void RestoreSize();
    // The key the placement is read from and written to; the base gives the stored key.
    virtual void GetDialogProfileEntry(CString& key);

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    const ZRString& GetDialogRegistryVar() const { return m_strRegistryVar; }
    const CSize& GetMinTrackSize() const { return m_minTrackSize; }
    const CSize& GetLastClientSize() const { return m_lastClientSize; }
    const CRect& GetGripRect() const { return m_rcGrip; }
    // 17 (the bottom-right sizing border) for a desktop point in the grip's corner of the
    // window while the grip is on, else 1 (the client area), as a hit test answers.
    LRESULT OnNcHitTest(CPoint point) const;

    // Restore the size at all, and at initialisation; draw the grip; restore the position.
    BOOL m_bRememberSize = TRUE;
    BOOL m_bRestoreAtInit = TRUE;
    BOOL m_bSizeGrip = TRUE;
    BOOL m_bRestorePosition = FALSE;

protected:
    // Empty texts are ignored.
    void SetDialogRegistryKey(const ZRString& key);
    void SetDialogProfileEntry(const CString& key);
    void SetDialogRegistryVar(const ZRString& name);
    // The switches, key and value name take their defaults.
    void Init();

    // The template's window, resizable.
    wxWindow* CreateTemplateWindow(wxWindow* parent) override;
    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnDestroy();

private:
    // The minimum size on the window, so that it cannot be made smaller.
    void ApplyMinTrackSize();
    // The window's placement now, for the settings.
    ZRString CurrentPlacement() const;

    ZRString m_strRegistryKey;
    ZRString m_strRegistryVar;
    CSize m_minTrackSize;
    CSize m_lastClientSize;
    std::vector<DWORD> m_controlRules;
    CRect m_rcGrip;
    // The placement taken while the window still existed, written when it is gone.
    ZRString m_strClosingPlacement;
    zr::FixedLayout m_fixedLayout;

    DECLARE_MESSAGE_MAP()
};
