/*
 * Places sequins and their fastening stitches by walking the line from corner to corner. Each step
 * is the crossing of the path with a circle around the current point, so step lengths are straight
 * distances and not lengths along the curve. PaillettenSetzen derives the step lengths and starts
 * one of two walks: the plain one takes a segment once, the fitted one repeats it, with Bewerten
 * measuring the gap at the end and Anpassen changing the lengths. State is shared through
 * kontext.platz and the position list. Abstaende, Schrittlaengen and SegmentLaenge must run in
 * that order, since each uses results of the earlier ones.
 */
#include "plenmora/sequins/PaillettenPositionen.h"

#include <algorithm>
#include <cmath>

#include "plenmora/sequins/KreisSchnitt.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/StichNaeherung.h"

namespace Pailletten {

namespace {

constexpr int32_t kMaxVersuche = 9;
// A segment end this close (0.2 mm) to the target counts as fitted.
constexpr double kPassGenauigkeit = 2.0;
// The last shortened step stays this much (0.1 mm) inside half a sequin.
constexpr double kKurzerSchrittAbzug = 1.0;
// Below this the step circle would have no extent: every circle of the walk
// has at least this radius, so the walk always advances.
constexpr double kMinSchritt = 1.0;
constexpr double kKeinWert = 1e35;

// Segment i runs from ecken[i - 1] to ecken[i], so four corners make the segments 1 to 3.
int32_t LetztesSegment(const PaillettenKontext& kontext) {
    return kontext.eckenAnzahl - 1;
}

bool IstLetztes(const PaillettenKontext& kontext, int32_t i) {
    return i == LetztesSegment(kontext);
}

void SchrittSetzen(PlatzierungsZustand& platz, double schritt, int32_t art, int32_t unterart) {
    platz.schritt = schritt;
    platz.schrittArt = art;
    platz.schrittUnterart = unterart;
}

// The first crossing of a circle of radius r around the current point that
// lies after the current position and not beyond the corner target.
bool KreisTreffer(PaillettenKontext& kontext, int32_t i, double r, LinienPosition& treffer) {
    PlatzierungsZustand& platz = kontext.platz;
    // The search covers the pieces from the current one up to the one that ends at the corner:
    // corners at points 4 and 9 give the pieces 4 to 8 at the segment's start.
    const int16_t von = int16_t(std::max(platz.aktuell.stueck, kontext.ecken[i - 1]));
    const int16_t bis = int16_t(kontext.ecken[i] - 1);
    if (bis < von) {
        return false;
    }
    SchnittKnoten* liste = nullptr;
    // The overlap step can come out negative, so its size serves as the radius: -15 is searched as
    // 15, and -0.4 as 1.
    PfadKreisSchnitt(kontext.pfad, von, bis, platz.aktuell.punkt, std::max(std::fabs(r), kMinSchritt),
                     liste);
    bool gefunden = false;
    for (const SchnittKnoten* k = liste; k != nullptr; k = k->naechster) {
        if (k->ueberlappung != 0) {
            continue;
        }
        // The circle also cuts the line behind the current point. Without this test the walk could
        // turn back.
        if (!PositionVor(int16_t(platz.aktuell.stueck), platz.aktuell.t, k->stueck, k->t)) {
            continue;
        }
        // With a corner target set, crossings beyond it are refused, which ends the segment at or
        // before the target.
        if (platz.eckZiel == 1 && PositionVor(int16_t(platz.eckStueck), platz.eckT, k->stueck, k->t)) {
            continue;
        }
        treffer = {k->stueck, k->t};
        gefunden = true;
        // Leaves the loop and not the function, because the list still has to be freed below.
        break;
    }
    SchnittListeFreigeben(liste);
    return gefunden;
}

void Gehe(PaillettenKontext& kontext, LinienPosition p, int32_t art, int32_t unterart) {
    PaillettenPosition& aktuell = kontext.platz.aktuell;
    aktuell.stueck = p.stueck;
    aktuell.t = p.t;
    aktuell.punkt = PfadPunkt(kontext.pfad, p.stueck, p.t);
    aktuell.schrittArt = art;
    aktuell.schrittUnterart = unterart;
}

// The walk of one segment, without the evaluation.
void SegmentLaufen(PaillettenKontext& kontext, int32_t i, bool mitAnpassung) {
    PlatzierungsZustand& platz = kontext.platz;
    // The start entry must be in place before the loop, since each step is measured from
    // platz.aktuell.
    SegmentAnfang(kontext, i);
    ErsterSchritt(kontext, i);
    // Once the list is full every further entry would be dropped: the walk
    // stops there rather than step on along a long line for nothing.
    bool fertig = false;
    while (!fertig && kontext.positionenAnzahl < kMaxPositionen) {
        NaechstePosition(kontext, i, fertig);
    }
    const int32_t z = platz.schrittZaehler;
    // The counter names the step that found no room. This picks out the stitch that should follow
    // a sequin's middle: 0 with overlap or a single shared stitch, 2 with running steps. In the
    // running step case a segment before an approached corner is left out.
    const bool kurz = ((kontext.negativAbstand == 1 || IstLetztes(kontext, i) ||
                        kontext.eckeAnfahren == 0) &&
                       z == 2) ||
                      (z == 0 && (kontext.negativAbstand == 1 ||
                                  (kontext.positivAbstand == 1 && kontext.steppAnzahl == 1)));
    if (!kurz) {
        return;
    }
    LinienPosition treffer;
    // Tries a shorter step in place of the full one, so that the last sequin still gets its
    // stitch: halbAussenX 20 gives a radius of 19.
    if (KreisTreffer(kontext, i, kontext.halbAussenX - kKurzerSchrittAbzug, treffer)) {
        Gehe(kontext, treffer, KurzesEnde, AnfangsSchritt);
        // Without fitting the current point moves but no entry is written, and LaufOhneAnpassung
        // then drops the unfastened sequin.
        if (mitAnpassung) {
            PositionAnhaengen(kontext);
        }
    }
}

void ListeUebernehmen(const PaillettenPosition* quelle, PaillettenPosition* ziel, int32_t von,
                      int32_t bis) {
    for (int32_t k = von; k <= bis; ++k) {
        ziel[k] = quelle[k];
    }
}

// Removes up to anzahl entries, never the segment's own start.
void EintraegeEntfernen(PaillettenKontext& kontext, int32_t anzahl) {
    // With versuchAnfang 10 and 14 entries, removing 5 stops at 11, the start entry. A negative
    // count removes nothing.
    const int32_t minimum = kontext.platz.versuchAnfang + 1;
    kontext.positionenAnzahl = std::max(kontext.positionenAnzahl - std::max(anzahl, 0), minimum);
}

}  // namespace

void PfadNeuNormieren(LinienPfad& pfad) {
    // Marks the pieces as not valid, so that PfadGrenzen takes the box from the points. The box is
    // shared by the whole module and therefore has to be set for this path before its pieces are
    // computed.
    pfad.koeffGueltig = 0;
    EbenenVektor minimum;
    EbenenVektor maximum;
    PfadGrenzen(pfad, 0, int16_t(pfad.letzterPunkt - 1), minimum, maximum);
    NormBoxSetzen(minimum.x, minimum.y, maximum.x, maximum.y);
    SplineBerechnen(pfad, 0, pfad.letzterPunkt);
}

double TangentenWinkel(const PaillettenKontext& kontext, int32_t k, int32_t vorEcke) {
    const PaillettenPosition& e = kontext.positionen[k];
    int32_t stueck = e.stueck;
    double t = e.t;
    // A corner entry lies at the start of the piece after the corner. With vorEcke 1 the incoming
    // direction is wanted, so piece 5 at 0 becomes piece 4 at its full length.
    if (e.schrittArt == EckPailletten && vorEcke == 1 && stueck > 0) {
        --stueck;
        t = kontext.pfad.stueckLaenge[stueck];
    }
    if (stueck >= kontext.pfad.letzterPunkt && stueck > 0) {
        // The line's last point: the direction the last piece ends with.
        stueck = kontext.pfad.letzterPunkt - 1;
        t = kontext.pfad.stueckLaenge[stueck];
    }
    return WinkelGrad(VektorWinkel(PfadTangente(kontext.pfad, int16_t(stueck), t)));
}

// Sets exactly one of the two distance flags and works out how the gap between two sequins is
// filled. steppAnzahl counts the stitches in the gap, so the running steps between them are one
// fewer.
void Abstaende(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    kontext.negativAbstand = 0;
    kontext.positivAbstand = 0;
    kontext.steppAnzahl = 0;
    platz.steppLaenge = kontext.maxSteppstich;
    platz.ueberstech = kontext.ueberstechwert;
    if (kontext.abstand < 1) {
        kontext.negativAbstand = 1;
        kontext.ueberlappung = -kontext.abstand;
        // Anpassen may raise the overlap up to this limit: ueberstechwert 10, halbAussenX 20 and
        // halbInnenX 5 give 25.
        kontext.ueberlappGrenze = kontext.ueberstechwert + kontext.halbAussenX - kontext.halbInnenX;
        return;
    }
    kontext.positivAbstand = 1;
    // A gap too small for two full overstitches is shared by both sides: a gap of 12 with
    // ueberstechwert 10 leaves 6 each.
    if (kontext.abstand < 2 * kontext.ueberstechwert) {
        platz.ueberstech = kontext.abstand / 2;
    }
    const double luecke = kontext.abstand - 2.0 * platz.ueberstech;
    if (luecke <= kontext.minStichlaenge) {
        // The remainder is too short for a running stitch, so both sequins share one stitch in the
        // middle of the gap: a gap of 22 gives an overstitch of 11.
        kontext.steppAnzahl = 1;
        platz.ueberstech = kontext.abstand * 0.5;
    } else {
        // Makes e + 1 equal steps, none longer than maxSteppstich: a remainder of 70 with a
        // maximum of 30 gives e = 2, three steps of 23.3 and steppAnzahl 4.
        const int32_t e = int32_t(std::floor(luecke / kontext.maxSteppstich));
        kontext.steppAnzahl = e + 2;
        platz.steppLaenge = luecke / (e + 1);
    }
}

void Schrittlaengen(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    if (kontext.negativAbstand == 1) {
        // Distance from one middle to the next: aussenX 40 with an overlap of 5 gives 35.
        platz.schrittUeberlapp = kontext.aussenX - kontext.ueberlappung;
        platz.schrittPaillette = platz.ueberstech + kontext.halbAussenX;
    } else {
        platz.schrittPaillette =
            kontext.steppAnzahl == 0 ? kontext.aussenX : platz.ueberstech + kontext.halbAussenX;
        if (kontext.steppAnzahl > 1) {
            platz.schrittStepp = platz.steppLaenge;
        }
    }
    // The working value that Anpassen changes. The value in the context stays as given, so the
    // next segment can start from it again.
    platz.ueberlapp = kontext.ueberlappung;
}

// The pattern length from one sequin's middle to the next: aussenX 40, an overstitch of 10 and
// three running steps of 20 give 120.
void SegmentLaenge(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    if (kontext.negativAbstand == 1) {
        platz.segLaenge = platz.schrittUeberlapp;
    } else if (kontext.steppAnzahl == 0) {
        platz.segLaenge = kontext.aussenX;
    } else {
        platz.segLaenge = 2.0 * platz.ueberstech + kontext.aussenX;
        if (kontext.steppAnzahl > 1) {
            platz.segLaenge += (kontext.steppAnzahl - 1) * platz.steppLaenge;
        }
    }
}

void PositionAnhaengen(PaillettenKontext& kontext) {
    if (kontext.positionenAnzahl >= kMaxPositionen) {
        return;
    }
    // Entries count from 1. Once the list is full, further ones are dropped without an abort.
    kontext.positionen[++kontext.positionenAnzahl] = kontext.platz.aktuell;
}

// Finds the point before the corner at which the walk should arrive, so that the sequin on the
// corner itself keeps its normal spacing. The last segment has such a target only in a fitted run
// over a split line or a ring.
void EckZiel(PaillettenKontext& kontext, int32_t i, bool mitAnpassung) {
    PlatzierungsZustand& platz = kontext.platz;
    platz.eckZiel = 0;
    const bool letztes = IstLetztes(kontext, i);
    if (kontext.eckeAnfahren != 1 || (letztes && !(mitAnpassung && kontext.geteiltLauf == 1))) {
        return;
    }
    // With overlap this is halbAussenX less the current overlap: aussenX 40 and a step of 30 give
    // 20 - 10 = 10. Anpassen changes these steps, so the target is searched again for each
    // attempt.
    const double radius = kontext.negativAbstand == 1
                              ? kontext.halbAussenX - (kontext.aussenX - platz.schrittUeberlapp)
                              : platz.schrittPaillette;
    const int16_t von = int16_t(kontext.ecken[i - 1]);
    const int16_t bis = int16_t(kontext.ecken[i] - 1);
    if (bis < von) {
        return;
    }
    SchnittKnoten* liste = nullptr;
    PfadKreisSchnitt(kontext.pfad, von, bis, kontext.pfad.Punkt(kontext.ecken[i]),
                     std::max(std::fabs(radius), kMinSchritt), liste);
    // There is no break here: a later crossing replaces an earlier one, so the last usable one in
    // the list wins.
    for (const SchnittKnoten* k = liste; k != nullptr; k = k->naechster) {
        if (k->ueberlappung == 0) {
            platz.eckZiel = 1;
            platz.eckStueck = k->stueck;
            platz.eckT = k->t;
        }
    }
    SchnittListeFreigeben(liste);
    if (platz.eckZiel == 1) {
        platz.eckPunkt = PfadPunkt(kontext.pfad, int16_t(platz.eckStueck), platz.eckT);
    }
}

void SegmentAnfang(PaillettenKontext& kontext, int32_t i) {
    PaillettenPosition& aktuell = kontext.platz.aktuell;
    const int32_t punkt = kontext.ecken[i - 1];
    aktuell.punkt = kontext.pfad.Punkt(punkt);
    // Piece k begins at point k, so the corner's point index is also the piece index, at parameter
    // 0.
    aktuell.stueck = punkt;
    aktuell.t = 0.0;
    aktuell.schrittArt = (i > 1 && kontext.eckeAnfahren == 1) ? EckPailletten : LinienAnfang;
    aktuell.schrittUnterart = AnfangsSchritt;
    PositionAnhaengen(kontext);
}

void ErsterSchritt(PaillettenKontext& kontext, int32_t i) {
    PlatzierungsZustand& platz = kontext.platz;
    platz.schrittZaehler = 1;
    // On a free start the first middle lies half a sequin along, which puts the sequin's edge on
    // the start point. Otherwise the start point itself counts as a sequin's middle, and the walk
    // begins with the stitch beside it.
    const bool freierAnfang = (i == 1 || kontext.eckeAnfahren == 0) && kontext.ringLauf == 0;
    if (freierAnfang) {
        SchrittSetzen(platz, kontext.halbAussenX, PaillettenMitte, AnfangsSchritt);
        return;
    }
    if (kontext.negativAbstand == 1) {
        SchrittSetzen(platz, platz.schrittPaillette, StichPosition, PaillettenSchritt);
        platz.schrittZaehler = 0;
    } else if (kontext.steppAnzahl >= 1) {
        SchrittSetzen(platz, platz.schrittPaillette, StichPosition, PaillettenSchritt);
        // The counter must match the step just set, or NaechsterSchritt would go on in the wrong
        // place. Both 0 and 2 stand here for the stitch after a middle.
        platz.schrittZaehler = kontext.steppAnzahl == 1 ? 0 : 2;
    } else {
        SchrittSetzen(platz, platz.schrittPaillette, PaillettenMitte, PaillettenSchritt);
    }
}

// The counter names the step that is now due. With overlap or one shared stitch it alternates
// between 1 for the middle and 0 for the stitch. With steppAnzahl 4 it runs 1 for the middle, 2
// for the stitch, then 3, 4 and 0 for the three running steps.
void NaechsterSchritt(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    int32_t& z = platz.schrittZaehler;
    if (kontext.negativAbstand == 1) {
        ++z;
        if (z == 1) {
            // The way to the stitch is already walked, so what remains is the rest of the spacing:
            // 35 - 30 = 5.
            SchrittSetzen(platz, platz.schrittUeberlapp - platz.schrittPaillette, PaillettenMitte,
                          UeberlappSchritt);
        } else {
            SchrittSetzen(platz, platz.schrittPaillette, StichPosition, PaillettenSchritt);
            z = 0;
        }
    } else if (kontext.steppAnzahl == 0) {
        SchrittSetzen(platz, platz.schrittPaillette, PaillettenMitte, PaillettenSchritt);
    } else if (kontext.steppAnzahl == 1) {
        if (z == 0) {
            SchrittSetzen(platz, platz.schrittPaillette, PaillettenMitte, PaillettenSchritt);
            z = 1;
        } else {
            SchrittSetzen(platz, platz.schrittPaillette, StichPosition, PaillettenSchritt);
            z = 0;
        }
    } else if (z == 0) {
        SchrittSetzen(platz, platz.schrittPaillette, PaillettenMitte, PaillettenSchritt);
        z = 1;
    } else if (z == 1) {
        SchrittSetzen(platz, platz.schrittPaillette, StichPosition, PaillettenSchritt);
        z = 2;
    } else {
        SchrittSetzen(platz, platz.schrittStepp, StichPosition, SteppSchritt);
        ++z;
        if (z == kontext.steppAnzahl + 1) {
            z = 0;
        }
    }
}

void NaechstePosition(PaillettenKontext& kontext, int32_t i, bool& fertig) {
    PlatzierungsZustand& platz = kontext.platz;
    LinienPosition treffer;
    if (!KreisTreffer(kontext, i, platz.schritt, treffer)) {
        // The step and its counter stay as they were. SegmentLaufen and RestBerechnen read from
        // them which step is missing.
        fertig = true;
        return;
    }
    Gehe(kontext, treffer, platz.schrittArt, platz.schrittUnterart);
    PositionAnhaengen(kontext);
    NaechsterSchritt(kontext);
    fertig = false;
}

void PaillettenSetzen(PaillettenKontext& kontext) {
    if (kontext.abbruch != KeinAbbruch) {
        return;
    }
    // The path may have been reversed or exchanged for a half since it was loaded, so box and
    // pieces are formed again.
    PfadNeuNormieren(kontext.pfad);
    Abstaende(kontext);
    Schrittlaengen(kontext);
    SegmentLaenge(kontext);
    if (kontext.ohneRest == 1) {
        LaufMitAnpassung(kontext);
    } else {
        LaufOhneAnpassung(kontext);
    }
    if (kontext.geschlossen == 1 || kontext.endenFrei == 1) {
        EndGeometrie(kontext);
    }
}

void LaufOhneAnpassung(PaillettenKontext& kontext) {
    for (int32_t i = 1; i < kontext.eckenAnzahl && kontext.abbruch == KeinAbbruch; ++i) {
        kontext.platz.versuchAnfang = kontext.positionenAnzahl;
        EckZiel(kontext, i, false);
        SegmentLaufen(kontext, i, false);
        // No segment ends with a sequin that has no fastening stitch.
        if (kontext.positionenAnzahl > kontext.platz.versuchAnfang + 1 &&
            kontext.positionen[kontext.positionenAnzahl].schrittArt == PaillettenMitte) {
            --kontext.positionenAnzahl;
        }
    }
}

void LaufMitAnpassung(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    for (int32_t i = 1; i < kontext.eckenAnzahl && kontext.abbruch == KeinAbbruch; ++i) {
        // Anpassen has altered the lengths for the segment before, so each further segment begins
        // again from the parameters.
        if (i > 1) {
            Abstaende(kontext);
            Schrittlaengen(kontext);
            SegmentLaenge(kontext);
        }
        platz.besteDistanz = kKeinWert;
        platz.besterRest = kKeinWert;
        platz.versuchAnfang = kontext.positionenAnzahl;
        for (int32_t versuch = 1; versuch <= kMaxVersuche; ++versuch) {
            // Drops the entries of the attempt before, while those of earlier segments stay.
            kontext.positionenAnzahl = platz.versuchAnfang;
            EckZiel(kontext, i, true);
            SegmentLaufen(kontext, i, true);
            bool fertig = false;
            Bewerten(kontext, i, versuch, fertig);
            if (fertig) {
                break;
            }
        }
        // The last attempt need not be the best one. Bewerten stores the first attempt in any
        // case, so there is a list to take back.
        kontext.positionenAnzahl = platz.besteAnzahl;
        ListeUebernehmen(platz.besteListe, kontext.positionen, platz.versuchAnfang + 1,
                         platz.besteAnzahl);
    }
}

// Removes running steps that lead on from the last stitch towards a sequin that no longer fits.
// The counter tells how many were placed: with steppAnzahl 4, a counter of 4 removes one, 0
// removes two and 1 removes three. Afterwards 3 says that the walk stands on the stitch.
void EndeKuerzen(PaillettenKontext& kontext) {
    int32_t& z = kontext.platz.schrittZaehler;
    if (z > 3) {
        EintraegeEntfernen(kontext, z - 3);
        z = 3;
    }
    if (kontext.steppAnzahl > 1) {
        if (z == 0) {
            EintraegeEntfernen(kontext, kontext.steppAnzahl - 2);
            z = 3;
        } else if (z == 1) {
            EintraegeEntfernen(kontext, kontext.steppAnzahl - 1);
            z = 3;
        }
    }
}

// Works out what the end of the segment still lacks. rest is the length that the unfinished part
// of the pattern needs, soll the pattern length to compare with, and distanz may be lengthened by
// the overstitch.
void RestBerechnen(PaillettenKontext& kontext, int32_t i, double& distanz, double& soll,
                   double& rest) {
    const PlatzierungsZustand& platz = kontext.platz;
    const int32_t z = platz.schrittZaehler;
    const bool letztes = IstLetztes(kontext, i);
    const bool eckeVoraus = kontext.eckeAnfahren == 1 && !letztes;
    const bool kurzesEnde = kontext.positionen[kontext.positionenAnzahl].schrittArt == KurzesEnde;
    // No allowance is made after a shortened last step, before an approached corner without
    // overlap, or on the last segment of a split line or ring.
    const bool anpassen = !(kurzesEnde || (kontext.negativAbstand == 0 && eckeVoraus) ||
                            (letztes && kontext.geteiltLauf == 1));
    soll = platz.segLaenge;
    rest = 0.0;
    const auto wieUeberlappung = [&](double sollMitAnpassung) {
        // At 0 the last sequin lacks its stitch: a step of 30 with an overstitch of 10 leaves 20,
        // the half sequin. Otherwise the stitch is placed, and adding the overstitch measures from
        // the sequin's edge.
        if (z == 0) {
            rest = platz.schritt - (anpassen ? platz.ueberstech : 0.0);
        } else if (anpassen) {
            distanz += platz.ueberstech;
        }
        if (anpassen) {
            soll = sollMitAnpassung;
        }
    };
    if (kontext.negativAbstand == 1) {
        wieUeberlappung(platz.segLaenge - platz.ueberstech);
    } else if (kontext.steppAnzahl == 1) {
        wieUeberlappung(kontext.aussenX + platz.ueberstech);
    } else if (kontext.steppAnzahl > 1 && (eckeVoraus || kontext.geteiltLauf == 1)) {
        if (z == 0) {
            rest = platz.schritt;
        } else if (z >= 2) {
            // Adds the steps that follow to the one now due: steppAnzahl 4, counter 3 and steps of
            // 20 give 2 * 20 + 20 = 60, the three running steps.
            rest = (kontext.steppAnzahl - z + 1) * platz.schrittStepp + platz.schritt;
        }
    } else if (kontext.steppAnzahl > 1) {
        if (z == 2) {
            rest = platz.schritt - (anpassen ? platz.ueberstech : 0.0);
        } else if (anpassen) {
            distanz += platz.ueberstech;
        }
        if (anpassen) {
            soll = platz.segLaenge + platz.ueberstech;
        }
    }
}

void Bewerten(PaillettenKontext& kontext, int32_t i, int32_t versuch, bool& fertig) {
    PlatzierungsZustand& platz = kontext.platz;
    fertig = false;
    // Must come before the distance is measured, because the trimming changes which entry is the
    // last.
    if (kontext.negativAbstand == 0 && kontext.geteiltLauf == 0 &&
        (IstLetztes(kontext, i) || kontext.eckeAnfahren == 0)) {
        EndeKuerzen(kontext);
    }
    const EbenenVektor ziel =
        platz.eckZiel == 1 ? platz.eckPunkt : kontext.pfad.Punkt(kontext.ecken[i]);
    double distanz = PunktAbstand(kontext.positionen[kontext.positionenAnzahl].punkt, ziel);
    double soll = 0.0;
    double rest = 0.0;
    RestBerechnen(kontext, i, distanz, soll, rest);
    const auto alsBeste = [&]() {
        platz.besteAnzahl = kontext.positionenAnzahl;
        ListeUebernehmen(kontext.positionen, platz.besteListe, platz.versuchAnfang + 1,
                         kontext.positionenAnzahl);
    };
    if (rest < 0.0 || (rest == 0.0 && distanz <= kPassGenauigkeit)) {
        if (distanz < platz.besteDistanz || (rest == 0.0 && platz.besterRest > 0.0) ||
            versuch == 1) {
            alsBeste();
        }
        fertig = true;
        return;
    }
    // After the first attempt only one with a complete pattern and a smaller gap may replace the
    // stored list.
    if ((distanz < platz.besteDistanz && rest == 0.0) || versuch == 1) {
        alsBeste();
        platz.besteDistanz = distanz;
        platz.besterRest = rest;
    }
    Anpassen(kontext, i, distanz, rest, soll);
}

void Anpassen(PaillettenKontext& kontext, int32_t i, double distanz, double rest, double soll) {
    PlatzierungsZustand& platz = kontext.platz;
    bool strecken = false;
    double w = 0.0;
    if (rest == 0.0) {
        // With a complete pattern the gap is closed the shorter way: for a pattern of 120, a gap
        // of 10 stretches by 10, while a gap of 100 shrinks by 20 so that one more sequin fits.
        strecken = distanz < soll / 2;
        w = strecken ? distanz : soll - distanz;
    } else {
        // Shrinking by this much lets the unfinished part fit. If that exceeds half a pattern, the
        // lengths are stretched instead: soll 120, rest 90 and distanz 20 give 70, so w becomes 30
        // + 20 = 50.
        w = rest - distanz;
        if (w > soll / 2) {
            strecken = true;
            w = (soll - rest) + distanz;
        }
    }
    int32_t m1 = 0;
    int32_t m2 = 0;
    int32_t m3 = 0;
    // Counts the steps of each kind in this segment, since the change is spread over them.
    for (int32_t k = platz.versuchAnfang + 1; k <= kontext.positionenAnzahl; ++k) {
        const int32_t u = kontext.positionen[k].schrittUnterart;
        m1 += u == PaillettenSchritt ? 1 : 0;
        m2 += u == UeberlappSchritt ? 1 : 0;
        m3 += u == SteppSchritt ? 1 : 0;
    }
    bool eckFall = false;
    // With overlap the spacing hangs on the overlap step alone, so the overstitch takes no share.
    // The way to a corner target or split end counts as one more overlap step.
    if (kontext.negativAbstand == 1) {
        m1 = 0;
        if (platz.eckZiel == 1 || (kontext.geteiltLauf == 1 && IstLetztes(kontext, i))) {
            ++m2;
            eckFall = true;
        }
    }
    const double a = m1 * platz.ueberstech;
    const double b = m2 * std::fabs(platz.ueberlapp);
    const double c = m3 * platz.steppLaenge;
    const double gesamt = a + b + c;
    // With no adjustable length there is nothing to share out. An overlap of exactly 0 is let
    // through, because it can still grow and then takes the whole change.
    if (gesamt <= 0.0 && (m2 == 0 || platz.ueberlapp != 0.0)) {
        return;
    }
    // A kind without steps gets no change; shares of a zero total are 0.
    const double anteilA = gesamt > 0.0 ? a / gesamt : 0.0;
    const double anteilB = (m2 > 0 && platz.ueberlapp == 0.0) ? 1.0 : (gesamt > 0.0 ? b / gesamt : 0.0);
    const double anteilC = gesamt > 0.0 ? c / gesamt : 0.0;
    double du = m1 > 0 ? anteilA * w / m1 : 0.0;
    double dl = 0.0;
    if (m2 > 0) {
        double wl = w;
        if (eckFall) {
            // A corner target moves too, as EckZiel derives its radius from the overlap step. With
            // w 12, four steps and a full share, 15 is spread when stretching and 9 when
            // shrinking.
            wl = strecken ? w + anteilB * w / m2 : w - anteilB * w / m2;
        }
        dl = anteilB * wl / m2;
    }
    double ds = m3 > 0 ? anteilC * w / m3 : 0.0;
    if (!strecken) {
        // Each kind keeps its floor; what one cannot take goes to the others,
        // running steps first, then the overlap, then the overstitch.
        const double raumU = m1 > 0 ? std::max(0.0, platz.ueberstech - kontext.halberUeberstech) : 0.0;
        const double raumL = m2 > 0 ? std::max(0.0, kontext.ueberlappGrenze - platz.ueberlapp) : 0.0;
        const double raumS = m3 > 0 ? std::max(0.0, platz.steppLaenge - kontext.minStichlaenge) : 0.0;
        double ueberschuss = 0.0;
        // Cuts a change to the room its kind has and collects the excess over all its steps: 3
        // wanted, 2 possible and five steps leave 5.
        const auto begrenzen = [&ueberschuss](double& d, double raum, int32_t m) {
            if (d > raum) {
                ueberschuss += (d - raum) * m;
                d = raum;
            }
        };
        begrenzen(du, raumU, m1);
        begrenzen(dl, raumL, m2);
        begrenzen(ds, raumS, m3);
        const auto verteilen = [&ueberschuss](double& d, double raum, int32_t m) {
            if (m <= 0 || ueberschuss <= 0.0) {
                return;
            }
            const double mehr = std::min(ueberschuss / m, raum - d);
            if (mehr > 0.0) {
                d += mehr;
                ueberschuss -= mehr * m;
            }
        };
        verteilen(ds, raumS, m3);
        verteilen(dl, raumL, m2);
        verteilen(du, raumU, m1);
        // The kinds cannot shrink by w together, so the same w is spread as a stretch. The changes
        // are formed again because the limits have altered them.
        if (ueberschuss > kNullToleranz) {
            strecken = true;
            du = m1 > 0 ? anteilA * w / m1 : 0.0;
            dl = m2 > 0 ? anteilB * w / m2 : 0.0;
            ds = m3 > 0 ? anteilC * w / m3 : 0.0;
        }
    }
    const double vorzeichen = strecken ? 1.0 : -1.0;
    platz.ueberstech += vorzeichen * du;
    // Runs against the other signs: more overlap means a shorter step.
    platz.ueberlapp -= vorzeichen * dl;
    platz.steppLaenge += vorzeichen * ds;
    // The steps must change together with the lengths they were built from, or the next walk and
    // RestBerechnen would disagree.
    platz.schrittPaillette += vorzeichen * du;
    platz.schrittUeberlapp += vorzeichen * dl;
    platz.schrittStepp += vorzeichen * ds;
    if (kontext.positivAbstand == 1) {
        SteppNeuTeilen(kontext);
        SegmentLaenge(kontext);
    }
}

// Restores the stitch limits after a change without altering the whole gap between two sequins.
void SteppNeuTeilen(PaillettenKontext& kontext) {
    PlatzierungsZustand& platz = kontext.platz;
    const double halber = kontext.halberUeberstech;
    const auto teilen = [&](double laenge) {
        const int32_t e = int32_t(std::floor(laenge / kontext.maxSteppstich));
        kontext.steppAnzahl = e + 2;
        platz.steppLaenge = laenge / (e + 1);
        platz.schrittStepp = platz.steppLaenge;
    };
    if (kontext.steppAnzahl < 2) {
        // The shared stitch has moved too far from the sequins. With an overstitch of 30, halber
        // 5, minimum 10 and maximum 30, the gap of 60 becomes 5 + 25 + 25 + 5.
        if (2.0 * platz.ueberstech > kontext.minStichlaenge + 2.0 * halber) {
            teilen(2.0 * platz.ueberstech - 2.0 * halber);
            platz.ueberstech = halber;
            platz.schrittPaillette = halber + kontext.halbAussenX;
        }
        return;
    }
    const double l = (kontext.steppAnzahl - 1) * platz.steppLaenge;
    if (l >= kontext.minStichlaenge) {
        teilen(l);
    } else {
        // The running part has become too short and is absorbed by both overstitches: a remainder
        // of 4 adds 2 to each side.
        kontext.steppAnzahl = 1;
        platz.ueberstech += l / 2;
        platz.schrittPaillette += l / 2;
    }
}

void EndGeometrie(PaillettenKontext& kontext) {
    const int32_t n = kontext.positionenAnzahl;
    if (n == 0) {
        return;
    }
    const auto letzteMitte = [&kontext, n]() {
        for (int32_t k = n; k >= 1; --k) {
            if (kontext.positionen[k].schrittArt == PaillettenMitte) {
                return k;
            }
        }
        // Without a middle in the list the last entry stands in.
        return n;
    };
    if (kontext.geschlossen == 1) {
        if (kontext.negativAbstand == 0) {
            // Entry 1 is the start point, so the first placed step is entry 2. With a single entry
            // both ends are the same point.
            kontext.endGeometrie1 = kontext.positionen[std::min(2, n)].punkt;
            kontext.endGeometrie2 = kontext.positionen[n].punkt;
        } else {
            int32_t erste = 1;
            while (erste < n && kontext.positionen[erste].schrittArt != PaillettenMitte) {
                ++erste;
            }
            kontext.endGeometrie1 = kontext.positionen[erste].punkt;
            kontext.endGeometrie2 = kontext.positionen[letzteMitte()].punkt;
        }
        return;
    }
    const int32_t k = kontext.negativAbstand == 1 ? letzteMitte() : n;
    // The halves of an open line fill one field each, so both ends are known after the second run.
    if (kontext.laufTeil == 1) {
        kontext.endGeometrie1 = kontext.positionen[k].punkt;
    } else {
        kontext.endGeometrie2 = kontext.positionen[k].punkt;
    }
}

}  // namespace Pailletten
