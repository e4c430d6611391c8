// The centre-line object: construction, the start search and trace, the loop
// guard, and the assembly of the line from the chosen paths.

#include "vaskort/mittellinie/MittelLinie.h"

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"

namespace {

constexpr double kRahmenRand = 1.0;
// The boxes of the segments: a margin of at least kBoxRand around the ends
// and kBoxProben samples of a bend.
constexpr double kBoxRand = 1.0;
constexpr int kBoxProben = 16;
constexpr double kEckenToleranz = 0.01;
// Must equal the mask of the same name in BeruehrPunkte.cpp: MarkiereEcken writes these bits here,
// and EckeTesten there reads them to decide whether a segment start may be a touch point.
constexpr uint16_t kEckenMarke = 0x3000;
// The start search: five passes, each halving the minimum width and the
// equidistance tolerance.
constexpr double kStartBreite = 200.0;
constexpr double kStartToleranz = 100.0;  // percent
constexpr int kStartDurchgaenge = 5;
// Hits nearer than this to the segment midpoint are not its opposite side.
constexpr double kStartNaehe = 5.0;
constexpr double kFern = 1000000.0;
// The loop guard looks every kWaechterTakt steps whether the branch chain
// has grown beyond kWaechterFaktor contour lengths.
constexpr int32_t kWaechterTakt = 1000;
constexpr double kWaechterFaktor = 10.0;
// Points of neighbouring branches closer than this are one.
constexpr double kVerbindungsNaehe = 1.0;

}  // namespace

// The points are copied into the base list first, because the spline is built from this object,
// and the segment cache is then read from the finished spline. No tree is traced here; that waits
// for SucheMittelLinie.
CMittelLinie::CMittelLinie(const CSFloatVectArray& kontur) : m_Kurve(std::make_unique<CSpline>()) {
    InsertArrayAt(0, kontur);
    m_Kurve->Create(*this, 0, -1, -1);
    m_Rahmen = m_Kurve->GetFloatBoundingRect(-1, -1);
    m_Rahmen.InflateRect(kRahmenRand, kRahmenRand);
    SegmenteVorbereiten();
}

void CMittelLinie::SegmenteVorbereiten() {
    // The smaller count keeps both GetAt(i + 1) and the curve's segment index in range when the
    // spline has fewer segments than the list. An empty list gives -1 here, which the resize below
    // turns into 0.
    const int segmente = std::min(GetSize() - 1, int(m_Kurve->GetSegmentCount()));
    m_Segmente.resize(size_t(std::max(segmente, 0)));
    for (int i = 0; i < segmente; ++i) {
        CMittelLinienSegment& s = m_Segmente[size_t(i)];
        const CSFloatVect a = GetAt(i);
        const CSFloatVect b = GetAt(i + 1);
        // Exact comparison, without tolerance. SucheFusspunkte skips such a segment entirely, so
        // it yields neither a foot nor a corner.
        s.leer = a.x == b.x && a.y == b.y && a.kind == b.kind;
        s.laenge = m_Kurve->GetSegmentLength(i);
        s.p0 = m_Kurve->GetPoint(0.0, i);
        s.p1 = m_Kurve->GetPoint(s.laenge, i);
        s.t0 = m_Kurve->GetTangent(0.0, i);
        s.t1 = m_Kurve->GetTangent(s.laenge, i);
        s.gerade = m_Kurve->IsSegmentStraight(i);
        s.box = CFloatRect(s.p0.x, s.p0.y, s.p0.x, s.p0.y);
        s.box.IncludePoint(s.p1.x, s.p1.y);
        double rand = kBoxRand;
        if (!s.gerade) {
            // Samples of the bend; the margin covers what lies between them.
            for (int k = 1; k < kBoxProben; ++k) {
                const CFloatVect p = m_Kurve->GetPoint(s.laenge * k / kBoxProben, i);
                s.box.IncludePoint(p.x, p.y);
            }
            // A bend of length 160 is sampled every 10 units and gets a margin of 10; one of
            // length 8 would get 0.5 and keeps the minimum of 1. Too small a box would make
            // SegmentTreffer miss real cuts.
            rand = std::max(rand, s.laenge / kBoxProben);
        }
        s.box.InflateRect(rand, rand);
    }
}

