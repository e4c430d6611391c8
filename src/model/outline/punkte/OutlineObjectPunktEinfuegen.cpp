// Inserting points into a complex fill: the dispatch every point edit
// shares (stitch-data mode, division lines, edit level), direction curves
// and cut lines drawn with two clicks, points inserted into each kind of
// contour with the closing snap and the merge with a near neighbour, and
// the follow-up of an edit of an anchored contour (tangent check, curves
// re-anchored, cut list rebuilt, automatic interlock lines regenerated).
#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/punkte/PunktBearbeitung.h"

using namespace punktbearbeitung;

namespace {

// A turn of the unit tangent beyond this cross product (or backwards) takes
// a node's generated cut marks away.
constexpr double kTangentenToleranz = 0.17;

// A zero vector comes back unchanged instead of being divided by 0. In RichtungGeaendert both
// products are then 0, so a missing tangent does not count as a change.
CFloatVect Normiert(CFloatVect v) {
    const double l = v.GetLength();
    return l > 0.0 ? v * (1.0 / l) : v;
}

// For unit vectors the cross product is the sine of the turn: 9 degrees give 0.156 and pass, 10
// degrees give 0.174 and count as a change. The dot product is needed for a reversal, where the
// cross product falls back to 0.
bool RichtungGeaendert(CFloatVect alt, CFloatVect neu) {
    alt = Normiert(alt);
    neu = Normiert(neu);
    const double kreuz = double(alt.x) * neu.y - double(alt.y) * neu.x;
    const double skalar = double(alt.x) * neu.x + double(alt.y) * neu.y;
    return std::fabs(kreuz) > kTangentenToleranz || skalar < 0.0;
}

// The island division word's two values from the context's division
// parameters, by division kind.
void InselTeilungAusKontext(const CEingabeKontext& c, int& kind, int& first, int& second) {
    kind = c.m_Teilung.Get();
    first = 0;
    second = 0;
    switch (kind) {
        case kTeilungEinfach:
            first = c.m_TeilungWert.Get();
            break;
        case kTeilungIrregulaer:
            first = c.m_MinLaenge.Get();
            second = c.m_MaxLaenge.Get();
            break;
        case kTeilungRhythmisch:
            first = c.m_Rhythmus.Get();
            second = c.m_Stichlaenge.Get();
            break;
        case kTeilungAbgestochen:
            first = c.m_AbstechWinkel.Get();
            second = c.m_Stichlaenge.Get();
            break;
        case kTeilungRegelmaessig:
            // Here the stitch length goes into the second value and the first stays 0, while a
            // simple division uses the first.
            second = c.m_Stichlaenge.Get();
            break;
        default:
            // A kind without a case is stored as no division, with both values 0.
            kind = kTeilungKeine;
            break;
    }
}

// What InsertRandPunkt did; as a result of InsertPunkt a refusal is -1.
constexpr int kRandAbgelehnt = -1;
// No point was added because the click fell on a neighbour.
constexpr int kRandVerschmolzen = 0;
constexpr int kRandEingefuegt = 1;

// The result has three values although its type is BOOL: -1 is a refusal and also counts as true,
// so callers have to test the sign before the truth value.
BOOL Einfuegen(int rand) {
    return rand == kRandEingefuegt ? TRUE : (rand == kRandAbgelehnt ? -1 : FALSE);
}

// A new contour of the given points, closed as the fill's new contours are.
CSFloatVectArray* NeueKontur(const CSFloatVectArray& points, bool closed) {
    // The points are copied and the caller owns the new contour; the callers here hand it to one
    // of the element's lists at once.
    auto* kontur = new CSFloatVectArray();
    kontur->Append(points);
    kontur->SetClosed(closed);
    return kontur;
}

}  // namespace

// ---- the follow-up of a contour edit

