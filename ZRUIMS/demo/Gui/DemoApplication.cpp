// The demo's application object: start-up, the first picture and shut-down.
#include "DemoApplication.h"

#include "CMDIChildWnd.h"
#include "DemoDocument.h"
#include "DemoFrame.h"
#include "DemoScene.h"
#include "DemoView.h"
#include "ZRDisplayInterface.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace zrdemo
{
bool ParseDemoOptions(int argc, char** argv, DemoOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--exit-after-paint") == 0)
            options.exitAfterPaint = true;
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            options.screenshot = argv[++i];
        else
        {
            std::fprintf(stderr,
                         "ZRUIMSDemo: unknown option %s\n"
                         "usage: ZRUIMSDemo [--exit-after-paint] [--screenshot FILE.png]\n",
                         argv[i]);
            return false;
        }
    }
    return true;
}

DemoApplication::DemoApplication(DemoOptions options) : m_options(std::move(options)) {}

DemoApplication::~DemoApplication()
{
    ReleaseWindows();
}

BOOL DemoApplication::InitInstance()
{
    if (!ZRBaseApplication::InitInstance())
        return FALSE;
    m_pDisplay = std::make_unique<ZRDisplayInterface>();
    m_pDisplay->GLInitialize();
    m_pScene = std::make_unique<DemoScene>(*m_pDisplay);
    m_pDocument = std::make_unique<DemoDocument>(m_pDisplay.get());

    m_pFrame = std::make_unique<DemoFrame>();
    if (!m_pFrame->Create("ZRUIMSDemo"))
        return FALSE;
    m_pMainWnd = m_pFrame.get();
    m_pFrame->m_pWxWindow->SetSize(1024, 720);
    m_pChild = std::make_unique<CMDIChildWnd>();
    m_pView = std::make_unique<DemoView>();
    if (!m_pChild->Create("Perspektive", m_pFrame.get()) ||
        !m_pView->Create(m_pChild.get(), m_pDocument.get(), m_pScene->Extents()))
        return FALSE;
    m_pView->SetShownHandler([this](DemoView& view) { OnFirstPicture(view); });
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->m_pWxWindow->Raise();
    m_pView->SetActive();
    m_pFrame->OnSetMessageString(0xE001, 0);
    return TRUE;
}

void DemoApplication::OnFirstPicture(DemoView& view)
{
    const long pixels = view.CountScenePixels();
    std::printf("ZRUIMSDemo: first picture shown, %ld pixels of %zu solids\n", pixels,
                m_pScene->SolidCount());
    std::fflush(stdout);
    if (!m_options.screenshot.empty())
    {
        // The whole main window as it is on the screen.
        const std::filesystem::path file(m_options.screenshot);
        if (file.has_parent_path())
        {
            std::error_code ignored;
            std::filesystem::create_directories(file.parent_path(), ignored);
        }
        wxWindow* top = m_pFrame->m_pWxWindow;
        top->Update();
        const wxRect area = top->GetScreenRect();
        wxBitmap shot(area.GetSize());
        {
            wxScreenDC from;
            wxMemoryDC to(shot);
            to.Blit(0, 0, area.width, area.height, &from, area.x, area.y);
        }
        if (!shot.SaveFile(m_options.screenshot, wxBITMAP_TYPE_PNG))
            std::fprintf(stderr, "ZRUIMSDemo: cannot write %s\n", m_options.screenshot.c_str());
    }
    if (!m_options.exitAfterPaint)
        return;
    if (pixels == 0)
    {
        std::fprintf(stderr, "ZRUIMSDemo: the view shows no scene\n");
        m_nExitCode = 1;
    }
    m_pFrame->PostMessage(WM_CLOSE);
}

void DemoApplication::ReleaseWindows()
{
    // The view state goes before the display it belongs to, the windows before the frame.
    m_pMainWnd = nullptr;
    m_pView.reset();
    m_pChild.reset();
    m_pFrame.reset();
    m_pDocument.reset();
    m_pScene.reset();
    m_pDisplay.reset();
}

int DemoApplication::ExitInstance()
{
    const int code = ZRBaseApplication::ExitInstance();
    ReleaseWindows();
    return m_nExitCode != 0 ? m_nExitCode : code;
}
} // namespace zrdemo
