// The design view's display and settings commands: how coordinates,
// stitches, texts, markings, grid, help lines and drawing lines are shown,
// and the colour and grid dialogs. A setting every view of the design shows
// is broadcast with hint 5; a per-view one redraws this view alone; grid and
// help lines only need the off-screen picture anew.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/FreihandEinstellungen.h"
#include "model/ObjektFarben.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"

#include <algorithm>
#include <cstdio>

namespace {

// Coordinate display commands.
constexpr UINT kCmdKoordNadelfarben = 32846;
constexpr UINT kCmdKoordBlass = 32847;
constexpr UINT kCmdKoordSchwarz = 32848;
constexpr UINT kCmdKoordAus = 32850;
constexpr UINT kCmdKoordLinienfarben = 32871;
constexpr UINT kCmdKoordVorStichen = 33082;
constexpr UINT kCmdKoordStartEnde = 40004;
// Bits of the coordinate display word.
constexpr DWORD kKoordVorStichen = 0x8;
// Set while coordinates are shown. The command named "aus" flips this bit, and its check mark
// appears when the bit is clear.
constexpr DWORD kKoordAn = 0x100;
constexpr DWORD kKoordBlass = 0x200;
constexpr DWORD kKoordSchwarz = 0x400;
constexpr DWORD kKoordLinienfarben = 0x1000;
constexpr DWORD kKoordStartEnde = 0x40000;

// Stitch display commands and bits.
constexpr UINT kCmdSticheAus = 32822;
constexpr UINT kCmdSticheNadelfarben = 32824;
constexpr UINT kCmdSticheBlass = 32825;
constexpr UINT kCmdSticheSchwarz = 32854;
constexpr int kSticheAn = 0x1;
constexpr int kSticheBlass = 0x2;
constexpr int kSticheSchwarz = 0x4;

// Reference points "aus", then 1 to 3.
constexpr UINT kCmdReferenzAus = 32923;
// The ids for one, two and three points must be consecutive from here, because ReferenzpunkteVon
// turns the id into the count by subtraction.
constexpr UINT kCmdReferenz1 = 33079;

// Markings: every kind marked.
constexpr UINT kCmdMarkierungenAlles = 32954;
constexpr UINT kCmdMarkierungenAuswahl = 33005;
constexpr UINT kCmdMarkierungenAus = 33006;
// Also serves as the test for "everything marked": OnUpdateMarkierungen compares the whole mask
// with this value, so a selection lacking a single bit counts as a partial choice.
constexpr DWORD kAlleMarkierungen = 0x5FFFA3FF;

// The cross marker of the current stitch: small, and large above this.
constexpr int kKreuzKlein = 10;
constexpr int kKreuzGross = 1000;

constexpr UINT kCmdKurvenanfangAussenkontur = 40073;
// A design with the fixed pitch of the second machine kind.
constexpr int kMaschineKopfabstand = 1;
constexpr int kMaschineFesterAbstand = 2;
constexpr int32_t kFesterRapport = 2708;
// One repeat of the fixed pitch in design units (27.1 mm).
constexpr long kRapportSchritt = 271;
// Needles shown again by the full redraw.
constexpr int kNadelAnzahl = 99;

constexpr const char* kHelplines = "Helplines";
constexpr const char* kAnzeigeEinstellungen = "Einstellungen";

// One set of dialog hooks for all design views. The handlers test a hook for null before calling
// it, so a command whose dialog was not supplied changes no setting.
CEdit_View::AnzeigeDialoge g_Dialoge;

}  // namespace

// Copies the whole set, so a hook left null in the argument also replaces one that was set before.
void CEdit_View::SetAnzeigeDialoge(const AnzeigeDialoge& dialoge) {
    g_Dialoge = dialoge;
}

const CEdit_View::AnzeigeDialoge& CEdit_View::GetAnzeigeDialoge() {
    return g_Dialoge;
}

