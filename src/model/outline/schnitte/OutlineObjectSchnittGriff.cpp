// Moving one end of a cut line (the commit of a dragged start or end
// handle): the end gets a new landing node on its contour, the contour
// stretch between the old and the new landing changes sides of the slit,
// the old landing is tidied away and the direction curves follow their
// stretch. An edit that is refused after its first change puts the copy of
// the contours taken before it back, so that 0 always means "nothing moved".

#include <algorithm>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/schnitte/KonturRing.h"
#include "model/outline/schnitte/SchnittLagenUmzug.h"
#include "model/outline/schnitte/SchnittSicherung.h"

namespace {

// Shape nodes beside a new landing: at this share of a curved neighbouring
// segment, when that share is longer than the minimum.
constexpr double kFormAnteil = 0.3;
constexpr double kMinFormWeg = 2.0;

void MacheEcke(CSFloatVect& p) {
    // The Ecke mark goes only on a point that this call turns into a corner. One that is a corner
    // already is left untouched, so corners made for a cut can be told from the others.
    if ((p.kind & PointKind::Corner) == 0) {
        p.kind = uint16_t(p.kind | SchnittMarke::Ecke | PointKind::Corner);
    }
}

void MacheGerade(CSFloatVect& p) {
    // The curved bit has to go before the straight bit is set; the remaining bits, marks included,
    // are kept.
    p.kind = uint16_t((p.kind & ~PointKind::Curved) | PointKind::Straight);
}

}  // namespace

void COutlineObject::SichereKonturen(SchnittSicherung& copy) const {
    // Everything is copied by value, and the two lists in their list order, because restoring
    // pairs copies and contours by position. Clearing first allows the same object to be filled
    // again.
    copy.aussen.Copy(m_Aussenkurve);
    copy.neben.clear();
    copy.loecher.clear();
    for (POSITION pos = m_Nebenkonturen.GetHeadPosition(); pos != nullptr;) {
        copy.neben.push_back(std::make_unique<CSFloatVectArray>(*m_Nebenkonturen.GetNext(pos)));
    }
    for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr;) {
        copy.loecher.push_back(std::make_unique<CSFloatVectArray>(*m_Lochkurven.GetNext(pos)));
    }
    copy.lagen.CopyFrom(m_LagenListen);
}

void COutlineObject::StelleKonturenHer(const SchnittSicherung& copy) {
    m_Aussenkurve.Copy(copy.aussen);
    // The contour objects stay where they are when their number did not
    // change, so that nothing pointing at them goes stale.
    const auto zurueck = [](CSFloatVectArrayList& liste,
                            const std::vector<std::unique_ptr<CSFloatVectArray>>& kopien) {
        if (size_t(liste.GetCount()) == kopien.size()) {
            size_t i = 0;
            for (POSITION pos = liste.GetHeadPosition(); pos != nullptr; ++i) {
                liste.GetNext(pos)->Copy(*kopien[i]);
            }
            return;
        }
        // With a different count the contours are replaced by new objects, and pointers to the old
        // ones are no longer valid.
        liste.DeleteAll();
        for (const auto& k : kopien) {
            liste.AddTail(new CSFloatVectArray(*k));
        }
    };
    zurueck(m_Nebenkonturen, copy.neben);
    zurueck(m_Lochkurven, copy.loecher);
    m_LagenListen.CopyFrom(copy.lagen);
    // The cut list is derived from the contours, so it is rebuilt last. Cut records fetched before
    // a restore must be looked up again.
    UpdateSchnittListe();
}

int16_t COutlineObject::EditSchnitt(uint16_t number, int16_t handle, CFloatVect position) {
    // For the end handles the result is the number the cut has after the edit, which can differ
    // from the one passed in. An unknown handle changes nothing and gives 0.
    switch (handle) {
        case kSchnittGriffStart:
            return MoveSchnittEnde(number, false, position);
        case kSchnittGriffEnde:
            return MoveSchnittEnde(number, true, position);
        case kSchnittGriffGanz:
            return MoveSchnitt(number, position);
        default:
            return 0;
    }
}

