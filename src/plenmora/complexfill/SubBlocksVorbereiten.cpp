// The decomposition of the complex fill's area into sub-blocks: one per
// contour element, split wherever the fill has to change course (corners and
// cut marks of the contour, boundary chords, the ends of neighbouring
// elements, the start and the end point), then linked to its neighbours.

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// An element's chord end this close to another element's contour splits it.
constexpr double kNachbarEndAbstand = 5.0;
// Start value of the nearest-element searches.
constexpr double kKeinAbstand = 1e9;

// The contour length where the segment before source point i ends; the last
// point closes the contour at length 0.
double LaengeAmPunkt(const CSpline& kontur, int i, int letzter) {
    // Point 0 has no segment before it and the last point closes the contour, so both stand for
    // length 0. With letzter = 4, points 0 and 4 give 0.0 and point 3 gives the length where
    // segment 3 begins.
    if (i <= 0 || i >= letzter) {
        return 0.0;
    }
    return kontur.GetLengthAt(0.0, i);
}

}  // namespace

// Linking comes after all splitting, so the links are made between the blocks of the finished
// decomposition. A false return can leave the list holding blocks that were made but not linked.
bool CCxOutlineParameter::BereiteSubBlocksVor() {
    if (!ErzeugeSubBlocks()) {
        return false;
    }
    m_SubBlocks.VerbindeEcken();
    m_SubBlocks.MarkiereSpitzen();
    m_SubBlocks.VerbindeKanten();
    return true;
}

// Rebuilds the list in a fixed order: whole blocks, splits along the contours, start split, end
// split, corner points. Each stage searches or splits the blocks left by the one before.
bool CCxOutlineParameter::ErzeugeSubBlocks() {
    CSubBlockListOutl& liste = m_SubBlocks;
    liste.Reset();
    if (m_LagenKurven.IsEmpty()) {
        return false;
    }
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = m_LagenKurven.GetNext(pos);
        const int n = e->m_Nodes.GetSize();
        // With fewer than two nodes there is no stretch between chords for a block to cover, and
        // without a rail there is no contour to split.
        if (n < 2 || e->m_pFirstRail == nullptr) {
            continue;
        }
        auto* b = new CSubBlockOutl;
        // The number is the count before adding, so numbers run from 0 without gaps even where
        // elements were skipped.
        b->m_Nummer = int32_t(liste.GetCount());
        b->m_pKurve = e;
        // Corners 0 and 1 are the two ends of the first chord, 2 and 3 those of the last.
        // IsEndeAufPaarKante relies on this order.
        b->m_EckLaenge[0] = e->m_Nodes.GetAt(0).m_dBackward;
        b->m_EckLaenge[1] = e->m_Nodes.GetAt(0).m_dForward;
        b->m_EckLaenge[2] = e->m_Nodes.GetAt(n - 1).m_dBackward;
        b->m_EckLaenge[3] = e->m_Nodes.GetAt(n - 1).m_dForward;
        b->m_ErsteKurve = 0;
        // The range counts the intervals between nodes, not the nodes: 5 nodes give 0 to 3, and
        // m_LetzteKurve + 1 is the node that ends the block.
        b->m_LetzteKurve = int16_t(n - 2);
        b->BerechneEckpunkte();
        liste.AddTail(b);
    }

    // A second pass is needed because an element also splits its neighbours, whose blocks must
    // already be in the list.
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = m_LagenKurven.GetNext(pos);
        if (e->m_pFirstRail != nullptr) {
            TeileAnKurvenStellen(e);
        }
    }

    double startLaenge = -1.0;
    int16_t startEcke = -1;
    uint8_t seite = 0;
    uint8_t aufKurve = 0;
    // The start is sought at the origin. This block only supplies the element and the length; the
    // final start block is fetched further down.
    CSubBlockOutl* start = SucheStartBlock(CFloatVect(0.0, 0.0), &startEcke, &startLaenge, &seite,
                                           &aufKurve);
    if (start == nullptr) {
        return false;
    }
    CCurveElement* startKurve = start->m_pKurve;
    // Holds the found length unless the place is barred and the shift puts another one here.
    double verschoben = startLaenge;
    if (startKurve->IsInSperre(startKurve->m_pFirstRail->GetPos(startLaenge))) {
        startKurve->VerschiebeAusSperre(startLaenge, 2, verschoben);
    }
    liste.TeileAnKonturPos(startKurve, verschoben, false);

    int16_t endEcke = -1;
    double endLaenge = -1.0;
    // This search splits the list itself, so it must run before the start block is stored.
    CSubBlockOutl* ende = SucheEndBlock(m_EndPunkt, &endEcke, &endLaenge);
    if (ende == nullptr) {
        return false;
    }
    ende->m_Flags |= CSubBlockOutl::EndBlock;
    ende->SetStartEckeBits(endEcke);
    if (IsEndeAufPaarKante(endLaenge, ende, endEcke)) {
        ende->m_Flags |= CSubBlockOutl::EndStelle;
    }
    liste.m_pEndBlock = ende;
    liste.m_EndPos = endLaenge;

    // Fetched again by its place on the contour, because the splits for start and end may have
    // changed which block holds it.
    start = liste.FindKurvenPunkt(startKurve, verschoben);
    if (start == nullptr) {
        return false;
    }
    liste.m_pStartBlock = start;
    // The corner is the one nearest the shifted place, whereas m_StartPos keeps the length found
    // before the shift.
    liste.m_StartEcke = start->GetNaechsteEcke(verschoben);
    liste.m_StartPos = startLaenge;

    // Splitting changes the blocks' extents, so the corner points are worked out anew once no more
    // splits follow.
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->BerechneEckpunkte();
    }
    return !liste.IsEmpty();
}

