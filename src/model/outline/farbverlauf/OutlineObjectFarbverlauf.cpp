// The colour-gradient fill's driver: the contour check, the interlock lines
// prepared for one calculation, the call record and the area loop that
// joins the stitches of all areas.

#include <cmath>
#include <memory>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/OutlineStructBau.h"
#include "model/outline/farbverlauf/Farbverlauf.h"
#include "plenmora/exports/FarbVerlaufsGebietExport.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/records/NumberLists.h"

namespace farbverlauf {

namespace {

// The flags that reach the call record.
constexpr int kStructFlags = 0xFFFF;
// Lengthening of the automatic base line at both ends, for one calculation.
constexpr double kBasisVerlaengerung = 10000.0;
// The probe of an end's backward extension and how far beyond the contour
// crossing it the new end point lies.
constexpr double kSondenLaenge = 100000.0;
constexpr double kUeberstand = 10.0;
// A crossing of the probe counts as the curve's own crossing within this.
constexpr double kGleicheKreuzung = 1.0;
constexpr uint16_t kGeraderPunkt = 0x0001;

// Scales v to length 1, so (3, 4) becomes (0.6, 0.8). A zero vector comes back unchanged, which
// avoids a division by zero.
CFloatVect Richtungsvektor(CFloatVect v) {
    const double l = v.GetLength();
    return l > 0.0 ? CFloatVect(v.x / l, v.y / l) : v;
}

double Laenge(CFloatVect a, CFloatVect b) {
    return (a - b).GetLength();
}

}  // namespace

// Returns true when an error was found, with status, contour and point describing the first one;
// false leaves all three at 0. Contour 0 is the outer curve and the holes follow from 1 in list
// order. Loops within single contours are looked for before crossings between contours, so a loop
// is reported first when both occur.
bool PruefeKonturen(const CSFloatVectArray& outer, const CSFloatVectArrayList& holes,
                    double tolerance, int& status, int& contour, int& point) {
    status = 0;
    contour = 0;
    point = 0;
    std::vector<std::unique_ptr<CSpline>> splines;
    splines.reserve(size_t(holes.GetCount()) + 1);
    splines.push_back(std::make_unique<CSpline>(outer, true));
    for (POSITION pos = holes.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* hole = holes.GetNext(pos);
        // A null hole still gets an empty spline, so that the index into splines stays the contour
        // number reported to the caller.
        splines.push_back(hole != nullptr ? std::make_unique<CSpline>(*hole, true)
                                          : std::make_unique<CSpline>());
    }
    CXPointArray crossings;
    for (size_t i = 0; i < splines.size(); ++i) {
        if (splines[i]->FindSelfIntersections(tolerance, crossings)) {
            status = kFehlerSchleife;
            contour = int(i);
            point = crossings.GetAt(0).segment1;
            return true;
        }
    }
    // Each pair is tested once, and the error names the contour with the lower number: if contours
    // 1 and 3 cross, contour is 1 and point is a segment of contour 1.
    for (size_t i = 0; i < splines.size(); ++i) {
        for (size_t j = i + 1; j < splines.size(); ++j) {
            crossings.RemoveAll();
            splines[i]->Intersect(*splines[j], crossings, 0, 0, -1, -1, tolerance);
            if (crossings.GetSize() > 0) {
                status = kFehlerKonturenSchneiden;
                contour = int(i);
                point = crossings.GetAt(0).segment1;
                return true;
            }
        }
    }
    return false;
}

// Fills out with the list positions of the holes lying inside the outer curve. The counter k also
// advances over null and outlying holes, so with three holes of which the second lies outside, out
// holds 0 and 2.
void SucheInnereLoecher(const CSFloatVectArray& outer, const CSFloatVectArrayList& holes,
                        CIntArray& out) {
    out.RemoveAll();
    const CSpline aussen(outer, true);
    int k = 0;
    for (POSITION pos = holes.GetHeadPosition(); pos != nullptr; ++k) {
        const CSFloatVectArray* hole = holes.GetNext(pos);
        if (hole != nullptr && CSpline(*hole, true).IsInside(aussen)) {
            out.Add(k);
        }
    }
}

// Works in place: values below kDichteMin become kDichteErsatz, others stay as they are.
// CalcFarbverlauf passes the object's own array, so the raised values remain after the
// calculation.
void HebeStichdichtenAn(CShortArray& densities) {
    for (int i = 0; i < densities.GetSize(); ++i) {
        if (densities.GetAt(i) < kDichteMin) {
            densities.SetAt(i, kDichteErsatz);
        }
    }
}

// Joins one area's stitches to those collected so far. Only the first point of area is tested
// against the last stitch: with a minDistance of 0.5, a first point 0.3 away is dropped and one
// exactly 0.5 away is kept. If either array is empty, nothing is dropped.
void HaengeGebietsSticheAn(CSFloatVectArray& stitches, const CSFloatVectArray& area,
                           double minDistance) {
    int first = 0;
    if (stitches.GetSize() > 0 && area.GetSize() > 0) {
        const CSFloatVect last = stitches.GetAt(stitches.GetSize() - 1);
        if (Laenge(last, area.GetAt(0)) < minDistance) {
            first = 1;
        }
    }
    for (int i = first; i < area.GetSize(); ++i) {
        stitches.Add(area.GetAt(i));
    }
}

}  // namespace farbverlauf