int16_t COutlineObject::MoveSchnittEnde(int number, bool second, CFloatVect position) {
    ResetFehler();
    CSchnitt* cut = GetSchnitt(number);
    if (cut == nullptr || cut->IsEmpty()) {
        return 0;
    }
    const CFloatVect punkt = position - m_Startpunkt;
    // The one-sided branch gets the untranslated position, because that method subtracts
    // m_Startpunkt itself.
    if (IsEinseitigerSchnitt(cut)) {
        return MoveEinseitigesSchnittEnde(cut, second, position);
    }
    // Both ends are kept by value, since the cut record may not survive the rebuilding of the list
    // during the edit.
    const CFloatVect altStart = cut->GetStartPoint();
    const CFloatVect altEnde = cut->GetEndPoint();
    // With no orientation the transfer could not tell the sides apart:
    // refused before anything changes.
    const int16_t o = GetKonturOrientierung(cut->GetHinweg().ElementAt(0).GetKontur());
    if (o == 0) {
        return 0;
    }
    CSchnittAuswahl ziel;
    if (!CalcSchnittEndVerschiebung(number, second, punkt, ziel, true)) {
        // If no target can be computed for the point, the selection already held in
        // m_SchnittBearbeitung is used; if that is not set either, the move is refused.
        ziel = m_SchnittBearbeitung;
    }
    if (!ziel.IsSet()) {
        return 0;
    }
    // The target decides which side of the slit gives up the stretch. The other side of the same
    // end receives it.
    const bool rueckweg = IstRueckwegSeite(ziel.m_nWert, o);
    SchnittSeite bewegt = GetSchnittSeite(cut, second, rueckweg);
    SchnittSeite gegen = GetSchnittSeite(cut, second, !rueckweg);
    if (bewegt.kontur == nullptr || gegen.kontur == nullptr) {
        return 0;
    }
    SchnittSicherung kopie;
    // Taken only now because the exits above have changed nothing. From here on a refusal must
    // restore this copy.
    SichereKonturen(kopie);
    CSplinePos pos = second ? ziel.m_ZweitePos : ziel.m_ErstePos;
    const CFloatVect anderesEnde = second ? altStart : altEnde;
    int n = -1;
    // This step may already have inserted nodes when it fails, so the contours are restored even
    // then.
    if (!SetzeSchnittEndKnoten(pos, n, anderesEnde, bewegt, gegen)) {
        StelleKonturenHer(kopie);
        return 0;
    }
    // The landing is read back from the contour, since the node placed there need not lie exactly
    // at the requested point. The final search for the cut uses these coordinates.
    const CFloatVect neuerPunkt = bewegt.kontur->GetAt(n);
    const CFloatVect neuStart = second ? altStart : neuerPunkt;
    const CFloatVect neuEnde = second ? neuerPunkt : altEnde;
    // The inner joints move while the cut still has its old ends in the list, because their
    // fractions are measured against those. After the stretch has changed sides this would no
    // longer work.
    if (!VerschiebeSchnittInnenpunkte(cut, neuStart, neuEnde)) {
        StelleKonturenHer(kopie);
        return 0;
    }
    SchnittEndeUmsetzen(cut, bewegt, gegen, n, second ? altEnde : altStart);
    const int16_t ergebnis = BeendeSchnittEdit(neuStart, neuEnde);
    if (ergebnis == 0) {
        StelleKonturenHer(kopie);
    }
    return ergebnis;
}

void COutlineObject::SchnittEndeUmsetzen(CSchnitt* cut, SchnittSeite moving, SchnittSeite opposite,
                                         int n, CFloatVect before) {
    // The stretch between the old and the new landing, on the moving contour.
    const int alteLandung = moving.zumEnde ? moving.kante + 1 : moving.kante;
    CSchnittLagenUmzug umzug;
    // The move of the direction curves has three parts in fixed order: it is described and
    // recorded on the contours as they are now, the stretch is transferred, and only after the
    // tidying is it applied.
    umzug.AddVerschiebung(before, moving.kontur->GetAt(n));
    {
        const CSpline s = konturring::Kurve(*moving.kontur);
        const CSplinePos l = lagen::KnotenPos(s, alteLandung);
        const CSplinePos neu = lagen::KnotenPos(s, n);
        // The stretch is given in the running direction of the contour. When the cut's edge runs
        // towards the landing it goes from the old to the new landing, otherwise from the new to
        // the old.
        if (moving.zumEnde) {
            umzug.AddStrecke(moving.kontur, l, neu, opposite.kontur);
        } else {
            umzug.AddStrecke(moving.kontur, neu, l, opposite.kontur);
        }
    }
    umzug.Erfasse(*this, cut, {moving.kontur, opposite.kontur});
    // The result is the old landing's index on the opposite contour, or -1 if there was no
    // stretch. The tidying below accepts -1 and then does nothing.
    const int gegenLandung = UebertrageStrecke(moving, opposite, n);
    BereinigeSchnittFlags();
    UpdateSchnittListe();
    RaeumeAlteLandungAuf(opposite.kontur, gegenLandung);
    umzug.Setze(*this);
}

