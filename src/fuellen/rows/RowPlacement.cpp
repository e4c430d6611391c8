// The working stitch array of a fill and the placement of the fill rows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "fuellen/parameters/FlaechenParameter.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/parameters/PlenmoraState.h"
#include "fuellen/records/RasterlinienAbschnitt.h"
#include "fuellen/rows/RasterZeilenRing.h"
#include "geometry/FloatRect.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "platform/core/CrtRand.h"

namespace {

// Row flags read by the placement.
constexpr uint32_t kKeineVerbindung = CRasterZeile::FlagNoConnection;
constexpr uint32_t kLaufEnde = CRasterZeile::FlagRunEnd;
constexpr uint32_t kStartFlaeche = CRasterZeile::FlagStartArea;
constexpr uint32_t kDennochVerbinden = 0x20;  // connect even without a connection

// AddStich passes over a point this close to the last stitch in both
// coordinates: it would not move the needle.
constexpr double kGleicherStich = 1.0;

// The last stitch of a start-marked area snaps to the fill's end point from
// this near, so that the travel to the end starts exactly there.
constexpr double kEndpunktFang = 5.0;

// The end of a projected row start that lies beyond the row end: the range
// keeps this length so that the row still runs to its end point.
constexpr double kMindestBereich = 0.1;

const CSplinePos kKeinePos{0.0, -1, -1};

bool IsOn(uint32_t flags, uint32_t flag) {
    return (flags & flag) != 0;
}

}  // namespace

// Everything one row's placement carries from step to step.
struct CFlaechenParameter::ZeilenLauf {
    CRasterZeile Z;             // the row, taken out of the ring
    CRasterZeile* M = nullptr;  // its slot in the ring, which later rows read
    CZeilenVerbindung F;        // what the previous row left
    CFloatVect c0;              // the current point on entry
    int u0 = -1;                // the last stitch index on entry
    uint32_t fl = 0;            // the row's flags
    int s = 0;                  // the placement mode
    bool makro = false;         // macro motifs instead of row stitches
    bool W = false;             // no fringe: modes 0, 3, 4, 5, 6
    bool D = false;             // corner turns: modes 4, 7, 8
    bool E = false;             // start projection: modes 0, 1, 2
    bool H = false;             // the previous row was shortened
    bool U = false;             // the turn already joined the row start
    bool V = false;             // the turn moved the row end in the ring
    bool gekruemmt = false;     // the row has a curve
    CFloatVect u;               // unit vector from Z's start to its end
    double Q = 0.0;             // the range of the row
    double R = 0.0;
    CFloatVect c;     // the current point when the stitches begin
    CFloatVect a;     // projected straight rows: the way per unit of position
    double q0 = 0.0;  //   from c, which is the point of this position
};

int32_t CFlaechenParameter::StartFill(float x, float y) {
    m_ErsterStich = 1;
    m_AktPunkt = CFloatVect(x, y);
    m_Stiche.RemoveAll();
    m_Stiche.Add(CSFloatVect(x, y, 0));
    // Every start adds the division curves again; the positions of a line
    // that is present twice coincide and are placed once.
    AddTeilungsKurven();
    SeedRandFromPoint(m_AktPunkt);
    ResetFransen();
    return 1;
}

int32_t CFlaechenParameter::AddStich(const CFloatVect& point, int32_t kind, bool forced) {
    uint16_t stored = uint16_t(kind);
    const int count = m_Stiche.GetSize();
    if (count == 0) {
        m_Stiche.Add(CSFloatVect(point, stored));
    } else {
        const CSFloatVect last = m_Stiche.GetAt(count - 1);
        if (point.IsNear(last, kGleicherStich)) {
            return 1;
        }
        if ((point - last).GetLength() < double(m_MinStichlaenge) && !forced) {
            stored = uint16_t(stored & ~PointKind::DetachedStraightEnd);
            if (stored == 0) {
                return 0;
            }
            if (last.kind == 0) {
                m_Stiche.SetAt(count - 1, CSFloatVect(point, stored));
            } else {
                m_Stiche.Add(CSFloatVect(point, stored));
            }
        } else {
            m_Stiche.Add(CSFloatVect(point, stored));
        }
    }
    m_AktPunkt = point;
    m_ArbeitsPos = kKeinePos;
    return 1;
}

