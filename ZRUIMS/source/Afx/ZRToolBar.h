// ZRToolBar: a tool bar with a name, a title, a wish to be shown, columns and a highlight.
#pragma once

#include "CBCGPToolBar.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// The framework's tool bar. Its stored state is the pack's, followed by the show wish and the
// column count as 32-bit integers. In a view frame it fills its background in the toolbar
// colours of the kernel (the highlight colours while it belongs to the active view), draws its
// title at the right end, and a press on it makes the frame's view active.
class ZRUIMS_API ZRToolBar : public CBCGPToolBar
{
public:
    explicit ZRToolBar(int columns = 0, bool show = true);
    ~ZRToolBar() override;

    void SetShow(bool show) { m_bToShow = show; }
    bool ToShow() const { return m_bToShow; }
    // The main window shows the bar when show and the wish are both true (layout delayed),
    // and hides it otherwise.
    void Show(bool show);
    // The name is also the bar's window text.
    void SetName(const ZRString& name);
    const ZRString& GetName() const { return m_strName; }
    void SetTitle(const ZRString& title) { m_strTitle = title; }
    const ZRString& GetTitle() const { return m_strTitle; }
    void SetHilite(bool hilite) { m_bHilite = hilite; }
    bool GetHilite() const { return m_bHilite; }
    // The frame the bar is in lays itself out again when the bar has a window.
    void SetColumns(int columns);
    int GetColumns() const { return m_nColumns; }
    // The pack may no longer restore the bar's customised buttons.
    void SetNonCustomize() { m_bCanBeRestored = 0; }
    BOOL CanBeRestored() const override { return m_bCanBeRestored != 0; }

    // The pack's state, then the show wish (1 or 0) and the column count; a loaded wish is
    // true for any value but 0.
    void Serialize(CArchive& ar) override;
    void OnFillBackground(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point);

    ZRString m_strName;
    ZRString m_strTitle;
    bool m_bHilite = false;
    bool m_bToShow = true;
    int m_nColumns = 0;
    int m_bCanBeRestored = 1;

protected:
    DECLARE_MESSAGE_MAP()
};