int16_t COutlineObject::BeendeSchnittEdit(CFloatVect newStart, CFloatVect newEnd) {
    BereinigeSchnittFlags();
    UpdateSchnittListe();
    // The cut is recognised by its two end points, as its number and record may have changed. If
    // it is not found, 0 tells the caller to restore, and the outline has not been marked as
    // modified here.
    CSchnitt* neu = FindSchnitt(newStart, newEnd);
    if (neu == nullptr) {
        return 0;
    }
    UpdateExtent(0);
    Markiere();
    return int16_t(GetSchnittNummer(neu));
}

void COutlineObject::RaeumeAlteLandungAuf(CSFloatVectArray* contour, int node) {
    if (contour == nullptr || node < 0 || node >= contour->GetSize()) {
        return;
    }
    // The list is rebuilt only if a node really went, since removal shifts the indices behind it.
    if (!RaeumeKnotenAuf(contour, node, true, true)) {
        return;
    }
    UpdateSchnittListe();
}

bool COutlineObject::SetzeSchnittEndKnoten(CSplinePos& target, int& node, CFloatVect otherEnd,
                                           SchnittSeite& moving, SchnittSeite& opposite,
                                           CPunktPos* follow) {
    CSFloatVectArray* m = moving.kontur;
    CSFloatVectArray* c = opposite.kontur;
    // On success the new landing is handed back in node and target, and the edge indices of both
    // sides are corrected for every node inserted or removed here. On failure the contour may be
    // half changed, so the caller has to restore it.
    CSpline spline = konturring::Kurve(*m);
    const int anzahl = spline.GetSegmentCount();
    if (anzahl < 2) {
        return false;
    }
    // Node indices wrap at the segment count. With 8 segments and an edge 7 running towards the
    // landing, the landing is node 0, not 8.
    const int landung =
        moving.zumEnde ? konturring::Umlauf(moving.kante + 1, anzahl) : moving.kante;
    const int anderer =
        moving.zumEnde ? moving.kante : konturring::Umlauf(moving.kante + 1, anzahl);
    // Nodes inserted beside the old landings only for their shape.
    const auto kandidat = [this](CSFloatVectArray* k, int i) {
        const int n = k->IsFirstEqualLast() ? k->GetSize() - 1 : k->GetSize();
        const int j = konturring::Umlauf(i, n);
        return (k->GetAt(j).kind & SchnittMarke::Eingefuegt) != 0 &&
                       !IsKnotenBelegt(k, nullptr, int16_t(j))
                   ? j
                   : -1;
    };
    const int gegenLandung = opposite.zumEnde ? opposite.kante + 1 : opposite.kante;
    CPunktPosArray orte;
    // The slots are read by number further down: 0 and 1 the cut edges of both sides, 2 and 3 the
    // old shape nodes, 4 the old landing, 5 the cut's other end, 6 the caller's own position. A
    // new entry belongs at the end.
    orte.Add(CPunktPos(m, moving.kante));
    orte.Add(CPunktPos(c, opposite.kante));
    orte.Add(CPunktPos(m, kandidat(m, moving.zumEnde ? landung + 1 : landung - 1)));
    orte.Add(CPunktPos(c, kandidat(c, opposite.zumEnde ? gegenLandung + 1 : gegenLandung - 1)));
    orte.Add(CPunktPos(m, landung));
    orte.Add(CPunktPos(m, anderer));
    orte.Add(follow != nullptr ? *follow : CPunktPos());
    CLagenListe* lagen = GetLagenListe(m);
    const int n = SetzeSchnittKnoten(target, m, spline, landung, &otherEnd, &orte, nullptr, lagen,
                                     true, false);
    // Reads the index at the time of the call, so it sees the shifts made by insertions and
    // removals.
    const auto lies = [&orte](int i) { return int(orte.GetAt(i).GetIndex()); };
    const int l = lies(4);
    const int letzter = m->GetSize() - 1;
    // On a closed contour the first and last index name the same node: with 9 points 0 and 8 are
    // equal.
    const auto gleich = [&](int a, int b) {
        return a == b ||
               (m->IsFirstEqualLast() && ((a == 0 && b == letzter) || (a == letzter && b == 0)));
    };
    // A landing on the old one would move nothing, and one on the cut's other end would leave the
    // cut without length.
    if (n < 0 || gleich(n, l) || gleich(n, lies(5))) {
        return false;
    }
    // Shape nodes beside the new landing on curved segments; every tracked
    // index follows.
    int neu = n;
    const auto einfuegen = [&](int segment, double anteil) {
        const CSplinePos bei(anteil * spline.GetSegmentLength(segment), segment);
        const CFloatVect p = spline.GetPointAtPos(bei);
        // The new node takes over the segment bits of the segment it splits, so both parts keep
        // its type.
        const uint16_t kind =
            uint16_t((m->GetAt(segment).kind & PointKind::SegmentBits) | SchnittMarke::Eingefuegt);
        m->InsertAt(segment + 1, CSFloatVect(p.x, p.y, kind));
        // The tracked positions and curves are updated with the spline from before the insertion,
        // to which the position belongs. Only afterwards is the spline rebuilt for the next call.
        OnKnotenEingefuegt(bei, m, spline, &orte, nullptr, lagen, true);
        // With neu = 5, a node inserted on segment 4 takes index 5 and the landing becomes 6.
        if (neu >= segment + 1) {
            ++neu;
        }
        spline.Create(*m, CSpline::OptionClosed, -1, -1);
    };
    const auto gekruemmt = [&spline](int segment) {
        return segment >= 0 && segment < spline.GetSegmentCount() &&
               !spline.IsSegmentStraight(segment) &&
               kFormAnteil * spline.GetSegmentLength(segment) > kMinFormWeg;
    };
    if ((m->GetAt(neu).kind & PointKind::Corner) == 0) {
        // The segment before node 0 is the last one. Splitting the segment before the landing can
        // shift neu, so the following segment is looked up afterwards with the updated index.
        const int davor = neu == 0 ? spline.GetSegmentCount() - 1 : neu - 1;
        if (gekruemmt(davor)) {
            einfuegen(davor, 1.0 - kFormAnteil);
        }
        if (gekruemmt(neu)) {
            einfuegen(neu, kFormAnteil);
        }
    }
    // The old shape nodes go unless they now carry the new landing's shape.
    for (int k : {2, 3}) {
        CSFloatVectArray* kontur = orte.GetAt(k).GetKontur();
        const int i = lies(k);
        // An index below 1 means no candidate or node 0 and is skipped. On the moving contour the
        // landing itself and its direct neighbours stay too, as does any node that IsFormKnoten
        // reports.
        if (i < 1 || (kontur == m && (gleich(i, neu) || std::abs(i - neu) == 1)) ||
            IsFormKnoten(*kontur, i)) {
            continue;
        }
        const CSpline vorher = konturring::Kurve(*kontur);
        const bool naht = (i == 0 || i == kontur->GetSize() - 1) && kontur->IsFirstEqualLast();
        const int entfernt = naht ? 1 : i;
        if (LoescheKnotenGeschlossen(kontur, i)) {
            OnKnotenEntfernt(int16_t(entfernt), kontur, vorher, &orte, nullptr, nullptr, true);
            // Removing node 3 turns a landing at 6 into 5.
            if (kontur == m && neu >= entfernt && neu > 0) {
                --neu;
            }
        }
    }
    if (follow != nullptr) {
        *follow = orte.GetAt(6);
    }
    // Read only now, after the last insertion and removal, so that the transfer finds the cut
    // edges at their present indices.
    moving.kante = lies(0);
    opposite.kante = lies(1);
    node = neu;
    target = CSplinePos(0.0, neu);
    return true;
}