int CFlaechenParameter::AddStichDirekt(const CFloatVect& point, int32_t kind, bool setCurrent) {
    const int index = m_Stiche.Add(CSFloatVect(point, uint16_t(kind)));
    if (setCurrent) {
        m_AktPunkt = point;
    }
    return index;
}

void CFlaechenParameter::SetStich(int index, const CFloatVect& point, int32_t kind,
                                  bool setCurrent) {
    if (index < 0 || index >= m_Stiche.GetSize()) {
        return;
    }
    m_Stiche.SetAt(index, CSFloatVect(point, uint16_t(kind)));
    if (setCurrent && index == m_Stiche.GetUpperBound()) {
        m_AktPunkt = point;
    }
}

CSFloatVect CFlaechenParameter::GetLastStich() const {
    const int count = m_Stiche.GetSize();
    return count > 0 ? m_Stiche.GetAt(count - 1) : CSFloatVect(0, 0, 0);
}

CSFloatVect CFlaechenParameter::GetVorletztenStich() const {
    const int count = m_Stiche.GetSize();
    if (count == 0) {
        return CSFloatVect(0, 0, 0);
    }
    return m_Stiche.GetAt(count >= 2 ? count - 2 : 0);
}

CSFloatVect CFlaechenParameter::GetStich(int index) const {
    const int count = m_Stiche.GetSize();
    if (count == 0) {
        return CSFloatVect(0, 0, 0);
    }
    return m_Stiche.GetAt(std::clamp(index, 0, count - 1));
}

void CFlaechenParameter::RemoveLastStich() {
    if (m_Stiche.GetSize() >= 2) {
        m_Stiche.RemoveAt(m_Stiche.GetUpperBound());
    }
    if (m_Stiche.GetSize() > 0) {
        m_AktPunkt = GetLastStich();
    }
}

int32_t CFlaechenParameter::OutputStiche(const CFloatVect& point, CSFloatVectArray& output) {
    output.RemoveAll();
    output.Append(m_Stiche);
    output.FreeExtra();
    ClearStiche();
    m_AktPunkt = point;
    return 1;
}

int32_t CFlaechenParameter::ClearStiche() {
    m_Stiche.RemoveAll();
    m_ErsterStich = 0;
    m_TeilungsKurven.RemoveAll(true);
    if (m_pMakroKurve != nullptr) {
        m_pMakroKurve->RemoveAll();
    }
    return 1;
}

