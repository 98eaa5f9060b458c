// The demo's main frame.
#include "DemoFrame.h"

#include "ZRResourceTable.h"

namespace
{
// The demo's ribbon: the main program brings its own description under the same number.
constexpr char kDemoRibbon[] = R"(<BCGP_RIBBON><RIBBON_BAR>
  <BUTTON_MAIN text="Datei"/>
  <CATEGORY_MAIN name="Datei" backstage="1"><ELEMENTS>
    <BUTTON id="57665" text="&amp;Beenden"/></ELEMENTS></CATEGORY_MAIN>
  <CATEGORIES><CATEGORY name="Start">
    <PANEL name="Fenster"><BUTTON id="59393" text="Statusleiste"/></PANEL>
    <PANEL name="Programm"><BUTTON id="57665" text="Beenden"/></PANEL>
  </CATEGORY></CATEGORIES>
</RIBBON_BAR></BCGP_RIBBON>)";
const zr::BinaryResource kDemoResources[] = {
    {"RIBBON", ZRBaseFrameWnd::kRibbonDescription,
     reinterpret_cast<const unsigned char*>(kDemoRibbon), sizeof kDemoRibbon - 1}};
const zr::BinaryResourceRegistration g_demoResources("ZRUIMSDemo", kDemoResources, 1, true);
} // namespace

namespace zrdemo
{
void DemoFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    ZRBaseFrameWnd::GetMessageString(nID, rMessage);
    if (nID == 0xE001 && rMessage.IsEmpty())
        rMessage = "Bereit";
}

LRESULT DemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(nullptr);
    if (message == WM_CLOSE)
    {
        OnClose();
        return 0;
    }
    return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
}
} // namespace zrdemo