int COutlineObject::UebertrageStrecke(const SchnittSeite& moving, const SchnittSeite& opposite,
                                      int& node) {
    CSFloatVectArray* m = moving.kontur;
    CSFloatVectArray* c = opposite.kontur;
    // When both sides lie on one contour, rc is the same vector as rm, so marks set through either
    // name reach the same points and only one result is written back.
    const bool gleich = m == c;
    std::vector<CSFloatVect> rm = konturring::Lies(*m);
    std::vector<CSFloatVect> rcEigen = gleich ? std::vector<CSFloatVect>() : konturring::Lies(*c);
    std::vector<CSFloatVect>& rc = gleich ? rm : rcEigen;
    const int lm = int(rm.size());
    const int lc = int(rc.size());
    const int nn = konturring::Umlauf(node, lm);
    const bool vorwaerts = moving.zumEnde;
    // E on the moving side, E on the opposite side.
    const int e = konturring::Umlauf(vorwaerts ? moving.kante + 1 : moving.kante, lm);
    const int ce = konturring::Umlauf(vorwaerts ? opposite.kante : opposite.kante + 1, lc);
    // Counted in the direction of the stretch and across the seam. With 10 points, e = 8 and nn =
    // 1 going forward it is 3: nodes 9, 0, 1 are copied and 8, 9, 0 removed. The new landing
    // itself always stays.
    const int anzahl = vorwaerts ? konturring::Umlauf(nn - e, lm) : konturring::Umlauf(e - nn, lm);
    if (anzahl < 1) {
        return -1;
    }
    // D: the stretch copied to the other side (forward e + 1 .. n, backward
    // n .. e - 1); removed from the moving side: forward e .. n - 1,
    // backward n + 1 .. e.
    std::vector<CSFloatVect> d;
    d.reserve(size_t(anzahl));
    std::vector<char> weg(size_t(lm), 0);
    for (int z = 0; z < anzahl; ++z) {
        d.push_back(rm[size_t(konturring::Umlauf(vorwaerts ? e + 1 + z : nn + z, lm))]);
        weg[size_t(konturring::Umlauf(vorwaerts ? e + z : nn + 1 + z, lm))] = 1;
    }
    if (vorwaerts) {
        // E on the opposite side now begins the transferred stretch, so it takes over the kind of
        // E on the moving side. The Ende mark remains only if both had it.
        const bool hatteEnde = (rc[size_t(ce)].kind & SchnittMarke::Ende) != 0;
        rc[size_t(ce)].kind = rm[size_t(e)].kind;
        if (!hatteEnde) {
            rc[size_t(ce)].kind = uint16_t(rc[size_t(ce)].kind & ~SchnittMarke::Ende);
        }
        // The new landing exists once per side. The copy starts the cut's edge, so its segment
        // becomes straight and it gets Start; the one that stays is where the edge arrives and
        // gets Ende.
        CSFloatVect& kopie = d.back();
        MacheGerade(kopie);
        kopie.kind = uint16_t((kopie.kind | SchnittMarke::Start) & ~SchnittMarke::Ende);
        MacheEcke(kopie);
        rm[size_t(nn)].kind = uint16_t(rm[size_t(nn)].kind | SchnittMarke::Ende);
        MacheEcke(rm[size_t(nn)]);
    } else {
        if ((rm[size_t(e)].kind & SchnittMarke::Ende) == 0) {
            rc[size_t(ce)].kind = uint16_t(rc[size_t(ce)].kind & ~SchnittMarke::Ende);
        }
        // Here the roles are reversed: the copy at the front of the stretch is where the edge
        // arrives and gets Ende, while the landing on the moving side starts the straight edge and
        // gets Start.
        CSFloatVect& kopie = d.front();
        kopie.kind = uint16_t((kopie.kind | SchnittMarke::Ende) & ~SchnittMarke::Start);
        MacheEcke(kopie);
        CSFloatVect& landung = rm[size_t(nn)];
        MacheGerade(landung);
        MacheEcke(landung);
        landung.kind = uint16_t(landung.kind | SchnittMarke::Start);
    }
    // The moving side without the stretch; indices of the kept points.
    std::vector<int> neuIndex(size_t(lm), -1);
    std::vector<CSFloatVect> rest;
    rest.reserve(size_t(lm));
    for (int i = 0; i < lm; ++i) {
        if (weg[size_t(i)] == 0) {
            neuIndex[size_t(i)] = int(rest.size());
            rest.push_back(rm[size_t(i)]);
        }
    }
    int landung = neuIndex[size_t(nn)];
    int gegenE = ce;
    if (gleich) {
        rm.swap(rest);
        // On a shared contour the removal has also shifted E of the opposite side, so its index is
        // translated before the insertion.
        gegenE = neuIndex[size_t(ce)];
    } else {
        rm.swap(rest);
    }
    std::vector<CSFloatVect>& ziel = gleich ? rm : rcEigen;
    // Forward the stretch follows E on the opposite side, backward it goes
    // in front of it.
    const int an = vorwaerts ? gegenE + 1 : gegenE;
    ziel.insert(ziel.begin() + an, d.begin(), d.end());
    // With the landing at 4, an insertion at 3 and 3 points, the landing ends up at 7. On separate
    // contours the insertion cannot affect it.
    if (gleich && landung >= an) {
        landung += anzahl;
    }
    // Going forward, E stays in front of the inserted points; going backward they push it up by
    // their number.
    const int alteLandung = vorwaerts ? gegenE : gegenE + anzahl;
    konturring::Schreibe(*m, rm);
    if (!gleich) {
        konturring::Schreibe(*c, rcEigen);
    }
    node = landung;
    return alteLandung;
}

