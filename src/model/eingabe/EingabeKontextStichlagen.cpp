// Stitch layers and cuts of a complex fill as the element input context
// edits them: the special layer, carrying out a cut, the overlap-area toggle, and recomputing all cuts or
// all stitch layers through the punching library.

#include <cmath>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/punkte/PunktWahl.h"
#include "platform/ui/CmdTarget.h"
#include "vaskort/ergebnis/ErrorVaskort.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "vaskort/exports/VaskortExports.h"

namespace {

// The library hands contour lists back whose arrays the caller deletes.
struct EigeneListe : CSFloatVectArrayList {
    // Every list of this type below lives on the stack, so its arrays are deleted on each way out,
    // early returns included. Whatever must outlive the function has to be taken over by the fill
    // before that.
    ~EigeneListe() override { DeleteAll(); }
};

// Turns the stitch density into the whole hundredths the fill stores: 0.4 becomes 40. The product
// is rounded, not cut off, and has to fit into int16_t.
constexpr double kDichteFaktor = 100.0;

// The type tag alone decides the cast, so an object tagged kObjektOutline must really be a
// COutlineObject.
COutlineObject* AlsKomplex(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektOutline ? static_cast<COutlineObject*>(object)
                                                         : nullptr;
}

}  // namespace

// The type is reported only when the flag differs from m_bSonderlage: with the member set, FALSE
// yields the type and TRUE yields 0; with it clear, the other way round. Both sides are compared
// with 0 first, so any nonzero value counts as set.
int16_t CEingabeKontext::GetSonderlageTyp(BOOL flag) const {
    return (m_bSonderlage != 0) != (flag != 0) ? m_SonderlageTyp.Get() : int16_t(0);
}

BOOL CEingabeKontext::SelectLage(int n) {
    COutlineObject* fill = AlsKomplex(m_pObject);
    // Curves count from 1, so with five curves n may be 1 to 5; 0 is the value for no selected
    // curve.
    if (fill == nullptr || m_pBlock == nullptr || n < 1 || n > fill->GetStichlagekurvenAnzahl()) {
        return FALSE;
    }
    konturwahl::WaehleLage(*fill, this, n);
    InvalidateElement();
    return TRUE;
}

BOOL CEingabeKontext::IsSchnittGewaehlt() const {
    return m_nStichlagenModus == kModusSchnitte && AlsKomplex(m_pObject) != nullptr &&
                   m_EditAuswahl.m_Schnitt > 0
               ? TRUE
               : FALSE;
}

BOOL CEingabeKontext::KannSchnittDurchfuehren() const {
    const COutlineObject* fill = AlsKomplex(m_pObject);
    // The fill can carry out every cut it holds.
    return fill != nullptr && m_EditAuswahl.m_Schnitt > 0 &&
                   fill->GetSchnitt(m_EditAuswahl.m_Schnitt) != nullptr
               ? TRUE
               : FALSE;
}

// Refuses without a selected cut, without a block or while inserting, and changes nothing then.
// Otherwise the block carries out the cut on the fill.
BOOL CEingabeKontext::SchnittDurchfuehren() {
    COutlineObject* fill = AlsKomplex(m_pObject);
    if (fill == nullptr || m_pBlock == nullptr || m_EditAuswahl.m_Schnitt <= 0 || IsEinfuegen()) {
        return FALSE;
    }
    // This call needs the element in its old shape and so comes before the change. Its partner
    // with 0 runs after success and failure alike, which keeps the pair complete.
    ZeichneElementAenderung(2);
    const BOOL ok = m_pBlock->ApplyToObject(fill, m_EditAuswahl.m_Schnitt);
    if (ok) {
        // The selected number belonged to the cut just carried out and must not go on to address
        // another one.
        m_EditAuswahl.m_Schnitt = 0;
    }
    ZeichneElementAenderung(0);
    return ok;
}

BOOL CEingabeKontext::IsSchnittBearbeitung() const {
    return m_nStichlagenModus == kModusSchnitte && m_pBlock != nullptr &&
                   AlsKomplex(m_pObject) != nullptr && m_EditAuswahl.m_Schnitt > 0
               ? TRUE
               : FALSE;
}

BOOL CEingabeKontext::KannUeberlappung() const {
    if (!IsSchnittBearbeitung() || IsEinfuegen()) {
        return FALSE;
    }
    return static_cast<COutlineObject*>(m_pObject)->CanToggleUeberlappung(m_EditAuswahl.m_Schnitt)
               ? TRUE
               : FALSE;
}

// The short circuit matters: IsSchnittBearbeitung has checked the type before the static_cast is
// reached.
BOOL CEingabeKontext::IsUeberlappung() const {
    return IsSchnittBearbeitung() &&
                   static_cast<const COutlineObject*>(m_pObject)->HasUeberlappung(
                       m_EditAuswahl.m_Schnitt)
               ? TRUE
               : FALSE;
}

BOOL CEingabeKontext::UeberlappungErzeugen() {
    // This check also covers the block, the cut mode and the object type, on which the unchecked
    // cast below relies.
    if (!KannUeberlappung()) {
        return FALSE;
    }
    ZeichneElementAenderung(2);
    int16_t neu = 0;
    const bool ok =
        static_cast<COutlineObject*>(m_pObject)->ToggleUeberlappung(m_EditAuswahl.m_Schnitt, neu);
    if (ok) {
        // Toggling can leave the cut under another number, so the selection follows the number
        // handed back, but only on success.
        m_EditAuswahl.m_Schnitt = neu;
        SetModified(TRUE);
    }
    ZeichneElementAenderung(0);
    return ok ? TRUE : FALSE;
}