// Calls OnUpdate on this object directly with the same hint the broadcasts use. The redraw
// therefore takes the usual path, but no other view is told.
void CEdit_View::ZeichneSelbstNeu() {
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

// ---- coordinates and stitches ----------------------------------------------------

void CEdit_View::OnKoordAnzeige(UINT nID) {
    // Runs before the id is looked at, so the editing kind is reset even when the command then
    // changes nothing.
    SetBearbeitungsart(kArtKeine);
    // The switch works on a copy, and the comparison at the end decides whether the views need a
    // redraw at all.
    DWORD wort = m_nKoordAnzeige;
    switch (nID) {
    case kCmdKoordNadelfarben:
        // Needle colours have no bit of their own; they are the state in which neither black nor
        // line colours is set. For example 0x1500 becomes 0x100, with the coordinates still
        // switched on.
        wort &= ~(kKoordSchwarz | kKoordLinienfarben);
        break;
    case kCmdKoordBlass:
        // Pale has no meaning while line colours are drawn.
        if ((wort & kKoordLinienfarben) == 0) {
            wort ^= kKoordBlass;
        }
        break;
    case kCmdKoordSchwarz:
        // Black and line colours exclude each other, so setting one clears the other: 0x1100
        // becomes 0x500. The pale bit is left alone and takes effect again once line colours are
        // off.
        wort = (wort & ~kKoordLinienfarben) | kKoordSchwarz;
        break;
    case kCmdKoordLinienfarben:
        wort = (wort & ~kKoordSchwarz) | kKoordLinienfarben;
        break;
    case kCmdKoordAus:
        wort ^= kKoordAn;
        break;
    case kCmdKoordVorStichen:
        wort ^= kKoordVorStichen;
        break;
    case kCmdKoordStartEnde:
        wort ^= kKoordStartEnde;
        break;
    default:
        return;
    }
    // Choosing the colour mode that is already active leaves the word as it was, and no view is
    // redrawn.
    if (wort != m_nKoordAnzeige) {
        m_nKoordAnzeige = wort;
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CEdit_View::OnUpdateKoordAnzeige(CCmdUI* pCmdUI) {
    const DWORD wort = m_nKoordAnzeige;
    const bool linien = (wort & kKoordLinienfarben) != 0;
    const bool schwarz = (wort & kKoordSchwarz) != 0;
    pCmdUI->Enable(TRUE);
    switch (pCmdUI->m_nID) {
    case kCmdKoordNadelfarben:
        // The three colour modes form a radio group read from two bits. If both bits were ever
        // set, none of the three would be marked; OnKoordAnzeige never sets both.
        pCmdUI->SetRadio(!linien && !schwarz);
        break;
    case kCmdKoordBlass:
        // Overrides the general Enable above. The check is hidden under line colours as well,
        // though the pale bit itself may still be stored in the word.
        pCmdUI->Enable(!linien);
        pCmdUI->SetCheck(!linien && (wort & kKoordBlass) != 0 ? 1 : 0);
        break;
    case kCmdKoordSchwarz:
        pCmdUI->SetRadio(schwarz && !linien);
        break;
    case kCmdKoordLinienfarben:
        pCmdUI->SetRadio(linien && !schwarz);
        break;
    case kCmdKoordAus:
        // Checked when the bit is clear, because the menu entry stands for "off".
        pCmdUI->SetCheck((wort & kKoordAn) == 0 ? 1 : 0);
        break;
    case kCmdKoordVorStichen:
        pCmdUI->SetCheck((wort & kKoordVorStichen) != 0 ? 1 : 0);
        break;
    case kCmdKoordStartEnde:
        pCmdUI->SetCheck((wort & kKoordStartEnde) != 0 ? 1 : 0);
        break;
    default:
        // The value 2 is the indeterminate check state, shown for an id this handler does not
        // know.
        pCmdUI->SetCheck(2);
        break;
    }
}

// Built like OnKoordAnzeige, but with only two colour modes: black set, or black clear for needle
// colours. Pale is a separate toggle that works with either, so no case here has to block it.
void CEdit_View::OnStichAnzeige(UINT nID) {
    SetBearbeitungsart(kArtKeine);
    int wort = m_nStichAnzeige;
    switch (nID) {
    case kCmdSticheAus:
        wort ^= kSticheAn;
        break;
    case kCmdSticheNadelfarben:
        wort &= ~kSticheSchwarz;
        break;
    case kCmdSticheBlass:
        wort ^= kSticheBlass;
        break;
    case kCmdSticheSchwarz:
        // Set rather than flipped, so choosing black a second time keeps it; only the needle
        // colour command clears it.
        wort |= kSticheSchwarz;
        break;
    default:
        return;
    }
    // As with the coordinates, a command that leaves the word unchanged causes no broadcast.
    if (wort != m_nStichAnzeige) {
        m_nStichAnzeige = wort;
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CEdit_View::OnUpdateStichAnzeige(CCmdUI* pCmdUI) {
    const int wort = m_nStichAnzeige;
    pCmdUI->Enable(TRUE);
    switch (pCmdUI->m_nID) {
    case kCmdSticheAus:
        pCmdUI->SetCheck((wort & kSticheAn) == 0 ? 1 : 0);
        break;
    case kCmdSticheNadelfarben:
        // This test and the one for black are exact opposites of one bit, so one of the two radio
        // entries is marked at any time.
        pCmdUI->SetRadio((wort & kSticheSchwarz) == 0);
        break;
    case kCmdSticheBlass:
        pCmdUI->SetCheck((wort & kSticheBlass) != 0 ? 1 : 0);
        break;
    case kCmdSticheSchwarz:
        pCmdUI->SetRadio((wort & kSticheSchwarz) != 0);
        break;
    default:
        pCmdUI->SetCheck(2);
        break;
    }
}

// ---- texts, reference points, curves, needle points ------------------------------

void CEdit_View::OnTextAnzeige(UINT nID) {
    SetBearbeitungsart(kArtKeine);
    // The member holds the command id itself, not an index. Code that reads it has to compare with
    // command ids, as OnUpdateTextAnzeige does, and renumbering the commands changes the stored
    // meaning.
    if (m_nDarstellung != int(nID)) {
        m_nDarstellung = int(nID);
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CEdit_View::OnUpdateTextAnzeige(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(m_nDarstellung == int(pCmdUI->m_nID));
}

namespace {
// Maps a command id to a number of points: 32923 gives 0, 33079 gives 1 and 33081 gives 3. The
// subtraction is unsigned, so apart from the "aus" id only ids from 33079 upwards may be passed.
int ReferenzpunkteVon(UINT nID) {
    return nID == kCmdReferenzAus ? 0 : int(nID - kCmdReferenz1) + 1;
}
}  // namespace

void CEdit_View::OnReferenzpunkte(UINT nID) {
    SetBearbeitungsart(kArtKeine);
    // The handler and its update function share the same mapping, which keeps the check mark in
    // step with the stored count.
    m_nReferenzpunkte = ReferenzpunkteVon(nID);
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateReferenzpunkte(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nReferenzpunkte == ReferenzpunkteVon(pCmdUI->m_nID) ? 1 : 0);
}

void CEdit_View::OnKurvig() {
    SetBearbeitungsart(kArtKeine);
    m_bKurvig = !m_bKurvig;
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateKurvig(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bKurvig ? 1 : 0);
}

void CEdit_View::OnEinstichpunkte() {
    SetBearbeitungsart(kArtKeine);
    m_bEinstichpunkte = !m_bEinstichpunkte;
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateEinstichpunkte(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bEinstichpunkte ? 1 : 0);
}

// ---- markings and the full redraw ------------------------------------------------

void CEdit_View::OnMarkierungen(UINT nID) {
    SetBearbeitungsart(kArtKeine);
    switch (nID) {
    case kCmdMarkierungenAlles:
        // Choosing all kinds also switches the markings on, so the command has a visible effect
        // even after they were switched off. It does not toggle: a second call leaves them on.
        m_nMarkierungen = kAlleMarkierungen;
        m_bMarkierungen = TRUE;
        break;
    case kCmdMarkierungenAuswahl: {
        // The functions offered follow the machine the design is made for.
        BYTE optionen[3] = {1, 0, 0};
        if (CEdit_Doc* doc = GetEditDoc(); doc != nullptr && doc->IsOhneAnfangszustand()) {
            const int art = doc->GetBetriebsart();
            // In this case the first option is withdrawn and the others depend on the operating
            // mode: mode 0 gives {0, 0, 0}, mode 1 gives {0, 1, 0} and mode 2 gives {0, 1, 1}.
            // Otherwise the default {1, 0, 0} stands.
            optionen[0] = 0;
            optionen[1] = art >= 1 ? 1 : 0;
            optionen[2] = art == 2 ? 1 : 0;
        }
        // The dialog edits a copy, so leaving it without OK keeps both the mask and the switch as
        // they were and skips the redraw.
        DWORD maske = m_nMarkierungen;
        if (g_Dialoge.markierungen == nullptr || g_Dialoge.markierungen(this, optionen, maske) != IDOK) {
            return;
        }
        m_nMarkierungen = maske;
        // The switch follows the choice: confirming an empty mask turns the markings off,
        // confirming at least one kind turns them on.
        m_bMarkierungen = maske != 0 ? TRUE : FALSE;
        break;
    }
    case kCmdMarkierungenAus:
        // Only the switch flips. The mask is kept while markings are off, so switching them on
        // again brings back the earlier choice.
        m_bMarkierungen = !m_bMarkierungen;
        // Switching on with nothing chosen would show nothing: all kinds then.
        if (m_nMarkierungen == 0 && m_bMarkierungen) {
            m_nMarkierungen = kAlleMarkierungen;
        }
        break;
    default:
        return;
    }
    ZeichneSelbstNeu();
}

void CEdit_View::OnUpdateMarkierungen(CCmdUI* pCmdUI) {
    // Together the switch and this comparison split the state into three cases, all, some and off,
    // so exactly one of the three entries is checked.
    const bool alle = m_nMarkierungen == kAlleMarkierungen;
    switch (pCmdUI->m_nID) {
    case kCmdMarkierungenAlles:
        pCmdUI->SetCheck(m_bMarkierungen && alle ? 1 : 0);
        break;
    case kCmdMarkierungenAuswahl:
        pCmdUI->SetCheck(m_bMarkierungen && !alle ? 1 : 0);
        break;
    default:
        pCmdUI->SetCheck(!m_bMarkierungen ? 1 : 0);
        break;
    }
}

void CEdit_View::OnGesamtNeuzeichnen() {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty()) {
        return;
    }
    // Needles hidden and parts left out by the film strip or the
    // stitch-out window all come back.
    CEingabeKontext* kontext = GetEingabeKontext();
    // Needles count from 1, so index 0 is not touched. The test for a context sits in the loop
    // condition: without one the loop does not run, but the blocks below are still shown again.
    for (int nadel = 1; kontext != nullptr && nadel <= kNadelAnzahl; ++nadel) {
        kontext->m_Nadeln.Set(nadel, true);
    }
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        // Fetching the block also moves the position on to the next one; the loop has no other
        // step.
        CBaustein* block = folge->GetNextBaustein(pos);
        block->SetVisible(1);
        // Only data blocks carry a show range, so the other kinds need nothing more than the
        // visible flag.
        if (auto* daten = dynamic_cast<CDatenBaustein*>(block)) {
            daten->SetShowRange(0, 0);
        }
    }
    ZeichneSelbstNeu();
}

void CEdit_View::OnUpdateGesamtNeuzeichnen(CCmdUI* pCmdUI) {
    CBausteinList* folge = GetStickreihenfolge();
    pCmdUI->Enable(folge != nullptr && !folge->IsEmpty());
}

// ---- rubber band, cross, quick insert (stitch-data and reference-point mode) -----

void CEdit_View::OnGummiband() {
    // The rubber band is also available while drawing, unlike the large cross and quick insert
    // below. The update function tests the same three modes, so the guard matters for calls that
    // do not come through an enabled menu entry.
    if (!IsStichModus(false) && !IsKoordinatenModus(false) && !IsZeichnungsModus(false)) {
        return;
    }
    m_bGummibandShown = m_bGummibandShown != 0 ? 0 : 1;
    RefreshGummiband();
}

void CEdit_View::OnUpdateGummiband(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsStichModus(false) || IsKoordinatenModus(false) || IsZeichnungsModus(false));
    pCmdUI->SetCheck(m_bGummibandShown != 0 ? 1 : 0);
}

void CEdit_View::OnGrossesKreuz() {
    if (!IsStichModus(false) && !IsKoordinatenModus(false)) {
        return;
    }
    // The size is the program's: every view draws its cross with it.
    CGummiband::SetKreuzGroesse(CGummiband::GetKreuzGroesse() <= kKreuzKlein ? kKreuzGross : kKreuzKlein);
    // Only this view is repainted here; the size itself is shared.
    Invalidate(FALSE);
}

void CEdit_View::OnUpdateGrossesKreuz(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsStichModus(false) || IsKoordinatenModus(false));
    pCmdUI->SetCheck(CGummiband::GetKreuzGroesse() > kKreuzKlein ? 1 : 0);
}

void CEdit_View::OnSchnellesEinfuegen() {
    if (!IsStichModus(false) && !IsKoordinatenModus(false)) {
        return;
    }
    SetQuickDraw(GetQuickDraw() != 0 ? 0 : 1);
}

void CEdit_View::OnUpdateSchnellesEinfuegen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsStichModus(false) || IsKoordinatenModus(false));
    pCmdUI->SetCheck(GetQuickDraw() != 0 ? 1 : 0);
}

// ---- grid and help lines ----------------------------------------------------------

void CEdit_View::OnRasterAnzeigen() {
    // The editing kind is not reset here, in contrast to the settings dialog below, so the grid
    // can be switched in the middle of an operation.
    m_Raster.ToggleShow();
    InvalidateDIB(nullptr);
}

void CEdit_View::OnUpdateRasterAnzeigen(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_Raster.sichtbar ? 1 : 0);
}

