// The working stitch array of a fill and the placement of the fill rows.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "geometry/FloatRect.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "platform/core/CrtRand.h"
#include "platform/core/Exceptions.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/rows/RowPositionsShared.h"
#include "plenmora/rows/ZeilenLauf.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A current point this near the start of the next row, and not behind it,
// lies on the row's start contour (the last row ended there).
constexpr double kNaheAmZeilenStart = 10.0;

bool IsOn(uint32_t flags, uint32_t flag) {
    return (flags & flag) != 0;
}

// CIntVect::SetRounded for the stitch loop: within this range the rounding
// half away from zero is the truncation of x plus or minus one half, which
// a plain conversion gives; beyond it, and for what is not a number, the
// full rounding with its limits.
constexpr double kRowPlacementSchnellRunden = 1e9;

int RowPlacementRunden(float value) {
    const double x = value;
    if (std::fabs(x) < kRowPlacementSchnellRunden) {
        return int(x > 0 ? x + 0.5 : x - 0.5);
    }
    return RoundFloatToInt(value);
}

// Whether v.GetLength() <= limit (orEqual) or < limit. The length lies within
// an ulp or two of the root of v's square, which is exact but for one
// rounding: where the square lies clearly off the limit's, it tells, and the
// root is taken only near the limit.
constexpr double kRowPlacementQuadratBand = 1e-9;

bool RowPlacementKuerzer(const CFloatVect& v, double limit, bool orEqual) {
    const double square = double(v.x) * v.x + double(v.y) * v.y;
    if (limit > 0.0 && std::isfinite(limit) && std::isfinite(square)) {
        const double limitSquare = limit * limit;
        if (square < limitSquare * (1.0 - kRowPlacementQuadratBand)) {
            return true;
        }
        if (square > limitSquare * (1.0 + kRowPlacementQuadratBand)) {
            return false;
        }
    }
    const double length = v.GetLength();
    return orEqual ? length <= limit : length < limit;
}

// Empties a position or kind array and keeps its block; an empty one is
// left alone.
template <class Array>
void RowPlacementLeeren(Array& array) {
    if (array.GetSize() > 0) {
        array.RemoveAt(0, array.GetSize());
    }
}

inline CIntVect RowPlacementGerundet(const CFloatVect& v) {
    const double x = v.x;
    const double y = v.y;
    if (std::fabs(x) < kRowPlacementSchnellRunden && std::fabs(y) < kRowPlacementSchnellRunden) {
        // RowPlacementRunden on both without its branches: one half with the
        // sign of the value is what it adds (a zero of either sign truncates
        // to 0 both ways).
        return CIntVect(int16_t(int(x + std::copysign(0.5, x))),
                        int16_t(int(y + std::copysign(0.5, y))));
    }
    return CIntVect(int16_t(RowPlacementRunden(v.x)), int16_t(RowPlacementRunden(v.y)));
}

// Points whose coordinates lie below this size round (RowPlacementGerundet)
// within the 16-bit range without wrapping, and two of them that round
// alike lie within one unit of each other in both coordinates.
constexpr float kRowPlacementKleineKoordinate = 16384.0f;

// False also for a coordinate that is not a number.
inline bool RowPlacementKlein(const CFloatVect& v) {
    // Both tests made, without a branch.
    return (std::fabs(v.x) < kRowPlacementKleineKoordinate) &
           (std::fabs(v.y) < kRowPlacementKleineKoordinate);
}

// Whether two small points lie more than one unit apart in a coordinate:
// then they round to different points. A rounded difference above 1 means
// a true one above 1, as 1 is a float.
inline bool RowPlacementWeit(const CFloatVect& a, const CFloatVect& b) {
    return (std::fabs(a.x - b.x) > 1.0f) | (std::fabs(a.y - b.y) > 1.0f);
}

// Whether the points base + way x t of a straight row, t running from
// firstT to lastT by steps (t less the one before) that all lie within
// [stepLow, stepHigh] and are numbers, are all small (RowPlacementKlein) and
// each more than a unit from the one before in a coordinate (without steps,
// when anyStep is false, only the first holds that need). The steps all
// having one sign, every t lies between the two ends, and so does every
// exact point's coordinate: the ends bound them. Each float point lies
// within 0.002 of its exact one (the product and the sum each rounded to
// float, below 16000 in size), so each step of the point along the larger
// way coordinate lies within 0.006 of the exact step, the margins below.
constexpr double kRowPlacementSchrittKlein = 16000.0;
constexpr double kRowPlacementSchrittWeit = 1.02;

