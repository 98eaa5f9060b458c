// The file dialog that remembers folder, rectangle and type per directory key.
#include "ZRFileDialog.h"

#include "RegistryInfo.h"
#include "ZRFileDialogRules.h"
#include "CfxFile.h"
#include "ZRString.h"

#include <wx/display.h>
#include <wx/filedlg.h>

ZRFileDialog::ZRFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                           DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd, int templateId)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, nullptr, pParentWnd),
      m_templateId(templateId)
{
    Init();
    SetFilter(lpszFilter);
}

ZRFileDialog::ZRFileDialog(BOOL bOpenFileDialog, LPCTSTR directoryKey, LPCTSTR title,
                           LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                           LPCTSTR lpszFilter, CWnd* pParentWnd, int templateId)
    : ZRFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd,
                   templateId)
{
    SetTitle(title);
    SetDirectoryKey(directoryKey);
}

void ZRFileDialog::Init()
{
    m_windowRect.SetRectEmpty();
    m_ofn.strInitialDir.Empty();
    if (m_templateId == -1)
        m_templateId = kStandardTemplate;
    m_ofn.Flags |= OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK |
                   OFN_HIDEREADONLY;
    m_initialWidth = 0;
    m_initialHeight = 0;
}

void ZRFileDialog::SetTitle(LPCTSTR title)
{
    if (title == nullptr || *title == '\0')
        return;
    m_title = title;
    m_ofn.strTitle = m_title;
}

void ZRFileDialog::SetTitle(UINT titleId)
{
    const ZRString text(titleId);
    SetTitle(text.GetString());
}

void ZRFileDialog::SetFilter(LPCTSTR filter)
{
    if (filter == nullptr || *filter == '\0')
        return;
    m_ofn.strFilter = filter;
}

void ZRFileDialog::SetFilter(UINT filterId)
{
    const ZRString text(filterId);
    SetFilter(text.GetString());
}

void ZRFileDialog::SetInitialDir(LPCTSTR path)
{
    StoreInitDir(path);
}

void ZRFileDialog::SetInitialFilterIdx(int index)
{
    m_ofn.nFilterIndex = DWORD(index);
    StoreInitFilterIdx();
}

void ZRFileDialog::SetInitialSize(int width, int height)
{
    m_initialWidth = width;
    m_initialHeight = height;
}

INT_PTR ZRFileDialog::DoModal()
{
    RetrieveInitDir();
    RetrieveInitFilterIdx();
    const INT_PTR result = CFileDialog::DoModal();
    if (result == IDOK && !m_directoryKey.IsEmpty())
    {
        StoreInitDir(GetPathName());
        StoreInitFilterIdx();
    }
    return result;
}

void ZRFileDialog::RetrieveInitDir()
{
    if (m_directoryKey.IsEmpty())
        return;
    CString folder;
    RegistryInfo().GetValue(zr::kFileDialogFolderKey, m_directoryKey, folder, m_initialDir, true);
    m_initialDir = folder;
    m_ofn.strInitialDir = m_initialDir;
}

void ZRFileDialog::StoreInitDir(LPCTSTR path)
{
    m_initialDir = path != nullptr ? path : "";
    ZRString folder;
    if (!zr::CutAtLastSeparator(ZRString(m_initialDir), folder))
        return;
    m_initialDir = folder;
    if (!m_directoryKey.IsEmpty())
        RegistryInfo().SetValue(zr::kFileDialogFolderKey, m_directoryKey, m_initialDir);
}

void ZRFileDialog::RetrieveInitRect()
{
    if (m_directoryKey.IsEmpty())
        return;
    CString text;
    RegistryInfo().GetValue(zr::kFileDialogKey, m_directoryKey, text, "", true);
    RECT rect{};
    if (zr::ParseRectangleText(text, rect))
        m_windowRect = rect;
}

void ZRFileDialog::StoreInitRect()
{
    if (m_directoryKey.IsEmpty())
        return;
    RegistryInfo().SetValue(zr::kFileDialogKey, m_directoryKey,
                            zr::FormatRectangleText(m_windowRect).GetString());
}

void ZRFileDialog::RetrieveInitFilterIdx()
{
    const CString name = m_directoryKey + "Filter";
    unsigned long index = 0;
    RegistryInfo().GetValue(zr::kFileDialogKey, name, index, 0ul, true);
    m_ofn.nFilterIndex = DWORD(index);
}

void ZRFileDialog::StoreInitFilterIdx()
{
    const ZRString extension = CfxGetFileExtension(ZRString(m_ofn.strFile));
    if (!m_ofn.strFilter.IsEmpty())
    {
        const int found = zr::UniqueFilterIndexOfExtension(m_ofn.strFilter, extension);
        if (found > 0)
            m_ofn.nFilterIndex = DWORD(found);
    }
    const CString name = m_directoryKey + "Filter";
    RegistryInfo().SetValue(zr::kFileDialogKey, name, static_cast<unsigned long>(m_ofn.nFilterIndex));
}

void ZRFileDialog::OnInitDone()
{
    OnFileTypeChange(m_ofn.nFilterIndex);
    OnFirstResize();
    OnFinalConstruct();
}

void ZRFileDialog::OnTypeChange()
{
    OnFileTypeChange(m_ofn.nFilterIndex);
}

void ZRFileDialog::OnFileTypeChange(DWORD) {}

void ZRFileDialog::OnFirstResize() {}

void ZRFileDialog::OnFinalConstruct()
{
    wxFileDialog* chooser = GetFileDialog();
    RetrieveInitRect();
    if (chooser == nullptr)
        return;
    if (m_windowRect.IsRectEmpty())
    {
        if (m_initialWidth > 0 && m_initialHeight > 0)
            chooser->SetSize(m_initialWidth, m_initialHeight);
        chooser->CentreOnParent();
        return;
    }
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const POINT at = zr::KeepOnScreen(m_windowRect, SIZE{screen.GetWidth(), screen.GetHeight()});
    // As on current desktops, only the position is restored; the chooser keeps its own size.
    chooser->Move(at.x, at.y);
}

void ZRFileDialog::OnCloseChooser(const RECT& window)
{
    // Only a rectangle the toolkit reported is remembered.
    if (window.right <= window.left || window.bottom <= window.top)
        return;
    m_windowRect = window;
    StoreInitRect();
}
