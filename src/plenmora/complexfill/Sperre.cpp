// Blocked stretches beside boundary lines: the rows next to a chord of kind 1
// lie along it, so the contour between the boundary line and the first row
// one spacing off it takes no ordinary row end.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"

namespace {

// A replacement farther than this from its ordinary chord on both sides is
// pulled back by kSperrRueckzug, so that a row still fits beside it.
constexpr double kSperrAbstand = 2.0;
constexpr double kSperrRueckzug = 1.0;
// Chords closer than this in angle (degrees) count as parallel beside a
// boundary line; a stretch shorter than kSperrMinWeg takes no row.
constexpr double kSperrMinWinkel = 2.0;
constexpr double kSperrMinWeg = 1e-6;

// Where s lies against one blocked stretch from x (its end away from the
// boundary line) to the boundary end g: mode 1 gives g, 0 gives x, 2 the
// nearer (x when strictly nearer).
bool InStrecke(const CSpline& kontur, double s, double von, double bis, double x, double g,
               int modus, double& ergebnis) {
    if (!kontur.IsLengthBetween(s, von, bis)) {
        return false;
    }
    if (modus == 1) {
        ergebnis = g;
    } else if (modus == 0) {
        ergebnis = x;
    } else {
        ergebnis = kontur.GetShortestDistance(s, x) < kontur.GetShortestDistance(s, g) ? x : g;
    }
    return true;
}

}  // namespace

double CCurveElement::SucheSperrKreuzung(const CFloatLine& linie, double von, double bis) const {
    const CSpline& kontur = *m_pFirstRail;
    CXSplineLineArray treffer;
    if (kontur.IntersectLine(linie, 0, treffer, -1, -1) > -1) {
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const double s = kontur.GetLengthAtPos(treffer.GetAt(i).GetPos());
            if (kontur.IsLengthBetween(s, von, bis)) {
                return s;
            }
        }
    }
    return kontur.GetMidLength(von, bis);
}

bool CCurveElement::SucheSperrKreuzung(double fan, double fern, double andereFan, double andereFern,
                                       double w, int richtung, double& ergebnis) const {
    ergebnis = -1.0;
    if (m_pFirstRail == nullptr || !(w > 0.0) || (richtung != 1 && richtung != -1)) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    const double weg = kontur.GetDistanceBetween(fan, andereFan, richtung);
    const CFloatVect pF = kontur.GetPoint(fan, -1);
    const CFloatVect pO = kontur.GetPoint(fern, -1);
    const CFloatVect qF = kontur.GetPoint(andereFan, -1);
    const CFloatVect qO = kontur.GetPoint(andereFern, -1);
    const CFloatVect grenz = pO - pF;
    const CFloatVect andere = qO - qF;
    if (!(weg > kSperrMinWeg) || grenz.GetLength() == 0.0 || andere.GetLength() == 0.0) {
        return false;
    }
    // Chords nearly parallel: the rows begin one spacing off the boundary
    // chord. Otherwise the first ordinary row runs from the far end, where
    // the chords close in, parallel to the other chord, and the wedge between
    // it and the boundary chord is left to the fan.
    CFloatLine linie;
    if (grenz.GetLineAngleTo(andere) < kSperrMinWinkel) {
        CFloatVect versatz = grenz.GetNormal();
        if (versatz.Dot(qF - pF) < 0.0) {
            versatz = versatz.Negate();
        }
        versatz.SetLength(w);
        linie = CFloatLine(pF + versatz, pO + versatz);
    } else {
        linie = CFloatLine(pO, pO + andere);
    }
    CXSplineLineArray treffer;
    if (kontur.IntersectLine(linie, 0, treffer, -1, -1) > -1) {
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const double s = kontur.GetLengthAtPos(treffer.GetAt(i).GetPos());
            if (kontur.IsLengthBetweenDirected(s, fan, andereFan, richtung) &&
                kontur.GetDistanceBetween(fan, s, richtung) > kSperrMinWeg) {
                ergebnis = s;
                return true;
            }
        }
    }
    ergebnis = kontur.AddLength(fan, richtung * weg / 2.0);
    return true;
}

