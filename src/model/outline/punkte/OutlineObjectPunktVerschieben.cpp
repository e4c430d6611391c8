// Moving points of a complex fill: one point (or the handle of a curve or
// cut line), a whole contour with the contours joined to it, the end of a
// cut line with every point that meets it there; a moved end closes or
// keeps closed its contour, and a point that comes near a neighbour is
// merged with it.
#include <algorithm>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/punkte/PunktBearbeitung.h"

using namespace punktbearbeitung;

namespace {

constexpr uint16_t kMarkenOben = 0xF000;

// The kind of a merged point: base is the point that stays in place (its
// kind is kept), donor the one merged into it.
uint16_t VereinigteArt(uint16_t base, uint16_t donor) {
    uint16_t k = base;
    k |= uint16_t(donor & SchnittMarke::Ende);
    if ((base & PointKind::Corner) != 0) {
        // A user corner merged onto a generated one makes it the user's.
        if ((donor & PointKind::Corner) != 0 && (donor & SchnittMarke::Ecke) == 0) {
            k &= uint16_t(~SchnittMarke::Ecke);
        }
    } else {
        k |= uint16_t(donor & (PointKind::Corner | SchnittMarke::Ecke));
    }
    if ((donor & SchnittMarke::Eingefuegt) == 0) {
        k &= uint16_t(~SchnittMarke::Eingefuegt);
    }
    return k;
}

}  // namespace

void COutlineObject::VerschiebeMitStichen(CFloatVect startBefore) {
    const CFloatVect shift = m_Startpunkt - startBefore;
    if (shift.x != 0.0f || shift.y != 0.0f) {
        // The construction keeps its place while the start follows the
        // first stitch.
        MoveKonturen(shift, false);
        MoveTeilungslinien(shift);
    }
}

// ---- closing and merging

void COutlineObject::HalteKonturGeschlossen(CSFloatVectArray* contour, int16_t& index,
                                            bool anchored, bool wasJoined) {
    if (contour == nullptr || contour->GetSize() < 2) {
        return;
    }
    const int letzter = contour->GetSize() - 1;
    const bool amEnde = index == 0 || index == letzter;
    if (!wasJoined) {
        if (amEnde &&
            IstNah(contour->GetAt(0), contour->GetAt(letzter), kSchliessAbstand)) {
            contour->ElementAt(letzter).AssignVect(contour->GetAt(0));
        }
        return;
    }
    if (!amEnde) {
        return;
    }
    const int anderes = index == 0 ? letzter : 0;
    const bool gegliedert = anchored && HasLagenListenOrSchnitte();
    const CSpline alt = gegliedert ? CSpline(*contour, true) : CSpline();
    contour->ElementAt(anderes).AssignVect(contour->GetAt(index));
    if (gegliedert) {
        LoescheErzeugteMarken(*contour, int16_t(anderes));
        PruefeTangenten(contour, alt, true, int16_t(anderes), kAnkerVerschoben);
        ReanchorLagenForMovedPoint(contour, alt, anderes);
    }
}

void COutlineObject::VereinigeNahePunkte(CSFloatVectArray* contour, int16_t& index,
                                         bool anchored) {
    if (contour == nullptr || !GueltigerIndex(*contour, index)) {
        return;
    }
    const bool gegliedert = anchored && HasLagenListenOrSchnitte();
    const auto entferne = [&](int k) {
        const CSpline alt = gegliedert ? CSpline(*contour, true) : CSpline();
        contour->RemoveAt(k);
        contour->SetOrientation(0);
        if (gegliedert) {
            ReanchorLagenForDeletedPoint(contour, alt, k);
            UpdateSchnittListe();
        }
    };
    const int i = index;
    if (i + 1 < contour->GetSize() &&
        IstNah(contour->GetAt(i), contour->GetAt(i + 1), kVerschmelzAbstand)) {
        const CSFloatVect naechster = contour->GetAt(i + 1);
        CSFloatVect& p = contour->ElementAt(i);
        p.kind = VereinigteArt(naechster.kind, p.kind);
        p.AssignVect(naechster);
        entferne(i + 1);
    }
    if (i > 0 && IstNah(contour->GetAt(i), contour->GetAt(i - 1), kVerschmelzAbstand)) {
        const CSFloatVect voriger = contour->GetAt(i - 1);
        CSFloatVect& p = contour->ElementAt(i);
        p.kind = VereinigteArt(p.kind, voriger.kind);
        p.AssignVect(voriger);
        entferne(i - 1);
        index = int16_t(i - 1);
    }
}