void CEdit_View::OnRasterEinstellen() {
    SetBearbeitungsart(kArtKeine);
    // The repeat grid follows the machine the design is made for.
    int option = 0;
    // Stays 0, with option 0, for a machine kind not handled below or when there is no document.
    int32_t rapport = 0;
    if (CEdit_Doc* doc = GetEditDoc()) {
        switch (doc->GetMaschinenArt()) {
        case kMaschineKopfabstand:
            rapport = doc->GetKopfabstand();
            break;
        case kMaschineFesterAbstand:
            // Option 1 goes with the fixed pitch, while the head distance machine keeps option 0
            // and passes the distance stored in the design.
            option = 1;
            rapport = kFesterRapport;
            break;
        default:
            break;
        }
    }
    // Copies only the EditRaster part of the member, which is of a more specific type. The dialog
    // changes this copy, so cancelling leaves the view's grid untouched.
    EditRaster raster = m_Raster;
    if (g_Dialoge.gitter == nullptr || g_Dialoge.gitter(this, raster, option, rapport) != IDOK) {
        return;
    }
    // Assigning through the base reference replaces the settings alone and keeps whatever else the
    // member's own type holds.
    static_cast<EditRaster&>(m_Raster) = raster;
    // Must follow the assignment, since it is the member that gets saved, not the local copy.
    m_Raster.Speichern();
    InvalidateDIB(nullptr);
}

