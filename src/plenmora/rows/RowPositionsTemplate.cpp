// Template rows: the template curve cut into pieces and rasterised once per
// fill, and the template positions of each fill row.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/rows/RowPositionsShared.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

using namespace RowPositionen;

namespace {

// Point-kind bit that ends a piece of the template curve.
constexpr uint16_t kStueckEnde = 0x0200;
// Template points closer than this in x give no scale.
constexpr double kMinSchablonenDx = 1e-6;
// The most template rows one template gets; a template of a few centimetres
// at the finest density has some hundreds.
constexpr int kMaxSchablonenZeilen = 1 << 14;

// Sorts a template row by x; the kinds go with their points.
void SortByX(CSFloatVectArray& row) {
    for (int k = 1; k < row.GetSize(); ++k) {
        const CSFloatVect point = row.GetAt(k);
        int j = k;
        while (j > 0 && row.GetAt(j - 1).x > point.x) {
            row.SetAt(j, row.GetAt(j - 1));
            --j;
        }
        row.SetAt(j, point);
    }
}

void SortHitsByX(CXSplineLineArray& hits) {
    for (int k = 1; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        int j = k;
        while (j > 0 && hits.GetAt(j - 1).point.x > hit.point.x) {
            hits.SetAt(j, hits.GetAt(j - 1));
            --j;
        }
        hits.SetAt(j, hit);
    }
}

// One piece of the template: a closed curve and its box.
struct Stueck {
    std::unique_ptr<CSpline> m_pKurve;
    CFloatRect m_Box;
};

}  // namespace

void CFlaechenParameter::PrepareSchablone(double density) {
    m_EigeneArrays.DeleteAll();
    if (m_pSchabloneKurve == nullptr || m_pSchabloneKurve->GetSize() < 2) {
        return;
    }
    const double width = m_SchabloneBreite;
    const double dx = double(m_SchablonePunkt2.x) - double(m_SchablonePunkt1.x);
    if (!(std::fabs(dx) > kMinSchablonenDx) || !(width > 0.0)) {
        return;
    }
    const double scale = width / dx;
    const double step = density * 0.005;
    if (!std::isfinite(scale) || !(step > 0.0) || !std::isfinite(step)) {
        return;
    }
    m_SchablonePunkt1 *= scale;
    m_SchablonePunkt2 *= scale;

    // The pieces, scaled; the record's curve stays as the caller gave it.
    const CSFloatVectArray& source = *m_pSchabloneKurve;
    std::vector<Stueck> pieces;
    CSFloatVectArray piece;
    for (int k = 0; k < source.GetSize(); ++k) {
        const CSFloatVect point = source.GetAt(k);
        piece.Add(CSFloatVect(CFloatVect(point) * scale, point.kind));
        const bool ends = (point.kind & kStueckEnde) != 0 || k == source.GetUpperBound();
        if (!ends) {
            continue;
        }
        auto curve = std::make_unique<CSpline>();
        if (piece.GetSize() >= 2 && curve->Create(piece, CSpline::OptionClosed, -1, -1) != 0) {
            const CFloatRect box = curve->GetFloatBoundingRect(-1, -1);
            pieces.push_back(Stueck{std::move(curve), box});
        }
        piece.RemoveAll();
    }
    if (pieces.empty()) {
        return;
    }

    // One set of lines over all pieces, so that pieces side by side share
    // their template rows.
    double bottom = pieces.front().m_Box.Top();
    double top = bottom;
    double left = pieces.front().m_Box.Left();
    double right = left;
    for (const Stueck& p : pieces) {
        bottom = std::min({bottom, double(p.m_Box.Top()), double(p.m_Box.Bottom())});
        top = std::max({top, double(p.m_Box.Top()), double(p.m_Box.Bottom())});
        left = std::min({left, double(p.m_Box.Left()), double(p.m_Box.Right())});
        right = std::max({right, double(p.m_Box.Left()), double(p.m_Box.Right())});
    }
    const double shiftPerLine = m_SchabloneVerschub * 0.01 * width;
    CXSplineLineArray hits;
    CSFloatVectArray templateRow;
    for (int line = 0; line < kMaxSchablonenZeilen; ++line) {
        const double y = bottom + step * 0.5 + line * step;
        if (y > top) {
            break;
        }
        templateRow.RemoveAll();
        const CFloatLine cut(CFloatVect(left - 1.0, y), CFloatVect(right + 1.0, y));
        for (const Stueck& p : pieces) {
            hits.RemoveAll();
            if (p.m_pKurve->IntersectLine(cut, 0, hits, -1, -1) < 0) {
                continue;
            }
            SortHitsByX(hits);
            for (int k = 0; k < hits.GetSize(); ++k) {
                const double x = PosMod(hits.GetAt(k).point.x + line * shiftPerLine, width);
                const uint16_t kind = uint16_t(k % 2 == 0 ? KindEintritt : KindAustritt);
                templateRow.Add(CSFloatVect(x, y, kind));
            }
        }
        SortByX(templateRow);
        m_EigeneArrays.Add(templateRow);
    }
}

