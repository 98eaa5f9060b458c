// Test helper: the fixture of the point tools' tests: a plan view of 200 by 100 pixels showing
// 2000 by 1000 view units (pixel y down, view y up), a fresh settings store, no snapping, and
// messages and events scripted for modal runs.
#pragma once

#include "AfxMessageBox.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRSnapManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zr::test
{
class PointToolFixture : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        // Ten view units a pixel; pixel y runs down, view y up.
        plan = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100});
        Manager().SnapManager()->SetSnapModes(0);
        Boxes().clear();
        previousBoxHandler = zr::SetMessageBoxHandler(&RecordBox);
    }
    void TearDown() override
    {
        zr::SetMessageBoxHandler(previousBoxHandler);
        ProcFixture::TearDown();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    // The message as the tool manager's pump sees it (for tools pushed with Create).
    void Send(CWnd* view, UINT message, WPARAM wParam, LPARAM lParam)
    {
        MSG msg{view->GetSafeHwnd(), message, wParam, lParam, 0, POINT{0, 0}};
        Manager().PreDispatch(msg);
    }
    void Click(CWnd* view, int x, int y)
    {
        Send(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Send(view, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // Messages for a modal run, 10 ms apart; a WM_USER message to the view hands the next of
    // the events to the waiting tool.
    void Script(CWnd* view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        source->Script(time += 10, view->GetSafeHwnd(), message, wParam, lParam);
    }
    void ScriptClick(CWnd* view, int x, int y)
    {
        Script(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Script(view, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    void ScriptEvent(TestView* view, std::function<ZREvent*()> make)
    {
        injected.push_back(std::move(make));
        view->onMessage = [this](UINT message)
        {
            if (message == WM_USER && next < injected.size())
                Manager().CreateEvent(injected[next++]());
        };
        Script(view, WM_USER);
    }

    // Forgets the events of earlier scripts.
    void ResetScript()
    {
        for (const auto& view : views)
            view->onMessage = nullptr;
        injected.clear();
        next = 0;
        time = source->Now();
    }

    // The texts of the message boxes shown since the test began (answered OK).
    static std::vector<std::string>& Boxes()
    {
        static std::vector<std::string> boxes;
        return boxes;
    }
    static int RecordBox(const char* text, UINT)
    {
        Boxes().emplace_back(text);
        return IDOK;
    }

    // The view point of a pixel of the plan view.
    ZRPoint2D ViewOf(int x, int y) const { return ZRPoint2D(10.0 * x, 10.0 * (100 - y)); }

    std::unique_ptr<zr::test::SettingsStore> store;
    TestView* plan = nullptr;
    uint64_t time = 0;
    std::vector<std::function<ZREvent*()>> injected;
    size_t next = 0;
    zr::MessageBoxHandler previousBoxHandler = nullptr;
};

} // namespace zr::test
