// The run-time class of CCmdTarget and the search of message maps.
#include "CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    constexpr UINT kCommand = 0x0111;
    constexpr UINT kNotify = 0x004E;
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry)
        {
            if (entry->nMessage != nMessage)
                continue;
            const bool byCodeAndId =
                entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID;
            // A WM_NOTIFY entry without code and ids (ON_MESSAGE) takes every notification.
            const bool anyNotify = entry->nCode == 0 && entry->nID == 0 && entry->nLastID == 0;
            if (nMessage == kCommand ? byCodeAndId
                                     : (nMessage != kNotify || byCodeAndId || anyNotify))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    constexpr UINT kCommand = 0x0111;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(kCommand, static_cast<UINT>(nCode), nID);
    if (entry == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    const WPARAM wParam = static_cast<WPARAM>((nID & 0xFFFFu) | ((UINT(nCode) & 0xFFFFu) << 16));
    return entry->pfn(this, wParam, reinterpret_cast<LPARAM>(pExtra)) != 0 ? TRUE : FALSE;
}
