// The scan rows of a macro fill: straight rows one macro height apart whose
// spans keep the whole height of the macro inside the area, with reference
// points on the grid of the macro spacing so that the macros of all rows
// line up.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// From the third row line of a contour on, a line that meets nothing ends
// the contour's rows; the first two may miss a contour that starts below
// the edge row.
constexpr int kLeereAnfangsZeilen = 2;
// Row numbers travel as 16-bit values in the curves' row words.
constexpr int kMaxZeilen = 32767;
// Equal line parameters are separated by this much (step 7 of the rows).
constexpr double kMindestAbstand = 1.0;
// The smallest grid step of the reference points.
constexpr double kMinRaster = 1.0;

// A piece of a line inside one contour: between two of its crossings.
struct Intervall {
    double von;
    double bis;
};

// The crossings of curve with line, sorted along the line; a single hit
// (the line touching the curve) counts as none.
int Schneide(const CSpline& curve, const CFloatLine& line, CXSplineLineArray& hits) {
    hits.RemoveAt(0, hits.GetSize());
    curve.IntersectLine(line, 0, hits, 0, -1);
    if (hits.GetSize() == 1) {
        hits.RemoveAt(0, 1);
    }
    hits.SortiereNachAbstand();
    return hits.GetSize();
}

// The pieces inside the contour: crossings 0-1, 2-3, ...
void Intervalle(const CXSplineLineArray& hits, std::vector<Intervall>& out) {
    out.clear();
    for (int i = 0; i + 1 < hits.GetSize(); i += 2) {
        out.push_back({hits.GetAt(i).distance, hits.GetAt(i + 1).distance});
    }
}

// The extent of the pieces of an edge line that overlap [from, to]; false
// when none does.
bool Ueberdeckung(const std::vector<Intervall>& edge, double from, double to, double& low,
                  double& high) {
    bool found = false;
    for (const Intervall& piece : edge) {
        if (piece.bis < from || piece.von > to) {
            continue;
        }
        low = found ? std::min(low, piece.von) : piece.von;
        high = found ? std::max(high, piece.bis) : piece.bis;
        found = true;
    }
    return found;
}

}  // namespace

// The macro's measures on the rows and the walk over the contours.
struct COutlineParameter::MakroZeilenBau {
    explicit MakroZeilenBau(COutlineParameter& parameter) : p(parameter) {}

    // The measures of the macro against the row step a.
    void Messe() {
        a = p.GetZeilenSchritt();
        d = p.GetZeilenRichtung();
        n = d.GetNormal();
        const double minX = std::min(p.m_MakroEcke1.x, p.m_MakroEcke2.x);
        const double maxX = std::max(p.m_MakroEcke1.x, p.m_MakroEcke2.x);
        const double minY = std::min(p.m_MakroEcke1.y, p.m_MakroEcke2.y);
        const double maxY = std::max(p.m_MakroEcke1.y, p.m_MakroEcke2.y);
        const double height = double(p.m_MakroHoehe);
        // A spacing below 1 would make a grid step of 0.
        const double spacing = std::max(double(p.m_MakroAbstand), kMinRaster);
        mitte = (minY + maxY) * height * 0.5;
        const double halb = (maxY - minY) * std::fabs(height) * 0.5 / a;
        unten = std::max(-halb, -kMaxMakroRand) * a;
        oben = std::min(halb, kMaxMakroRand) * a;
        eintritt = std::max(-(spacing * minX), 0.0);
        austritt = std::max((maxX - 1.0) * spacing, 0.0);
        raster = std::max(std::trunc(std::min(spacing, double(INT16_MAX))), kMinRaster);
    }

    // The rows of curve (the outer contour when outer), from its first row
    // line on. False when the rows end in a fault (status set).
    bool Kontur(CHashList& rows, CCurveElement& curve, bool outer) {
        CFloatLine line;
        if (p.FindRandZeile(&curve, d, &line) == 0) {
            return !outer;
        }
        line.Offset(n * mitte);
        int number = 0;
        if (outer) {
            ersteLinie = line.A;
        } else {
            // Onto the outer contour's grid: the nearest grid line at or
            // above the contour's own first line.
            const double distance = n.Dot(ersteLinie - line.A);
            number = int(std::trunc(distance / a));
            line = CFloatLine(ersteLinie - n * (number * a), ersteLinie - n * (number * a) + d);
        }
        // As the straight rows keep them: the first row that crosses the
        // curve and the first one after it that does not.
        curve.m_nFirstRow = -1;
        curve.m_nLastRow = -1;
        // The centre offset may move the first lines that far beyond the
        // curve: they are empty too.
        const int leading = kLeereAnfangsZeilen + int(std::ceil(std::fabs(mitte) / a));
        int walked = 0;
        for (; number < kMaxZeilen; ++number, ++walked) {
            const CFloatVect base = ersteLinie - n * (number * a);
            const CFloatVect mid = base + d * d.Dot((line.A + line.B) * 0.5 - base);
            const bool hit = Zeile(rows, curve, outer, number, mid);
            if (p.GetFehler() != 0) {
                return false;
            }
            if (hit && curve.m_nFirstRow == -1) {
                curve.m_nFirstRow = int16_t(number);
            }
            if (!hit && (walked >= leading || curve.m_nFirstRow != -1)) {
                break;
            }
        }
        curve.m_nLastRow = int16_t(number);
        if (outer) {
            rows.m_nLetzteZeile = int16_t(std::max(number - 1, 0));
        }
        return true;
    }

