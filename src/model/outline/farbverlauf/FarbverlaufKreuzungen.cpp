// The crossings of the interlock curves with the outer contour and the
// holes, where the walks along the area boundaries turn, and the building
// of the gradient areas from them.

#include <memory>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/farbverlauf/Farbverlauf.h"
#include "model/outline/farbverlauf/FarbverlaufTexte.h"
#include "platform/ui/MessageBox.h"

namespace farbverlauf {

namespace {

// A hole of three points whose ends lie this near is a degenerate one.
constexpr double kEntarteteLochEnden = 1.0;
// The tolerance of a hole's crossings with a link's curve.
constexpr double kLochKreuzungsToleranz = 0.2;
// Two positions of a crossing search are the same within this.
constexpr double kGleichePosition = 0.01;

bool GleichePos(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && std::fabs(a.t - b.t) <= kGleichePosition;
}

}  // namespace

// The counter is raised before it is returned, so the first id is 1 and -1 stays free as the mark
// for no area that OrdneGebiete puts in firstId.
int32_t NaechsteGebietsId() {
    // One counter for the whole process: ids stay unique across calculations.
    static int32_t zaehler = 0;
    return ++zaehler;
}

// Scans the whole list and measures along the contour from s in the given direction, so the list
// needs no order. Null comes back when no other crossing on the same contour lies nearer than
// kFern; on equal distances the crossing earlier in the list wins. The list keeps ownership of the
// result.
CVerzahnungsSchnittpunkt* NaechsterAufKontur(CSchnittpunktListe& crossings,
                                            const CVerzahnungsSchnittpunkt& s, int direction) {
    CVerzahnungsSchnittpunkt* best = nullptr;
    double bestD = kFern;
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* x = crossings.GetNext(pos);
        if (x == &s || x->m_pKontur != s.m_pKontur || x->m_pKontur == nullptr) {
            continue;
        }
        const double d = s.m_KonturSpline->GetDistanceBetweenPos(s.m_KonturPos, x->m_KonturPos,
                                                                 direction);
        if (d < bestD) {
            bestD = d;
            best = x;
        }
    }
    return best;
}


// Decides in which direction along the contour a walk may leave each crossing. The flags are only
// set here, never cleared, so the crossings must come in fresh. A curve without a partner may be
// left both ways; otherwise exactly one flag is set, for the side on which the partner curve lies.
void KlassifiziereSchnittpunkte(CSchnittpunktListe& crossings) {
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* s = crossings.GetNext(pos);
        if (s->m_pKontur == nullptr || s->m_pKurve == nullptr) {
            continue;
        }
        if (s->m_pPartner == nullptr) {
            s->m_bDarfPlus = 1;
            s->m_bDarfMinus = 1;
            continue;
        }
        // The cheap test comes first: if the next crossing along the contour belongs to the
        // partner, the area between the two curves lies that way. Plus is asked before minus, so a
        // partner found on both sides yields plus alone.
        const CVerzahnungsSchnittpunkt* plus = NaechsterAufKontur(crossings, *s, 1);
        if (plus != nullptr && plus->m_pKurve == s->m_pPartner) {
            s->m_bDarfPlus = 1;
            continue;
        }
        const CVerzahnungsSchnittpunkt* minus = NaechsterAufKontur(crossings, *s, -1);
        if (minus != nullptr && minus->m_pKurve == s->m_pPartner) {
            s->m_bDarfMinus = 1;
            continue;
        }
        // Which side of the curve the partner lies on.
        const CFloatVect p = s->m_KurvenSpline->GetPointAtPos(s->m_KurvenPos);
        // Neither contour neighbour belongs to the partner, so geometry decides: g points from the
        // crossing to the nearest place on the partner, m runs along the curve and v along the
        // contour.
        const CSpline partner(*s->m_pPartner, false);
        double t = 0.0;
        int16_t segment = 0;
        partner.GetNearestPos(p, &t, &segment);
        const CFloatVect g = partner.GetPointAtPos(CSplinePos(t, segment)) - p;
        const CFloatVect m = s->m_KurvenSpline->GetTangentAtPos(s->m_KurvenPos);
        const CFloatVect v = s->m_KonturSpline->GetTangentAtPos(s->m_KonturPos);
        // Equal signs mean that going forward on the contour leads to the partner's side of the
        // curve. With m (1,0), g (0,2) and v (0,1) the product is 2 and plus is set; with v (0,-1)
        // it is -2 and minus is set. A product of zero, as with parallel tangents, also gives
        // minus.
        if (m.Cross(g) * m.Cross(v) > 0.0) {
            s->m_bDarfPlus = 1;
        } else {
            s->m_bDarfMinus = 1;
        }
    }
}