bool CCurveElement::PasseSperrLageAn(double aNormal, double bNormal, double aSperr, double bSperr,
                                     double w, double& aEnde, double& bEnde) const {
    aEnde = -1.0;
    bEnde = -1.0;
    if (m_pFirstRail == nullptr || !(w > 0.0)) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    const CFloatVect sa = kontur.GetPoint(aSperr, -1);
    const CFloatVect sb = kontur.GetPoint(bSperr, -1);
    const CFloatVect na = kontur.GetPoint(aNormal, -1);
    const CFloatVect nb = kontur.GetPoint(bNormal, -1);
    const CFloatLine sperr(sb, sa);
    // The boundary line moved one spacing towards the ordinary chord: it never
    // crosses the boundary line.
    const CFloatVect mitte = (na + nb) * 0.5;
    CFloatVect versatz = mitte - sperr.GetFoot(mitte);
    if (!(versatz.GetLength() > w)) {
        return false;
    }
    versatz.SetLength(w);
    const CFloatLine linie(sb + versatz, sa + versatz);
    // Each end between the boundary line's end and the ordinary chord's end
    // on its side, whichever way round the two chords lie along the contour.
    const bool sperrNachher = kontur.GetDistanceBetween(bNormal, bSperr, 1) <=
                              kontur.GetDistanceBetween(bSperr, bNormal, 1);
    if (sperrNachher) {
        bEnde = SucheSperrKreuzung(linie, bNormal, bSperr);
        aEnde = SucheSperrKreuzung(linie, aSperr, aNormal);
    } else {
        bEnde = SucheSperrKreuzung(linie, bSperr, bNormal);
        aEnde = SucheSperrKreuzung(linie, aNormal, aSperr);
    }
    return true;
}

bool CCurveElement::VerschiebeAusSperre(double s, int modus, double& ergebnis) const {
    ergebnis = s;
    if (!HasLageTyp1() || m_pFirstRail == nullptr) {
        return false;
    }
    const CSpline& kontur = *m_pFirstRail;
    int k = -1;
    int nearest = -1;
    bool rueckwaerts = false;
    if (!FindNodeAt(s, k, nearest, rueckwaerts)) {
        return false;
    }
    const CCurveNode n0 = m_Nodes.GetAt(k);
    const CCurveNode n1 = m_Nodes.GetAt(k + 1);
    const double w0 = n0.GetZeilenAbstand();
    const double w1 = n1.GetZeilenAbstand();
    // Strips run from chord k to chord k + 1: B side forward from Bk to Bk1,
    // A side forward from Ak1 to Ak.
    if (n0.m_nArt == 1 && n1.m_nArt == 1) {
        return InStrecke(kontur, s, n0.m_dForward, n1.m_dForward, n0.m_dForward, n1.m_dForward,
                         2, ergebnis) ||
               InStrecke(kontur, s, n1.m_dBackward, n0.m_dBackward, n1.m_dBackward,
                         n0.m_dBackward, 2, ergebnis);
    }
    double x = -1.0;
    double y = -1.0;
    auto zurueck = [&](double normalA, double normalB) {
        // Pulled back towards the ordinary chord when it leaves room.
        if (kontur.GetShortestDistance(x, normalA) > kSperrAbstand &&
            kontur.GetShortestDistance(y, normalB) > kSperrAbstand) {
            const int richtungA = kontur.GetDistanceBetween(x, normalA, 1) <=
                                          kontur.GetDistanceBetween(normalA, x, 1)
                                      ? 1
                                      : -1;
            const int richtungB = kontur.GetDistanceBetween(y, normalB, 1) <=
                                          kontur.GetDistanceBetween(normalB, y, 1)
                                      ? 1
                                      : -1;
            x = kontur.AddLength(x, richtungA * kSperrRueckzug);
            y = kontur.AddLength(y, richtungB * kSperrRueckzug);
        }
    };
    if (n0.m_nArt == 0 && n1.m_nArt == 1) {
        if (!PasseSperrLageAn(n0.m_dBackward, n0.m_dForward, n1.m_dBackward, n1.m_dForward, w1, x,
                              y)) {
            return false;
        }
        zurueck(n0.m_dBackward, n0.m_dForward);
        return InStrecke(kontur, s, y, n1.m_dForward, y, n1.m_dForward, modus, ergebnis) ||
               InStrecke(kontur, s, n1.m_dBackward, x, x, n1.m_dBackward, modus, ergebnis);
    }
    if (n0.m_nArt == 1 && n1.m_nArt == 0) {
        if (!PasseSperrLageAn(n1.m_dBackward, n1.m_dForward, n0.m_dBackward, n0.m_dForward, w0, x,
                              y)) {
            return false;
        }
        zurueck(n1.m_dBackward, n1.m_dForward);
        return InStrecke(kontur, s, n0.m_dForward, y, y, n0.m_dForward, modus, ergebnis) ||
               InStrecke(kontur, s, x, n0.m_dBackward, x, n0.m_dBackward, modus, ergebnis);
    }
    return false;
}

bool CCurveElement::IsInSperre(const CSplinePos& pos) const {
    if (m_pFirstRail == nullptr || !HasLageTyp1()) {
        return false;
    }
    double ergebnis = 0.0;
    return VerschiebeAusSperre(m_pFirstRail->GetLengthAtPos(pos), 1, ergebnis);
}