// Source points and nodes split e itself; the ends of its first and last chord split the other
// elements, never e.
void CCxOutlineParameter::TeileAnKurvenStellen(CCurveElement* e) {
    CSubBlockListOutl& liste = m_SubBlocks;
    const CSpline& kontur = *e->m_pFirstRail;
    if (e->m_pSourcePoints != nullptr) {
        const CSFloatVectArray& punkte = *e->m_pSourcePoints;
        const int letzter = int(punkte.GetUpperBound());
        for (int i = 0; i <= letzter; ++i) {
            const uint16_t art = punkte.GetAt(i).kind;
            const double s = LaengeAmPunkt(kontur, i, letzter);
            // A mark splits even at a barred place and takes precedence when the point is also a
            // corner, so one point makes one split call at most.
            if ((art & (PointKind::StartMark | PointKind::EndMark)) != 0) {
                liste.TeileAnKonturPos(e, s, false);
            } else if ((art & PointKind::Corner) != 0 && !e->IsInSperre(kontur.GetPos(s))) {
                liste.TeileAnKonturPos(e, s, true);
            }
        }
    }
    for (int k = 0; k < e->m_Nodes.GetSize(); ++k) {
        const CCurveNode knoten = e->m_Nodes.GetAt(k);
        if (knoten.m_nArt == 1) {
            liste.TeileAnKonturPos(e, knoten.m_dBackward, false);
        }
    }
    const int n = e->m_Nodes.GetSize();
    // An element with a single node passes: it serves as both first and last chord, and its two
    // ends can still split neighbours.
    if (n < 1) {
        return;
    }
    const CCurveNode erster = e->m_Nodes.GetAt(0);
    const CCurveNode letzter = e->m_Nodes.GetAt(n - 1);
    const CFloatVect enden[4] = {
        kontur.GetPoint(erster.m_dBackward, -1), kontur.GetPoint(erster.m_dForward, -1),
        kontur.GetPoint(letzter.m_dBackward, -1), kontur.GetPoint(letzter.m_dForward, -1)};
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* w = m_LagenKurven.GetNext(pos);
        if (w == e || w->m_pFirstRail == nullptr) {
            continue;
        }
        for (const CFloatVect& p : enden) {
            double t = 0.0;
            int16_t segment = -1;
            const double d = w->m_pFirstRail->GetNearestPos(p, &t, &segment);
            // The split falls at the foot of the nearest distance on w. An end 4.2 away splits,
            // one exactly 5.0 away does not, and segment stays -1 when no place was found.
            if (d < kNachbarEndAbstand && segment >= 0) {
                liste.TeileAnKonturPos(w, w->m_pFirstRail->GetLengthAt(t, segment), false);
            }
        }
    }
}