// Contour, curve and connector row must be equal, while the contour position may differ by the
// tolerance of GleichePos. The first match is returned and stays owned by the list.
CVerzahnungsSchnittpunkt* FindeSchnittpunkt(CSchnittpunktListe& crossings, int32_t contour,
                                            const CSplinePos& contourPos, int32_t curve,
                                            int32_t bridgeRow) {
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* s = crossings.GetNext(pos);
        if (s->m_nKonturNr == contour && s->m_nKurvenIndex == curve &&
            s->m_nBrueckenZeile == bridgeRow && GleichePos(s->m_KonturPos, contourPos)) {
            return s;
        }
    }
    return nullptr;
}

// Curves are compared by address, so the caller must pass the very array the crossings were made
// from. On a hit, which tells the curve crossing that matched: 1 for m_pZweiterKurvenSchnitt,
// tested first, 0 for m_pKurvenSchnitt. When null is returned, which keeps its old value.
CVerzahnungsBruecke* FindeBrueckeAnLinie(CBrueckenListe& connectors, const CSFloatVectArray* curve,
                                         const CSplinePos& curvePos, int& which) {
    const auto liegtDort = [&](const CVerzahnungsSchnittpunkt* s) {
        return s != nullptr && s->m_pKurve == curve && GleichePos(s->m_KurvenPos, curvePos);
    };
    for (POSITION pos = connectors.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsBruecke* b = connectors.GetNext(pos);
        if (liegtDort(b->m_pZweiterKurvenSchnitt)) {
            which = 1;
            return b;
        }
        if (liegtDort(b->m_pKurvenSchnitt)) {
            which = 0;
            return b;
        }
    }
    return nullptr;
}

CVerzahnungsBruecke* FindeBrueckeAnAnfang(CBrueckenListe& connectors,
                                          const CSFloatVectArray* contour,
                                          const CSplinePos& contourPos) {
    for (POSITION pos = connectors.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsBruecke* b = connectors.GetNext(pos);
        const CVerzahnungsSchnittpunkt* s = b->m_pKonturSchnitt;
        if (s != nullptr && s->m_pKontur == contour && GleichePos(s->m_KonturPos, contourPos)) {
            return b;
        }
    }
    return nullptr;
}

// Takes the stretch from the start of the link's first piece to the end of its last one, both ends
// included. The first piece's direction tells which end must come first: a stretch whose ends are
// ordered against that direction holds no position at all, and a link without pieces holds none
// either.
bool LiegtImStueckbereich(const CFarbVerlaufsNachbar& link, const CSplinePos& curvePos) {
    if (link.m_pErstes == nullptr || link.m_pLetztes == nullptr) {
        return false;
    }
    const CSplinePos& start = link.m_pErstes->m_VerzahnungVon;
    const CSplinePos& end = link.m_pLetztes->m_VerzahnungBis;
    if (link.m_pErstes->m_nRichtung > 0) {
        return start <= end && start <= curvePos && curvePos <= end;
    }
    return start >= end && end <= curvePos && curvePos <= start;
}

}  // namespace farbverlauf

using namespace farbverlauf;

