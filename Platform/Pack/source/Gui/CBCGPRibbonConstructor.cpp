// Building a ribbon bar from a description.
#include "CBCGPRibbonConstructor.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonUndoButton.h"

namespace
{
SIZE SizeOr(const SIZE& size, LONG fallback)
{
    return SIZE{size.cx > 0 ? size.cx : fallback, size.cy > 0 ? size.cy : fallback};
}

void LoadStrip(CBCGPToolBarImages& images, const CBCGPRibbonInfo::XImage& image, LONG fallback)
{
    images.SetImageSize(SizeOr(image.m_Size, fallback));
    if (image.m_ID.m_Value != 0)
        images.Load(image.m_ID.m_Value);
    else if (!image.m_ID.m_Name.empty())
        images.LoadResource(image.m_ID.m_Name.c_str());
}
} // namespace

CBCGPRibbonConstructor::CBCGPRibbonConstructor(const CBCGPRibbonInfo& info) : m_Info(info) {}

CBCGPRibbonConstructor::~CBCGPRibbonConstructor() = default;

CBCGPBaseRibbonElement*
CBCGPRibbonConstructor::CreateElement(const CBCGPRibbonInfo::XElement& info) const
{
    CBCGPBaseRibbonElement* element = nullptr;
    const std::string& type = info.m_strType;
    if (type == "SEPARATOR")
        return new CBCGPRibbonSeparator;
    if (type == "BUTTON")
        element = new CBCGPRibbonButton(info.m_ID.m_Value, info.m_strText.c_str(),
                                        info.m_nSmallImageIndex, info.m_nLargeImageIndex);
    else if (type == "BUTTON_UNDO")
        element = new CBCGPRibbonUndoButton(info.m_ID.m_Value, info.m_strText.c_str(),
                                            info.m_nSmallImageIndex, info.m_nLargeImageIndex);
    else if (type == "EDIT")
        element = new CBCGPRibbonEdit(info.m_ID.m_Value, info.m_nWidth > 0 ? info.m_nWidth : 60,
                                      info.m_strText.c_str(), info.m_nSmallImageIndex);
    else if (type == "COMBOBOX")
    {
        auto* combo = new CBCGPRibbonComboBox(info.m_ID.m_Value, info.m_bHasEditBox, info.m_nWidth,
                                              info.m_strText.c_str(), info.m_nSmallImageIndex);
        for (const auto& [text, data] : info.m_Items)
            combo->AddItem(text.c_str(), data);
        element = combo;
    }
    if (element == nullptr)
        return nullptr;
    element->SetKeys(info.m_strKeys.c_str());
    element->SetToolTipText(info.m_strToolTip.c_str());
    element->SetDescription(info.m_strDescription.c_str());
    if (auto* button = dynamic_cast<CBCGPRibbonButton*>(element))
    {
        button->SetAlwaysLargeImage(info.m_bIsAlwaysLarge);
        button->SetDefaultCommand(info.m_bIsDefaultCommand);
        for (const CBCGPRibbonInfo::XElement& sub : info.m_SubItems)
        {
            if (CBCGPBaseRibbonElement* item = CreateElement(sub))
                button->AddSubItem(item);
        }
    }
    return element;
}

void CBCGPRibbonConstructor::LoadImages(CBCGPRibbonCategory& category,
                                        const CBCGPRibbonInfo::XCategory& info) const
{
    LoadStrip(category.GetSmallImages(), info.m_SmallImages, 16);
    LoadStrip(category.GetLargeImages(), info.m_LargeImages, 32);
    category.SetImagesScaled(!info.m_SmallImages.m_bDontScale, !info.m_LargeImages.m_bDontScale);
}

void CBCGPRibbonConstructor::ConstructCategory(CBCGPRibbonCategory& category,
                                               const CBCGPRibbonInfo::XCategory& info) const
{
    category.SetKeys(info.m_strKeys.c_str());
    LoadImages(category, info);
    for (const CBCGPRibbonInfo::XPanel& panelInfo : info.m_arPanels)
    {
        CBCGPRibbonPanel* panel =
            category.AddPanel(panelInfo.m_strName.c_str(), panelInfo.m_nImageIndex);
        panel->SetKeys(panelInfo.m_strKeys.c_str());
        for (const CBCGPRibbonInfo::XElement& element : panelInfo.m_arElements)
        {
            if (CBCGPBaseRibbonElement* made = CreateElement(element))
                panel->Add(made);
        }
    }
    if (!info.m_arElements.empty())
    {
        CBCGPRibbonPanel* panel = category.AddPanel("");
        for (const CBCGPRibbonInfo::XElement& element : info.m_arElements)
        {
            if (CBCGPBaseRibbonElement* made = CreateElement(element))
                panel->Add(made);
        }
    }
}

void CBCGPRibbonConstructor::ConstructRibbonBar(CBCGPRibbonBar& bar) const
{
    const CBCGPRibbonInfo::XRibbonBar& info = m_Info.GetRibbonBar();
    bar.RemoveAllCategories();
    bar.SetMainButtonText(info.m_MainButton.m_strText.c_str());
    if (info.m_bHasMainCategory)
    {
        CBCGPRibbonCategory* main =
            bar.AddMainCategory(info.m_MainCategory.m_strName.c_str(), 0, 0);
        ConstructCategory(*main, info.m_MainCategory);
        bar.SetBackstageMode(info.m_bBackstageMode);
    }
    for (const CBCGPRibbonInfo::XCategory& categoryInfo : info.m_arCategories)
    {
        CBCGPRibbonCategory* category = bar.AddCategory(categoryInfo.m_strName.c_str(), 0, 0);
        ConstructCategory(*category, categoryInfo);
    }
    for (const CBCGPRibbonInfo::XContext& context : info.m_arContexts)
    {
        for (const CBCGPRibbonInfo::XCategory& categoryInfo : context.m_arCategories)
        {
            CBCGPRibbonCategory* category =
                bar.AddContextCategory(categoryInfo.m_strName.c_str(), context.m_strText.c_str(),
                                       context.m_ID.m_Value, context.m_Color, 0, 0);
            ConstructCategory(*category, categoryInfo);
        }
    }
    bar.SetQuickAccessCommands(info.m_arQATItems);
    bar.RecalcLayout();
}
