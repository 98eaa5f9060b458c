// The program's visual manager: style loading, colours, fonts and the ribbon's decoration.
#include "ZRVisualManager.h"

#include "CBCGPGlobalData.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPStyleLibrary.h"
#include "CBCGPTagManager.h"
#include "CDC.h"
#include "CString.h"
#include "VisualColorSource.h"
#include "WinModules.h"
#include "ZRAppInfo.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRViewToolBar.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdio>
#include <string>

IMPLEMENT_DYNCREATE(ZRVisualManager, CBCGPVisualManager2010)

namespace
{
constexpr COLORREF kTextColor = RGB(215, 210, 220);
constexpr COLORREF kHighlightedBarDark = RGB(242, 148, 0);
constexpr COLORREF kHighlightedBarLight = RGB(239, 176, 81);

// The report grid and the other controls drawn in the pack's look take their colours here.
class ManagerColorSource : public zr::VisualColorSource
{
public:
    explicit ManagerColorSource(const ZRVisualManager& manager) : m_manager(manager) {}
    COLORREF GetControlBackground() const override { return globalData.clrWindow; }
    COLORREF GetInactiveSelection() const override { return globalData.clrBarShadow; }
    COLORREF GetHeaderFace() const override { return m_manager.GetBarGradientLight(); }
    COLORREF GetLineColor() const override { return globalData.clrBarShadow; }

private:
    const ZRVisualManager& m_manager;
};

// A copy of the source font, its height times factor (toward zero); nothing while the source
// does not exist.
void CopyFont(CFont& target, const CFont& source, double factor = 1.0)
{
    if (target.IsCreated() || !source.IsCreated())
        return;
    LOGFONTA font{};
    source.GetLogFont(&font);
    font.lfHeight = LONG(double(font.lfHeight) * factor);
    target.CreateFontIndirect(&font);
}

std::string LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text.GetString();
}

// The logo's pixels drawn at the rectangle's top-left corner, fully opaque where the strip is.
void DrawLogo(CDC* pDC, const CBCGPToolBarImages& logo, const CRect& rect)
{
    HBITMAP strip = logo.GetImageWell();
    if (pDC == nullptr || pDC->m_pWxDC == nullptr || strip == nullptr)
        return;
    const LONG width = std::min<LONG>(rect.Width(), strip->Width());
    const LONG height = std::min<LONG>(rect.Height(), strip->Height());
    if (width <= 0 || height <= 0)
        return;
    wxImage image{int(width), int(height)};
    image.InitAlpha();
    for (LONG y = 0; y < height; ++y)
    {
        for (LONG x = 0; x < width; ++x)
        {
            const DWORD pixel = strip->At(x, y);
            image.SetRGB(int(x), int(y), (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
            image.SetAlpha(int(x), int(y), (pixel >> 24) & 0xFF);
        }
    }
    POINT origin{rect.left, rect.top};
    pDC->LPtoDP(&origin);
    pDC->m_pWxDC->DrawBitmap(wxBitmap(image), int(origin.x), int(origin.y), true);
}

void DrawLine(CDC* pDC, const std::string& text, CFont* font, CRect rect, UINT format)
{
    CFont* previous = pDC->SelectObject(font);
    pDC->DrawText(text.c_str(), &rect, format | DT_NOPREFIX);
    pDC->SelectObject(previous);
}
} // namespace

ZRVisualManager::ZRVisualManager() : m_pColorSource(std::make_unique<ManagerColorSource>(*this))
{
    m_Logo.SetImageSize(kLogoSize);
    m_Logo.Load(kLogoBitmap);
    m_pPreviousColorSource = zr::VisualColorSource::Install(m_pColorSource.get());
}

ZRVisualManager::~ZRVisualManager()
{
    if (&zr::VisualColorSource::Current() == m_pColorSource.get())
        zr::VisualColorSource::Install(m_pPreviousColorSource);
}

ZRVisualManager* ZRVisualMgr()
{
    return dynamic_cast<ZRVisualManager*>(CBCGPVisualManager::GetExistingInstance());
}

const char* ZRVisualManager::StyleFileName()
{
    static const std::string name = []
    {
        char version[16];
        std::snprintf(version, sizeof version, "%d%d", 22, 10);
        return std::string("BCGPStyleTavrimoCAD") + version + ".xml";
    }();
    return name.c_str();
}

BOOL ZRVisualManager::SetTavrimoCADStyle(LPCTSTR lpszPath)
{
    if (ZRVisualMgr() == nullptr)
    {
        SetStyle(VS2010_Black);
        return TRUE;
    }
    if (GetStyle() == VS2010_Black && GetResourceHandle() != nullptr)
        return TRUE;
    std::string folder = lpszPath != nullptr && *lpszPath != '\0' ? lpszPath : zr::ProgramFolder();
    std::string path = StyleFileName();
    if (!folder.empty())
    {
        if (folder.back() != '/' && folder.back() != '\\')
            folder += '/';
        path = folder + path;
    }
    const Style previous = GetStyle();
    CleanStyle();
    std::unique_ptr<CBCGPStyleLibrary> library = CBCGPStyleLibrary::Load(path);
    if (library == nullptr)
    {
        SetStyle(previous);
        return FALSE;
    }
    SetStyle(VS2010_Black);
    SetResourceHandle(std::move(library));
    return TRUE;
}

COLORREF ZRVisualManager::GetTavrimoOrange() const
{
    return globalData.clrHilite;
}

COLORREF ZRVisualManager::GetCaptionBarColor() const
{
    return globalData.clrActiveCaption;
}

CFont& ZRVisualManager::GetBoldFont()
{
    CopyFont(m_fontBold, globalData.fontBold);
    return m_fontBold;
}

CFont& ZRVisualManager::GetCaptionFont()
{
    CopyFont(m_fontCaption, globalData.fontCaption);
    return m_fontCaption;
}

CFont& ZRVisualManager::GetBigCaptionFont()
{
    CopyFont(m_fontBigCaption, globalData.fontCaption, 1.7);
    return m_fontBigCaption;
}

void ZRVisualManager::OnUpdateSystemColors()
{
    CleanUp();
    CBCGPVisualManager2003::OnUpdateSystemColors();
    SetStyleDefaults();
    if (globalData.IsStyleDisabled())
        return;
    if (GetResourceHandle() == nullptr)
        SetTavrimoCADStyle(nullptr);
    CBCGPStyleLibrary* library = GetResourceHandle();
    if (library == nullptr)
        return;
    CBCGPTagManager::SetBaseColor(m_clrBase, m_clrTarget);
    if (const std::string* style = library->FindStyle(GetStyleResourceID(GetStyle())))
        ParseStyleXML(*style);
    CBCGPTagManager::SetBaseColor(COLORREF(-1), COLORREF(-1));
}

void ZRVisualManager::OnFillBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                                          BOOL bNCArea)
{
    auto* viewBar = dynamic_cast<ZRViewToolBar*>(pBar);
    if (viewBar == nullptr || !viewBar->m_bHilite)
    {
        CBCGPVisualManager2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    const COLORREF dark = m_clrBarGradientDark;
    const COLORREF light = m_clrBarGradientLight;
    m_clrBarGradientDark = kHighlightedBarDark;
    m_clrBarGradientLight = kHighlightedBarLight;
    CBCGPVisualManager2010::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    m_clrBarGradientDark = dark;
    m_clrBarGradientLight = light;
}

COLORREF ZRVisualManager::OnDrawControlBarCaption(CDC* pDC, CWnd* pBar, BOOL bActive,
                                                  CRect rectCaption, CRect rectButtons)
{
    return CBCGPVisualManager2007::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption,
                                                           rectButtons);
}

