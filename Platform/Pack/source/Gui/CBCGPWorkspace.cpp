// The workspace's state in the settings store.
#include "CBCGPWorkspace.h"

#include "CBCGPKeyboardManager.h"
#include "CBCGPMDIFrameWnd.h"
#include "CBCGPTooltipManager.h"
#include "ZRRegistry.h"

#include <vector>

CBCGPWorkspace::CBCGPWorkspace(BOOL bResourceSmartUpdate)
    : m_bResourceSmartUpdate(bResourceSmartUpdate)
{
}

CBCGPWorkspace::~CBCGPWorkspace() = default;

BOOL CBCGPWorkspace::InitKeyboardManager()
{
    if (m_pKeyboardManager == nullptr)
        m_pKeyboardManager = std::make_unique<CBCGPKeyboardManager>();
    return TRUE;
}

BOOL CBCGPWorkspace::InitTooltipManager()
{
    if (m_pTooltipManager == nullptr)
        m_pTooltipManager = std::make_unique<CBCGPTooltipManager>();
    return TRUE;
}

LPCTSTR CBCGPWorkspace::SetRegistryBase(LPCTSTR lpszSectionName)
{
    m_strRegSection = lpszSectionName != nullptr ? lpszSectionName : "";
    return m_strRegSection.c_str();
}

std::string CBCGPWorkspace::GetSectionKey(LPCTSTR lpszSectionName) const
{
    const std::string section = lpszSectionName != nullptr ? lpszSectionName : m_strRegSection;
    if (m_strRegistryRoot.empty())
        return section;
    return section.empty() ? m_strRegistryRoot : m_strRegistryRoot + "\\" + section;
}

BOOL CBCGPWorkspace::SaveState(LPCTSTR lpszSectionName, CBCGPMDIFrameWnd* pFrame)
{
    if (pFrame == nullptr)
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, GetSectionKey(lpszSectionName).c_str(), 0, nullptr, 0,
                       KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const std::string layout = pFrame->GetDockManager()->SaveLayout();
    const LONG status =
        RegSetValueEx(key, "DockingLayout", 0, REG_SZ,
                      reinterpret_cast<const BYTE*>(layout.c_str()), DWORD(layout.size() + 1));
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return FALSE;
    pFrame->SaveBarsState(GetSectionKey(lpszSectionName).c_str());
    if (m_pKeyboardManager != nullptr &&
        !m_pKeyboardManager->SaveState(GetSectionKey(lpszSectionName).c_str(), pFrame))
        return FALSE;
    SaveCustomState();
    return TRUE;
}

BOOL CBCGPWorkspace::LoadState(LPCTSTR lpszSectionName, CBCGPMDIFrameWnd* pFrame)
{
    if (pFrame == nullptr)
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, GetSectionKey(lpszSectionName).c_str(), 0, KEY_READ,
                     &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    LONG status = RegQueryValueEx(key, "DockingLayout", nullptr, &type, nullptr, &size);
    std::vector<BYTE> data(size + 1, 0);
    if (status == ERROR_SUCCESS && type == REG_SZ)
        status = RegQueryValueEx(key, "DockingLayout", nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return FALSE;
    pFrame->GetDockManager()->LoadLayout(reinterpret_cast<const char*>(data.data()));
    pFrame->LoadBarsState(GetSectionKey(lpszSectionName).c_str());
    if (m_pKeyboardManager != nullptr)
        m_pKeyboardManager->LoadState(GetSectionKey(lpszSectionName).c_str(), pFrame);
    LoadCustomState();
    return TRUE;
}

void CBCGPWorkspace::OnClosingMainFrame(CWnd* pFrame)
{
    SaveState(nullptr, dynamic_cast<CBCGPMDIFrameWnd*>(pFrame));
}
