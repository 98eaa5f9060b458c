// ZRBaseApplication: the application object of the programs and the accessors through which
// every library reaches it: ZRApp, ZRProcMgr and ZRBaseFrame.
//
// The application is at once the framework's application (its loops, start-up and shut-down)
// and the UI pack's workspace (the stored window layout). It owns the tool manager, the
// download manager and the plug-in factories; the catalogue manager, material server,
// acoustic material manager, searchers and index controller are only held for the main
// program, which makes and ends them.
#pragma once

#include "CBCGPWorkspace.h"
#include "CWinApp.h"
#include "WinModules.h"
#include "DownloadMgr.h"
#include "ZRCommandManager.h"
#include "ZREnumPrinters.h"
#include "ZRProcManager.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class ZRBaseDocument;
class ZRBaseFrameWnd;
class ZRBaseSearcher;
class ZRBaseView;
class ZRCatalogMgr;
class ZRExtMaterialServer;
class ZRIndexerControllerBase;
class ZRSonicManager;
class ZRSplashScreen;
struct CRuntimeClass;

class ZRUIMS_API ZRBaseApplication : public CWinApp, public CBCGPWorkspace
{
    DECLARE_DYNAMIC(ZRBaseApplication)

public:
    explicit ZRBaseApplication(LPCTSTR lpszAppName = nullptr);
    ~ZRBaseApplication() override;

    // Hooks of the main program; the bases do nothing and answer false.
    virtual void UpdateBrowser(const ZRString& text);
    virtual bool AddTVCDObjectToBasket(const ZRString& catalog, const ZRString& file,
                                       const ZRString& object, bool showBasket);
    virtual bool AddRAZEObjectToBasket(const ZRString& a, const ZRString& b, const ZRString& c,
                                       bool flag1, bool flag2);
    virtual bool SendToT2D(const ZRString& text);
    virtual bool OpenObject(const ZRString& catalog, const ZRString& file, const ZRString& object,
                            bool flag);
    // Whether a changed setting waits for a restart: "RestartRequired" under "Velmora"
    // (default 0, written back when missing); set stores it as 0 or 1.
    virtual bool IsRestartPending();
    virtual void SetRestartPending(bool pending);

    // Start-up after the main program loaded its resources: settings base key, random seed,
    // program folder, the UI pack's resource module and the stored printer selection; FALSE
    // stops the program.
    BOOL InitInstance() override;
    // The tool manager's loop first, then the framework's; both end at the quit message.
    int Run() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shut-down: factories, the pack's resources, "Velmora\Temp", the process's own
    // temporary files and the printer selection (saved), in that order.
    int ExitInstance() override;

    // Sets the settings base key "Software\TavrimoCAD" and, when none is set yet, the
    // framework's registry key "TavrimoCAD".
    void InitRegistryRoot();

    ZRProcManager& GetProcManager() { return m_cProcManager; }
    ZRCommandManager& GetCommandManager() { return m_cCommandManager; }
    ZRDownloadManager& GetDownloadManager() { return m_cDownloadManager; }
    ZREnumPrinters& GetEnumPrinter() { return m_cEnumPrinters; }
    const CString& GetAppPath() const { return m_strAppPath; }
    HINSTANCE GetBCGPLocalResource() const { return m_hBCGPLocalResource; }
    HINSTANCE m_hMainResource = nullptr;

    ZRCatalogMgr* GetCatalogMgr() const { return m_pCatalogMgr; }
    ZRExtMaterialServer* GetGlobalMaterialServer() const { return m_pGlobalMaterialServer; }
    ZRSonicManager* GetSonicManager() const { return m_pSonicManager; }
    ZRIndexerControllerBase* GetIndexController() const { return m_pIndexController; }
    ZRBaseSearcher* GetObjectSearcher() const { return m_pObjectSearcher; }
    ZRBaseSearcher* GetMaterialSearcher() const { return m_pMaterialSearcher; }
    ZRSplashScreen* GetSplashScreen() const { return m_pSplashScreen; }
    // Set by the main program (the splash screen is then the application's to delete).
    void SetCatalogMgr(ZRCatalogMgr* manager) { m_pCatalogMgr = manager; }
    void SetGlobalMaterialServer(ZRExtMaterialServer* server) { m_pGlobalMaterialServer = server; }
    void SetSonicManager(ZRSonicManager* manager) { m_pSonicManager = manager; }
    void SetIndexController(ZRIndexerControllerBase* controller)
    {
        m_pIndexController = controller;
    }
    void SetObjectSearcher(ZRBaseSearcher* searcher) { m_pObjectSearcher = searcher; }
    void SetMaterialSearcher(ZRBaseSearcher* searcher) { m_pMaterialSearcher = searcher; }
    void SetSplashScreen(ZRSplashScreen* splash) { m_pSplashScreen = splash; }

