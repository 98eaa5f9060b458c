// The ribbon: categories and contexts, the active category, the quick-access toolbar, the
// backstage view, print preview, stored state and the command-update pass.
#include "CBCGPRibbonBar.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonBarWindow.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonUndoButton.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CString.h"
#include "CWinThread.h"
#include "ZRRegistry.h"

#include <algorithm>
#include <charconv>
#include <string>

IMPLEMENT_DYNAMIC(CBCGPRibbonBar, CWnd)

namespace
{
// The framework's print-preview commands and the name of the preview category.
constexpr UINT kPreviewClose = 0xE300;
constexpr UINT kPreviewNext = 0xE302;
constexpr UINT kPreviewPrev = 0xE303;
constexpr UINT kPreviewPrint = 0xE304;
constexpr UINT kPreviewZoomIn = 0xE305;
constexpr UINT kPreviewZoomOut = 0xE306;
constexpr UINT kPreviewCategoryName = 0xE3F0;
constexpr UINT kPreviewPanelPrint = 0xE3F1;
constexpr UINT kPreviewPanelZoom = 0xE3F2;
constexpr UINT kPreviewPanelPreview = 0xE3F3;

// The label of a command: the part of its string after the prompt.
CString CommandLabel(UINT id)
{
    CString text;
    text.LoadString(id);
    const int newline = text.Find('\n');
    return newline >= 0 ? text.Mid(newline + 1) : text;
}

CString StringOf(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// The command-update query of one element.
class RibbonCmdUI : public CCmdUI
{
public:
    explicit RibbonCmdUI(CBCGPBaseRibbonElement* element) : m_element(element) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_element->SetEnabledState(bOn);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        m_element->SetCheckedState(nCheck != 0);
    }
    void SetRadio(BOOL bOn) override
    {
        CCmdUI::SetRadio(bOn);
        m_element->SetCheckedState(bOn);
    }
    void SetText(LPCTSTR lpszText) override
    {
        CCmdUI::SetText(lpszText);
        m_element->SetText(lpszText);
    }

private:
    CBCGPBaseRibbonElement* m_element;
};

std::string StateKey(LPCTSTR profile, UINT id)
{
    return std::string(profile) + "\\BCGRibbonBar-" + std::to_string(id);
}

std::string ReadString(HKEY key, const char* name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::string();
    std::string text(size_t(size) + 1, '\0');
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS)
        return std::string();
    text.resize(std::min<size_t>(size, text.size()));
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

void WriteString(HKEY key, const char* name, const std::string& text)
{
    RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  DWORD(text.size() + 1));
}
} // namespace

CBCGPRibbonBar::CBCGPRibbonBar(BOOL bReplaceFrameCaption)
    : m_bReplaceFrameCaption(bReplaceFrameCaption)
{
}

CBCGPRibbonBar::~CBCGPRibbonBar()
{
    if (m_pWindow)
        DestroyWindow();
}

BOOL CBCGPRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || GetSafeHwnd() != nullptr || m_pFrame != nullptr)
        return FALSE;
    m_pFrame = pParentWnd;
    m_nID = nID;
    m_dwStyle = dwStyle;
    if (pParentWnd->m_pWxWindow == nullptr)
        return CreateHandle();
    m_pWindow = std::make_unique<Window>(*this);
    if (!m_pWindow->Create(pParentWnd, (dwStyle & WS_VISIBLE) != 0))
    {
        m_pWindow.reset();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CBCGPRibbonBar::DestroyWindow()
{
    if (!m_pWindow)
        return CWnd::DestroyWindow();
    m_pWindow->Destroy();
    m_pWindow.reset();
    return TRUE;
}

CBCGPRibbonCategory* CBCGPRibbonBar::AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                 UINT uiLargeImagesResID, SIZE sizeSmallImage,
                                                 SIZE sizeLargeImage, int nInsertAt)
{
    auto category = std::make_unique<CBCGPRibbonCategory>(
        this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
    CBCGPRibbonCategory* added = category.get();
    if (nInsertAt < 0 || nInsertAt >= GetCategoryCount())
        m_categories.push_back(std::move(category));
    else
        m_categories.insert(m_categories.begin() + nInsertAt, std::move(category));
    if (m_pActiveCategory == nullptr && IsCategoryShown(GetCategoryIndex(added)))
        m_pActiveCategory = added;
    return added;
}

CBCGPRibbonCategory* CBCGPRibbonBar::AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName,
                                                        UINT uiContextID, int nColor,
                                                        UINT uiSmallImagesResID,
                                                        UINT uiLargeImagesResID,
                                                        SIZE sizeSmallImage, SIZE sizeLargeImage)
{
    auto category = std::make_unique<CBCGPRibbonCategory>(
        this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
    category->SetContext(uiContextID, lpszContextName, nColor);
    category->SetVisible(FALSE);
    m_categories.push_back(std::move(category));
    return m_categories.back().get();
}

CBCGPRibbonCategory* CBCGPRibbonBar::GetCategory(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCategoryCount() ? m_categories[size_t(nIndex)].get()
                                                      : nullptr;
}

int CBCGPRibbonBar::GetCategoryIndex(const CBCGPRibbonCategory* pCategory) const
{
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        if (m_categories[size_t(i)].get() == pCategory)
            return i;
    }
    return -1;
}

