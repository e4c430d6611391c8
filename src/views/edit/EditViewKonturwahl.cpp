// The contour commands of reference-point mode: which contour of the
// current element receives the next points. Each command either starts a
// new contour of its kind (its number one past the existing ones, the point
// index -1, insert mode on) or goes back to the contour the remaining
// numbers select, on its last point. Numbers are 1-based, 0 for none.

#include "views/edit/EditView.h"

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/ui/app/CmdUI.h"

namespace {

// Null when there is no context or no block open in it. The commands below rely on this: a
// non-null element or fill also proves that the context exists.
CDataObject* KonturElement(CEingabeKontext* kontext) {
    return kontext == nullptr || kontext->GetBlock() == nullptr ? nullptr : kontext->GetCurrentObject();
}

// dynamic_cast turns a null element into null, so a missing context, a missing block and an
// element of another kind all give the same answer.
COutlineObject* KonturFuellung(CEingabeKontext* kontext) {
    return dynamic_cast<COutlineObject*>(KonturElement(kontext));
}

// A fill still free of stitch-direction curves and cut lines.
COutlineObject* KonturFreieFuellung(CEingabeKontext* kontext) {
    COutlineObject* fill = KonturFuellung(kontext);
    return fill == nullptr || fill->HasLagenOrSchnitte() ? nullptr : fill;
}

// A missing contour counts as empty. Callers subtract 1 to get the last point's index, so five
// points give 4, and an empty or missing contour gives -1, the same index a new contour starts
// with.
int KonturPunkte(const CSFloatVectArray* kontur) {
    return kontur == nullptr ? 0 : int(kontur->GetSize());
}

// The list of interlock lines that holds line c (numbered over the lists,
// their first and second curve each); null when there is none.
CSFloatVectArrayList* KonturVerzahnungsListe(COutlineObject* fill, int c) {
    int nummer = 0;
    CSFloatVectArrayListList& listen = fill->GetVerzahnungslinien();
    for (POSITION pos = listen.GetHeadPosition(); pos != nullptr;) {
        CSFloatVectArrayList* liste = listen.GetNext(pos);
        nummer += liste->GetCount() < 2 ? int(liste->GetCount()) : 2;
        if (c <= nummer) {
            return liste;
        }
    }
    return nullptr;
}

}  // namespace

// ---- the shared steps

bool CEdit_View::KonturBefehlBereit(int minTyp) {
    CDataObject* element = KonturElement(GetEingabeKontext());
    // The type is compared as a lower bound, so this depends on the order of the type numbers.
    // OnTeilungslinie relies on it for its unchecked cast to CFlaechenObject.
    return IsKoordinatenModus(false) && element != nullptr && element->GetTyp() >= minTyp;
}

// Back to the contour the numbers select, on its last point.
void CEdit_View::KonturZurueck(int loch, int insel, int lage, int neben, int verzahnung) {
    // Callers must already have found a fill, because the context is used here without a test. All
    // five numbers are overwritten, but the division line number is left alone, so callers clear
    // m_Teilungslinie themselves.
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& auswahl = kontext->m_EditAuswahl;
    auswahl.m_Loch = loch;
    auswahl.m_Insel = insel;
    auswahl.m_Lagelinie = lage;
    auswahl.m_Nebenkontur = neben;
    auswahl.m_Verzahnungslinie = verzahnung;
    if (COutlineObject* fill = KonturFuellung(kontext)) {
        auswahl.m_PunktIndex = KonturPunkte(fill->GetKontur(loch, insel, lage, neben, verzahnung)) - 1;
    }
}

// A new contour of a kind: its number, the next point appended, insert on.
void CEdit_View::KonturNeu(int32_t& nummer, int wert) {
    // nummer refers to a field of the context's selection, so this assignment already selects the
    // new contour.
    nummer = wert;
    GetEingabeKontext()->m_EditAuswahl.m_PunktIndex = -1;
    // Comes last because SetAlleLagen invalidates the element and refreshes the rubber band, which
    // should happen with the new number and point index in place.
    SetAlleLagen(true);
}