    // The view activated last; null when none is active.
    ZRBaseView* ActiveView() const { return m_pActiveView; }
    ZRBaseView* GetActiveView() const { return m_pActiveView; }
    // Stores the view and gives the one before.
    ZRBaseView* SetActiveView(ZRBaseView* view);
    // The document of the main window's active child; null without one.
    ZRBaseDocument* ActiveDoc() const;

    void LockAppExit(bool lock) { m_bExitLocked = lock; }
    bool IsAppExitLocked() const { return m_bExitLocked; }
    // Whether the first message waiting in the thread's queue is the quit message.
    bool IsAppTerminating() const;

    // The factory object of a plug-in class. fresh: a new object each time, owned by the
    // caller. Otherwise one object per (library, class) kept until RemoveFactory; a class that
    // cannot be made gives null and is tried again on the next call.
    CObject* GetFactory(const ZRString& library, const ZRString& className, CRuntimeClass* fallback,
                        bool fresh);
    // Deletes the object and forgets it; nothing for an object that is not a factory.
    void RemoveFactory(CObject* factory);
    // Deletes the factories of that class (of every library) and forgets them.
    void RemoveFactory(const ZRString& className);
    void RemoveAllFactories();

    // The plug-in class started with the program, under "Velmora\Settings\AutoStart". Every
    // call with an empty library or class name answers false.
    bool RegisterAutoStart(const ZRString& library, const ZRString& className);
    bool UnRegisterAutoStart(const ZRString& library, const ZRString& className);
    // Case does not count.
    bool IsAutoStartRegistered(const ZRString& library, const ZRString& className);
    bool GetAutoStartObject(ZRString& library, ZRString& className);

    // Saved window layouts under "Velmora\Profiles\<name>".
    bool SaveUserProfileToRegistry();
    bool LoadUserProfileFromRegistry();
    bool UIProfileExists(const ZRString& name);
    // "ProfileVersion" of the profile; -1 without a profile or value.
    int UIProfileGetVersion(const ZRString& name);
    bool UIProfileCopyCurrentTo(const ZRString& name);
    bool UIProfileActivate(const ZRString& name);

    // Opens the desktop's mail program with a new message (xdg-email). True only when the
    // message was handed over; failures show a prompt.
    bool SendMail(const ZRString& recipient, const ZRString& subject, const ZRString& body,
                  const std::vector<ZRString>& attachments = {},
                  const std::vector<ZRString>& attachmentNames = {});

    // The orientation of the printer selection (1 portrait, 2 landscape). Get: false, leaving
    // the argument, without a device mode; set: false for other values or without one.
    bool GetPrintOrientation(int& orientation);
    bool SetPrintOrientation(int orientation);

    // The exit command (57665): only a beep while exit is locked.
    void OnAppExit();
    void OnRegressionTest();

    // Lets browser panes stop laying themselves out, then saves the window state.
    void OnClosingMainFrame(CWnd* pFrame) override;

protected:
    DECLARE_MESSAGE_MAP()

    ZRProcManager m_cProcManager;
    ZRCatalogMgr* m_pCatalogMgr = nullptr;
    ZRExtMaterialServer* m_pGlobalMaterialServer = nullptr;
    ZRSonicManager* m_pSonicManager = nullptr;
    ZRIndexerControllerBase* m_pIndexController = nullptr;
    ZRBaseSearcher* m_pObjectSearcher = nullptr;
    ZRBaseSearcher* m_pMaterialSearcher = nullptr;
    ZRDownloadManager m_cDownloadManager;
    ZRBaseView* m_pActiveView = nullptr;
    CString m_strAppPath;
    HINSTANCE m_hBCGPLocalResource = nullptr;
    // Keyed by library file name (as given) and class name.
    std::map<std::pair<std::string, std::string>, CObject*> m_mapFactories;
    bool m_bExitLocked = false;
    ZREnumPrinters m_cEnumPrinters;
    ZRSplashScreen* m_pSplashScreen = nullptr;
    ZRCommandManager m_cCommandManager;
};

// The application; null when the application object is not a ZRBaseApplication.
ZRUIMS_API ZRBaseApplication* ZRApp();
// The application's tool manager; null without an application.
ZRUIMS_API ZRProcManager* ZRProcMgr();
// The main window; the application must have one.
ZRUIMS_API ZRBaseFrameWnd& ZRBaseFrame();
ZRUIMS_API ZRBaseFrameWnd& ZRFrameWnd();

namespace zr
{
// The program that SendMail starts, looked up along PATH; empty when there is none.
ZRUIMS_API std::string FindMailProgram();
} // namespace zr