int CBCGPRibbonBar::GetVisibleCategoryCount() const
{
    int count = 0;
    for (int i = 0; i < GetCategoryCount(); ++i)
        count += IsCategoryShown(i) ? 1 : 0;
    return count;
}

BOOL CBCGPRibbonBar::RemoveCategory(int nIndex)
{
    CBCGPRibbonCategory* category = GetCategory(nIndex);
    if (category == nullptr)
        return FALSE;
    // Copies on the quick-access toolbar take their pictures from the category.
    for (QATItem& item : m_qat)
    {
        if (item.imageCategory == category)
            item.imageCategory = nullptr;
    }
    if (m_pPrintPreviewCategory == category)
        m_pPrintPreviewCategory = nullptr;
    const bool wasActive = m_pActiveCategory == category;
    m_pActiveCategory = wasActive ? nullptr : m_pActiveCategory;
    if (m_pWindow)
        m_pWindow->DropPages();
    m_categories.erase(m_categories.begin() + nIndex);
    if (wasActive)
        ActivateFirstVisible();
    RecalcLayout();
    return TRUE;
}

void CBCGPRibbonBar::RemoveAllCategories()
{
    if (m_pWindow)
        m_pWindow->DropPages();
    m_qat.clear();
    m_pActiveCategory = nullptr;
    m_pPrintPreviewCategory = nullptr;
    m_categories.clear();
    m_pMainCategory.reset();
    m_bBackstageMode = FALSE;
}

BOOL CBCGPRibbonBar::IsCategoryShown(int nIndex) const
{
    const CBCGPRibbonCategory* category = GetCategory(nIndex);
    if (category == nullptr)
        return FALSE;
    if (m_bPrintPreview && m_pPrintPreviewCategory != nullptr)
        return category == m_pPrintPreviewCategory;
    if (category == m_pPrintPreviewCategory || category->IsPrintPreviewCategory())
        return FALSE;
    return category->IsVisible() && !m_CustomizationData.IsCategoryHidden(nIndex);
}

void CBCGPRibbonBar::ActivateFirstVisible()
{
    m_pActiveCategory = nullptr;
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        if (IsCategoryShown(i) && GetCategory(i)->GetContextID() == 0)
        {
            m_pActiveCategory = GetCategory(i);
            return;
        }
    }
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        if (IsCategoryShown(i))
        {
            m_pActiveCategory = GetCategory(i);
            return;
        }
    }
}

void CBCGPRibbonBar::SyncCategories()
{
    if (m_pActiveCategory == nullptr || !IsCategoryShown(GetCategoryIndex(m_pActiveCategory)))
        ActivateFirstVisible();
    if (m_pWindow)
        m_pWindow->SyncPages();
}

BOOL CBCGPRibbonBar::SetActiveCategory(CBCGPRibbonCategory* pCategory, BOOL bForceRestore)
{
    const int index = GetCategoryIndex(pCategory);
    if (index < 0 || !IsCategoryShown(index))
        return FALSE;
    m_pActiveCategory = pCategory;
    if (bForceRestore && m_bMinimized)
        SetMinimized(FALSE);
    SyncCategories();
    return TRUE;
}

void CBCGPRibbonBar::ShowCategory(int nIndex, BOOL bShow)
{
    if (CBCGPRibbonCategory* category = GetCategory(nIndex))
    {
        category->SetVisible(bShow);
        SyncCategories();
    }
}

void CBCGPRibbonBar::ShowContextCategories(UINT uiContextID, BOOL bShow)
{
    if (uiContextID == 0)
        return;
    for (const auto& category : m_categories)
    {
        if (category->GetContextID() == uiContextID)
            category->SetVisible(bShow);
    }
    SyncCategories();
}