COLORREF ZRVisualManager::GetMenuItemTextColor(CBCGPToolbarMenuButton* pButton, BOOL bHighlighted,
                                               BOOL bDisabled)
{
    if (bHighlighted)
        return bDisabled ? RGB(100, 100, 100) : RGB(0, 0, 0);
    return CBCGPVisualManager2007::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
}

CRect ZRVisualManager::LogoRect(const CBCGPRibbonCategory* pCategory, const CRect& rectCategory)
{
    if (pCategory == nullptr)
        return CRect();
    const int lastRight = pCategory->GetLastVisibleElementRight(rectCategory.right);
    if (rectCategory.Width() - kLogoSize.cx <= lastRight + 10)
        return CRect();
    const int top = rectCategory.top + 15;
    return CRect(rectCategory.right - kLogoSize.cx, top, rectCategory.right, top + kLogoSize.cy);
}

void ZRVisualManager::OnDrawRibbonCategory(CDC* pDC, CBCGPRibbonCategory* pCategory,
                                           CRect rectCategory)
{
    CBCGPVisualManager2010::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
    // The print-preview category shows the preview's own commands undecorated.
    if (pDC == nullptr || pCategory == nullptr || pCategory->IsPrintPreviewCategory())
        return;
    const CRect logo = LogoRect(pCategory, rectCategory);
    if (logo.IsRectEmpty())
        return;
    DrawLogo(pDC, m_Logo, logo);
    const std::string product = LoadText(3846) + " " + AppInfo().ExeVer().GetString();
    ZRBaseApplication* app = ZRApp();
    ZRBaseDocument* document = app != nullptr ? app->ActiveDoc() : nullptr;
    const bool editor = document != nullptr && document->IsEditorDoc();
    const COLORREF previousColor = pDC->SetTextColor(kTextColor);
    const int previousMode = pDC->SetBkMode(TRANSPARENT);
    if (editor)
        DrawLine(pDC, LoadText(3158), &GetBigCaptionFont(),
                 CRect(logo.left + 2, logo.top + 25, logo.right, logo.bottom + 35), DT_LEFT);
    else
        DrawLine(pDC, LoadText(3145), &GetCaptionFont(),
                 CRect(logo.left + 2, logo.top + 35, logo.right, logo.bottom + 45), DT_LEFT);
    DrawLine(pDC, product, &globalData.fontRegular,
             CRect(logo.left + 4, logo.top + 60, logo.right, logo.bottom + 70), DT_LEFT);
    if (AppInfo().IsBetaVersion())
        DrawLine(pDC, "BETA", &GetCaptionFont(),
                 CRect(logo.left, logo.top + 27, logo.right - 5, logo.bottom + 37), DT_RIGHT);
    pDC->SetBkMode(previousMode);
    pDC->SetTextColor(previousColor);
}

COLORREF ZRVisualManager::OnFillRibbonButton(CDC* pDC, CBCGPRibbonButton* pButton)
{
    const COLORREF color = CBCGPVisualManager2010::OnFillRibbonButton(pDC, pButton);
    if (pButton != nullptr && pButton->IsDisabled())
        return RGB(200, 200, 200);
    return color == COLORREF(-1) ? RGB(255, 255, 255) : color;
}

BOOL ZRVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CWnd* pButton, COLORREF& clrText)
{
    const BOOL drawn = CBCGPVisualManager2010::OnDrawPushButton(pDC, rect, pButton, clrText);
    clrText = RGB(0, 0, 0);
    return drawn;
}

CBCGPVisualManager::RibbonColors ZRVisualManager::GetRibbonColors() const
{
    RibbonColors colors = CBCGPVisualManager2010::GetRibbonColors();
    colors.tabText = kTextColor;
    colors.panelText = kTextColor;
    colors.buttonText = kTextColor;
    return colors;
}