void COutlineObject::PruefeTangenten(CSFloatVectArray* contour, const CSpline& oldSpline,
                                     bool wasFirstEqualLast, int16_t index, int mode) {
    // An edit turns the tangent at the two nodes beside the edited point as well, so these two are
    // compared between the old spline and the contour as it is now. Where the direction changed,
    // generated marks no longer fit and are removed.
    if (contour == nullptr || contour->GetSize() == 0) {
        return;
    }
    const CSpline neu(*contour, true);
    const int segmente = oldSpline.GetSegmentCount();
    if (segmente == 0 || neu.GetSegmentCount() == 0) {
        return;
    }
    // Only in a closed ring does the first point have a neighbour in front of it; the last point
    // is then the same node as the first.
    const bool geschlossenerStart =
        wasFirstEqualLast && (contour->GetAt(0).kind & PointKind::Closed) != 0;
    const bool verschoben = mode == kAnkerVerschoben;
    int n = index;
    // A node fixed by a cut, or sharing a cut with the edited point, keeps
    // its marks while a point moves.
    const auto ausgenommen = [&](int k) {
        return verschoben && (IsKnotenImSchnitt(contour, int16_t(k)) ||
                              HabenGemeinsamenSchnitt(contour, int16_t(n), int16_t(k)));
    };
    const auto pruefe = [&](int k, CFloatVect alt, CFloatVect jetzt) {
        // While a point moves, being a cut end is reason enough to drop the neighbour's marks,
        // even if the tangent hardly turned. The lambda reads n when it is called, so it sees the
        // value as adjusted below.
        const bool geaendert =
            RichtungGeaendert(alt, jetzt) ||
            (verschoben && IsSchnittEndpunkt(contour, int16_t(n), false));
        if (!geaendert || !GueltigerIndex(*contour, k)) {
            return;
        }
        // Marks go at every coincident node that names a contour as well as at k itself, so
        // contours that meet there do not keep marks on one side only.
        CPunktPosArray verbunden;
        GetDeckungsgleicheKnoten(contour, int16_t(k), verbunden, false);
        LoescheErzeugteMarken(*contour, int16_t(k));
        for (const CPunktPos& ort : verbunden) {
            if (ort.GetKontur() != nullptr) {
                LoescheErzeugteMarken(*ort.GetKontur(), int16_t(ort.GetIndex()));
            }
        }
    };
    bool davor = true;
    if (n == 0) {
        davor = geschlossenerStart;
        if (davor) {
            // Index 0 of a ring is treated as the end of the last segment: with 4 segments n
            // becomes 4, and the node in front of it is 3.
            n = segmente;
        }
    }
    if (davor && !ausgenommen(n - 1)) {
        const int k = n - 1;
        // The start of segment k is node k, and a node in front of the edit keeps its index, so k
        // serves both splines.
        pruefe(k, oldSpline.GetTangent(0.0, k), neu.GetTangent(0.0, k));
    }
    // Back to the start of the ring, so that the node behind the edit is 1 and not one past the
    // end. The same applies when the last point itself was edited.
    if (geschlossenerStart && n == segmente) {
        n = 0;
    }
    // In a ring the closing node may still be checked, in an open contour the end node is not.
    // With 4 segments and n = 3, node 4 is looked at only in the ring.
    const bool danach = wasFirstEqualLast ? n + 1 <= segmente : n + 1 < segmente;
    if (danach && !ausgenommen(n + 1)) {
        // After a deletion the nodes behind have moved down by one: with point 2 gone, old node 3
        // is now node 2, so the new tangent and the marks are looked up at n.
        const bool geloescht = mode == kAnkerGeloescht;
        // GetSegmentEndTangent(j) is the tangent at the end of segment j - 1.
        // The node after an inserted point is the old point n, which ended
        // the old segment n - 1: the old tangent is taken there, at the same
        // node as the new one.
        const int altesEnde = mode == kAnkerEingefuegt ? n : n + 1;
        pruefe(geloescht ? n : n + 1, oldSpline.GetSegmentEndTangent(altesEnde),
               neu.GetSegmentEndTangent(geloescht ? n : n + 1));
    }
}