inline bool RowPlacementWeiteSchritte(const CFloatVect& way, const CFloatVect& base, double firstT,
                                      double lastT, bool anyStep, double stepLow, double stepHigh) {
    const double wx = std::fabs(double(way.x));
    const double wy = std::fabs(double(way.y));
    const double reach = std::max(std::fabs(firstT), std::fabs(lastT));
    // False for what is not a number, as every comparison is.
    if (!(std::fabs(double(base.x)) + wx * reach <= kRowPlacementSchrittKlein &&
          std::fabs(double(base.y)) + wy * reach <= kRowPlacementSchrittKlein)) {
        return false;
    }
    if (!anyStep) {
        return true;
    }
    double least = 0.0;
    if (stepLow > 0.0) {
        least = stepLow;
    } else if (stepHigh < 0.0) {
        least = -stepHigh;
    } else {
        return false;
    }
    return std::max(wx, wy) * least > kRowPlacementSchrittWeit;
}

// The points base + way x (positions[i] - offset) of a straight row, from
// `from` to `to` (from <= to), each written as a stitch; whether each is one:
// the first rounds elsewhere than `roundedCurrent` (which the current point
// left, and which need not be its own rounding), and each later one lies more
// than a unit from the one before, all of them small. `last` is left at the
// last point. The arithmetic is that of the vector operators: the product in
// double, rounded to float, then the float sum; the two coordinates go side
// by side.
bool RowPlacementWeiteStiche(const float* positions, int from, int to, const CFloatVect& base,
                             const CFloatVect& way, double offset, CIntVect roundedCurrent,
                             CFloatVect& last, CSFloatVect* out) {
    const CFloatVect first = base + way * (double(positions[from]) - offset);
    *out++ = CSFloatVect(first, 0);
    const CIntVect rounded = RowPlacementGerundet(first);
    bool allFar = (rounded.x != roundedCurrent.x || rounded.y != roundedCurrent.y) &&
                  RowPlacementKlein(first);
    last = first;
#if defined(__SSE2__)
    const __m128d wayPair = _mm_setr_pd(way.x, way.y);
    const __m128d wayX = _mm_set1_pd(way.x);
    const __m128d wayY = _mm_set1_pd(way.y);
    const __m128d offsetPair = _mm_set1_pd(offset);
    const __m128 basePair = _mm_setr_ps(base.x, base.y, 0.0f, 0.0f);
    const __m128 baseQuad = _mm_setr_ps(base.x, base.y, base.x, base.y);
    const double firstT = double(positions[from]) - offset;
    // The last point in lanes 2 and 3, and its position less the offset in
    // lane 1.
    __m128 previous = _mm_setr_ps(0.0f, 0.0f, first.x, first.y);
    __m128d previousT = _mm_set1_pd(firstT);
    // Instead of testing every point, the steps between the positions are
    // kept (their least and greatest, and whether one is not a number):
    // RowPlacementWeiteSchritte tells from them and the two ends that every
    // point is small and lies more than a unit from the one before.
    __m128d stepLow = _mm_set1_pd(HUGE_VAL);
    __m128d stepHigh = _mm_set1_pd(-HUGE_VAL);
    __m128d unordered = _mm_setzero_pd();
    int i = from + 1;
    // Two points at a time, the first in lanes 0 and 1, the second in 2 and
    // 3: both positions widened and moved by the offset together, the x and
    // the y products of the two each in one step.
    for (; i < to; i += 2) {
        const __m128d t = _mm_sub_pd(_mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(
                                         reinterpret_cast<const __m128i*>(positions + i)))),
                                     offsetPair);
        const __m128 d = _mm_add_ps(
            _mm_unpacklo_ps(_mm_cvtpd_ps(_mm_mul_pd(wayX, t)), _mm_cvtpd_ps(_mm_mul_pd(wayY, t))),
            baseQuad);
        const __m128d step = _mm_sub_pd(t, _mm_shuffle_pd(previousT, t, 1));
        stepLow = _mm_min_pd(stepLow, step);
        stepHigh = _mm_max_pd(stepHigh, step);
        unordered = _mm_or_pd(unordered, _mm_cmpunord_pd(step, step));
        _mm_storel_pi(reinterpret_cast<__m64*>(out), d);
        out->kind = 0;
        _mm_storeh_pi(reinterpret_cast<__m64*>(out + 1), d);
        out[1].kind = 0;
        out += 2;
        previous = d;
        previousT = t;
    }
    // The last point in lanes 0 and 1.
    previous = _mm_movehl_ps(previous, previous);
    for (; i <= to; ++i) {
        const __m128d t = _mm_set1_pd(double(positions[i]) - offset);
        const __m128 d = _mm_add_ps(_mm_cvtpd_ps(_mm_mul_pd(wayPair, t)), basePair);
        const __m128d step = _mm_sub_pd(t, _mm_unpackhi_pd(previousT, previousT));
        stepLow = _mm_min_pd(stepLow, step);
        stepHigh = _mm_max_pd(stepHigh, step);
        unordered = _mm_or_pd(unordered, _mm_cmpunord_pd(step, step));
        _mm_storel_pi(reinterpret_cast<__m64*>(out), d);
        out->kind = 0;
        ++out;
        previous = d;
        previousT = t;
    }
    const double lastT = _mm_cvtsd_f64(_mm_unpackhi_pd(previousT, previousT));
    allFar =
        allFar && _mm_movemask_pd(unordered) == 0 &&
        RowPlacementWeiteSchritte(
            way, base, firstT, lastT, to > from,
            std::min(_mm_cvtsd_f64(stepLow), _mm_cvtsd_f64(_mm_unpackhi_pd(stepLow, stepLow))),
            std::max(_mm_cvtsd_f64(stepHigh), _mm_cvtsd_f64(_mm_unpackhi_pd(stepHigh, stepHigh))));
    last =
        CFloatVect(_mm_cvtss_f32(previous), _mm_cvtss_f32(_mm_shuffle_ps(previous, previous, 1)));
