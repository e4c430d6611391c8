/*
 * Splits a running line in two at the context's current point, or merges it with a neighbouring
 * line, working directly on the line's curve arrays. Both Do methods take the before snapshot and
 * the block copy first, then change points and context, recalculate the lines they touched, and
 * take the after snapshot last. Undo and redo rest on those copies, so an edit placed ahead of the
 * copying could not be taken back. Curve points are relative to their line's start point, which is
 * why the join shifts them.
 */
#include "views/undo/punch/ObjektTrennenCommand.h"

#include <cmath>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// Two joint points nearer than this in both x and y are one point.
constexpr float kGleicherPunkt = 2.0F;
// Calculated with the connections to the neighbours, at the block's origin.
constexpr int kBerechneMitAnschluss = 1;

// Gives null for a missing object as well as for one of another type, so callers need one null
// check to refuse both.
CRunningObject* AlsLinie(CDataObject* object) {
    return object != nullptr && object->GetTyp() == kObjektRunning
               ? dynamic_cast<CRunningObject*>(object)
               : nullptr;
}

// ElementAt hands out references, so the points change inside the array; callers pass a copy, not
// the source line's own curve.
void Verschiebe(CSFloatVectArray& punkte, CFloatVect weg) {
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i) {
        CSFloatVect& p = punkte.ElementAt(i);
        p.AssignVect(CFloatVect(p) + weg);
    }
}

// The calculated mark is cleared first because the points have changed since the stitches were
// last worked out.
void Berechne(CRunningObject* linie, CDatenBaustein* block) {
    linie->SetCalculated(FALSE);
    linie->CalcStiche(block, kBerechneMitAnschluss, CFloatVect(0, 0));
}

}  // namespace

// ---- split

ObjektAuftrennenCommand::ObjektAuftrennenCommand() {
    // The name is spelled out because PunchCommandNameId has no entry for the split.
    m_Name = CString("Objekt auftrennen");
}

bool ObjektAuftrennenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    MerkeBaustein(context);
    CDatenBaustein* block = Block(context);
    CRunningObject* linie = AlsLinie(Objekt(context));
    const int kurve = context->m_nAktuelleKurve;
    const int index = context->m_EditAuswahl.m_PunktIndex;
    CSFloatVectArray* punkte = linie == nullptr ? nullptr : linie->GetKurve(kurve);
    // This also refuses an object that is not a running line and a context that stands on no point
    // (index -1).
    if (punkte == nullptr || index < 0 || index >= punkte->GetSize()) {
        return false;
    }
    // The copy and the clone must be taken before SetSize cuts the tail off the line.
    CSFloatVectArray rest;
    rest.Copy(*punkte);
    auto* zweite = static_cast<CRunningObject*>(linie->Clone());
    // The split point stays in both halves, so they meet without a gap. With five points and index
    // 2, the first line keeps points 0 to 2 and the rest holds 2 to 4.
    punkte->SetSize(index + 1);
    rest.RemoveAt(0, index);
    linie->SetEndpunkt(linie->GetStartpunkt() + CFloatVect(punkte->GetAt(index)));
    if (kurve > 0 && index == 0) {
        linie->DeletePunkt(context, 1);
    }
    Berechne(linie, block);
    // Re-anchored on the first point of its new line, its end on the last.
    zweite->SetKurven(rest, nullptr);
    zweite->SetEndpunkt(zweite->GetStartpunkt() + CFloatVect(rest.GetAt(rest.GetSize() - 1)));
    // A return of 0 means the block did not take the clone, so it still belongs to this method and
    // is deleted here.
    if (block->InsertObjectAtCurrent(context, zweite) == 0) {
        delete zweite;
        return false;
    }
    // The second line becomes the current object and the context moves to its first stitch, so
    // work goes on behind the split.
    context->m_pObject = zweite;
    zweite->GotoErsterStich(context);
    Berechne(zweite, block);
    NimmNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}

// ---- join

ObjektVerbindenCommand::ObjektVerbindenCommand() {
    m_Name = LoadCommandName(kNameObjektVerbinden);
}

bool ObjektVerbindenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    // Taken before anything else, as the join below writes to the context's object and point
    // index.
    NimmVorher(context);
    MerkeBaustein(context);
    CDatenBaustein* block = Block(context);
    CRunningObject* aktuell = AlsLinie(Objekt(context));
    if (aktuell == nullptr) {
        return false;
    }
    const CDataList* liste = block->GetDataList();
    // References, not copies: setting index below also moves the context's current point.
    int& kurve = context->m_nAktuelleKurve;
    int& index = context->m_EditAuswahl.m_PunktIndex;
    CRunningObject* erste = aktuell;
    CRunningObject* zweite = nullptr;
    if (kurve == 0 && index == 0) {
        erste = AlsLinie(liste->GetPrevObject(aktuell));
        if (erste == nullptr) {
            return false;
        }
        zweite = aktuell;
        // The current line is the one that will be deleted here, so the context has to move to the
        // surviving line, onto the last point of its first curve.
        context->m_pObject = erste;
        index = int(erste->GetKurve(0)->GetSize()) - 1;
    } else {
        zweite = AlsLinie(liste->GetNextObject(aktuell));
        const CSFloatVectArray* punkte = aktuell->GetKurve(kurve);
        const bool amEnde = kurve <= aktuell->GetKurvenAnzahl() && punkte != nullptr &&
                            index == int(punkte->GetSize()) - 1;
        // Curves count from 0 up to and including GetKurvenAnzahl. A larger number with index -1
        // is a new curve without points, and the neighbour's first curve then fills it.
        const bool neueKurve = kurve > aktuell->GetKurvenAnzahl() && index == -1;
        if (zweite == nullptr || (!amEnde && !neueKurve)) {
            return false;
        }
    }
    // With starts at (100, 50) and (40, 50) the shift is (60, 0), so the second line's point (0,
    // 0) becomes (60, 0) in the first.
    const CFloatVect weg = zweite->GetStartpunkt() - erste->GetStartpunkt();
    CSFloatVectArray linie;
    linie.Copy(*zweite->GetKurve(0));
    Verschiebe(linie, weg);
    if (erste->GetKurvenAnzahl() < kurve) {
        erste->AddKurve(linie);
    } else {
        CSFloatVectArray* ziel = erste->GetKurve(kurve);
        ziel->Append(linie);
        // index still names the last old point, so index + 1 is the first appended one. Gaps of
        // 1.5 and 0.5 drop the appended point; a gap of 2.0 or more in either direction keeps
        // both.
        if (index >= 0 && index + 1 < ziel->GetSize()) {
            const CFloatVect a(ziel->GetAt(index));
            const CFloatVect b(ziel->GetAt(index + 1));
            if (std::fabs(a.x - b.x) < kGleicherPunkt && std::fabs(a.y - b.y) < kGleicherPunkt) {
                ziel->RemoveAt(index + 1);
            }
        }
    }
    // Curve 0 is already merged; the further curves stay separate and are added behind it with the
    // same shift.
    for (int n = 1; n <= zweite->GetKurvenAnzahl(); ++n) {
        CSFloatVectArray weitere;
        weitere.Copy(*zweite->GetKurve(n));
        Verschiebe(weitere, weg);
        erste->AddKurve(weitere);
    }
    erste->SetEndpunkt(zweite->GetEndpunkt());
    Berechne(erste, block);
    // The second line leaves the list before it is deleted, and only after its curves and end
    // point were read.
    block->DetachObject(zweite);
    delete zweite;
    NimmNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}
