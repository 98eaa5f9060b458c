// CBCGPWorkspace: the UI pack's stored window state of an application's main frame.
#pragma once

#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>

class CBCGPKeyboardManager;
class CBCGPMDIFrameWnd;
class CBCGPTooltipManager;

// The state lives in the settings below a root key (below HKEY_CURRENT_USER, set by the
// application), one section per saved state: the workspace's own section and any other the
// caller names (profiles). A section holds the docking layout ("DockingLayout"), the state of
// the frame's bars (CBCGPMDIFrameWnd::SaveBarsState), the key strokes of the keyboard manager
// (when the workspace made one) and what the application adds in SaveCustomState.
class PLATFORM_PACK_API CBCGPWorkspace
{
public:
    explicit CBCGPWorkspace(BOOL bResourceSmartUpdate = FALSE);
    virtual ~CBCGPWorkspace();

    // The key below HKEY_CURRENT_USER that sections lie under.
    void SetRegistryRoot(LPCTSTR lpszRoot)
    {
        m_strRegistryRoot = lpszRoot != nullptr ? lpszRoot : "";
    }
    LPCTSTR GetRegistryRoot() const { return m_strRegistryRoot.c_str(); }
    // The workspace's own section; "BCGWorkSpace" until set.
    LPCTSTR SetRegistryBase(LPCTSTR lpszSectionName);
    LPCTSTR GetRegistryBase() const { return m_strRegSection.c_str(); }
    // The full key of a section (below HKEY_CURRENT_USER).
    std::string GetSectionKey(LPCTSTR lpszSectionName) const;

    // Saves the frame's state in the section (null: the workspace's own); false without a
    // frame or when the settings cannot be written.
    virtual BOOL SaveState(LPCTSTR lpszSectionName, CBCGPMDIFrameWnd* pFrame);
    // Loads it back; false without a frame or a stored state.
    virtual BOOL LoadState(LPCTSTR lpszSectionName, CBCGPMDIFrameWnd* pFrame);
    // Makes the workspace's keyboard manager (once).
    BOOL InitKeyboardManager();
    CBCGPKeyboardManager* GetKeyboardManager() const { return m_pKeyboardManager.get(); }
    // Makes the workspace's tooltip manager (once).
    BOOL InitTooltipManager();
    CBCGPTooltipManager* GetTooltipManager() const { return m_pTooltipManager.get(); }

    // The main frame closes: its state is saved in the workspace's own section.
    virtual void OnClosingMainFrame(CWnd* pFrame);

protected:
    // Hooks for the application's own state; the bases do nothing.
    virtual void LoadCustomState() {}
    virtual void SaveCustomState() {}

    std::string m_strRegistryRoot;
    std::string m_strRegSection = "BCGWorkSpace";
    BOOL m_bResourceSmartUpdate;
    std::unique_ptr<CBCGPKeyboardManager> m_pKeyboardManager;
    std::unique_ptr<CBCGPTooltipManager> m_pTooltipManager;
};
