// Benchmarks of building the main frame's ribbon: a ten-category ribbon (three panels of five
// buttons each) read from its description and built as the frame builds it, against the same
// wxRibbonBar built directly in code. Run under a display (xvfb-run); the ratio of the two
// times is what matters, as the start-up waits on the first.
#include "BenchmarkWx.h"
#include "CFrameWnd.h"
#include "Gui/WxMessageSource.h"
#include "ZRResourceTable.h"
#include "ZRRibbonBar.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <string>

// Named, as the benchmark sources of the program may share a unity batch.
namespace ribbonbench
{
constexpr int kCategories = 10;
constexpr int kPanels = 3;
constexpr int kButtons = 5;
constexpr unsigned kDescriptionId = 2950;

const std::string& Description()
{
    static const std::string text = []
    {
        std::string xml = "<BCGP_RIBBON><RIBBON_BAR><BUTTON_MAIN text=\"Datei\"/><CATEGORIES>";
        unsigned id = 40000;
        for (int c = 0; c < kCategories; ++c)
        {
            xml += "<CATEGORY name=\"Kategorie " + std::to_string(c) + "\">";
            for (int p = 0; p < kPanels; ++p)
            {
                xml += "<PANEL name=\"Gruppe " + std::to_string(p) + "\">";
                for (int b = 0; b < kButtons; ++b, ++id)
                    xml += "<BUTTON id=\"" + std::to_string(id) + "\" text=\"Befehl " +
                           std::to_string(id) + "\" image_small=\"0\" image_large=\"0\"/>";
                xml += "</PANEL>";
            }
            xml += "</CATEGORY>";
        }
        return xml + "</CATEGORIES></RIBBON_BAR></BCGP_RIBBON>";
    }();
    return text;
}

const zr::BinaryResource kResources[] = {
    {"RIBBON", kDescriptionId, reinterpret_cast<const unsigned char*>(Description().data()),
     Description().size()}};
const zr::BinaryResourceRegistration g_resources("RibbonBarBenchmark", kResources, 1, true);


// A frame with a sizer, where the ribbon goes at the top.
bool MakeHost(CFrameWnd& host, benchmark::State& state)
{
    if (!zr::bench::StartWx())
    {
        state.SkipWithError("no display");
        return false;
    }
    host.Create("Band");
    host.m_pWxWindow->SetSizer(new wxBoxSizer(wxVERTICAL));
    host.m_pWxWindow->SetClientSize(1200, 400);
    host.ShowWindow(SW_SHOW);
    return true;
}

void BM_RibbonFromDescription(benchmark::State& state)
{
    CFrameWnd host;
    if (!MakeHost(host, state))
        return;
    for (auto _ : state)
    {
        ZRRibbonBar bar;
        if (!bar.Create(&host) || !bar.LoadFromVSRibbonEx(kDescriptionId, FALSE))
        {
            state.SkipWithError("the ribbon was not built");
            break;
        }
        host.m_pWxWindow->Layout();
        bar.DestroyWindow();
    }
    host.DestroyWindow();
}
BENCHMARK(BM_RibbonFromDescription)->Unit(benchmark::kMillisecond);

void BM_RibbonInCode(benchmark::State& state)
{
    CFrameWnd host;
    if (!MakeHost(host, state))
        return;
    wxWindow* parent = host.m_pWxWindow;
    for (auto _ : state)
    {
        auto* ribbon = new wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS);
        int id = 1;
        for (int c = 0; c < kCategories; ++c)
        {
            auto* page = new wxRibbonPage(ribbon, wxID_ANY, "Kategorie " + std::to_string(c));
            for (int p = 0; p < kPanels; ++p)
            {
                auto* panel = new wxRibbonPanel(page, wxID_ANY, "Gruppe " + std::to_string(p));
                auto* bar = new wxRibbonButtonBar(panel);
                for (int b = 0; b < kButtons; ++b, ++id)
                {
                    wxImage large(32, 32);
                    large.InitAlpha();
                    wxImage small(16, 16);
                    small.InitAlpha();
                    bar->AddButton(id, "Befehl " + std::to_string(id), wxBitmap(large),
                                   wxBitmap(small), wxNullBitmap, wxNullBitmap,
                                   wxRIBBON_BUTTON_NORMAL, "Befehl");
                }
            }
        }
        ribbon->Realize();
        parent->GetSizer()->Insert(0, ribbon, 0, wxEXPAND);
        parent->Layout();
        ribbon->Destroy();
    }
    host.DestroyWindow();
}
BENCHMARK(BM_RibbonInCode)->Unit(benchmark::kMillisecond);
} // namespace ribbonbench