int32_t CFlaechenParameter::PlaceZeilenStiche(CRasterZeilenRing& ring) {
    if (ring.GetCount() <= 0) {
        return 1;
    }
    ZeilenLauf lauf;
    lauf.c0 = m_AktPunkt;
    lauf.u0 = m_Stiche.GetUpperBound();
    lauf.makro = m_pMakroKurve != nullptr && m_pMakroKurve->GetSize() > 0;
    lauf.fl = ring.GetZeile(0)->m_nFlags;

    // The ends of the row move while it still waits in the ring.
    if (!lauf.makro && m_AbschnittRecord == 0) {
        PullKompensation(ring);
    }
    if (!lauf.makro && m_RandArt == 5) {
        BogenEnden(ring);
    }

    ring.Pop(lauf.Z);
    if (m_pAbschnitte != nullptr) {
        m_pAbschnitte->AddTail(CRasterlinienAbschnitt::FromZeile(lauf.Z).release());
    }

    lauf.s = lauf.makro ? 3 : m_RandArt;
    lauf.W = lauf.s == 0 || lauf.s == 3 || lauf.s == 4 || lauf.s == 5 || lauf.s == 6;
    lauf.D = lauf.s == 4 || lauf.s == 7 || lauf.s == 8;
    lauf.E = lauf.s == 0 || lauf.s == 1 || lauf.s == 2;
    lauf.gekruemmt = lauf.Z.m_pCurve != nullptr;

    lauf.F.CopyFrom(m_Verbindung);
    m_Verbindung.Reset();
    lauf.H = !IsOn(lauf.fl, kKeineVerbindung) && ring.GetZeile(-2)->m_nLink != 0;

    VerkuerzeZeile(lauf.Z, ring);
    lauf.u = lauf.Z.GetEndPoint() - lauf.Z.GetStartPoint();
    lauf.u.SetLength(1.0);
    lauf.M = ring.GetZeile(-1);

    if (!lauf.makro) {
        ZeilenWende(lauf, ring);
    }
    ZeilenBereich(lauf);

    if (lauf.Q == lauf.R) {
        lauf.M->m_Vector = m_AktPunkt;
        return 1;
    }

    CFloatArray& positions = m_Positionen;
    positions.RemoveAt(0, positions.GetSize());
    positions.SetAtGrow(0, float(lauf.Q));
    positions.SetAtGrow(1, float(lauf.R));
    m_PositionsArten.RemoveAt(0, m_PositionsArten.GetSize());

    if (lauf.makro && m_AbschnittRecord == 0) {
        PlaceMakroZeile(positions, ring);
        positions.RemoveAt(0, positions.GetSize());
        return 1;
    }

    ZeilenTeilung(lauf, ring);
    ZeilenVerbindungMerken(lauf);
    ZeilenStiche(lauf);

    positions.RemoveAt(0, positions.GetSize());
    // The simple edge kinds start the link at the row's entry point.
    if (m_RandArt <= 2) {
        m_Verbindung.Add(CSFloatVect(lauf.c0, 0));
    }
    for (int i = lauf.u0 + 1; i < m_Stiche.GetSize(); ++i) {
        m_Verbindung.Add(m_Stiche.GetAt(i));
    }
    if (lauf.gekruemmt) {
        m_Verbindung.m_pKurve = std::make_unique<CSpline>();
        m_Verbindung.m_pKurve->CopySegments(*lauf.Z.m_pCurve, 0, -1);
    }
    return 1;
}

// The turn from the previous row, shaped by the edge kind; it may move the
// row's ends in the ring and add stitches.
void CFlaechenParameter::ZeilenWende(ZeilenLauf& lauf, CRasterZeilenRing& ring) {
    const bool noConnect = IsOn(lauf.fl, kKeineVerbindung);
    if (lauf.s == 3 || lauf.D || (lauf.s == 0 && lauf.gekruemmt)) {
        // The turn writes the row's ends straight into its slot, where the
        // corner step and the range read them.
        lauf.U = VerbindeZeilen(ring, lauf.M->m_Line.A, lauf.M->m_Line.B, noConnect, lauf.V);
        if (lauf.V) {
            if (lauf.gekruemmt) {
                lauf.Z.m_dEndPos = lauf.M->m_dEndPos;
            } else {
                lauf.Z.m_Line.B = lauf.M->m_Line.B;
            }
        }
    }
    if ((!noConnect || IsOn(lauf.fl, kDennochVerbinden)) && lauf.D && !lauf.U) {
        EckStartStich(ring, lauf.M->GetStartPoint(), lauf.M->GetEndPoint(), noConnect, lauf.F);
    }
    if (lauf.s == 5) {
        BogenStart(ring);
    } else if (lauf.s == 6) {
        TeileVerbindung(lauf.c0, lauf.M->GetStartPoint(), double(m_RandStichLaenge));
    }
}