// Reads the error from the object, so callers store it there first. Objects that are not a
// CFlaechenObject report without touching m_nGezeigterFehler. m_pObject must not be null.
void CEingabeKontext::ZeigeFehler() {
    if (const auto* flaeche = dynamic_cast<const CFlaechenObject*>(m_pObject)) {
        m_nGezeigterFehler = flaeche->GetFehlerCode();
    }
    m_pObject->ReportFehler(this);
}

// The result and changed are separate answers: if removing the old cuts altered the fill and the
// library then fails, the function returns FALSE with changed TRUE. Callers have to look at both.
BOOL CEingabeKontext::SchnitteBerechnen(BOOL& changed) {
    changed = FALSE;
    COutlineObject* fill = AlsKomplex(m_pObject);
    if (fill == nullptr) {
        return FALSE;
    }
    bool durchgefuehrt = false;
    // The old cuts go first, because the contours and holes read below are the library's input and
    // must no longer contain them.
    const bool geloescht = fill->LoescheAlleSchnitte(&durchgefuehrt, true, nullptr, true);
    changed = durchgefuehrt ? TRUE : FALSE;
    if (!geloescht) {
        return FALSE;
    }
    CSFloatVectArray aussen;
    EigeneListe konturen;
    EigeneListe loecher;
    fill->GetKonturen(aussen, konturen);
    fill->GetLoecher(loecher);
    fill->ResetFehler();
    const auto dichte = int16_t(std::lround(GetStichdichte() * kDichteFaktor));

    CSFloatVectArray ergebnisAussen;
    EigeneListe ergebnisKonturen;
    ErrorVaskort fehler;
    bool ok = false;
    {
        CWaitCursor warten;
        // The leading :: picks the library function; the bare name would find this member
        // function.
        ok = ::SchnitteBerechnen(aussen, konturen, loecher, COutlineObject::GetSchnittMindestabstand(),
                                 fill->GetSchnittOption() != 0, false, ergebnisAussen,
                                 ergebnisKonturen, &fehler);
    }
    if (ok) {
        // The result is stored with an empty list of holes. LagenBerechnen refuses a fill that
        // still has hole curves.
        const EigeneListe keineLoecher;
        fill->SetKonturen(ergebnisAussen, ergebnisKonturen, keineLoecher, dichte, true);
        fill->SetKonturenClosed(1);
        if (m_pBlock != nullptr) {
            m_pBlock->SetModified(TRUE);
        }
        // Mode and selection are set after Reset so that it cannot undo them.
        Reset(0);
        m_nStichlagenModus = kModusSchnitte;
        if (fill->GetSchnittAnzahl() > 0) {
            m_EditAuswahl.m_Schnitt = 1;
        }
        changed = TRUE;
        UpdateElementBlock();
    }
    // Checked apart from ok, since a result can come with an error code. The code has to be in the
    // fill before ZeigeFehler reads it.
    if (fehler.code != 0) {
        fill->SetFehlerAusErrorVaskort(fehler);
        ZeigeFehler();
    }
    return ok ? TRUE : FALSE;
}

// TRUE means that the library was run, not that it delivered layers; an empty result also ends in
// TRUE, and any error is reported through the fill. A fill that already has layer lines or islands
// is refused without a message.
BOOL CEingabeKontext::LagenBerechnen() {
    COutlineObject* fill = AlsKomplex(m_pObject);
    if (fill == nullptr || !fill->GetLagelinien().IsEmpty() || !fill->GetInseln().IsEmpty()) {
        return FALSE;
    }
    if (!fill->GetLochkurven().IsEmpty()) {
        // Holes must be joined to the outer contour by cuts first.
        fill->SetFehlerSchnitteFehlen();
        ZeigeFehler();
        return FALSE;
    }
    CSFloatVectArray aussen;
    EigeneListe konturen;
    fill->GetKonturen(aussen, konturen);
    fill->ResetFehler();
    const auto dichte = int16_t(std::lround(GetStichdichte() * kDichteFaktor));

    CListeKonturenMitLagen ergebnis;
    EigeneListe mittelLinien;
    ErrorVaskort fehler;
    {
        CWaitCursor warten;
        ::StichlagenBerechnen(aussen, konturen, nullptr, false,
                              COutlineObject::GetSchnittParameter3(), ergebnis, mittelLinien,
                              &fehler);
    }
    // A library that handed nothing out leaves the fill as it was.
    if (!ergebnis.IsEmpty()) {
        fill->SetFromKonturenMitLagen(ergebnis, dichte);
        fill->SetKonturenClosed(1);
        if (m_pBlock != nullptr) {
            m_pBlock->SetModified(TRUE);
        }
        Reset(0);
        m_nStichlagenModus = kModusStichlagen;
        m_bSonderlage = 0;
        // Selects the first stitch-direction curve of contour 0, again after Reset.
        m_EditAuswahl.m_Stichlage = fill->GetErsteStichlagekurveDerKontur(0);
        UpdateElementBlock();
    }
    if (fehler.code != 0) {
        fill->SetFehlerAusErrorVaskort(fehler);
        ZeigeFehler();
    }
    return TRUE;
}