namespace {

// One contour crossed by the interlock curves, with what its crossings share.
struct KreuzungsKontur {
    CSFloatVectArray* kontur = nullptr;
    int32_t nummer = 0;
    bool loch = false;
    int16_t orientierung = 0;
    // Shared with every crossing found on this contour, so the spline outlives the local contour
    // list for as long as a crossing needs it.
    std::shared_ptr<const CSpline> spline;
};

bool IstEntartetesLoch(const CSFloatVectArray& hole) {
    if (hole.GetSize() <= 2) {
        return true;
    }
    return hole.GetSize() == 3 &&
           (CFloatVect(hole.GetAt(0)) - CFloatVect(hole.GetAt(2))).GetLength() <= kEntarteteLochEnden;
}

// The holes that lie in the area and are not cut by one of its links.
void LoecherDesGebiets(CFarbVerlaufsGebiet& area, const CFarbVerlaufsGebietListe& areas,
                       const CSFloatVectArrayListList& lines, const CSFloatVectArrayList& holes,
                       const CIntArray& inside) {
    // The outline is needed for the inside test below. If it still is not built after this call,
    // every hole is skipped and the area ends up with no hole flagged.
    if (area.m_bUmrissGebaut == 0) {
        area.KonturAufbauen();
    }
    area.NachbarnAufbauen(areas, lines);
    area.m_Inseln.RemoveAll();
    area.m_Inseln.SetSize(holes.GetCount());
    CXPointArray crossings;
    int g = 0;
    // g advances in the loop header, so skipped and null holes use up an index too and g stays the
    // hole's place in the list, which is what inside and m_Inseln refer to.
    for (POSITION pos = holes.GetHeadPosition(); pos != nullptr; ++g) {
        const CSFloatVectArray* hole = holes.GetNext(pos);
        bool isInside = false;
        for (int i = 0; i < inside.GetSize(); ++i) {
            isInside = isInside || inside.GetAt(i) == g;
        }
        if (hole == nullptr || !isInside || area.m_bUmrissGebaut == 0) {
            continue;
        }
        const CSpline s(*hole, true);
        if (!s.IsInside(area.m_UmrissSpline)) {
            continue;
        }
        bool cut = false;
        // A hole is cut only where it crosses the part of the second curve that the link really
        // uses; crossings further along the same curve do not count.
        for (POSITION n = area.m_Nachbarn.GetHeadPosition(); n != nullptr && !cut;) {
            const CFarbVerlaufsNachbar* link = area.m_Nachbarn.GetNext(n);
            const CSFloatVectArray* curve = link->GetZweiteKurve();
            if (curve == nullptr || curve->GetSize() < 2) {
                continue;
            }
            const CSpline c(*curve, false);
            crossings.RemoveAll();
            s.Intersect(c, crossings, 0, 0, -1, -1, kLochKreuzungsToleranz);
            for (int i = 0; i < crossings.GetSize() && !cut; ++i) {
                cut = LiegtImStueckbereich(*link, crossings.GetAt(i).GetPos2());
            }
        }
        if (!cut) {
            // One flag per hole: the stitch library reads the list so.
            area.m_Inseln.SetAt(g, 1);
        }
    }
    // The neighbours served this test alone. OrdneGebiete builds them anew for every area before
    // it uses them.
    area.m_Nachbarn.DeleteAll();
}

}  // namespace