#else
    for (int i = from + 1; i <= to; ++i) {
        const CFloatVect d = base + way * (double(positions[i]) - offset);
        *out++ = CSFloatVect(d, 0);
        allFar = allFar & RowPlacementKlein(d) & RowPlacementWeit(d, last);
        last = d;
    }
#endif
    return allFar;
}

}  // namespace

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
    // The output holds nothing of its own: it takes the stitches' block
    // instead of a copy of it, which ClearStiche would free right after.
    output.TakeElements(m_Stiche);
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
    m_VerbindungsGerade.Vergessen();
    ZeilenLauf lauf(m_VorigeVerbindung);
    ZeilenBeginnen(lauf, ring);
    if (!lauf.m_bMakro) {
        ZeilenWende(lauf, ring);
    }
    // The simple edge kinds sew a straight row from where the last one
    // ended, slanting across to the row's own end. Where a contour comes
    // between the two rows (a hole the last row only just cut into), the
    // slant would cut into it: such a row runs along its own line instead.
    // The row's end contour is met at the end; its start contour is left
    // where the current point lies next to the row start, on it.
    if (lauf.m_bProjizierterStart && !lauf.m_bGekruemmt && !lauf.m_bMakro) {
        const CRasterZeile& z = lauf.m_Zeile;
        const bool nearStart = (m_AktPunkt - z.m_Line.A).GetLength() <= kNaheAmZeilenStart &&
                               lauf.m_Richtung.Dot(m_AktPunkt - z.m_Line.A) >= 0.0;
        if (KreuztFuellKontur(m_AktPunkt, z.m_Line.B, nearStart ? z.m_StartCurvePos.tag : -1,
                              z.m_EndCurvePos.tag)) {
            lauf.m_bProjizierterStart = false;
        }
    }
    ZeilenBereich(lauf);

    if (lauf.m_BereichStart == lauf.m_BereichEnde) {
        lauf.m_pRingZeile->m_Vector = m_AktPunkt;
        return 1;
    }

    // The positions and kinds are emptied after every row, keeping their
    // blocks.
    CFloatArray& positions = m_Positionen;
    RowPlacementLeeren(positions);
    if (float* const ends = positions.AppendForOverwrite(2)) {
        ends[0] = float(lauf.m_BereichStart);
        ends[1] = float(lauf.m_BereichEnde);
    }
    RowPlacementLeeren(m_PositionsArten);

    if (lauf.m_bMakro && m_AbschnittRecord == 0) {
        PlaceMakroZeile(positions, ring);
        RowPlacementLeeren(positions);
        return 1;
    }

    ZeilenTeilung(lauf, ring);
    ZeilenVerbindungMerken(lauf);
    ZeilenStiche(lauf);

    RowPlacementLeeren(positions);
    // The link is empty since the row began, its block kept.
    ZeilenVerbindungWeitergeben(lauf);
    return 1;
}

