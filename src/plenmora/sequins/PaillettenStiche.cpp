/*
 * Appends points to the output list in the context and lays the travel that leads to the line's
 * start. Every point added here goes through PunktAnhaengen, which numbers entries from 1 and
 * stops at the capacity; running and bean stitches read the last entry back as their own start.
 * Travel takes a detour: straight points and the approximation's points are first thinned in one
 * module-wide list, and Anfahrt then copies them to the output. Anfahrt empties that list at its
 * start, so two runs must not overlap.
 */
#include "plenmora/sequins/PaillettenStiche.h"

#include <cmath>

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PfadSchnitt.h"
#include "plenmora/sequins/StichNaeherung.h"

namespace Pailletten {

namespace {

// Capacity of the travel list, and how far apart two stored travel points
// must lie (0.3 mm).
constexpr int32_t kMaxHolpunkte = 2001;
constexpr double kHolpunktAbstand = 3.0;
// An inserted foot point must lie this far (1 mm) from its piece's start and
// from the point it stands for.
constexpr double kFussAbstand = 10.0;
// Samples per piece when the two ways round a closed line are compared.
constexpr int32_t kLaengenProben = 100;
// The travel's approximation: length tolerance and minimum share.
constexpr double kHolLaengenToleranz = 0.1;
constexpr int32_t kHolMindestAnteil = 30;
// A found point this close to an end of the line is that end.
constexpr double kEndFang = 0.001;

// Module-wide like the engine's box: one engine call at a time.
struct HolListe {
    // Entries are 0-based here, unlike the output list, so anzahl is the next free index.
    int32_t anzahl = 0;
    EbenenVektor punkte[kMaxHolpunkte];
};
HolListe g_holListe;

EbenenVektor Interpoliert(EbenenVektor a, EbenenVektor p, double t) {
    return {a.x + t * (p.x - a.x), a.y + t * (p.y - a.y)};
}

// The part of linie from point von to point bis, reversed when umkehren.
void TeilKopieren(LinienPfad& linie, int32_t von, int32_t bis, bool umkehren,
                  LinienPfad& ergebnis) {
    PfadAusschnitt(linie, ergebnis, int16_t(von), int16_t(bis));
    if (umkehren) {
        ergebnis.teilpfadAnzahl = 0;
        SplineBerechnen(ergebnis, 0, ergebnis.letzterPunkt);
        TeilpfadUmkehren(1, ergebnis);
    } else {
        SplineBerechnen(ergebnis, 0, ergebnis.letzterPunkt);
    }
}

}  // namespace

int32_t PunktAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt, int32_t art) {
    if (kontext.ausgabeAnzahl >= kMaxAusgabe) {
        return kontext.ausgabeAnzahl;
    }
    // The count is raised before the write: entry 0 stays unused and ausgabeAnzahl is itself the
    // index of the last point. The last one lands on index kMaxAusgabe, so the arrays need one
    // entry more than that.
    const int32_t i = ++kontext.ausgabeAnzahl;
    kontext.ausgabePunkte[i] = punkt;
    kontext.ausgabeArten[i] = art;
    return i;
}

void StichAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt) {
    PunktAnhaengen(kontext, punkt, NormalerStich);
}

void AbwurfAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt) {
    PunktAnhaengen(kontext, punkt, PailletteAbwerfen);
}

EbenenVektor LetzterPunkt(const PaillettenKontext& kontext) {
    return kontext.ausgabeAnzahl > 0 ? kontext.ausgabePunkte[kontext.ausgabeAnzahl]
                                     : EbenenVektor{};
}

void ZwischenstichSetzen(PaillettenKontext& kontext, EbenenVektor punkt) {
    if (kontext.keinZwischenstich != 0) {
        return;
    }
    if (kontext.ausgabeAnzahl == 0) {
        PunktAnhaengen(kontext, punkt, NormalerStich);
        return;
    }
    // Read before anything is appended: afterwards LetzterPunkt would return punkt itself, and the
    // repeats would have no way back.
    const EbenenVektor a = LetzterPunkt(kontext);
    if (kontext.bohnenstich == 1) {
        BohnenstichSetzen(kontext, punkt, NormalerStich);
        return;
    }
    PunktAnhaengen(kontext, punkt, NormalerStich);
    // Each round goes back to a and out again, so the way ends at punkt whatever the number. A
    // value of 4 gives two rounds: punkt, a, punkt, a, punkt.
    if (kontext.zwischenstichAnzahl >= 2) {
        for (int32_t k = 0; k < kontext.zwischenstichAnzahl / 2; ++k) {
            PunktAnhaengen(kontext, a, NormalerStich);
            PunktAnhaengen(kontext, punkt, NormalerStich);
        }
    }
}

