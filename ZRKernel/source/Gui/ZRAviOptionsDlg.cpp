// The compressor dialog of the AVI writer: encoder, key-frame interval, quality and data rate,
// stored in the writer's settings when the user confirms.
#include "ZRAviFile.h"

#include "CWnd.h"
#include "ZRLogManager.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/thread.h>

#include <climits>
#include <cstring>

namespace
{
constexpr DWORD kDefaultQuality = 0xFFFFFFFF;
constexpr int kMaxQuality = 10000;

// Enables the spin of an option while its check box is ticked.
void CoupleCheckAndSpin(wxCheckBox* check, wxSpinCtrl* spin)
{
    spin->Enable(check->GetValue());
    check->Bind(wxEVT_CHECKBOX,
                [check, spin](wxCommandEvent&) { spin->Enable(check->GetValue()); });
}
} // namespace

bool ZRAviFile::GetAVISaveOptions(int, int, int, unsigned long, CWnd* parent)
{
    if (wxTheApp == nullptr || !wxIsMainThread())
        return false;
    ZRAviCompressOptions options;
    LoadAVISaveOptions(options);
    const std::vector<ZRAviCodecInfo> codecs = GetAVICodecs();
    if (codecs.empty())
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "AVI: the video library offers no encoder for AVI files");
        return false;
    }

    wxWindow* parentWindow = parent != nullptr ? parent->m_pWxWindow : nullptr;
    wxDialog dialog(parentWindow, wxID_ANY, wxString::FromUTF8("Videokompression"),
                    wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "ZRAviOptionsDlg");
    auto* codec = new wxChoice(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                               wxDefaultValidator, "codec");
    // The stored codec is chosen when the library has it, else Motion JPEG as the writer does.
    int selected = -1;
    int mjpeg = 0;
    for (size_t i = 0; i < codecs.size(); ++i)
    {
        codec->Append(wxString::FromUTF8(codecs[i].description) + " (" +
                      wxString::FromUTF8(codecs[i].name) + ")");
        if (std::strcmp(codecs[i].name, options.codec) == 0)
            selected = int(i);
        if (std::strcmp(codecs[i].name, "mjpeg") == 0)
            mjpeg = int(i);
    }
    if (selected < 0 && !options.codec.IsEmpty())
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "AVI: the stored video codec \"%s\" is not available; Motion JPEG is "
                          "offered instead",
                          static_cast<const char*>(options.codec));
    codec->SetSelection(selected >= 0 ? selected : mjpeg);

    auto* keyFrames =
        new wxCheckBox(&dialog, wxID_ANY, wxString::FromUTF8("Schlüsselbild alle"),
                       wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "keyFramesOn");
    auto* keyFrameEvery =
        new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxSP_ARROW_KEYS, 1, 10000, 1, "keyFrameEvery");
    keyFrames->SetValue(options.keyFrameEvery != 0);
    keyFrameEvery->SetValue(options.keyFrameEvery != 0 && options.keyFrameEvery <= 10000
                                ? int(options.keyFrameEvery)
                                : 1);
    auto* qualityOn =
        new wxCheckBox(&dialog, wxID_ANY, wxString::FromUTF8("Qualität (0 bis 10000)"),
                       wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "qualityOn");
    auto* quality = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, wxSP_ARROW_KEYS, 0, kMaxQuality, 7500, "quality");
    qualityOn->SetValue(options.quality != kDefaultQuality);
    if (options.quality <= DWORD(kMaxQuality))
        quality->SetValue(int(options.quality));
    auto* rateOn =
        new wxCheckBox(&dialog, wxID_ANY, wxString::FromUTF8("Datenrate (Byte/s)"),
                       wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "rateOn");
    auto* rate = new wxSpinCtrl(&dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 1, INT_MAX, 1000000, "bytesPerSecond");
    rateOn->SetValue(options.bytesPerSecond != 0);
    if (options.bytesPerSecond != 0 && options.bytesPerSecond <= DWORD(INT_MAX))
        rate->SetValue(int(options.bytesPerSecond));
    CoupleCheckAndSpin(keyFrames, keyFrameEvery);
    CoupleCheckAndSpin(qualityOn, quality);
    CoupleCheckAndSpin(rateOn, rate);

    auto* grid = new wxFlexGridSizer(2, 6, 12);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(&dialog, wxID_ANY, wxString::FromUTF8("Kompressor")),
              wxSizerFlags().CenterVertical());
    grid->Add(codec, wxSizerFlags().Expand());
    grid->Add(keyFrames, wxSizerFlags().CenterVertical());
    grid->Add(keyFrameEvery, wxSizerFlags().Expand());
    grid->Add(qualityOn, wxSizerFlags().CenterVertical());
    grid->Add(quality, wxSizerFlags().Expand());
    grid->Add(rateOn, wxSizerFlags().CenterVertical());
    grid->Add(rate, wxSizerFlags().Expand());
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 12));
    top->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL),
             wxSizerFlags().Expand().Border(wxALL, 12));
    dialog.SetSizerAndFit(top);
    dialog.CentreOnParent();

    if (dialog.ShowModal() != wxID_OK)
        return false;
    ZRAviCompressOptions chosen = options;
    const int index = codec->GetSelection();
    chosen.codec = codecs[size_t(index >= 0 ? index : mjpeg)].name;
    chosen.keyFrameEvery = keyFrames->GetValue() ? DWORD(keyFrameEvery->GetValue()) : 0;
    chosen.quality = qualityOn->GetValue() ? DWORD(quality->GetValue()) : kDefaultQuality;
    chosen.bytesPerSecond = rateOn->GetValue() ? DWORD(rate->GetValue()) : 0;
    return StoreAVISaveOptions(chosen);
}
