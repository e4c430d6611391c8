/*
 * Lets the user set the real width and height of an imported drawing in millimetres, the two sides
 * held in ratio while a checkbox is set. An edit in one box runs its change handler, which works
 * out the partner value with Kopple and writes it to the other box under m_bSetzt, so that the
 * dialog's own writes start no second round. OK reads the boxes afresh instead of using the values
 * from typing. The range report of the edit boxes is state outside the dialogs: it is switched off
 * on opening, on for OK's reading, and put back on closing.
 */
#include "vektor/GroesseDlg.h"

#include <cmath>
#include <cstdio>

#include "controls/ParaEditCheck.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "vektor/VektorTexte.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr const char* kSektion = "Import_Files";
constexpr const char* kEinheitSchluessel = "DXF_Einheit";

// A float that stands for a value of one decimal lies this close below it
// (399.9f is 399.89999); cutting must not drop that decimal.
constexpr double kFloatRest = 1e-4;

// Cut to one decimal, as the boxes show it.
float T(double v) {
    // 12.37 becomes 123.7, is cut to 123 and gives 12.3. For 399.9f the product is 3998.9999; the
    // added rest lifts it over 3999, so the result stays 399.9.
    return float(std::trunc(v * 10.0 + kFloatRest) * 0.1);
}

// A width or height as the one-decimal double it stands for: the boxes cut
// their text instead of rounding, so 399.9f (399.89999) would show 399.8.
double Anzeige(float v) {
    return std::round(double(v) * 10.0) / 10.0;
}

constexpr float kMax = CDXFGroesseDlg::kMax;

// The other side of a coupled pair after one was entered, the ratio being
// height / width: the height from the width, or (`ausHoehe`) the width from
// the height; capped, cut to one decimal.
void Kopple(float& eingegeben, float& andere, float verhaeltnis, bool ausHoehe) {
    // The ratio must not be 0. With ratio 2 and a width of 1500 the height would be 3000; it is
    // capped to 1999.9 and the entered width is changed in the caller's variable to 999.9.
    andere = ausHoehe ? eingegeben / verhaeltnis : eingegeben * verhaeltnis;
    if (andere > kMax) {
        andere = kMax;
        eingegeben = T(ausHoehe ? verhaeltnis * kMax : kMax / verhaeltnis);
    }
    andere = T(andere);
}

// Both sides within the cap, the ratio kept, as the dialogs open.
void Kappe(float& breite, float& hoehe, float verhaeltnis) {
    // The width is capped first, since the height cap can only shrink it further. For 3000 x 6000
    // with ratio 2 the first step gives 1999.9 x 3999.8, the second 999.95 x 1999.9.
    if (breite > kMax) {
        breite = kMax;
        hoehe = verhaeltnis * kMax;
    }
    if (hoehe > kMax) {
        hoehe = kMax;
        breite = kMax / verhaeltnis;
    }
}

// OK's reading of the two boxes with the range report on: false (report
// off again) when a box refuses its text.
bool LiesBoxen(CParaEditBox& breiteBox, CParaEditBox& hoeheBox, float& breite, float& hoehe) {
    // The height is not read once the width has failed, so one OK reports one box at most. On
    // success the report stays on, and OnOK must put it back; on failure the two sizes keep their
    // old values.
    SetParaEditCheck();
    BOOL fehler = FALSE;
    const double b = breiteBox.GetDouble(&fehler);
    BOOL fehlerHoehe = FALSE;
    const double h = fehler ? 0.0 : hoeheBox.GetDouble(&fehlerHoehe);
    if (fehler || fehlerHoehe) {
        ClearParaEditCheck();
        return false;
    }
    breite = float(b);
    hoehe = float(h);
    return true;
}

}  // namespace

void AddGroesseDlgResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // Some texts are split after \xDF because a hex escape swallows every hex digit behind it: the
    // following "e" would become part of the character. The "mm" label of the unit has an id of
    // its own, unlike the other two, because it is enabled and disabled together with the unit
    // box.
    ui::AddDialogResource(
        program, IDD_DXF_GROESSE,
        {"Gr\xF6\xDF"
         "enfestlegung",
         kModal,
         0,
         0,
         208,
         87,
         "MS Sans Serif",
         8,
         {{IDC_GROESSE_BREITE_TEXT, "STATIC", SS_LEFT, "Zeichnungsbreite :", 7, 9, 70, 8},
          {IDC_DXF_BREITE, "EDIT", kEdit, "", 80, 7, 45, 12},
          {-1, "STATIC", SS_LEFT, "mm", 129, 9, 15, 8},
          {IDC_GROESSE_HOEHE_TEXT, "STATIC", SS_LEFT, "Zeichnungsh\xF6he :", 7, 26, 70, 8},
          {IDC_DXF_HOEHE, "EDIT", kEdit, "", 80, 24, 45, 12},
          {-1, "STATIC", SS_LEFT, "mm", 129, 26, 15, 8},
          {IDC_DXF_PROPORTIONAL, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP,
           "H\xF6he und Breite proportional", 7, 44, 120, 10},
          {IDC_DXF_EINHEIT_TEXT, "STATIC", SS_LEFT,
           "Gr\xF6\xDF"
           "e einer DXF-Einheit :",
           7, 64, 85, 8},
          {IDC_DXF_EINHEIT, "EDIT", kEdit, "", 95, 62, 45, 12},
          {IDC_DXF_EINHEIT_MM, "STATIC", SS_LEFT, "mm", 144, 64, 15, 8},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 151, 7, 50, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 151, 24, 50, 14}}});
    ui::AddDialogResource(
        program, IDD_META_GROESSE,
        {"Gr\xF6\xDF"
         "enfestlegung",
         kModal,
         0,
         0,
         208,
         61,
         "MS Sans Serif",
         8,
         {{IDC_GROESSE_BREITE_TEXT, "STATIC", SS_LEFT, "Zeichnungsbreite :", 7, 9, 70, 8},
          {IDC_META_BREITE, "EDIT", kEdit, "", 80, 7, 45, 12},
          {-1, "STATIC", SS_LEFT, "mm", 129, 9, 15, 8},
          {IDC_GROESSE_HOEHE_TEXT, "STATIC", SS_LEFT, "Zeichnungsh\xF6he :", 7, 26, 70, 8},
          {IDC_META_HOEHE, "EDIT", kEdit, "", 80, 24, 45, 12},
          {-1, "STATIC", SS_LEFT, "mm", 129, 26, 15, 8},
          {IDC_META_PROPORTIONAL, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP,
           "H\xF6he und Breite proportional", 7, 44, 120, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 151, 7, 50, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 151, 24, 50, 14}}});
}

BEGIN_MESSAGE_MAP(CDXFGroesseDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_DXF_BREITE, &CDXFGroesseDlg::OnBreiteGeaendert)
ON_CONTROL(EN_CHANGE, IDC_DXF_HOEHE, &CDXFGroesseDlg::OnHoeheGeaendert)
ON_CONTROL(EN_CHANGE, IDC_DXF_EINHEIT, &CDXFGroesseDlg::OnEinheitGeaendert)
ON_COMMAND(IDC_DXF_PROPORTIONAL, &CDXFGroesseDlg::OnProportional)
END_MESSAGE_MAP()

CDXFGroesseDlg::CDXFGroesseDlg(CWnd* parent, float extentX, float extentY)
    : CDialog(IDD_DXF_GROESSE, parent),
      m_fEinheit(float(VektorZahl(GetProfileString(kSektion, kEinheitSchluessel, "1.0")))),
      m_fExtentX(extentX),
      m_fExtentY(extentY) {
    // The template has to be registered before DoModal looks for it, and the constructor surely
    // runs earlier.
    AddGroesseDlgResources();
}

bool CDXFGroesseDlg::Proportional() const {
    return IsDlgButtonChecked(IDC_DXF_PROPORTIONAL) == BST_CHECKED;
}