// The range [Q, R] of the row: positions on its curve, or lengths from its
// start point; the simple edge kinds start a straight row where the current
// point projects onto it.
void CFlaechenParameter::ZeilenBereich(ZeilenLauf& lauf) {
    CRasterZeile& Z = lauf.Z;
    if (lauf.gekruemmt) {
        lauf.Q = lauf.M->m_dStartPos;
        lauf.R = lauf.V ? lauf.M->m_dEndPos : Z.m_dEndPos;
        if (!lauf.W) {
            double nearest = lauf.Q;
            Z.m_pCurve->GetNearestPos(m_AktPunkt, &nearest, nullptr);
            lauf.Q = nearest;
        }
    } else {
        const bool turnMovesEnds =
            lauf.s == 3 || lauf.s == 4 || lauf.s == 5 || lauf.s == 7 || lauf.s == 8;
        if (!lauf.makro && turnMovesEnds) {
            Z.m_Line = lauf.M->m_Line;
        }
        lauf.Q = 0.0;
        lauf.R = (Z.m_Line.B - Z.m_Line.A).GetLength();
        if (lauf.E) {
            lauf.Q = lauf.u.Dot(m_AktPunkt - Z.m_Line.A);
            if (lauf.Q > lauf.R) {
                lauf.R = lauf.Q + kMindestBereich;
            }
        }
    }
}

// The positions along the row: fringe, template, division lines, the
// division kind and the islands.
void CFlaechenParameter::ZeilenTeilung(ZeilenLauf& lauf, CRasterZeilenRing& ring) {
    CFloatArray& P = m_Positionen;
    CIntArray& K = m_PositionsArten;
    CRasterZeile& Z = lauf.Z;
    const bool underlay = m_AbschnittRecord != 0;

    if (!lauf.W) {
        FransenEnde(P, ring, Z);
    }
    if (!m_SchabloneName.IsEmpty() && !underlay) {
        AddSchablone(P, K, Z);
    }
    if (!lauf.makro && m_TeilungsKurven.GetCount() > 0 && !underlay) {
        AddTeilungslinien(P, K, Z);
    }

    const double rowLength = (lauf.M->GetEndPoint() - lauf.M->GetStartPoint()).GetLength();
    const int n = P.GetUpperBound();
    switch (GetTeilungsArt()) {
        case 1: {
            double start = 0.0;
            double end = rowLength;
            if (lauf.gekruemmt) {
                start = P.GetAt(0);
                end = P.GetAt(1);
            } else if (lauf.E) {
                // The row is stitched from the current point, which sits at
                // position Q: the split is measured from there, not from the
                // row's start point, or it could fall right next to the
                // current point.
                start = P.GetAt(0);
                end = start + (m_AktPunkt - lauf.M->GetEndPoint()).GetLength();
            }
            TeilungEinfach(P, K, Z, m_TeilungWert, start, end);
            break;
        }
        case 2:
            TeilungIrregulaer(P, K, m_MinLaenge, m_MaxLaenge);
            break;
        case 3:
            TeilungRaster(P, K, Z, m_Rhythmus, m_Stichlaenge);
            break;
        case 4:
            TeilungRaster(P, K, Z, 0, m_Stichlaenge);
            break;
        case 5: {
            double start = 0.0;
            double end = rowLength;
            if (lauf.gekruemmt || (lauf.E && P.GetSize() > 1)) {
                start = P.GetAt(0);
                end = P.GetAt(n);
            }
            TeilungLaenge(P, K, Z, m_Stichlaenge, start, end);
            break;
        }
        default:
            break;
    }
    if (!underlay && IsKindOf(RUNTIME_CLASS(COutlineParameter))) {
        AddInseln(P, K, Z);
    }
    K.RemoveAt(0, K.GetSize());
}

// What the row leaves for the next one: where it ended and its range.
void CFlaechenParameter::ZeilenVerbindungMerken(ZeilenLauf& lauf) {
    const CFloatArray& P = m_Positionen;
    const int n = P.GetUpperBound();
    lauf.M->m_Vector = lauf.M->GetStartPoint() + lauf.u * double(P.GetAt(n));
    m_Verbindung.m_MehrAlsZweiPositionen = P.GetSize() > 2 ? 1 : 0;
    m_Verbindung.m_Enden = CFloatRect(lauf.Z.GetStartPoint(), lauf.Z.GetEndPoint());
    m_Verbindung.m_StartPos = lauf.Q;
    m_Verbindung.m_EndePos = lauf.R;
    m_Verbindung.m_Flags = int32_t(lauf.Z.m_nFlags);
}

