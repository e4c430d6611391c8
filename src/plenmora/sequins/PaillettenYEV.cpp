// The Y stitch (open and covered), the covered V stitch and the E and V
// stitches that run along the unchanged line with a prong or two arms per
// sequin.

#include <algorithm>
#include <cmath>

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenPositionen.h"
#include "plenmora/sequins/PaillettenSticharten.h"
#include "plenmora/sequins/PaillettenStiche.h"
#include "plenmora/sequins/PfadSchnitt.h"
#include "plenmora/sequins/StichNaeherung.h"

namespace Pailletten {

namespace {

constexpr double kHalbkreis = 180.0;
constexpr double kViertelkreis = 90.0;
constexpr double kVollkreis = 360.0;
// Direction of the Y block's side point in the sequin's frame.
constexpr double kSeitenRichtung = 210.0;
// Direction of the Y block's stem point: opposite the arms' bisector.
constexpr double kStammRichtung = 270.0;

EbenenVektor Gedreht(EbenenVektor v, double grad) {
    // Multiplies v by the unit vector of the angle as complex numbers, which turns it
    // counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
    const EbenenVektor e = AusWinkel(grad);
    return {e.x * v.x - e.y * v.y, e.y * v.x + e.x * v.y};
}

// The fastening point before the sequin along the line.
EbenenVektor PunktVor(const PaillettenKontext& kontext, const PunktBlock& b) {
    // Relies on richtung having length 1; otherwise the point would not lie at the fastening
    // distance from the centre.
    return VektorSub(b.mitte, VektorSkal(Fassung(kontext), b.richtung));
}

// The direction the Y block is turned to: the line's, at a corner the mean
// of the arriving and the leaving direction.
double YDrehung(const PunktBlock& b, bool mittelAnEcke) {
    if (!b.istEcke || !mittelAnEcke) {
        return b.winkelEin;
    }
    // The difference is brought into -180..180 first so that the mean lies on the short way round.
    // Arriving at 350 and leaving at 20 gives -330, corrected to 30, and a mean of 5; without the
    // correction it would point the opposite way, to 185. Adding the full circle keeps fmod from
    // returning a negative angle.
    double differenz = b.winkelAus - b.winkelEin;
    if (differenz > kHalbkreis) {
        differenz -= kVollkreis;
    } else if (differenz < -kHalbkreis) {
        differenz += kVollkreis;
    }
    return std::fmod(b.winkelEin + differenz / 2 + kVollkreis, kVollkreis);
}

// The way along pfadKopie of the E and V stitches: the position reached.
struct LinienWeg {
    // Moves forward only: PositionAufLinie never returns a place before the one passed in, so the
    // way cannot run backwards where the line comes close to itself.
    LinienPosition position;
};

// The position on pfadKopie nearest to punkt, searched from von on over
// the pieces that the way to it can reach.
LinienPosition PositionAufLinie(const PaillettenKontext& kontext, LinienPosition von,
                                EbenenVektor punkt) {
    const LinienPfad& linie = kontext.pfadKopie;
    const int32_t letztes = linie.letzterPunkt - 1;
    // The straight distance plus a reserve of 2 * aussenX, converted to the path's own units
    // because stueckLaenge is measured in them.
    const double reichweite =
        (PunktAbstand(linie.Punkt(von.stueck), punkt) + 2.0 * kontext.aussenX) * linie.skalaInv;
    int32_t bis = von.stueck;
    double summe = 0.0;
    // Stops at the first piece that brings the sum up to the reach, and includes the piece after
    // it. With pieces of length 4 and a reach of 6 the search covers the starting piece and the
    // next two. Limiting it keeps a later stretch that passes near punkt from being picked.
    while (bis < letztes && summe < reichweite) {
        summe += linie.stueckLaenge[bis];
        ++bis;
    }
    SchnittListe naechster;
    NaechsterPunkt(linie, von.stueck, int16_t(bis), punkt, naechster);
    if (naechster.anzahl == 0) {
        return von;
    }
    LinienPosition p{int16_t(naechster.stuecke[1]), naechster.parameter[1]};
    // A nearest point behind the start of the search is replaced by that start, which keeps the
    // way from turning back.
    if (PositionVor(p.stueck, p.t, von.stueck, von.t)) {
        p = von;
    }
    return p;
}

// Running stitches along pfadKopie from the way's position to ziel, about
// maxSteppstich long; a ziel closer than minStichlaenge to the last output
// point moves that point halfway instead.
void WegAufLinie(PaillettenKontext& kontext, LinienWeg& weg, EbenenVektor ziel,
                 LinienPosition zielPosition) {
    const double d = PunktAbstand(LetzterPunkt(kontext), ziel);
    if (kontext.ausgabeAnzahl > 0 && d < kontext.minStichlaenge) {
        kontext.ausgabePunkte[kontext.ausgabeAnzahl] = Mittelpunkt(LetzterPunkt(kontext), ziel);
    } else {
        // The count comes from the straight distance and is rounded: 70 at maxSteppstich 30 gives
        // 2 stitches. The points between are taken from the line, so they follow its curve.
        const int32_t n = std::max(1, int32_t(std::floor(d / kontext.maxSteppstich + 0.5)));
        for (int32_t k = 1; k < n; ++k) {
            const LinienPosition p = PositionBei(kontext.pfadKopie, weg.position, zielPosition,
                                                 double(k) / n);
            StichAnhaengen(kontext, PfadPunkt(kontext.pfadKopie, p.stueck, p.t));
        }
        StichAnhaengen(kontext, ziel);
    }
    // Set in both cases. Even when no stitch was added, the next way has to start from the place
    // just reached.
    weg.position = zielPosition;
}

// The E stitch's way to its next prong root, and the V stitch's to its next
// first arm: both run along the unchanged line.
void EStichWeg(PaillettenKontext& kontext, LinienWeg& weg, EbenenVektor ziel) {
    WegAufLinie(kontext, weg, ziel, PositionAufLinie(kontext, weg.position, ziel));
}

void VStichWeg(PaillettenKontext& kontext, LinienWeg& weg, EbenenVektor ziel) {
    WegAufLinie(kontext, weg, ziel, PositionAufLinie(kontext, weg.position, ziel));
}

void WegZumEnde(PaillettenKontext& kontext, LinienWeg& weg) {
    const LinienPfad& linie = kontext.pfadKopie;
    const int16_t letztes = int16_t(linie.letzterPunkt - 1);
    // The end is given directly as the full length of the last piece, so no search is needed. The
    // line must have at least one piece.
    WegAufLinie(kontext, weg, linie.Punkt(linie.letzterPunkt),
                {letztes, linie.stueckLaenge[letztes]});
}

bool IstPaillette(int32_t art) {
    return art == PaillettenMitte || art == EckPailletten;
}

// The line's unit normal at entry k, turned to the line from the parallel
// path's side.
EbenenVektor ZurLinie(const PaillettenKontext& kontext, int32_t k) {
    // ParallelPfadBilden moves the line by seite times the distance along its normal; the minus
    // sign leads back from there.
    return VektorSkal(-double(kontext.seite), Normale(EintragRichtung(kontext, k, 0)));
}

}  // namespace

void YVorbereitung(PaillettenKontext& kontext) {
    const int32_t n = kontext.positionenAnzahl;
    for (int32_t k = 1; k <= n; ++k) {
        // How far the line turns between the entries on either side.
        const int32_t a = std::max(1, k - 1);
        const int32_t b = std::min(n, k + 1);
        // Angles wrap at 360: neighbours at 350 and 20 differ by 330, which becomes a turn of 30.
        // The first and last entries stand in for their missing neighbour, so a list with one
        // entry gets 0. YPunkte reads these values, so this has to run before it.
        double drehung = std::fabs(TangentenWinkel(kontext, b, 0) - TangentenWinkel(kontext, a, 0));
        if (drehung > kHalbkreis) {
            drehung = kVollkreis - drehung;
        }
        kontext.grenzWinkel[k] = drehung;
    }
}

void YPunkte(const PaillettenKontext& kontext, PunktBlock& b, double drehWinkel,
             EbenenVektor& stamm) {
    const double r = Fassung(kontext);
    // Halved in whole degrees. The second arm is measured from the first by the full angle, so an
    // odd value keeps its opening: 61 puts the arms at 60 and 121.
    const int32_t halb = kontext.stichwinkel / 2;
    // A block whose index is outside 1..positionenAnzahl, such as the default 0, has no stored
    // turn and uses 0.
    const double grenze = b.index >= 1 && b.index <= kontext.positionenAnzahl
                              ? kontext.grenzWinkel[b.index]
                              : 0.0;
    double zweiter = kViertelkreis - halb + kontext.stichwinkel;
    if (grenze > zweiter) {
        zweiter = kHalbkreis - grenze;
    }
    EbenenVektor arm1 = VektorSkal(r, AusWinkel(kViertelkreis - halb));
    EbenenVektor arm2 = VektorSkal(r, AusWinkel(zweiter));
    // Mirroring changes only which arm is called first, not where the two lie, so it reverses the
    // order in which the callers sew them.
    if (kontext.gespiegelt == 1) {
        VektorTausch(arm1, arm2);
    }
    b.arm1 = VektorAdd(b.mitte, Gedreht(arm1, drehWinkel));
    b.arm2 = VektorAdd(b.mitte, Gedreht(arm2, drehWinkel));
    stamm = VektorAdd(b.mitte, Gedreht(VektorSkal(r, AusWinkel(kStammRichtung)), drehWinkel));
    b.seitenPunkt = VektorAdd(
        b.mitte, Gedreht(VektorSkal(kontext.seitenAbstand, AusWinkel(kSeitenRichtung)), drehWinkel));
}

void Steppweg(PaillettenKontext& kontext, EbenenVektor ziel, int32_t art) {
    if (kontext.ausgabeAnzahl == 0) {
        PunktAnhaengen(kontext, ziel, art);
        return;
    }
    const EbenenVektor a = LetzterPunkt(kontext);
    const double d = PunktAbstand(a, ziel);
    if (d > kontext.minStichlaenge && kontext.negativAbstand == 0) {
        const int32_t stepp = std::max(kontext.steppAnzahl, 1);
        // The fixed number of steps counts only while its steps reach minStichlaenge. For a
        // distance of 100 and a minimum of 20, 4 steps of 25 are kept; 8 steps of 12.5 are too
        // short, and a maxSteppstich of 40 then gives 3.
        int32_t n = d / stepp >= kontext.minStichlaenge
                        ? stepp
                        : int32_t(std::floor(d / kontext.maxSteppstich + 0.5));
        n = std::max(n, 1);
        for (int32_t k = 1; k < n; ++k) {
            StichAnhaengen(kontext, VektorAdd(a, VektorSkal(double(k) / n, VektorSub(ziel, a))));
        }
        PunktAnhaengen(kontext, ziel, art);
        return;
    }
    // For a short way or a negative distance nothing is appended: the last point moves halfway to
    // ziel and keeps its kind, so art has no effect here.
    kontext.ausgabePunkte[kontext.ausgabeAnzahl] = Mittelpunkt(a, ziel);
}

void YSequin(PaillettenKontext& kontext, PunktBlock& b) {
    const double tol = kontext.toleranzwinkel;
    const double d = kViertelkreis - kontext.stichwinkel / 2;
    const bool gespiegelt = kontext.gespiegelt == 1;
    // With an angle of 60, a tolerance of 10, no mirroring and no winkelTausch, d is 60 and the
    // limits are 230 and 70. Mirrored they are 110 and 310, and the test below then takes the
    // range between them instead of the range around 0.
    double unten = gespiegelt ? kHalbkreis - d - tol : d + kHalbkreis - tol;
    double oben = gespiegelt ? kVollkreis - d + tol : tol + d;
    if (kontext.winkelTausch != 0) {
        unten = gespiegelt ? kVollkreis - d - tol : kVollkreis + d - tol;
        oben = gespiegelt ? kHalbkreis - d + tol : tol + d + kHalbkreis;
    }
    EbenenVektor stamm;
    YPunkte(kontext, b, YDrehung(b, true), stamm);
    const EbenenVektor vor = PunktVor(kontext, b);
    const double alpha = b.winkelEin;
    const bool ausserhalb = gespiegelt ? (alpha > unten && alpha < oben)
                                       : (alpha < oben || alpha > unten);
    if (b.erster) {
        StichAnhaengen(kontext, vor);
    } else {
        Steppweg(kontext, vor, NormalerStich);
    }
    // Here the needle reaches the centre first, so the drop comes before the arm; the sequence
    // sews only arm1. Otherwise both arms are sewn before the drop and lie under the sequin.
    if (ausserhalb) {
        AbwurfAnhaengen(kontext, b.mitte);
        StichAnhaengen(kontext, b.arm1);
        StichAnhaengen(kontext, b.mitte);
        for (int32_t k = 0; k < ExtraPaesse(kontext); ++k) {
            StichAnhaengen(kontext, b.arm1);
            StichAnhaengen(kontext, b.mitte);
        }
        StichAnhaengen(kontext, vor);
        return;
    }
    // Decides whether the stem point is needed on the way to the arms. With the unmirrored limits
    // 230 and 70, a line at 80 goes by way of the stem and one at 150 goes straight to arm2.
    const bool zweiterFall = gespiegelt ? (alpha >= unten || alpha <= kViertelkreis)
                                        : alpha > kViertelkreis;
    if (!zweiterFall) {
        StichAnhaengen(kontext, stamm);
    }
    StichAnhaengen(kontext, b.arm2);
    StichAnhaengen(kontext, b.arm1);
    AbwurfAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, vor);
    StichAnhaengen(kontext, b.mitte);
    for (int32_t k = 0; k < ExtraPaesse(kontext); ++k) {
        StichAnhaengen(kontext, b.arm2);
        StichAnhaengen(kontext, b.mitte);
    }
    // Both sequences end at the point before the sequin, from where Steppweg measures the next
    // running stitch.
    StichAnhaengen(kontext, vor);
}

