// The 2003, 2007 and 2010 visual managers: bar gradients, captions, menus, the 2010 styles and
// their schemes from style libraries.
#include "CBCGPVisualManager2010.h"

#include "CBCGPGlobalData.h"
#include "CBCGPStyleLibrary.h"
#include "CBCGPTagManager.h"
#include "CDC.h"

#include <pugixml.hpp>

#include <cstring>

IMPLEMENT_DYNCREATE(CBCGPVisualManager2003, CBCGPVisualManager)
IMPLEMENT_DYNCREATE(CBCGPVisualManager2007, CBCGPVisualManager2003)
IMPLEMENT_DYNCREATE(CBCGPVisualManager2010, CBCGPVisualManager2007)

CBCGPVisualManager2010::Style CBCGPVisualManager2010::s_style = CBCGPVisualManager2010::VS2010_Blue;
std::unique_ptr<CBCGPStyleLibrary> CBCGPVisualManager2010::s_library;

namespace
{
// The colour between a and b at weight t (0: a, 1: b).
COLORREF Blend(COLORREF a, COLORREF b, double t)
{
    auto mix = [t](int x, int y) { return BYTE(x + (y - x) * t + 0.5); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
               mix(GetBValue(a), GetBValue(b)));
}
} // namespace

CBCGPVisualManager2003::CBCGPVisualManager2003() = default;

CBCGPVisualManager2003::~CBCGPVisualManager2003() = default;

void CBCGPVisualManager2003::OnUpdateSystemColors()
{
    CBCGPVisualManager::OnUpdateSystemColors();
    m_clrBarGradientDark = Blend(globalData.clrBarFace, globalData.clrBarShadow, 0.25);
    m_clrBarGradientLight = Blend(globalData.clrBarFace, globalData.clrBarHilite, 0.5);
}

void CBCGPVisualManager2003::OnFillBarBackground(CDC* pDC, CWnd*, CRect rectClient, CRect, BOOL)
{
    FillGradient(pDC, rectClient, m_clrBarGradientDark, m_clrBarGradientLight);
}

CBCGPVisualManager2007::CBCGPVisualManager2007() = default;

CBCGPVisualManager2007::~CBCGPVisualManager2007() = default;

void CBCGPVisualManager2007::OnUpdateSystemColors()
{
    CBCGPVisualManager2003::OnUpdateSystemColors();
    m_clrCaptionBarGradientDark = Blend(globalData.clrActiveCaption, RGB(0, 0, 0), 0.2);
    m_clrCaptionBarGradientLight = Blend(globalData.clrActiveCaption, RGB(255, 255, 255), 0.3);
    m_clrCaptionBarText = globalData.clrCaptionText;
    m_clrMenuText = globalData.clrBarText;
    m_clrMenuTextHighlighted = globalData.clrBarText;
    m_clrMenuTextDisabled = globalData.clrGrayedText;
}

COLORREF CBCGPVisualManager2007::OnDrawControlBarCaption(CDC* pDC, CWnd*, BOOL bActive,
                                                         CRect rectCaption, CRect)
{
    if (bActive)
        FillGradient(pDC, rectCaption, m_clrCaptionBarGradientLight, m_clrCaptionBarGradientDark);
    else if (pDC != nullptr)
        pDC->FillSolidRect(&rectCaption, globalData.clrBarFace);
    return bActive ? m_clrCaptionBarText : globalData.clrBarText;
}

COLORREF CBCGPVisualManager2007::GetMenuItemTextColor(CBCGPToolbarMenuButton*, BOOL bHighlighted,
                                                      BOOL bDisabled)
{
    if (bDisabled)
        return m_clrMenuTextDisabled;
    return bHighlighted ? m_clrMenuTextHighlighted : m_clrMenuText;
}

CBCGPVisualManager2010::CBCGPVisualManager2010() = default;

CBCGPVisualManager2010::~CBCGPVisualManager2010() = default;

void CBCGPVisualManager2010::SetResourceHandle(std::unique_ptr<CBCGPStyleLibrary> library)
{
    s_library = std::move(library);
}

CBCGPStyleLibrary* CBCGPVisualManager2010::GetResourceHandle()
{
    return s_library.get();
}

void CBCGPVisualManager2010::CleanStyle()
{
    s_library.reset();
}

const char* CBCGPVisualManager2010::GetStyleResourceID(Style style)
{
    switch (style)
    {
    case VS2010_Black:
        return "IDX_OFFICE2010_STYLE_BLACK";
    case VS2010_Silver:
        return "IDX_OFFICE2010_STYLE_SILVER";
    case VS2010_Blue:
    default:
        return "IDX_OFFICE2010_STYLE_BLUE";
    }
}

void CBCGPVisualManager2010::CleanUp() {}

void CBCGPVisualManager2010::SetStyleDefaults()
{
    struct Scheme
    {
        COLORREF dark, light, dialog, bar, page, label, text, accent;
    };
    static const Scheme kBlue{RGB(205, 218, 234), RGB(233, 240, 248), RGB(207, 221, 238),
                              RGB(219, 230, 244), RGB(236, 242, 250), RGB(197, 210, 227),
                              RGB(30, 57, 91),    RGB(255, 213, 77)};
    static const Scheme kBlack{RGB(80, 80, 80),    RGB(110, 110, 110), RGB(58, 58, 58),
                               RGB(45, 45, 48),    RGB(70, 70, 72),    RGB(55, 55, 58),
                               RGB(215, 210, 220), RGB(242, 148, 0)};
    static const Scheme kSilver{RGB(212, 216, 222), RGB(238, 240, 243), RGB(233, 236, 240),
                                RGB(222, 225, 230), RGB(244, 245, 247), RGB(210, 214, 220),
                                RGB(59, 59, 59),    RGB(255, 213, 77)};
    const Scheme& scheme =
        s_style == VS2010_Black ? kBlack : (s_style == VS2010_Silver ? kSilver : kBlue);
    m_clrBarGradientDark = scheme.dark;
    m_clrBarGradientLight = scheme.light;
    m_clrDlgBackground = scheme.dialog;
    m_clrPushButtonText = RGB(0, 0, 0);
    m_clrRibbonButtonText = COLORREF(-1);
    m_ribbon = RibbonColors{scheme.bar,  scheme.page, scheme.label, scheme.text,
                            scheme.text, scheme.text, scheme.accent};
    m_clrMenuText = scheme.text;
    m_clrMenuTextHighlighted = scheme.text;
}