using namespace farbverlauf;

namespace {

// Which ends of an interlock curve reach too short across one contour.
struct Verlaengerung {
    bool start = false;
    bool ende = false;
};

// The sense of each crossing (contour tangent x curve tangent, by the
// contour's orientation) decides; crossings must alternate.
Verlaengerung PruefeKreuzungen(const CSpline& curve, const CSpline& contour, int16_t orientation,
                               const CXPointArray& crossings) {
    // Both ends start out as false, so each early return below means that no lengthening is wanted
    // for this contour.
    Verlaengerung v;
    const int n = int(crossings.GetSize());
    if (n == 0) {
        return v;
    }
    std::vector<int> sinn(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const CXPoint& x = crossings.GetAt(i);
        const double c = orientation * contour.GetTangentAtPos(x.GetPos2())
                                           .Cross(curve.GetTangentAtPos(x.GetPos1()));
        // The sign is all that counts from here on. A product of exactly 0, with the tangents
        // parallel, gives 0, which the alternation test below rejects as soon as there is more
        // than one crossing.
        sinn[size_t(i)] = c > 0.0 ? 1 : (c < 0.0 ? -1 : 0);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const int a = sinn[size_t(i)];
        const int b = sinn[size_t(i + 1)];
        if (!((a > 0 && b < 0) || (a < 0 && b > 0))) {
            return v;
        }
    }
    // With an odd count the alternating signs make the first and last equal, so at most one end is
    // chosen: +, -, + asks for the start and -, +, - for the end. With an even count it is both or
    // neither: +, - asks for both ends, -, + for none.
    if (n % 2 == 1) {
        v.start = sinn.front() > 0;
        v.ende = sinn.back() < 0;
    } else if (sinn.front() > 0 && sinn.back() < 0) {
        v.start = true;
        v.ende = true;
    }
    return v;
}

// The crossing of probe with contour whose contour point lies nearest to
// q: its index, -1 when none lies within the tolerance.
int NaechsteKreuzung(const CSpline& probe, const CSpline& contour, CFloatVect q,
                     CXPointArray& crossings) {
    // The search runs over the contour points, not the probe points, because q was itself taken
    // from the contour. The returned index refers to crossings as filled here, and the callers
    // step from it to the neighbouring crossing.
    crossings.RemoveAll();
    probe.Intersect(contour, crossings, 0, 0, -1, -1, kKreuzungsToleranz);
    double best = 1e9;
    int index = -1;
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const double d = Laenge(contour.GetPointAtPos(crossings.GetAt(i).GetPos2()), q);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return best < kGleicheKreuzung ? index : -1;
}

// Lengthens h backwards past the contour crossing that precedes its own first one, and returns
// whether it did. The probe is h with a far point put in front, on the straight line leaving the
// start against the curve's direction.
bool VerlaengereStart(CSFloatVectArray& h, const CSpline& f, const CSpline& contour,
                      const CXPoint& first) {
    const CFloatVect t = Richtungsvektor(f.GetTangentAtPos(CSplinePos(0.0, 0))) * -1.0;
    const CFloatVect h0 = h.GetAt(0);
    CSFloatVectArray probePoints;
    probePoints.Add(CSFloatVect(h0 + t * kSondenLaenge, kGeraderPunkt));
    probePoints.Append(h);
    const CSpline probe(probePoints, false);
    const CFloatVect q = contour.GetPointAtPos(first.GetPos2());
    CXPointArray crossings;
    const int k = NaechsteKreuzung(probe, contour, q, crossings);
    // Index -1 means the curve's own crossing was not found again, and 0 means the backward
    // extension meets no contour before it. Taking k - 1 as the neighbour relies on the crossings
    // being in order along the probe.
    if (k <= 0) {
        return false;
    }
    const CFloatVect j = probe.GetPointAtPos(crossings.GetAt(k - 1).GetPos1());
    // The start moves only if it lies farther from its own crossing q than from the crossing j
    // behind it. With q 50 ahead and j 30 behind, the new start is set 40 behind the old one (30
    // plus kUeberstand); with q only 20 ahead, h stays as it is.
    if (Laenge(h0, q) <= Laenge(h0, j)) {
        return false;
    }
    h.InsertAt(0, CSFloatVect(j + t * kUeberstand, kGeraderPunkt));
    return true;
}

// The counterpart of VerlaengereStart for the last point: the far point is appended, t runs
// forwards along the curve, and the crossing wanted is the one after the curve's own.
bool VerlaengereEnde(CSFloatVectArray& h, const CSpline& f, const CSpline& contour,
                     const CXPoint& last) {
    const CFloatVect t = Richtungsvektor(f.GetTangentAtPos(f.GetEndPos()));
    const CFloatVect hn = h.GetAt(h.GetSize() - 1);
    CSFloatVectArray probePoints;
    probePoints.Append(h);
    probePoints.Add(CSFloatVect(hn + t * kSondenLaenge, kGeraderPunkt));
    const CSpline probe(probePoints, false);
    const CFloatVect q = contour.GetPointAtPos(last.GetPos2());
    CXPointArray crossings;
    const int m = NaechsteKreuzung(probe, contour, q, crossings);
    // There must be a crossing after the curve's own one; if m is already the last index, the
    // extension meets no further contour and h is left alone.
    if (m < 0 || m + 1 >= crossings.GetSize()) {
        return false;
    }
    const CFloatVect j = probe.GetPointAtPos(crossings.GetAt(m + 1).GetPos1());
    if (Laenge(hn, q) <= Laenge(hn, j)) {
        return false;
    }
    h.Add(CSFloatVect(j + t * kUeberstand, kGeraderPunkt));
    return true;
}

}  // namespace

