// Benchmarks of one resize of a dialog with 200 controls: the resizing dialog's rules applied to
// every control, against a wxBoxSizer laying out the same controls in a dialog of its own (run
// under xvfb-run; the aim is at most 1.5 times the sizer's time).
#include "Gui/WxMessageSource.h"
#include "Gui/ZRResizingDialog.h"
#include "ZRResourceTable.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <string>

namespace
{
constexpr int kResizingControls = 200;
constexpr UINT kResizingLayout = 29991;

bool StartResizingWx()
{
    static const bool started = []
    {
        if (std::getenv("DISPLAY") == nullptr)
            return false;
        static char name[] = "ResizingBenchmark";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return false;
        wxTheApp->CallOnInit();
        return zr::WxMessageSource::Install();
    }();
    return started;
}

// A layout of 200 labels, ten to a row, with their numbers as ids from 2000.
const std::string& ResizingLayoutText()
{
    static const std::string text = []
    {
        std::string xrc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">"
                          "<object class=\"wxDialog\" name=\"29991\"><title>Viele</title>"
                          "<object class=\"wxGridSizer\"><cols>10</cols>";
        for (int i = 0; i < kResizingControls; ++i)
            xrc += "<object class=\"sizeritem\"><flag>wxEXPAND|wxALL</flag><border>2</border>"
                   "<object class=\"wxStaticText\" name=\"" +
                   std::to_string(2000 + i) + "\"><label>Feld</label></object></object>";
        xrc += "</object></object></resource>";
        return xrc;
    }();
    return text;
}

const zr::BinaryResource& ResizingLayoutResource()
{
    static const zr::BinaryResource resource{
        "DIALOG", kResizingLayout,
        reinterpret_cast<const unsigned char*>(ResizingLayoutText().data()),
        ResizingLayoutText().size()};
    return resource;
}

class ResizingManyControls : public ZRResizingDialog
{
public:
    ResizingManyControls() : ZRResizingDialog(kResizingLayout)
    {
        m_bRememberSize = FALSE;
        const WORD rules[] = {0x01, 0x02, 0x03, 0x0C, 0x05, 0x0A};
        for (int i = 0; i < kResizingControls; ++i)
            SetControlInfo(WORD(2000 + i), rules[i % 6]);
    }
};

void BM_ResizingDialogRules(benchmark::State& state)
{
    if (!StartResizingWx())
    {
        state.SkipWithError("no display");
        return;
    }
    static const zr::BinaryResourceRegistration registration("ZRResizingBenchmark",
                                                             &ResizingLayoutResource(), 1);
    ResizingManyControls dialog;
    if (!dialog.Create(kResizingLayout))
    {
        state.SkipWithError("no layout");
        return;
    }
    const wxSize client = dialog.m_pWxWindow->GetClientSize();
    bool grow = true;
    for (auto _ : state)
    {
        // One size message: every control moves by the change.
        const int d = grow ? 40 : 0;
        dialog.SendMessage(WM_SIZE, 0, MAKELPARAM(client.x + d, client.y + d));
        grow = !grow;
    }
    state.SetItemsProcessed(state.iterations() * kResizingControls);
    dialog.DestroyWindow();
    wxTheApp->Yield(true);
}

void BM_BoxSizerLayout(benchmark::State& state)
{
    if (!StartResizingWx())
    {
        state.SkipWithError("no display");
        return;
    }
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "Viele");
    // Twenty rows of ten, each row a box sizer in a column box sizer.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int row = 0; row < kResizingControls / 10; ++row)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 10; ++i)
            line->Add(new wxStaticText(dialog, 2000 + row * 10 + i, "Feld"), 1, wxEXPAND | wxALL,
                      2);
        sizer->Add(line, 1, wxEXPAND);
    }
    dialog->SetSizerAndFit(sizer);
    const wxSize client = dialog->GetClientSize();
    bool grow = true;
    for (auto _ : state)
    {
        const int d = grow ? 40 : 0;
        sizer->SetDimension(0, 0, client.x + d, client.y + d);
        grow = !grow;
    }
    state.SetItemsProcessed(state.iterations() * kResizingControls);
    dialog->Destroy();
    wxTheApp->Yield(true);
}

BENCHMARK(BM_ResizingDialogRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxSizerLayout)->Unit(benchmark::kMicrosecond);
} // namespace
