// The short-long rule: the first stitch of a row must not have nearly the
// length of the last stitch before it, or the turns of neighbouring rows line
// up into a visible ridge.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "geometry/Spline.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/rows/RowTurnHelpers.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace row_turn;

// Stitches whose lengths differ by less than this are too alike.
constexpr double kLaengenAbstand = 8.0;
// A candidate this much shorter than the last stitch is different enough.
constexpr double kAehnlich = 0.9;

// Half the rhythm's shift of a rhythm division; a rhythm of 0 shifts nothing.
double RhythmusVersatz(double nominal, int16_t rhythm) {
    if (rhythm == 0) {
        return 0.0;
    }
    return nominal / (2.0 * std::abs(int(rhythm)));
}

// The point of a position of the row being placed, as the placement computes
// it: on the row curve, from the current point on a row whose start is
// projected (the simple edge kinds), else from the row's start point.
CFloatVect PositionsPunkt(const CFlaechenParameter& p, const CRasterZeile& row, double position) {
    if (row.m_pCurve != nullptr) {
        return row.m_pCurve->GetPoint(position, -1);
    }
    if (p.IsRandArtEinfach()) {
        const double q0 = float(p.m_Verbindung.m_StartPos);
        const double span = std::fabs(double(float(p.m_Verbindung.m_EndePos)) - q0);
        if (!(span > 0.0)) {
            return p.m_AktPunkt;
        }
        return p.m_AktPunkt + (row.m_Line.B - p.m_AktPunkt) * ((position - q0) / span);
    }
    return row.m_Line.A + Einheit(row.m_Line.B - row.m_Line.A) * position;
}

}  // namespace

bool CFlaechenParameter::PruefeKurzLang(CFloatVect& candidate, CFloatArray& positions, int index,
                                        const CZeilenVerbindung& link, bool connected,
                                        const CRasterZeile& row) {
    const TeilungsArt division = GetTeilung();
    if (m_bMitKurzLangRegel == 0 || !IsLaengenTeilung(division) ||
        GetRandArt() == RandArt::Kontur || GetRandArt() == RandArt::Geteilt ||
        positions.GetSize() < 3 || link.GetSize() == 0 || m_Stiche.GetSize() == 0) {
        return false;
    }
    // Only while nothing was stitched since the previous row.
    const CSFloatVect linkLast = link.GetAt(link.GetSize() - 1);
    const CSFloatVect stitchLast = GetLastStich();
    if (linkLast.x != stitchLast.x || linkLast.y != stitchLast.y) {
        return false;
    }

    const double m = m_MinStichlaenge;
    const double nominal = GetNennStichlaenge();
    const bool morePositions = link.m_MehrAlsZweiPositionen != 0;
    const CFloatVect e = Punkt(stitchLast);
    CFloatVect g = Punkt(GetVorletztenStich());
    const double o = (e - g).GetLength();
    double u = (candidate - e).GetLength();
    const auto insertBeforeLast = [this](const CFloatVect& point) {
        m_Stiche.InsertAt(m_Stiche.GetUpperBound(), CSFloatVect(point, 0));
    };

    if (u > kAehnlich * o) {
        return false;
    }
    if (connected && morePositions) {
        if ((g - e).GetLength() > m + (m + 1.0)) {
            insertBeforeLast(e + Einheit(g - e) * (m + 1.0));
        }
        return false;
    }

    bool reject = false;
    int i = index;
    const int n = positions.GetUpperBound();
    if (i + 1 < n) {
        const CFloatVect k = PositionsPunkt(*this, row, positions.GetAt(i + 1));
        if ((k - e).GetLength() < nominal + 1.5 * m) {
            reject = true;
            candidate = k;
            u = (k - e).GetLength();
            ++i;
        }
    }
    if (u > kAehnlich * o || !morePositions) {
        return reject;
    }

    const double shift = nominal - RhythmusVersatz(nominal, m_Rhythmus);
    bool insertedY = false;
    if (o > 2.0 * m) {
        double l = m + 1.0;
        if (division == TeilungsArt::RasterRhythmus) {
            l = o - shift;
            if (l < m) {
                l = m + 1.0;
            }
        }
        CFloatVect y;
        if (ZwischenPunkt(y, g, e, l, link)) {
            insertBeforeLast(y);
            g = y;
            insertedY = true;
        }
    }

    double q = (e - g).GetLength();
    if (q >= m + 1.5 && kAehnlich * q >= u) {
        const CFloatVect s = e + Einheit(g - e) * (m + 1.0);
        insertBeforeLast(s);
        // The stitch before the new one goes when it was the intermediate
        // point or lies too near; the fill's first stitch always stays.
        const int before = m_Stiche.GetUpperBound() - 2;
        if (before >= 1 && (insertedY || (Punkt(m_Stiche.GetAt(before)) - s).GetLength() < m)) {
            m_Stiche.RemoveAt(before);
        }
        g = s;
        q = m + 1.0;
    }

    if (std::fabs(u - q) >= kLaengenAbstand) {
        return reject;
    }
    const CFloatVect target = i + 1 <= n ? PositionsPunkt(*this, row, positions.GetAt(i + 1))
                                         : PositionsPunkt(*this, row, 0.0);
    const double room = (target - candidate).GetLength();
    double move = kLaengenAbstand - (u - q);
    if (division == TeilungsArt::RasterRhythmus) {
        const double alternative = room - shift;
        if (std::fabs(u - q) + alternative >= kLaengenAbstand) {
            move = alternative;
        }
    }
    // The candidate stays at least the minimal stitch length before the
    // point it moves towards.
    move = std::min(move, room - m);
    if (move > 0.0) {
        candidate = candidate + Einheit(target - candidate) * move;
    }
    return reject;
}