BOOL CDXFGroesseDlg::OnInitDialog() {
    // The stored unit gives the opening size. An extent of 4000 x 2000 at 1 mm per unit is capped
    // to 1999.9 x 999.95, and the unit follows as 999.95 / 2000 = 0.499975. It is taken before the
    // sizes are cut to one decimal, so the cut does not distort it. Without a ratio the sizes stay
    // at their default of 100 and the ratio at 1, which keeps the divisions in Kopple defined.
    if (HatVerhaeltnis()) {
        m_fBreite = m_fExtentX * m_fEinheit;
        m_fHoehe = m_fExtentY * m_fEinheit;
        m_fVerhaeltnis = m_fExtentY / m_fExtentX;
        Kappe(m_fBreite, m_fHoehe, m_fVerhaeltnis);
        m_fEinheit = m_fHoehe / m_fExtentY;
    }
    m_fBreite = T(m_fBreite);
    m_fHoehe = T(m_fHoehe);
    // Remembered before it is switched off, because OnOK and OnCancel restore it from here.
    m_bMeldungVorher = IsParaEditCheck();
    ClearParaEditCheck();
    CDialog::OnInitDialog();
    CenterWindow();
    // The controls exist only after CDialog::OnInitDialog. Until a box is attached here its handle
    // is null, and the change handlers leave early on that.
    m_Breite.SubclassDlgItem(IDC_DXF_BREITE, this);
    m_Hoehe.SubclassDlgItem(IDC_DXF_HOEHE, this);
    m_Einheit.SubclassDlgItem(IDC_DXF_EINHEIT, this);
    m_Abbrechen.SubclassDlgItem(IDCANCEL, this);
    m_Breite.SetParams(4, 1, 0, kMax, TRUE, FALSE);
    m_Hoehe.SetParams(4, 1, 0, kMax, TRUE, FALSE);
    m_Einheit.SetParams(3, 4, 0, kMax, TRUE, FALSE);
    m_Breite.SetLimitText(6);
    m_Hoehe.SetLimitText(6);
    m_Einheit.SetLimitText(8);
    CheckDlgButton(IDC_DXF_PROPORTIONAL, HatVerhaeltnis() ? BST_CHECKED : BST_UNCHECKED);
    if (!HatVerhaeltnis()) {
        m_fEinheit = 0;
    }
    for (int id : {IDC_DXF_EINHEIT, IDC_DXF_EINHEIT_TEXT, IDC_DXF_EINHEIT_MM}) {
        GetDlgItem(id)->EnableWindow(HatVerhaeltnis());
    }
    ZeigeWerte();
    return TRUE;
}

void CDXFGroesseDlg::ZeigeWerte() {
    // Setting the text of an edit control sends EN_CHANGE at once, within the call. The flag
    // therefore needs to be set only around the writes, and the handlers return while it is.
    m_bSetzt = true;
    m_Breite.SetValue(Anzeige(m_fBreite));
    m_Hoehe.SetValue(Anzeige(m_fHoehe));
    m_Einheit.SetValue(m_fEinheit);
    m_bSetzt = false;
}

void CDXFGroesseDlg::EinheitAusHoehe() {
    // A height of 0 in file units has no unit size; 0 stands for that.
    m_fEinheit = m_fExtentY > 0 ? m_fHoehe / m_fExtentY : 0.0f;
}

void CDXFGroesseDlg::OnBreiteGeaendert() {
    if (m_bSetzt || m_Breite.GetSafeHwnd() == nullptr) {
        return;
    }
    // Only the other boxes are rewritten; setting the text of the one being typed in would move
    // the caret. With ratio 0.5 and an extent of 100 x 50, typing 200 gives a height of 100 and a
    // unit of 2. Uncoupled, the typed side changes alone.
    m_fBreite = std::fmin(float(m_Breite.GetDouble()), kMax);
    if (Proportional()) {
        Kopple(m_fBreite, m_fHoehe, m_fVerhaeltnis, false);
        EinheitAusHoehe();
        m_bSetzt = true;
        m_Hoehe.SetValue(Anzeige(m_fHoehe));
        m_Einheit.SetValue(m_fEinheit);
        m_bSetzt = false;
    }
}