BOOL CBCGPRibbonBar::ActivateContextCategory(UINT uiContextID)
{
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        if (GetCategory(i)->GetContextID() == uiContextID && uiContextID != 0 && IsCategoryShown(i))
            return SetActiveCategory(GetCategory(i));
    }
    return FALSE;
}

BOOL CBCGPRibbonBar::HideAllContextCategories()
{
    BOOL hidden = FALSE;
    for (const auto& category : m_categories)
    {
        if (category->GetContextID() != 0 && category->IsVisible())
        {
            category->SetVisible(FALSE);
            hidden = TRUE;
        }
    }
    SyncCategories();
    return hidden;
}

CBCGPRibbonCategory* CBCGPRibbonBar::AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                     UINT uiLargeImagesResID, SIZE sizeSmallImage,
                                                     SIZE sizeLargeImage)
{
    m_pMainCategory = std::make_unique<CBCGPRibbonCategory>(
        this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
    if (m_strMainButton.empty())
        m_strMainButton = m_pMainCategory->GetName();
    return m_pMainCategory.get();
}

void CBCGPRibbonBar::SetMainButtonText(LPCTSTR lpszText)
{
    m_strMainButton = lpszText != nullptr ? lpszText : "";
}

void CBCGPRibbonBar::SetBackstageViewActve(BOOL bOn)
{
    bOn = bOn ? TRUE : FALSE;
    if (!m_bBackstageMode || m_pMainCategory == nullptr || bOn == m_bBackstageActive)
        return;
    BeforeSetBackstageViewActve(bOn);
    m_bBackstageActive = bOn;
    if (m_pWindow)
        m_pWindow->ShowBackstage(bOn != FALSE);
    AfterSetBackstageViewActve(bOn);
}

void CBCGPRibbonBar::BeforeSetBackstageViewActve(BOOL) {}

void CBCGPRibbonBar::AfterSetBackstageViewActve(BOOL) {}

CBCGPRibbonCategory* CBCGPRibbonBar::AddPrintPreviewCategory()
{
    auto category = std::make_unique<CBCGPRibbonCategory>(
        this, StringOf(kPreviewCategoryName).GetString(), 0, 0);
    category->SetPrintPreviewCategory(TRUE);
    CBCGPRibbonPanel* print = category->AddPanel(StringOf(kPreviewPanelPrint));
    print->Add(new CBCGPRibbonButton(kPreviewPrint, CommandLabel(kPreviewPrint)));
    CBCGPRibbonPanel* zoom = category->AddPanel(StringOf(kPreviewPanelZoom));
    zoom->Add(new CBCGPRibbonButton(kPreviewZoomIn, CommandLabel(kPreviewZoomIn)));
    zoom->Add(new CBCGPRibbonButton(kPreviewZoomOut, CommandLabel(kPreviewZoomOut)));
    CBCGPRibbonPanel* preview = category->AddPanel(StringOf(kPreviewPanelPreview));
    preview->Add(new CBCGPRibbonButton(kPreviewPrev, CommandLabel(kPreviewPrev)));
    preview->Add(new CBCGPRibbonButton(kPreviewNext, CommandLabel(kPreviewNext)));
    preview->Add(new CBCGPRibbonButton(kPreviewClose, CommandLabel(kPreviewClose)));
    m_categories.push_back(std::move(category));
    m_pPrintPreviewCategory = m_categories.back().get();
    return m_pPrintPreviewCategory;
}

void CBCGPRibbonBar::SetPrintPreviewCategory(CBCGPRibbonCategory* pCategory)
{
    if (pCategory != nullptr && GetCategoryIndex(pCategory) < 0)
        return;
    m_pPrintPreviewCategory = pCategory;
    SyncCategories();
}

void CBCGPRibbonBar::SetPrintPreviewMode(BOOL bSet)
{
    bSet = bSet ? TRUE : FALSE;
    if (bSet == m_bPrintPreview)
        return;
    m_bPrintPreview = bSet;
    if (bSet && m_pPrintPreviewCategory != nullptr)
        m_pActiveCategory = m_pPrintPreviewCategory;
    SyncCategories();
}

std::unique_ptr<CBCGPBaseRibbonElement>
CBCGPRibbonBar::CopyElement(const CBCGPBaseRibbonElement& source)
{
    CObject* object = source.GetRuntimeClass()->CreateObject();
    std::unique_ptr<CBCGPBaseRibbonElement> copy(dynamic_cast<CBCGPBaseRibbonElement*>(object));
    if (!copy)
    {
        delete object;
        return nullptr;
    }
    copy->CopyFrom(source);
    return copy;
}

void CBCGPRibbonBar::SetQuickAccessCommands(const std::vector<UINT>& commands)
{
    m_qat.clear();
    for (UINT id : commands)
        AddToQAT(id);
    if (m_pWindow)
        m_pWindow->SyncQAT();
}

std::vector<UINT> CBCGPRibbonBar::GetQuickAccessCommands() const
{
    std::vector<UINT> commands;
    for (const QATItem& item : m_qat)
        commands.push_back(item.element->GetID());
    return commands;
}

BOOL CBCGPRibbonBar::AddToQAT(UINT uiCmdID)
{
    CBCGPBaseRibbonElement* source = FindByID(uiCmdID);
    if (source == nullptr || !source->CanBeAddedToQAT())
        return FALSE;
    for (const QATItem& item : m_qat)
    {
        if (item.element->GetID() == uiCmdID)
            return FALSE;
    }
    std::unique_ptr<CBCGPBaseRibbonElement> copy = CopyElement(*source);
    if (!copy)
        return FALSE;
    copy->SetContainers(nullptr, this, nullptr);
    m_qat.push_back({std::move(copy), source->GetParentCategory()});
    if (m_pWindow)
        m_pWindow->SyncQAT();
    return TRUE;
}

BOOL CBCGPRibbonBar::RemoveFromQAT(UINT uiCmdID)
{
    for (auto it = m_qat.begin(); it != m_qat.end(); ++it)
    {
        if (it->element->GetID() == uiCmdID)
        {
            m_qat.erase(it);
            if (m_pWindow)
                m_pWindow->SyncQAT();
            return TRUE;
        }
    }
    return FALSE;
}

CBCGPBaseRibbonElement* CBCGPRibbonBar::GetQATElement(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetQATElementCount() ? m_qat[size_t(nIndex)].element.get()
                                                        : nullptr;
}

CBCGPBaseRibbonElement* CBCGPRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly) const
{
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        if (bVisibleOnly && !IsCategoryShown(i))
            continue;
        if (CBCGPBaseRibbonElement* element = GetCategory(i)->FindByID(uiCmdID))
            return element;
    }
    return m_pMainCategory != nullptr ? m_pMainCategory->FindByID(uiCmdID) : nullptr;
}