namespace {

bool BoxenBeruehren(const CFloatRect& a, const CFloatRect& b) {
    // Boxes that only share an edge count as touching, so a cut lying exactly on the border still
    // reaches the curve.
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}

}  // namespace

bool CMittelLinie::SegmentTreffer(int i, const CFloatRect& linienBox, const CFloatLine& linie,
                                  CXSplineLineArray& treffer) const {
    // Emptied before the box test, since callers reuse one array over many segments and must not
    // find the previous segment's hits after a false return.
    if (treffer.GetSize() > 0) {
        treffer.RemoveAll();
    }
    if (!BoxenBeruehren(linienBox, m_Segmente[size_t(i)].box)) {
        return false;
    }
    m_Kurve->IntersectLine(linie, 1, treffer, i, i);
    // True says only that the boxes touch; the hit list may still be empty, which is why Kreuzt
    // checks its size as well.
    return true;
}

// Hits close to a or b count too, unlike in the visibility test of SichtbareAnhaengen, which
// tolerates them. One hit is enough, so the loop stops there.
bool CMittelLinie::Kreuzt(CFloatVect a, CFloatVect b) const {
    CFloatRect box(a.x, a.y, a.x, a.y);
    box.IncludePoint(b.x, b.y);
    box.InflateRect(kBoxRand, kBoxRand);
    const CFloatLine linie(a, b);
    CXSplineLineArray treffer;
    for (int i = 0; i < int(m_Segmente.size()); ++i) {
        if (SegmentTreffer(i, box, linie, treffer) && treffer.GetSize() > 0) {
            return true;
        }
    }
    return false;
}

CMittelLinie::~CMittelLinie() {
    Loeschen();
}

void CMittelLinie::Loeschen() {
    // The paths and ends point into the tree: empty them before it goes.
    m_PfadA.clear();
    m_PfadB.clear();
    m_EndeA.Leeren();
    m_EndeB.Leeren();
    m_BisherigeEndenA.clear();
    m_BisherigeEndenB.clear();
    m_WurzelA.reset();
    m_WurzelB.reset();
    // Makes the next GetMittelLinie assemble again, and with the roots gone it must search again
    // too. The contour, its curve and the segment cache remain.
    m_Berechnet = 0;
}

// Sets the corner bits where the turn is negative and clears them elsewhere, so marks that came
// with the contour are overwritten and a repeated run gives the same result. Only this object's
// list changes, and the closing point is left as it is.
void CMittelLinie::MarkiereEcken() {
    const int segmente = std::min(GetSize() - 1, int(m_Kurve->GetSegmentCount()));
    for (int i = 0; i < segmente; ++i) {
        CSFloatVect& p = ElementAt(i);
        if (m_Kurve->GetCornerTurn(i, kEckenToleranz) < 0) {
            p.kind = uint16_t(p.kind | kEckenMarke);
        } else {
            p.kind = uint16_t(p.kind & ~kEckenMarke);
        }
    }
}

bool CMittelLinie::SucheStartKandidat(int segment, double breite, CFloatVect& kandidat) const {
    const double s = m_Kurve->GetSegmentLength(segment) / 2.0;
    const CFloatVect m = m_Kurve->GetPoint(s, segment);
    const CFloatVect t = m_Kurve->GetTangent(s, segment);
    // Points to the side that Innen takes as the inside: the tangent (1, 0) gives (0, -1), whose
    // cross product with the tangent is negative.
    const CFloatVect n(t.y, -t.x);
    CXSplineLineArray treffer;
    m_Kurve->IntersectLine(CFloatLine(m, m + n), 2, treffer, -1, -1);
    double best = kFern;
    CFloatVect gegenueber;
    bool gefunden = false;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CFloatVect h = treffer.GetAt(i).point;
        if (h.IsNear(m, kStartNaehe)) {
            continue;
        }
        const double d = (h - m).GetLength();
        if (d < best) {
            best = d;
            gegenueber = h;
            gefunden = true;
        }
    }
    // With a width of 200, hits at distances 3 and 240 leave 240 as the nearest opposite side, and
    // the candidate lies 120 from the midpoint. If another hit lay at 150, the segment would be
    // refused in this pass.
    if (!gefunden || best < breite) {
        return false;
    }
    kandidat = (m + gegenueber) / 2.0;
    return true;
}