void COutlineObject::NachPunktAenderung(CSFloatVectArray* contour, const CSpline& oldSpline,
                                        bool wasFirstEqualLast, int index, int mode) {
    PruefeTangenten(contour, oldSpline, wasFirstEqualLast, int16_t(index), mode);
    if (mode == kAnkerEingefuegt) {
        ReanchorLagenForInsertedPoint(contour, oldSpline, index);
    } else if (mode == kAnkerGeloescht) {
        ReanchorLagenForDeletedPoint(contour, oldSpline, index);
    } else {
        ReanchorLagenForMovedPoint(contour, oldSpline, index);
    }
    // Comes last, because PruefeTangenten may have taken generated marks off the points before.
    UpdateSchnittListe();
}

void COutlineObject::RegeneriereVerzahnung(CEingabeKontext* context, bool interlockEdited) {
    if (!IsVerzahnungsAutomatik()) {
        return;
    }
    BerechneAutoVerzahnungslinien();
    if (interlockEdited && context != nullptr) {
        // The lines have just been computed anew, so an old number need not name the same line.
        // The selection goes to the base line, whose index is 0-based while the selection counts
        // from 1.
        Auswahl(context).m_Verzahnungslinie = GetFVBasisLinie() + 1;
    }
}

// ---- single points

BOOL COutlineObject::KurveOderSchnittKlick(CEingabeKontext* context, CFloatVect punkt, int mode) {
    // The first click is only remembered, in absolute coordinates, and FALSE says that nothing was
    // created yet.
    if (context->m_bErsterPunktAusstehend == 0) {
        context->m_bErsterPunktAusstehend = 1;
        context->m_ErsterPunkt = punkt;
        return FALSE;
    }
    // Cleared before the curve or cut is built, so after a failed attempt the next click is a
    // first click again.
    context->m_bErsterPunktAusstehend = 0;
    int nummer = 0;
    if (mode == kModusStichlagen) {
        AddLagenFromLine(context->m_ErsterPunkt, punkt, context->m_Stichdichte.Get(), 0, nummer);
    } else {
        int16_t schnitt = 0;
        SchnittEingeben(context->m_ErsterPunkt, punkt, schnitt);
        nummer = schnitt;
    }
    if (GetFehlerCode() != 0) {
        ReportFehler(context);
    }
    // The number stays at 0 or below when nothing was created; the selection then keeps its old
    // value.
    if (nummer <= 0) {
        return FALSE;
    }
    if (mode == kModusStichlagen) {
        Auswahl(context).m_Stichlage = nummer;
    } else {
        Auswahl(context).m_Schnitt = int16_t(nummer);
    }
    return TRUE;
}

int COutlineObject::InsertRandPunkt(CEingabeKontext* context, CSFloatVectArray* contour,
                                    bool anchored, CFloatVect p) {
    // A reference into the selection: each change of i moves the selected point, and a refusal has
    // to put the old value back. The new point goes behind the selected one, so 2 becomes 3, -1
    // becomes 0, and an index past the end appends.
    int& i = Auswahl(context).m_PunktIndex;
    const int alt = i;
    const int anzahl = contour->GetSize();
    i = std::clamp(i, -1, anzahl - 1) + 1;
    const bool gegliedert = anchored && HasLagenListenOrSchnitte();
    if (gegliedert && i > 0 && i <= anzahl - 1) {
        // A segment that carries a cut end takes no point.
        const CSpline s(*contour, true);
        // The middle of segment i - 1, the one the new point would split, stands for the whole
        // segment in this test.
        if (i - 1 < s.GetSegmentCount() &&
            IsSchnittAnPos(contour, CSplinePos(s.GetSegmentLength(i - 1) / 2.0, i - 1), true)) {
            i = alt;
            return kRandAbgelehnt;
        }
    }
    if (anchored && contour->IsClosed() && (i == 0 || i > anzahl - 1)) {
        // A closed contour must keep its two ends together, so a point meant for either end goes
        // into the first segment: with 5 points and the last one selected, i changes from 5 to 1.
        i = 1;
    }
    // Closing snap, then the merge with a neighbour instead of a new point.
    if (i == anzahl && anzahl > 2 && IstNah(p, contour->GetAt(0), kSchliessAbstand)) {
        // The coordinates are taken over exactly, because the contour counts as a ring by its
        // first and last point being equal, not merely near.
        p = contour->GetAt(0);
    }
    if ((i < anzahl && IstNah(p, contour->GetAt(i), kVerschmelzAbstand)) ||
        (i > 0 && IstNah(p, contour->GetAt(i - 1), kVerschmelzAbstand))) {
        --i;
        // The index can be -1 here, when the click merged in front of the first point, so it is
        // tested before a point is marked.
        if (i >= 0 && (Form(context) & kFormEcke) != 0) {
            contour->ElementAt(i).kind |= PointKind::Corner;
        }
        return kRandVerschmolzen;
    }
    // Has to be taken before InsertAt, since tangents and curve ends are compared with the contour
    // as it was. It is built only when there are curves or cuts to follow up.
    const CSpline vorher = gegliedert ? CSpline(*contour, true) : CSpline();
    const bool vorherGleich = contour->IsFirstEqualLast();
    contour->InsertAt(i, CSFloatVect(p, Form(context)));
    contour->SetOrientation(0);
    // The outer contour exists from the start and may be empty, so it gets its closed setting with
    // its first point; new holes and secondary contours get theirs from NeueKontur.
    if (contour == &m_Aussenkurve && contour->GetSize() == 1) {
        contour->SetClosed(m_bKonturenGeschlossen != 0);
    }
    if (gegliedert) {
        NachPunktAenderung(contour, vorher, vorherGleich, i, kAnkerEingefuegt);
    }
    return kRandEingefuegt;
}