// Takes the row out of the ring, after moving its ends while it still waits
// there, and with it what the previous row left.
void CFlaechenParameter::ZeilenBeginnen(ZeilenLauf& lauf, CRasterZeilenRing& ring) {
    lauf.m_EintrittsPunkt = m_AktPunkt;
    lauf.m_LetzterAlterStich = m_Stiche.GetUpperBound();
    lauf.m_bMakro = m_pMakroKurve != nullptr && m_pMakroKurve->GetSize() > 0;
    lauf.m_Flags = ring.GetZeile(0)->m_nFlags;

    if (!lauf.m_bMakro && m_AbschnittRecord == 0) {
        PullKompensation(ring);
    }
    if (!lauf.m_bMakro && GetRandArt() == RandArt::Bogen) {
        BogenEnden(ring);
    }

    ring.Pop(lauf.m_Zeile);
    if (m_pAbschnitte != nullptr) {
        m_pAbschnitte->AddTail(CRasterlinienAbschnitt::FromZeile(lauf.m_Zeile).release());
    }

    lauf.SetRandArt(lauf.m_bMakro ? RandArt::Kontur : GetRandArt());
    lauf.m_bGekruemmt = lauf.m_Zeile.m_pCurve != nullptr;

    // The link goes to the row as it is; the link before it, emptied with
    // its block kept, takes this row's points.
    lauf.m_VorigeVerbindung.Tausche(m_Verbindung);
    m_Verbindung.Reset();
    lauf.m_bVorigeVerkuerzt =
        !IsOn(lauf.m_Flags, kKeineVerbindung) && ring.GetZeile(-2)->m_nLink != 0;

    VerkuerzeZeile(lauf.m_Zeile, ring);
    lauf.m_Richtung =
        RowPositionen::ZeilenEinheit(lauf.m_Zeile.GetEndPoint() - lauf.m_Zeile.GetStartPoint());
    lauf.m_pRingZeile = ring.GetZeile(-1);
}

// The turn from the previous row, shaped by the edge kind; it may move the
// row's ends in the ring and add stitches.
void CFlaechenParameter::ZeilenWende(ZeilenLauf& lauf, CRasterZeilenRing& ring) {
    const bool noConnect = IsOn(lauf.m_Flags, kKeineVerbindung);
    CRasterZeile& slot = *lauf.m_pRingZeile;
    if (lauf.m_RandArt == RandArt::Kontur || lauf.m_bEckWende ||
        (lauf.m_RandArt == RandArt::Einfach && lauf.m_bGekruemmt)) {
        // The turn writes the row's ends straight into its slot, where the
        // corner step and the range read them.
        lauf.m_bStartVerbunden =
            VerbindeZeilen(ring, slot.m_Line.A, slot.m_Line.B, noConnect, lauf.m_bEndeVerschoben);
        if (lauf.m_bEndeVerschoben) {
            if (lauf.m_bGekruemmt) {
                lauf.m_Zeile.m_dEndPos = slot.m_dEndPos;
            } else {
                lauf.m_Zeile.m_Line.B = slot.m_Line.B;
            }
        }
    }
    if ((!noConnect || IsOn(lauf.m_Flags, kDennochVerbinden)) && lauf.m_bEckWende &&
        !lauf.m_bStartVerbunden) {
        EckStartStich(ring, slot.GetStartPoint(), slot.GetEndPoint(), noConnect,
                      lauf.m_VorigeVerbindung);
    }
    if (lauf.m_RandArt == RandArt::Bogen) {
        BogenStart(ring);
    } else if (lauf.m_RandArt == RandArt::Geteilt) {
        TeileWende(ring, lauf.m_EintrittsPunkt, slot.GetStartPoint(), double(m_RandStichLaenge));
    }
}

