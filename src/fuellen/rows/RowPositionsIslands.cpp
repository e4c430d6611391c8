// Islands on a fill row: inside an island the row follows the island's own
// division instead of the fill's.

#include <algorithm>
#include <cmath>
#include <vector>

#include "fuellen/parameters/FlaechenParameter.h"
#include "fuellen/rows/HashList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/rows/RowPositionsShared.h"
#include "fuellen/rows/RasterZeilenRing.h"
#include "geometry/TypedArrays.h"

using namespace RowPositionen;

namespace {

// Contour numbers of islands have this bit.
constexpr uint16_t kInselBit = 0x8000;
// Islands narrower than this along the row are left alone.
constexpr double kMinInselBreite = 5.0;
// A position this near an island border moves onto it instead of leaving a
// tiny stitch beside the border stitch.
constexpr double kRandFang = 5.0;
constexpr double kGradZuRad = 0.01745329252;

struct Kreuzung {
    int16_t m_Kurve;
    double m_Abstand;
    bool m_Benutzt;
};

bool IsInsel(const CHashElement& element) {
    return (uint16_t(element.m_nKurve) & kInselBit) != 0;
}

// Where a position lies in walking order: its distance from the row start.
double Weg(double x, double first, int dir) {
    return (x - first) * dir;
}

// Inserts x at its place in walking order (no distance rule).
void InsertSorted(CFloatArray& positions, CIntArray& kinds, double x, int dir) {
    const double first = positions.GetAt(0);
    const double w = Weg(x, first, dir);
    int index = 1;
    while (index < positions.GetUpperBound() && Weg(positions.GetAt(index), first, dir) <= w) {
        ++index;
    }
    InsertAt(positions, kinds, index, x, KindPlain);
}

}  // namespace

void CFlaechenParameter::AddInseln(CFloatArray& positions, CIntArray& kinds,
                                   const CRasterZeile& row) {
    const auto* outline = dynamic_cast<const COutlineParameter*>(this);
    if (outline == nullptr || m_AbschnittRecord != 0 || row.m_pRow == nullptr ||
        positions.GetSize() < 2) {
        return;
    }
    const ZeilenRahmen frame = RahmenVon(row);

    // The island crossings of the scan row, as distances along this row:
    // straight rows measure from the row start along the row (behind it
    // negative), curved rows along the row curve.
    std::vector<Kreuzung> crossings;
    for (POSITION pos = row.m_pRow->m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const CHashElement* element = row.m_pRow->m_Elemente.GetNext(pos);
        if (element == nullptr || !IsInsel(*element)) {
            continue;
        }
        const double distance = frame.m_bKurve
                                    ? double(element->m_fAbstand)
                                    : (element->m_Punkt - frame.m_Start).Dot(frame.m_Unit);
        crossings.push_back(Kreuzung{element->m_nKurve, distance, false});
    }

    const int dir = Richtung(positions);
    CFloatArray own;
    CIntArray noKinds;
    for (size_t a = 0; a < crossings.size(); ++a) {
        if (crossings[a].m_Benutzt) {
            continue;
        }
        // The island's second crossing; crossings of other islands between
        // the two are taken up after this one.
        size_t b = a + 1;
        while (b < crossings.size() &&
               (crossings[b].m_Benutzt || crossings[b].m_Kurve != crossings[a].m_Kurve)) {
            ++b;
        }
        crossings[a].m_Benutzt = true;
        if (b >= crossings.size()) {
            continue;
        }
        crossings[b].m_Benutzt = true;
        const double u = std::min(crossings[a].m_Abstand, crossings[b].m_Abstand);
        const double w = std::max(crossings[a].m_Abstand, crossings[b].m_Abstand);

        const double first = positions.GetAt(0);
        const double lo = std::min(first, double(positions.GetAt(positions.GetUpperBound())));
        const double hi = std::max(first, double(positions.GetAt(positions.GetUpperBound())));
        if (w < lo || u > hi || w - u < kMinInselBreite) {
            continue;
        }
        const bool coversRow = u <= lo && w >= hi;
        if (!coversRow) {
            for (int k = positions.GetUpperBound() - 1; k >= 1; --k) {
                const double x = positions.GetAt(k);
                if (x > u && x < w && x > lo && x < hi) {
                    RemoveAt(positions, kinds, k);
                }
            }
            if (positions.GetSize() < 2) {
                return;
            }
            // Division lines go on through the island.
            if (kinds.GetSize() == 0 && !m_TeilungsKurven.IsEmpty()) {
                AddTeilungslinien(positions, kinds, row);
            }
        }

        if (!coversRow && m_bInselOhneEinstich == 0) {
            // The border becomes a stitch. A border on a row end has one.
            const double entry = dir > 0 ? u : w;
            const double exit = dir > 0 ? w : u;
            if (entry > lo && entry < hi) {
                const double we = Weg(entry, first, dir);
                int k = 0;
                while (k < positions.GetUpperBound() &&
                       Weg(positions.GetAt(k + 1), first, dir) <= we) {
                    ++k;
                }
                const double before = we - Weg(positions.GetAt(k), first, dir);
                if (before > 0.0 && before <= kRandFang) {
                    positions.SetAt(k, float(entry));
                } else if (before > 0.0) {
                    InsertAt(positions, kinds, k + 1, entry, KindPlain);
                }
            }
            if (exit > lo && exit < hi) {
                const double wx = Weg(exit, first, dir);
                int k = positions.GetUpperBound();
                while (k > 0 && Weg(positions.GetAt(k - 1), first, dir) >= wx) {
                    --k;
                }
                const double after = Weg(positions.GetAt(k), first, dir) - wx;
                if (after > 0.0 && after <= kRandFang) {
                    positions.SetAt(k, float(exit));
                } else if (after > 0.0) {
                    InsertAt(positions, kinds, k, exit, KindPlain);
                }
            }
        }

        // The island's own division over its part of the row.
        int32_t valueA = 0;
        int32_t valueB = 0;
        const int islandKind = outline->GetInselWerte(
            (uint16_t(crossings[a].m_Kurve) & ~kInselBit) + 1, valueA, valueB);
        const double ownStart = std::max(lo, u);
        const double ownEnd = std::min(hi, w);
        own.SetSize(2);
        own.SetAt(0, float(dir > 0 ? ownStart : ownEnd));
        own.SetAt(1, float(dir > 0 ? ownEnd : ownStart));
        noKinds.RemoveAll();
        const uint16_t lengthA = uint16_t(valueA);
        const uint16_t lengthB = uint16_t(valueB);
        switch (islandKind) {
            case 1:
                TeilungEinfach(own, noKinds, row, int16_t(valueA), u, w);
                break;
            case 2:
                TeilungIrregulaer(own, noKinds, lengthA, lengthB);
                break;
            case 3:
                TeilungRaster(own, noKinds, row, int8_t(valueA & 0xFF), lengthB);
                break;
            case 4: {
                // The island's grid runs at its own angle.
                const float savedShift = m_ZeilenVerschiebung;
                m_ZeilenVerschiebung =
                    (valueA == 0 || valueA == 90)
                        ? 0.0f
                        : float(-(m_Dichte / std::tan(valueA * kGradZuRad)) * 0.005);
                TeilungRaster(own, noKinds, row, 0, lengthB);
                m_ZeilenVerschiebung = savedShift;
                break;
            }
            case 5:
                TeilungLaenge(own, noKinds, row, lengthB, u, w);
                break;
            default:
                break;
        }
        for (int k = 1; k < own.GetUpperBound(); ++k) {
            InsertSorted(positions, kinds, own.GetAt(k), dir);
        }
    }
}
