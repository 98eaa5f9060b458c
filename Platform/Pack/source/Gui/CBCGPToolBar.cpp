// Tool bars: their buttons, the resource they load, the layout, commands and stored state.
#include "CBCGPToolBar.h"

#include "CArchive.h"
#include "CBCGPToolbarMenuButton.h"
#include "CCmdUI.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CString.h"
#include "CWinApp.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

IMPLEMENT_SERIAL(CBCGPToolBar, CWnd, 1)

BEGIN_MESSAGE_MAP(CBCGPToolBar, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
CSize g_sizeButton{23, 22};
CSize g_sizeImage{16, 15};
CBCGPToolBarImages* g_pUserImages = nullptr;

// The most buttons a bar's stored state may hold.
constexpr DWORD kMaxStoredButtons = 4096;

// The state query of one button: the handler's state goes to the button's style (and its
// control window).
class ToolbarCmdUI : public CCmdUI
{
public:
    explicit ToolbarCmdUI(CBCGPToolbarButton* button) : m_pButton(button) {}

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        if (bOn)
            m_pButton->m_nStyle &= ~TBBS_DISABLED;
        else
            m_pButton->m_nStyle |= TBBS_DISABLED;
        m_pButton->EnableWindow(bOn);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        if (nCheck != 0)
            m_pButton->m_nStyle |= TBBS_CHECKED;
        else
            m_pButton->m_nStyle &= ~TBBS_CHECKED;
    }

private:
    CBCGPToolbarButton* m_pButton;
};

CFrameWnd* NearestFrame(const CBCGPToolBar* bar)
{
    for (CWnd* parent = bar->GetParentWnd(); parent != nullptr; parent = parent->GetParent())
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

// The words and numbers of a tool-bar resource.
std::vector<std::string> ToolbarWords(const char* text, std::size_t size)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= size; ++i)
    {
        const char c = i < size ? text[i] : ' ';
        if (c == '#' || (c == '/' && i + 1 < size && text[i + 1] == '/'))
        {
            while (i < size && text[i] != '\n')
                ++i;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
        {
            word += c;
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
    }
    return words;
}

bool ToolbarNumber(const std::string& word, long& value, long limit)
{
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0])))
        return false;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(word.c_str(), &end, 0);
    if (*end != '\0' || number > static_cast<unsigned long long>(limit))
        return false;
    value = long(number);
    return true;
}

bool SameWord(std::string word, const char* upper)
{
    for (char& c : word)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return word == upper;
}
} // namespace

CBCGPToolBar::CBCGPToolBar() = default;

CBCGPToolBar::~CBCGPToolBar()
{
    RemoveAllButtons();
    // The toolkit window must not outlive the object its events go to.
    zr::DestroyWxWindow(this);
}

CBCGPToolbarButton* CBCGPToolBar::GetButton(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return nullptr;
    return m_Buttons[std::size_t(iIndex)];
}

int CBCGPToolBar::CommandToIndex(UINT nIDFind, int iIndexFirst) const
{
    for (int i = std::max(iIndexFirst, 0); i < GetCount(); ++i)
    {
        const CBCGPToolbarButton* button = m_Buttons[std::size_t(i)];
        if (!button->IsSeparator() && button->m_nID == nIDFind)
            return i;
    }
    return -1;
}

void CBCGPToolBar::AddButton(CBCGPToolbarButton* pButton, int iInsertAt)
{
    if (iInsertAt < 0 || iInsertAt > GetCount())
        iInsertAt = GetCount();
    m_Buttons.insert(m_Buttons.begin() + iInsertAt, pButton);
    pButton->OnChangeParentWnd(this);
}

int CBCGPToolBar::InsertButton(const CBCGPToolbarButton& button, int iInsertAt)
{
    CObject* made = button.GetRuntimeClass()->CreateObject();
    auto* copy = dynamic_cast<CBCGPToolbarButton*>(made);
    if (copy == nullptr)
    {
        delete made;
        return -1;
    }
    copy->CopyFrom(button);
    if (iInsertAt < 0 || iInsertAt > GetCount())
        iInsertAt = GetCount();
    AddButton(copy, iInsertAt);
    return iInsertAt;
}

int CBCGPToolBar::InsertSeparator(int iInsertAt)
{
    CBCGPToolbarButton separator;
    separator.m_nStyle = TBBS_SEPARATOR;
    return InsertButton(separator, iInsertAt);
}

BOOL CBCGPToolBar::RemoveButton(int iIndex)
{
    CBCGPToolbarButton* button = GetButton(iIndex);
    if (button == nullptr)
        return FALSE;
    m_Buttons.erase(m_Buttons.begin() + iIndex);
    button->OnChangeParentWnd(nullptr);
    delete button;
    return TRUE;
}

void CBCGPToolBar::RemoveAllButtons()
{
    while (!m_Buttons.empty())
        RemoveButton(GetCount() - 1);
}

