// The application object: its accessors, start-up and shut-down, plug-in factories, auto-start
// entry, window profiles and mail.
#include "ZRBaseApplication.h"

#include "AfxMessageBox.h"
#include "CBCGPTooltipManager.h"
#include "CMDIChildWnd.h"
#include "CfxFile.h"
#include "Gui/ZRSplashScreen.h"
#include "RegistryInfo.h"
#include "WinModules.h"
#include "ZRBCGPResource.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRDll.h"

#include <cstdlib>
#include <ctime>

IMPLEMENT_DYNAMIC(ZRBaseApplication, CWinApp)

BEGIN_MESSAGE_MAP(ZRBaseApplication, CWinApp)
ON_COMMAND(57665, &ZRBaseApplication::OnAppExit)
ON_COMMAND(33476, &ZRBaseApplication::OnRegressionTest)
END_MESSAGE_MAP()

namespace
{
const char kBaseKey[] = "Software\\TavrimoCAD";
const char kAutoStartKey[] = "Velmora\\Settings\\AutoStart";
const char kProfilesKey[] = "Velmora\\Profiles";
const char kRestartKey[] = "Velmora";

ZRString ProfileKey(const ZRString& name)
{
    return ZRString(kProfilesKey) + "\\" + name;
}

// The settings key of the workspace's sections: the product's base key and "Velmora", so
// that its own section is "Velmora\BCGWorkSpace" and a profile "Velmora\Profiles\<name>".
std::string WorkspaceRoot()
{
    const CString& base = RegistryInfo::GetBaseKeyName();
    return std::string(base.IsEmpty() ? kBaseKey : base.GetString()) + "\\Velmora";
}
} // namespace

ZRBaseApplication::ZRBaseApplication(LPCTSTR lpszAppName)
    : CWinApp(lpszAppName), CBCGPWorkspace(TRUE), m_cProcManager(this)
{
    RegistryInfo::SetBaseKey(kBaseKey);
    SetRegistryRoot(WorkspaceRoot().c_str());
}

ZRBaseApplication::~ZRBaseApplication()
{
    delete m_pSplashScreen;
    m_pSplashScreen = nullptr;
    m_cCommandManager.DeleteAll();
}

void ZRBaseApplication::UpdateBrowser(const ZRString&) {}

bool ZRBaseApplication::AddTVCDObjectToBasket(const ZRString&, const ZRString&, const ZRString&,
                                              bool)
{
    return false;
}

bool ZRBaseApplication::AddRAZEObjectToBasket(const ZRString&, const ZRString&, const ZRString&,
                                              bool, bool)
{
    return false;
}

bool ZRBaseApplication::SendToT2D(const ZRString&)
{
    return false;
}

bool ZRBaseApplication::OpenObject(const ZRString&, const ZRString&, const ZRString&, bool)
{
    return false;
}

bool ZRBaseApplication::IsRestartPending()
{
    RegistryInfo registry;
    int pending = 0;
    registry.GetValue(kRestartKey, "RestartRequired", pending, 0, true);
    return pending != 0;
}

void ZRBaseApplication::SetRestartPending(bool pending)
{
    RegistryInfo registry;
    registry.SetValue(kRestartKey, "RestartRequired", pending ? 1 : 0);
}

void ZRBaseApplication::InitRegistryRoot()
{
    RegistryInfo::SetBaseKey(kBaseKey);
    SetRegistryRoot(WorkspaceRoot().c_str());
    if (m_pszRegistryKey == nullptr)
        SetRegistryKey("TavrimoCAD");
}

BOOL ZRBaseApplication::InitInstance()
{
    // The pack's texts are resources of this library; it is loaded whenever this code runs.
    static const int kAnchor = 0;
    m_hBCGPLocalResource = reinterpret_cast<HINSTANCE>(zr::ModuleFromAddress(&kAnchor));
    if (m_hBCGPLocalResource == nullptr)
    {
        CString text;
        text.Format("Cannot locate BCG resources (%s)\nApplication terminating!", "libZRUIMS.so");
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    InitRegistryRoot();
    std::srand(unsigned(std::time(nullptr)));
    m_strAppPath = zr::ProgramFolder().c_str();
    ZRBCGPResource::SetPackResourceHandle(m_hBCGPLocalResource);
    // The pack's managers: keyboard and tooltips (the toolkit's tooltips, not as balloons). The
    // skin and shell managers have no counterpart here.
    InitKeyboardManager();
    InitTooltipManager();
    CBCGPToolTipParams tooltips;
    tooltips.m_bBalloonTooltip = FALSE;
    GetTooltipManager()->SetTooltipParams(BCGP_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CBCGPToolTipCtrl),
                                          &tooltips);
    m_cEnumPrinters.RestorePrinterSelection(m_hDevMode, m_hDevNames);
    return TRUE;
}