void CBCGPRibbonBar::GetElementsByID(UINT uiCmdID,
                                     std::vector<CBCGPBaseRibbonElement*>& elements) const
{
    std::vector<CBCGPBaseRibbonElement*> all;
    for (const auto& category : m_categories)
        category->GetElements(all);
    if (m_pMainCategory)
        m_pMainCategory->GetElements(all);
    for (CBCGPBaseRibbonElement* element : all)
    {
        if (element->GetID() == uiCmdID)
            elements.push_back(element);
    }
}

int CBCGPRibbonBar::ReplaceRibbonElementByID(UINT uiCmdID, CBCGPBaseRibbonElement& newElement,
                                             BOOL bCopyContent)
{
    int replaced = 0;
    std::vector<CBCGPRibbonCategory*> categories;
    for (const auto& category : m_categories)
        categories.push_back(category.get());
    if (m_pMainCategory)
        categories.push_back(m_pMainCategory.get());
    for (CBCGPRibbonCategory* category : categories)
    {
        for (int p = 0; p < category->GetPanelCount(); ++p)
        {
            CBCGPRibbonPanel* panel = category->GetPanel(p);
            for (int i = 0; i < panel->GetCount(); ++i)
            {
                CBCGPBaseRibbonElement* old = panel->GetElement(i);
                if (old->GetID() != uiCmdID)
                    continue;
                std::unique_ptr<CBCGPBaseRibbonElement> copy = CopyElement(newElement);
                if (!copy)
                    continue;
                if (bCopyContent)
                    copy->CopyFrom(*old);
                if (m_pWindow)
                    m_pWindow->DropPages();
                panel->Replace(i, copy.release());
                ++replaced;
            }
        }
    }
    if (replaced > 0)
        RecalcLayout();
    return replaced;
}

void CBCGPRibbonBar::EnableToolTips(BOOL bEnable, BOOL bEnableDescr)
{
    m_bToolTip = bEnable;
    m_bToolTipDescr = bEnableDescr;
    // The tooltips are set when the pages are built.
    if (m_pWindow)
    {
        m_pWindow->MarkDirty();
        m_pWindow->Rebuild();
    }
}