bool CMittelLinie::SucheMittelLinie() {
    Loeschen();
    // A contour that is not closed, whose spline could not be built (too
    // many or non-finite points) or that encloses nothing has no centre line.
    const int segmente = GetSize() - 1;
    // The smallest accepted contour is a triangle: four points, the last repeating the first,
    // hence three segments.
    if (segmente < 3 || !IsFirstEqualLast() || m_Kurve->GetSegmentCount() != segmente) {
        return false;
    }
    MarkiereEcken();
    m_LaufFehler = 0;
    m_WurzelA = std::make_unique<CMittelLinienZweig>(this, m_Kurve.get(), m_Rahmen, nullptr);
    m_WurzelB = std::make_unique<CMittelLinienZweig>(this, m_Kurve.get(), m_Rahmen, nullptr);

    double breite = kStartBreite;
    double toleranz = kStartToleranz;
    CFloatVect start;
    CFloatVect richtung;
    bool gefunden = false;
    for (int durchgang = 0; durchgang < kStartDurchgaenge && !gefunden; ++durchgang) {
        for (int i = 0; i < segmente && !gefunden; ++i) {
            CFloatVect p;
            if (!SucheStartKandidat(i, breite, p)) {
                continue;
            }
            // Stored before the tests, so after a search without success it holds the last
            // candidate tried.
            m_StartPunkt = p;
            CFloatVect d;
            // StartRichtung must come first because it fills d. The candidate then has to pass in
            // both directions, since one walk leaves it along d and the other against it.
            if (m_WurzelA->StartRichtung(p, d) &&
                m_WurzelA->PruefeStart(p, d, breite / 2.0, toleranz) &&
                m_WurzelB->PruefeStart(p, d.Negate(), breite / 2.0, toleranz)) {
                start = p;
                richtung = d;
                gefunden = true;
            }
        }
        // Halved only after a failed pass: the walks below therefore get the same breite / 2 with
        // which the start was tested.
        if (!gefunden) {
            breite /= 2.0;
            toleranz /= 2.0;
        }
    }
    if (!gefunden) {
        return false;
    }
    m_Schritte = 0;
    m_WurzelA->Verfolge(start, richtung, breite / 2.0, nullptr, nullptr, nullptr);
    // The counter restarts for the second walk, but the error flag does not, so a failure in the
    // first is still seen by the check after both.
    m_Schritte = 0;
    m_WurzelB->Verfolge(start, richtung.Negate(), breite / 2.0, nullptr, nullptr, nullptr);
    if (m_LaufFehler != 0) {
        return false;
    }
    m_WurzelA->BerechneLaengen();
    m_WurzelB->BerechneLaengen();
    return true;
}

void CMittelLinie::SchrittZaehlen(CMittelLinienZweig& zweig) {
    ++m_Schritte;
    if (m_LaufFehler != 0 || m_Schritte == 0 || m_Schritte % kWaechterTakt != 0) {
        return;
    }
    // Adds up the branch and its ancestors to the root; side branches do not count. For a contour
    // of length 500 the limit is 5000. The flag is only set here, and the walk has to query it to
    // stop.
    double summe = 0.0;
    for (CMittelLinienZweig* z = &zweig; z != nullptr; z = z->Vater()) {
        summe += z->BerechneLaenge();
    }
    if (summe > kWaechterFaktor * m_Kurve->GetLength()) {
        m_LaufFehler = 1;
    }
}

bool CMittelLinie::GetMittelLinie(CSFloatVectArray& out) {
    out.RemoveAll();
    if (m_Berechnet == 0 && !BildeMittelLinie()) {
        return false;
    }
    // Only the chosen paths and ends are kept between calls; the points are collected anew each
    // time.
    SammlePunkte(out);
    if (out.GetSize() > 1) {
        return true;
    }
    out.RemoveAll();
    return false;
}

