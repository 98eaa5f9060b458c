// Frames' accelerator tables, their translation and their place in the settings.
#include "CBCGPKeyboardManager.h"

#include "CFrameWnd.h"
#include "ZRRegistry.h"

#include <string>

CBCGPKeyboardManager* g_pKeyboardManager = nullptr;

namespace
{
constexpr const char* kKeyboardSubkey = "\\Keyboard";
constexpr const char* kAcceleratorsValue = "Accelerators";
constexpr std::size_t kStoredEntrySize = 5;

std::vector<BYTE> EncodeAccelerators(const std::vector<ACCEL>& entries)
{
    std::vector<BYTE> bytes;
    bytes.reserve(entries.size() * kStoredEntrySize);
    for (const ACCEL& entry : entries)
    {
        bytes.push_back(entry.fVirt);
        bytes.push_back(BYTE(entry.key & 0xFF));
        bytes.push_back(BYTE(entry.key >> 8));
        bytes.push_back(BYTE(entry.cmd & 0xFF));
        bytes.push_back(BYTE(entry.cmd >> 8));
    }
    return bytes;
}
} // namespace

CBCGPKeyboardManager::CBCGPKeyboardManager()
{
    g_pKeyboardManager = this;
}

CBCGPKeyboardManager::~CBCGPKeyboardManager()
{
    for (auto& [frame, keys] : m_frames)
        if (keys.table != nullptr)
            DestroyAcceleratorTable(keys.table);
    if (g_pKeyboardManager == this)
        g_pKeyboardManager = nullptr;
}

void CBCGPKeyboardManager::SetTable(FrameKeys& keys, const std::vector<ACCEL>& entries)
{
    if (keys.table != nullptr)
        DestroyAcceleratorTable(keys.table);
    keys.table = CreateAcceleratorTable(entries.data(), int(entries.size()));
}

BOOL CBCGPKeyboardManager::UpdateAcceleratorTable(CFrameWnd* pFrame, const ACCEL* pEntries,
                                                  int nCount)
{
    if (pFrame == nullptr || nCount < 0 || (nCount > 0 && pEntries == nullptr))
        return FALSE;
    const std::vector<ACCEL> entries(pEntries, pEntries + nCount);
    const bool first = m_frames.count(pFrame) == 0;
    FrameKeys& keys = m_frames[pFrame];
    if (first)
        keys.defaults = entries;
    SetTable(keys, entries);
    return TRUE;
}

HACCEL CBCGPKeyboardManager::GetAcceleratorTable(CFrameWnd* pFrame) const
{
    const auto found = m_frames.find(pFrame);
    return found == m_frames.end() ? nullptr : found->second.table;
}

BOOL CBCGPKeyboardManager::TranslateAccelerator(CFrameWnd* pFrame, const MSG* pMsg) const
{
    HACCEL table = GetAcceleratorTable(pFrame);
    if (table == nullptr || pMsg == nullptr)
        return FALSE;
    return ::TranslateAccelerator(pFrame->GetSafeHwnd(), table, pMsg) != 0 ? TRUE : FALSE;
}

void CBCGPKeyboardManager::ResetAll()
{
    for (auto& [frame, keys] : m_frames)
        SetTable(keys, keys.defaults);
}

void CBCGPKeyboardManager::RemoveFrame(CFrameWnd* pFrame)
{
    const auto found = m_frames.find(pFrame);
    if (found == m_frames.end())
        return;
    if (found->second.table != nullptr)
        DestroyAcceleratorTable(found->second.table);
    m_frames.erase(found);
}

BOOL CBCGPKeyboardManager::LoadState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    if (lpszProfileName == nullptr || pDefaultFrame == nullptr)
        return FALSE;
    const std::string path = std::string(lpszProfileName) + kKeyboardSubkey;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    std::vector<BYTE> bytes;
    LONG status = RegQueryValueEx(key, kAcceleratorsValue, nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS && type == REG_BINARY)
    {
        bytes.resize(size);
        status = RegQueryValueEx(key, kAcceleratorsValue, nullptr, &type, bytes.data(), &size);
        bytes.resize(size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_BINARY || bytes.size() % kStoredEntrySize != 0)
        return FALSE;
    std::vector<ACCEL> entries;
    for (std::size_t at = 0; at < bytes.size(); at += kStoredEntrySize)
        entries.push_back(ACCEL{bytes[at], WORD(bytes[at + 1] | (bytes[at + 2] << 8)),
                                WORD(bytes[at + 3] | (bytes[at + 4] << 8))});
    FrameKeys& keys = m_frames[pDefaultFrame];
    SetTable(keys, entries);
    return TRUE;
}

BOOL CBCGPKeyboardManager::SaveState(LPCTSTR lpszProfileName, CFrameWnd* pDefaultFrame)
{
    if (lpszProfileName == nullptr || pDefaultFrame == nullptr)
        return FALSE;
    std::vector<ACCEL> entries;
    if (HACCEL table = GetAcceleratorTable(pDefaultFrame))
    {
        entries.resize(std::size_t(CopyAcceleratorTable(table, nullptr, 0)));
        CopyAcceleratorTable(table, entries.data(), int(entries.size()));
    }
    const std::vector<BYTE> bytes = EncodeAccelerators(entries);
    const std::string path = std::string(lpszProfileName) + kKeyboardSubkey;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return FALSE;
    const LONG status =
        RegSetValueEx(key, kAcceleratorsValue, 0, REG_BINARY, bytes.data(), DWORD(bytes.size()));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? TRUE : FALSE;
}
