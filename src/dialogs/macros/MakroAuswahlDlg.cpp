/*
 * Runs the macro choice dialog, keeping percent and millimetre fields in step and feeding the
 * preview. A typed change passes through FeldGeaendert to Recalc, which converts the fields named
 * in its mask and then calls VorschauAbgleichen; options that need no conversion call Recalc with
 * mask 0. DoDataExchange loads and saves the members, and loading also refills the list and
 * derives the millimetres from the percents. Two flags hold back change notices: g_bRecalcAktiv
 * during a conversion and m_bAustausch while members are being loaded. The mode must be set before
 * the dialog opens, because it decides which fields are hidden and which ranges are checked.
 */
#include "dialogs/macros/MakroAuswahlDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ProgramFolders.h"
#include "dialogs/macros/MakroResources.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

// An edit sends EN_CHANGE for text set by the program as well as for typing, so the handlers of
// the number fields also run while Recalc or DoDataExchange writes. The two flags exist to stop
// those calls.
BEGIN_MESSAGE_MAP(CMakroAuswahlDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_MA_BREITE_PROZENT, &CMakroAuswahlDlg::OnBreiteProzent)
ON_CONTROL(EN_CHANGE, IDC_MA_BREITE_MM, &CMakroAuswahlDlg::OnBreiteMm)
ON_CONTROL(EN_CHANGE, IDC_MA_HOEHE_PROZENT, &CMakroAuswahlDlg::OnHoeheProzent)
ON_CONTROL(EN_CHANGE, IDC_MA_HOEHE_MM, &CMakroAuswahlDlg::OnHoeheMm)
ON_CONTROL(EN_CHANGE, IDC_MA_ABSTAND_X_PROZENT, &CMakroAuswahlDlg::OnAbstandXProzent)
ON_CONTROL(EN_CHANGE, IDC_MA_ABSTAND_X_MM, &CMakroAuswahlDlg::OnAbstandXMm)
ON_CONTROL(EN_CHANGE, IDC_MA_ABSTAND_Y_PROZENT, &CMakroAuswahlDlg::OnAbstandYProzent)
ON_CONTROL(EN_CHANGE, IDC_MA_ABSTAND_Y_MM, &CMakroAuswahlDlg::OnAbstandYMm)
ON_CONTROL(EN_CHANGE, IDC_MA_VERSCHUB, &CMakroAuswahlDlg::OnVerschub)
ON_COMMAND(IDC_MA_SPIEGEL_H, &CMakroAuswahlDlg::OnSpiegelH)
ON_COMMAND(IDC_MA_SPIEGEL_V, &CMakroAuswahlDlg::OnSpiegelV)
ON_COMMAND(IDC_MA_BESCHNEIDEN, &CMakroAuswahlDlg::OnBeschneiden)
ON_COMMAND(IDC_MA_ANPASSEN, &CMakroAuswahlDlg::OnAnpassen)
ON_COMMAND(IDC_MA_VERBINDUNGEN, &CMakroAuswahlDlg::OnVerbindungen)
ON_CONTROL(LBN_SELCHANGE, IDC_MA_LISTE, &CMakroAuswahlDlg::OnAuswahl)
ON_CONTROL(LBN_DBLCLK, IDC_MA_LISTE, &CMakroAuswahlDlg::OnDoppelklick)
ON_COMMAND(IDC_MA_LOESCHEN, &CMakroAuswahlDlg::OnLoeschen)
END_MESSAGE_MAP()

namespace {

// Size in percent of the natural size.
constexpr double kGroesseMin = 20.0;
constexpr double kGroesseMax = 500.0;
// Distances in percent of the width or height.
constexpr double kAbstandMin = 10.0;
constexpr double kAbstandMax = 9999.0;
constexpr double kVerschubMax = 100.0;
// The largest millimetre value a field shows.
constexpr double kMmMax = 999.0;
// Characters of the shift field that are read.
constexpr size_t kVerschubZeichen = 9;

// The user-interface thread's conversion in progress: the fields it writes
// announce their change, and those notices must not convert again.
bool g_bRecalcAktiv = false;

// Cuts towards zero instead of rounding. The converters scale a value to whole tenths, cut it here
// and scale back, so 33.33 percent arrives as 333.3, becomes 333 and ends as 33.3.
double Abgeschnitten(double v) {
    return std::trunc(v);
}

double MmBegrenzt(double v) {
    return std::clamp(v, 0.0, kMmMax);
}

}  // namespace

