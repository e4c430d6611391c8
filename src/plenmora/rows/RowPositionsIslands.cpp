// Islands on a fill row (COutlineParameter::AddInseln): inside an island the
// row follows the island's own division instead of the fill's.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/rows/RowPositionsShared.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

using namespace RowPositionen;

namespace {

// Contour numbers of islands have this bit.
constexpr uint16_t kInselBit = 0x8000;
// Islands narrower than this along the row are left alone.
constexpr double kMinInselBreite = 5.0;
// A position this near an island border moves onto it instead of leaving a
// tiny stitch beside the border stitch.
constexpr double kRandFang = 5.0;
// Degrees to radians for an island's grid angle, with the ten digits it has
// always been computed with (kRadiansPerDegree differs in the last places).
constexpr double kGradZuRad = 0.01745329252;

// A crossing of the scan row with an island contour, as a distance along the
// row.
struct Kreuzung {
    int16_t m_Kurve;
    double m_Abstand;
    bool m_Benutzt;
};

// An island's part of the row: between its two crossings, m_Von <= m_Bis.
struct Insel {
    int16_t m_Kurve;
    double m_Von;
    double m_Bis;
};

// The row's positions as an island finds them: the first one, the lower and
// the upper end, and the walking direction.
struct Strecke {
    double m_Erste;
    double m_Unten;
    double m_Oben;
    int m_Richtung;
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

// The island crossings of the row's scan row, as distances along this row:
// straight rows measure from the row start along the row (behind it
// negative), curved rows along the row curve.
std::vector<Kreuzung> InselKreuzungen(const CRasterZeile& row) {
    std::vector<Kreuzung> crossings;
    // Most rows cross no island: the row's axis is made for the first one.
    bool haveAxis = false;
    ZeilenAchse axis;
    for (POSITION pos = row.m_pRow->m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const CHashElement* element = row.m_pRow->m_Elemente.GetNext(pos);
        if (element == nullptr || !IsInsel(*element)) {
            continue;
        }
        if (!haveAxis) {
            axis = AchseVon(row);
            haveAxis = true;
        }
        const double distance = axis.m_bKurve ? double(element->m_fAbstand)
                                              : (element->m_Punkt - axis.m_Start).Dot(axis.m_Unit);
        crossings.push_back(Kreuzung{element->m_nKurve, distance, false});
    }
    return crossings;
}

// The island of crossing a with its second crossing; crossings of other
// islands between the two are taken up later. Both are used up; false when a
// was used already or is the island's last crossing on the row.
bool NaechsteInsel(std::vector<Kreuzung>& crossings, size_t a, Insel& island) {
    if (crossings[a].m_Benutzt) {
        return false;
    }
    size_t b = a + 1;
    while (b < crossings.size() &&
           (crossings[b].m_Benutzt || crossings[b].m_Kurve != crossings[a].m_Kurve)) {
        ++b;
    }
    crossings[a].m_Benutzt = true;
    if (b >= crossings.size()) {
        return false;
    }
    crossings[b].m_Benutzt = true;
    island.m_Kurve = crossings[a].m_Kurve;
    island.m_Von = std::min(crossings[a].m_Abstand, crossings[b].m_Abstand);
    island.m_Bis = std::max(crossings[a].m_Abstand, crossings[b].m_Abstand);
    return true;
}

Strecke StreckeVon(const CFloatArray& positions, int dir) {
    const double first = positions.GetAt(0);
    const double last = positions.GetAt(positions.GetUpperBound());
    return Strecke{first, std::min(first, last), std::max(first, last), dir};
}

// The row's own positions inside the island go; division lines go on through
// it. False when the row has fewer than two positions left.
bool RaeumeInsel(COutlineParameter& p, CFloatArray& positions, CIntArray& kinds,
                 const CRasterZeile& row, const Insel& island, const Strecke& span) {
    for (int k = positions.GetUpperBound() - 1; k >= 1; --k) {
        const double x = positions.GetAt(k);
        if (x > island.m_Von && x < island.m_Bis && x > span.m_Unten && x < span.m_Oben) {
            RemoveAt(positions, kinds, k);
        }
    }
    if (positions.GetSize() < 2) {
        return false;
    }
    if (kinds.GetSize() == 0 && !p.m_TeilungsKurven.IsEmpty()) {
        p.AddTeilungslinien(positions, kinds, row);
    }
    return true;
}

// An island border inside the row becomes a stitch: the nearest position
// outside the island on that side (before the entry, after the exit) moves
// onto it when it lies within kRandFang, else the border is inserted.
void SetzeInselRand(CFloatArray& positions, CIntArray& kinds, double border, const Strecke& span,
                    bool atEntry) {
    if (!(border > span.m_Unten && border < span.m_Oben)) {
        return;
    }
    const double first = span.m_Erste;
    const int dir = span.m_Richtung;
    const double w = Weg(border, first, dir);
    int k = 0;
    double outside = 0.0;
    if (atEntry) {
        while (k < positions.GetUpperBound() && Weg(positions.GetAt(k + 1), first, dir) <= w) {
            ++k;
        }
        outside = w - Weg(positions.GetAt(k), first, dir);
    } else {
        k = positions.GetUpperBound();
        while (k > 0 && Weg(positions.GetAt(k - 1), first, dir) >= w) {
            --k;
        }
        outside = Weg(positions.GetAt(k), first, dir) - w;
    }
    if (!(outside > 0.0)) {
        return;
    }
    if (outside <= kRandFang) {
        positions.SetAt(k, float(border));
    } else {
        InsertAt(positions, kinds, atEntry ? k + 1 : k, border, KindPlain);
    }
}

// The island's own division (its value's kind and lengths) over its part of
// the row, merged into the row's positions in walking order.
void InselTeilung(COutlineParameter& p, CFloatArray& positions, CIntArray& kinds,
                  const CRasterZeile& row, const Insel& island, const Strecke& span) {
    int32_t valueA = 0;
    int32_t valueB = 0;
    const int32_t islandKind =
        p.GetInselWerte((uint16_t(island.m_Kurve) & ~kInselBit) + 1, valueA, valueB);
    const double u = island.m_Von;
    const double w = island.m_Bis;
    const int dir = span.m_Richtung;
    const double ownStart = std::max(span.m_Unten, u);
    const double ownEnd = std::min(span.m_Oben, w);
    CFloatArray own;
    CIntArray noKinds;
    own.SetSize(2);
    own.SetAt(0, float(dir > 0 ? ownStart : ownEnd));
    own.SetAt(1, float(dir > 0 ? ownEnd : ownStart));
    const uint16_t lengthA = uint16_t(valueA);
    const uint16_t lengthB = uint16_t(valueB);
    switch (TeilungsArt(islandKind)) {
        case TeilungsArt::Einfach:
            p.TeilungEinfach(own, noKinds, row, int16_t(valueA), u, w);
            break;
        case TeilungsArt::Irregulaer:
            p.TeilungIrregulaer(own, noKinds, lengthA, lengthB);
            break;
        case TeilungsArt::RasterRhythmus:
            p.TeilungRaster(own, noKinds, row, int8_t(valueA & 0xFF), lengthB);
            break;
        case TeilungsArt::RasterVerschiebung: {
            // The island's grid runs at its own angle.
            const float savedShift = p.m_ZeilenVerschiebung;
            p.m_ZeilenVerschiebung =
                (valueA == 0 || valueA == 90)
                    ? 0.0f
                    : float(-(p.m_Dichte / std::tan(valueA * kGradZuRad)) * 0.005);
            p.TeilungRaster(own, noKinds, row, 0, lengthB);
            p.m_ZeilenVerschiebung = savedShift;
            break;
        }
        case TeilungsArt::Laenge:
            p.TeilungLaenge(own, noKinds, row, lengthB, u, w);
            break;
        default:
            break;
    }
    for (int k = 1; k < own.GetUpperBound(); ++k) {
        InsertSorted(positions, kinds, own.GetAt(k), dir);
    }
}

// The row's scan row crosses an island. Most rows cross none: this walk is
// all they pay, without the island step's set-up.
bool InselnAufScanZeile(const CHashZeile& scanRow) {
    for (POSITION pos = scanRow.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const CHashElement* element = scanRow.m_Elemente.GetNext(pos);
        if (element != nullptr && IsInsel(*element)) {
            return true;
        }
    }
    return false;
}

// The islands of a row that crosses one. Kept out of line, so that the many
// rows that cross none do not pay this step's entry and exit.
[[gnu::noinline]] void SetzeInseln(COutlineParameter& p, CFloatArray& positions, CIntArray& kinds,
                                   const CRasterZeile& row) {
    std::vector<Kreuzung> crossings = InselKreuzungen(row);
    const int dir = Richtung(positions);
    for (size_t a = 0; a < crossings.size(); ++a) {
        Insel island{};
        if (!NaechsteInsel(crossings, a, island)) {
            continue;
        }
        // Positions move as islands are placed: each island sees the row as
        // the islands before it left it.
        const Strecke span = StreckeVon(positions, dir);
        if (island.m_Bis < span.m_Unten || island.m_Von > span.m_Oben ||
            island.m_Bis - island.m_Von < kMinInselBreite) {
            continue;
        }
        const bool coversRow = island.m_Von <= span.m_Unten && island.m_Bis >= span.m_Oben;
        if (!coversRow) {
            if (!RaeumeInsel(p, positions, kinds, row, island, span)) {
                return;
            }
            if (p.m_bInselOhneEinstich == 0) {
                // The borders become stitches; a border on a row end has one.
                SetzeInselRand(positions, kinds, dir > 0 ? island.m_Von : island.m_Bis, span, true);
                SetzeInselRand(positions, kinds, dir > 0 ? island.m_Bis : island.m_Von, span,
                               false);
            }
        }
        InselTeilung(p, positions, kinds, row, island, span);
    }
}

}  // namespace

void COutlineParameter::AddInseln(CFloatArray& positions, CIntArray& kinds,
                                  const CRasterZeile& row) {
    if (m_AbschnittRecord != 0 || row.m_pRow == nullptr || positions.GetSize() < 2 ||
        !InselnAufScanZeile(*row.m_pRow)) {
        return;
    }
    SetzeInseln(*this, positions, kinds, row);
}
