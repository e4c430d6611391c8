/*
 * Edits the interlocking values of a parameter set: Lesen and Schreiben convert between the set
 * and the page's members, DoDataExchange between members and controls. The column depths are kept
 * as one text list of fractions, shown as a row of check boxes, sliders and edit fields. Slider
 * and edit field update each other, and user changes to the columns set a flag and drop the
 * selected preset. Only with that flag set does saving rebuild the list from the sliders.
 */
#include "bars/sheet/FLParaVerzahn.h"

#include <cstdlib>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "controls/GezeichneteBilder.h"
#include "dialogs/randart/RandartErweitertDlg.h"
#include "geometry/DoubleArray.h"
#include "platform/ui/controls/RangeControls.h"
#include "plenmora/records/NumberLists.h"

namespace {

constexpr UINT kHilfeVerzahnung = 869;
// A column's slider runs 0 (top, full depth) to 100 (bottom, none).
constexpr int kSliderMax = 100;
// Depths are fractions in the list and percentages on the page: 0.75 in the list appears as 75.
constexpr double kProzentTeiler = 100.0;
constexpr int kDifferenzStellen = 6;
// A tenth of a millimetre is 100000 millionths, so a difference of 200000 becomes 2.0 tenths.
constexpr double kMillionstelProZehntel = 1e5;
constexpr int kVorlagenHoehe = 90;

}  // namespace

CFLParaVerzahn::CFLParaVerzahn(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_VERZAHN, pSheet) {}

UINT CFLParaVerzahn::HelpKontext(int) const { return kHilfeVerzahnung; }

// The set holds tenths, the page shows millimetres. The maximum is not stored but formed from the
// overlap and its extra: 3.0 and 2.0 tenths appear as 0.3 and 0.5. Some choices run opposite to
// their flags, for instance the minimum-stitch box is checked when stitches may not be dropped.
// Schreiben has to mirror each of these.
void CFLParaVerzahn::Lesen(const CParaSatz& s) {
    m_nVerschub = s.m_FVMethodeStarkeVerzahnung.Get() ? 0 : 1;
    m_nOptimierung = s.m_FVRasterlinienGesamt.Get() ? 1 : 0;
    m_dMinUeberlapp = parasheet::AusZehntelReal(s.m_FVStichUeberlapp.Get());
    m_dMaxUeberlapp = parasheet::AusZehntelReal(s.m_FVStichUeberlapp.Get() + s.m_FVStichUeberlappExtra.Get());
    m_dGraben = parasheet::AusZehntelReal(s.m_FVMindestDiffGraben.Get());
    m_nMindestStich = s.m_FVStichWegfallenErlaubt.Get() ? 0 : 1;
    m_dErsatzLaenge = parasheet::AusZehntelReal(s.m_FVErsatzStichLaenge.Get());
    m_dMindestBreite = parasheet::AusZehntelReal(s.m_FVMindestBreite.Get());
    m_nUnterleger = s.m_FVUnterlegerUeberGruppe.Get() ? 1 : 0;
    m_strReihe = s.m_FVReihe.Get();
}

void CFLParaVerzahn::Schreiben(CParaSatz& s) const {
    s.m_FVMethodeStarkeVerzahnung = m_nVerschub == 0;
    s.m_FVRasterlinienGesamt = m_nOptimierung != 0;
    const double minimum = parasheet::InZehntelReal(m_dMinUeberlapp);
    const double maximum = parasheet::InZehntelReal(m_dMaxUeberlapp);
    s.m_FVStichUeberlapp = minimum;
    // The difference of the two decimals taken in millionths of a millimetre,
    // so that 0.5 - 0.3 gives 2.0 tenths exactly.
    const long differenz =
        parasheet::InEinheit(m_dMaxUeberlapp, kDifferenzStellen) - parasheet::InEinheit(m_dMinUeberlapp, kDifferenzStellen);
    // A maximum not above the minimum is stored as no extra: 0.3 and 0.2 mm give 3.0 and 0, and
    // Lesen then shows 0.3 for both.
    s.m_FVStichUeberlappExtra = maximum > minimum ? double(differenz) / kMillionstelProZehntel : 0.0;
    s.m_FVMindestDiffGraben = parasheet::InZehntelReal(m_dGraben);
    s.m_FVStichWegfallenErlaubt = m_nMindestStich == 0;
    s.m_FVErsatzStichLaenge = parasheet::InZehntelReal(m_dErsatzLaenge);
    s.m_FVMindestBreite = parasheet::InZehntelReal(m_dMindestBreite);
    s.m_FVUnterlegerUeberGruppe = m_nUnterleger != 0;
    s.m_FVReihe = m_strReihe;
}