CMakroAuswahlDlg::CMakroAuswahlDlg(CWnd* parent) : CDialog(IDD_MAKRO_AUSWAHL, parent) {
    AddMakroResources();
}

void CMakroAuswahlDlg::ResetRecalcForTests() {
    g_bRecalcAktiv = false;
}

// Stores the values as given, without a range check. The first load runs Recalc(kAlleProzent),
// which clamps the members: a width of 600 becomes 500. The same holds for SetAbstand with its own
// range.
void CMakroAuswahlDlg::SetGroesse(float widthPct, float heightPct) {
    m_BreiteProzent = widthPct;
    m_HoeheProzent = heightPct;
}

void CMakroAuswahlDlg::SetAbstand(float distXPct, float distYPct) {
    m_AbstandXProzent = distXPct;
    m_AbstandYProzent = distYPct;
}

// Text that does not start with a number reads as 0, as does an empty field. The percent
// converters then clamp that to their minimum, so an emptied width field counts as 20 percent.
double CMakroAuswahlDlg::Feld(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return std::atof(text);
}

// Setting the text raises EN_CHANGE for the field, so a caller outside Recalc or a load would
// start a conversion.
void CMakroAuswahlDlg::Schreiben(int id, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    SetDlgItemText(id, buffer);
}

// The basis is in 0.1 mm and the field in mm, hence the factor 10000 for tenths of a percent. With
// a basis of 300 (30 mm), 45 mm gives 1500 and so 150.0 percent. Only the percent is clamped; mm
// keeps what was typed, and the typed field is not rewritten, so the user can go on typing.
void CMakroAuswahlDlg::GroesseAusMm(int mmId, int pctId, double basis, double& mm, double& pct) {
    mm = Feld(mmId);
    pct = std::clamp(Abgeschnitten(mm * 10000.0 / basis) * 0.1, kGroesseMin, kGroesseMax);
    Schreiben(pctId, pct);
}

void CMakroAuswahlDlg::MmAusGroesse(int pctId, int mmId, double basis, double& pct, double& mm) {
    pct = std::clamp(Feld(pctId), kGroesseMin, kGroesseMax);
    mm = MmBegrenzt(Abgeschnitten(basis * pct * 0.01) * 0.1);
    Schreiben(mmId, mm);
}

// The reference is the macro's current size in mm, not its natural size: 25 mm at a size of 20 mm
// is 125.0 percent. A size of 0 has no ratio, so the percent falls back to 100 instead of dividing
// by zero.
void CMakroAuswahlDlg::AbstandAusMm(int mmId, int pctId, double groesseMm, double& mm,
                                    double& pct) {
    mm = Feld(mmId);
    pct = groesseMm > 0.0 ? Abgeschnitten(mm / groesseMm * 1000.0) * 0.1 : 100.0;
    pct = std::clamp(pct, kAbstandMin, kAbstandMax);
    Schreiben(pctId, pct);
}

// 125 percent of 20 mm gives 250 tenths, so 25.0 mm. A large percentage can pass the display
// limit: 9999 percent of 20 mm would be 1999.8 mm and is held at 999. Without a size the distance
// is 0.
void CMakroAuswahlDlg::MmAusAbstand(int pctId, int mmId, double groesseMm, double& pct,
                                    double& mm) {
    pct = std::clamp(Feld(pctId), kAbstandMin, kAbstandMax);
    mm = MmBegrenzt(groesseMm > 0.0 ? Abgeschnitten(pct * groesseMm * 0.1) * 0.1 : 0.0);
    Schreiben(mmId, mm);
}