// Changes the interlock lines of the object in place and returns whether any was changed.
// CalcFarbverlauf therefore copies the lines beforehand and puts the copy back when the result is
// true.
bool COutlineObject::VerlaengereVerzahnungslinien() {
    bool changed = false;
    if (m_bFVLinienAuto != 0) {
        if (CSFloatVectArray* basis = GetVerzahnungslinie(m_FVBasisLinie)) {
            basis->ExtendEnds(CSFloatVectArray::ExtendBoth, kBasisVerlaengerung);
            changed = true;
        }
    }
    // The ends are tested against the outer curve and m_Nebenkonturen; m_Lochkurven takes no part
    // here. The pointers refer to the object's own curves, which this method only reads.
    std::vector<CSFloatVectArray*> contours;
    contours.reserve(size_t(m_Nebenkonturen.GetCount()) + 1);
    contours.push_back(&m_Aussenkurve);
    for (POSITION pos = m_Nebenkonturen.GetHeadPosition(); pos != nullptr;) {
        contours.push_back(m_Nebenkonturen.GetNext(pos));
    }
    CXPointArray crossings;
    for (POSITION g = m_Verzahnungslinien.GetHeadPosition(); g != nullptr;) {
        CSFloatVectArrayList* group = m_Verzahnungslinien.GetNext(g);
        for (POSITION c = group != nullptr ? group->GetHeadPosition() : nullptr; c != nullptr;) {
            CSFloatVectArray* h = group->GetNext(c);
            if (h == nullptr || h->GetSize() < 2) {
                continue;
            }
            // The spline is built once, before the contour loop, and is not rebuilt when h grows.
            // Crossings and end directions thus come from f for each contour, while the end points
            // are read from h as lengthened so far.
            const CSpline f(*h, false);
            for (CSFloatVectArray* contour : contours) {
                if (contour == nullptr || contour->GetSize() <= 1) {
                    continue;
                }
                const CSpline o(*contour, true);
                const int16_t s = contour->GetOrientation(true);
                crossings.RemoveAll();
                f.Intersect(o, crossings, 0, 0, -1, -1, kKreuzungsToleranz);
                const Verlaengerung v = PruefeKreuzungen(f, o, s, crossings);
                if (v.start && VerlaengereStart(*h, f, o, crossings.GetAt(0))) {
                    changed = true;
                }
                if (v.ende &&
                    VerlaengereEnde(*h, f, o, crossings.GetAt(crossings.GetSize() - 1))) {
                    changed = true;
                }
            }
        }
    }
    return changed;
}