BOOL CFLParaVerzahn::OnInitDialog() {
    CFlParaSeite::OnInitDialog();
    // The preset field and its items are tall enough for the teeth; the
    // dropped list's height comes from the template.
    SendDlgItemMessage(vz::kVorlagen, CB_SETITEMHEIGHT, WPARAM(-1), kVorlagenHoehe);
    SendDlgItemMessage(vz::kVorlagen, CB_SETITEMHEIGHT, 0, kVorlagenHoehe);
    // Reads the buttons, so it can run only after the base call has filled them from the members.
    Enabling();
    VorlagenLesen();
    SpaltenAnwenden();
    SetDlgItemText(vz::kVorlagen, "");
    // Buttons and pictures are matched by position; an entry added to one array needs its partner
    // in the other.
    static const int kKnoepfe[] = {vz::kVorlageNeu, vz::kVorlageErsetzen, vz::kVorlageLoeschen};
    static const UINT kBilder[] = {IDB_RE_SPEICHERN, IDB_RE_UEBERSCHREIBEN, IDB_RE_LOESCHEN};
    ZeigeBilder(this, kKnoepfe, kBilder, m_Bilder, std::size(kKnoepfe), BM_SETIMAGE);
    return TRUE;
}

// Stops at the first unused column, which is enough because the used ones form a run from the
// left. A slider at 25 gives (100 - 25) / 100 = 0.75.
void CFLParaVerzahn::WerteDerSpalten(CDoubleArray& werte) const {
    werte.RemoveAll();
    for (int i = 0; i < vz::kSpalten && m_Spalten[size_t(i)]; ++i) {
        werte.Add(double(kSliderMax - SliderPos(i)) / kProzentTeiler);
    }
}

// Called after a change to the columns by hand, when they no longer have to match the chosen
// preset. The field is repainted because the page draws it itself.
void CFLParaVerzahn::VorlageAufheben() {
    m_nVorlage = -1;
    SendDlgItemMessage(vz::kVorlagen, CB_SETCURSEL, WPARAM(-1));
    if (CWnd* combo = GetDlgItem(vz::kVorlagen)) {
        combo->Invalidate();
    }
}

void CFLParaVerzahn::SliderBewegt(int spalte) {
    CString text;
    text.Format("%d", kSliderMax - SliderPos(spalte));
    // Setting the text raises EN_CHANGE, and OnCommand then moves the slider to the position it
    // already has. This ends there, since TBM_SETPOS sends no notification.
    SetDlgItemText(vz::kEdit[spalte], text);
    m_bSpaltenGeaendert = true;
    VorlageAufheben();
}

LRESULT CFLParaVerzahn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // If ZeichneVorlage returns false, the message goes on to the base class.
    if (message == WM_DRAWITEM && lParam != 0 && int(wParam) == vz::kVorlagen &&
        ZeichneVorlage(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
        return TRUE;
    }
    // For a trackbar lParam holds its window handle; it is zero for a window's own scroll bar.
    // Once the column is found, the message is not passed on.
    if (message == WM_VSCROLL && lParam != 0) {
        for (int i = 0; i < vz::kSpalten; ++i) {
            const CWnd* slider = GetDlgItem(vz::kSlider[i]);
            if (slider != nullptr && slider->m_hWnd == reinterpret_cast<HWND>(lParam)) {
                SliderBewegt(i);
                return 0;
            }
        }
    }
    return CFlParaSeite::WindowProc(message, wParam, lParam);
}

int CFLParaVerzahn::SliderPos(int spalte) const {
    // The cast is needed because SendDlgItemMessage is not const; the message itself only reads
    // the position.
    return int(const_cast<CFLParaVerzahn*>(this)->SendDlgItemMessage(vz::kSlider[spalte], TBM_GETPOS));
}

void CFLParaVerzahn::SetzeSlider(int spalte, int pos) {
    SendDlgItemMessage(vz::kSlider[spalte], TBM_SETPOS, TRUE, LPARAM(pos));
}