void CMakroAuswahlDlg::Recalc(int mask) {
    if (g_bRecalcAktiv) {
        return;
    }
    // Set before the first field is written and cleared only after VorschauAbgleichen. The notices
    // raised in between call Recalc again and return at the check above.
    g_bRecalcAktiv = true;
    const double l = m_Vorschau.GetLaenge();
    const double h = m_Vorschau.GetHoehe();
    // Sizes come before distances, since the distance conversions use m_BreiteMm and m_HoeheMm.
    // After a typed width the mask holds the width and kAbstandXProzent: the new width is settled
    // first, then the distance in mm follows from the unchanged percentage.
    if (mask & kBreiteMm) {
        GroesseAusMm(IDC_MA_BREITE_MM, IDC_MA_BREITE_PROZENT, l, m_BreiteMm, m_BreiteProzent);
    }
    if (mask & kBreiteProzent) {
        MmAusGroesse(IDC_MA_BREITE_PROZENT, IDC_MA_BREITE_MM, l, m_BreiteProzent, m_BreiteMm);
    }
    if (mask & kHoeheMm) {
        GroesseAusMm(IDC_MA_HOEHE_MM, IDC_MA_HOEHE_PROZENT, h, m_HoeheMm, m_HoeheProzent);
    }
    if (mask & kHoeheProzent) {
        MmAusGroesse(IDC_MA_HOEHE_PROZENT, IDC_MA_HOEHE_MM, h, m_HoeheProzent, m_HoeheMm);
    }
    if (mask & kAbstandYMm) {
        AbstandAusMm(IDC_MA_ABSTAND_Y_MM, IDC_MA_ABSTAND_Y_PROZENT, m_HoeheMm, m_AbstandYMm,
                     m_AbstandYProzent);
    }
    if (mask & kAbstandYProzent) {
        MmAusAbstand(IDC_MA_ABSTAND_Y_PROZENT, IDC_MA_ABSTAND_Y_MM, m_HoeheMm, m_AbstandYProzent,
                     m_AbstandYMm);
    }
    if (mask & kAbstandXMm) {
        AbstandAusMm(IDC_MA_ABSTAND_X_MM, IDC_MA_ABSTAND_X_PROZENT, m_BreiteMm, m_AbstandXMm,
                     m_AbstandXProzent);
    }
    if (mask & kAbstandXProzent) {
        MmAusAbstand(IDC_MA_ABSTAND_X_PROZENT, IDC_MA_ABSTAND_X_MM, m_BreiteMm, m_AbstandXProzent,
                     m_AbstandXMm);
    }
    // Runs for a mask of 0 too, which is how the check boxes and the shift field refresh the
    // preview without converting anything.
    VorschauAbgleichen();
    g_bRecalcAktiv = false;
}

void CMakroAuswahlDlg::VorschauAbgleichen() {
    if (IsFuellModus()) {
        m_Vorschau.SetParameter(m_BreiteProzent, m_HoeheProzent, m_AbstandXProzent,
                                m_AbstandYProzent, m_VerschubProzent, m_SpiegelH, m_SpiegelV,
                                m_Beschneiden);
    } else {
        // The running and single modes have no rows, so row distance, shift and both mirrorings go
        // in as 0 and the trimming argument as a fixed 1, whatever the members hold.
        m_Vorschau.SetParameter(m_BreiteProzent, m_HoeheProzent, m_AbstandXProzent, 0.0, 0.0, 0, 0,
                                1);
    }
    Schreiben(IDC_MA_KUERZESTER, m_Vorschau.GetKuerzesterStich() * 0.1);
    Schreiben(IDC_MA_LAENGSTER, m_Vorschau.GetLaengsterStich() * 0.1);
    CWnd* beschneiden = GetDlgItem(IDC_MA_BESCHNEIDEN);
    CWnd* verbindungen = GetDlgItem(IDC_MA_VERBINDUNGEN);
    CWnd* spiegelV = GetDlgItem(IDC_MA_SPIEGEL_V);
    if (m_Vorschau.HasPailletten()) {
        // A sequin macro is neither cut, nor connected, nor turned over.
        for (CWnd* item : {beschneiden, verbindungen, spiegelV}) {
            item->EnableWindow(FALSE);
        }
        // Only the boxes are cleared. The members keep their values, so choosing a macro without
        // sequins afterwards brings the earlier ticks back through the code below.
        CheckDlgButton(IDC_MA_BESCHNEIDEN, BST_UNCHECKED);
        CheckDlgButton(IDC_MA_VERBINDUNGEN, BST_UNCHECKED);
        CheckDlgButton(IDC_MA_SPIEGEL_V, BST_UNCHECKED);
        return;
    }
    beschneiden->EnableWindow(TRUE);
    CheckDlgButton(IDC_MA_BESCHNEIDEN, m_Beschneiden ? BST_CHECKED : BST_UNCHECKED);
    // Connections depend on trimming: with trimming off the box is disabled and shown empty, while
    // m_Verbindungen keeps its value for when trimming is ticked again.
    verbindungen->EnableWindow(m_Beschneiden ? TRUE : FALSE);
    CheckDlgButton(IDC_MA_VERBINDUNGEN,
                   m_Beschneiden && m_Verbindungen ? BST_CHECKED : BST_UNCHECKED);
    spiegelV->EnableWindow(TRUE);
    CheckDlgButton(IDC_MA_SPIEGEL_V, m_SpiegelV ? BST_CHECKED : BST_UNCHECKED);
}