void CEdit_View::OnHilfslinienAnzeigen() {
    m_bHilfslinienAnzeigen = !m_bHilfslinienAnzeigen;
    InvalidateDIB(nullptr);
    WriteProfileString(kHelplines, "Show", m_bHilfslinienAnzeigen ? "1" : "0");
}

void CEdit_View::OnUpdateHilfslinienAnzeigen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bHilfslinienAnzeigen ? 1 : 0);
}

void CEdit_View::OnHilfslinienEinstellen() {
    SetBearbeitungsart(kArtKeine);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || g_Dialoge.hilfslinien == nullptr) {
        return;
    }
    // The line positions belong to the document, the visibility flag to this view. All three are
    // edited as copies and written back only after OK.
    std::vector<int> horizontal = doc->GetHorizontaleHilfslinien();
    std::vector<int> vertikal = doc->GetVertikaleHilfslinien();
    BOOL anzeigen = m_bHilfslinienAnzeigen;
    if (g_Dialoge.hilfslinien(this, horizontal, vertikal, anzeigen) != IDOK) {
        return;
    }
    doc->GetHorizontaleHilfslinien() = std::move(horizontal);
    doc->GetVertikaleHilfslinien() = std::move(vertikal);
    // Has to be worked out before the flag below is overwritten. Lines that were visible need a
    // redraw in any case; hidden ones only if they are now switched on. Hidden lines that stay
    // hidden cause none, even if their positions changed. Comparing with FALSE on both sides lets
    // any nonzero BOOL count as true.
    const bool neuzeichnen = m_bHilfslinienAnzeigen || (anzeigen != FALSE) != (m_bHilfslinienAnzeigen != FALSE);
    m_bHilfslinienAnzeigen = anzeigen != FALSE ? TRUE : FALSE;
    if (neuzeichnen) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

