// The command registry: adding and finding commands, menu entries, accelerators and routing.
#include "ZRCommandManager.h"

#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CWinThread.h"
#include "InputApi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace
{
// The next automatic id; shared by every manager of the process and never handed back.
int g_nextAutoCommandID = ZRCommandManager::kFirstAutoID;

std::string UpperAccelerator(const char* text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

template <class Map> ZRUICommand* FindCommandRecord(const Map& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}
} // namespace

bool ZRCommand::Execute()
{
    if (!CanExecute())
        return false;
    AfxMessageBox("ZRCommand::Execute", MB_OK);
    return true;
}

bool ZRCommand::CanExecute()
{
    return true;
}

ZRUICommand::~ZRUICommand()
{
    delete m_pCommand;
}

ZRCommandManager::ZRCommandManager() = default;

ZRCommandManager::~ZRCommandManager()
{
    DeleteAll();
}

std::string ZRCommandManager::IdKey(int id)
{
    char key[16];
    std::snprintf(key, sizeof key, "%X", static_cast<unsigned>(id));
    return key;
}

bool ZRCommandManager::AddCommand(const char* name, int id, ZRCommand& command,
                                  const char* menuText, const char* statusBarText,
                                  const char* accelerator)
{
    auto* record = new ZRUICommand;
    if (!SetCommandParams(*record, name, id, command))
    {
        // The command object is still the caller's.
        record->m_pCommand = nullptr;
        delete record;
        return false;
    }
    SetMenu(*record, menuText);
    if (record->m_nID != -1)
        record->m_strStatusBar = statusBarText != nullptr ? statusBarText : "";
    SetAccelerator(*record, accelerator);
    return true;
}

bool ZRCommandManager::AddCommand(const char* name, ZRCommand& command, const char* menuText,
                                  const char* statusBarText, const char* accelerator)
{
    if (g_nextAutoCommandID > kLastAutoID)
        return false;
    const int id = g_nextAutoCommandID++;
    return AddCommand(name, id, command, menuText, statusBarText, accelerator);
}

bool ZRCommandManager::SetCommandParams(ZRUICommand& record, const char* name, int id,
                                        ZRCommand& command)
{
    const std::string nameText = name != nullptr ? name : "";
    if (nameText.empty() && id == -1)
        return false;
    if (!nameText.empty() && m_nameMap.count(nameText) != 0)
        return false;
    if (id != -1 && m_idMap.count(IdKey(id)) != 0)
        return false;
    record.m_pCommand = &command;
    record.m_strName = nameText;
    record.m_nID = id;
    if (!nameText.empty())
        m_nameMap[nameText] = &record;
    if (id != -1)
        m_idMap[IdKey(id)] = &record;
    return true;
}

bool ZRCommandManager::SetMenu(ZRUICommand& record, const char* text)
{
    if (record.m_nID == -1)
        return false;
    record.m_strMenu = text != nullptr ? text : "";
    CMenu* bar = GetWindowMenu(AfxGetMainWnd());
    CMenu* popup = bar != nullptr ? bar->GetSubMenu(1) : nullptr;
    if (popup != nullptr)
    {
        popup->DeleteMenu(UINT(record.m_nID), MF_BYCOMMAND);
        if (!record.m_strMenu.empty())
            popup->AppendMenu(MF_STRING, UINT_PTR(UINT(record.m_nID)), record.m_strMenu.c_str());
    }
    return true;
}

bool ZRCommandManager::SetStatusBarText(ZRUICommand& record, const char* text)
{
    if (record.m_nID == -1)
        return false;
    record.m_strStatusBar = text != nullptr ? text : "";
    return true;
}

bool ZRCommandManager::SetAccelerator(ZRUICommand& record, const char* text)
{
    if (record.m_nID == -1)
        return false;
    if (text == nullptr || *text == '\0')
    {
        const bool removed = !record.m_strAccelerator.empty() &&
                             m_acceleratorMap.erase(record.m_strAccelerator) != 0;
        record.m_strAccelerator.clear();
        return removed;
    }
    const std::string upper = UpperAccelerator(text);
    ZRUICommand* holder = FindCommandRecord(m_acceleratorMap, upper);
    if (holder == &record)
        return true;
    if (holder != nullptr)
        return false;
    // The old key stroke stops running this command: a record has one accelerator.
    if (!record.m_strAccelerator.empty())
        m_acceleratorMap.erase(record.m_strAccelerator);
    record.m_strAccelerator = upper;
    m_acceleratorMap[upper] = &record;
    return true;
}

bool ZRCommandManager::ExecuteCommand(const char* name)
{
    ZRCommand* command = FindZRCommand(name);
    return command != nullptr && command->Execute();
}

bool ZRCommandManager::ExecuteCommand(int id)
{
    ZRCommand* command = FindZRCommand(id);
    return command != nullptr && command->Execute();
}

bool ZRCommandManager::CanExecute(int id)
{
    ZRCommand* command = FindZRCommand(id);
    return command != nullptr && command->CanExecute();
}

ZRCommand* ZRCommandManager::FindZRCommand(int id)
{
    ZRUICommand* record = FindZRUICommand(id);
    return record != nullptr ? record->m_pCommand : nullptr;
}

ZRCommand* ZRCommandManager::FindZRCommand(const char* name)
{
    ZRUICommand* record = FindZRUICommand(name);
    return record != nullptr ? record->m_pCommand : nullptr;
}

ZRUICommand* ZRCommandManager::FindZRUICommand(int id)
{
    return FindCommandRecord(m_idMap, IdKey(id));
}

ZRUICommand* ZRCommandManager::FindZRUICommand(const char* name)
{
    return name != nullptr ? FindCommandRecord(m_nameMap, name) : nullptr;
}

const char* ZRCommandManager::GetStatusBarText(int id)
{
    ZRUICommand* record = FindZRUICommand(id);
    return record != nullptr ? record->m_strStatusBar.c_str() : nullptr;
}

bool ZRCommandManager::CustomTranslateAccelerator(const MSG* pMsg)
{
    if (pMsg == nullptr || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return false;
    std::string key;
    if (GetKeyState(VK_CONTROL) < 0)
        key += "CTRL+";
    if (GetKeyState(VK_MENU) < 0)
        key += "ALT+";
    if (GetKeyState(VK_SHIFT) < 0)
        key += "SHIFT+";
    // The character whose code is the virtual-key code: letters and digits as typed, function
    // keys as lower-case letters that no stored (upper-case) accelerator can match.
    key += char(pMsg->wParam & 0xFF);
    ZRUICommand* record = FindCommandRecord(m_acceleratorMap, key);
    return record != nullptr && record->m_pCommand != nullptr && record->m_pCommand->Execute();
}

BOOL ZRCommandManager::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID >= UINT(kFirstAutoID) && nID <= UINT(kLastAutoID))
    {
        if (ZRUICommand* record = FindZRUICommand(int(nID)))
        {
            if (pHandlerInfo != nullptr)
            {
                // A question whether a handler exists runs nothing.
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = nullptr;
                return TRUE;
            }
            if (nCode == CN_COMMAND && record->m_pCommand != nullptr)
                record->m_pCommand->Execute();
            else if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(record->m_pCommand != nullptr &&
                                                     record->m_pCommand->CanExecute());
            return TRUE;
        }
    }
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void ZRCommandManager::DeleteAll()
{
    m_acceleratorMap.clear();
    for (auto& [name, record] : m_nameMap)
        if (record->m_nID == -1)
            delete record;
    m_nameMap.clear();
    for (auto& [key, record] : m_idMap)
        delete record;
    m_idMap.clear();
}
