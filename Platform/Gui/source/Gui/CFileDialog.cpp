// CFileDialog: the native file chooser, its hooks and its results.
#include "CFileDialog.h"

#include "ZRFileSystem.h"

#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/filename.h>

#include <string>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace
{
wxString Wx(const CString& text)
{
    return wxString::FromUTF8(text.GetString());
}

CString FromWx(const wxString& text)
{
    return CString(text.utf8_str().data());
}

// The wx wildcard of the pairs: the same text without the last '|'.
wxString Wildcard(const CString& filter)
{
    std::string text(filter.GetString());
    if (!text.empty() && text.back() == '|')
        text.pop_back();
    return wxString::FromUTF8(text);
}

constexpr int kPlaceholderSide = 20;

// The number of description and pattern pairs of a filter.
int PairCount(const CString& filter)
{
    const std::string text(Wildcard(filter).utf8_str().data());
    if (text.empty())
        return 0;
    int parts = 1;
    for (char c : text)
        if (c == '|')
            ++parts;
    return parts / 2;
}

// The last part of a path (after either separator).
std::string LastPart(const CString& path)
{
    const std::string text(path.GetString());
    const size_t separator = text.find_last_of("\\/");
    return separator == std::string::npos ? text : text.substr(separator + 1);
}
} // namespace

// Calls the dialog's hooks from the chooser's customisation points.
class CFileDialog::Hook : public wxFileDialogCustomizeHook
{
public:
    explicit Hook(CFileDialog& owner) : m_owner(owner) {}

    void AddCustomControls(wxFileDialogCustomize& customizer) override
    {
        m_owner.OnCustomize(customizer);
        m_owner.OnInitDone();
    }

    void UpdateCustomControls() override
    {
        wxFileDialog* chooser = m_owner.m_pChooser;
        if (chooser == nullptr)
            return;
        m_owner.NoteChooserRect();
        const int type = chooser->GetCurrentlySelectedFilterIndex();
        if (type != wxNOT_FOUND && type != m_owner.m_nShownType)
        {
            m_owner.m_nShownType = type;
            m_owner.m_ofn.nFilterIndex = DWORD(type + 1);
            m_owner.OnTypeChange();
        }
        const CString name = FromWx(chooser->GetCurrentlySelectedFilename());
        if (name != m_owner.m_strShownName)
        {
            m_owner.m_strShownName = name;
            m_owner.OnFileNameChange();
        }
    }

    void TransferDataFromCustomControls() override { m_owner.NoteChooserRect(); }

private:
    CFileDialog& m_owner;
};