void CFlaechenParameter::AddSchablone(CFloatArray& positions, CIntArray& kinds,
                                      const CRasterZeile& row) {
    const int rows = int(m_EigeneArrays.GetSize());
    const double width = m_SchabloneBreite;
    if (positions.GetSize() < 2 || rows == 0 || !(width > 0.0)) {
        return;
    }
    const ZeilenAchse axis = AchseVon(row);
    // Row r takes template row T - 1 - (r mod T); every repetition of the
    // template moves on by the template shift.
    const int64_t number = axis.m_Nummer;
    const int64_t repetition = number >= 0 ? number / rows : -((-number + rows - 1) / rows);
    const int templateIndex = rows - 1 - int(number - repetition * rows);
    const CSFloatVectArray* templateRow = m_EigeneArrays.GetAt(templateIndex);
    const double shift = std::fmod(double(repetition) * m_SchabloneVerschub * 0.01, 1.0) * width;

    const int dir = Richtung(positions);
    const double first = positions.GetAt(0);
    int last = positions.GetUpperBound();
    // Template x at the row start and its sense along the row: curved rows
    // lay the template along the curve, straight rows along the scan
    // direction from the scan row's reference point.
    double startX = first;
    int sense = dir;
    if (!axis.m_bKurve) {
        startX = ((axis.m_Start - axis.m_Zeilenpunkt).Dot(axis.m_Unit) + first) * axis.Sinn();
        sense = axis.Sinn() * dir;
    }

    kinds.SetSize(positions.GetSize());
    for (int k = 0; k < kinds.GetSize(); ++k) {
        kinds.SetAt(k, KindPlain);
    }
    const int count = templateRow != nullptr ? templateRow->GetSize() : 0;
    if (count == 0) {
        return;
    }

    // Walking distance of template point j from the row start within the
    // first period. The row is sorted by x in [0, width), so the walking
    // order is a rotation of it: ascending when the row walks along the
    // template's x, descending otherwise.
    auto offsetOf = [&](int j) {
        return PosMod(sense * (double(templateRow->GetAt(j).x) + shift - startX), width);
    };
    auto kindOf = [&](int j) {
        const int32_t kind = templateRow->GetAt(j).kind;
        if (sense > 0 || kind == KindPlain) {
            return kind;
        }
        return kind == KindEintritt ? KindAustritt : KindEintritt;
    };
    int lowest = 0;
    for (int j = 1; j < count; ++j) {
        if (offsetOf(j) < offsetOf(lowest)) {
            lowest = j;
        }
    }
    auto indexAt = [&](int step) {
        const int j = sense > 0 ? lowest + step : lowest - step;
        return ((j % count) + count) % count;
    };

    // The state at the row start: inside when the next template point leaves
    // a piece.
    const int32_t nextKind = kindOf(lowest);
    kinds.SetAt(0, nextKind == KindAustritt
                       ? KindEintritt
                       : (nextKind == KindEintritt ? KindAustritt : KindPlain));

    const double m = GetMinStichlaenge();
    const double length = std::fabs(positions.GetAt(last) - first);
    double previous = 0.0;
    int lastTouched = 0;
    int insertAt = 1;
    for (int step = 0; step < kMaxSchritte; ++step) {
        const int j = indexAt(step);
        const double w = offsetOf(j) + double(step / count) * width;
        if (!(w <= length - m)) {
            break;
        }
        const int32_t kind = kindOf(j);
        if (w - previous >= m) {
            while (insertAt < last && (positions.GetAt(insertAt) - first) * dir <= w) {
                ++insertAt;
            }
            if (!InsertAt(positions, kinds, insertAt, first + dir * w, kind)) {
                break;
            }
            lastTouched = insertAt;
            ++insertAt;
            ++last;
        } else {
            // Too near the one before: its kind goes to the last position.
            kinds.SetAt(lastTouched, kind);
        }
        previous = w;
    }
}
