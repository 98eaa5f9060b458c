// Style data files: their "STYLE_XML" entries.
#include "CBCGPStyleLibrary.h"

#include "ZRFileSystem.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace
{
constexpr std::streamoff kMaxStyleFile = 4 * 1024 * 1024;
} // namespace

std::unique_ptr<CBCGPStyleLibrary> CBCGPStyleLibrary::Load(const std::string& path)
{
    std::ifstream in(zr::NativePath(path), std::ios::binary);
    if (!in)
        return nullptr;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxStyleFile)
        return nullptr;
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size))
        return nullptr;
    return FromText(text, path);
}

std::unique_ptr<CBCGPStyleLibrary> CBCGPStyleLibrary::FromText(const std::string& text,
                                                               const std::string& path)
{
    pugi::xml_document document;
    // The default parse takes no document type declaration, so no entity is ever expanded.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return nullptr;
    const pugi::xml_node root = document.document_element();
    if (!root)
        return nullptr;
    auto library = std::make_unique<CBCGPStyleLibrary>();
    library->m_path = path;
    for (pugi::xml_node entry : root.children("STYLE_XML"))
    {
        const pugi::xml_node style = entry.child("STYLE");
        if (!style)
            continue;
        std::ostringstream out;
        style.print(out, "", pugi::format_raw);
        library->m_styles.emplace(entry.attribute("name").as_string(), out.str());
    }
    return library;
}

const std::string* CBCGPStyleLibrary::FindStyle(const std::string& name) const
{
    const auto it = m_styles.find(name);
    return it != m_styles.end() ? &it->second : nullptr;
}
