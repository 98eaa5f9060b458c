// The interface utility functions on texts, resources, help, sounds and folders.
#include "CfxInterfaceUtility.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "RegistryInfo.h"
#include "WinModules.h"
#include "ZRFileSystem.h"
#include "ZRInterfaceServices.h"
#include "ZRLogManager.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>

namespace
{
const char kUtilitySettingsKey[] = "Velmora\\Settings";
const char kUtilitySoundsKey[] = "Velmora\\Settings\\Sounds";
// HTML help's command that shows the topic of a context number.
constexpr unsigned kUtilityHelpContext = 15;
constexpr unsigned kUtilityLanguageCode = 1300;

bool UtilityLocalChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool UtilityDomainChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Whether text is one or more non-empty pieces of allowed characters separated by single dots;
// pieces receives their number.
template <class Allowed>
bool UtilityDottedPieces(const std::string& text, Allowed allowed, int& pieces)
{
    pieces = 0;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string::npos ? text.size() : dot;
        if (end == start)
            return false;
        for (std::size_t i = start; i < end; ++i)
            if (!allowed(text[i]))
                return false;
        ++pieces;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

// The help file of CfxHtmlHelp: the given file beside the program, else the program's path
// with its extension replaced by ".CHM".
std::string UtilityHelpFile(const char* file)
{
    if (file != nullptr && *file != '\0')
        return zr::ProgramFolder() + "/" + file;
    std::filesystem::path program(zr::ProgramPath());
    program.replace_extension(".CHM");
    return program.string();
}
} // namespace

void CfxRemoveTrailingZeros(ZRString& text)
{
    // Zeros before the point are digits of the integer part, so nothing happens without one.
    if (text.ReverseFind('.') < 0)
        return;
    int length = text.GetLength();
    while (length > 0 && text[length - 1] == '0')
        --length;
    if (length > 0 && text[length - 1] == '.')
        --length;
    if (length != text.GetLength())
        text = text.Left(length);
}

bool CfxCheckForValidEmailAdress(const ZRString& address)
{
    // The address pattern "^[_a-z0-9-]+(\.[_a-z0-9-]+)*@[a-z0-9-]+(\.[a-z0-9-]+)*
    // (\.[a-z]{2,4})$", matched without a backtracking engine.
    const std::string text(address.GetString(), std::size_t(address.GetLength()));
    const std::size_t at = text.find('@');
    if (text.empty() || at == std::string::npos)
        return false;
    const std::string local = text.substr(0, at);
    const std::string domain = text.substr(at + 1);
    int pieces = 0;
    if (!UtilityDottedPieces(local, UtilityLocalChar, pieces) ||
        !UtilityDottedPieces(domain, UtilityDomainChar, pieces) || pieces < 2)
        return false;
    const std::string last = domain.substr(domain.rfind('.') + 1);
    if (last.size() < 2 || last.size() > 4)
        return false;
    for (char c : last)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

ZRString CfxGetLanguageCode()
{
    CString text;
    text.LoadString(kUtilityLanguageCode);
    return ZRString(text);
}

bool CfxLoadTextResource(unsigned int id, ZRString& text)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("TEXTFILE", id);
    if (resource == nullptr || resource->data == nullptr)
        return false;
    const char* bytes = reinterpret_cast<const char*>(resource->data);
    const void* zero = std::memchr(bytes, 0, resource->size);
    const std::size_t length =
        zero != nullptr ? std::size_t(static_cast<const char*>(zero) - bytes) : resource->size;
    text = ZRString(CString(bytes, int(length)));
    return true;
}

CString CfxLoadCommandLabel(unsigned int id)
{
    CString text;
    text.LoadString(id);
    // The command strings are read into a buffer of 256 characters.
    if (text.GetLength() > 255)
        text = text.Left(255);
    const int first = text.Find('\n');
    if (first < 0)
        return CString();
    CString label = text.Mid(first + 1);
    const int second = label.Find('\n');
    if (second >= 0)
        label = label.Left(second);
    label.Remove('&');
    return label;
}

bool CfxPlaySound(unsigned int id)
{
    RegistryInfo registry;
    bool enabled = true;
    registry.GetValue(kUtilitySoundsKey, "EnableSounds", enabled, true, true);
    if (!enabled)
        return true;
    const zr::BinaryResource* wave = zr::FindBinaryResource("WAVE", id);
    if (wave == nullptr || wave->data == nullptr || wave->size == 0)
        return false;
    return zr::InterfaceServices::Current().PlayWave(wave->data, wave->size);
}

std::string zr::HelpPagePath(const std::string& helpFile, unsigned int command, unsigned long data)
{
    std::filesystem::path file(helpFile);
    std::string name = file.filename().string();
    if (name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".chm") == 0)
        name.resize(name.size() - 4);
    const std::string page =
        command == kUtilityHelpContext ? std::to_string(data) + ".html" : "index.html";
    return (file.parent_path() / "Help" / name / page).string();
}

HWND CfxHtmlHelp(HWND owner, const char* file, unsigned int command, unsigned long data)
{
    const std::string helpFile = UtilityHelpFile(file);
    RegistryInfo registry;
    int mode = 0;
    registry.GetValue(kUtilitySettingsKey, "HelpMode", mode, 0, true);
    if (mode == 1)
    {
        CString text;
        text.Format("HelpMode:\nFile: %s\nCommand: %d\nID: 0x%X", helpFile.c_str(), int(command),
                    unsigned(data));
        AfxMessageBox(text, MB_OK);
        return nullptr;
    }
    const std::string page = zr::NativePath(zr::HelpPagePath(helpFile, command, data));
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error))
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "The help page %s does not exist.",
                          page.c_str());
        return nullptr;
    }
    if (!zr::InterfaceServices::Current().OpenHelpPage(page))
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "The help page %s could not be opened.",
                          page.c_str());
    return nullptr;
}

bool CfxBrowserForFolder(ZRString& folder, unsigned int titleId, bool newFolderButton,
                         const char* root, CWnd* owner)
{
    CString title;
    title.LoadString(titleId);
    std::string start = folder.IsEmpty() ? std::string(root != nullptr ? root : "")
                                         : std::string(folder.GetString());
    while (start.size() > 1 && (start.back() == '\\' || start.back() == '/'))
        start.pop_back();
    std::string chosen;
    if (!zr::InterfaceServices::Current().ChooseFolder(title.GetString(), start, newFolderButton,
                                                       owner, chosen) ||
        chosen.empty())
        return false;
    folder = ZRString(chosen.c_str());
    return true;
}

CRect zr::AnimateResizeFrame(const CRect& from, const CRect& to, int i)
{
    const double t = double(i) / double(kAnimateResizeFrames);
    const auto step = [t](LONG a, LONG b) { return LONG(double(a) + double(b - a) * t); };
    return CRect(step(from.left, to.left), step(from.top, to.top), step(from.right, to.right),
                 step(from.bottom, to.bottom));
}