// ---- drawing lines -----------------------------------------------------------------

void CEdit_View::OnZeichnungAnzeigen() {
    SetBearbeitungsart(kArtKeine);
    // In drawing mode the command can only switch the drawing on. If it is already on, nothing is
    // redrawn.
    if (IsZeichnungsModus(false)) {
        // While drawing, the drawing cannot be hidden.
        if (m_bZeichnungAnzeigen) {
            return;
        }
        m_bZeichnungAnzeigen = TRUE;
    } else {
        m_bZeichnungAnzeigen = !m_bZeichnungAnzeigen;
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateZeichnungAnzeigen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!IsZeichnungsModus(false));
    pCmdUI->SetCheck(m_bZeichnungAnzeigen ? 1 : 0);
}

void CEdit_View::OnZeichnungEinfarbig() {
    SetBearbeitungsart(kArtKeine);
    m_bEinfarbig = !m_bEinfarbig;
    // Written at each change, so the profile holds the latest state without a save step on
    // closing.
    WriteProfileInt(kAnzeigeEinstellungen, "ZeichnungEinfarbig", m_bEinfarbig ? 1 : 0);
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateZeichnungEinfarbig(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bEinfarbig ? 1 : 0);
}

void CEdit_View::OnZeichnungPunkte() {
    if (!IsZeichnungsModus(false)) {
        return;
    }
    CHelplineEditor& editor = GetHelplineEditor();
    editor.SetDrawPoints(editor.GetDrawPoints() != 0 ? 0 : 1);
    // The value is read back from the editor after being set, so the profile gets what the editor
    // really holds.
    WriteProfileInt(kHelplines, "DrawPoints", editor.GetDrawPoints());
    Invalidate(FALSE);
}

