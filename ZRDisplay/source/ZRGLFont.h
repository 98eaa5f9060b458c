// The GL font of the views: 256 display lists, one per character code, and the map of fonts.
#pragma once

#include "ZRDisplayExport.h"

#include <map>
#include <string>

class ZRDISPLAY_API ZRGLFont
{
public:
    ZRGLFont() = default;
    ZRGLFont(const ZRGLFont&) = delete;
    ZRGLFont& operator=(const ZRGLFont&) = delete;
    ~ZRGLFont() = default;

    // Reserves the 256 display lists of the face in the current context; dc is the device the
    // font is made for (none off screen). Returns the first list name, 0 on failure.
    int CreateFont(void* dc, const char* faceName, int fontType);
    // Deletes the display lists in the current context.
    void DeleteFont();
    unsigned GetListBase() const { return m_nListBase; }
    const std::string& GetFaceName() const { return m_strFace; }

private:
    unsigned m_nListBase = 0;
    std::string m_strFace;
};

// Fonts by name; owns them.
class ZRDISPLAY_API ZRGLFontMap
{
public:
    ZRGLFontMap() = default;
    ZRGLFontMap(const ZRGLFontMap&) = delete;
    ZRGLFontMap& operator=(const ZRGLFontMap&) = delete;
    ~ZRGLFontMap() { DeleteContent(); }

    // The font of that name, or null.
    ZRGLFont* GetGLFont(const std::string& name) const;
    // Deletes every font and empties the map.
    void DeleteContent();
    bool IsEmpty() const { return m_fonts.empty(); }

private:
    std::map<std::string, ZRGLFont*> m_fonts;
};
