// CBCGPKeyboardManager: the key strokes of each frame's commands, translated into commands and
// kept in the settings with the rest of the workspace state.
#pragma once

#include "AcceleratorTable.h"
#include "CObject.h"
#include "PlatformPackExport.h"

#include <map>
#include <vector>

class CFrameWnd;

// The keyboard manager of the workspace (one per process; g_pKeyboardManager while it lives).
// Each frame has an accelerator table: the one it was given first (its default) or the one
// loaded from the settings. Tables are stored as the value "Accelerators" of the subkey
// "Keyboard" of the profile's key below HKEY_CURRENT_USER, 5 bytes an entry (flags, key and
// command as little-endian words).
class PLATFORM_PACK_API CBCGPKeyboardManager : public CObject
{
public:
    CBCGPKeyboardManager();
    ~CBCGPKeyboardManager() override;
    CBCGPKeyboardManager(const CBCGPKeyboardManager&) = delete;
    CBCGPKeyboardManager& operator=(const CBCGPKeyboardManager&) = delete;

    // Gives the frame its key strokes (a copy). The first table a frame gets is its default,
    // which ResetAll brings back. FALSE for a null frame or a negative count.
    BOOL UpdateAcceleratorTable(CFrameWnd* pFrame, const ACCEL* pEntries, int nCount);
    // The frame's table; null when it has none.
    HACCEL GetAcceleratorTable(CFrameWnd* pFrame) const;
    // The frame's table applied to a key message: a match sends its command to the frame and
    // answers TRUE.
    BOOL TranslateAccelerator(CFrameWnd* pFrame, const MSG* pMsg) const;
    // Every frame's table back to its default.
    void ResetAll();
    // The frame no longer exists; its tables go.
    void RemoveFrame(CFrameWnd* pFrame);

    // Replaces the default frame's table by the stored one. FALSE (and nothing changed) for a
    // null profile or frame, nothing stored, or stored bytes that are not whole entries.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);
    // Stores the default frame's table (an empty one when it has none). FALSE for a null
    // profile or frame or when the settings refuse the write.
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);

private:
    struct FrameKeys
    {
        std::vector<ACCEL> defaults;
        HACCEL table = nullptr;
    };
    void SetTable(FrameKeys& keys, const std::vector<ACCEL>& entries);

    std::map<CFrameWnd*, FrameKeys> m_frames;
};

// The workspace's keyboard manager; null when none exists.
PLATFORM_PACK_API extern CBCGPKeyboardManager* g_pKeyboardManager;
