// The desktop's side of the interface services on wx (pages in the browser, wave sounds, the
// folder dialog) and the default dialog font source, installed when the library loads.
#include "CWnd.h"
#include "GdiObjects.h"
#include "GdiWx.h"
#include "ZRInterfaceServices.h"

#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/sound.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstring>
#include <map>
#include <memory>
#include <tuple>

namespace
{
class WxInterfaceServices : public zr::InterfaceServices
{
public:
    WxInterfaceServices() { m_previous = SetDefault(this); }
    ~WxInterfaceServices() override
    {
        SetDefault(m_previous);
        // At the process's end the toolkit and its sound back end are gone already: the last
        // sound is left to the end of the process rather than stopped.
        static_cast<void>(m_sound.release());
    }

    bool OpenHelpPage(const std::string& path) override
    {
        return wxLaunchDefaultBrowser(wxFileName::FileNameToURL(wxString::FromUTF8(path)));
    }

    bool PlayWave(const unsigned char* data, std::size_t size) override
    {
        // The sound keeps playing after the call; the last one started is kept alive here.
        auto sound = std::make_unique<wxSound>();
        if (!sound->Create(size, data) || !sound->IsOk() || !sound->Play(wxSOUND_ASYNC))
            return false;
        m_sound = std::move(sound);
        return true;
    }

    bool ChooseFolder(const std::string& title, const std::string& start, bool newFolderButton,
                      CWnd* owner, std::string& chosen) override
    {
        // GTK's dialog has no browse root: the root only serves as the start folder.
        long style = wxDD_DEFAULT_STYLE;
        if (!newFolderButton)
            style |= wxDD_DIR_MUST_EXIST;
        wxWindow* parent = owner != nullptr ? owner->m_pWxWindow : nullptr;
        wxDirDialog dialog(parent, wxString::FromUTF8(title), wxString::FromUTF8(start), style);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = dialog.GetPath().utf8_string();
        return true;
    }

private:
    InterfaceServices* m_previous = nullptr;
    std::unique_ptr<wxSound> m_sound;
};

// The dialog's own font (its font object, else its window's font, else the desktop's dialog
// font), enlarged by half for captions and bold for labels.
class WxDialogFontSource : public zr::DialogFontSource
{
public:
    WxDialogFontSource() { m_previous = SetDefault(this); }
    ~WxDialogFontSource() override { SetDefault(m_previous); }

    CFont* GetCaptionFont(CWnd* dialog) override
    {
        LOGFONTA lf = DialogFont(dialog);
        lf.lfHeight = lf.lfHeight * 3 / 2;
        lf.lfWeight = FW_BOLD;
        return Made(lf);
    }

    CFont* GetBoldFont(CWnd* dialog) override
    {
        LOGFONTA lf = DialogFont(dialog);
        lf.lfWeight = FW_BOLD;
        return Made(lf);
    }

private:
    static LOGFONTA DialogFont(CWnd* dialog)
    {
        LOGFONTA lf{};
        if (dialog != nullptr && dialog->GetFont() != nullptr &&
            dialog->GetFont()->GetLogFont(&lf) != 0)
            return lf;
        const wxFont font = dialog != nullptr && dialog->m_pWxWindow != nullptr
                                ? dialog->m_pWxWindow->GetFont()
                                : wxFont();
        if (!font.IsOk())
        {
            GetDefaultGuiLogFont(&lf);
            return lf;
        }
        lf.lfHeight = -font.GetPixelSize().GetHeight();
        lf.lfWeight = font.GetNumericWeight();
        lf.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL;
        const std::string face = font.GetFaceName().utf8_string();
        std::strncpy(lf.lfFaceName, face.c_str(), sizeof lf.lfFaceName - 1);
        return lf;
    }

    // One font object per description, kept for the life of the process as the windows that
    // show it may.
    CFont* Made(const LOGFONTA& lf)
    {
        const auto key =
            std::make_tuple(std::string(lf.lfFaceName), lf.lfHeight, lf.lfWeight, lf.lfItalic);
        std::unique_ptr<CFont>& font = m_fonts[key];
        if (font == nullptr)
        {
            font = std::make_unique<CFont>();
            if (!font->CreateFontIndirect(&lf))
            {
                font.reset();
                return nullptr;
            }
        }
        return font.get();
    }

    DialogFontSource* m_previous = nullptr;
    std::map<std::tuple<std::string, LONG, LONG, BYTE>, std::unique_ptr<CFont>> m_fonts;
};

WxInterfaceServices g_wxInterfaceServices;
WxDialogFontSource g_wxDialogFontSource;
} // namespace