void CMakroAuswahlDlg::FeldGeaendert(int mask) {
    if (!m_bAustausch) {
        Recalc(mask);
    }
}

void CMakroAuswahlDlg::OnVerschub() {
    // The shift field is hidden in the other modes but still filled by DoDataExchange, and that
    // write must not count as typing.
    if (m_bAustausch || !IsFuellModus()) {
        return;
    }
    CString text;
    GetDlgItemText(IDC_MA_VERSCHUB, text);
    // At most nine characters are converted. The value is not clamped here; DoDataExchange checks
    // it against 0 to 100.
    m_VerschubProzent = std::atof(std::string(text).substr(0, kVerschubZeichen).c_str());
    Recalc(0);
}

void CMakroAuswahlDlg::OnSpiegelH() {
    if (IsFuellModus()) {
        m_SpiegelH = IsDlgButtonChecked(IDC_MA_SPIEGEL_H) ? 1 : 0;
        Recalc(0);
    }
}

void CMakroAuswahlDlg::OnSpiegelV() {
    if (IsFuellModus()) {
        m_SpiegelV = IsDlgButtonChecked(IDC_MA_SPIEGEL_V) ? 1 : 0;
        Recalc(0);
    }
}

void CMakroAuswahlDlg::OnBeschneiden() {
    m_Beschneiden = IsDlgButtonChecked(IDC_MA_BESCHNEIDEN) ? 1 : 0;
    Recalc(0);
}

void CMakroAuswahlDlg::OnAnpassen() {
    m_Anpassen = IsDlgButtonChecked(IDC_MA_ANPASSEN) ? 1 : 0;
    Recalc(0);
}

void CMakroAuswahlDlg::OnVerbindungen() {
    m_Verbindungen = IsDlgButtonChecked(IDC_MA_VERBINDUNGEN) ? 1 : 0;
    Recalc(0);
}

// Builds on the caption saved at the start, so a new choice replaces the name instead of adding
// another one.
void CMakroAuswahlDlg::Titel() {
    SetWindowText(m_BasisTitel + "  <" + m_Name + ">");
}

void CMakroAuswahlDlg::Verbergen(int id, bool withUnit) {
    CWnd* item = GetDlgItem(id);
    if (item == nullptr) {
        return;
    }
    if (withUnit) {
        // The unit label follows its edit.
        if (CWnd* unit = item->GetWindow(GW_HWNDNEXT); unit != nullptr) {
            unit->EnableWindow(FALSE);
            unit->ShowWindow(SW_HIDE);
        }
    }
    item->EnableWindow(FALSE);
    item->ShowWindow(SW_HIDE);
}

