/*
 * Loads, copies, extends and reverses the fixed-size point record of a line. Points run from 0 to
 * letzterPunkt inclusive, and art[i] holds both the form of the piece starting at point i and
 * whether i is a corner. Subpaths are numbered from 1, with their first and last points in
 * teilAnfang and teilEnde. PfadPunkteUebernehmen and TeilpfadUmkehren recompute the spline
 * themselves. PfadPunktEinfuegen and PfadAnhaengen only clear koeffGueltig and the subpath count,
 * so the spline must be computed before the coefficients are used again.
 */
#include "plenmora/sequins/LinienPfad.h"

#include <algorithm>
#include <cstring>

#include "geometry/SFloatVectArray.h"
#include "plenmora/sequins/LinienStuecke.h"

namespace Pailletten {

namespace {

// Each sizeof takes the whole table, which holds only while these members are arrays inside the
// record and not pointers.
void SubpfadTabellenLeeren(LinienPfad& pfad) {
    std::memset(pfad.konturGeschlossen, 0, sizeof pfad.konturGeschlossen);
    std::memset(pfad.periodisch, 0, sizeof pfad.periodisch);
    std::memset(pfad.teilAnfang, 0, sizeof pfad.teilAnfang);
    std::memset(pfad.teilEnde, 0, sizeof pfad.teilEnde);
    std::memset(pfad.anfangGlatt, 0, sizeof pfad.anfangGlatt);
    std::memset(pfad.endeGlatt, 0, sizeof pfad.endeGlatt);
}

void SubpfadTabellenKopieren(const LinienPfad& quelle, LinienPfad& ziel) {
    std::memcpy(ziel.konturGeschlossen, quelle.konturGeschlossen, sizeof ziel.konturGeschlossen);
    std::memcpy(ziel.periodisch, quelle.periodisch, sizeof ziel.periodisch);
    std::memcpy(ziel.teilAnfang, quelle.teilAnfang, sizeof ziel.teilAnfang);
    std::memcpy(ziel.teilEnde, quelle.teilEnde, sizeof ziel.teilEnde);
    std::memcpy(ziel.anfangGlatt, quelle.anfangGlatt, sizeof ziel.anfangGlatt);
    std::memcpy(ziel.endeGlatt, quelle.endeGlatt, sizeof ziel.endeGlatt);
}

// The kind a loaded point takes from its kind word.
int32_t LadeArt(uint16_t kind, bool ersterPunkt) {
    // Corner is tested first, since a point may carry both marks. A straight point without it
    // becomes a corner too, unless it is the first of its line.
    if ((kind & PointKind::Corner) != 0) {
        return (kind & PointKind::Straight) != 0 ? GeradenEcke : KurvenEcke;
    }
    if ((kind & PointKind::Straight) != 0) {
        return ersterPunkt ? GeradenPunkt : GeradenEcke;
    }
    return KurvenPunkt;
}

// A smooth point of the same piece attribute: corners lose their mark.
int32_t OhneEcke(int32_t art) {
    if (art == KurvenEcke) {
        return KurvenPunkt;
    }
    if (art == GeradenEcke) {
        return GeradenPunkt;
    }
    return art;
}

// An exact comparison on purpose of the zero chord: points that are merely close still have a
// chord to divide by.
bool GleicherPunkt(const LinienPfad& pfad, int32_t i, double x, double y) {
    return pfad.punktX[i] == x && pfad.punktY[i] == y;
}

}  // namespace

std::unique_ptr<LinienPfad> NeuerLinienPfad() {
    auto pfad = std::make_unique<LinienPfad>();
    PfadLeeren(*pfad);
    return pfad;
}

// Points, kinds and coefficients keep their old contents; letzterPunkt and koeffGueltig say that
// they no longer count. The scale goes to 1, not 0, so that an unscaled line keeps its size.
void PfadLeeren(LinienPfad& pfad) {
    pfad.letzterPunkt = 0;
    pfad.ursprung = {0.0, 0.0};
    pfad.skala = 1.0;
    pfad.skalaInv = 1.0;
    pfad.koeffGueltig = 0;
    pfad.normGeneration = 0;
    pfad.teilpfadAnzahl = 0;
    SubpfadTabellenLeeren(pfad);
}

void PfadLaden(LinienPfad& pfad, const CSFloatVectArray& linie, int32_t anhaengen) {
    if (anhaengen == 0) {
        PfadLeeren(pfad);
    }
    const int32_t r = ++pfad.teilpfadAnzahl;
    pfad.konturGeschlossen[r] = 0;
    pfad.periodisch[r] = 0;
    int32_t n = pfad.letzterPunkt;
    if (r == 1) {
        pfad.teilAnfang[1] = 0;
    } else {
        // From here to the end of the loop n is the next free index: after a first subpath with
        // the points 0..2 the next one starts at 3.
        ++n;
        pfad.teilAnfang[r] = n;
    }
    const int32_t anfang = n;
    for (int k = 0; k < linie.GetSize(); ++k) {
        if (n >= kMaxLadePunkte) {
            break;
        }
        const CSFloatVect p = linie[k];
        const double x = p.x;
        const double y = p.y;
        // Looks back only within this subpath, so a new one may start exactly where the one before
        // ended.
        if (n > anfang && GleicherPunkt(pfad, n - 1, x, y)) {
            continue;  // a zero chord would divide the spline by zero
        }
        pfad.punktX[n] = x;
        pfad.punktY[n] = y;
        pfad.art[n] = LadeArt(p.kind, k == 0);
        ++n;
    }
    // Back from the next free index to the last point stored: four points, one of them repeated,
    // leave n at 3 and the last index at 2.
    n = std::max(n - 1, 0);
    pfad.art[n] = anhaengen == 1 ? Bruch : KurvenEcke;
    // Whether the line is closed is read from its first point alone.
    if (linie.GetSize() > 0 && (linie[0].kind & PointKind::Closed) != 0) {
        pfad.konturGeschlossen[r] = 1;
        pfad.periodisch[r] = 1;
    }
    pfad.teilEnde[r] = n;
    pfad.letzterPunkt = int16_t(n);
}

void PfadKopieren(const LinienPfad& quelle, LinienPfad& ziel) {
    // Copying a record onto itself is skipped, because memcpy does not allow overlapping ranges.
    // The byte copy requires that the record stays trivially copyable, without members that own
    // memory.
    if (&quelle != &ziel) {
        std::memcpy(static_cast<void*>(&ziel), &quelle, sizeof(LinienPfad));
    }
}

void PfadPunkteUebernehmen(const LinienPfad& quelle, LinienPfad& ziel) {
    const int32_t n = quelle.letzterPunkt;
    ziel.letzterPunkt = quelle.letzterPunkt;
    ziel.koeffGueltig = 0;
    // n is an index, so n + 1 entries are copied. The coefficients are not taken over but computed
    // last, once points, kinds and tables are in place.
    std::copy_n(quelle.punktX, n + 1, ziel.punktX);
    std::copy_n(quelle.punktY, n + 1, ziel.punktY);
    std::copy_n(quelle.art, n + 1, ziel.art);
    ziel.ursprung = quelle.ursprung;
    ziel.skala = quelle.skala;
    ziel.skalaInv = quelle.skalaInv;
    ziel.normGeneration = quelle.normGeneration;
    ziel.teilpfadAnzahl = quelle.teilpfadAnzahl;
    SubpfadTabellenKopieren(quelle, ziel);
    SplineBerechnen(ziel, 0, ziel.letzterPunkt);
}

bool PfadPunktEinfuegen(LinienPfad& pfad, double x, double y, int16_t nach) {
    const int32_t n = pfad.letzterPunkt;
    // n + 1 is the index the last point will have, and it must still fit. All tests come before
    // the first write, so false leaves the path as it was.
    if (n + 1 >= kMaxPfadPunkte || nach < 0 || nach > n) {
        return false;
    }
    // A point on a neighbour would make a zero chord.
    if (GleicherPunkt(pfad, nach, x, y) || (nach < n && GleicherPunkt(pfad, nach + 1, x, y))) {
        return false;
    }
    // Runs from the end downwards, so that no point is overwritten before it has moved: with n = 4
    // and nach = 1 the points 4, 3, 2 go to 5, 4, 3 and the new one lands at 2.
    for (int32_t i = n; i > nach; --i) {
        pfad.punktX[i + 1] = pfad.punktX[i];
        pfad.punktY[i + 1] = pfad.punktY[i];
        pfad.art[i + 1] = pfad.art[i];
    }
    pfad.punktX[nach + 1] = x;
    pfad.punktY[nach + 1] = y;
    // The new point divides the piece starting at nach, so its second part keeps that form,
    // straight or curved, but gets no corner of its own.
    pfad.art[nach + 1] = OhneEcke(pfad.art[nach]);
    pfad.letzterPunkt = int16_t(n + 1);
    // The ranges in teilAnfang and teilEnde no longer fit the shifted points.
    pfad.teilpfadAnzahl = 0;
    pfad.koeffGueltig = 0;
    return true;
}

void PfadAnhaengen(int32_t von, int32_t bis, const LinienPfad& quelle, LinienPfad& ziel) {
    ziel.teilpfadAnzahl = 0;
    ziel.koeffGueltig = 0;
    // A last index of 0 counts as an empty target, which is filled from 0. With a last index of 4,
    // the source points 2..5 go to 5..8.
    int32_t ziel_i = ziel.letzterPunkt > 0 ? ziel.letzterPunkt + 1 : 0;
    int32_t letzter = -1;
    // Points beyond the capacity are dropped without notice; letzter remembers the last one
    // stored.
    for (int32_t i = von; i <= bis && ziel_i < kMaxPfadPunkte; ++i, ++ziel_i) {
        ziel.punktX[ziel_i] = quelle.punktX[i];
        ziel.punktY[ziel_i] = quelle.punktY[i];
        ziel.art[ziel_i] = quelle.art[i];
        letzter = ziel_i;
    }
    // If nothing was copied, the points of the target and its last index stay as they are.
    if (letzter >= 0) {
        ziel.letzterPunkt = int16_t(letzter);
        ziel.art[letzter] = KurvenEcke;
    }
}

void TeilpfadUmkehren(int32_t teilpfad, LinienPfad& pfad) {
    const int32_t n = pfad.letzterPunkt;
    if (pfad.koeffGueltig == 0) {
        SplineBerechnen(pfad, 0, pfad.letzterPunkt);
    }
    const int32_t a = pfad.teilAnfang[teilpfad];
    const int32_t e = pfad.teilEnde[teilpfad];
    int32_t alt[kMaxPfadPunkte];
    // The kinds are copied because the loop below writes art from the front while it still needs
    // old entries from the back. The copy keeps the path's own indices.
    std::copy(pfad.art + a, pfad.art + e + 1, alt + a);
    for (int32_t i = 0; i <= (e - a) / 2; ++i) {
        std::swap(pfad.punktX[i], pfad.punktX[n - i]);
        std::swap(pfad.punktY[i], pfad.punktY[n - i]);
    }
    // The piece now starting at p is the old piece d; the corner at p is the
    // old corner at d's end.
    for (int32_t p = a; p < e; ++p) {
        // With a = 0 and e = 3, the new pieces 0, 1, 2 are the old 2, 1, 0. New piece 1 takes the
        // form of old piece 1 and its corner from old point 2.
        const int32_t d = a + e - 1 - p;
        int32_t art = alt[d];
        // The old corner mark is removed first: it belongs to the point where the old piece
        // started, which is now the end of the piece.
        if (art == KurvenPunkt || art == KurvenEcke) {
            art = KurvenPunkt;
        } else if (art == GeradenPunkt || art == GeradenEcke) {
            art = GeradenPunkt;
        }
        if (alt[d + 1] == KurvenEcke || alt[d + 1] == GeradenEcke) {
            if (art == KurvenPunkt) {
                art = KurvenEcke;
            } else if (art == GeradenPunkt) {
                art = GeradenEcke;
            }
        }
        pfad.art[p] = art;
    }
    // No piece of this subpath starts at its last point, so the kind is set separately: a break
    // when there are several subpaths, else that of the piece before.
    pfad.art[e] = pfad.teilpfadAnzahl > 1 ? Bruch : (e > a ? pfad.art[e - 1] : pfad.art[e]);
    SplineBerechnen(pfad, 0, pfad.letzterPunkt);
}

}  // namespace Pailletten