// The range of the row: positions on its curve, or lengths from its start
// point; the simple edge kinds start a straight row where the current point
// projects onto it.
void CFlaechenParameter::ZeilenBereich(ZeilenLauf& lauf) {
    CRasterZeile& row = lauf.m_Zeile;
    const CRasterZeile& slot = *lauf.m_pRingZeile;
    if (lauf.m_bGekruemmt) {
        lauf.m_BereichStart = slot.m_dStartPos;
        lauf.m_BereichEnde = lauf.m_bEndeVerschoben ? slot.m_dEndPos : row.m_dEndPos;
        if (!lauf.m_bOhneFransen) {
            double nearest = lauf.m_BereichStart;
            row.m_pCurve->GetNearestPos(m_AktPunkt, &nearest, nullptr);
            lauf.m_BereichStart = nearest;
        }
    } else {
        if (!lauf.m_bMakro && IsWendeMitEnden(lauf.m_RandArt)) {
            row.m_Line = slot.m_Line;
        }
        lauf.m_BereichStart = 0.0;
        lauf.m_BereichEnde = RowPositionen::ZeilenLaenge(row.m_Line.B - row.m_Line.A);
        if (lauf.m_bProjizierterStart) {
            lauf.m_BereichStart = lauf.m_Richtung.Dot(m_AktPunkt - row.m_Line.A);
            if (lauf.m_BereichStart > lauf.m_BereichEnde) {
                lauf.m_BereichEnde = lauf.m_BereichStart + kMindestBereich;
            }
        }
    }
}

// The positions along the row: fringe, template, division lines, the
// division kind and the islands.
void CFlaechenParameter::ZeilenTeilung(ZeilenLauf& lauf, CRasterZeilenRing& ring) {
    CFloatArray& P = m_Positionen;
    CIntArray& K = m_PositionsArten;
    CRasterZeile& row = lauf.m_Zeile;
    const CRasterZeile& slot = *lauf.m_pRingZeile;
    const bool underlay = m_AbschnittRecord != 0;

    if (!lauf.m_bOhneFransen) {
        FransenEnde(P, ring, row);
    }
    if (!m_SchabloneName.IsEmpty() && !underlay) {
        AddSchablone(P, K, row);
    }
    if (!lauf.m_bMakro && m_TeilungsKurven.GetCount() > 0 && !underlay) {
        AddTeilungslinien(P, K, row);
    }

    // The length of the row in its slot, which only the kinds that divide
    // the row's own span read.
    const auto rowLength = [&slot] {
        return RowPositionen::ZeilenLaenge(slot.GetEndPoint() - slot.GetStartPoint());
    };
    const int n = P.GetUpperBound();
    switch (GetTeilung()) {
        case TeilungsArt::Einfach: {
            double start = 0.0;
            double end = rowLength();
            if (lauf.m_bGekruemmt) {
                start = P.GetAt(0);
                end = P.GetAt(1);
            } else if (lauf.m_bProjizierterStart) {
                // The row is stitched from the current point, which sits at
                // the range start: the split is measured from there, not from
                // the row's start point, or it could fall right next to the
                // current point.
                start = P.GetAt(0);
                end = start + (m_AktPunkt - slot.GetEndPoint()).GetLength();
            }
            TeilungEinfach(P, K, row, m_TeilungWert, start, end);
            break;
        }
        case TeilungsArt::Irregulaer:
            TeilungIrregulaer(P, K, m_MinLaenge, m_MaxLaenge);
            break;
        case TeilungsArt::RasterRhythmus:
            TeilungRaster(P, K, row, m_Rhythmus, m_Stichlaenge);
            break;
        case TeilungsArt::RasterVerschiebung:
            TeilungRaster(P, K, row, 0, m_Stichlaenge);
            break;
        case TeilungsArt::Laenge: {
            double start = 0.0;
            double end = rowLength();
            if (lauf.m_bGekruemmt || (lauf.m_bProjizierterStart && P.GetSize() > 1)) {
                start = P.GetAt(0);
                end = P.GetAt(n);
            }
            TeilungLaenge(P, K, row, m_Stichlaenge, start, end);
            break;
        }
        default:
            break;
    }
    if (!underlay) {
        AddInseln(P, K, row);
    }
    RowPlacementLeeren(K);
}

