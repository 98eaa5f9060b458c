// The TrueType families among the installed fonts, from fontconfig.
#include "ZRFontFormats.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

std::string zr::FontFamilyKey(const char* family)
{
    std::string key(family != nullptr ? family : "");
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return key;
}

namespace
{
std::set<std::string> ListTrueTypeFamilies()
{
    std::set<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (fonts != nullptr)
    {
        for (int i = 0; i < fonts->nfont; ++i)
        {
            FcChar8* format = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch ||
                std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0)
                continue;
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
                 ++n)
                families.insert(zr::FontFamilyKey(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(fonts);
    }
    if (objects != nullptr)
        FcObjectSetDestroy(objects);
    if (pattern != nullptr)
        FcPatternDestroy(pattern);
    return families;
}
} // namespace

std::set<std::string> zr::TrueTypeFamilies()
{
    // Listing every font is slow: the list is made once, as the toolkit's font enumeration
    // keeps its own list of families for the life of the process.
    static const std::set<std::string> families = ListTrueTypeFamilies();
    return families;
}