BOOL COutlineObject::InsertPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (context->m_nStichModus != 0) {
        return CStichObject::InsertPunkt(context, punkt);
    }
    EditAuswahl& a = Auswahl(context);
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::InsertPunkt(context, punkt);
    }
    const int modus = context->GetStichlagenModus();
    if (modus == kModusStichlagen || modus == kModusSchnitte) {
        // Curves and cuts receive the absolute point, whereas everything below works relative to
        // the start point.
        return KurveOderSchnittKlick(context, punkt, modus);
    }
    const CFloatVect p = punkt - m_Startpunkt;
    const int16_t dichte = context->m_Stichdichte.Get();
    BOOL ergebnis = TRUE;
    if (a.m_Verzahnungslinie > 0) {
        // A merged click still ends like every other (corner request used).
        ergebnis = InsertVerzahnungspunkt(*context, p) ? TRUE : FALSE;
        if (ergebnis) {
            RegeneriereVerzahnung(context, true);
        }
    } else if (a.m_Lagelinie > 0) {
        // Direction lines cannot be extended while the fill has lists of direction curves.
        if (HasLagenListen()) {
            return FALSE;
        }
        const CSFloatVect punktLinie(p, PointKind::Curved);
        const int anzahl = m_Lagelinien.GetCount();
        // A number beyond the count asks for a new line. The number is then set to the real one,
        // so 7 with 3 lines present becomes 4.
        if (a.m_Lagelinie > anzahl) {
            auto* linie = new CSFloatVectArray();
            linie->Add(punktLinie);
            m_Lagelinien.AddTail(linie);
            a.m_Lagelinie = anzahl + 1;
            a.m_PunktIndex = 0;
            // Densities run parallel to the lines and are added only if the new line has none yet.
            if (m_Lagelinien.GetCount() > m_Stichdichten.GetSize()) {
                m_Stichdichten.Add(dichte);
            }
        } else if (a.m_PunktIndex == -1) {
            auto* linie = new CSFloatVectArray();
            linie->Add(punktLinie);
            m_Lagelinien.InsertBefore(m_Lagelinien.FindIndex(a.m_Lagelinie - 1), linie);
            m_Stichdichten.InsertAt(std::min(a.m_Lagelinie - 1, int(m_Stichdichten.GetSize())),
                                    dichte);
            a.m_PunktIndex = 0;
        } else {
            CSFloatVectArray* linie = m_Lagelinien.GetAt(a.m_Lagelinie - 1);
            a.m_PunktIndex = std::clamp(a.m_PunktIndex, -1, linie->GetSize() - 1) + 1;
            linie->InsertAt(a.m_PunktIndex, punktLinie);
        }
    } else if (a.m_Insel > 0) {
        if (a.m_Insel > m_Inseln.GetCount()) {
            auto* insel = new CSFloatVectArray();
            insel->Add(CSFloatVect(p, Form(context)));
            // A new island takes over the division of the last entry, or 0 if there is none. It is
            // read before the list of divisions grows.
            const DWORD wort =
                m_InselTeilungen.GetSize() > 0 ? m_InselTeilungen[m_InselTeilungen.GetSize() - 1] : 0;
            m_Inseln.AddTail(insel);
            m_InselTeilungen.SetAtGrow(m_Inseln.GetCount() - 1, wort);
            a.m_Insel = m_Inseln.GetCount();
            a.m_PunktIndex = 0;
        } else {
            // Islands and holes are passed as not anchored: no test for cut ends and no
            // re-anchoring takes place for them.
            ergebnis = Einfuegen(InsertRandPunkt(context, m_Inseln.GetAt(a.m_Insel - 1), false, p));
        }
    } else if (a.m_Loch > 0) {
        if (a.m_Loch > m_Lochkurven.GetCount()) {
            CSFloatVectArray erster;
            erster.Add(CSFloatVect(p, Form(context)));
            m_Lochkurven.AddTail(NeueKontur(erster, m_bKonturenGeschlossen != 0));
            a.m_Loch = m_Lochkurven.GetCount();
            a.m_PunktIndex = 0;
        } else {
            CSFloatVectArray* loch = m_Lochkurven.GetAt(a.m_Loch - 1);
            const int vorher = a.m_PunktIndex;
            const int i = std::clamp(a.m_PunktIndex, -1, loch->GetSize() - 1) + 1;
            // A closed hole refuses a point at either end, where an anchored contour would move it
            // into the first segment. InsertRandPunkt makes no such check for contours that are
            // not anchored, so the index is worked out here with the same formula.
            if (loch->IsClosed() && (i == 0 || i > loch->GetSize() - 1)) {
                a.m_PunktIndex = vorher;
                return FALSE;
            }
            ergebnis = Einfuegen(InsertRandPunkt(context, loch, false, p));
            loch->SetOrientation(0);
        }
    } else if (a.m_Nebenkontur > 0) {
        if (a.m_Nebenkontur > m_Nebenkonturen.GetCount()) {
            CSFloatVectArray erster;
            erster.Add(CSFloatVect(p, Form(context)));
            m_Nebenkonturen.AddTail(NeueKontur(erster, m_bKonturenGeschlossen != 0));
            // While there are lists of direction curves, a new secondary contour gets an empty one
            // of its own, appended in step with the contour.
            if (HasLagenListen()) {
                m_LagenListen.AddTail(new CLagenListe());
            }
            a.m_Nebenkontur = m_Nebenkonturen.GetCount();
            a.m_PunktIndex = 0;
        } else {
            ergebnis = Einfuegen(
                InsertRandPunkt(context, m_Nebenkonturen.GetAt(a.m_Nebenkontur - 1), true, p));
        }
    } else {
        ergebnis = Einfuegen(InsertRandPunkt(context, &m_Aussenkurve, true, p));
        // A merge gives 0 and still regenerates the interlock lines; only a refusal skips it.
        if (ergebnis >= 0) {
            RegeneriereVerzahnung(context, false);
        }
    }
    if (ergebnis < 0) {
        // Refused (a cut end on the segment): nothing changed.
        return FALSE;
    }
    // A corner request holds for one click and is used up even if the click merged with a
    // neighbour.
    Form(context) &= uint16_t(~kFormEcke);
    ExtendBounds(p);
    SetModified(1);
    SetCoordEditState(1);
    return ergebnis;
}