// Measures the point against every contour and keeps the smallest distance. On a tie the element
// earlier in the list wins; with none found the result is null and laenge is -1.
CCurveElement* CCxOutlineParameter::SucheNaechsteKurve(const CFloatVect& punkt,
                                                       double& laenge) const {
    CCurveElement* beste = nullptr;
    double besterAbstand = kKeinAbstand;
    laenge = -1.0;
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = m_LagenKurven.GetNext(pos);
        if (e->m_pFirstRail == nullptr) {
            continue;
        }
        double t = 0.0;
        int16_t segment = -1;
        const double d = e->m_pFirstRail->GetNearestPos(punkt, &t, &segment);
        if (segment >= 0 && d < besterAbstand) {
            besterAbstand = d;
            beste = e;
            laenge = e->m_pFirstRail->GetLengthAt(t, segment);
        }
    }
    return beste;
}

// Only looks up and leaves the blocks as they are. The length can be set although null is
// returned, namely when an element is near but no block covers the place.
CSubBlockOutl* CCxOutlineParameter::SucheStartBlock(const CFloatVect& punkt, int16_t* ecke,
                                                    double* laenge, uint8_t* seite,
                                                    uint8_t* aufKurve) {
    *ecke = -1;
    *laenge = -1.0;
    *seite = 0;
    *aufKurve = 0;
    double s = -1.0;
    CCurveElement* e = SucheNaechsteKurve(punkt, s);
    if (e == nullptr) {
        return nullptr;
    }
    *laenge = s;
    CSubBlockOutl* b = m_SubBlocks.FindKurvenPunkt(e, s, seite, aufKurve);
    if (b != nullptr) {
        *ecke = b->GetNaechsteEcke(s);
    }
    return b;
}

CSubBlockOutl* CCxOutlineParameter::SucheEndBlock(const CFloatVect& punkt, int16_t* ecke,
                                                  double* laenge) {
    *ecke = -1;
    *laenge = -1.0;
    double s = -1.0;
    CCurveElement* e = SucheNaechsteKurve(punkt, s);
    if (e == nullptr) {
        return nullptr;
    }
    *laenge = s;
    // Unlike the start search this one splits at the place found. Where the split yields no block,
    // the block already holding the place is taken.
    CSubBlockOutl* b = m_SubBlocks.TeileAnKonturPos(e, s, false);
    if (b == nullptr) {
        b = m_SubBlocks.FindKurvenPunkt(e, s);
    }
    if (b != nullptr) {
        *ecke = b->GetNaechsteEcke(s);
    }
    return b;
}

// True when the end lies on the open pair edge of its corner and far enough from that corner to
// leave room for a stitch.
bool CCxOutlineParameter::IsEndeAufPaarKante(double laenge, const CSubBlockOutl* block,
                                             int16_t ecke) const {
    if (block == nullptr || laenge < 0.0 || block->GetKurve() == nullptr || ecke < 0 || ecke > 3) {
        return false;
    }
    const int16_t kante = GetGegenKantenPaar(ecke);
    if (!block->IsKanteOffen(kante)) {
        return false;
    }
    const CSpline& kontur = *block->GetKurve();
    // Edge 2 runs from corner 0 to corner 1, the other pair edge from corner 3 to corner 2; the
    // order gives the direction of the stretch tested below.
    const double von = kante == 2 ? block->m_EckLaenge[0] : block->m_EckLaenge[3];
    const double bis = kante == 2 ? block->m_EckLaenge[1] : block->m_EckLaenge[2];
    // The two ends are compared separately, so that they count as on the edge whatever the range
    // test does at its limits.
    if (!(laenge == von || laenge == bis || kontur.IsLengthBetween(laenge, von, bis))) {
        return false;
    }
    // The limit itself is enough: with a minimal stitch of 3.0, a distance of 3.0 passes and 2.9
    // does not.
    return (kontur.GetPoint(laenge, -1) - block->GetEckPunkt(ecke)).GetLength() >=
           double(GetMinStichlaenge());
}
