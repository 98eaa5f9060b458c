// ZRElevationDlg: the dialog that asks for an object's elevation.
#pragma once

#include "CDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class ZRBitmapCtrl;

// Template 2752: the elevation field 1829, the picture 1821 (images of bitmap 1329, 50 pixels
// each: bottom, top, and the variant's bottom and top), the radio buttons bottom 1820 and top
// 1822, the relative check box 2678, the collision-detect button 2677 and Help (9).
//
// The field shows the elevation of the object's bottom or top, absolute or relative to the
// reference level; the result is always the absolute elevation of the bottom. The relative
// choice is kept in the setting "ElevationRelative" under "Velmora\Settings\Interaction".
class ZRUIMS_API ZRElevationDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2752;
    static constexpr UINT kPictures = 1329;
    static constexpr unsigned long kHelpContext = 65625;

    // variant chooses the title (string 3247, else 3616), the radio texts (3166 and 3165) and
    // the pictures.
    ZRElevationDlg(bool variant, double bottom, double top, double reference,
                   CWnd* pParent = nullptr);
    ~ZRElevationDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    double GetElevation() const { return m_dElevation; }
    bool IsTop() const { return m_bTop; }
    bool IsCollisionDetect() const { return m_bCollisionDetect; }
    // What the field shows (centimetres) and the picture control (while the dialog runs).
    double GetShownElevation() const { return m_dShown; }
    bool IsRelative() const { return m_bRelative; }
    ZRBitmapCtrl* GetPicture() const { return m_pPicture; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnBottom();
    void OnTop();
    void OnRelative();
    void OnCollisionDetect();
    void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // The relative check box only with a reference level and without collision detection; the
    // field only without collision detection.
    void UpdateEnabling();
    void ShowPicture();
    // Checks the radio button of the side chosen.
    void CheckSide();
    void ChooseSide(bool top);

    ZRString m_strTitle;
    ZRBitmapCtrl* m_pPicture = nullptr;
    double m_dShown = 0.0;
    double m_dHeight = 0.0;
    bool m_bRelative = false;
    bool m_bTop = false;
    bool m_bCollisionDetect = false;
    double m_dElevation = 0.0;
    bool m_bVariant = false;
    double m_dReference = 0.0;
};
