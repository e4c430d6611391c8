// Preparing the stitch-direction lines of an outline fill: the rows are laid
// between consecutive lines, so the lines must reach beyond the contours, the
// outermost must lie outside the area, and the joins of their ends must not
// cross a contour.

#include "plenmora/outline/DirectionLines.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// An extended curve keeps this share of the turn of its last two segments.
constexpr double kWeiterDrehung = 0.4;
// How far VerlaengereBisAussen reaches per point.
constexpr double kAussenSchritt = 100.0;
// Sideways step of a line that still crosses a contour.
constexpr double kVerschiebeSchritt = 20.0;
// The probe from a single line's end along its row offset.
constexpr double kEndProbe = 400.0;
// Attempts at freeing one end (the single-line probe and the extension).
constexpr int kMaxEndVersuche = 21;
// Attempts at joining the ends of two consecutive lines.
constexpr int kMaxVerbindungsVersuche = 11;
// Ends closer than this count as one point: their join cannot be extended.
constexpr double kNaheEnden = 1.0;
// Crossings of two curves, as every crossing test of the fill looks for them.
constexpr double kKreuzungsToleranz = 2.0;

constexpr int kStatusNichtFrei = -11;
constexpr int kStatusAussenKontur = -12;
constexpr int kStatusNichtVerbunden = -13;
constexpr int kStatusVerbindungKreuzt = -14;

bool IsFuellKontur(const CCurveElement& element) {
    return (element.m_nKind & 0x01) == 0;
}