// ---- runs of points

int COutlineObject::InsertRandPunkte(CEingabeKontext* context, CSFloatVectArray* contour,
                                     bool anchored, CSFloatVectArray& points) {
    // Unlike in InsertRandPunkt the selection is written only once, at the end, so each refusal
    // leaves it alone without restoring anything.
    int& index = Auswahl(context).m_PunktIndex;
    const int anzahl = contour->GetSize();
    const int i = std::clamp(index, -1, anzahl - 1) + 1;
    const bool gegliedert = anchored && HasLagenListenOrSchnitte();
    // A closed contour takes no point before its first or after its last
    // (islands aside).
    if ((anchored || GetLochIndex(contour) >= 0) && contour->IsClosed() &&
        (i == 0 || i > anzahl - 1)) {
        return 0;
    }
    if (gegliedert && i > 0 && i <= anzahl - 1) {
        const CSpline s(*contour, true);
        if (i - 1 < s.GetSegmentCount() &&
            IsSchnittAnPos(contour, CSplinePos(s.GetSegmentLength(i - 1) / 2.0, i - 1), true)) {
            return 0;
        }
    }
    // A run that starts on the point in front of it, or ends on the one behind it, would double
    // that point, so the end in question is dropped. Nothing may be left afterwards, which is why
    // the size is tested again each time.
    if (i > 0 && points.GetSize() > 0 &&
        IstNah(points.GetAt(0), contour->GetAt(i - 1), kVerschmelzAbstand)) {
        points.RemoveAt(0);
    }
    if (i < anzahl && points.GetSize() > 0 &&
        IstNah(points.GetAt(points.GetSize() - 1), contour->GetAt(i), kVerschmelzAbstand)) {
        points.RemoveAt(points.GetSize() - 1);
    }
    const int m = points.GetSize();
    if (m == 0) {
        return 0;
    }
    // At least three points must come before the closing one: 1 present and 3 new ones give 3 and
    // may close, 1 and 2 give only 2. With a single new point this is the condition of
    // InsertRandPunkt.
    if (i == anzahl && anzahl + m - 1 > 2 &&
        IstNah(points.GetAt(m - 1), contour->GetAt(0), kSchliessAbstand)) {
        points.ElementAt(m - 1).AssignVect(contour->GetAt(0));
    }
    const CSpline vorher = gegliedert ? CSpline(*contour, true) : CSpline();
    const bool vorherGleich = contour->IsFirstEqualLast();
    for (int k = 0; k < m; ++k) {
        // One point at a time, so that each re-anchoring sees the spline
        // just before its own point.
        const CSpline schritt = gegliedert ? CSpline(*contour, true) : CSpline();
        contour->InsertAt(i + k, points.GetAt(k));
        if (gegliedert) {
            ReanchorLagenForInsertedPoint(contour, schritt, i + k);
        }
    }
    contour->SetOrientation(0);
    // Tangents are compared with the spline from before the whole run, and the cut list is rebuilt
    // once instead of after each point.
    if (gegliedert) {
        PruefeTangenten(contour, vorher, vorherGleich, int16_t(i), kAnkerEingefuegt);
        UpdateSchnittListe();
    }
    // The last inserted point becomes the selected one: four points from index 3 on leave 6.
    index = i + m - 1;
    return m;
}