bool CMittelLinie::BildeMittelLinie() {
    m_PfadA.clear();
    m_PfadB.clear();
    m_EndeA.Leeren();
    m_EndeB.Leeren();
    if ((!m_WurzelA || !m_WurzelB) && !SucheMittelLinie()) {
        return false;
    }
    CMittelLinienZweig* erster = nullptr;
    CMittelLinienZweig* zweiter = nullptr;
    double h = 0.0;
    if (!WaehleEndZweige(erster, zweiter, h)) {
        return false;
    }
    // The order is fixed: WaehleEndZweige supplies both branches and h, the paths are filled from
    // those branches, and only then are the ends cut with h.
    erster->GetLaengsterPfad(m_PfadA);
    zweiter->GetLaengsterPfad(m_PfadB);
    if (!EndenBeschneiden(h)) {
        return false;
    }
    m_Berechnet = 1;
    return m_EndeA.Zweig != nullptr && m_EndeB.Zweig != nullptr;
}

void CMittelLinie::ZweigAnhaengen(CSFloatVectArray& liste, const CSFloatVectArray& punkte,
                                  bool verbindungMarkieren) {
    int erster = 0;
    if (liste.GetSize() > 0) {
        CSFloatVect& letzter = liste.ElementAtLast();
        if (verbindungMarkieren) {
            letzter.kind = uint16_t(letzter.kind | PointKind::Corner);
        }
        // The joint is kept once: if the list ends at (10, 0) and the branch begins at (10.5, 0),
        // copying starts with the branch's second point. An empty list takes over every point and
        // marks nothing.
        if (punkte.GetSize() > 0 && punkte.GetAt(0).IsNear(letzter, kVerbindungsNaehe)) {
            erster = 1;
        }
    }
    for (int i = erster; i < punkte.GetSize(); ++i) {
        liste.Add(punkte.GetAt(i));
    }
}

void CMittelLinie::SammlePunkte(CSFloatVectArray& out) const {
    out.RemoveAll();
    if (m_PfadA.empty() && m_PfadB.empty()) {
        return;
    }
    bool fertigA = false;
    for (CMittelLinienZweig* z : m_PfadA) {
        // End B can lie on path A when the whole line runs on that side. What was collected before
        // it is dropped, and the list then runs from end B to end A.
        if (z == m_EndeB.Zweig) {
            out.RemoveAll();
            ZweigAnhaengen(out, m_EndeB.Punkte, false);
        } else if (z == m_EndeA.Zweig) {
            ZweigAnhaengen(out, m_EndeA.Punkte, false);
        } else {
            ZweigAnhaengen(out, z->Punkte(), true);
        }
        if (z == m_EndeA.Zweig) {
            fertigA = true;
            break;
        }
    }
    CSFloatVectArray zweite;
    bool fertigB = false;
    for (CMittelLinienZweig* z : m_PfadB) {
        // The mirrored case: the line lies wholly on path B and already runs from end A to end B,
        // so the first half is emptied.
        if (z == m_EndeA.Zweig) {
            out.RemoveAll();
            zweite.RemoveAll();
            ZweigAnhaengen(zweite, m_EndeA.Punkte, false);
        } else if (z == m_EndeB.Zweig) {
            ZweigAnhaengen(zweite, m_EndeB.Punkte, false);
        } else {
            ZweigAnhaengen(zweite, z->Punkte(), true);
        }
        if (z == m_EndeB.Zweig) {
            fertigB = true;
            break;
        }
    }
    // A half that never reached its end branch is discarded, which also removes the unused path in
    // the one-sided cases above.
    if (!fertigA) {
        out.RemoveAll();
    }
    if (!fertigB) {
        zweite.RemoveAll();
    }
    // Both halves begin at the common start point, so this comparison must precede the reversal.
    // From S, a1, a2 and S, b1, b2 comes a2, a1, S, b1, b2.
    if (out.GetSize() > 0 && zweite.GetSize() > 0 &&
        zweite.GetAt(0).IsNear(out.GetAt(0), kVerbindungsNaehe)) {
        zweite.RemoveAt(0);
    }
    out.Reverse();
    out.Append(zweite);
}
