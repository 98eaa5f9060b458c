// CDocManager: the application's document templates.
#pragma once

#include "AfxTypes.h"
#include "PlatformGuiExport.h"

#include <vector>

class CDocTemplate;
class CDocument;

// Owns the templates given to it (deleted with it, after their documents were closed). File
// New opens a new document of the first template.
class PLATFORM_GUI_API CDocManager
{
public:
    CDocManager();
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // Adding a template twice keeps one entry.
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetDocTemplateCount() const { return int(m_templates.size()); }

    // A new document of the first template; null without a template or when it failed.
    virtual CDocument* OnFileNew();
    // The file opened as a document of the first template; null when that failed.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void CloseAllDocuments(BOOL bEndSession);
    // The documents open in all templates.
    int GetOpenDocumentCount() const;

private:
    std::vector<CDocTemplate*> m_templates;
};