double Richtung(const CFloatVect& v) {
    const double degrees = std::atan2(double(v.y), double(v.x)) * kDegreesPerRadian;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

CSFloatVectArray* Linie(CSFloatVectArrayList& lines, int i) {
    return lines.GetAt(i);
}

bool Kreuzt(const CSpline& a, const CSpline& b, CXPointArray& scratch) {
    scratch.RemoveAll();
    a.Intersect(b, scratch, 0, 0, -1, -1, kKreuzungsToleranz);
    return scratch.GetSize() > 0;
}

// Whether the curve crosses any contour of the list.
bool KreuztKontur(const CSpline& curve, CCurveList& curves, CXPointArray& scratch) {
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        if (Kreuzt(curve, *curves.GetNext(pos)->m_pFirstRail, scratch)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void VerlaengereLinie(double distance, int lastIndex, CSFloatVectArray& points, bool atEnd) {
    if (lastIndex < 1 || lastIndex >= points.GetSize()) {
        return;
    }
    distance = std::max(distance, kMinLinienVerlaengerung);
    const int e = atEnd ? lastIndex : 0;
    const int step = atEnd ? -1 : 1;
    const CSFloatVect end = points[e];
    const CFloatVect nachbar = points[e + step];
    const double f = Richtung(nachbar - end);
    double g = 0.0;
    if (lastIndex >= 2) {
        g = f - Richtung(CFloatVect(points[e + 2 * step]) - nachbar);
        if (g > 180.0) {
            g -= 360.0;
        } else if (g < -180.0) {
            g += 360.0;
        }
    }
    const double a = (f + 180.0 + kWeiterDrehung * g) * kRadiansPerDegree;
    const CSFloatVect neu(end + CFloatVect(distance * std::cos(a), distance * std::sin(a)),
                          end.kind);
    if (atEnd) {
        points.InsertAt(lastIndex + 1, neu);
    } else {
        points.InsertAt(0, neu);
    }
}

int COutlineParameter::VerlaengereBisAussen(CCurveList& curves, CSFloatVectArray& line,
                                            CSpline& lineCurve, LinienEnde ende) {
    if (curves.IsEmpty()) {
        return 0;
    }
    const CSpline& aussen = *curves.GetHead()->m_pFirstRail;
    CXSplineLineArray treffer;
    int result = 0;
    for (const bool amEnde : {false, true}) {
        const LinienEnde dieses = amEnde ? LinienEnde::Ende : LinienEnde::Anfang;
        if (ende != LinienEnde::Beide && ende != dieses) {
            continue;
        }
        // A single end goes past the contour; with both only out of it.
        const bool ganzHinaus = ende == dieses;
        for (int n = 0;; ++n) {
            if (line.GetSize() < 2 || lineCurve.GetSegmentCount() == 0) {
                break;
            }
            const CFloatVect punkt = amEnde ? CFloatVect(line[line.GetUpperBound()]) : line[0];
            const CFloatVect richtung = amEnde ? lineCurve.GetSegmentEndTangent(0)
                                               : lineCurve.GetSegmentStartTangent(0).Negate();
            treffer.RemoveAll();
            const int count =
                aussen.IntersectLine(CFloatLine(punkt, punkt + richtung), 2, treffer, -1, -1);
            if (!(ganzHinaus ? count > 0 : count % 2 == 1)) {
                break;
            }
            if (n == kMaxLinienVerlaengerungen) {
                SetFehler(kStatusNichtFrei);
                return -1;
            }
            VerlaengereLinie(kAussenSchritt, line.GetUpperBound(), line, amEnde);
            lineCurve.Create(line, 0, -1, -1);
            result |= amEnde ? kEndeVerlaengert : kAnfangVerlaengert;
        }
    }
    return result;
}

bool COutlineParameter::VerlaengereLagelinie(CCurveList& curves, CSFloatVectArray& line, int side,
                                             bool shift) {
    if (line.GetSize() < 2) {
        SetFehler(kStatusNichtFrei);
        return false;
    }
    const CFloatVect c = Einheit(CFloatVect(line[line.GetUpperBound()]) - line[0]);
    // Ends that coincide give no direction to move the line in.
    if (c.x == 0.0f && c.y == 0.0f) {
        SetFehler(kStatusNichtFrei);
        return false;
    }
    const CFloatVect n = c.GetNormal() * double(side);
    CSpline curve(line, false);
    CXSplineLineArray treffer;

    // Each end reaches as far as every fill contour: the normal through it
    // meets the contour, or the contour lies ahead of it.
    for (const bool amEnde : {false, true}) {
        for (int versuch = 0;; ++versuch) {
            if (versuch == kMaxEndVersuche) {
                SetFehler(kStatusNichtFrei);
                return false;
            }
            const CFloatVect punkt = amEnde ? CFloatVect(line[line.GetUpperBound()]) : line[0];
            bool verlaengert = false;
            for (POSITION pos = curves.GetHeadPosition(); pos != nullptr && !verlaengert;) {
                const CCurveElement& element = *curves.GetNext(pos);
                if (!IsFuellKontur(element)) {
                    continue;
                }
                const CSpline& kontur = *element.m_pFirstRail;
                treffer.RemoveAll();
                if (kontur.IntersectLine(CFloatLine(punkt, punkt + n), 0, treffer, -1, -1) != 0 ||
                    treffer.GetSize() > 0) {
                    continue;  // met, or not cut at all: nothing to extend for
                }
                double d = (kontur.GetPoint(0.0, -1) - punkt).Dot(c);
                if (amEnde) {
                    d = -d;
                }
                if (d < 0.0) {
                    if (VerlaengereBisAussen(curves, line, curve,
                                             amEnde ? LinienEnde::Ende : LinienEnde::Anfang) < 0) {
                        return false;
                    }
                    verlaengert = true;
                }
            }
            if (!verlaengert) {
                break;
            }
        }
    }

    // Beside the contours: with shift at once past their first points, then
    // in steps until no contour is crossed.
    curve.Create(line, 0, -1, -1);
    double t = 0.0;
    if (shift) {
        for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement& element = *curves.GetNext(pos);
            if (!IsFuellKontur(element)) {
                continue;
            }
            const double kontur = element.m_pFirstRail->GetPoint(0.0, -1).Dot(n);
            for (int i = 0; i < line.GetSize(); ++i) {
                t = std::max(t, kontur - line[i].Dot(n));
            }
        }
    }
    CXPointArray kreuzungen;
    CFloatVect versatz(0.0, 0.0);
    for (int schritt = 0;; ++schritt) {
        const CFloatVect d = n * t;
        curve.Move(d);
        versatz += d;
        if (!KreuztKontur(curve, curves, kreuzungen)) {
            break;
        }
        if (schritt == kMaxLinienVerschiebungen) {
            SetFehler(kStatusNichtFrei);
            return false;
        }
        t = kVerschiebeSchritt;
    }
    line.Offset(versatz);
    return true;
}

void COutlineParameter::SchneideRichtungslinien(LinienSeite seite) {
    if (m_pRichtungslinien == nullptr) {
        return;
    }
    CXPointArray kreuzungen;
    for (int k = 0; k + 1 < m_pRichtungslinien->GetCount(); ++k) {
        CSFloatVectArray& a = *Linie(*m_pRichtungslinien, k);
        CSFloatVectArray& b = *Linie(*m_pRichtungslinien, k + 1);
        const CSpline kurveA(a, false);
        const CSpline kurveB(b, false);
        if (!Kreuzt(kurveA, kurveB, kreuzungen)) {
            continue;
        }
        const bool anfang = seite == LinienSeite::Anfang;
        const CXPoint x = kreuzungen[anfang ? 0 : kreuzungen.GetUpperBound()];
        // Each line is cut at its own point of the crossing, keeping the
        // kind of the point that becomes its end.
        auto schneide = [anfang](CSFloatVectArray& line, const CSpline& curve, int segment,
                                 const CSplinePos& pos) {
            const CFloatVect p = curve.GetPointAtPos(pos);
            if (anfang) {
                line.RemoveAt(0, segment);
                line.ElementAt(0).AssignVect(p);
            } else {
                if (segment + 2 < line.GetSize()) {
                    line.RemoveFrom(segment + 2);
                }
                line.ElementAt(segment + 1).AssignVect(p);
            }
        };
        schneide(a, kurveA, x.segment1, x.GetPos1());
        schneide(b, kurveB, x.segment2, x.GetPos2());
    }
}

bool COutlineParameter::VerbindungKreuzt(CCurveList& curves, const CFloatVect& p,
                                         const CFloatVect& q) const {
    CXSplineLineArray treffer;
    const CFloatLine verbindung(p, q);
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        treffer.RemoveAll();
        curves.GetNext(pos)->m_pFirstRail->IntersectLine(verbindung, 1, treffer, -1, -1);
        if (treffer.GetSize() > 0) {
            return true;
        }
    }
    // No contour between the ends: they may still both lie inside the last
    // contour. Ends that coincide cannot show that they lie outside.
    treffer.RemoveAll();
    const int count = curves.GetTail()->m_pFirstRail->IntersectLine(verbindung, 2, treffer, -1, -1);
    return count < 0 || count % 2 == 1;
}

bool COutlineParameter::PruefeRichtungslinien(CCurveList& curves) {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->IsEmpty() || curves.IsEmpty()) {
        return true;
    }
    CSFloatVectArrayList& lines = *m_pRichtungslinien;
    const int count = lines.GetCount();
    CXPointArray kreuzungen;
    CXSplineLineArray treffer;

    if (count == 1) {
        CSFloatVectArray& line = *Linie(lines, 0);
        if (line.GetSize() >= 2) {
            m_ZeilenOffsetVektor =
                Einheit(CFloatVect(line[line.GetUpperBound()]) - line[0]).GetNormal();
        }
        if (!VerlaengereLagelinie(curves, line, 1, true)) {
            return false;
        }
        // The rows run from each end along the row offset: that way must be
        // free of the fill contours.
        for (const bool amEnde : {false, true}) {
            for (int versuch = 0;; ++versuch) {
                if (versuch == kMaxEndVersuche) {
                    SetFehler(kStatusNichtFrei);
                    return false;
                }
                const CFloatVect p = amEnde ? CFloatVect(line[line.GetUpperBound()]) : line[0];
                const CFloatLine probe(p, p + m_ZeilenOffsetVektor * kEndProbe);
                bool frei = true;
                for (POSITION pos = curves.GetHeadPosition(); pos != nullptr && frei;) {
                    const CCurveElement& element = *curves.GetNext(pos);
                    treffer.RemoveAll();
                    frei = !IsFuellKontur(element) ||
                           element.m_pFirstRail->IntersectLine(probe, 1, treffer, -1, -1) <= 0 ||
                           treffer.GetSize() == 0;
                }
                if (frei) {
                    break;
                }
                CSpline curve(line, false);
                if (VerlaengereBisAussen(curves, line, curve, LinienEnde::Ende) < 0) {
                    return false;
                }
                curve.Create(line, 0, -1, -1);
                if (VerlaengereBisAussen(curves, line, curve, LinienEnde::Anfang) < 0 ||
                    !VerlaengereLagelinie(curves, line, 1, true)) {
                    return false;
                }
            }
        }
        return true;
    }

    if (!VerlaengereLagelinie(curves, *Linie(lines, 0), 1, false) ||
        !VerlaengereLagelinie(curves, *Linie(lines, count - 1), -1, false)) {
        return false;
    }
    const CSpline& aussen = *curves.GetHead()->m_pFirstRail;
    if (Kreuzt(CSpline(*Linie(lines, 0), false), aussen, kreuzungen)) {
        SetFehler(kStatusAussenKontur);
        return false;
    }
    for (int k = 0; k + 1 < count; ++k) {
        for (const LinienSeite seite : {LinienSeite::Anfang, LinienSeite::Ende}) {
            for (int versuch = 0;; ++versuch) {
                if (versuch == kMaxVerbindungsVersuche) {
                    SetFehler(kStatusNichtVerbunden);
                    return false;
                }
                CSFloatVectArray& a = *Linie(lines, k);
                CSFloatVectArray& b = *Linie(lines, k + 1);
                const bool anfang = seite == LinienSeite::Anfang;
                const CFloatVect p = anfang ? CFloatVect(a[0]) : CFloatVect(a[a.GetUpperBound()]);
                const CFloatVect q = anfang ? CFloatVect(b[0]) : CFloatVect(b[b.GetUpperBound()]);
                if (!VerbindungKreuzt(curves, p, q)) {
                    break;
                }
                if ((p - q).GetLength() < kNaheEnden) {
                    SetFehler(kStatusVerbindungKreuzt);
                    return false;
                }
                const LinienEnde ende = anfang ? LinienEnde::Anfang : LinienEnde::Ende;
                for (CSFloatVectArray* line : {&a, &b}) {
                    CSpline curve(*line, false);
                    if (VerlaengereBisAussen(curves, *line, curve, ende) < 0) {
                        return false;
                    }
                }
                SchneideRichtungslinien(seite);
            }
        }
    }
    if (Kreuzt(CSpline(*Linie(lines, count - 1), false), aussen, kreuzungen)) {
        SetFehler(kStatusAussenKontur);
        return false;
    }
    return true;
}