void CDXFGroesseDlg::OnHoeheGeaendert() {
    if (m_bSetzt || m_Hoehe.GetSafeHwnd() == nullptr) {
        return;
    }
    m_fHoehe = std::fmin(float(m_Hoehe.GetDouble()), kMax);
    if (Proportional()) {
        Kopple(m_fHoehe, m_fBreite, m_fVerhaeltnis, true);
        EinheitAusHoehe();
        m_bSetzt = true;
        m_Breite.SetValue(Anzeige(m_fBreite));
        m_Einheit.SetValue(m_fEinheit);
        m_bSetzt = false;
    }
}

void CDXFGroesseDlg::OnEinheitGeaendert() {
    if (m_bSetzt || m_Einheit.GetSafeHwnd() == nullptr || !Proportional()) {
        return;
    }
    // The unit drives both sides here. For an extent of 300 x 150, a unit of 10 asks for 3000 x
    // 1500; the cap makes it 1999.9 x 999.9, and the unit falls back to 999.9 / 150 = 6.666. The
    // unit box is rewritten only after such a cap, otherwise the user's text stands.
    m_fEinheit = float(m_Einheit.GetDouble());
    m_fBreite = m_fEinheit * m_fExtentX;
    bool gekappt = false;
    if (m_fBreite > kMax) {
        m_fBreite = kMax;
        gekappt = true;
    }
    m_fHoehe = m_fVerhaeltnis * m_fBreite;
    // Tested after the width cap, because a tall drawing can still exceed the limit in height; the
    // width then follows from the height.
    if (m_fHoehe > kMax) {
        m_fHoehe = kMax;
        m_fBreite = kMax / m_fVerhaeltnis;
        gekappt = true;
    }
    m_fBreite = T(m_fBreite);
    m_fHoehe = T(m_fHoehe);
    m_bSetzt = true;
    if (gekappt) {
        EinheitAusHoehe();
        m_Einheit.SetValue(m_fEinheit);
    }
    m_Breite.SetValue(Anzeige(m_fBreite));
    m_Hoehe.SetValue(Anzeige(m_fHoehe));
    m_bSetzt = false;
}

void CDXFGroesseDlg::OnProportional() {
    const bool an = Proportional();
    if (an) {
        // On coupling again the height wins: with ratio 0.5, a height of 100 sets the width to 200
        // whatever stood there. Uncoupled, the unit has no meaning, so it shows 0 and is disabled.
        Kopple(m_fHoehe, m_fBreite, m_fVerhaeltnis, true);
        EinheitAusHoehe();
    } else {
        m_fEinheit = 0;
    }
    for (int id : {IDC_DXF_EINHEIT, IDC_DXF_EINHEIT_TEXT, IDC_DXF_EINHEIT_MM}) {
        GetDlgItem(id)->EnableWindow(an);
    }
    ZeigeWerte();
}

void CDXFGroesseDlg::OnOK() {
    if (!LiesBoxen(m_Breite, m_Hoehe, m_fBreite, m_fHoehe)) {
        return;
    }
    // The unit is kept for the next import only when it belongs to both sides; an uncoupled size
    // leaves the stored one alone.
    if (Proportional()) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.4f", double(m_fEinheit));
        WriteProfileString(kSektion, kEinheitSchluessel, text);
    }
    // LiesBoxen left the report on, so only the case "was off" needs work.
    if (!m_bMeldungVorher) {
        ClearParaEditCheck();
    }
    EndDialog(IDOK);
}

void CDXFGroesseDlg::OnCancel() {
    // Here the report is off, by OnInitDialog or by a refused OK, so only the case "was on" needs
    // work.
    if (m_bMeldungVorher) {
        SetParaEditCheck();
    }
    CDialog::OnCancel();
}

// ---- the metafile's size ----------------------------------------------------

BEGIN_MESSAGE_MAP(CMetaGroesseDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_META_BREITE, &CMetaGroesseDlg::OnBreiteGeaendert)
ON_CONTROL(EN_CHANGE, IDC_META_HOEHE, &CMetaGroesseDlg::OnHoeheGeaendert)
ON_COMMAND(IDC_META_PROPORTIONAL, &CMetaGroesseDlg::OnProportional)
END_MESSAGE_MAP()

