#pragma once
// Dialog 125 "Dehnen und Drehen": size in percent or millimetres, rotation
// and tilt, offset, apply to a copy and the automatic distance adjustment,
// with a preview of a small letter P before (blue) and after (red) the
// transformation.

#include <cstdint>

#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/Dialog.h"

class CDC;
class CVuqView;

constexpr UINT IDD_DEHNEN_DREHEN = 125;
constexpr int IDC_DD_KIPPWINKEL = 1012;
constexpr int IDC_DD_DREHWINKEL = 1015;
constexpr int IDC_DD_BREITE = 1034;
constexpr int IDC_DD_HOEHE = 1035;
constexpr int IDC_DD_VERSCHIEBUNG_X = 1036;
constexpr int IDC_DD_VERSCHIEBUNG_Y = 1037;
constexpr int IDC_DD_BREITE_MM = 1038;
constexpr int IDC_DD_HOEHE_MM = 1039;
constexpr int IDC_DD_KOPIE = 1048;
constexpr int IDC_DD_DISTANZ = 1049;
constexpr int IDC_DD_VORSCHAU = 1052;
constexpr int IDC_DD_ERSTES_LABEL = 1543;
constexpr int IDC_DD_LETZTES_LABEL = 1552;

void AddTransformResources();

class CDehnenDrehenVorschau : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    // The figure: a letter P standing on the origin, pixels, y downwards.
    static constexpr int kPunkte = 7;
    static const POINT kFigur[kPunkte];

    // Stores the values (the angles already negated) and repaints.
    void Set(double breite, double hoehe, double drehung, double kippung);
    // The preview into a context over the client rectangle.
    void Zeichne(CDC& dc, const CRect& client);

    double m_dDrehung = 0;
    double m_dBreite = 100;
    double m_dHoehe = 100;
    double m_dKippung = 0;
    int16_t m_nMitteX = 0;
    int16_t m_nMitteY = 0;

private:
    void OnPaint();
};

class CDehnenDrehenDlg : public CDialog {
    DECLARE_DYNAMIC(CDehnenDrehenDlg)
    DECLARE_MESSAGE_MAP()
public:
    // Modes: 0 blocks, 1 help lines, 2 help-line circles (offsets only),
    // 3 picture blocks.
    enum Modus : uint16_t { kBaustein = 0, kHilfslinie = 1, kHilfslinienKreis = 2, kBild = 3 };
    static constexpr double kMinProzent = 5;

    CDehnenDrehenDlg(CWnd* parentView, uint16_t modus);

    void SetKeineVerschiebung(BOOL keine) { m_bKeineVerschiebung = keine; }

    int m_bKeineVerschiebung = 0;
    CDehnenDrehenVorschau m_Vorschau;
    double m_dDrehung = 0;
    double m_dBreite = 0;
    double m_dHoehe = 0;
    double m_dKippung = 0;
    BOOL m_bKopie = FALSE;
    double m_dVerschiebungX = 0;
    double m_dVerschiebungY = 0;
    BOOL m_bDistanz = FALSE;
    double m_dBreiteMm = 0;
    double m_dHoeheMm = 0;
    // The caller's current size; the dialog makes it the size at 100 %.
    double m_dBasisBreite = 0;
    double m_dBasisHoehe = 0;
    uint16_t m_nModus = 0;
    CVuqView* m_pView = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Gemeinsam();
    void BegrenzeVerschiebung();
    void OnWinkelOderProzent();
    void OnBreiteMm();
    void OnHoeheMm();
    // The text of an edit unless it has the focus or shows it already.
    void SchreibeWennAnders(int id, const CString& text);
    double LiesZahl(int id) const;

    bool m_bAustausch = false;  // the exchange writes the edits: no live update
};