int COutlineObject::VereinigeAmSchnitt(CSFloatVectArray* contour, int16_t& index) {
    if (contour == nullptr || !GueltigerIndex(*contour, index) || contour->GetSize() < 3) {
        return -1;
    }
    const int letzter = contour->GetSize() - 1;
    const bool ring = contour->IsFirstEqualLast();
    const int i = index;
    const auto entferne = [&](int k) {
        const CSpline alt(*contour, true);
        contour->RemoveAt(k);
        contour->SetOrientation(0);
        ReanchorLagenForDeletedPoint(contour, alt, k);
        SchnitteOnPointDeleted(int16_t(k), contour);
        if (k < i) {
            index = int16_t(i - 1);
        }
        // A merge at the seam of a ring takes the twin end along.
        const int ende = contour->GetSize() - 1;
        if (ring && index == 0) {
            contour->ElementAt(ende).AssignVect(contour->GetAt(0));
        } else if (ring && index == ende) {
            contour->ElementAt(0).AssignVect(contour->GetAt(ende));
        }
        return k;
    };
    const int naechster = i + 1 <= letzter ? i + 1 : -1;
    if (naechster >= 0 && naechster != i &&
        IstNah(contour->GetAt(i), contour->GetAt(naechster), kVerschmelzAbstand) &&
        !IsSchnittAmKnoten(contour, int16_t(naechster), true)) {
        const CSFloatVect n = contour->GetAt(naechster);
        CSFloatVect& p = contour->ElementAt(i);
        p.kind = uint16_t((p.kind & kMarkenOben) | (n.kind & ~kMarkenOben));
        p.AssignVect(n);
        return entferne(naechster);
    }
    const int voriger = i > 0 ? i - 1 : (ring ? letzter - 1 : -1);
    if (voriger >= 0 && voriger != i &&
        IstNah(contour->GetAt(i), contour->GetAt(voriger), kVerschmelzAbstand) &&
        !IsSchnittAmKnoten(contour, int16_t(voriger), true)) {
        const CSFloatVect v = contour->GetAt(voriger);
        CSFloatVect& p = contour->ElementAt(i);
        p.kind = uint16_t((p.kind & ~kFormBits) | (v.kind & kFormBits));
        p.AssignVect(v);
        return entferne(voriger);
    }
    return -1;
}

void COutlineObject::VereinigeNahePunkteAmSchnitt(CSFloatVectArray* contour, int16_t& index) {
    VereinigeAmSchnitt(contour, index);
}

// ---- cut ends

int16_t COutlineObject::SetzeSchnittEndpunkt(CSFloatVectArray* contour, int16_t index,
                                             CFloatVect p) {
    if (contour == nullptr || !GueltigerIndex(*contour, index) ||
        IsKnotenImSchnitt(contour, index)) {
        return index;
    }
    const CFloatVect q = p - m_Startpunkt;
    // The cut records follow the points: they are rebuilt from the marks.
    CPunktPosArray verbunden;
    GetDeckungsgleicheKnoten(contour, index, verbunden, false);
    std::vector<CPunktPos> orte(verbunden.begin(), verbunden.end());
    if (std::none_of(orte.begin(), orte.end(),
                     [&](const CPunktPos& o) { return o.Matches(contour, index); })) {
        orte.insert(orte.begin(), CPunktPos(contour, index));
    }
    int16_t aktuell = index;
    for (size_t n = 0; n < orte.size(); ++n) {
        CSFloatVectArray* k = orte[n].GetKontur();
        int16_t j = orte[n].GetIndex();
        if (k == nullptr || !GueltigerIndex(*k, j)) {
            continue;
        }
        const int letzter = k->GetSize() - 1;
        const bool verbundenVorher = (j == 0 || j == letzter) && k->HasClosedFlag() &&
                                     IstNah(k->GetAt(0), k->GetAt(letzter), kSchliessAbstand);
        const CSpline alt(*k, true);
        const bool gleich = k->IsFirstEqualLast();
        k->ElementAt(j).AssignVect(q);
        LoescheErzeugteMarken(*k, j);
        k->SetOrientation(0);
        PruefeTangenten(k, alt, gleich, j, kAnkerVerschoben);
        ReanchorLagenForMovedPoint(k, alt, j);
        HalteKonturGeschlossen(k, j, true, verbundenVorher);
        const int weg = VereinigeAmSchnitt(k, j);
        if (k == contour && orte[n].GetIndex() == index) {
            aktuell = j;
        }
        if (weg < 0) {
            continue;
        }
        for (size_t m = n + 1; m < orte.size(); ++m) {
            if (orte[m].GetKontur() == k && orte[m].GetIndex() > weg) {
                orte[m] = CPunktPos(k, orte[m].GetIndex() - 1);
            }
        }
    }
    UpdateSchnittListe();
    ExtendBounds(q);
    SetModified(1);
    SetCoordEditState(1);
    return aktuell;
}

CFloatVect COutlineObject::SetSchnittEndpunkt(CSFloatVectArray* contour, int index, CFloatVect p) {
    SetzeSchnittEndpunkt(contour, int16_t(index), p);
    return CFloatVect();
}

// ---- the interface

