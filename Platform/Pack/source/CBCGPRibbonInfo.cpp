// Ribbon descriptions: reading their XML and finding them among the resources.
#include "CBCGPRibbonInfo.h"

#include "ZRResourceTable.h"

#include <pugixml.hpp>

#include <cstring>

namespace
{
constexpr size_t kMaxDescription = 4 * 1024 * 1024;
constexpr size_t kMaxNodes = 100000;

// Sub-items of sub-items are read to this depth only.
constexpr int kMaxSubItemDepth = 4;

// Counts the nodes below the node (without recursion: any depth is fine), stopping past the
// limit.
size_t CountNodes(const pugi::xml_node& node, size_t limit)
{
    size_t count = 0;
    pugi::xml_node current = node.first_child();
    while (current && count <= limit)
    {
        ++count;
        if (current.first_child())
        {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current == node)
            break;
        current = current.next_sibling();
    }
    return count;
}

CBCGPRibbonInfo::XID ReadID(const pugi::xml_node& node)
{
    CBCGPRibbonInfo::XID id;
    id.m_Name = node.attribute("name").as_string();
    id.m_Value = node.attribute("id").as_uint();
    return id;
}

CBCGPRibbonInfo::XImage ReadImage(const pugi::xml_node& node)
{
    CBCGPRibbonInfo::XImage image;
    if (!node)
        return image;
    image.m_ID = ReadID(node);
    image.m_bDontScale = node.attribute("dont_scale").as_bool() ? TRUE : FALSE;
    image.m_Size.cx = node.attribute("width").as_int();
    image.m_Size.cy = node.attribute("height").as_int();
    return image;
}

bool IsElement(const char* name)
{
    for (const char* kind : {"BUTTON", "BUTTON_UNDO", "EDIT", "COMBOBOX", "SEPARATOR"})
    {
        if (std::strcmp(kind, name) == 0)
            return true;
    }
    return false;
}

CBCGPRibbonInfo::XElement ReadElement(const pugi::xml_node& node, int depth = 0)
{
    CBCGPRibbonInfo::XElement element;
    element.m_strType = node.name();
    element.m_ID.m_Value = node.attribute("id").as_uint();
    element.m_ID.m_Name = node.attribute("id_name").as_string();
    element.m_strText = node.attribute("text").as_string();
    element.m_strKeys = node.attribute("keys").as_string();
    element.m_strToolTip = node.attribute("tooltip").as_string();
    element.m_strDescription = node.attribute("description").as_string();
    element.m_nSmallImageIndex = node.attribute("image_small").as_int(-1);
    element.m_nLargeImageIndex = node.attribute("image_large").as_int(-1);
    element.m_bIsAlwaysLarge = node.attribute("always_large").as_bool() ? TRUE : FALSE;
    element.m_bIsDefaultCommand = node.attribute("default_command").as_bool(true) ? TRUE : FALSE;
    element.m_nWidth = node.attribute("width").as_int(-1);
    element.m_bHasEditBox = node.attribute("edit").as_bool(true) ? TRUE : FALSE;
    for (pugi::xml_node child : node.children())
    {
        if (std::strcmp(child.name(), "ITEM") == 0)
            element.m_Items.emplace_back(child.attribute("text").as_string(),
                                         UINT_PTR(child.attribute("data").as_ullong()));
        else if (IsElement(child.name()) && depth < kMaxSubItemDepth)
            element.m_SubItems.push_back(ReadElement(child, depth + 1));
    }
    return element;
}

std::vector<CBCGPRibbonInfo::XElement> ReadElements(const pugi::xml_node& node)
{
    std::vector<CBCGPRibbonInfo::XElement> elements;
    for (pugi::xml_node child : node.children())
    {
        if (IsElement(child.name()))
            elements.push_back(ReadElement(child));
    }
    return elements;
}

CBCGPRibbonInfo::XCategory ReadCategory(const pugi::xml_node& node)
{
    CBCGPRibbonInfo::XCategory category;
    category.m_strName = node.attribute("name").as_string();
    category.m_strKeys = node.attribute("keys").as_string();
    category.m_SmallImages = ReadImage(node.child("IMAGE_SMALL"));
    category.m_LargeImages = ReadImage(node.child("IMAGE_LARGE"));
    for (pugi::xml_node panelNode : node.children("PANEL"))
    {
        CBCGPRibbonInfo::XPanel panel;
        panel.m_strName = panelNode.attribute("name").as_string();
        panel.m_strKeys = panelNode.attribute("keys").as_string();
        panel.m_nImageIndex = panelNode.attribute("image").as_int(-1);
        panel.m_arElements = ReadElements(panelNode);
        category.m_arPanels.push_back(std::move(panel));
    }
    category.m_arElements = ReadElements(node.child("ELEMENTS"));
    return category;
}
} // namespace