void CFileDialog::NoteChooserRect()
{
    // Only a chooser whose size the toolkit reported has a rectangle worth keeping.
    if (m_pChooser == nullptr || !m_bChooserSized)
        return;
    // wx gives a native chooser whose size GTK has not told it the placeholder size 20 x 20.
    const wxRect rect = m_pChooser->GetScreenRect();
    if (rect.GetWidth() > kPlaceholderSide || rect.GetHeight() > kPlaceholderSide)
        m_rcChooser = RECT{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog)
{
    m_pParentWnd = pParentWnd;
    m_ofn.Flags = dwFlags;
    m_ofn.strDefExt = lpszDefExt != nullptr ? lpszDefExt : "";
    m_ofn.strFile = lpszFileName != nullptr ? lpszFileName : "";
    m_ofn.strFilter = lpszFilter != nullptr ? lpszFilter : "";
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    long style = m_bOpenFileDialog ? wxFD_OPEN : wxFD_SAVE;
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST))
        style |= wxFD_FILE_MUST_EXIST;
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_ALLOWMULTISELECT))
        style |= wxFD_MULTIPLE;
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT))
        style |= wxFD_OVERWRITE_PROMPT;
    wxWindow* parent = m_pParentWnd != nullptr ? m_pParentWnd->m_pWxWindow : nullptr;

    while (true)
    {
        ChooserState state;
        const std::string shownFile(m_ofn.strFile.GetString());
        const size_t separator = shownFile.find_last_of("\\/");
        if (separator != std::string::npos)
            state.folder = zr::NativePath(shownFile.substr(0, separator)).c_str();
        else if (!m_ofn.strInitialDir.IsEmpty())
            state.folder = zr::NativePath(m_ofn.strInitialDir.GetString()).c_str();
        state.fileName = LastPart(m_ofn.strFile).c_str();
        state.filterIndex = m_ofn.nFilterIndex > 0 ? int(m_ofn.nFilterIndex) - 1 : 0;
        wxFileDialog chooser(parent, Wx(m_ofn.strTitle), Wx(state.folder), Wx(state.fileName),
                             Wildcard(m_ofn.strFilter), style);
        // A type beyond the filter's pairs (a stale setting) shows the first.
        const int pairs = PairCount(m_ofn.strFilter);
        if (state.filterIndex >= pairs)
            state.filterIndex = 0;
        if (pairs > 0)
            chooser.SetFilterIndex(state.filterIndex);
        Hook hook(*this);
        chooser.SetCustomizeHook(hook);
        m_pChooser = &chooser;
        m_nShownType = state.filterIndex;
        m_strShownName.Empty();
        m_rcChooser = RECT{0, 0, 0, 0};
        m_bChooserSized = false;
        chooser.Bind(wxEVT_SIZE,
                     [this](wxSizeEvent& event)
                     {
                         event.Skip();
                         m_bChooserSized = true;
                         NoteChooserRect();
                     });
        chooser.Bind(wxEVT_MOVE,
                     [this](wxMoveEvent& event)
                     {
                         event.Skip();
                         NoteChooserRect();
                     });
        const int result = RunChooser(chooser, state);
        NoteChooserRect();
        m_pChooser = nullptr;
        OnCloseChooser(m_rcChooser);
        if (result != wxID_OK)
            return IDCANCEL;

        m_paths.clear();
        for (const CString& path : state.paths)
        {
            CString chosen = path;
            if (!m_ofn.strDefExt.IsEmpty() && wxFileName(Wx(path)).GetExt().empty())
                chosen += "." + m_ofn.strDefExt;
            m_paths.push_back(chosen);
        }
        m_ofn.strFile = m_paths.empty() ? CString() : m_paths.front();
        m_ofn.nFilterIndex = DWORD(state.filterIndex + 1);
        if (!OnFileNameOK())
            return IDOK;
    }
}

CString CFileDialog::GetFileName() const
{
    return CString(LastPart(m_ofn.strFile).c_str());
}

CString CFileDialog::GetFileExt() const
{
    const std::string name = LastPart(m_ofn.strFile);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? CString() : CString(name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const
{
    const std::string name = LastPart(m_ofn.strFile);
    const size_t dot = name.find_last_of('.');
    return CString(name.substr(0, dot).c_str());
}

CString CFileDialog::GetFolderPath() const
{
    const std::string path(m_ofn.strFile.GetString());
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? CString() : CString(path.substr(0, separator).c_str());
}

void CFileDialog::OnInitDone() {}

void CFileDialog::OnTypeChange() {}

void CFileDialog::OnFileNameChange() {}

BOOL CFileDialog::OnFileNameOK()
{
    return FALSE;
}

void CFileDialog::OnCloseChooser(const RECT&) {}

void CFileDialog::OnCustomize(wxFileDialogCustomize&) {}

int CFileDialog::RunChooser(wxFileDialog& chooser, ChooserState& state)
{
    const int result = chooser.ShowModal();
    if (result != wxID_OK)
        return result;
    wxArrayString paths;
    if (chooser.HasFlag(wxFD_MULTIPLE))
        chooser.GetPaths(paths);
    else
        paths.Add(chooser.GetPath());
    for (const wxString& path : paths)
        state.paths.push_back(FromWx(path));
    state.filterIndex = chooser.GetFilterIndex();
    return result;
}
