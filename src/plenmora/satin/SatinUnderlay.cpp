// The underlay courses of a satin piece: a running course around the band, a
// single running line through it, and the zig-zag there and back between the
// inner rails, laid with the underlay settings in place of the row settings.

#include <cmath>

#include "plenmora/parameters/SegmentParameter.h"

namespace {

// Crossings of at most twice this length are left to the next stitch.
constexpr double kKreuzungsMindestHalb = 5.0;
// The single running line stops this much before the computed end.
constexpr double kEinzelVerkuerzung = 5.0;
// The inner rails keep the run distance from the rails where the band is at
// least twice that plus this wide.
constexpr double kInnenZugabe = 5.0;
// Where the band is narrower, the inner rails stop this much short of the
// middle.
constexpr double kInnenMitteAbstand = 0.1;
constexpr uint16_t kPunktBogen = 9;
constexpr uint16_t kEndMarke = 0x0200;

// The settings the courses change, restored on every exit.
struct UnterlegerEinstellungen {
    // AddUnterleger fills this by position, so the order of the fields must match the list there.
    uint8_t teilung;
    int16_t rhythmus;
    uint8_t randArt;
    uint16_t stichlaenge;
    int32_t swing;
    uint16_t runAbst;
};

}  // namespace

// Rebuilds both inner rails from scratch, one point for each pair of rail points. Each point keeps
// the kind of the rail point it comes from, so corners and marks carry over to the inner rails.
void CSegmentParameter::BildeUnterlegerSchienen(const CCurveElement& piece) {
    const CSFloatVectArray* A = piece.GetSchiene1();
    const CSFloatVectArray* B = piece.GetSchiene2();
    m_InnenSchiene1.RemoveAll();
    m_InnenSchiene2.RemoveAll();
    if (A == nullptr || B == nullptr) {
        return;
    }
    const int n = std::min(A->GetSize(), B->GetSize());
    m_InnenSchiene1.SetSize(n);
    m_InnenSchiene2.SetSize(n);
    const double m = GetRunAbstand();
    const double T = 2.0 * m + kInnenZugabe;
    for (int i = 0; i < n; ++i) {
        const CSFloatVect a = A->GetAt(i);
        const CSFloatVect b = B->GetAt(i);
        CFloatVect v = b - a;
        const double d = v.GetLength();
        // With m 10 the limit T is 25. A band 30 wide moves each rail in by 10 and leaves 10
        // between them; a band 20 wide moves each in by 9.9 and leaves 0.2, so the inner rails
        // don't meet or cross.
        const double e = d >= T ? m : d * 0.5 - kInnenMitteAbstand;
        v.SetLength(e);
        m_InnenSchiene1.SetAt(i, CSFloatVect(a + v, a.kind));
        m_InnenSchiene2.SetAt(i, CSFloatVect(b - v, b.kind));
    }
}

// The bits of m_UnterlegerArt choose the courses, and the order of the blocks is the order of
// stitching: 0x8 a contour first, 0x2 alone a single line out and a zig-zag back, 0x4 a zig-zag
// out and back, 0x1 a contour last.
void CSegmentParameter::AddUnterleger(CCurveElement* segment) {
    if (segment == nullptr || segment->GetSchiene1() == nullptr) {
        return;
    }
    SetAbschnittRecord(2);
    int32_t state = 1;
    const UnterlegerEinstellungen saved{GetTeilungsArt(), m_Rhythmus, m_RandArt,
                                        m_Stichlaenge,    m_DeckstichSwing, m_RunAbst};
    if (IsUnterlegerBit4Clear()) {
        m_Teilung = 3;
        m_Rhythmus = 2;
        m_RandArt = 4;
    } else {
        m_Teilung = 0;
        m_RandArt = 0;
    }
    m_Stichlaenge = m_UnterlegerFlaeche1;
    m_DeckstichSwing = m_UnterlegerSwing2;
    const int n = segment->GetSchiene1()->GetSize();
    CCurveElement* const savedPiece = m_pSatinStueck;
    // SatinZeilen takes its densities and shortening values from this piece, so it must be set
    // before any rows are laid. The former piece is put back at the end.
    m_pSatinStueck = segment;

    if ((m_UnterlegerArt & 0x8) != 0) {
        AddKonturUnterleger(segment, m_UnterlegerSwing1, false);
    }
    if ((m_UnterlegerArt & 0x6) != 0) {
        m_RunAbst = m_UnterlegerFlaeche2;
        if ((m_UnterlegerArt & 0x6) == 0x2) {
            AddKonturUnterleger(segment, 0, true);
        }
        // Needed for both ways out: with 0x4 set no contour course has built these rails at the
        // run distance set above.
        BildeUnterlegerSchienen(*segment);
        if ((m_UnterlegerArt & 0x4) != 0) {
            AddZickzackUnterleger(state);
        }
        // The way back runs over the reversed rails, where the old first point comes last.
        // CornerCode reads the end mark at the last point, so the mark is cleared from every point
        // except the old last one, which becomes the first.
        for (int i = 0; i <= n - 2; ++i) {
            m_InnenSchiene1.ElementAt(i).kind &= uint16_t(~kEndMarke);
            m_InnenSchiene2.ElementAt(i).kind &= uint16_t(~kEndMarke);
        }
        m_InnenSchiene1.Reverse();
        m_InnenSchiene2.Reverse();
        state &= 1;
        AddZickzackUnterleger(state);
        const CFloatVect q = segment->GetSchiene1()->GetAt(0);
        if ((GetStartPunkt() - q).GetLength() >= 2.0 * GetMinStichlaenge()) {
            AddStich(q, 0, false);
        }
        // The contour below adds its swing to m_RunAbst, so the saved distance must be back first;
        // both contours then start from the same value.
        m_RunAbst = saved.runAbst;
    }
    if ((m_UnterlegerArt & 0x1) != 0) {
        AddKonturUnterleger(segment, m_UnterlegerSwing1, false);
    }

    // Once these are empty, a SatinZeilen call without a ring finds fewer than two points and
    // returns 0.
    m_InnenSchiene1.RemoveAll();
    m_InnenSchiene2.RemoveAll();
    m_Teilung = saved.teilung;
    m_Rhythmus = saved.rhythmus;
    m_RandArt = saved.randArt;
    m_Stichlaenge = saved.stichlaenge;
    m_DeckstichSwing = saved.swing;
    m_RunAbst = saved.runAbst;
    m_pSatinStueck = savedPiece;
    SetAbschnittRecord(0);
}