CFloatVect CFlaechenParameter::ZeilenPunkt(const ZeilenLauf& lauf, double position) const {
    if (lauf.gekruemmt) {
        return lauf.Z.m_pCurve->GetPoint(position, -1);
    }
    if (lauf.E) {
        return lauf.c + lauf.a * (position - lauf.q0);
    }
    return lauf.Z.m_Line.A + lauf.u * position;
}

// The stitches of the row at its positions.
void CFlaechenParameter::ZeilenStiche(ZeilenLauf& lauf) {
    CFloatArray& P = m_Positionen;
    const int n = P.GetUpperBound();
    const uint32_t fl = lauf.fl;

    // Corner turns leave the row's last position to the next row's corner.
    const int t = (lauf.D && !IsOn(fl, kLaufEnde)) ? n - 1 : n;
    const bool mayskipFirst =
        (lauf.D || lauf.E || lauf.H) &&
        (!IsOn(fl, kKeineVerbindung) || IsOn(fl, kStartFlaeche) || IsOn(fl, kDennochVerbinden));

    CSFloatVectArray* rasterLine = nullptr;
    if (m_pRasterlinien != nullptr) {
        rasterLine = new CSFloatVectArray;
        m_pRasterlinien->AddTail(rasterLine);
    }

    // A projected straight row runs from the current point (position Q) to
    // its end point (position R). Measured from Q as the positions hold it,
    // so that Q gives the current point exactly; a range that vanishes in
    // the positions' precision stays at the current point.
    lauf.c = m_AktPunkt;
    if (!lauf.gekruemmt && lauf.E) {
        lauf.q0 = float(lauf.Q);
        const double span = std::fabs(double(float(lauf.R)) - lauf.q0);
        lauf.a = span > 0.0 ? (lauf.Z.m_Line.B - lauf.c) / span : CFloatVect(0, 0);
    }

    const double m = double(m_MinStichlaenge);
    const uint8_t division = GetTeilungsArt();
    int sigma = 1;
    bool firstStitch = true;
    for (int i = 0; i <= t; ++i) {
        CFloatVect d = ZeilenPunkt(lauf, P.GetAt(i));

        if (m_DeckstichSwing != 0) {
            sigma = -sigma;
            const int64_t g = m_DeckstichSwing;
            const int64_t amount =
                m_AbschnittRecord != 0 ? g * sigma : int64_t(CrtRand()) * g * sigma / CRT_RAND_MAX;
            CFloatVect normal = lauf.gekruemmt
                                    ? lauf.Z.m_pCurve->GetTangent(P.GetAt(i), -1).GetNormal()
                                    : lauf.u.GetNormal();
            normal.SetLength(1.0);
            d += normal * double(amount);
        }

        if (lauf.gekruemmt && IsOn(fl, kStartFlaeche) && i == t &&
            (d - m_EndPunkt).GetLength() < kEndpunktFang) {
            d = m_EndPunkt;
        }

        if (i == 0 && mayskipFirst) {
            const CFloatVect last = GetLastStich();
            const bool skip = t < 1 ||
                              (ZeilenPunkt(lauf, P.GetAt(1)) - last).GetLength() <=
                                  double(GetNennStichlaenge()) + m ||
                              (d - last).GetLength() < m ||
                              (!lauf.gekruemmt && m_AbschnittRecord != 0) || division == 0 ||
                              division == 1;
            if (skip) {
                continue;
            }
        }

        CIntVect rounded;
        rounded.SetRounded(d);
        CIntVect roundedCurrent;
        roundedCurrent.SetRounded(m_AktPunkt);
        if (rounded.x != roundedCurrent.x || rounded.y != roundedCurrent.y) {
            if (firstStitch && PruefeKurzLang(d, P, i, lauf.F, lauf.U, lauf.Z)) {
                continue;
            }
            AddStichDirekt(d, 0, false);
            if (rasterLine != nullptr) {
                rasterLine->Add(CSFloatVect(d, 2));
            }
            firstStitch = false;
        }
        m_AktPunkt = d;
        m_ArbeitsPos = kKeinePos;
    }
}
