// Moving layers along the centre line until their side distances to a
// neighbour are balanced, and the turn limit on the way.

#include <algorithm>
#include <cmath>

#include "vaskort/konturen/Kontur.h"

namespace {

// The walks start with steps of this length along the centre line ...
constexpr double kStartSchritt = 500.0;
// ... and end once a step is no longer than this.
constexpr double kEndSchritt = 50.0;
// Side distances are balanced while the larger is at most this multiple.
constexpr double kAusgleichVerhaeltnis = 2.5;
// A layer never turns further than this against its neighbour (degrees).
constexpr double kDrehgrenze = 180.0;

// ziel takes the rib r's positions and keeps its kind.
void RippeUebernehmen(CLage& ziel, const CLage& r) {
    ziel.m_MittelPos = r.m_MittelPos;
    ziel.m_Pos1 = r.m_Pos1;
    ziel.m_Pos2 = r.m_Pos2;
}

// Symmetric, with the limit included: 250 against 100 is balanced, 260 against 100 is not. Two
// zero distances are balanced, zero against a positive one is not.
bool Ausgeglichen(double e, double g) {
    return kAusgleichVerhaeltnis * g >= e && kAusgleichVerhaeltnis * e >= g;
}

}  // namespace

// Writes n only on success and leaves its m_Art alone, so a failed call changes nothing in n.
bool CKontur::RippenLage(double laenge, CLage& n) const {
    if (!m_MittelLinienKurve) {
        return false;
    }
    CSplinePos p1, p2;
    if (!MittelLinieRippeBeiLaenge(*m_MittelLinienKurve, laenge, p1, p2)) {
        return false;
    }
    n.m_MittelPos = m_MittelLinienKurve->GetPos(laenge);
    n.m_Pos1 = p1;
    n.m_Pos2 = p2;
    return true;
}

double CKontur::DrehgrenzeVorwaerts(const CLage& a, double von, double bis, int16_t s,
                                    double grenze) const {
    return Drehgrenze(a, von, bis, s, grenze, true);
}

double CKontur::DrehgrenzeRueckwaerts(const CLage& a, double von, double bis, int16_t s,
                                      double grenze) const {
    return Drehgrenze(a, von, bis, s, grenze, false);
}

// Walks from von towards bis for the length where the rib has turned by grenze against a: ahead
// while the turn is smaller, back by half the step once it is reached. With von 0, bis 2000 and
// the limit met from 700 on, it tries 0, 500, 1000, 750, 625, 750, 687.5, 750 and returns 750, the
// last length that met the limit. With s 0 it returns -1, without a rib at von it returns bis.
double CKontur::Drehgrenze(const CLage& a, double von, double bis, int16_t s, double grenze,
                           bool vorwaerts) const {
    if (s == 0) {
        return -1.0;
    }
    const double richtung = vorwaerts ? 1.0 : -1.0;
    double ergebnis = -1.0;
    double schritt = kStartSchritt;
    double cur = von;
    CLage r;
    if (!RippenLage(cur, r)) {
        return bis;
    }
    bool bisErreicht = false;
    do {
        const double w = vorwaerts ? LagenDrehwinkel(a, r, s) : LagenDrehwinkel(r, a, s);
        if (w >= grenze) {
            ergebnis = cur;
            schritt /= 2.0;
            // The turn is reached at von already, so there is nothing to step back to and von is
            // the result.
            if (cur == von) {
                break;
            }
            cur -= richtung * schritt;
            cur = vorwaerts ? std::max(cur, von) : std::min(cur, von);
            bisErreicht = false;
        } else {
            // bis itself has been measured and is still below the limit.
            if (bisErreicht) {
                break;
            }
            cur += richtung * schritt;
            if (vorwaerts ? cur > bis : cur < bis) {
                cur = bis;
                bisErreicht = true;
            }
        }
    } while (schritt > kEndSchritt && RippenLage(cur, r));
    return ergebnis < 0.0 ? bis : ergebnis;
}

bool CKontur::LageVorwaertsAusgleichen(const CLage& a, CLage& b, double bis, int16_t s) const {
    return LageAusgleichen(a, b, bis, s, true);
}

bool CKontur::LageRueckwaertsAusgleichen(CLage& b, const CLage& a, double bis, int16_t s) const {
    return LageAusgleichen(a, b, bis, s, false);
}

