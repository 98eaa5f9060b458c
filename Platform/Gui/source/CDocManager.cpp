// The document templates of the application and the documents they open.
#include "CDocManager.h"

#include "CDocTemplate.h"

#include <algorithm>
#include <cstdint>

CDocManager::CDocManager() = default;

CDocManager::~CDocManager()
{
    CloseAllDocuments(TRUE);
    for (CDocTemplate* docTemplate : m_templates)
        delete docTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate != nullptr &&
        std::find(m_templates.begin(), m_templates.end(), pTemplate) == m_templates.end())
        m_templates.push_back(pTemplate);
}

// A position is the index of the template plus one, so that null ends the walk.
POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(pos);
    if (index == 0 || index > m_templates.size())
    {
        pos = nullptr;
        return nullptr;
    }
    pos = index < m_templates.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return m_templates[index - 1];
}

CDocument* CDocManager::OnFileNew()
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(nullptr);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty() || lpszFileName == nullptr)
        return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* docTemplate : m_templates)
        docTemplate->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount() const
{
    int count = 0;
    for (const CDocTemplate* docTemplate : m_templates)
        count += docTemplate->GetDocumentCount();
    return count;
}