void YVerdecktSequin(PaillettenKontext& kontext, PunktBlock& b) {
    const double tol = kontext.toleranzwinkel;
    const double unten = kontext.winkelTausch != 0 ? kVollkreis - tol : kHalbkreis - tol;
    const double oben = kontext.winkelTausch != 0 ? tol + kHalbkreis : tol;
    EbenenVektor stamm;
    YPunkte(kontext, b, YDrehung(b, false), stamm);
    const EbenenVektor anfahrt = PunktVor(kontext, b);
    const double alpha = b.winkelEin;
    // Without winkelTausch and with a tolerance of 10, lines up to 10 or from 170 on drop the
    // sequin at once and fasten both arms from the centre. Those in between sew one arm before the
    // drop and the other after it.
    if (alpha <= oben || alpha >= unten) {
        if (b.erster || b.istEcke) {
            StichAnhaengen(kontext, anfahrt);
        }
        AbwurfAnhaengen(kontext, b.mitte);
        StichAnhaengen(kontext, b.arm1);
        StichAnhaengen(kontext, b.mitte);
        StichAnhaengen(kontext, b.arm2);
        StichAnhaengen(kontext, b.mitte);
        return;
    }
    if (b.erster) {
        StichAnhaengen(kontext, anfahrt);
    }
    // Chooses which arm comes before the drop: at 45 it is arm2, at 135 arm1. The other one closes
    // the sequin, without a return to the centre.
    const bool links = alpha <= kViertelkreis;
    StichAnhaengen(kontext, b.seitenPunkt);
    StichAnhaengen(kontext, links ? b.arm2 : b.arm1);
    AbwurfAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, anfahrt);
    StichAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, links ? b.arm1 : b.arm2);
}