bool COutlineObject::BerechneVerzahnungsgebiete(CFarbVerlaufsGebietListe& areas,
                                                const CIntArray& inside, int flags) {
    areas.DeleteAll();
    CSchnittpunktListe crossings;
    CBrueckenListe connectors;
    bool aussenFehler = false;

    std::vector<KreuzungsKontur> contours;
    contours.reserve(size_t(m_Lochkurven.GetCount()) + 1);
    contours.push_back({&m_Aussenkurve, 0, false, GetKonturOrientierung(&m_Aussenkurve), nullptr});
    // Numbers run outer contour 0, then the secondary contours, then the holes. With 2 secondary
    // contours the first hole is 3. A degenerate or null hole still uses up its number, so numbers
    // agree with those NaechsteLage works out from the hole index.
    const int32_t neben = int32_t(m_Nebenkonturen.GetCount());
    int32_t k = 0;
    for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr; ++k) {
        CSFloatVectArray* hole = m_Lochkurven.GetNext(pos);
        if (hole != nullptr && !IstEntartetesLoch(*hole)) {
            contours.push_back({hole, neben + 1 + k, true, GetKonturOrientierung(hole), nullptr});
        }
    }
    CXPointArray found;
    for (KreuzungsKontur& c : contours) {
        c.spline = std::make_shared<const CSpline>(*c.kontur, true);
        for (POSITION g = m_Verzahnungslinien.GetHeadPosition(); g != nullptr;) {
            CSFloatVectArrayList* group = m_Verzahnungslinien.GetNext(g);
            // Only the first two curves of a group form an interlock. The surplus is deleted from
            // the outline object's own list, not from a copy.
            while (group->GetCount() > 2) {
                delete group->RemoveTail();
            }
            CSFloatVectArray* first = group->GetAt(0);
            CSFloatVectArray* second = group->GetAt(1);
            for (CSFloatVectArray* curve : {first, second}) {
                if (curve == nullptr) {
                    continue;
                }
                auto spline = std::make_shared<const CSpline>(*curve, false);
                found.RemoveAll();
                c.spline->Intersect(*spline, found, 0, 0, -1, -1, kKreuzungsToleranz);
                // A curve that enters a closed contour and leaves it again crosses it an even
                // number of times, so an odd count cannot be paired. The group then gives no
                // crossings with this contour: a bad first curve ends the loop before the second,
                // a bad second one takes back the first's, which are still at the tail. Only the
                // outer contour raises the message.
                if (found.GetSize() % 2 == 1) {
                    aussenFehler = aussenFehler || c.nummer == 0;
                    if (curve == second) {
                        // The first curve's crossings with this contour go too.
                        while (!crossings.IsEmpty() && crossings.GetTail()->m_pKurve == first &&
                               crossings.GetTail()->m_pKontur == c.kontur) {
                            delete crossings.RemoveTail();
                        }
                    }
                    break;
                }
                const int32_t index = GetVerzahnungslinienIndex(curve);
                for (int i = 0; i < found.GetSize(); ++i) {
                    auto s = std::make_unique<CVerzahnungsSchnittpunkt>();
                    s->m_pKontur = c.kontur;
                    s->m_nKonturNr = c.nummer;
                    s->m_KonturSpline = c.spline;
                    s->m_pKurve = curve;
                    s->m_nKurvenIndex = index;
                    s->m_KurvenSpline = spline;
                    s->m_KonturPos = found.GetAt(i).GetPos1();
                    s->m_KurvenPos = found.GetAt(i).GetPos2();
                    s->m_bLoch = c.loch ? 1 : 0;
                    s->m_nOrientierung = c.orientierung;
                    s->m_pPartner = curve == first ? second : first;
                    crossings.AddTail(s.release());
                }
            }
        }
    }
    // Needs the complete list, because it looks for the nearest crossings on the contour, and must
    // run before the areas are built from the flags.
    KlassifiziereSchnittpunkte(crossings);
    bool fehlerA = false;
    BaueGebiete(crossings, connectors, areas, fehlerA);
    bool fehlerB = false;
    BerechneEngstellen(flags, crossings, connectors, areas, fehlerB);
    if (inside.GetSize() > 0) {
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            LoecherDesGebiets(*areas.GetNext(pos), areas, m_Verzahnungslinien, m_Lochkurven,
                              inside);
        }
    }
    ErgaenzeTeilraender(areas, m_Verzahnungslinien, crossings, connectors);
    if (HatUnterleger() && m_FVUnterlegerUeberGruppe == 0) {
        BaueUnterlegerRaender(areas);
    }
    // The connectors point to crossings by address and ErgaenzeTeilraender still uses both lists,
    // so they are emptied only now.
    crossings.DeleteAll();
    connectors.DeleteAll();
    // Errors are reported after the work is done. The areas that could be built stay in the list
    // and the result is true even then.
    if (aussenFehler) {
        AfxMessageBox(kTextVerzahnungSchneidetKontur, MB_OK, 0);
    }
    if (fehlerA || fehlerB) {
        AfxMessageBox(kTextVerzahnungsgebieteFehler, MB_OK, 0);
    }
    return true;
}