int ZRBaseApplication::Run()
{
    // The tools' loop ends at the quit message and leaves it queued, so the framework's loop
    // ends on it as well.
    m_cProcManager.RunEventLoop();
    return CWinApp::Run();
}

BOOL ZRBaseApplication::PreTranslateMessage(MSG* pMsg)
{
    // The standard pre-translation offers the message to the main window first.
    if (auto* frame = dynamic_cast<ZRBaseFrameWnd*>(GetMainWnd());
        frame != nullptr && frame->PreTranslateMessage(pMsg))
        return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

int ZRBaseApplication::ExitInstance()
{
    if (m_hMainResource != nullptr)
    {
        FreeLibrary(reinterpret_cast<HMODULE>(m_hMainResource));
        m_hMainResource = nullptr;
    }
    RemoveAllFactories();
    m_hBCGPLocalResource = nullptr;
    RegistryInfo registry;
    registry.DeleteKey("Velmora\\Temp", true);
    // The setting names the folder that holds every process's private temporary folder, so
    // only this process's own files go; the folders of programs still running stay.
    CString temp;
    registry.GetValue("Common\\Directories", "Temp", temp, "", true);
    if (!temp.IsEmpty())
    {
        const ZRString own = CfxGetTempPath();
        if (!own.IsEmpty())
            CfxDeleteDirectory(own, true, true, true);
    }
    m_cEnumPrinters.SavePrinterSelection(m_hDevMode, m_hDevNames);
    return CWinApp::ExitInstance();
}

ZRBaseView* ZRBaseApplication::SetActiveView(ZRBaseView* view)
{
    ZRBaseView* previous = m_pActiveView;
    m_pActiveView = view;
    return previous;
}

ZRBaseDocument* ZRBaseApplication::ActiveDoc() const
{
    CWinThread* thread = AfxGetThread();
    auto* frame = thread != nullptr ? dynamic_cast<CMDIFrameWnd*>(thread->GetMainWnd()) : nullptr;
    CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
    return child != nullptr ? dynamic_cast<ZRBaseDocument*>(child->GetActiveDocument()) : nullptr;
}

bool ZRBaseApplication::IsAppTerminating() const
{
    MSG msg{};
    return PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_QUIT;
}

CObject* ZRBaseApplication::GetFactory(const ZRString& library, const ZRString& className,
                                       CRuntimeClass* fallback, bool fresh)
{
    if (fresh)
        return ZRDll::CreateObject(library, className, fallback);
    // Two libraries may export classes of the same name: each keeps its own factory.
    const auto key =
        std::make_pair(std::string(library.GetString()), std::string(className.GetString()));
    if (const auto it = m_mapFactories.find(key); it != m_mapFactories.end() && it->second)
        return it->second;
    CObject* factory = ZRDll::CreateObject(library, className, fallback);
    m_mapFactories[key] = factory;
    return factory;
}

void ZRBaseApplication::RemoveFactory(CObject* factory)
{
    if (factory == nullptr)
        return;
    for (auto it = m_mapFactories.begin(); it != m_mapFactories.end(); ++it)
    {
        if (it->second == factory)
        {
            m_mapFactories.erase(it);
            delete factory;
            return;
        }
    }
}

void ZRBaseApplication::RemoveFactory(const ZRString& className)
{
    for (auto it = m_mapFactories.begin(); it != m_mapFactories.end();)
    {
        if (it->first.second == className.GetString())
        {
            delete it->second;
            it = m_mapFactories.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void ZRBaseApplication::RemoveAllFactories()
{
    for (auto& entry : m_mapFactories)
        delete entry.second;
    m_mapFactories.clear();
}

bool ZRBaseApplication::RegisterAutoStart(const ZRString& library, const ZRString& className)
{
    if (library.IsEmpty() || className.IsEmpty())
        return false;
    RegistryInfo registry;
    registry.SetValue(kAutoStartKey, "DLLName", library.GetString());
    registry.SetValue(kAutoStartKey, "ClassName", className.GetString());
    return true;
}

bool ZRBaseApplication::UnRegisterAutoStart(const ZRString& library, const ZRString& className)
{
    if (library.IsEmpty() || className.IsEmpty())
        return false;
    RegistryInfo registry;
    registry.SetValue(kAutoStartKey, "DLLName", "");
    registry.SetValue(kAutoStartKey, "ClassName", "");
    return true;
}

bool ZRBaseApplication::IsAutoStartRegistered(const ZRString& library, const ZRString& className)
{
    if (library.IsEmpty() || className.IsEmpty())
        return false;
    ZRString storedLibrary;
    ZRString storedClass;
    GetAutoStartObject(storedLibrary, storedClass);
    return storedLibrary.CompareNoCase(library) == 0 && storedClass.CompareNoCase(className) == 0;
}

bool ZRBaseApplication::GetAutoStartObject(ZRString& library, ZRString& className)
{
    RegistryInfo registry;
    CString value;
    registry.GetValue(kAutoStartKey, "DLLName", value, "", true);
    library = value.GetString();
    registry.GetValue(kAutoStartKey, "ClassName", value, "", true);
    className = value.GetString();
    return !library.IsEmpty() && !className.IsEmpty();
}

bool ZRBaseApplication::SaveUserProfileToRegistry()
{
    auto* frame = dynamic_cast<CBCGPMDIFrameWnd*>(GetMainWnd());
    return SaveState(nullptr, frame) != FALSE;
}

bool ZRBaseApplication::LoadUserProfileFromRegistry()
{
    if (auto* frame = dynamic_cast<ZRBaseFrameWnd*>(GetMainWnd()))
    {
        LoadState(nullptr, frame);
        frame->RecalcLayout();
    }
    return true;
}

bool ZRBaseApplication::UIProfileExists(const ZRString& name)
{
    if (name.IsEmpty())
        return false;
    RegistryInfo registry;
    return registry.ExistKey(ProfileKey(name));
}

int ZRBaseApplication::UIProfileGetVersion(const ZRString& name)
{
    if (!UIProfileExists(name))
        return -1;
    RegistryInfo registry;
    int version = -1;
    registry.GetValue(ProfileKey(name), "ProfileVersion", version, -1, false);
    return version;
}

bool ZRBaseApplication::UIProfileCopyCurrentTo(const ZRString& name)
{
    if (name.IsEmpty())
        return false;
    RegistryInfo registry;
    registry.DeleteKey(ProfileKey(name), true);
    auto* frame = dynamic_cast<CBCGPMDIFrameWnd*>(GetMainWnd());
    const ZRString section = ZRString("Profiles\\") + name;
    return SaveState(section, frame) != FALSE;
}

bool ZRBaseApplication::UIProfileActivate(const ZRString& name)
{
    if (!UIProfileExists(name))
        return false;
    auto* frame = dynamic_cast<CBCGPMDIFrameWnd*>(GetMainWnd());
    const ZRString section = ZRString("Profiles\\") + name;
    return LoadState(section, frame) != FALSE;
}

bool ZRBaseApplication::GetPrintOrientation(int& orientation)
{
    return m_cEnumPrinters.GetPrintOrientation(m_hDevMode, orientation);
}

bool ZRBaseApplication::SetPrintOrientation(int orientation)
{
    return m_cEnumPrinters.SetPrintOrientation(m_hDevMode, orientation);
}

void ZRBaseApplication::OnAppExit()
{
    if (m_bExitLocked)
    {
        MessageBeep(MB_OK);
        return;
    }
    CWinApp::OnAppExit();
}

void ZRBaseApplication::OnRegressionTest() {}

void ZRBaseApplication::OnClosingMainFrame(CWnd* pFrame)
{
    CBCGPWorkspace::OnClosingMainFrame(pFrame);
}

ZRBaseApplication* ZRApp()
{
    return dynamic_cast<ZRBaseApplication*>(AfxGetApp());
}

ZRProcManager* ZRProcMgr()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? &app->GetProcManager() : nullptr;
}

ZRBaseFrameWnd& ZRBaseFrame()
{
    return *dynamic_cast<ZRBaseFrameWnd*>(ZRApp()->GetMainWnd());
}

ZRBaseFrameWnd& ZRFrameWnd()
{
    return ZRBaseFrame();
}