CBCGPRibbonInfo::CBCGPRibbonInfo() = default;

CBCGPRibbonInfo::~CBCGPRibbonInfo() = default;

BOOL CBCGPRibbonInfo::FromTag(const std::string& strTag)
{
    const DWORD options = m_RibbonBar.m_dwOptionWord;
    m_RibbonBar = XRibbonBar();
    m_RibbonBar.m_dwOptionWord = options;
    if (strTag.size() > kMaxDescription)
        return FALSE;
    pugi::xml_document document;
    // The default parse takes no document type declaration, so no entity is ever expanded.
    if (!document.load_buffer(strTag.data(), strTag.size(), pugi::parse_default,
                              pugi::encoding_utf8))
        return FALSE;
    const pugi::xml_node bar = document.child("BCGP_RIBBON").child("RIBBON_BAR");
    if (!bar || CountNodes(document, kMaxNodes) > kMaxNodes)
        return FALSE;
    const pugi::xml_node main = bar.child("BUTTON_MAIN");
    m_RibbonBar.m_MainButton.m_strText = main.attribute("text").as_string();
    m_RibbonBar.m_MainButton.m_strKeys = main.attribute("keys").as_string();
    m_RibbonBar.m_MainButton.m_Image = ReadImage(main.child("IMAGE"));
    m_RibbonBar.m_MainButton.m_ImageSmall = ReadImage(main.child("IMAGE_SMALL"));
    if (const pugi::xml_node category = bar.child("CATEGORY_MAIN"))
    {
        m_RibbonBar.m_bHasMainCategory = TRUE;
        m_RibbonBar.m_bBackstageMode = category.attribute("backstage").as_bool() ? TRUE : FALSE;
        m_RibbonBar.m_MainCategory = ReadCategory(category);
    }
    for (pugi::xml_node item : bar.child("QAT").children("ITEM"))
        m_RibbonBar.m_arQATItems.push_back(item.attribute("id").as_uint());
    for (pugi::xml_node category : bar.child("CATEGORIES").children("CATEGORY"))
        m_RibbonBar.m_arCategories.push_back(ReadCategory(category));
    for (pugi::xml_node contextNode : bar.child("CONTEXTS").children("CONTEXT"))
    {
        XContext context;
        context.m_ID.m_Value = contextNode.attribute("id").as_uint();
        context.m_ID.m_Name = contextNode.attribute("id_name").as_string();
        context.m_strText = contextNode.attribute("text").as_string();
        context.m_Color = contextNode.attribute("color").as_int();
        for (pugi::xml_node category : contextNode.children("CATEGORY"))
            context.m_arCategories.push_back(ReadCategory(category));
        m_RibbonBar.m_arContexts.push_back(std::move(context));
    }
    return TRUE;
}

void CBCGPRibbonInfo::GetArrayImages(std::vector<XImage*>& images)
{
    images.push_back(&m_RibbonBar.m_MainButton.m_Image);
    images.push_back(&m_RibbonBar.m_MainButton.m_ImageSmall);
    auto addCategory = [&images](XCategory& category)
    {
        images.push_back(&category.m_SmallImages);
        images.push_back(&category.m_LargeImages);
    };
    if (m_RibbonBar.m_bHasMainCategory)
        addCategory(m_RibbonBar.m_MainCategory);
    for (XCategory& category : m_RibbonBar.m_arCategories)
        addCategory(category);
    for (XContext& context : m_RibbonBar.m_arContexts)
    {
        for (XCategory& category : context.m_arCategories)
            addCategory(category);
    }
}

CBCGPRibbonInfoLoader::CBCGPRibbonInfoLoader(CBCGPRibbonInfo& info, DWORD dwFlags)
    : m_Info(info), m_dwFlags(dwFlags)
{
}

BOOL CBCGPRibbonInfoLoader::Load(UINT uiResID, UINT uiResType)
{
    if (uiResType != RT_RIBBON)
        return FALSE;
    const zr::BinaryResource* resource = zr::FindBinaryResource("RIBBON", uiResID);
    if (resource == nullptr)
        return FALSE;
    return LoadFromBuffer(
        std::string(reinterpret_cast<const char*>(resource->data), resource->size));
}

BOOL CBCGPRibbonInfoLoader::Load(LPCTSTR lpszResName, UINT uiResType)
{
    if (lpszResName == nullptr || uiResType != RT_RIBBON)
        return FALSE;
    const zr::BinaryResource* resource = zr::FindNamedBinaryResource("RIBBON", lpszResName);
    if (resource == nullptr)
        return FALSE;
    return LoadFromBuffer(
        std::string(reinterpret_cast<const char*>(resource->data), resource->size));
}

BOOL CBCGPRibbonInfoLoader::LoadFromBuffer(const std::string& text)
{
    return m_Info.FromTag(text);
}
