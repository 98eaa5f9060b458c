// ZRProcBitmapButton, a dialog-bar button that shows a picture.
#pragma once

#include "GdiBitmaps.h"
#include "ZRProcButton.h"

// A ZRProcButton with a normal and a disabled picture. Loading deletes both pictures first and
// fails without a normal picture; a transparent colour (0: none) is shown in the button face
// colour, and the disabled picture, when none is given, is the normal one with that colour
// white. The button draws itself (it becomes owner-drawn when it gets its window): a push-button
// frame, the picture centred (the disabled one, or the normal one greyed, while disabled) and
// moved one pixel right and down while pushed, and a focus rectangle while focused.
class ZRUIMS_API ZRProcBitmapButton : public ZRProcButton
{
public:
    ZRProcBitmapButton();
    ZRProcBitmapButton(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey, int wantReturn,
                       int arrowNavigation);
    ~ZRProcBitmapButton() override;

    // The button takes both bitmaps over (null disabled: none).
    BOOL LoadBitmaps(HBITMAP normal, HBITMAP disabled, DWORD transparent = 0);
    // "BITMAP" resources by name (Windows bitmap files); null disabled name: none.
    BOOL LoadBitmaps(LPCSTR normalName, LPCSTR disabledName, DWORD transparent = 0);
    // "BITMAP" resources by number; 0 disabled id: none.
    BOOL LoadBitmaps(UINT normalId, UINT disabledId, DWORD transparent = 0);
    BOOL PrepareBitmaps(DWORD transparent);

    // Redraws the button with its pictures.
    void ShowBitmaps();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The button as drawn for an item state (ODS_SELECTED, ODS_FOCUS, ODS_DISABLED) at a size;
    // the caller deletes it.
    HBITMAP DrawItemPicture(UINT itemState, int width, int height) const;

    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);

    CBitmap m_bitmap;
    CBitmap m_bitmapDisabled;
    int m_nBitmapWidth = 0;
    int m_nBitmapHeight = 0;

    DECLARE_MESSAGE_MAP()
};