int16_t COutlineObject::MoveEinseitigesSchnittEnde(CSchnitt* cut, bool second,
                                                   CFloatVect position) {
    ResetFehler();
    if (cut == nullptr || !IsEinseitigerSchnitt(cut)) {
        return 0;
    }
    const CFloatVect punkt = position - m_Startpunkt;
    const int nummer = GetSchnittNummer(cut);
    CSchnittAuswahl ziel;
    if (!CalcUeberlappungsEndVerschiebung(cut, second, punkt, ziel, true)) {
        // As for a two-sided cut, the stored selection serves when no target can be computed for
        // the point.
        ziel = m_SchnittBearbeitung;
    }
    if (!ziel.IsSet() || nummer == 0) {
        return 0;
    }
    // The point that stays is noted now, because dissolving the overlap can change the record and
    // the order of its ends.
    const CFloatVect fest = second ? ziel.m_ErsterPunkt : ziel.m_ZweiterPunkt;
    SchnittSicherung kopie;
    // MoveSchnittEnde takes its own copy, but only after the overlap is dissolved. This outer copy
    // is the one that leads back to the overlap if the move is refused.
    SichereKonturen(kopie);
    // The overlap area is dissolved into one two-sided cut from the apex;
    // its free end then moves like the end of any cut.
    bool geaendert = false;
    CSchnitt* rest = cut;
    if (!AufloesenUeberlappung(rest, true, nullptr, nullptr, nullptr, &geaendert) ||
        rest == nullptr) {
        StelleKonturenHer(kopie);
        return 0;
    }
    // The fixed point tells which end of the new cut is free: if it is the start, the second end
    // moves. If it is neither end, the edit is undone.
    const bool festAmStart = rest->GetStartPoint() == fest;
    if (!festAmStart && rest->GetEndPoint() != fest) {
        StelleKonturenHer(kopie);
        return 0;
    }
    const int neueNummer = GetSchnittNummer(rest);
    const CSchnittAuswahl gespeichert = m_SchnittBearbeitung;
    // Emptied during the call, so that MoveSchnittEnde cannot fall back on a selection made for
    // the one-sided cut. The original position is passed, since the offset is subtracted there
    // again.
    m_SchnittBearbeitung.Reset();
    const int16_t ergebnis = MoveSchnittEnde(neueNummer, festAmStart, position);
    m_SchnittBearbeitung = gespeichert;
    if (ergebnis == 0) {
        StelleKonturenHer(kopie);
    }
    return ergebnis;
}