// Translates a pointer to one of the object's curves into the pointer to its copy in the record.
// The curve is found by its place in a list and the copy taken from the same place, so the
// record's lists must already be filled in the same order as the object's. Null is returned for
// null and for a curve found in no list.
CSFloatVectArray* COutlineObject::FindeStructKurve(const CSFloatVectArray* curve,
                                                   OutlineFarbverlaufStruct& record) const {
    if (curve == nullptr) {
        return nullptr;
    }
    if (curve == &m_Aussenkurve) {
        return &record.m_AussenKontur;
    }
    const auto imGleichen = [curve](const CSFloatVectArrayList& own,
                                    const CSFloatVectArrayList& copies) -> CSFloatVectArray* {
        const int i = own.IndexOf(curve);
        return i >= 0 ? copies.GetAt(i) : nullptr;
    };
    if (CSFloatVectArray* c = imGleichen(m_Nebenkonturen, record.m_NebenKonturen)) {
        return c;
    }
    if (CSFloatVectArray* c = imGleichen(m_Lochkurven, record.m_Loecher)) {
        return c;
    }
    // Two positions advance together, so that a curve in the second group is looked up only in the
    // record's second group. The walk ends with the shorter of the two lists.
    POSITION kopie = record.m_Verzahnungslinien.GetHeadPosition();
    for (POSITION g = m_Verzahnungslinien.GetHeadPosition(); g != nullptr && kopie != nullptr;) {
        const CSFloatVectArrayList* group = m_Verzahnungslinien.GetNext(g);
        const CSFloatVectArrayList* copies = record.m_Verzahnungslinien.GetNext(kopie);
        if (group != nullptr && copies != nullptr) {
            if (CSFloatVectArray* c = imGleichen(*group, *copies)) {
                return c;
            }
        }
    }
    return imGleichen(m_FVHilfskurven, record.m_Verlaufslinien);
}

// After CopyTo the pieces still refer to curves of the object. Both ends of each piece are
// therefore redirected to the record's copies, so that the calculation works on the record alone.
// A reference without a counterpart becomes null.
void COutlineObject::KopiereRandstuecke(const CFarbVerlaufsBandListe& source,
                                        CFarbVerlaufsBandListe& destination,
                                        OutlineFarbverlaufStruct& record) const {
    source.CopyTo(destination);
    for (POSITION pos = destination.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* p = destination.GetNext(pos);
        if (p == nullptr) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            p->m_pKonturen[i] = FindeStructKurve(p->m_pKonturen[i], record);
            p->m_pVerzahnungen[i] = FindeStructKurve(p->m_pVerzahnungen[i], record);
            p->m_pLinien[i] = FindeStructKurve(p->m_pLinien[i], record);
        }
    }
}

