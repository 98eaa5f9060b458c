// ZRBitmapCtrl: a static control that shows a picture, a colour or a short text.
#pragma once

#include "CStatic.h"
#include "ZRBitmapDIB.h"
#include "ZRColor.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class CDC;
class CRect;
class ZRBitmap;

// Modes: 0 picture, 1 colour, 2 text, 3 picture with text, 4 colour with text. A picture is
// drawn fitted into the client area (a larger one shrinks keeping its aspect ratio, a smaller
// one is centred at its own size) over the background colour, or, with alpha, blended straight
// onto the window; the text is drawn in the parent's font, 12 pixels high and bold, centred
// horizontally with its top at the middle of the control. A picture larger than the control is
// scaled down to it once when it is loaded.
class ZRUIMS_API ZRBitmapCtrl : public CStatic
{
    DECLARE_DYNAMIC(ZRBitmapCtrl)

public:
    ZRBitmapCtrl();
    ~ZRBitmapCtrl() override;

    // Mode 0 (3 with a text id other than 0, the text loaded from that string): the picture of
    // the bitmap resource, the file, the file;stream name (the stream read below "Bitmaps\")
    // or a copy of the given picture. Whether the picture was read; the text and mode are set
    // either way.
    bool LoadBitmapA(unsigned int id, bool alpha = false, unsigned int textId = 0);
    bool LoadBitmapA(const ZRString& name, bool alpha = false, unsigned int textId = 0);
    bool LoadBitmapA(const ZRBitmapDIB& picture, bool alpha = false, unsigned int textId = 0);
    bool LoadBitmapA(const ZRBitmap& picture, bool alpha = false, unsigned int textId = 0);
    // Mode 0 with image index of the resource strip id (images width pixels wide); neither
    // fitted, nor given a text, nor repainted.
    bool LoadExtractBitmap(unsigned int id, int width, int index, bool alpha = false);
    // Mode 1 (4 with a text id) with the colour; the picture is dropped.
    bool LoadColor(const ZRColor& color, unsigned int textId = 0);
    // Mode 2 with the text; the picture is dropped.
    bool LoadText(unsigned int textId);

    ZRBitmapDIB* GetBitmap() { return &m_bitmap; }
    int GetMode() const { return m_nMode; }
    const ZRString& GetText() const { return m_text; }
    // The colour behind pictures and texts (0x00BBGGRR), used from the next paint on.
    void SetBackgroundColor(unsigned long color) { m_background = color; }
    unsigned long GetBackgroundColor() const { return m_background; }

    // Draws the control's content into the context over the rectangle, as a paint does.
    void Draw(CDC* pDC, const CRect& rect);

protected:
    // Hooks of derived controls: PrepareBitmap after every picture that was read; the other
    // two are called by derived classes only. The base does nothing.
    virtual void PrepareBitmap();
    virtual void PrepareColor();
    virtual void PrepareText();

    // Scales a picture larger than the client area down to it (alpha made opaque first).
    void Resize();
    // Drops the picture and repaints at once the part of the parent the control covers.
    void ResetBitmap();
    void OnPaint();

private:
    // What every picture load does after reading: fit, alpha, hook, text, repaint.
    bool FinishPictureLoad(bool read, bool alpha, unsigned int textId);
    void DrawText(CDC* pDC, const CRect& rect);

    ZRBitmapDIB m_bitmap;
    int m_nMode = 1;
    ZRColor m_color;
    ZRString m_text;
    unsigned long m_background = 0xFFFFFF;
    bool m_bAlpha = false;

    DECLARE_MESSAGE_MAP()
};
