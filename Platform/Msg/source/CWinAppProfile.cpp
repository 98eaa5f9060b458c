// The application's profile: binary entries of its sections in the current user's settings.
#include "CWinApp.h"

#include "ZRRegistry.h"
#include "ZRWinError.h"

#include <memory>

void CWinApp::SetProfileName(LPCTSTR lpszProfileName)
{
    if (lpszProfileName == nullptr)
    {
        m_profileName.clear();
        m_pszProfileName = nullptr;
        return;
    }
    m_profileName = lpszProfileName;
    m_pszProfileName = m_profileName.c_str();
}

std::string CWinApp::ProfileSectionKey(LPCTSTR lpszSection) const
{
    if (m_pszRegistryKey == nullptr || *m_pszRegistryKey == '\0' || lpszSection == nullptr)
        return std::string();
    const char* profile = m_pszProfileName != nullptr ? m_pszProfileName : m_pszAppName;
    std::string key = std::string("Software\\") + m_pszRegistryKey + "\\";
    if (profile != nullptr && *profile != '\0')
        key += std::string(profile) + "\\";
    return key + lpszSection;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes)
{
    if (ppData == nullptr || pBytes == nullptr)
        return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    const std::string path = ProfileSectionKey(lpszSection);
    if (path.empty())
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    BOOL result = FALSE;
    if (RegQueryValueEx(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_BINARY && size > 0)
    {
        auto data = std::make_unique<BYTE[]>(size);
        if (RegQueryValueEx(key, lpszEntry, nullptr, &type, data.get(), &size) == ERROR_SUCCESS)
        {
            *ppData = data.release();
            *pBytes = UINT(size);
            result = TRUE;
        }
    }
    RegCloseKey(key);
    return result;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, const BYTE* pData,
                                 UINT nBytes)
{
    const std::string path = ProfileSectionKey(lpszSection);
    if (path.empty() || (pData == nullptr && nBytes != 0))
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const LONG written = RegSetValueEx(key, lpszEntry, 0, REG_BINARY, pData, DWORD(nBytes));
    RegCloseKey(key);
    return written == ERROR_SUCCESS;
}