int CBCGPToolBar::ReplaceButton(UINT uiCmd, const CBCGPToolbarButton& button, BOOL bAll)
{
    int replaced = 0;
    for (int i = CommandToIndex(uiCmd); i >= 0; i = CommandToIndex(uiCmd, i + 1))
    {
        CRect rect = m_Buttons[std::size_t(i)]->Rect();
        const BOOL visible = m_Buttons[std::size_t(i)]->IsVisible();
        RemoveButton(i);
        if (InsertButton(button, i) < 0)
            break;
        m_Buttons[std::size_t(i)]->m_rect = rect;
        m_Buttons[std::size_t(i)]->m_bVisible = visible;
        ++replaced;
        if (!bAll)
            break;
    }
    if (replaced > 0)
        AdjustLayout();
    return replaced;
}

void CBCGPToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    const CBCGPToolbarButton* button = GetButton(nIndex);
    *lpRect = button != nullptr ? RECT(button->Rect()) : RECT{0, 0, 0, 0};
}

BOOL CBCGPToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT uiHotResID)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("TOOLBAR", uiResID);
    if (resource == nullptr ||
        !LoadToolBarText(reinterpret_cast<const char*>(resource->data), resource->size))
        return FALSE;
    m_bLocked = bLocked;
    m_Images.SetImageSize(GetImageSize());
    if (!m_Images.Load(uiResID))
        m_Images.Clear();
    m_HotImages.SetImageSize(GetImageSize());
    if (uiHotResID == 0 || !m_HotImages.Load(uiHotResID))
        m_HotImages.Clear();
    AdjustLayout();
    return TRUE;
}

BOOL CBCGPToolBar::LoadToolBarText(const char* text, std::size_t size)
{
    if (text == nullptr)
        return FALSE;
    const std::vector<std::string> words = ToolbarWords(text, size);
    long width = 0;
    long height = 0;
    std::size_t at = 0;
    auto next = [&](std::string& out)
    {
        if (at >= words.size())
            return false;
        out = words[at++];
        return true;
    };
    std::string word;
    if (!next(word) || !SameWord(word, "TOOLBAR") || !next(word) ||
        !ToolbarNumber(word, width, 1024) || !next(word) || !ToolbarNumber(word, height, 1024) ||
        width < 1 || height < 1 || !next(word) || !SameWord(word, "BEGIN"))
        return FALSE;
    std::vector<std::unique_ptr<CBCGPToolbarButton>> buttons;
    int image = 0;
    bool ended = false;
    while (next(word))
    {
        if (SameWord(word, "END"))
        {
            ended = true;
            break;
        }
        if (SameWord(word, "SEPARATOR"))
        {
            auto separator = std::make_unique<CBCGPToolbarButton>();
            separator->m_nStyle = TBBS_SEPARATOR;
            buttons.push_back(std::move(separator));
            continue;
        }
        long id = 0;
        if (!SameWord(word, "BUTTON") || !next(word) || !ToolbarNumber(word, id, 0xFFFF) || id == 0)
            return FALSE;
        buttons.push_back(std::make_unique<CBCGPToolbarButton>(UINT(id), image++));
    }
    if (!ended || at != words.size())
        return FALSE;
    RemoveAllButtons();
    m_sizeImageLocked = CSize(int(width), int(height));
    for (auto& button : buttons)
        AddButton(button.release(), -1);
    return TRUE;
}

CSize CBCGPToolBar::GetImageSize() const
{
    if (m_sizeImageLocked.cx > 0 && m_sizeImageLocked.cy > 0)
        return m_sizeImageLocked;
    return g_sizeImage;
}

CSize CBCGPToolBar::GetButtonSize() const
{
    // A button holds its image with a margin of 3 pixels on every side.
    const CSize image = GetImageSize();
    return CSize(std::max(g_sizeButton.cx, image.cx + 6), std::max(g_sizeButton.cy, image.cy + 6));
}

void CBCGPToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    if (sizeButton.cx > 0 && sizeButton.cy > 0)
        g_sizeButton = sizeButton;
    if (sizeImage.cx > 0 && sizeImage.cy > 0)
        g_sizeImage = sizeImage;
}

CSize CBCGPToolBar::GetDefaultButtonSize()
{
    return g_sizeButton;
}

CSize CBCGPToolBar::GetDefaultImageSize()
{
    return g_sizeImage;
}

void CBCGPToolBar::SetUserImages(CBCGPToolBarImages* pUserImages)
{
    g_pUserImages = pUserImages;
}

CBCGPToolBarImages* CBCGPToolBar::GetUserImages()
{
    return g_pUserImages;
}

void CBCGPToolBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