CFloatVect COutlineObject::SetPunkt(CEingabeKontext* context, CFloatVect punkt) {
    ResetFehler();
    if (context->m_nStichModus != 0) {
        const CFloatVect start = m_Startpunkt;
        const CFloatVect shift = CStichObject::SetPunkt(context, punkt);
        VerschiebeMitStichen(start);
        return shift;
    }
    EditAuswahl& a = Auswahl(context);
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::SetPunkt(context, punkt);
    }
    if (a.m_Loch > m_Lochkurven.GetCount()) {
        return CFloatVect();
    }
    const int modus = context->GetStichlagenModus();
    if (modus == kModusSchnitte || modus == kModusStichlagen) {
        if (context->GetAlleLagen() == 0) {
            int neu = 0;
            if (modus == kModusSchnitte) {
                neu = EditSchnitt(uint16_t(a.m_Schnitt), int16_t(a.m_PunktIndex), punkt);
                if (neu != 0) {
                    a.m_Schnitt = int16_t(neu);
                }
            } else {
                MoveLageHandle(a.m_Stichlage, a.m_PunktIndex, punkt, neu);
                if (neu != 0) {
                    a.m_Stichlage = neu;
                }
            }
            if (GetFehlerCode() != 0) {
                ReportFehler(context);
            }
        }
        return CFloatVect();
    }
    const bool anker = IstAnkerKontur(a);
    CSFloatVectArray* kontur =
        GetKontur(a.m_Loch, a.m_Insel, a.m_Lagelinie, a.m_Nebenkontur, a.m_Verzahnungslinie);
    if (!GueltigerIndex(*kontur, a.m_PunktIndex)) {
        return CFloatVect();
    }
    int16_t i = int16_t(a.m_PunktIndex);
    const bool gegliedert = anker && HasLagenListenOrSchnitte();
    if (gegliedert && IsSchnittAmKnoten(kontur, i, true)) {
        a.m_PunktIndex = SetzeSchnittEndpunkt(kontur, i, punkt);
        return CFloatVect();
    }
    const int letzter = kontur->GetSize() - 1;
    const bool verbunden = (i == 0 || i == letzter) && kontur->HasClosedFlag() &&
                           IstNah(kontur->GetAt(0), kontur->GetAt(letzter), kSchliessAbstand);
    const bool gleich = kontur->IsFirstEqualLast();
    const CSpline alt = gegliedert ? CSpline(*kontur, true) : CSpline();
    kontur->ElementAt(i).AssignVect(punkt - m_Startpunkt);
    kontur->SetOrientation(0);
    if (gegliedert) {
        LoescheErzeugteMarken(*kontur, i);
        PruefeTangenten(kontur, alt, gleich, i, kAnkerVerschoben);
        ReanchorLagenForMovedPoint(kontur, alt, i);
    }
    if (a.m_Lagelinie == 0 || a.m_Verzahnungslinie > 0) {
        VereinigeNahePunkte(kontur, i, anker);
        HalteKonturGeschlossen(kontur, i, anker, verbunden);
    }
    if (gegliedert) {
        UpdateSchnittListe();
    }
    a.m_PunktIndex = i;
    ExtendBounds(kontur->GetAt(i));
    if (a.m_Verzahnungslinie > 0 || anker) {
        RegeneriereVerzahnung(context, a.m_Verzahnungslinie > 0);
    }
    SetModified(1);
    SetCoordEditState(1);
    return CFloatVect();
}

CFloatVect COutlineObject::MoveAll(CEingabeKontext* context, CFloatVect offset) {
    ResetFehler();
    if (context->m_nStichModus != 0) {
        const CFloatVect start = m_Startpunkt;
        const CFloatVect shift = CStichObject::MoveAll(context, offset);
        VerschiebeMitStichen(start);
        return shift;
    }
    EditAuswahl& a = Auswahl(context);
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::MoveAll(context, offset);
    }
    if (context->GetStichlagenModus() != kModusPunkte || a.m_Loch > m_Lochkurven.GetCount()) {
        return CFloatVect();
    }
    CSFloatVectArray* kontur =
        GetKontur(a.m_Loch, a.m_Insel, a.m_Lagelinie, a.m_Nebenkontur, a.m_Verzahnungslinie);
    if (!GueltigerIndex(*kontur, a.m_PunktIndex)) {
        return CFloatVect();
    }
    KonturZeiger konturen;
    GetVerbundeneKonturen(kontur, konturen);
    for (CSFloatVectArray* k : konturen) {
        for (int j = 0; j < k->GetSize(); ++j) {
            CSFloatVect& p = k->ElementAt(j);
            p.AssignVect(p + offset);
            ExtendBounds(p);
        }
    }
    if (a.m_Verzahnungslinie > 0 || IstAnkerKontur(a)) {
        RegeneriereVerzahnung(context, a.m_Verzahnungslinie > 0);
    }
    SetModified(1);
    SetCoordEditState(1);
    return CFloatVect();
}