// Runs up the first inner rail from e to F, crosses to the second, runs down it from G to e2 and
// crosses back to the start of the segment. With single set only the first run is sewn. The swing
// widens m_RunAbst for the duration of the call, so each exit has to go through zurueck; the
// 16-bit sum and difference cancel even if the sum wraps.
void CSegmentParameter::AddKonturUnterleger(CCurveElement* segment, uint16_t swing, bool single) {
    m_RunAbst = uint16_t(m_RunAbst + swing);
    const double c = GetRunAbstand();
    BildeUnterlegerSchienen(*segment);
    CSpline SA;
    CSpline SB;
    const auto zurueck = [&] { m_RunAbst = uint16_t(m_RunAbst - swing); };
    if (SA.Create(m_InnenSchiene1, 0, -1, -1) == 0 || SB.Create(m_InnenSchiene2, 0, -1, -1) == 0) {
        zurueck();
        return;
    }
    const int16_t runMax = int16_t(m_RunMax);
    const int16_t runMin = int16_t(m_RunMin);
    const int16_t w = int16_t(swing);
    const double lA = SA.GetLength();
    // The course keeps c away from the rail's ends. If the rail is too short for that, it starts
    // at the middle: length 30 with c 20 gives 15.
    const double e = 2.0 * c > lA ? std::trunc(lA * 0.5) : c;
    const CFloatVect P1 = SA.GetPoint(e, -1);
    AddStich(P1, 0, false);
    double F = lA - e;
    if (single) {
        F -= kEinzelVerkuerzung;
    }
    int16_t segE = 0;
    const double tE = SA.SplitLength(e, segE);
    if (F > tE) {
        AddKonturSticheZwischenLaengen(&SA, e, F, 1, runMax, runMin, w, nullptr, nullptr);
    }
    if (single) {
        zurueck();
        return;
    }
    const CSFloatVect P2(SA.GetPoint(F, -1), 1);
    const double lB = SB.GetLength();
    const double e2 = 2.0 * c > lB ? std::trunc(lB * 0.5) : c;
    const double m = std::min(lA, lB);
    // The cap on how far the crossings bulge: with e2 20, a shorter rail of 100 gives 20 and one
    // of 50 gives 30.
    const double L = 3.0 * e2 <= m ? e2 : m - e2;
    const double G = lB - e2;
    const CSFloatVect P3(SB.GetPoint(G, -1), 0);

    // Across to the second rail, bulging back into the band.
    double h = (P3 - P2).GetLength() / 2.0;
    if (h > kKreuzungsMindestHalb) {
        CFloatVect n = (P3 - P2).GetNormal();
        n.SetLength(std::min(h, L));
        // The last unit of the second rail, taken backwards, points into the band. A normal that
        // points the other way is turned round, or the curve would bulge out past the end.
        if (n.Dot(SB.GetPoint(lB - 1.0, -1) - SB.GetPoint(lB, -1)) < 0.0) {
            n = n.Negate();
        }
        CSFloatVectArray bogen;
        bogen.Add(P2);
        bogen.Add(CSFloatVect((P2 + P3) * 0.5 + n, kPunktBogen));
        bogen.Add(P3);
        CSpline kurve;
        if (kurve.Create(bogen, 0, -1, -1) != 0) {
            AddKonturSticheZwischenLaengen(&kurve, 0.0, kurve.GetLength(), 1, runMax, runMin, w,
                                           nullptr, nullptr);
        }
    }
    // From G down to e2, hence the direction -1.
    AddKonturSticheZwischenLaengen(&SB, G, e2, -1, runMax, runMin, w, nullptr, nullptr);

    // Back to the start, bulging forward into the band.
    const CSFloatVect P4(SB.GetPoint(e2, -1), 0);
    const CSFloatVect start = segment->GetSchiene1()->GetAt(0);
    h = (P1 - P4).GetLength() / 2.0;
    if (h > kKreuzungsMindestHalb) {
        CFloatVect n = (P1 - P4).GetNormal();
        n.SetLength(std::min(h, L));
        if (n.Dot(SA.GetPoint(1.0, -1) - SA.GetPoint(0.0, -1)) < 0.0) {
            n = n.Negate();
        }
        CSFloatVectArray bogen;
        bogen.Add(P4);
        bogen.Add(CSFloatVect((P1 + P4) * 0.5 + n, kPunktBogen));
        bogen.Add(CSFloatVect(P1, 0));
        // The curve goes on through P1 to the segment's first point, so this branch ends where the
        // plain stitch of the other branch does.
        bogen.Add(start);
        CSpline kurve;
        if (kurve.Create(bogen, 0, -1, -1) != 0) {
            AddKonturSticheZwischenLaengen(&kurve, 0.0, kurve.GetLength(), 1, runMax, runMin, w,
                                           nullptr, nullptr);
        }
    } else {
        AddStich(start, 0, false);
    }
    zurueck();
}