// Fills the record for the area calculation with copies of the object's data and of areas. The
// order matters: interlock lines and gradient lines are copied before the areas, because
// KopiereRandstuecke looks up their copies in the record.
void COutlineObject::BaueFarbverlaufStruct(OutlineFarbverlaufStruct& record, int flags,
                                           const CFarbVerlaufsGebietListe& areas) {
    // Only the low 16 bits of flags get through, so 0x12345 arrives as 0x2345. CalcFarbverlauf
    // still passes the full flags to the other calculations.
    BuildOutlinestruct(*this, record, flags & kStructFlags, TRUE);
    record.m_FVMethodeStarkeVerzahnung = m_FVMethodeStarkeVerzahnung;
    record.m_FVStichUeberlapp = m_FVStichUeberlapp;
    record.m_FVStichUeberlappExtra = m_FVStichUeberlappExtra;
    record.m_FVUnterlegerUeberGruppe = m_FVUnterlegerUeberGruppe;
    ParseDoubleList(m_FVReihe, record.m_FVReihe);
    record.m_FVMindestDiffGraben = m_FVMindestDiffGraben;
    record.m_FVMindestRandAbstand = m_FVMindestRandAbstand;
    // No area is current yet. CalcFarbverlauf sets both ids before each area call, and the
    // previous one is still -1 for the first area.
    record.m_AktuellesGebiet = -1;
    record.m_VorherigesGebiet = -1;
    BereinigeVerzahnungslinien();
    for (POSITION g = m_Verzahnungslinien.GetHeadPosition(); g != nullptr;) {
        const CSFloatVectArrayList* group = m_Verzahnungslinien.GetNext(g);
        auto copies = std::make_unique<CSFloatVectArrayList>();
        group->CopyTo(*copies);
        record.m_Verzahnungslinien.AddTail(copies.release());
    }
    m_FVHilfskurven.CopyTo(record.m_Verlaufslinien);
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsGebiet* a = areas.GetNext(pos);
        if (a == nullptr) {
            continue;
        }
        // The copy is held by the unique_ptr while it is filled; release hands it to the record's
        // list at the end of the pass.
        auto g = std::make_unique<CFarbVerlaufsGebiet>();
        g->m_nId = a->m_nId;
        a->m_Inseln.CopyTo(g->m_Inseln);
        g->m_nGruppe = a->m_nGruppe;
        g->m_GruppenKontur.Copy(a->m_GruppenKontur);
        g->m_EigeneKontur.Copy(a->m_EigeneKontur);
        g->m_Marke = a->m_Marke;
        g->m_nWert = a->m_nWert;
        g->m_StartPos = a->m_StartPos;
        g->m_KonturStartPos = a->m_KonturStartPos;
        g->m_EndPos = a->m_EndPos;
        a->m_Weg.CopyTo(g->m_Weg);
        g->m_bFertig = a->m_bFertig;
        // Entry point and side are copied only if the area has an entry; otherwise the new area
        // keeps the values it was constructed with.
        if (a->m_bHatEintritt != 0) {
            g->m_bHatEintritt = 1;
            g->m_EintrittsPunkt = a->m_EintrittsPunkt;
            g->m_nEintrittsSeite = a->m_nEintrittsSeite;
        }
        // The spline is not copied but built anew from the copied outline points. The flag is set
        // only when Create returns 1, so it never claims an outline whose spline failed.
        if (a->m_bUmrissGebaut != 0) {
            g->m_Umriss.Copy(a->m_Umriss);
            g->m_bUmrissGebaut =
                g->m_UmrissSpline.Create(g->m_Umriss, CFarbVerlaufsGebiet::kUmrissOption, -1, -1) ==
                        1
                    ? 1
                    : 0;
        }
        KopiereRandstuecke(a->m_Randstuecke, g->m_Randstuecke, record);
        KopiereRandstuecke(a->m_UnterlegerRandstuecke, g->m_UnterlegerRandstuecke, record);
        for (POSITION b = a->m_BandRandListen.GetHeadPosition(); b != nullptr;) {
            const CFarbVerlaufsBandListe* band = a->m_BandRandListen.GetNext(b);
            auto copy = std::make_unique<CFarbVerlaufsBandListe>();
            // A null band still adds an empty list, which keeps the bands of the copy at the same
            // places as in the source.
            if (band != nullptr) {
                KopiereRandstuecke(*band, *copy, record);
            }
            g->m_BandRandListen.AddTail(copy.release());
        }
        record.m_Gebiete.AddTail(g.release());
    }
}

namespace {

// Returns the first area with this id, or null. The id -1 stands for no area, which is how the
// chain in CalcFarbverlauf comes to its end.
CFarbVerlaufsGebiet* GebietMitId(const CFarbVerlaufsGebietListe& areas, int32_t id) {
    if (id == -1) {
        return nullptr;
    }
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* a = areas.GetNext(pos);
        if (a != nullptr && a->m_nId == id) {
            return a;
        }
    }
    return nullptr;
}

}  // namespace