// The output list must already hold a point, since an empty one would make the stitch start at (0,
// 0); ZwischenstichSetzen handles that case before it calls. Without a width the stitch adds 2m +
// 3 points, with one 4m + 3.
void BohnenstichSetzen(PaillettenKontext& kontext, EbenenVektor punkt, int32_t art) {
    const EbenenVektor a = LetzterPunkt(kontext);
    const int32_t lagen = kontext.bohnenstichLagen;
    const int32_t m = (lagen - 1) / 2;
    const double anteil = kontext.bohnenstichAnteil * 0.01;
    // With 5 layers and a share of 40, m is 2, h is 0.2 and d is 0.15: the first round lies at 0.7
    // and 0.3 of the way, the second at 0.85 and 0.15. From a share of 100 on, d is 0 and the
    // rounds all have the same span.
    const double h = anteil * 0.5;
    // Fewer than three layers have no inner passes: nothing to divide.
    const double d = m > 0 && kontext.bohnenstichAnteil < 100
                         ? ((1.0 - anteil) / double(lagen / 2)) * 0.5
                         : 0.0;
    const EbenenVektor normale = Normale(VektorSub(punkt, a));
    const auto seitlich = [&](double t, double w) {
        return VektorAdd(Interpoliert(a, punkt, t), VektorSkal(w, normale));
    };
    if (kontext.bohnenstichBreite == 0) {
        for (int32_t k = 0; k < m; ++k) {
            const double s = k * d;
            PunktAnhaengen(kontext, Interpoliert(a, punkt, 0.5 + h + s), art);
            PunktAnhaengen(kontext, Interpoliert(a, punkt, 0.5 - h - s), art);
        }
    } else {
        // Each round sews one pair on either side of the straight way, and the offset shrinks by
        // the same step: a start of 4 with m = 2 gives 4, then 2.
        double w = double(kontext.bohnenstichBreite / 2);
        const double dw = m > 0 ? w / m : 0.0;
        for (int32_t k = 0; k < m; ++k) {
            const double s = k * d;
            PunktAnhaengen(kontext, seitlich(0.5 + h + s, w), art);
            PunktAnhaengen(kontext, seitlich(0.5 - h - s, w), art);
            PunktAnhaengen(kontext, seitlich(0.5 + h + s, -w), art);
            PunktAnhaengen(kontext, seitlich(0.5 - h - s, -w), art);
            w -= dw;
        }
    }
    PunktAnhaengen(kontext, punkt, art);
    PunktAnhaengen(kontext, a, art);
    PunktAnhaengen(kontext, punkt, art);
}

void HolpunktMerken(EbenenVektor punkt) {
    HolListe& liste = g_holListe;
    if (liste.anzahl >= kMaxHolpunkte) {
        return;
    }
    // Compared with the last stored point, not the last one offered: of points at 0, 1, 2, 3 and 4
    // on a straight line, 0 and 4 are kept, because a distance of exactly 3 is not enough.
    if (liste.anzahl > 0 &&
        !(PunktAbstand(punkt, liste.punkte[liste.anzahl - 1]) > kHolpunktAbstand)) {
        return;
    }
    liste.punkte[liste.anzahl++] = punkt;
}

void HolpunkteLeeren() {
    g_holListe.anzahl = 0;
}

int32_t HolpunktAnzahl() {
    return g_holListe.anzahl;
}

EbenenVektor Holpunkt(int32_t index) {
    // Not range-checked: index must lie below HolpunktAnzahl(). Clearing resets the count alone,
    // so entries beyond it still hold points of an earlier travel.
    return g_holListe.punkte[index];
}

void GeradeHolstiche(const PaillettenKontext& kontext, EbenenVektor ziel) {
    const EbenenVektor start = kontext.startPunkt;
    const double d = PunktAbstand(start, ziel);
    const double l = kontext.holstichLaenge;
    if (d > l) {
        // Rounded to the nearest count, so a step can be longer than holstichLaenge: 100 at length
        // 30 gives 3 steps of 33.3, while 44 gives a single step of 44.
        const int32_t n = int32_t(std::floor(d / l + 0.5));
        const EbenenVektor u = VektorNorm(VektorSub(ziel, start));
        for (int32_t k = 1; k < n; ++k) {
            HolpunktMerken(VektorAdd(start, VektorSkal(k * (d / n), u)));
        }
    }
    HolpunktMerken(ziel);
}