// What the row leaves for the next one: where it ended and its range.
void CFlaechenParameter::ZeilenVerbindungMerken(ZeilenLauf& lauf) {
    const CFloatArray& P = m_Positionen;
    const int n = P.GetUpperBound();
    CRasterZeile& slot = *lauf.m_pRingZeile;
    slot.m_Vector = slot.GetStartPoint() + lauf.m_Richtung * double(P.GetAt(n));
    m_Verbindung.m_MehrAlsZweiPositionen = P.GetSize() > 2 ? 1 : 0;
    m_Verbindung.m_Enden = CFloatRect(lauf.m_Zeile.GetStartPoint(), lauf.m_Zeile.GetEndPoint());
    m_Verbindung.m_StartPos = lauf.m_BereichStart;
    m_Verbindung.m_EndePos = lauf.m_BereichEnde;
    m_Verbindung.m_Flags = int32_t(lauf.m_Zeile.m_nFlags);
}

// The stitches of the row at its positions.
void CFlaechenParameter::ZeilenStiche(ZeilenLauf& lauf) {
    CFloatArray& P = m_Positionen;
    const int n = P.GetUpperBound();
    const uint32_t fl = lauf.m_Flags;

    // Corner turns leave the row's last position to the next row's corner.
    const int t = (lauf.m_bEckWende && !IsOn(fl, kLaufEnde)) ? n - 1 : n;
    const bool mayskipFirst =
        (lauf.m_bEckWende || lauf.m_bProjizierterStart || lauf.m_bVorigeVerkuerzt) &&
        (!IsOn(fl, kKeineVerbindung) || IsOn(fl, kStartFlaeche) || IsOn(fl, kDennochVerbinden));

    CSFloatVectArray* rasterLine = nullptr;
    if (m_pRasterlinien != nullptr) {
        rasterLine = new CSFloatVectArray;
        m_pRasterlinien->AddTail(rasterLine);
    }

    // A projected straight row runs from the current point (the range start)
    // to its end point (the range end). Measured from the range start as the
    // positions hold it, so that it gives the current point exactly; a range
    // that vanishes in the positions' precision stays at the current point.
    lauf.m_StichStart = m_AktPunkt;
    if (!lauf.m_bGekruemmt && lauf.m_bProjizierterStart) {
        lauf.m_PositionAmStichStart = float(lauf.m_BereichStart);
        const double span =
            std::fabs(double(float(lauf.m_BereichEnde)) - lauf.m_PositionAmStichStart);
        lauf.m_WegProPosition =
            span > 0.0 ? (lauf.m_Zeile.m_Line.B - lauf.m_StichStart) / span : CFloatVect(0, 0);
    }

    const double m = double(m_MinStichlaenge);
    const bool divided = IsLaengenTeilung(GetTeilung());
    int sigma = 1;
    bool firstStitch = true;
    // The current point rounded, kept while the current point stays the
    // same bits (it mostly is the last stitch's point).
    CFloatVect roundedPoint = m_AktPunkt;
    CIntVect roundedCurrent = RowPlacementGerundet(m_AktPunkt);
    // A straight row without swing and without a raster line to record only
    // adds its points once its first stitch stands (or, without the
    // short-long rule, once its first position is passed or kept): the rest
    // of the row goes to ZeilenRestStiche.
    const bool plainRest = !lauf.m_bGekruemmt && m_DeckstichSwing == 0 && rasterLine == nullptr;
    // The point of the second position, which the first one's skip test
    // reads and the next pass starts with.
    bool secondKnown = false;
    CFloatVect second;
    // Whether the first position, at point d, is left out: the row would
    // start with a stitch too short, or its second position lies near
    // enough to the last stitch. The tests have no effects of their own:
    // the flags go first, then the first point, which mostly is the last
    // stitch itself, and only then is the second point made.
    const auto skipFirst = [&](const CFloatVect& d) {
        if (t < 1 || !divided || (!lauf.m_bGekruemmt && m_AbschnittRecord != 0)) {
            return true;
        }
        const CFloatVect last = GetLastStich();
        if (RowPlacementKuerzer(d - last, m, false)) {
            return true;
        }
        second = lauf.PunktBei(P.GetAt(1));
        secondKnown = true;
        return RowPlacementKuerzer(second - last, double(GetNennStichlaenge()) + m, true);
    };
    int i = 0;
    // Without the short-long rule, the first stitch of such a row is placed
    // as the rest are: it is made where the rounding moves, and until it is
    // every position only moves the current point.
    if (plainRest && m_bMitKurzLangRegel == 0) {
        if (t >= 0 && mayskipFirst && skipFirst(lauf.PunktBei(P.GetAt(0)))) {
            i = 1;
        }
        if (i <= t) {
            ZeilenRestStiche(lauf, i, t, roundedCurrent);
        }
        return;
    }
    for (; i <= t; ++i) {
        if (plainRest && !firstStitch) {
            break;
        }
        CFloatVect d = i == 1 && secondKnown ? second : lauf.PunktBei(P.GetAt(i));

        if (m_DeckstichSwing != 0) {
            sigma = -sigma;
            const int64_t g = m_DeckstichSwing;
            const int64_t amount =
                m_AbschnittRecord != 0 ? g * sigma : int64_t(CrtRand()) * g * sigma / CRT_RAND_MAX;
            CFloatVect normal = lauf.m_bGekruemmt
                                    ? lauf.m_Zeile.m_pCurve->GetTangent(P.GetAt(i), -1).GetNormal()
                                    : lauf.m_Richtung.GetNormal();
            normal.SetLength(1.0);
            d += normal * double(amount);
        }

        if (lauf.m_bGekruemmt && IsOn(fl, kStartFlaeche) && i == t &&
            (d - m_EndPunkt).GetLength() < kEndpunktFang) {
            d = m_EndPunkt;
        }

        if (i == 0 && mayskipFirst && skipFirst(d)) {
            continue;
        }

        const CIntVect rounded = RowPlacementGerundet(d);
        if (std::bit_cast<uint64_t>(roundedPoint) != std::bit_cast<uint64_t>(m_AktPunkt)) {
            roundedPoint = m_AktPunkt;
            roundedCurrent = RowPlacementGerundet(m_AktPunkt);
        }
        if (rounded.x != roundedCurrent.x || rounded.y != roundedCurrent.y) {
            // Without the short-long rule the test leaves everything alone.
            if (firstStitch && m_bMitKurzLangRegel != 0 &&
                PruefeKurzLang(d, P, i, lauf.m_VorigeVerbindung, lauf.m_bStartVerbunden,
                               lauf.m_Zeile)) {
                continue;
            }
            AddStichDirekt(d, 0, false);
            if (rasterLine != nullptr) {
                rasterLine->Add(CSFloatVect(d, 2));
            }
            firstStitch = false;
        }
        m_AktPunkt = d;
        roundedPoint = d;
        roundedCurrent = rounded;
        m_ArbeitsPos = kKeinePos;
    }
    if (i <= t) {
        ZeilenRestStiche(lauf, i, t, roundedCurrent);
    }
}

