// CBCGPVisualManager2003, CBCGPVisualManager2007 and CBCGPVisualManager2010: the UI pack's
// visual managers in the looks of three office generations, each building on the one before.
#pragma once

#include "CBCGPVisualManager.h"

#include <memory>
#include <string>

class CBCGPStyleLibrary;

// Bars filled with a gradient between two colours derived from the desktop's bar colour.
class PLATFORM_PACK_API CBCGPVisualManager2003 : public CBCGPVisualManager
{
    DECLARE_DYNCREATE(CBCGPVisualManager2003)

public:
    CBCGPVisualManager2003();
    ~CBCGPVisualManager2003() override;

    // The desktop's colours (the base's update), then the bar gradient from them.
    void OnUpdateSystemColors() override;
    // A gradient from the dark to the light bar colour, top to bottom.
    void OnFillBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;

    COLORREF GetBarGradientDark() const { return m_clrBarGradientDark; }
    COLORREF GetBarGradientLight() const { return m_clrBarGradientLight; }

protected:
    COLORREF m_clrBarGradientDark = 0;
    COLORREF m_clrBarGradientLight = 0;
};

// Pane captions with a gradient and menus in the style's text colours.
class PLATFORM_PACK_API CBCGPVisualManager2007 : public CBCGPVisualManager2003
{
    DECLARE_DYNCREATE(CBCGPVisualManager2007)

public:
    CBCGPVisualManager2007();
    ~CBCGPVisualManager2007() override;

    void OnUpdateSystemColors() override;
    COLORREF OnDrawControlBarCaption(CDC* pDC, CWnd* pBar, BOOL bActive, CRect rectCaption,
                                     CRect rectButtons) override;
    COLORREF GetMenuItemTextColor(CBCGPToolbarMenuButton* pButton, BOOL bHighlighted,
                                  BOOL bDisabled) override;

protected:
    COLORREF m_clrCaptionBarGradientDark = 0;
    COLORREF m_clrCaptionBarGradientLight = 0;
    COLORREF m_clrCaptionBarText = 0;
    COLORREF m_clrMenuText = 0;
    COLORREF m_clrMenuTextHighlighted = 0;
    COLORREF m_clrMenuTextDisabled = 0;
};

// The 2010 look in one of three styles (blue, black, silver). A style's colour scheme comes
// from the style library when one is loaded (its "STYLE_XML" entry named for the style, whose
// "STYLE" element lists colours as <COLOR name="..." value="#RRGGBB"/>); otherwise each style
// has colours of its own.
class PLATFORM_PACK_API CBCGPVisualManager2010 : public CBCGPVisualManager2007
{
    DECLARE_DYNCREATE(CBCGPVisualManager2010)

public:
    enum Style
    {
        VS2010_Blue = 1,
        VS2010_Black = 2,
        VS2010_Silver = 3
    };

    CBCGPVisualManager2010();
    ~CBCGPVisualManager2010() override;

    // The style number (the library, if any, stays).
    static void SetStyle(Style style) { s_style = style; }
    static Style GetStyle() { return s_style; }
    // The style library; the pack frees it by itself (CleanStyle, a new library, the end).
    static void SetResourceHandle(std::unique_ptr<CBCGPStyleLibrary> library);
    static CBCGPStyleLibrary* GetResourceHandle();
    // Frees the style library.
    static void CleanStyle();
    // The name of the "STYLE_XML" entry of a style.
    static const char* GetStyleResourceID(Style style);

    // Drops what the manager drew and kept for the current style.
    virtual void CleanUp();
    // The 2003 update, the style's own colours, then the style library's scheme of the style.
    void OnUpdateSystemColors() override;
    // A gradient from the dark to the light bar colour, top to bottom, with a light top line.
    void OnFillBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    // A flat caption in the caption colour.
    COLORREF OnDrawControlBarCaption(CDC* pDC, CWnd* pBar, BOOL bActive, CRect rectCaption,
                                     CRect rectButtons) override;
    // The style's ribbon button text; -1 for a style without one.
    COLORREF OnFillRibbonButton(CDC* pDC, CBCGPRibbonButton* pButton) override;
    // A gradient face with a frame; the text in the style's push-button colour.
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CWnd* pButton, COLORREF& clrText) override;
    RibbonColors GetRibbonColors() const override;

    // Reads a "STYLE" element's colours into the manager and the global data; FALSE for a text
    // that is not such an element.
    BOOL ParseStyleXML(const std::string& text);

    COLORREF GetDlgBackgroundColor() const { return m_clrDlgBackground; }

protected:
    // The colours of the current style number, before any library.
    void SetStyleDefaults();

    COLORREF m_clrDlgBackground = 0;
    COLORREF m_clrPushButtonText = 0;
    COLORREF m_clrRibbonButtonText = COLORREF(-1);
    RibbonColors m_ribbon{};
    // Kept for the tag manager while a style is read (-1: no tint).
    COLORREF m_clrBase = COLORREF(-1);
    COLORREF m_clrTarget = COLORREF(-1);

    static Style s_style;
    static std::unique_ptr<CBCGPStyleLibrary> s_library;
};