    // One row line of curve through mid (on the row grid): its row (new
    // for the outer contour, else the outer contour's row of that number)
    // gets the crossings. False when neither the line nor an edge line
    // meets the curve.
    bool Zeile(CHashList& rows, CCurveElement& curve, bool outer, int number,
               const CFloatVect& mid) {
        CHashZeile* row = nullptr;
        CFloatVect origin = mid;
        if (outer) {
            // The reference point on the grid of the macro spacing.
            const double along = d.Dot(mid);
            origin = mid - d * std::fmod(along, raster);
        } else {
            row = rows.FindZeile(number);
            if (row != nullptr) {
                origin = row->GetZeilenpunkt();
            }
        }
        const CSpline& rail = *curve.m_pFirstRail;
        const int count = Schneide(rail, CFloatLine(origin, origin + d), zeile);
        const int countUp =
            oben != 0.0 ? Schneide(rail, CFloatLine(origin + n * oben, origin + n * oben + d), hoch)
                        : 0;
        const int countDown =
            unten != 0.0
                ? Schneide(rail, CFloatLine(origin + n * unten, origin + n * unten + d), tief)
                : 0;
        if (count == 0 && countUp < 2 && countDown < 2) {
            if (outer && curve.m_nFirstRow == -1) {
                Neu(rows, number, origin);
            }
            return false;
        }
        if (outer) {
            row = Neu(rows, number, origin);
        }
        if (row == nullptr) {
            return true;
        }
        if ((count % 2) != 0 || (countUp % 2) != 0 || (countDown % 2) != 0) {
            p.SetFehler(-9);
            return false;
        }

        // The row takes its crossings from the row line, or, when it misses
        // the curve, from the edge line that meets it (moved back onto the
        // row line).
        std::vector<Intervall> own;
        std::vector<Intervall> up;
        std::vector<Intervall> down;
        Intervalle(zeile, own);
        Intervalle(hoch, up);
        Intervalle(tief, down);
        const CXSplineLineArray* source = &zeile;
        if (count == 0) {
            source = countUp >= 2 ? &hoch : &tief;
            own = countUp >= 2 ? up : down;
        }

        std::vector<double> positions;
        positions.reserve(size_t(source->GetSize()));
        for (const Intervall& piece : own) {
            double from = piece.von - eintritt;
            double to = piece.bis + austritt;
            Einpassen(up, outer, piece, from, to);
            Einpassen(down, outer, piece, from, to);
            positions.push_back(from);
            positions.push_back(to);
        }
        for (size_t i = 1; i < positions.size(); ++i) {
            if (!(positions[i] > positions[i - 1])) {
                positions[i] = positions[i - 1] + kMindestAbstand;
            }
        }
        for (size_t i = 0; i < positions.size(); ++i) {
            const CXSplineLine& hit = source->GetAt(int(i));
            auto crossing = new CHashElement;
            crossing->m_nKurve = int16_t(curve.m_nNr);
            crossing->m_nKurvenArt = curve.m_nKind;
            crossing->m_nWert = 0;
            crossing->m_Punkt = origin + d * positions[i];
            crossing->m_nSegment = hit.segment;
            crossing->m_fT = float(hit.t);
            crossing->m_fAbstand = float(positions[i]);
            row->InsertSorted(crossing);
        }
        return true;
    }

    // Keeps the macro's height inside: a span of the area (outer contour)
    // narrows to the pieces of the edge line that overlap the row's own
    // piece, a span of a hole widens to them. Nothing when no piece
    // overlaps.
    static void Einpassen(const std::vector<Intervall>& edge, bool area, const Intervall& piece,
                          double& from, double& to) {
        double low = 0.0;
        double high = 0.0;
        if (!Ueberdeckung(edge, piece.von, piece.bis, low, high)) {
            return;
        }
        if (area) {
            from = std::max(from, low);
            to = std::min(to, high);
        } else {
            from = std::min(from, low);
            to = std::max(to, high);
        }
    }

    CHashZeile* Neu(CHashList& rows, int number, const CFloatVect& origin) const {
        auto row = new CHashZeile;
        row->SetNummer(number);
        row->SetPunkt(origin);
        rows.AddTail(row);
        return row;
    }

    COutlineParameter& p;
    double a = 0.0;
    CFloatVect d;
    CFloatVect n;
    double mitte = 0.0;
    double oben = 0.0;
    double unten = 0.0;
    double eintritt = 0.0;
    double austritt = 0.0;
    double raster = kMinRaster;
    CFloatVect ersteLinie;
    CXSplineLineArray zeile;
    CXSplineLineArray hoch;
    CXSplineLineArray tief;
};

int COutlineParameter::BildeMakroZeilen(CHashList& rows, CCurveList& curves) {
    // A density of 0 gives no row step, and the rows would never end.
    if (!(GetZeilenSchritt() > 0.0)) {
        SetFehler(-7);
        return 0;
    }
    MakroZeilenBau bau(*this);
    bau.Messe();
    bool outer = true;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        // Only the outer contour's first row must exist (FindRandZeile
        // reports -7 for it); another contour without one gets no rows.
        if (!bau.Kontur(rows, *curve, outer)) {
            return 0;
        }
        outer = false;
    }
    NummeriereKreuzungen(rows, &curves);
    return 1;
}