void HolstichePfad(const PaillettenKontext& kontext, LinienPfad& pfad) {
    // The path is changed here, in its last point's kind and its validity marks, so callers pass a
    // copy of their own and never the line itself.
    pfad.art[pfad.letzterPunkt] = Bruch;
    pfad.teilpfadAnzahl = 0;
    pfad.koeffGueltig = 0;
    NaeherungsAuftrag auftrag;
    AuftragInit(auftrag);
    auftrag.modus = 1;
    auftrag.stichLaenge = kontext.holstichLaenge;
    auftrag.laengenToleranz = kHolLaengenToleranz;
    auftrag.abweichungsFaktor = 1.0;
    auftrag.mindestAnteil = kHolMindestAnteil;
    int32_t abbruch = 0;
    Naeherung(pfad, auftrag, &HolpunktMerken, abbruch);
}

int32_t TeilpfadZumAnfang(const PaillettenKontext& kontext, EbenenVektor punkt,
                          LinienPfad& ergebnis) {
    const auto kopieSpeicher = NeuerLinienPfad();
    LinienPfad& kopie = *kopieSpeicher;
    // Inserting the foot point would change the line for later stitches, so the work is done on a
    // copy.
    PfadKopieren(kontext.pfadKopie, kopie);
    if (kopie.koeffGueltig == 0) {
        SplineBerechnen(kopie, 0, kopie.letzterPunkt);
    }
    SchnittListe naechster;
    NaechsterPunkt(kopie, 0, int16_t(kopie.letzterPunkt - 1), punkt, naechster);
    if (naechster.anzahl == 0) {
        return 1;
    }
    const EbenenVektor q = naechster.punkte[1];
    const int16_t stueck = int16_t(naechster.stuecke[1]);
    // The foot point becomes a point of its own when it lies away from both
    // ends of its piece, so that the part ends exactly where the straight
    // travel met the line (punkt itself lies on the line: its distance from
    // the foot point says nothing).
    int32_t k = stueck;
    if (PunktAbstand(q, kopie.Punkt(stueck)) >= kFussAbstand &&
        PunktAbstand(q, kopie.Punkt(stueck + 1)) > kFussAbstand &&
        PfadPunktEinfuegen(kopie, q.x, q.y, stueck)) {
        k = stueck + 1;
    }
    SplineBerechnen(kopie, 0, kopie.letzterPunkt);
    const int32_t n = kopie.letzterPunkt;
    // A part needs at least one piece on either side of k; this also keeps k - 1 and n - 1 valid
    // below.
    if (k < 1 || k >= n) {
        return 1;
    }
    if (kontext.geschlossen == 1) {
        const double bisK = PfadBogenlaenge(kopie, 0, 0.0, int16_t(k - 1),
                                            kopie.stueckLaenge[k - 1], kLaengenProben);
        const double abK = PfadBogenlaenge(kopie, int16_t(k), 0.0, int16_t(n - 1),
                                           kopie.stueckLaenge[n - 1], kLaengenProben);
        // Equal lengths go forward. With 700 back to the start and 300 on to the joint, the part
        // k..n is taken unreversed, since it already ends at the joint.
        if (!(abK > bisK)) {
            TeilKopieren(kopie, k, n, false, ergebnis);
            return 0;
        }
    }
    // Reversed, because the travel runs from the foot point towards point 0.
    TeilKopieren(kopie, 0, k, true, ergebnis);
    return 0;
}

void Anfahrt(PaillettenKontext& kontext) {
    HolpunkteLeeren();
    LinienPfad& linie = kontext.pfadKopie;
    if (linie.koeffGueltig == 0) {
        SplineBerechnen(linie, 0, linie.letzterPunkt);
    }
    const int32_t n = linie.letzterPunkt;
    SchnittListe naechster;
    if (n >= 1) {
        NaechsterPunkt(linie, 0, int16_t(n - 1), kontext.startPunkt, naechster);
    }
    if (naechster.anzahl > 0) {
        const EbenenVektor q = naechster.punkte[1];
        const auto teil = NeuerLinienPfad();
        if (PunktAbstand(q, linie.Punkt(n)) < kEndFang) {
            PfadKopieren(linie, *teil);
            TeilpfadUmkehren(1, *teil);
            // After the reversal point 0 is the line's former end, where the straight travel
            // arrives.
            GeradeHolstiche(kontext, teil->Punkt(0));
            HolstichePfad(kontext, *teil);
        } else if (PunktAbstand(q, linie.Punkt(0)) < kEndFang) {
            GeradeHolstiche(kontext, linie.Punkt(0));
        } else {
            GeradeHolstiche(kontext, q);
            if (TeilpfadZumAnfang(kontext, q, *teil) == 0) {
                HolstichePfad(kontext, *teil);
            }
        }
    }
    // The last collected point is left out. The E and V stitches, for instance, begin with their
    // own stitch at the line's start, and the point would otherwise appear twice. A single
    // collected point therefore yields no travel at all.
    for (int32_t k = 0; k + 1 < g_holListe.anzahl; ++k) {
        PunktAnhaengen(kontext, g_holListe.punkte[k], SchliessWeg);
    }
}

}  // namespace Pailletten