CMetaGroesseDlg::CMetaGroesseDlg(CWnd* parent, float breite, float hoehe)
    : CDialog(IDD_META_GROESSE, parent), m_fHoehe(hoehe), m_fBreite(breite) {
    AddGroesseDlgResources();
}

bool CMetaGroesseDlg::Proportional() const {
    return IsDlgButtonChecked(IDC_META_PROPORTIONAL) == BST_CHECKED;
}

BOOL CMetaGroesseDlg::OnInitDialog() {
    // The importer gives sizes of at least 1 mm, so the ratio is defined.
    m_fVerhaeltnis = m_fBreite > 0 ? m_fHoehe / m_fBreite : 1.0f;
    // Written as a negated test so that a height of 0 and a ratio that is not a number both end as
    // 1; Kopple divides by it.
    if (!(m_fVerhaeltnis > 0)) {
        m_fVerhaeltnis = 1.0f;
    }
    Kappe(m_fBreite, m_fHoehe, m_fVerhaeltnis);
    m_fBreite = T(m_fBreite);
    m_fHoehe = T(m_fHoehe);
    m_bMeldungVorher = IsParaEditCheck();
    ClearParaEditCheck();
    CDialog::OnInitDialog();
    CenterWindow();
    m_Breite.SubclassDlgItem(IDC_META_BREITE, this);
    m_Hoehe.SubclassDlgItem(IDC_META_HOEHE, this);
    m_Abbrechen.SubclassDlgItem(IDCANCEL, this);
    m_Breite.SetParams(3, 1, kMin, kMax, TRUE, FALSE);
    m_Hoehe.SetParams(3, 1, kMin, kMax, TRUE, FALSE);
    m_Breite.SetLimitText(5);
    m_Hoehe.SetLimitText(5);
    CheckDlgButton(IDC_META_PROPORTIONAL, BST_CHECKED);
    ZeigeWerte();
    return TRUE;
}

void CMetaGroesseDlg::ZeigeWerte() {
    m_bSetzt = true;
    m_Breite.SetValue(Anzeige(m_fBreite));
    m_Hoehe.SetValue(Anzeige(m_fHoehe));
    m_bSetzt = false;
}

void CMetaGroesseDlg::OnBreiteGeaendert() {
    if (m_bSetzt || m_Breite.GetSafeHwnd() == nullptr) {
        return;
    }
    m_fBreite = std::fmin(float(m_Breite.GetDouble()), kMax);
    if (Proportional()) {
        Kopple(m_fBreite, m_fHoehe, m_fVerhaeltnis, false);
        m_bSetzt = true;
        m_Hoehe.SetValue(Anzeige(m_fHoehe));
        m_bSetzt = false;
    }
}

void CMetaGroesseDlg::OnHoeheGeaendert() {
    if (m_bSetzt || m_Hoehe.GetSafeHwnd() == nullptr) {
        return;
    }
    m_fHoehe = std::fmin(float(m_Hoehe.GetDouble()), kMax);
    if (Proportional()) {
        Kopple(m_fHoehe, m_fBreite, m_fVerhaeltnis, true);
        m_bSetzt = true;
        m_Breite.SetValue(Anzeige(m_fBreite));
        m_bSetzt = false;
    }
}

void CMetaGroesseDlg::OnProportional() {
    // Switching the coupling on recomputes the width from the height; switching it off changes
    // neither value.
    if (Proportional()) {
        Kopple(m_fHoehe, m_fBreite, m_fVerhaeltnis, true);
    }
    ZeigeWerte();
}

void CMetaGroesseDlg::OnOK() {
    if (!LiesBoxen(m_Breite, m_Hoehe, m_fBreite, m_fHoehe)) {
        return;
    }
    // As in the DXF dialog, a successful reading has left the report on.
    if (!m_bMeldungVorher) {
        ClearParaEditCheck();
    }
    EndDialog(IDOK);
}

void CMetaGroesseDlg::OnCancel() {
    if (m_bMeldungVorher) {
        SetParaEditCheck();
    }
    CDialog::OnCancel();
}