// The stitches of a straight row without swing from position `from` to `to`,
// the current point rounded to `roundedCurrent` (the last position's point
// once the row's first stitch stands): the steps of ZeilenStiche's loop that
// still apply, with what does not change along the row held in locals. Every
// position sets the current point; a stitch where its rounding moves. Where
// the points keep to their line, it is noted for the row's link
// (m_VerbindungsGerade).
void CFlaechenParameter::ZeilenRestStiche(const ZeilenLauf& lauf, int from, int to,
                                          CIntVect roundedCurrent) {
    // PunktBei of a straight row: base + way x (position - offset), the
    // offset 0 giving the position itself for a row from its start point.
    const bool projected = lauf.m_bProjizierterStart;
    const CFloatVect base = projected ? lauf.m_StichStart : lauf.m_Zeile.m_Line.A;
    const CFloatVect way = projected ? lauf.m_WegProPosition : lauf.m_Richtung;
    const double offset = projected ? lauf.m_PositionAmStichStart : 0.0;
    const float* const positions = &m_Positionen.ElementAt(0);
    // Room for a stitch at every position, taken once and written as the
    // stitches come; what stays unused is given back at the end.
    const int first = m_Stiche.GetSize();
    CSFloatVect* const stitches = m_Stiche.AppendForOverwrite(to - from + 1);
    if (stitches == nullptr) {
        return;  // no positions, or a list that takes no points
    }
    // Mostly every point lies more than a unit from the one before: a first
    // pass writes every point as a stitch and tells whether that held
    // throughout; where it did not, the pass after it writes them again.
    // The stitches keep to the line base + t x way where all of them, and
    // the base, are small (ZeilenStichGerade).
    const bool lineFit = RowPlacementKlein(base) && ZeilenStichGerade::IsTauglicheRichtung(way);
    const auto keepLine = [&](bool allSmall) {
        if (lineFit && allSmall) {
            m_VerbindungsGerade.m_Erster = first;
            m_VerbindungsGerade.m_Basis = base;
            m_VerbindungsGerade.m_Weg = way;
        }
    };
    {
        CFloatVect last;
        if (RowPlacementWeiteStiche(positions, from, to, base, way, offset, roundedCurrent, last,
                                    stitches)) {
            m_AktPunkt = last;
            m_ArbeitsPos = kKeinePos;
            keepLine(true);
            return;
        }
    }
    CSFloatVect* out = stitches;
    CFloatVect d = m_AktPunkt;
    // roundedCurrent is what the previous point left; after the first point
    // it is that point's rounding, and where a point moves on from the one
    // before by more than one unit it rounds elsewhere for sure: the
    // roundings are made only where the step is shorter. The first point is
    // always compared with the rounding it was given, which a turn that
    // moved the current point leaves from before the move.
    CFloatVect previous = m_AktPunkt;
    bool roundedKnown = true;
    bool previousSmall = false;
    bool allSmall = true;
    for (int i = from; i <= to; ++i) {
        d = base + way * (double(positions[i]) - offset);
        const bool small = RowPlacementKlein(d);
        allSmall = allSmall && small;
        if (small && previousSmall && RowPlacementWeit(d, previous)) {
            *out++ = CSFloatVect(d, 0);
            roundedKnown = false;
        } else {
            if (!roundedKnown) {
                roundedCurrent = RowPlacementGerundet(previous);
            }
            const CIntVect rounded = RowPlacementGerundet(d);
            if (rounded.x != roundedCurrent.x || rounded.y != roundedCurrent.y) {
                *out++ = CSFloatVect(d, 0);
            }
            roundedCurrent = rounded;
            roundedKnown = true;
        }
        previous = d;
        previousSmall = small;
    }
    m_Stiche.RemoveFrom(first + int(out - stitches));
    m_AktPunkt = d;
    m_ArbeitsPos = kKeinePos;
    keepLine(allSmall);
}