// Returns 1 on success and 0 if the contour check or any area calculation fails. All three output
// pointers are written on both paths, so they must not be null.
int COutlineObject::CalcFarbverlauf(int flags, int* point, int* contour, int* status) {
    int s = 0;
    int k = 0;
    int p = 0;
    if (PruefeKonturen(m_Aussenkurve, m_Lochkurven, kPruefToleranz, s, k, p)) {
        *status = s;
        *contour = k;
        *point = p;
        // Up to here the object has only been read, so a failed contour check leaves its earlier
        // stitches and values in place.
        return 0;
    }
    CIntArray inside;
    SucheInnereLoecher(m_Aussenkurve, m_Lochkurven, inside);
    BereinigeVerzahnungslinien();
    // The copy is taken after the tidying and before the lengthening, so what is restored at the
    // end is the tidied lines at their original length.
    CSFloatVectArrayListList kept;
    m_Verzahnungslinien.CopyTo(kept);
    const bool lengthened = VerlaengereVerzahnungslinien();
    m_FVGebietsWerte.RemoveAll();
    // Bridge curves serve the calculation that made them only.
    m_FVHilfskurven.DeleteAll();
    HebeStichdichtenAn(m_Stichdichten);

    CFarbVerlaufsGebietListe areas;
    BerechneVerzahnungsgebiete(areas, inside, flags);
    m_RasterlinienStartEnde.Reset();
    m_Stiche.RemoveAll();
    int32_t firstId = -1;
    // If firstId stays -1, the area loop below does not run.
    OrdneGebiete(areas, m_Verzahnungslinien, inside, firstId);

    auto record = std::make_unique<OutlineFarbverlaufStruct>();
    BaueFarbverlaufStruct(*record, flags, areas);
    // This first point gives the loop a last stitch to read before any area has been calculated,
    // so the first area starts from (0, 0). It remains in m_Stiche as its first entry.
    m_Stiche.Add(CSFloatVect(0.0, 0.0, 0));

    int result = 1;
    int32_t previous = -1;
    const double minimum = double(GetMinimalerStich());
    CSFloatVectArray areaStitches;
    // Walks the record's copies of the areas, each naming its successor by id in m_nWert: with
    // firstId 4, area 4 pointing to 2 and area 2 holding -1, areas 4 and 2 are calculated. The
    // m_bFertig test ends the walk when the chain leads back to a finished area, which would
    // otherwise loop forever.
    for (CFarbVerlaufsGebiet* a = GebietMitId(record->m_Gebiete, firstId);
         a != nullptr && a->m_bFertig == 0;) {
        record->m_AktuellesGebiet = a->m_nId;
        record->m_VorherigesGebiet = previous;
        const CSFloatVect last = m_Stiche.GetAt(m_Stiche.GetSize() - 1);
        // The area calculation is told where the stitches collected so far end, before its own
        // result is joined on.
        record->m_LetzterPunkt = CFloatVect(last.x, last.y);
        areaStitches.RemoveAll();
        const int r = FarbVerlaufsGebietBerechnen(*record, flags, areaStitches);
        HaengeGebietsSticheAn(m_Stiche, areaStitches, minimum);
        a->m_bFertig = 1;
        // The group is entered after the call, so each area calculation gets the groups of the
        // areas finished before it, not its own entry.
        m_FVGebietsWerte.Add(int16_t(a->m_nGruppe));
        m_FVGebietsWerte.CopyTo(record->m_GruppenMitUnterleger);
        // A failed area does not stop the chain: its stitches are kept and the following areas are
        // still calculated, but the total result stays 0.
        if (r == 0) {
            result = 0;
        }
        previous = a->m_nId;
        a = GebietMitId(record->m_Gebiete, a->m_nWert);
    }
    *point = record->m_FehlerPunkt;
    *contour = record->m_FehlerKontur;
    *status = record->m_Status;

    // The lengthening serves this calculation only. The lines are replaced after the loop and
    // after the error values have been read from the record, when the areas are no longer needed.
    if (lengthened) {
        m_Verzahnungslinien.DeleteAll();
        kept.CopyTo(m_Verzahnungslinien);
    }
    kept.DeleteAll();
    record.reset();
    areas.DeleteAll();
    return result;
}