void CBCGPToolBar::AdjustLocations()
{
    const CSize button = GetButtonSize();
    int x = m_cxLeftBorder;
    for (CBCGPToolbarButton* item : m_Buttons)
    {
        if (!item->IsVisible())
            continue;
        const SIZE size = item->OnCalculateSize(nullptr, button, TRUE);
        item->m_rect = CRect(x, m_cyTopBorder, x + size.cx, m_cyTopBorder + size.cy);
        x += size.cx;
    }
}

CSize CBCGPToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    const CSize button = GetButtonSize();
    int width = m_cxLeftBorder + m_cxRightBorder;
    for (CBCGPToolbarButton* item : m_Buttons)
    {
        if (item->IsVisible())
            width += item->OnCalculateSize(nullptr, button, bHorz).cx;
    }
    return CSize(width, button.cy + m_cyTopBorder + m_cyBottomBorder);
}

void CBCGPToolBar::AdjustLayout()
{
    // A layout may resize the window, whose size message would lay it out again.
    if (m_bInLayout)
        return;
    m_bInLayout = true;
    AdjustLocations();
    SyncWindow();
    m_bInLayout = false;
    Invalidate(FALSE);
}

void CBCGPToolBar::UpdateTooltips()
{
    SyncWindow();
}

CWnd* CBCGPToolBar::GetOwner() const
{
    return m_pOwner != nullptr ? m_pOwner : m_pParentWnd;
}

BOOL CBCGPToolBar::SendCommand(UINT nID)
{
    CWnd* owner = GetOwner();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr)
        return FALSE;
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    return TRUE;
}

void CBCGPToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateButtons(pTarget, bDisableIfNoHndler);
}

void CBCGPToolBar::UpdateButtons(CCmdTarget* target, BOOL bDisableIfNoHndler)
{
    if (target == nullptr)
        return;
    // A handler may change the bar: walk a copy and skip buttons that went.
    const std::vector<CBCGPToolbarButton*> buttons = m_Buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        CBCGPToolbarButton* button = buttons[i];
        if (std::find(m_Buttons.begin(), m_Buttons.end(), button) == m_Buttons.end() ||
            button->IsSeparator() || button->m_nID == 0)
            continue;
        ToolbarCmdUI state(button);
        state.m_nID = button->m_nID;
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(buttons.size());
        state.m_pOther = this;
        state.DoUpdate(target, bDisableIfNoHndler);
    }
    SyncWindow();
}

void CBCGPToolBar::OnIdleUpdateCmdUI()
{
    auto* target = dynamic_cast<CFrameWnd*>(m_pOwner);
    if (target == nullptr)
        target = NearestFrame(this);
    if (target == nullptr)
        target = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    OnUpdateCmdUI(target, TRUE);
}

void CBCGPToolBar::OnButtonClick(int iIndex, BOOL bDropDown)
{
    CBCGPToolbarButton* button = GetButton(iIndex);
    if (button == nullptr || button->IsSeparator() || (button->m_nStyle & TBBS_DISABLED))
        return;
    // A drop-down part, or a drop-down button without a command of its own, opens its menu.
    if ((bDropDown || (button->IsDropDown() && button->m_nID == 0)) && button->OnClick(this, FALSE))
        return;
    if (!bDropDown && button->m_nID != 0)
        SendCommand(button->m_nID);
}

void CBCGPToolBar::OnFillBackground(CDC*) {}

void CBCGPToolBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(m_Buttons.size());
        for (CBCGPToolbarButton* button : m_Buttons)
        {
            ar << CString(button->GetRuntimeClass()->m_lpszClassName);
            button->Serialize(ar);
        }
        return;
    }
    DWORD count = 0;
    ar >> count;
    if (count > kMaxStoredButtons)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<std::unique_ptr<CBCGPToolbarButton>> buttons;
    for (DWORD i = 0; i < count; ++i)
    {
        CString className;
        ar >> className;
        CRuntimeClass* runtimeClass = CRuntimeClass::FromName(className.GetString());
        if (runtimeClass == nullptr ||
            !runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CBCGPToolbarButton)))
            throw CArchiveException(CArchiveException::badClass);
        CObject* made = runtimeClass->CreateObject();
        std::unique_ptr<CBCGPToolbarButton> button(dynamic_cast<CBCGPToolbarButton*>(made));
        if (button == nullptr)
        {
            delete made;
            throw CArchiveException(CArchiveException::badClass);
        }
        button->Serialize(ar);
        buttons.push_back(std::move(button));
    }
    if (!CanBeRestored())
        return;
    RemoveAllButtons();
    for (auto& button : buttons)
        AddButton(button.release(), -1);
    AdjustLayout();
}

BOOL CBCGPToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd* owner = GetOwner();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr)
        return CWnd::OnCommand(wParam, lParam);
    owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

void CBCGPToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
}

void CBCGPToolBar::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CBCGPToolBar::OnSize(UINT, int, int)
{
    AdjustLayout();
}