void CEdit_View::OnUpdateZeichnungPunkte(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsZeichnungsModus(false));
    pCmdUI->SetCheck(m_HelplineEditor.GetDrawPoints() != 0 ? 1 : 0);
}

// ---- the repeat window ------------------------------------------------------------

void CEdit_View::SchliesseRapportFenster() {
    if (m_pRapportFenster) {
        // The window handle may already be gone while the object still exists. A live window is
        // destroyed first and the object released afterwards, so that the window's closing
        // messages still reach a complete object.
        if (m_pRapportFenster->m_hWnd != nullptr) {
            m_pRapportFenster->DestroyWindow();
        }
        m_pRapportFenster.reset();
    }
}

// Resets the values to their defaults first, then returns FALSE if no repeat window is open, no
// hook is set or the hook itself reports failure. Callers should use the values only when the
// result is TRUE.
BOOL CEdit_View::GetRapportWerte(RapportWerte& werte) const {
    werte = RapportWerte();
    return m_pRapportFenster && g_Dialoge.rapportWerte != nullptr &&
           g_Dialoge.rapportWerte(m_pRapportFenster.get(), werte);
}

// Starts from the base class's rectangle and shifts it sideways if the repeats stick out of it;
// its size does not grow. Without a document, blocks, repeat values or one of the two machine
// kinds, the base result is returned unchanged.
void CEdit_View::GetDesignRect(CRect* rect) {
    CVuqView::GetDesignRect(rect);
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* folge = GetStickreihenfolge();
    RapportWerte werte;
    if (doc == nullptr || folge == nullptr || folge->IsEmpty() || !GetRapportWerte(werte)) {
        return;
    }
    CRect d = *rect;
    d.NormalizeRect();
    CRect r;
    // From here r is the extent of the blocks, which is widened to cover the repeats, and d is the
    // design area it is compared with.
    folge->GetBoundRect(r, false);
    r.NormalizeRect();
    const int art = doc->GetMaschinenArt();
    if (art == kMaschineKopfabstand) {
        // The head copies lie to the left of the design.
        const long e = std::min<long>(long(doc->GetKopfabstand()) * (werte.anzahl + 1) / 10,
                                      d.Width());
        // The span is measured from the right edge of the blocks. With a head distance of 2755 and
        // a count of 2 it is 2755 * 3 / 10 = 826; multiplying before dividing keeps the remainder,
        // where 275 * 3 would give 825. The limit to the area's width ensures that the shifted
        // area can still hold it.
        r.left = r.right - int(e);
    } else if (art == kMaschineFesterAbstand) {
        // Three repeats give 3 * 271 = 813 units, before the limit to the free width.
        long e = long(werte.anzahl) * kRapportSchritt;
        if (werte.beidseitig) {
            // Each side gets at most half the free width. With an area 2000 wide and blocks 400
            // wide, 813 is cut to 800 on either side, which fills the area exactly. One-sided
            // repeats may use the whole free width of 1600, so there 813 stays.
            e = std::min<long>(e, (d.Width() - r.Width()) / 2);
            r.left -= int(e);
            r.right += int(e);
        } else {
            e = std::min<long>(e, d.Width() - r.Width());
            r.right += int(e);
        }
    } else {
        return;
    }
    CRect vereinigt;
    vereinigt.UnionRect(&r, &d);
    // The union equals d when the repeats already fit, and then nothing moves. Otherwise d is
    // shifted until its left edge meets that of r: an area from 0 to 1000 with repeats from -100
    // to 900 becomes -100 to 900. As r was kept no wider than d, the shifted area covers it
    // completely.
    if (vereinigt != d) {
        // The design's area moves over the repeats.
        d.OffsetRect(r.left - d.left, 0);
    }
    *rect = d;
}