// ---- secondary contour (33086)

void CEdit_View::OnNebenkontur() {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    if (!IsKoordinatenModus(false) || fill == nullptr) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& a = kontext->m_EditAuswahl;
    kontext->SetStichlagenModus(kModusPunkte, TRUE);
    a.m_Teilungslinie = a.m_Verzahnungslinie = a.m_Lagelinie = a.m_Insel = a.m_Loch = 0;
    kontext->m_bGeradeLagen = 0;
    const int n = int(fill->GetNebenkonturen().GetCount());
    // A number above the count belongs to a contour that was started but has not been stored yet,
    // so a second press leaves it again. With two secondary contours, the first press selects
    // number 3, and another press without points in between returns to the main outline.
    if (a.m_Nebenkontur > n) {
        KonturZurueck(0, 0, 0, 0, 0);
    } else {
        a.m_Nebenkontur = n;
        // A new contour is started only if the last one has points; an empty last one stays
        // current and takes the next points. With n = 0 the numbers select the main outline, so no
        // secondary contour can begin before the outline has points.
        if (KonturPunkte(fill->GetKontur(0, 0, 0, n, 0)) > 0) {
            KonturNeu(a.m_Nebenkontur, n + 1);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateNebenkontur(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool an = IsKoordinatenModus(false) && KonturFuellung(kontext) != nullptr;
    pCmdUI->Enable(an);
    const EditAuswahl& a = kontext->m_EditAuswahl;
    // The check mark shows only while the secondary contour itself is current, not while a hole,
    // an island or one of the lines is selected along with it.
    pCmdUI->SetCheck(an && a.m_Nebenkontur > 0 && a.m_Loch == 0 && a.m_Insel == 0 &&
                             a.m_Teilungslinie == 0 && a.m_Lagelinie == 0 && a.m_Verzahnungslinie == 0
                         ? 1
                         : 0);
}

// ---- hole (32929)

void CEdit_View::OnLoch() {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    if (!IsKoordinatenModus(false) || fill == nullptr) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& a = kontext->m_EditAuswahl;
    kontext->SetStichlagenModus(kModusPunkte, TRUE);
    // The secondary contour number is deliberately not among those cleared: the hole is looked up
    // together with it, and leaving the hole returns to that same secondary contour.
    a.m_Teilungslinie = a.m_Verzahnungslinie = a.m_Lagelinie = a.m_Insel = 0;
    kontext->m_bGeradeLagen = 0;
    const int n = int(fill->GetLochkurven().GetCount());
    // Works as for the secondary contour: with one hole present, the first press selects hole 2
    // and a second press without points goes back to hole 0.
    if (a.m_Loch > n) {
        KonturZurueck(0, 0, 0, a.m_Nebenkontur, 0);
    } else {
        a.m_Loch = n;
        if (KonturPunkte(fill->GetKontur(n, 0, 0, a.m_Nebenkontur, 0)) > 0) {
            KonturNeu(a.m_Loch, n + 1);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateLoch(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool an = IsKoordinatenModus(false) && KonturFuellung(kontext) != nullptr;
    pCmdUI->Enable(an);
    const EditAuswahl& a = kontext->m_EditAuswahl;
    pCmdUI->SetCheck(an && kontext->GetStichlagenModus() == kModusPunkte && a.m_Loch > 0 &&
                             a.m_Insel == 0 && a.m_Teilungslinie == 0 && a.m_Lagelinie == 0 &&
                             a.m_Verzahnungslinie == 0
                         ? 1
                         : 0);
}

// ---- island (33069)

void CEdit_View::OnInsel() {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    // The same conditions as in OnUpdateInsel, tested again here so that the command does nothing
    // when it arrives while its menu item would be disabled.
    if (!IsKoordinatenModus(false) || fill == nullptr || fill->HasLagenOrSchnitte()) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& a = kontext->m_EditAuswahl;
    kontext->SetStichlagenModus(kModusPunkte, TRUE);
    a.m_Teilungslinie = a.m_Verzahnungslinie = a.m_Lagelinie = 0;
    kontext->m_bGeradeLagen = 0;
    const int n = int(fill->GetInseln().GetCount());
    if (a.m_Insel > n) {
        // Hole and secondary contour keep their numbers, so leaving an unfinished island returns
        // to the contour from which it was started.
        KonturZurueck(a.m_Loch, 0, 0, a.m_Nebenkontur, 0);
    } else {
        a.m_Insel = n;
        if (KonturPunkte(fill->GetKontur(a.m_Loch, n, 0, a.m_Nebenkontur, 0)) > 0) {
            KonturNeu(a.m_Insel, n + 1);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateInsel(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool an = IsKoordinatenModus(false) && KonturFreieFuellung(kontext) != nullptr;
    pCmdUI->Enable(an);
    const EditAuswahl& a = kontext->m_EditAuswahl;
    pCmdUI->SetCheck(an && kontext->GetStichlagenModus() == kModusPunkte && a.m_Insel > 0 &&
                             a.m_Teilungslinie == 0 && a.m_Lagelinie == 0 && a.m_Verzahnungslinie == 0
                         ? 1
                         : 0);
}

// ---- division line (32930), any fill

void CEdit_View::OnTeilungslinie() {
    if (!KonturBefehlBereit(kObjektFlaeche)) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    auto* flaeche = static_cast<CFlaechenObject*>(KonturElement(kontext));
    EditAuswahl& a = kontext->m_EditAuswahl;
    kontext->SetStichlagenModus(kModusPunkte, TRUE);
    const int n = int(flaeche->GetTeilungslinien().GetCount());
    // An unfinished division line is left for the element's main contour. Which contour that is
    // depends on the kind: the outline of a complex fill or rail 0 of a satin segment. For any
    // other area the point index stays as it is.
    if (a.m_Teilungslinie > n) {
        a.m_Teilungslinie = 0;
        a.m_Verzahnungslinie = a.m_Lagelinie = a.m_Nebenkontur = a.m_Loch = a.m_Insel = 0;
        kontext->m_bGeradeLagen = 0;
        if (auto* fill = dynamic_cast<COutlineObject*>(flaeche)) {
            a.m_PunktIndex = KonturPunkte(fill->GetKontur(0, 0, 0, 0, 0)) - 1;
        } else if (auto* satin = dynamic_cast<CSegmentObject*>(flaeche)) {
            a.m_PunktIndex = KonturPunkte(&satin->Schiene0()) - 1;
        }
    } else {
        a.m_Teilungslinie = n;
        if (n == 0 || KonturPunkte(flaeche->GetTeilungslinie(n)) > 0) {
            a.m_Verzahnungslinie = a.m_Lagelinie = 0;
            kontext->m_bGeradeLagen = 0;
            KonturNeu(a.m_Teilungslinie, n + 1);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateTeilungslinie(CCmdUI* pCmdUI) {
    const bool an = KonturBefehlBereit(kObjektFlaeche);
    pCmdUI->Enable(an);
    pCmdUI->SetCheck(an && GetEingabeKontext()->m_EditAuswahl.m_Teilungslinie > 0 ? 1 : 0);
}

// ---- stitch-direction lines (32931, 33111 curved; 32782 straight)

namespace {

constexpr UINT kCmdGeradeStichlage = 32782;

// The cleaning an island and the direction and interlock lines start
// with: stitch-direction curves and cuts carried out first.
void KonturLagenAnwenden(COutlineObject* fill) {
    // Applying the cuts changes the fill, so this is called before the lines are counted and
    // numbered.
    if (fill->HasLagenListenOrSchnitte()) {
        fill->ClearLagenAndApplySchnitte();
    }
}

}  // namespace

void CEdit_View::OnStichlage(UINT nID) {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    if (!IsKoordinatenModus(false) || fill == nullptr || fill->HasLagenOrSchnitte()) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& a = kontext->m_EditAuswahl;
    KonturLagenAnwenden(fill);
    // Set before the cases are told apart, so choosing the other command while a new line is still
    // empty only switches that line between straight and curved.
    kontext->m_bGeradeLagen = nID == kCmdGeradeStichlage ? 1 : 0;
    const int n = int(fill->GetLagelinien().GetCount());
    const int c = a.m_Lagelinie;
    // With two lines and the second one current, the last branch selects number 3. Pressing again
    // before a point is set finds 3 > 2 and returns to the main outline.
    if (c > n) {
        // KonturZurueck does not touch the division line number, so it has to be cleared here.
        a.m_Teilungslinie = 0;
        KonturZurueck(0, 0, 0, 0, 0);
    } else if (c > 0 && KonturPunkte(fill->GetKontur(0, 0, c, 0, 0)) == 0) {
        // A new line that got no point stays the current one.
    } else {
        a.m_Verzahnungslinie = a.m_Teilungslinie = 0;
        kontext->SetStichlagenModus(kModusPunkte, TRUE);
        KonturNeu(a.m_Lagelinie, c + 1);
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateStichlage(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool an = IsKoordinatenModus(false) && KonturFreieFuellung(kontext) != nullptr;
    pCmdUI->Enable(an);
    const EditAuswahl& a = kontext->m_EditAuswahl;
    const bool gerade = kontext->m_bGeradeLagen != 0;
    const bool aktuell = an && a.m_Lagelinie > 0;
    // The straight and curved commands share this handler and the same line number; only
    // m_bGeradeLagen decides which of them shows the check mark.
    if (pCmdUI->m_nID == kCmdGeradeStichlage) {
        pCmdUI->SetCheck(aktuell && gerade ? 1 : 0);
    } else {
        pCmdUI->SetCheck(aktuell && !gerade && a.m_Teilungslinie == 0 && a.m_Verzahnungslinie == 0 ? 1 : 0);
    }
}

// ---- branches (32932, 33071)

namespace {

// A running line's branches are barred while its sequin stitch is on with
// a stitch kind set.
bool KonturZweigeGesperrt(const CRunningObject* linie) {
    return linie->PaillettenStich != 0 && linie->PaillettenStichArt > 0;
}

}  // namespace

void CEdit_View::OnZweige() {
    CEingabeKontext* kontext = GetEingabeKontext();
    CDataObject* element = KonturElement(kontext);
    if (!IsKoordinatenModus(false) || element == nullptr) {
        return;
    }
    EditAuswahl& a = kontext->m_EditAuswahl;
    if (auto* linie = dynamic_cast<CRunningObject*>(element)) {
        if (KonturZweigeGesperrt(linie)) {
            return;
        }
        // The hole number counts the line's additional curves.
        const int n = linie->GetKurvenAnzahl();
        // Curve 0 is the line itself and the additional curves follow from 1. With none present
        // and points in curve 0, the first press selects number 1 with index -1; a second press
        // finds 1 > 0 and returns to the last point of curve 0.
        if (a.m_Loch > n) {
            a.m_Loch = 0;
            a.m_PunktIndex = KonturPunkte(linie->GetKurve(0)) - 1;
        } else {
            a.m_Loch = n;
            if (KonturPunkte(linie->GetKurve(n)) > 0) {
                KonturNeu(a.m_Loch, n + 1);
            }
        }
    } else if (auto* satin = dynamic_cast<CSegmentObject*>(element)) {
        // A satin segment switches its branch by itself; a result other than 0 asks for insert
        // mode to be turned on here.
        if (satin->ZweigUmschalten(kontext) != 0) {
            SetAlleLagen(true);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateZweige(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    // Outside reference-point mode the element is taken as null, so both casts fail and the item
    // ends up disabled and unchecked.
    CDataObject* element = IsKoordinatenModus(false) ? KonturElement(kontext) : nullptr;
    if (auto* linie = dynamic_cast<CRunningObject*>(element)) {
        pCmdUI->Enable(!KonturZweigeGesperrt(linie));
        pCmdUI->SetCheck(kontext->m_EditAuswahl.m_Loch > 0 ? 1 : 0);
    } else if (auto* satin = dynamic_cast<CSegmentObject*>(element)) {
        // 0 possible, 1 set, 2 not possible, 3 set and fixed.
        const int status = satin->GetZweigStatus(kontext);
        pCmdUI->Enable(status == 0 || status == 1);
        pCmdUI->SetCheck(status == 1 || status == 3 ? 1 : 0);
    } else {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
    }
}

// ---- interlock line (33350)

void CEdit_View::OnVerzahnungslinie() {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    if (!IsKoordinatenModus(false) || fill == nullptr || fill->HasLagenOrSchnitte()) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    EditAuswahl& a = kontext->m_EditAuswahl;
    KonturLagenAnwenden(fill);
    kontext->SetStichlagenModus(kModusPunkte, TRUE);
    a.m_Teilungslinie = a.m_Lagelinie = 0;
    kontext->m_bGeradeLagen = 0;
    const int n = fill->GetVerzahnungslinienAnzahl();
    const int c = a.m_Verzahnungslinie;
    // Three cases: an unfinished new line is left again, with no line selected the last one is
    // selected or a new one begun, and with an existing line selected the command either extends
    // it or leaves it. Hole, island and secondary contour keep their numbers throughout.
    if (c > n) {
        KonturZurueck(a.m_Loch, a.m_Insel, 0, a.m_Nebenkontur, 0);
    } else if (c == 0) {
        a.m_Verzahnungslinie = n;
        // GetVerzahnungslinie counts from 0 while the selection counts from 1, hence n - 1 for the
        // last line.
        const CSFloatVectArray* letzte = n > 0 ? fill->GetVerzahnungslinie(n - 1) : nullptr;
        if (n == 0 || KonturPunkte(letzte) > 0) {
            KonturNeu(a.m_Verzahnungslinie, n + 1);
        }
    } else {
        const CSFloatVectArrayList* liste = KonturVerzahnungsListe(fill, c);
        // A list with a single curve can still be continued, so the index goes to -1 for
        // appending. If it is already -1, or the list holds more than one curve, the command
        // leaves the line instead.
        if (liste != nullptr && liste->GetCount() == 1 && a.m_PunktIndex != -1) {
            // The next points continue the line.
            a.m_PunktIndex = -1;
            SetAlleLagen(true);
        } else {
            KonturZurueck(a.m_Loch, a.m_Insel, 0, a.m_Nebenkontur, 0);
        }
    }
    RefreshGummiband();
}

void CEdit_View::OnUpdateVerzahnungslinie(CCmdUI* pCmdUI) {
    CEingabeKontext* kontext = GetEingabeKontext();
    const bool an = IsKoordinatenModus(false) && KonturFreieFuellung(kontext) != nullptr;
    pCmdUI->Enable(an);
    const EditAuswahl& a = kontext->m_EditAuswahl;
    pCmdUI->SetCheck(an && kontext->GetStichlagenModus() == kModusPunkte && a.m_Verzahnungslinie > 0 &&
                             a.m_Teilungslinie == 0
                         ? 1
                         : 0);
}

BOOL CEdit_View::IsPlainComplexFill() {
    COutlineObject* fill = KonturFuellung(GetEingabeKontext());
    // Holes, secondary contours and division lines do not count against a plain fill; only
    // stitch-direction lines and islands do. Without a current fill the answer is FALSE.
    return fill != nullptr && fill->GetLagelinien().IsEmpty() && fill->GetInseln().IsEmpty() ? TRUE
                                                                                            : FALSE;
}