// Fields are only hidden here, never shown again, so the mode cannot change while the dialog is
// open. Repeated calls, as after a deletion, do no harm. The running mode keeps the X distance and
// the fit option; the single mode loses these too.
void CMakroAuswahlDlg::ModusFelder() {
    if (IsFuellModus()) {
        return;
    }
    Verbergen(IDC_MA_SPIEGEL_H, false);
    Verbergen(IDC_MA_ABSTAND_Y_MM, true);
    Verbergen(IDC_MA_ABSTAND_Y_PROZENT, true);
    Verbergen(IDC_MA_VERSCHUB_LABEL, false);
    Verbergen(IDC_MA_VERSCHUB, true);
    if (m_bEinzeln) {
        Verbergen(IDC_MA_ANPASSEN, false);
        Verbergen(IDC_MA_ABSTAND_X_MM, true);
        Verbergen(IDC_MA_ABSTAND_X_PROZENT, true);
    } else {
        GetDlgItem(IDC_MA_ANPASSEN)->EnableWindow(TRUE);
    }
    Verbergen(IDC_MA_SPIEGEL_V, false);
    // VorschauAbgleichen goes on enabling and ticking the trimming and connection boxes in every
    // mode, so it is the hiding that keeps them from the user.
    for (int id : {IDC_MA_SPIEGEL_LABEL, IDC_MA_BESCHNEIDEN, IDC_MA_VERBINDUNGEN}) {
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
}

void CMakroAuswahlDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    const bool laden = !pDX->m_bSaveAndValidate;
    // Set before the first DDX call, because loading writes the edits one by one while the others
    // still hold old text.
    m_bAustausch = laden;
    DDX_Control(pDX, IDC_MA_VORSCHAU, m_Vorschau);
    DDX_Control(pDX, IDC_MA_LISTE, m_Liste);
    DDX_Check(pDX, IDC_MA_SPIEGEL_H, m_SpiegelH);
    DDX_Check(pDX, IDC_MA_ANPASSEN, m_Anpassen);
    DDX_Text(pDX, IDC_MA_BREITE_PROZENT, m_BreiteProzent);
    DDV_MinMaxDouble(pDX, m_BreiteProzent, kGroesseMin, kGroesseMax);
    DDX_Text(pDX, IDC_MA_HOEHE_PROZENT, m_HoeheProzent);
    DDV_MinMaxDouble(pDX, m_HoeheProzent, kGroesseMin, kGroesseMax);
    DDX_Text(pDX, IDC_MA_VERSCHUB, m_VerschubProzent);
    if (IsFuellModus()) {
        DDV_MinMaxDouble(pDX, m_VerschubProzent, 0.0, kVerschubMax);
    }
    DDX_Text(pDX, IDC_MA_ABSTAND_X_PROZENT, m_AbstandXProzent);
    if (!m_bEinzeln) {
        DDV_MinMaxDouble(pDX, m_AbstandXProzent, kAbstandMin, kAbstandMax);
    }
    DDX_Text(pDX, IDC_MA_ABSTAND_Y_PROZENT, m_AbstandYProzent);
    if (IsFuellModus()) {
        DDV_MinMaxDouble(pDX, m_AbstandYProzent, kAbstandMin, kAbstandMax);
    }
    // For a sequin macro these boxes are shown empty. Reading them on save would overwrite the
    // kept settings with 0.
    if (!m_Vorschau.HasPailletten()) {
        DDX_Check(pDX, IDC_MA_SPIEGEL_V, m_SpiegelV);
        DDX_Check(pDX, IDC_MA_BESCHNEIDEN, m_Beschneiden);
        if (m_Beschneiden) {
            DDX_Check(pDX, IDC_MA_VERBINDUNGEN, m_Verbindungen);
        }
    }
    // Leaves before the list choice replaces m_Name. The flag must be cleared on this way out too,
    // or later typing would be ignored.
    if (pDX->Failed()) {
        m_bAustausch = false;
        return;
    }
    // The order matters: the preview needs the macro before Recalc can ask for its natural size,
    // and Recalc must fill the millimetre members before the DDX calls below write them. Recalc is
    // called directly, since FeldGeaendert does nothing during a load.
    if (laden) {
        m_Liste.Fill(m_Name);
        m_Vorschau.SetMakro(m_Name);
        m_Vorschau.m_bEinzeln = m_bEinzeln;
        Recalc(kAlleProzent);
        ModusFelder();
    } else {
        const int index = m_Liste.GetCurSel();
        m_Name.Empty();
        if (index >= 0) {
            m_Liste.GetText(index, m_Name);
        }
        m_Vorschau.SetMakro(m_Name);
    }
    Titel();
    // The millimetre ranges are those of the percent ranges, at the macro's
    // size; without a macro there is none.
    const double l = m_Vorschau.GetLaenge();
    const double h = m_Vorschau.GetHoehe();
    const bool pruefen = !m_Name.IsEmpty();
    DDX_Text(pDX, IDC_MA_BREITE_MM, m_BreiteMm);
    if (pruefen) {
        // With a length of 300 (30 mm) the limits are 6.0 and 150.0 mm, which match 20 and 500
        // percent.
        DDV_MinMaxDouble(pDX, m_BreiteMm, Abgeschnitten(l * 0.2) * 0.1, Abgeschnitten(l * 5) * 0.1);
    }
    DDX_Text(pDX, IDC_MA_HOEHE_MM, m_HoeheMm);
    if (pruefen) {
        DDV_MinMaxDouble(pDX, m_HoeheMm, Abgeschnitten(h * 0.2) * 0.1, Abgeschnitten(h * 5) * 0.1);
    }
    if (!m_bEinzeln) {
        DDX_Text(pDX, IDC_MA_ABSTAND_X_MM, m_AbstandXMm);
        if (pruefen) {
            // These are 10 and 9999 percent of the current width, cut to tenths: a width of 45 mm
            // allows 4.5 to 4499.5 mm.
            DDV_MinMaxDouble(pDX, m_AbstandXMm, Abgeschnitten(m_BreiteMm) * 0.1,
                             Abgeschnitten(m_BreiteMm * 999.9) * 0.1);
        }
    }
    if (IsFuellModus()) {
        DDX_Text(pDX, IDC_MA_ABSTAND_Y_MM, m_AbstandYMm);
        if (pruefen) {
            DDV_MinMaxDouble(pDX, m_AbstandYMm, Abgeschnitten(m_HoeheMm) * 0.1,
                             Abgeschnitten(m_HoeheMm * 999.9) * 0.1);
        }
    }
    m_bAustausch = false;
}