void CEdit_View::ZeigeFenster(BOOL zeigen) {
    const int art = zeigen ? SW_SHOW : SW_HIDE;
    // Either window may be missing or already destroyed, so both the object and its handle are
    // tested. The stitch-out follows separately because it has its own show function.
    for (CWnd* fenster : {m_pVerimoFenster.get(), m_pRapportFenster.get()}) {
        if (fenster != nullptr && fenster->m_hWnd != nullptr) {
            fenster->ShowWindow(art);
        }
    }
    if (m_pStickAblauf) {
        m_pStickAblauf->Zeige(zeigen);
    }
}

void CEdit_View::SchliesseFenster() {
    // The tablet's context belongs to the window too.
    BeendeTablett();
    SchliesseVerimoFenster();
    SchliesseRapportFenster();
    // A running stitch-out ends without taking its range over.
    m_pStickAblauf.reset();
}

// Works as a toggle: an open repeat window is closed whatever the machine kind, while opening one
// requires a machine with a head distance or a fixed pitch.
void CEdit_View::OnRapportdarstellung() {
    if (m_pRapportFenster) {
        SchliesseRapportFenster();
    } else {
        CEdit_Doc* doc = GetEditDoc();
        const int art = doc != nullptr ? doc->GetMaschinenArt() : 0;
        if (art != kMaschineKopfabstand && art != kMaschineFesterAbstand) {
            return;
        }
        if (g_Dialoge.rapportFenster != nullptr) {
            // The view takes ownership of the window the hook returns. The second argument tells
            // the hook the machine kind, 0 for head distance and 1 for fixed pitch.
            m_pRapportFenster.reset(g_Dialoge.rapportFenster(this, art == kMaschineKopfabstand ? 0 : 1));
        }
    }
    // Needed after opening and after closing, because GetDesignRect depends on whether the window
    // is there.
    ZeichneSelbstNeu();
}

void CEdit_View::OnUpdateRapportdarstellung(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    const int art = doc != nullptr ? doc->GetMaschinenArt() : 0;
    const bool moeglich = art == kMaschineKopfabstand || art == kMaschineFesterAbstand;
    pCmdUI->Enable(moeglich);
    // An update function that also acts: it closes the window as soon as the machine kind no
    // longer supports repeats. Afterwards the pointer is empty, so this happens once and the check
    // mark below is already right.
    if (!moeglich && m_pRapportFenster) {
        // The design's machine changed under the open window.
        SchliesseRapportFenster();
        ZeichneSelbstNeu();
    }
    pCmdUI->SetCheck(m_pRapportFenster ? 1 : 0);
}

// ---- program-wide switches ---------------------------------------------------------

void CEdit_View::OnSpeicheroptionen() {
    CEdit_Doc::SetStartEndeNieZeigen(CEdit_Doc::IsStartEndeNieZeigen() ? FALSE : TRUE);
}

void CEdit_View::OnUpdateSpeicheroptionen(CCmdUI* pCmdUI) {
    // The stored flag says "never show", so the check mark is its opposite.
    pCmdUI->SetCheck(!CEdit_Doc::IsStartEndeNieZeigen() ? 1 : 0);
}

void CEdit_View::OnKurvenanfang(UINT nID) {
    // Both switches can be changed in coordinate mode only, which matches the Enable in the update
    // function.
    if (!IsKoordinatenModus(false)) {
        return;
    }
    if (nID == kCmdKurvenanfangAussenkontur) {
        SetKurvenAnfangFreiAussenkontur(!IsKurvenAnfangFreiAussenkontur());
    } else {
        // Reached by every id other than the outer contour's, so the handler must be mapped to
        // these two commands alone.
        SetKurvenAnfangFreiStepplinie(!IsKurvenAnfangFreiStepplinie());
    }
}