// Moves b towards bis while a stays, looking for a balanced rib close to where b started. A
// balanced rib is taken at once, then the walk goes back by half a step to try for a smaller move.
// If none balances, b takes the rib at the last length reached, for example bis or the turn limit.
bool CKontur::LageAusgleichen(const CLage& a, CLage& b, double bis, int16_t s,
                              bool vorwaerts) const {
    if (b.m_MittelPos.segment < 0 || !m_MittelLinienKurve) {
        return false;
    }
    if (s == 0) {
        s = vorwaerts ? VergleicheDrehungZwischenLagen(a, b) : VergleicheDrehungZwischenLagen(b, a);
    }
    const CSpline& k = *m_Kurve;
    const double richtung = vorwaerts ? 1.0 : -1.0;
    const double start = MittelLaenge(b.m_MittelPos);
    // A third of the way from a to bis, at most 500: 900 gives 300. From 150 down the step is no
    // longer than kEndSchritt, so only one rib is measured.
    double schritt = std::min(kStartSchritt, std::fabs(bis - MittelLaenge(a.m_MittelPos)) / 3.0);
    double cur = start;
    CLage r;
    if (!RippenLage(cur, r)) {
        return false;
    }
    bool angenommen = false;
    bool zurueckStopp = false;
    bool grenzeBerechnet = false;
    double grenze = -1.0;
    do {
        // Along the contour the Pos2 ends follow the order of the layers and the Pos1 ends run
        // against it. Each side therefore has its own argument order, and both swap when a comes
        // after b.
        const double e = vorwaerts ? k.GetDistanceBetweenPos(r.m_Pos1, a.m_Pos1, 1)
                                   : k.GetDistanceBetweenPos(a.m_Pos1, r.m_Pos1, 1);
        const double g = vorwaerts ? k.GetDistanceBetweenPos(a.m_Pos2, r.m_Pos2, 1)
                                   : k.GetDistanceBetweenPos(r.m_Pos2, a.m_Pos2, 1);
        const double t = vorwaerts ? LagenDrehwinkel(a, r, s) : LagenDrehwinkel(r, a, s);
        if (Ausgeglichen(e, g)) {
            RippeUebernehmen(b, r);
            angenommen = true;
            schritt /= 2.0;
            // Balanced where it stood: b has taken the rib's positions, but the result is false
            // because it did not move along the centre line.
            if (cur == start) {
                return false;
            }
            cur -= richtung * schritt;
            cur = vorwaerts ? std::max(cur, start) : std::min(cur, start);
            zurueckStopp = false;
        } else {
            if (zurueckStopp) {
                break;
            }
            cur += richtung * schritt;
            if (vorwaerts ? cur > bis : cur < bis) {
                cur = bis;
                zurueckStopp = true;
            } else if (std::fabs(t) > kDrehgrenze) {
                // a, start, bis and s no longer change in this loop, so the limit, which costs a
                // walk of its own, is computed once.
                if (!grenzeBerechnet) {
                    grenzeBerechnet = true;
                    grenze = Drehgrenze(a, start, bis, s, kDrehgrenze, vorwaerts);
                    grenze = vorwaerts ? std::min(grenze, bis) : std::max(grenze, bis);
                }
                if (grenze > 0.0) {
                    cur = grenze;
                }
                zurueckStopp = true;
            }
        }
    } while (schritt > kEndSchritt && RippenLage(cur, r));
    // cur may have moved on since r was computed, so the rib is fetched again.
    if (!angenommen && RippenLage(cur, r)) {
        RippeUebernehmen(b, r);
    }
    return cur != start;
}

// Spreads the pair: a moves back to grenzeA at most, b forward to grenzeB. From 1000 and 1600 the
// step is 200; if the ribs at 800 and 1800 balance they are taken, and 900 and 1700 are tried
// next. A pair turned beyond kDrehgrenze is taken as well, which turns the walk back instead of
// spreading it further.
bool CKontur::LagenpaarAusgleichen(CLage& a, CLage& b, double grenzeA, double grenzeB) const {
    if (a.m_MittelPos.segment < 0 || b.m_MittelPos.segment < 0 || !m_MittelLinienKurve) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const int16_t s = VergleicheDrehungZwischenLagen(a, b);
    const double ca0 = MittelLaenge(a.m_MittelPos);
    const double cb0 = MittelLaenge(b.m_MittelPos);
    double schritt = std::min(kStartSchritt, std::fabs(cb0 - ca0) / 3.0);
    double ca = ca0;
    double cb = cb0;
    if (ca == grenzeA && cb == grenzeB) {
        return false;
    }
    bool angenommen = false;
    while (true) {
        CLage ra, rb;
        if (!RippenLage(ca, ra) || !RippenLage(cb, rb)) {
            return false;
        }
        const double e = k.GetDistanceBetweenPos(rb.m_Pos1, ra.m_Pos1, 1);
        const double g = k.GetDistanceBetweenPos(ra.m_Pos2, rb.m_Pos2, 1);
        const double t = LagenDrehwinkel(ra, rb, s);
        bool stopp = false;
        if (Ausgeglichen(e, g) || std::fabs(t) > kDrehgrenze) {
            RippeUebernehmen(a, ra);
            RippeUebernehmen(b, rb);
            angenommen = true;
            schritt /= 2.0;
            if (ca == ca0 && cb == cb0) {
                stopp = true;
            } else {
                ca = std::min(ca + schritt, ca0);
                cb = std::max(cb - schritt, cb0);
            }
        } else {
            if (ca > grenzeA) {
                ca = std::max(ca - schritt, grenzeA);
            }
            if (cb < grenzeB) {
                cb = std::min(cb + schritt, grenzeB);
            }
            // With both limits reached the walk ends without measuring there; the ribs at the
            // limits are used only if nothing was taken before.
            stopp = ca <= grenzeA && cb >= grenzeB;
        }
        if (schritt <= kEndSchritt || stopp) {
            if (!angenommen && RippenLage(ca, ra) && RippenLage(cb, rb)) {
                RippeUebernehmen(a, ra);
                RippeUebernehmen(b, rb);
            }
            break;
        }
    }
    return ca != ca0 || cb != cb0;
}
