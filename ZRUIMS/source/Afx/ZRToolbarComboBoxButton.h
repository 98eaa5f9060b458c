// ZRToolbarComboBoxButton: a tool-bar combo-box button whose combo window can be switched off.
#pragma once

#include "CBCGPToolbarComboBoxButton.h"
#include "ZRUIMSExport.h"

// The pack's combo-box button with a visibility of its own for the combo window
// (ShowWindow), and a way to take over items that code put into the combo window directly
// (SyncWithComboBox).
class ZRUIMS_API ZRToolbarComboBoxButton : public CBCGPToolbarComboBoxButton
{
    DECLARE_SERIAL(ZRToolbarComboBoxButton)

public:
    explicit ZRToolbarComboBoxButton(int ownSize = 0);
    ZRToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 0,
                            int ownSize = 0);
    ~ZRToolbarComboBoxButton() override;

    // Whether the combo window shows with the button; also the pack's visibility of the button.
    void ShowWindow(bool show);
    // The combo window shows (without activation, and not while the pack draws combo boxes
    // flat) when the bar shows the button and the button's own visibility is on; else it hides.
    void OnShow(BOOL bShow) override;
    // Also takes the own visibility and size flag of another ZRToolbarComboBoxButton.
    void CopyFrom(const CBCGPToolbarButton& src) override;
    // With a combo window: the button's items and data become those of the window, its text is
    // cleared, and the window's selection is selected again (with notification).
    void SyncWithComboBox();
    // The pack's size (a caption laid out with the combo box is left undone: nothing asks for
    // it).
    SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) override;

    int m_bVisible = 1;
    int m_bOwnSize = 0;
};