void CEdit_View::OnUpdateKurvenanfang(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsKoordinatenModus(false));
    const bool an = pCmdUI->m_nID == kCmdKurvenanfangAussenkontur ? IsKurvenAnfangFreiAussenkontur()
                                                                  : IsKurvenAnfangFreiStepplinie();
    pCmdUI->SetCheck(an ? 1 : 0);
}

// ---- colour dialogs ----------------------------------------------------------------

void CEdit_View::OnLinienfarben() {
    SetBearbeitungsart(kArtKeine);
    if (g_Dialoge.linienfarben == nullptr) {
        return;
    }
    // Filled with the current colours, handed to the dialog and read back from the same array. The
    // index is the object colour's number in both directions.
    COLORREF farben[kObjektFarbenAnzahl];
    for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
        farben[i] = GetObjektFarbe(unsigned(i));
    }
    if (g_Dialoge.linienfarben(this, farben) != IDOK) {
        return;
    }
    bool geaendert = false;
    for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
        // The comparison has to come before the new colour is set, or no difference would ever be
        // found. The loop runs to the end so that all colours are taken over, not just those up to
        // the first change.
        geaendert |= GetObjektFarbe(unsigned(i)) != farben[i];
        SetObjektFarbe(farben[i], unsigned(i));
    }
    if (geaendert) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CEdit_View::OnZeichnungsfarben() {
    SetBearbeitungsart(kArtKeine);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || g_Dialoge.zeichnungsfarben == nullptr) {
        return;
    }
    // The order is a contract with the dialog: 0 the document's line colour, 1 active line, 2
    // inactive line, 3 selected point, 4 inactive point, 5 centre point. The assignments below
    // rely on the same indices.
    COLORREF farben[6] = {doc->GetZeichenlinienFarbe(),      Helpline::GetLinienfarbeAktiv(),
                          Helpline::GetLinienfarbeInaktiv(), Helpline::GetPunktfarbeSelektiert(),
                          Helpline::GetPunktfarbeInaktiv(),  Helpline::GetMittelpunktfarbe()};
    if (g_Dialoge.zeichnungsfarben(this, farben) != IDOK) {
        return;
    }
    // Active points are drawn in the active line's colour.
    int zeichnung = Helpline::SetLinienfarbeAktiv(farben[1]);
    // The results are joined with |= so that every setter is called; a short-circuiting || would
    // skip the rest after the first change.
    zeichnung |= Helpline::SetPunktfarbeAktiv(farben[1]);
    zeichnung |= Helpline::SetLinienfarbeInaktiv(farben[2]);
    zeichnung |= Helpline::SetPunktfarbeSelektiert(farben[3]);
    zeichnung |= Helpline::SetPunktfarbeInaktiv(farben[4]);
    zeichnung |= Helpline::SetMittelpunktfarbe(farben[5]);
    // Compared before the document gets the new colour, since afterwards the two would always be
    // equal.
    const bool hilfslinie = doc->GetZeichenlinienFarbe() != farben[0];
    doc->SetZeichenlinienFarbe(farben[0]);
    char text[16];
    // Stored as a decimal number: pure red, RGB(255, 0, 0), is written as "255" because red is the
    // low byte of a COLORREF. The largest 32-bit value has ten digits, so 16 characters are
    // enough.
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(farben[0]));
    WriteProfileString(kHelplines, "Color", text);
    if (zeichnung != 0) {
        // The drawing pass keeps the line colours it read; it reads them anew.
        CObject* wartend = GetPendingHelplineChange();
        ResetZeichenWerte();
        // The pending change was fetched before the reset and is put back here, so that a colour
        // change in the middle of an edit does not lose it.
        SetPendingHelplineChange(wartend);
    }
    // The redraw depends on something visible having changed: drawing colours matter only if the
    // drawing has blocks, the document's line colour only while this view shows help lines.
    CBausteinList* liste = GetZeichnung();
    if ((zeichnung != 0 && liste != nullptr && !liste->IsEmpty()) ||
        (hilfslinie && m_bHilfslinienAnzeigen)) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}