BOOL COutlineObject::InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) {
    if (context->m_nStichModus != 0) {
        return CStichObject::InsertPunkte(context, punkte);
    }
    EditAuswahl& a = Auswahl(context);
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::InsertPunkte(context, punkte);
    }
    if (punkte == nullptr || punkte->GetSize() == 0) {
        return FALSE;
    }
    // Works on a copy, because the points are made relative to the start point and some may be
    // removed on the way, while the caller's array must stay as it is.
    CSFloatVectArray kopie;
    kopie.Copy(*punkte);
    for (int k = 0; k < kopie.GetSize(); ++k) {
        CSFloatVect& q = kopie.ElementAt(k);
        q.AssignVect(q - m_Startpunkt);
    }
    const int16_t dichte = context->m_Stichdichte.Get();
    // Decided once, before a branch changes the selection. The kinds are asked in the same order
    // as below; an interlock line is never new here, and the outer contour ends up at 0 > count,
    // which is false.
    const bool neu = [&] {
        if (a.m_Verzahnungslinie > 0) {
            return false;
        }
        if (a.m_Lagelinie > 0) {
            return a.m_Lagelinie > m_Lagelinien.GetCount();
        }
        if (a.m_Insel > 0) {
            return a.m_Insel > m_Inseln.GetCount();
        }
        if (a.m_Loch > 0) {
            return a.m_Loch > m_Lochkurven.GetCount();
        }
        return a.m_Nebenkontur > m_Nebenkonturen.GetCount();
    }();
    if (a.m_Verzahnungslinie > 0) {
        if (!InsertVerzahnungspunkte(*context, kopie)) {
            return FALSE;
        }
    } else if (a.m_Lagelinie > 0) {
        if (HasLagenListen()) {
            return FALSE;
        }
        for (int k = 0; k < kopie.GetSize(); ++k) {
            CSFloatVect& q = kopie.ElementAt(k);
            // Direction lines are curves throughout, so each point becomes curved and loses its
            // straight bit, whatever the source said.
            q.kind = uint16_t((q.kind | PointKind::Curved) & ~PointKind::Straight);
        }
        if (neu) {
            m_Lagelinien.AddTail(NeueKontur(kopie, false));
            a.m_Lagelinie = m_Lagelinien.GetCount();
            if (m_Lagelinien.GetCount() > m_Stichdichten.GetSize()) {
                m_Stichdichten.Add(dichte);
            }
            a.m_PunktIndex = kopie.GetSize() - 1;
        } else {
            CSFloatVectArray* linie = m_Lagelinien.GetAt(a.m_Lagelinie - 1);
            // The run goes in behind the selected point: with point 1 of 3 selected it starts at
            // 2, and after four points the selection is 5.
            const int ab = std::clamp(a.m_PunktIndex, -1, linie->GetSize() - 1) + 1;
            linie->InsertArrayAt(ab, kopie);
            a.m_PunktIndex = ab + kopie.GetSize() - 1;
        }
    } else if (neu && a.m_Insel > 0) {
        m_Inseln.AddTail(NeueKontur(kopie, false));
        a.m_Insel = m_Inseln.GetCount();
        int art = 0;
        int erster = 0;
        int zweiter = 0;
        InselTeilungAusKontext(*context, art, erster, zweiter);
        // Islands entered as a run take their division from the context, not from the last island
        // as single clicks do. The island must be in the list and its number set before this call.
        SetInselTeilung(a.m_Insel, art, erster, zweiter);
        a.m_PunktIndex = kopie.GetSize() - 1;
    } else if (neu && a.m_Loch > 0) {
        // A new hole is refused while there are lists of direction curves; nothing has been
        // changed at this point.
        if (HasLagenListen()) {
            return FALSE;
        }
        m_Lochkurven.AddTail(NeueKontur(kopie, m_bKonturenGeschlossen != 0));
        a.m_Loch = m_Lochkurven.GetCount();
        a.m_PunktIndex = kopie.GetSize() - 1;
    } else if (neu && a.m_Nebenkontur > 0) {
        m_Nebenkonturen.AddTail(NeueKontur(kopie, m_bKonturenGeschlossen != 0));
        if (HasLagenListen()) {
            m_LagenListen.AddTail(new CLagenListe());
        }
        a.m_Nebenkontur = m_Nebenkonturen.GetCount();
        a.m_PunktIndex = kopie.GetSize() - 1;
    } else {
        const bool anker = IstAnkerKontur(a);
        CSFloatVectArray* kontur =
            GetKontur(a.m_Loch, a.m_Insel, 0, a.m_Nebenkontur, 0);
        // Noted before the insertion, because afterwards the contour no longer shows that it was
        // empty.
        const bool warLeer = kontur == &m_Aussenkurve && kontur->GetSize() == 0;
        if (InsertRandPunkte(context, kontur, anker, kopie) == 0) {
            return FALSE;
        }
        // The closed setting follows only after the run is in: InsertRandPunkte refuses a closed
        // anchored contour at index 0, where the points of an empty one go.
        if (warLeer) {
            kontur->SetClosed(m_bKonturenGeschlossen != 0);
        }
        if (a.m_Loch > 0) {
            kontur->SetOrientation(0);
        }
        if (kontur == &m_Aussenkurve) {
            RegeneriereVerzahnung(context, false);
        }
    }
    Form(context) &= uint16_t(~kFormEcke);
    UpdateExtent(0);
    SetModified(1);
    SetCoordEditState(1);
    return TRUE;
}