void CBCGPRibbonBar::EnableMinimizeButton(BOOL bEnable)
{
    m_bMinimizeButton = bEnable;
    if (m_pWindow)
        m_pWindow->SyncOptions();
}

void CBCGPRibbonBar::SetMinimized(BOOL bMinimized)
{
    m_bMinimized = bMinimized ? TRUE : FALSE;
    if (m_pWindow)
        m_pWindow->SyncOptions();
}

BOOL CBCGPRibbonBar::LoadState(LPCTSTR lpszProfileName, int, UINT uiID)
{
    if (lpszProfileName == nullptr)
        return FALSE;
    HKEY key = nullptr;
    const std::string path = StateKey(lpszProfileName, uiID == UINT(-1) ? m_nID : uiID);
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD minimized = 0;
    DWORD type = 0;
    DWORD size = sizeof minimized;
    if (RegQueryValueEx(key, "IsMinimized", nullptr, &type, reinterpret_cast<BYTE*>(&minimized),
                        &size) == ERROR_SUCCESS &&
        type == REG_DWORD && m_bMinimizeButton)
        m_bMinimized = minimized != 0;
    const std::string qat = ReadString(key, "QuickAccessToolbar");
    m_CustomizationData.FromText(ReadString(key, "HiddenCategories"));
    RegCloseKey(key);
    std::vector<UINT> commands;
    size_t start = 0;
    while (start < qat.size())
    {
        size_t end = qat.find(',', start);
        if (end == std::string::npos)
            end = qat.size();
        UINT id = 0;
        if (std::from_chars(qat.data() + start, qat.data() + end, id).ec == std::errc())
            commands.push_back(id);
        start = end + 1;
    }
    SetQuickAccessCommands(commands);
    SyncCategories();
    if (m_pWindow)
        m_pWindow->SyncOptions();
    return TRUE;
}

BOOL CBCGPRibbonBar::SaveState(LPCTSTR lpszProfileName, int, UINT uiID)
{
    if (lpszProfileName == nullptr)
        return FALSE;
    HKEY key = nullptr;
    const std::string path = StateKey(lpszProfileName, uiID == UINT(-1) ? m_nID : uiID);
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const DWORD minimized = m_bMinimized ? 1 : 0;
    RegSetValueEx(key, "IsMinimized", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&minimized),
                  sizeof minimized);
    std::string qat;
    for (UINT id : GetQuickAccessCommands())
    {
        if (!qat.empty())
            qat += ',';
        qat += std::to_string(id);
    }
    WriteString(key, "QuickAccessToolbar", qat);
    WriteString(key, "HiddenCategories", m_CustomizationData.ToText());
    RegCloseKey(key);
    return TRUE;
}

void CBCGPRibbonBar::RecalcLayout()
{
    SyncCategories();
    if (m_pWindow)
        m_pWindow->Rebuild();
}

void CBCGPRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    std::vector<CBCGPBaseRibbonElement*> elements;
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->GetElements(elements);
    for (const QATItem& item : m_qat)
        elements.push_back(item.element.get());
    if (m_pMainCategory)
        m_pMainCategory->GetElements(elements);
    for (CBCGPBaseRibbonElement* element : elements)
    {
        const UINT id = element->GetID();
        if (id == 0 || id == UINT(-1) || element->IsSeparator())
            continue;
        RibbonCmdUI state(element);
        state.m_nID = id;
        state.m_pOther = this;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    if (m_pWindow)
        m_pWindow->SyncStates(elements);
}

void CBCGPRibbonBar::OnIdleUpdateCmdUI()
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrame);
    if (frame == nullptr)
        frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    OnUpdateCmdUI(frame, TRUE);
}

void CBCGPRibbonBar::ShowElementMenu(CBCGPRibbonButton* pButton)
{
    if (m_pWindow && pButton != nullptr)
        m_pWindow->ShowElementMenu(pButton);
}

void CBCGPRibbonBar::ShowUndoList(CBCGPRibbonUndoButton* pButton)
{
    if (m_pWindow && pButton != nullptr)
        m_pWindow->ShowUndoList(pButton);
}

void CBCGPRibbonBar::UpdateElementRects(CBCGPRibbonCategory* pCategory)
{
    if (m_pWindow && pCategory != nullptr)
        m_pWindow->UpdateElementRects(pCategory);
}

void CBCGPRibbonBar::OnChangeVisualManager()
{
    if (m_pWindow)
        m_pWindow->ApplyVisualManager();
}