void CFLParaVerzahn::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    DDX_Radio(pDX, vz::kMit, m_nVerschub);
    DDX_Radio(pDX, vz::kStichdistanz, m_nOptimierung);
    DDX_Text(pDX, vz::kMinUeberlapp, m_dMinUeberlapp);
    DDX_Text(pDX, vz::kMaxUeberlapp, m_dMaxUeberlapp);
    DDX_Text(pDX, vz::kGraben, m_dGraben);
    DDX_Check(pDX, vz::kMindestStich, m_nMindestStich);
    DDX_Text(pDX, vz::kErsatzLaenge, m_dErsatzLaenge);
    DDX_Text(pDX, vz::kMindestBreite, m_dMindestBreite);
    DDX_Radio(pDX, vz::kUnterlegerGetrennt, m_nUnterleger);
    // Untouched columns leave the list text as it was. Otherwise a stored 0.333, shown as 33,
    // would come back as 0.33, and values beyond the last column would be lost.
    if (pDX->m_bSaveAndValidate && !m_bSpaltenGeaendert) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        // The checked columns from the first, each its depth in hundredths.
        CDoubleArray werte;
        WerteDerSpalten(werte);
        FormatDoubleList(werte, m_strReihe);
        return;
    }
    m_bSpaltenGeaendert = false;
    CDoubleArray werte;
    ParseDoubleList(m_strReihe, werte);
    // More values than columns: the page shows the first nine.
    for (int i = 0; i < vz::kSpalten; ++i) {
        const bool belegt = i < int(werte.GetSize());
        m_Spalten[size_t(i)] = belegt;
        // A value of 0.75 puts the slider at 25 and the text at 75; an unused column gets position
        // 100 and the text 0.
        const int pos = belegt ? kSliderMax - int(werte[i] * kProzentTeiler) : kSliderMax;
        // The range comes before the position, as a trackbar limits a position to the range it has
        // at that moment.
        SendDlgItemMessage(vz::kSlider[i], TBM_SETRANGE, TRUE, MAKELPARAM(0, kSliderMax));
        SetzeSlider(i, pos);
        CString text;
        text.Format("%d", kSliderMax - pos);
        SetDlgItemText(vz::kEdit[i], text);
    }
    SpaltenAnwenden();
}

// Passes m_Spalten on to the controls. CheckDlgButton raises no BN_CLICKED, so this does not lead
// back into SpalteGeklickt.
void CFLParaVerzahn::SpaltenAnwenden() {
    for (int i = 0; i < vz::kSpalten; ++i) {
        const bool an = m_Spalten[size_t(i)];
        CheckDlgButton(vz::kCheck[i], an ? BST_CHECKED : BST_UNCHECKED);
        Aktiviere(vz::kSlider[i], an);
        Aktiviere(vz::kEdit[i], an);
    }
}

void CFLParaVerzahn::SpalteGeklickt(int spalte) {
    m_bSpaltenGeaendert = true;
    const bool an = Gecheckt(vz::kCheck[spalte]);
    // The checked columns always form a run from the first.
    for (int i = 0; i < vz::kSpalten; ++i) {
        // With columns 0 to 2 in use, checking column 4 also switches on column 3; unchecking
        // column 1 then switches off 1 to 4. WerteDerSpalten depends on this run having no gaps.
        if (an && i <= spalte) {
            m_Spalten[size_t(i)] = true;
        } else if (!an && i >= spalte) {
            m_Spalten[size_t(i)] = false;
        }
    }
    SpaltenAnwenden();
    VorlageAufheben();
}

// Greys out fields that don't apply to the chosen options. Their values remain, and Schreiben
// stores them all the same.
void CFLParaVerzahn::Enabling() {
    const bool mit = Gecheckt(vz::kMit);
    Aktiviere(vz::kMaxLabel, !mit);
    Aktiviere(vz::kMaxUeberlapp, !mit);
    Aktiviere(vz::kErsatzLaenge, Gecheckt(vz::kMindestStich));
}

BOOL CFLParaVerzahn::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    for (int i = 0; i < vz::kSpalten; ++i) {
        if (code == BN_CLICKED && id == vz::kCheck[i]) {
            SpalteGeklickt(i);
        } else if (code == EN_CHANGE && id == vz::kEdit[i]) {
            CString text;
            GetDlgItemText(id, text);
            // Empty or non-numeric text counts as 0 and puts the slider at the bottom.
            SetzeSlider(i, kSliderMax - std::atoi(text));
            // The page also sets these texts itself, when loading or after a slider move. Only
            // typing, with the focus in the field, counts as a change by the user here.
            if (GetFocus() == GetDlgItem(id)) {
                m_bSpaltenGeaendert = true;
                VorlageAufheben();
            }
        }
    }
    if (code == CBN_SELCHANGE && id == vz::kVorlagen) {
        VorlageGewaehlt();
    } else if (code == BN_CLICKED && id == vz::kVorlageNeu) {
        VorlageNeu();
    } else if (code == BN_CLICKED && id == vz::kVorlageErsetzen) {
        VorlageErsetzen();
    } else if (code == BN_CLICKED && id == vz::kVorlageLoeschen) {
        VorlageLoeschen();
    }
    if (code == BN_CLICKED && (id == vz::kMit || id == vz::kOhne || id == vz::kMindestStich)) {
        Enabling();
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}

BOOL CFLParaVerzahn::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* kopf = reinterpret_cast<const NMHDR*>(lParam);
    // The end of a mouse drag arrives as a notification, so the final slider position is taken
    // over here as well. The loop condition also covers a null header.
    for (int i = 0; kopf != nullptr && i < vz::kSpalten; ++i) {
        if (kopf->idFrom == UINT_PTR(vz::kSlider[i]) && kopf->code == NM_RELEASEDCAPTURE) {
            SliderBewegt(i);
        }
    }
    return CFlParaSeite::OnNotify(wParam, lParam, pResult);
}
