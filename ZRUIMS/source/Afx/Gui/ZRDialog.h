// ZRDialog: the base of the dialogs, with pictures in placeholder controls and fading.
#pragma once

#include "CBCGPDialog.h"
#include "ZRStaticBmp.h"
#include "ZRUIMSExport.h"

#include <map>

class CDC;
class ZRBitmapDIB;

// Pictures are registered under the id of a placeholder control and painted on every paint of
// the dialog over that control's area (a framed face-coloured box with the picture scaled into
// it, zr::PlaceholderPictureRect): placeholders are controls that leave their area to the
// dialog (an empty static text). A picture for an id the dialog does not have is kept and never
// drawn. The dialog owns its pictures.
//
// FadeWindow shows or hides the dialog through its opacity in steps of 10 percent, one step
// per timer tick (timer 99 fading in, 100 fading out, every fade step period milliseconds);
// the show command is applied when the fade ends.
class ZRUIMS_API ZRDialog : public CBCGPDialog
{
    DECLARE_DYNAMIC(ZRDialog)

public:
    static constexpr UINT_PTR kFadeInTimer = 99;
    static constexpr UINT_PTR kFadeOutTimer = 100;

    ZRDialog(const char* templateName, CWnd* pParentWnd = nullptr);
    explicit ZRDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~ZRDialog() override;

    // Registers bitmap resource bitmapResourceId (an empty picture when no module has it) for
    // the control; a picture registered before for it is deleted.
    void SetBitmap(UINT controlId, UINT bitmapResourceId);
    // Registers the picture (the dialog takes it over; null registers none).
    void SetBitmap(UINT controlId, ZRBitmapDIB* bitmap);
    // Deletes and forgets the control's picture; nothing when it has none.
    void RemoveBitmap(UINT controlId);
    // The picture registered for the control; null for none.
    ZRBitmapDIB* GetBitmap(UINT controlId) const;

    void EnableFade(bool enable, int periodMs);
    bool IsFadeEnabled() const { return m_bFadeEnabled; }
    int GetFadePeriod() const { return m_nFadePeriod; }
    // Opacity in percent of the fade under way (or of the last one).
    int GetFadeLevel() const { return m_nFadeLevel; }
    // The show command applied when the fade ends; -1 when none is under way.
    int GetFadeShowCommand() const { return m_nShowCommand; }
    // SW_SHOW and SW_SHOWNA fade in, SW_HIDE fades out; other commands, and every command
    // while fading is off, are applied at once. Nothing without a window.
    void FadeWindow(int showCommand);

    // Paints the pictures on the context (the dialog's client coordinates), as a paint does.
    void PaintBitmaps(CDC* pDC);

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);

private:
    void DrawBitmap(CDC* pDC, UINT controlId, ZRStaticBmp& record);
    void ApplyOpacity();

    std::map<UINT, ZRStaticBmp> m_bitmaps;
    bool m_bFadeEnabled = true;
    int m_nFadePeriod = 10;
    int m_nFadeLevel = 0;
    int m_nShowCommand = -1;

    DECLARE_MESSAGE_MAP()
};

namespace zr
{
// The area of the dialog's control controlId in the dialog's client coordinates (its client
// area at its place); false when the dialog has no such control.
ZRUIMS_API bool PlaceholderArea(CWnd* dialog, UINT controlId, CRect& area);
// A framed box in the button-face colour over the area, as a picture's background.
ZRUIMS_API void DrawPlaceholderBox(CDC* pDC, const CRect& area);
} // namespace zr
