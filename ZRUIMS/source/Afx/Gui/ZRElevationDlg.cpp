// The dialog that asks for an object's elevation.
#include "ZRElevationDlg.h"

#include "CButton.h"
#include "CfxInterfaceUtility.h"
#include "RegistryInfo.h"
#include "ValueDialogStart.h"
#include "ZRBitmapCtrl.h"
#include "ZRProcEdit.h"

#include <cmath>

namespace
{
constexpr const char* kSettings = "Velmora\\Settings\\Interaction";
constexpr const char* kRelative = "ElevationRelative";
// GMath::Tight: a reference level closer to 0 counts as none.
constexpr double kTight = 1e-11;
} // namespace

BEGIN_MESSAGE_MAP(ZRElevationDlg, CDialog)
ON_BN_CLICKED(1820, &ZRElevationDlg::OnBottom)
ON_BN_CLICKED(1822, &ZRElevationDlg::OnTop)
ON_BN_CLICKED(2678, &ZRElevationDlg::OnRelative)
ON_BN_CLICKED(2677, &ZRElevationDlg::OnCollisionDetect)
ON_BN_CLICKED(9, &ZRElevationDlg::OnHelp)
END_MESSAGE_MAP()

ZRElevationDlg::ZRElevationDlg(bool variant, double bottom, double top, double reference,
                               CWnd* pParent)
    : CDialog(kTemplate, pParent), m_strTitle(ZRString(variant ? 3247u : 3616u)),
      m_bVariant(variant), m_dReference(reference)
{
    RegistryInfo settings;
    settings.GetValue(kSettings, kRelative, m_bRelative, false, true);
    m_dShown = m_bRelative ? bottom - reference : bottom;
    m_dHeight = top - bottom;
}

ZRElevationDlg::~ZRElevationDlg()
{
    delete m_pPicture;
}

BOOL ZRElevationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    zr::StartValueDialog(this, m_strTitle, {});
    zr::AttachLengthField(this, 1829);
    m_pPicture = new ZRBitmapCtrl;
    if (!zr::SubclassDlgItem(m_pPicture, 1821, this))
    {
        delete m_pPicture;
        m_pPicture = nullptr;
    }
    if (m_bVariant)
    {
        if (CWnd* top = GetDlgItem(1822))
            top->SetWindowText(ZRString(3166u));
        if (CWnd* bottom = GetDlgItem(1820))
            bottom->SetWindowText(ZRString(3165u));
    }
    CheckSide();
    ShowPicture();
    UpdateEnabling();
    UpdateData(FALSE);
    return TRUE;
}

BOOL ZRElevationDlg::DestroyWindow()
{
    const BOOL destroyed = CDialog::DestroyWindow();
    // The picture control goes with the dialog's window.
    delete m_pPicture;
    m_pPicture = nullptr;
    return destroyed;
}

void ZRElevationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Formula(pDX, 1829, m_dShown);
    DDV_MinMaxFormula(pDX, m_dShown, -10000.0, 10000.0, false);
    DDX_CheckBool(pDX, 2678, m_bRelative);
}

void ZRElevationDlg::UpdateEnabling()
{
    if (CWnd* relative = GetDlgItem(2678))
        relative->EnableWindow(std::fabs(m_dReference) > kTight && !m_bCollisionDetect);
    if (CWnd* field = GetDlgItem(1829))
        field->EnableWindow(!m_bCollisionDetect);
}

void ZRElevationDlg::ShowPicture()
{
    if (m_pPicture == nullptr)
        return;
    const int index = (m_bVariant ? 2 : 0) + (m_bTop ? 1 : 0);
    m_pPicture->LoadExtractBitmap(kPictures, 50, index);
    m_pPicture->Invalidate(TRUE);
}

void ZRElevationDlg::CheckSide()
{
    if (auto* bottom = dynamic_cast<CButton*>(GetDlgItem(1820)))
        bottom->SetCheck(m_bTop ? BST_UNCHECKED : BST_CHECKED);
    if (auto* top = dynamic_cast<CButton*>(GetDlgItem(1822)))
        top->SetCheck(m_bTop ? BST_CHECKED : BST_UNCHECKED);
}

void ZRElevationDlg::ChooseSide(bool top)
{
    if (m_bTop == top)
        return;
    // An entry typed before the side changed is taken first, so that it is not lost; an entry
    // that does not read keeps the side as it was.
    if (!UpdateData(TRUE))
    {
        CheckSide();
        return;
    }
    m_bTop = top;
    m_dShown += top ? m_dHeight : -m_dHeight;
    CheckSide();
    ShowPicture();
    UpdateData(FALSE);
}

void ZRElevationDlg::OnBottom()
{
    ChooseSide(false);
}

void ZRElevationDlg::OnTop()
{
    ChooseSide(true);
}

void ZRElevationDlg::OnRelative()
{
    const bool before = m_bRelative;
    if (!UpdateData(TRUE))
    {
        if (auto* box = dynamic_cast<CButton*>(GetDlgItem(2678)))
            box->SetCheck(before ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    m_dShown += m_bRelative ? -m_dReference : m_dReference;
    UpdateData(FALSE);
}

void ZRElevationDlg::OnCollisionDetect()
{
    if (!UpdateData(TRUE))
        return;
    UpdateEnabling();
    m_bCollisionDetect = true;
    OnOK();
}

void ZRElevationDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const double bottom = m_bTop ? m_dShown - m_dHeight : m_dShown;
    m_dElevation = m_bRelative ? bottom + m_dReference : bottom;
    RegistryInfo settings;
    settings.SetValue(kSettings, kRelative, m_bRelative);
    EndDialog(IDOK);
}

void ZRElevationDlg::OnHelp()
{
    CfxHtmlHelp(GetSafeHwnd(), nullptr, 15, kHelpContext);
}
