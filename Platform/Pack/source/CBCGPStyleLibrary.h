// CBCGPStyleLibrary: a style data file of the UI pack's visual managers, read once.
#pragma once

#include "PlatformPackExport.h"

#include <map>
#include <memory>
#include <string>

// The file is XML: a root element holding "STYLE_XML" elements, each named by the resource name
// a visual manager asks for and holding one "STYLE" element with the colour scheme:
//     <BCGP_STYLE_LIBRARY>
//       <STYLE_XML name="IDX_OFFICE2010_STYLE_BLACK"><STYLE>...</STYLE></STYLE_XML>
//     </BCGP_STYLE_LIBRARY>
class PLATFORM_PACK_API CBCGPStyleLibrary
{
public:
    // Reads the file; null when it is missing, larger than 4 MB or no such XML.
    static std::unique_ptr<CBCGPStyleLibrary> Load(const std::string& path);
    // Reads the text of such a file; null when it is not one.
    static std::unique_ptr<CBCGPStyleLibrary> FromText(const std::string& text,
                                                       const std::string& path = std::string());

    const std::string& GetPath() const { return m_path; }
    // The "STYLE" element of the named "STYLE_XML" entry as text (the whole element); null
    // when the file has no such entry or the entry has no "STYLE".
    const std::string* FindStyle(const std::string& name) const;

private:
    std::string m_path;
    std::map<std::string, std::string> m_styles;
};
