// The interface services and dialog font source in use: installed, default, or none.
#include "ZRInterfaceServices.h"

namespace
{
// Answers false to everything: a program without windows has no desktop to ask.
class NoInterfaceServices : public zr::InterfaceServices
{
public:
    bool OpenHelpPage(const std::string&) override { return false; }
    bool PlayWave(const unsigned char*, std::size_t) override { return false; }
    bool ChooseFolder(const std::string&, const std::string&, bool, CWnd*, std::string&) override
    {
        return false;
    }
};

zr::InterfaceServices* g_installedServices = nullptr;
zr::InterfaceServices* g_defaultServices = nullptr;
zr::DialogFontSource* g_installedFonts = nullptr;
zr::DialogFontSource* g_defaultFonts = nullptr;
} // namespace

zr::InterfaceServices::~InterfaceServices()
{
    // Services that go away must not stay installed.
    if (g_installedServices == this)
        g_installedServices = nullptr;
    if (g_defaultServices == this)
        g_defaultServices = nullptr;
}

zr::InterfaceServices& zr::InterfaceServices::Current()
{
    static NoInterfaceServices none;
    if (g_installedServices != nullptr)
        return *g_installedServices;
    return g_defaultServices != nullptr ? *g_defaultServices : none;
}

zr::InterfaceServices* zr::InterfaceServices::Install(InterfaceServices* services)
{
    InterfaceServices* previous = g_installedServices;
    g_installedServices = services;
    return previous;
}

zr::InterfaceServices* zr::InterfaceServices::SetDefault(InterfaceServices* services)
{
    InterfaceServices* previous = g_defaultServices;
    g_defaultServices = services;
    return previous;
}

zr::DialogFontSource::~DialogFontSource()
{
    if (g_installedFonts == this)
        g_installedFonts = nullptr;
    if (g_defaultFonts == this)
        g_defaultFonts = nullptr;
}

zr::DialogFontSource* zr::DialogFontSource::Current()
{
    return g_installedFonts != nullptr ? g_installedFonts : g_defaultFonts;
}

zr::DialogFontSource* zr::DialogFontSource::Install(DialogFontSource* source)
{
    DialogFontSource* previous = g_installedFonts;
    g_installedFonts = source;
    return previous;
}

zr::DialogFontSource* zr::DialogFontSource::SetDefault(DialogFontSource* source)
{
    DialogFontSource* previous = g_defaultFonts;
    g_defaultFonts = source;
    return previous;
}