void CBCGPVisualManager2010::OnUpdateSystemColors()
{
    CleanUp();
    CBCGPVisualManager2007::OnUpdateSystemColors();
    SetStyleDefaults();
    if (globalData.IsStyleDisabled() || s_library == nullptr)
        return;
    CBCGPTagManager::SetBaseColor(m_clrBase, m_clrTarget);
    if (const std::string* style = s_library->FindStyle(GetStyleResourceID(s_style)))
        ParseStyleXML(*style);
    CBCGPTagManager::SetBaseColor(COLORREF(-1), COLORREF(-1));
}

void CBCGPVisualManager2010::OnFillBarBackground(CDC* pDC, CWnd*, CRect rectClient, CRect, BOOL)
{
    FillGradient(pDC, rectClient, m_clrBarGradientDark, m_clrBarGradientLight);
}

COLORREF CBCGPVisualManager2010::OnDrawControlBarCaption(CDC* pDC, CWnd*, BOOL bActive,
                                                         CRect rectCaption, CRect)
{
    if (pDC != nullptr)
        pDC->FillSolidRect(&rectCaption, bActive ? m_ribbon.accent : m_ribbon.barBack);
    return bActive ? RGB(0, 0, 0) : m_ribbon.tabText;
}

COLORREF CBCGPVisualManager2010::OnFillRibbonButton(CDC*, CBCGPRibbonButton*)
{
    return m_clrRibbonButtonText;
}

BOOL CBCGPVisualManager2010::OnDrawPushButton(CDC* pDC, CRect rect, CWnd*, COLORREF& clrText)
{
    if (pDC != nullptr)
    {
        FillGradient(pDC, rect, m_clrBarGradientLight, m_clrBarGradientDark);
        const RECT edges[] = {{rect.left, rect.top, rect.right, rect.top + 1},
                              {rect.left, rect.bottom - 1, rect.right, rect.bottom},
                              {rect.left, rect.top, rect.left + 1, rect.bottom},
                              {rect.right - 1, rect.top, rect.right, rect.bottom}};
        for (const RECT& edge : edges)
            pDC->FillSolidRect(&edge, globalData.clrBarShadow);
    }
    clrText = m_clrPushButtonText;
    return pDC != nullptr;
}

CBCGPVisualManager::RibbonColors CBCGPVisualManager2010::GetRibbonColors() const
{
    return m_ribbon;
}

BOOL CBCGPVisualManager2010::ParseStyleXML(const std::string& text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return FALSE;
    const pugi::xml_node style = document.child("STYLE");
    if (!style)
        return FALSE;
    struct Entry
    {
        const char* name;
        COLORREF* target;
    };
    const Entry entries[] = {
        {"DlgBackground", &m_clrDlgBackground},
        {"BarGradientDark", &m_clrBarGradientDark},
        {"BarGradientLight", &m_clrBarGradientLight},
        {"CaptionBarGradientDark", &m_clrCaptionBarGradientDark},
        {"CaptionBarGradientLight", &m_clrCaptionBarGradientLight},
        {"CaptionBarText", &m_clrCaptionBarText},
        {"MenuText", &m_clrMenuText},
        {"MenuTextHighlighted", &m_clrMenuTextHighlighted},
        {"MenuTextDisabled", &m_clrMenuTextDisabled},
        {"PushButtonText", &m_clrPushButtonText},
        {"RibbonButtonText", &m_clrRibbonButtonText},
        {"RibbonBarBack", &m_ribbon.barBack},
        {"RibbonPageBack", &m_ribbon.pageBack},
        {"RibbonPanelLabelBack", &m_ribbon.panelLabelBack},
        {"RibbonTabText", &m_ribbon.tabText},
        {"RibbonPanelText", &m_ribbon.panelText},
        {"RibbonText", &m_ribbon.buttonText},
        {"RibbonAccent", &m_ribbon.accent},
        {"BarFace", &globalData.clrBarFace},
        {"BarText", &globalData.clrBarText},
        {"BarShadow", &globalData.clrBarShadow},
        {"BarHilite", &globalData.clrBarHilite},
        {"Hilite", &globalData.clrHilite},
        {"TextHilite", &globalData.clrTextHilite},
        {"HotText", &globalData.clrHotText},
        {"Window", &globalData.clrWindow},
        {"WindowText", &globalData.clrWindowText},
        {"GrayedText", &globalData.clrGrayedText},
        {"ActiveCaption", &globalData.clrActiveCaption},
        {"CaptionText", &globalData.clrCaptionText},
    };
    for (pugi::xml_node color : style.children("COLOR"))
    {
        const char* name = color.attribute("name").as_string();
        for (const Entry& entry : entries)
        {
            if (std::strcmp(entry.name, name) == 0)
            {
                CBCGPTagManager::ParseColor(color.attribute("value").as_string(), *entry.target);
                break;
            }
        }
    }
    return TRUE;
}
