// The main frame's tool pane, status-bar texts and popup-command map.
#include "ZRBaseFrameWnd.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

ZRBaseFrameWnd::ZRBaseFrameWnd()
{
    AddStatusPane(32940);
}

ZRBaseFrameWnd::~ZRBaseFrameWnd() = default;

void ZRBaseFrameWnd::UpdateDialogBar(CWnd* bar)
{
    ++m_nDialogBarUpdates;
    if (bar == m_pCurrentDialogBar)
        return;
    m_pCurrentDialogBar = bar;
}

bool ZRBaseFrameWnd::SetMessageText(UINT paneId, const char* format, ...)
{
    const auto it = m_mapPaneTexts.find(paneId);
    if (it == m_mapPaneTexts.end())
        return false;
    std::string text;
    if (format != nullptr)
    {
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        const int n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (n > 0)
        {
            std::vector<char> buffer(size_t(n) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            text.assign(buffer.data(), size_t(n));
        }
        va_end(args);
    }
    if (it->second != text)
        it->second = text;
    return true;
}

std::string ZRBaseFrameWnd::GetMessageText(UINT paneId) const
{
    const auto it = m_mapPaneTexts.find(paneId);
    return it != m_mapPaneTexts.end() ? it->second : std::string();
}

void ZRBaseFrameWnd::AddStatusPane(UINT paneId)
{
    m_mapPaneTexts.emplace(paneId, std::string());
}

bool ZRBaseFrameWnd::IsPopupCommandEnabled(UINT id) const
{
    const auto it = m_mapPopupCommands.find(id);
    return it != m_mapPopupCommands.end() && it->second;
}

BOOL ZRBaseFrameWnd::GotoCatalog(const CString&, const CString&, const CString&)
{
    return FALSE;
}