// What the next row's turn reads of this one: its stitches (for the simple
// edge kinds from the row's entry point on) and its curve.
void CFlaechenParameter::ZeilenVerbindungWeitergeben(const ZeilenLauf& lauf) {
    const bool withEntry = IsEinfacherRand(GetRandArt());
    // The entry point and the row's stitches appended in one block.
    const int first = lauf.m_LetzterAlterStich + 1;
    const CSFloatVect* stitches = m_Stiche.GetData();
    const int count = stitches != nullptr ? std::max(m_Stiche.GetSize() - first, 0) : 0;
    const int added = count + (withEntry ? 1 : 0);
    // The row's line from stitch to link indices; the link holds the
    // stitches from `first` on.
    if (m_VerbindungsGerade.m_Erster >= 0) {
        m_VerbindungsGerade.m_Erster =
            std::max(m_VerbindungsGerade.m_Erster - first, 0) + (withEntry ? 1 : 0);
        m_VerbindungsGerade.m_Anzahl = m_Verbindung.GetSize() + added;
    }
    CSFloatVect* linked = added > 0 ? m_Verbindung.AppendForOverwrite(added) : nullptr;
    if (linked != nullptr) {
        if (withEntry) {
            *linked++ = CSFloatVect(lauf.m_EintrittsPunkt, 0);
        }
        if (count > 0) {
            std::memcpy(static_cast<void*>(linked), stitches + first,
                        size_t(count) * sizeof(CSFloatVect));
        }
    }
    if (lauf.m_bGekruemmt) {
        m_Verbindung.m_pKurve = std::make_unique<CSpline>();
        m_Verbindung.m_pKurve->CopySegments(*lauf.m_Zeile.m_pCurve, 0, -1);
    }
}