BOOL CMakroAuswahlDlg::OnInitDialog() {
    // The caption must be read before the base call, which loads the data and thereby lets Titel
    // add the macro name to it.
    GetWindowText(m_BasisTitel);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CMakroAuswahlDlg::OnAuswahl() {
    const int index = m_Liste.GetCurSel();
    m_Name.Empty();
    if (index >= 0) {
        m_Liste.GetText(index, m_Name);
    }
    m_Vorschau.SetMakro(m_Name);
    // Percentages are kept and millimetres follow the new macro: 150 percent is 45.0 mm at a
    // natural width of 30 mm, but 30.0 mm at 20 mm.
    Recalc(kAlleProzent);
    Titel();
}

void CMakroAuswahlDlg::OnDoppelklick() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CMakroAuswahlDlg::OnLoeschen() {
    const int index = m_Liste.GetCurSel();
    if (index < 0) {
        return;
    }
    CString name;
    m_Liste.GetText(index, name);
    if (AfxMessageBox(MakroText(IDS_MAKRO_LOESCHEN, name), MB_YESNO | MB_ICONQUESTION,
                      IDS_MAKRO_LOESCHEN) != IDYES) {
        return;
    }
    // Only a plain name is a file of the macro folder.
    if (const CString path = JoinPfad(GetPfad(kPfadMakros), name); !path.IsEmpty()) {
        try {
            CFile::Remove(path);
        } catch (const CFileException&) {
            // A macro that cannot be removed stays in the list.
        }
    }
    // Loading again reads the macro folder anew, so the list matches the disk whether or not the
    // removal succeeded.
    UpdateData(FALSE);
}

void CMakroAuswahlDlg::OnOK() {
    // The sequin test is needed because m_SpiegelV can still be 1 while its box is shown empty.
    // Any answer but OK keeps the dialog open.
    if (IsFuellModus() && !m_Vorschau.HasPailletten() && m_SpiegelV) {
        if (AfxMessageBox(MakroText(IDS_MAKRO_SPIEGEL_VERTIKAL), MB_OKCANCEL | MB_ICONEXCLAMATION,
                          IDS_MAKRO_SPIEGEL_VERTIKAL) != IDOK) {
            return;
        }
    }
    CDialog::OnOK();
}
