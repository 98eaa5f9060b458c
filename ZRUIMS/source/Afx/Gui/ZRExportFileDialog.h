// ZRExportFileDialog: a save dialog that completes a typed name with the chosen type's
// extension and asks before overwriting.
#pragma once

#include "ZRFileDialog.h"

// The question before overwriting is string resource 3439 (one "%s" for the path), shown as a
// warning with Yes and No; No shows the chooser again.
class ZRUIMS_API ZRExportFileDialog : public ZRFileDialog
{
public:
    static constexpr UINT kOverwriteQuestion = 3439;

    ZRExportFileDialog(LPCTSTR directoryKey, LPCTSTR title, LPCTSTR filter,
                       LPCTSTR fileName = nullptr, CWnd* pParentWnd = nullptr, int templateId = -1);

    void SetFilterIndex(DWORD index) { m_ofn.nFilterIndex = index; }
    DWORD GetFilterIndex() const { return m_ofn.nFilterIndex; }
    // The pattern of pair index (1 for the first); empty when there is none.
    CString GetExtensionFromIndex(DWORD index) const;
    // The first pair whose pattern after its first '.' is the extension (without regard to
    // case), 1 for the first; -1 when none.
    int GetIndexFromExtension(LPCTSTR extension) const;

protected:
    // Completes the name (see zr::CompleteExportName) and asks before overwriting a file.
    BOOL OnFileNameOK() override;
};