void VVerdecktSequin(PaillettenKontext& kontext, PunktBlock& b) {
    // The stem comes back as part of the block but has no stitch in this type. The line's
    // direction does not change the order here; mirroring does, through the arms swapped in
    // YPunkte.
    EbenenVektor stamm;
    YPunkte(kontext, b, YDrehung(b, false), stamm);
    if (b.erster) {
        StichAnhaengen(kontext, PunktVor(kontext, b));
    }
    StichAnhaengen(kontext, b.seitenPunkt);
    StichAnhaengen(kontext, b.arm2);
    AbwurfAnhaengen(kontext, b.mitte);
    StichAnhaengen(kontext, b.arm1);
}

void EStich(PaillettenKontext& kontext) {
    const int32_t n = kontext.positionenAnzahl;
    LinienWeg weg;
    bool erster = true;
    for (int32_t k = 1; k <= n; ++k) {
        const PaillettenPosition& e = kontext.positionen[k];
        if (!IstPaillette(e.schrittArt)) {
            continue;
        }
        EbenenVektor wurzel = e.punkt;
        EbenenVektor loch = e.punkt;
        if (kontext.lochZentrisch == 1) {
            // The same distance ParallelAbstand uses for this case, which brings the root from the
            // parallel path back to the line. Both formulas have to change together.
            wurzel = VektorAdd(e.punkt, VektorSkal(2.0 * kontext.ueberstechwert + kontext.lochAbstand,
                                                   ZurLinie(kontext, k)));
        } else {
            // The hole is set off along the y axis alone, whatever direction the line has at this
            // sequin.
            loch = VektorAdd(e.punkt, Vektor(0.0, -(kontext.innenY / 2 + kontext.ueberstechwert +
                                                    kontext.lochAbstand)));
        }
        // The third point closes the prong beyond the line, lengthened by the
        // pull compensation.
        const double jenseits = kontext.ueberstechwert + std::max(0, kontext.zugausgleich);
        const EbenenVektor dritter =
            VektorAdd(wurzel, VektorSkal(jenseits, VektorNorm(VektorSub(wurzel, loch))));
        // The start of the line is sewn only once a sequin is found, so a list without sequins
        // produces no stitches, and no closing way either.
        if (erster) {
            ZwischenstichSetzen(kontext, kontext.pfadKopie.Punkt(0));
            erster = false;
        }
        EStichWeg(kontext, weg, wurzel);
        AbwurfAnhaengen(kontext, loch);
        // Extra passes go between root and hole and end in the hole, so the closing stitch to
        // dritter still starts from there.
        for (int32_t p = 0; p < ExtraPaesse(kontext); ++p) {
            StichAnhaengen(kontext, wurzel);
            StichAnhaengen(kontext, loch);
        }
        StichAnhaengen(kontext, dritter);
    }
    if (!erster) {
        WegZumEnde(kontext, weg);
    }
}

