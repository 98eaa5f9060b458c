// The export dialog: completed names and the overwrite question.
#include "ZRExportFileDialog.h"

#include "AfxMessageBox.h"
#include "CfxFile.h"
#include "ZRFileDialogRules.h"
#include "ZRString.h"

ZRExportFileDialog::ZRExportFileDialog(LPCTSTR directoryKey, LPCTSTR title, LPCTSTR filter,
                                       LPCTSTR fileName, CWnd* pParentWnd, int templateId)
    : ZRFileDialog(FALSE, directoryKey, title, nullptr, fileName, OFN_HIDEREADONLY, filter,
                   pParentWnd, templateId)
{
    // No overwrite question of the chooser: this dialog asks itself.
    m_ofn.Flags &= ~DWORD(OFN_OVERWRITEPROMPT);
    m_ofn.nFilterIndex = 1;
}

CString ZRExportFileDialog::GetExtensionFromIndex(DWORD index) const
{
    return zr::FilterPatternAt(m_ofn.strFilter, int(index));
}

int ZRExportFileDialog::GetIndexFromExtension(LPCTSTR extension) const
{
    return zr::FilterIndexOfExtension(m_ofn.strFilter, extension);
}

BOOL ZRExportFileDialog::OnFileNameOK()
{
    int type = int(m_ofn.nFilterIndex);
    const ZRString name = zr::CompleteExportName(ZRString(m_ofn.strFile), m_ofn.strFilter, type);
    m_ofn.nFilterIndex = DWORD(type);
    m_ofn.strFile = name;
    if (!CfxFileExists(name))
        return FALSE;
    const ZRString question(kOverwriteQuestion, name.GetString());
    return AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) == IDYES ? FALSE : TRUE;
}
