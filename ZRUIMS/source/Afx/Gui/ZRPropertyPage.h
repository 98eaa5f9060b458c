// ZRPropertyPage: the base of the property pages, with pictures in placeholder controls.
#pragma once

#include "CPropertyPage.h"
#include "ZRStaticBmp.h"
#include "ZRUIMSExport.h"

#include <map>

class CDC;
class ZRBitmapDIB;

// Pictures are registered under the id of a placeholder control and painted on every paint of
// the page over that control's area: a framed face-coloured box with the picture fitted into
// it less a pixel each side (a larger picture shrinks keeping its aspect ratio, a smaller one is
// centred at its own size). The page owns its pictures; they are never changed by drawing.
class ZRUIMS_API ZRPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(ZRPropertyPage)

public:
    ZRPropertyPage();
    ZRPropertyPage(const char* templateName, UINT captionId);
    ZRPropertyPage(UINT templateId, UINT captionId);
    ~ZRPropertyPage() override;

    // As ZRDialog's.
    void SetBitmap(UINT controlId, UINT bitmapResourceId);
    void SetBitmap(UINT controlId, ZRBitmapDIB* bitmap);
    void RemoveBitmap(UINT controlId);
    ZRBitmapDIB* GetBitmap(UINT controlId) const;

    // Draws the control's picture on the context (the page's client coordinates); nothing
    // without a picture or such a control.
    void DrawBitmap(CDC* pDC, UINT controlId, ZRStaticBmp& record);
    // Paints all pictures on the context, as a paint does.
    void PaintBitmaps(CDC* pDC);

protected:
    void OnPaint();

private:
    std::map<UINT, ZRStaticBmp> m_bitmaps;

    DECLARE_MESSAGE_MAP()
};