void VStich(PaillettenKontext& kontext) {
    const int32_t n = kontext.positionenAnzahl;
    const int32_t halb = kontext.stichwinkel / 2;
    LinienWeg weg;
    bool erster = true;
    for (int32_t k = 1; k <= n; ++k) {
        const PaillettenPosition& e = kontext.positionen[k];
        if (!IstPaillette(e.schrittArt)) {
            continue;
        }
        // One ueberstechwert longer than the parallel distance of this stitch type, so before it
        // is turned the vector reaches beyond the line by that amount.
        const EbenenVektor a = VektorSkal(2.0 * kontext.ueberstechwert + kontext.lochAbstand,
                                          ZurLinie(kontext, k));
        EbenenVektor arm1 = VektorAdd(e.punkt, Gedreht(a, kVollkreis - halb));
        EbenenVektor arm2 = VektorAdd(e.punkt, Gedreht(a, kVollkreis - halb + kontext.stichwinkel));
        // On the other side a points the opposite way, and the same turn would put arm1 at the
        // other end along the line. The swap keeps the sewing order the same on both sides.
        if (kontext.seite < 0) {
            VektorTausch(arm1, arm2);
        }
        if (erster) {
            ZwischenstichSetzen(kontext, kontext.pfadKopie.Punkt(0));
            erster = false;
        }
        VStichWeg(kontext, weg, arm1);
        AbwurfAnhaengen(kontext, e.punkt);
        StichAnhaengen(kontext, arm2);
        // Starts from arm2, crosses to arm1 and sews the V again, so each pass ends at arm2, where
        // the way to the next sequin begins.
        for (int32_t p = 0; p < ExtraPaesse(kontext); ++p) {
            StichAnhaengen(kontext, arm1);
            StichAnhaengen(kontext, e.punkt);
            StichAnhaengen(kontext, arm2);
        }
    }
    if (!erster) {
        WegZumEnde(kontext, weg);
    }
}

}  // namespace Pailletten
