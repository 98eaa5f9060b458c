// ZRResizingPropertySheet: a property sheet that the user can resize, whose pages fill the
// page area, whose buttons and tab control stay anchored, and that remembers its rectangle in
// the settings.
#pragma once

#include "CBCGPPropertySheet.h"
#include "CRect.h"
#include "ZRDlgItemResizer.h"
#include "ZRFixedLayout.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// The sheet's buttons (OK, Cancel, Apply, Help and the wizard's) follow the bottom-right
// corner, the tab control stretches both ways; its own layout is taken out of play, so that
// only these anchors place them. Pages take the page area of the initial layout grown by the
// growth of the client area. The rectangle is kept as "left;top;width;height" under the value
// name (default: the key's unnamed value) of "Velmora\Settings\Dialogs" and restored, fitted
// into the nearest display's work area, when the sheet is initialised.
class ZRUIMS_API ZRResizingPropertySheet : public CBCGPPropertySheet
{
    DECLARE_DYNAMIC(ZRResizingPropertySheet)

public:
    ZRResizingPropertySheet();
    explicit ZRResizingPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr,
                                     UINT iSelectPage = 0);
    explicit ZRResizingPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr,
                                     UINT iSelectPage = 0);
    ~ZRResizingPropertySheet() override;

    // Replace key and value name (an empty text too).
    void SetDialogRegistryKey(const ZRString& key) { m_strRegistryKey = key; }
    void SetDialogRegistryVar(const ZRString& name) { m_strRegistryVar = name; }
    // The rectangle pages occupy now (sheet client coordinates).
    void GetPageRect(RECT* rect) const;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;

    const CRect& GetGripRect() const { return m_rcGrip; }
    const ZRDlgItemResizer& GetResizer() const { return m_resizer; }

    bool m_bRememberSize = true;

protected:
    void Init();
    void RestoreSize();
    void SaveSize();
    // Takes the initial client and page rectangles again, for sheets that rebuild their pages
    // after initialisation.
    void AfterInitDialog();

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnDestroy();

private:
    // The active page's rectangle in client coordinates; empty without one.
    CRect ActivePageRect() const;
    // The toolkit's book places its pages only once the sheet is shown: while the client area
    // still has its initial size, the initial page rectangle is taken from the active page.
    void TakeInitialPage() const;
    void MovePagesToPageRect(bool activeOnly);

    ZRDlgItemResizer m_resizer;
    mutable CRect m_rcInitialPage;
    CRect m_rcInitialClient;
    CRect m_rcGrip;
    ZRString m_strRegistryKey;
    ZRString m_strRegistryVar;
    zr::FixedLayout m_fixedLayout;

    DECLARE_MESSAGE_MAP()
};
