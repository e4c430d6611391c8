/*
 * Turns one parameter record and one line into a stitch list. PaillettenBerechnen builds a fresh
 * context, loads the line, copies the parameters and hands over to PaillettenLauf, which chooses
 * between a split run and a whole run. Both go through EinLauf, where corners, positions and
 * stitches follow in that order, as each step reads what the one before left in the context. The
 * abort code in the context carries a failure back to the entry, and the output is converted only
 * when the run has ended without one.
 */
#include "plenmora/sequins/PaillettenBerechnen.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "geometry/SFloatVectArray.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenPositionen.h"
#include "plenmora/sequins/PaillettenSticharten.h"
#include "plenmora/sequins/PaillettenStiche.h"
#include "plenmora/sequins/ParallelPfad.h"
#include "plenmora/sequins/PfadTeilen.h"

namespace Pailletten {

namespace {

// Lengths are in tenths of a millimetre. These two replace a given length of zero or less.
constexpr int32_t kStandardHolstich = 30;     // 3 mm
constexpr int32_t kStandardSteppstich = 30;   // 3 mm
// Caps the share below: aussenX 30 gives a side distance of 6, while aussenX 80 would give 16 and
// is held at 10.
constexpr double kMaxSeitenAbstand = 10.0;    // 1 mm
constexpr double kSeitenAnteil = 0.2;
constexpr double kUeberlappGrenzeStart = 10.0;
constexpr int32_t kBohnenAnteil = 25;  // percent
constexpr int16_t kMaxForm = 4;

// Has to follow each load, reversal or exchange of pfad, because the distance tests read these two
// stored points and not the path.
void EndenSetzen(PaillettenKontext& kontext) {
    kontext.linienAnfang = kontext.pfad.Punkt(0);
    kontext.linienEnde = kontext.pfad.Punkt(kontext.pfad.letzterPunkt);
}

bool BrauchtParallelPfad(const PaillettenKontext& kontext) {
    const Stichart art = Stichart(kontext.stichart);
    return (art == Stichart::EStich && kontext.lochZentrisch == 1) ||
           (art == Stichart::VStich && kontext.verdeckt == 0);
}

bool Geschlossen(const PaillettenKontext& kontext) {
    return kontext.geschlossen == 1 &&
           (kontext.eckeAnfahren == 1 || kontext.pfad.konturGeschlossen[1] == 1);
}

}  // namespace

bool LinieLaden(PaillettenKontext& kontext, const CSFloatVectArray& linie) {
    if (linie.GetSize() < 2) {
        return false;
    }
    PfadLaden(kontext.pfad, linie, 0);
    if (kontext.pfad.letzterPunkt < 1) {
        return false;  // no two distinct points
    }
    EndenSetzen(kontext);
    kontext.geschlossen = kontext.pfad.konturGeschlossen[1];
    PfadNeuNormieren(kontext.pfad);
    return true;
}

// Clears what one run gathers. The output count, the abort code and the end geometry are left
// alone, so they survive from the first half of a split run into the second.
void PaillettenReset(PaillettenKontext& kontext) {
    std::memset(static_cast<void*>(&kontext.platz), 0, sizeof kontext.platz);
    kontext.eckenAnzahl = 0;
    kontext.positionenAnzahl = 0;
    std::fill(std::begin(kontext.grenzWinkel), std::end(kontext.grenzWinkel), 0.0);
}

void PaillettenInit(PaillettenKontext& kontext) {
    PaillettenReset(kontext);
    kontext.laufTeil = 1;
    kontext.seite = 1;
    kontext.ueberlappGrenze = kUeberlappGrenzeStart;
    kontext.bohnenstichAnteil = kBohnenAnteil;
    kontext.abbruch = KeinAbbruch;
    kontext.ausgabeAnzahl = 0;
    kontext.endGeometrie1 = {};
    kontext.endGeometrie2 = {};
}

void PaillettenParameter(const PaillettenStruct& d, PaillettenKontext& k) {
    k.ohneRest = d.ohneRest;
    k.eckeAnfahren = d.eckeAnfahren;
    k.verdeckt = d.verdeckt;
    k.gespiegelt = d.gespiegelt;
    k.mehrStiche = d.mehrStiche;
    k.stichart = int32_t(StichartAusDialog(d.stichart));
    k.abstand = d.abstand;
    // A distance below 1 means overlap: -5 gives an overlap of 5, and 0 gives an overlap of 0.
    k.ueberlappung = d.abstand < 1 ? -d.abstand : 0;
    k.ueberstechwert = d.ueberstechwert;
    k.halberUeberstech = d.ueberstechwert / 2;
    // Stored parameter strings can hold 0: the running stitches would divide
    // by it.
    k.maxSteppstich = d.maxSteppstich > 0 ? d.maxSteppstich : kStandardSteppstich;
    k.minStichlaenge = d.minStichlaenge;
    k.holstichLaenge = d.holstichLaenge > 0 ? d.holstichLaenge : kStandardHolstich;
    k.stichwinkel = d.stichwinkel;
    k.toleranzwinkel = d.toleranzwinkel;
    k.zugausgleich = d.zugausgleich;
    k.einmalUeberstechen = d.einmalUeberstechen;
    k.anderesBandZurueck = d.anderesBandZurueck;
    k.keinZwischenstich = d.keinZwischenstich;
    k.zwischenstichAnzahl = d.zwischenstichAnzahl;
    k.bohnenstichLagen = d.bohnenstichLagen;
    k.bohnenstichBreite = d.bohnenstichBreite;
    k.bohnenstich = d.bohnenstich;
    k.aussenX = d.aussenX;
    k.aussenY = d.aussenY;
    k.halbAussenX = d.aussenX / 2.0;
    k.halbAussenY = d.aussenY / 2.0;
    k.innenX = d.innenX;
    k.innenY = d.innenY;
    k.halbInnenX = d.innenX / 2.0;
    k.halbInnenY = d.innenY / 2.0;
    k.lochZentrisch = d.lochZentrisch;
    // With lochZentrisch 1 the margin follows from the sizes: aussenY 50 and innenY 10 give 20.
    k.lochAbstand = d.lochZentrisch == 1 ? (k.aussenY - k.innenY) / 2 : double(d.lochAbstand);
    k.form = d.form;
    k.seitenAbstand = std::min(kSeitenAnteil * k.aussenX, kMaxSeitenAbstand);
}

void EinLauf(PaillettenKontext& kontext) {
    // Copied first, so that pfadKopie holds the line as it stood before the parallel path, the
    // corner search and the new normalisation in PaillettenSetzen.
    PfadKopieren(kontext.pfad, kontext.pfadKopie);
    if (BrauchtParallelPfad(kontext)) {
        ParallelPfadBilden(kontext);
    }
    kontext.eckenAnzahl = 0;
    EckenSuchen(kontext);
    PaillettenSetzen(kontext);
    if (kontext.positionenAnzahl > 0 && kontext.abbruch == KeinAbbruch) {
        StichartAusfuehren(kontext);
    }
}

bool GeteilterLauf(PaillettenKontext& kontext) {
    // Turns the line when its far end lies nearer to the start point, so that the run begins at
    // the closer end. Equal distances keep the direction.
    if (PunktAbstand(kontext.startPunkt, kontext.linienEnde) <
        PunktAbstand(kontext.startPunkt, kontext.linienAnfang)) {
        TeilpfadUmkehren(1, kontext.pfad);
        EndenSetzen(kontext);
    }
    const auto teilA = NeuerLinienPfad();
    const auto teilB = NeuerLinienPfad();
    if (PfadTeilen(kontext, *teilA, *teilB) != 0) {
        // The path may already be reversed here, but its stored ends match it, so the caller can
        // still run it whole.
        return false;
    }
    kontext.geteiltLauf = 1;
    if (kontext.geschlossen == 1) {
        kontext.ringLauf = 1;
        // A closed line is run in one pass over teilB; teilA is not used.
        PfadKopieren(*teilB, kontext.pfad);
        EndenSetzen(kontext);
        EinLauf(kontext);
        return true;
    }
    PfadKopieren(*teilA, kontext.pfad);
    EndenSetzen(kontext);
    // The first half ends at its own last point, which is handed on below as the start point of
    // the second half.
    kontext.endPunkt = kontext.linienEnde;
    EinLauf(kontext);
    if (kontext.abbruch != KeinAbbruch) {
        return true;
    }
    // Without this the second half would append to the positions of the first. laufTeil 2 then
    // makes EndGeometrie fill the other end field.
    PaillettenReset(kontext);
    PfadKopieren(*teilB, kontext.pfad);
    kontext.laufTeil = 2;
    EndenSetzen(kontext);
    kontext.startPunkt = kontext.endPunkt;
    kontext.endPunkt = kontext.linienEnde;
    kontext.gespiegelt = kontext.gespiegelt == 0 ? 1 : 0;
    EinLauf(kontext);
    return true;
}

void PaillettenLauf(PaillettenKontext& kontext) {
    // An invalid form only sets the abort code here; the return follows after the next values are
    // filled in.
    if (kontext.form < 0 || kontext.form > kMaxForm) {
        kontext.abbruch = FormUngueltig;
    }
    kontext.seitenAbstand = std::min(kSeitenAnteil * kontext.aussenX, kMaxSeitenAbstand);
    if (kontext.holstichLaenge <= 0) {
        kontext.holstichLaenge = kStandardHolstich;
    }
    // The end point is free when it keeps at least aussenX from both ends: with aussenX 50,
    // distances of 50 and 200 give 1, distances of 49 and 200 give 0.
    kontext.endenFrei = PunktAbstand(kontext.endPunkt, kontext.linienAnfang) >= kontext.aussenX &&
                                PunktAbstand(kontext.endPunkt, kontext.linienEnde) >= kontext.aussenX
                            ? 1
                            : 0;
    if (kontext.abbruch != KeinAbbruch) {
        return;
    }
    // Taken before GeteilterLauf, which can replace the path whose closed flag is read here.
    const bool geschlossen = Geschlossen(kontext);
    bool geteilt = false;
    if (kontext.endenFrei == 1) {
        geteilt = GeteilterLauf(kontext);
    }
    if (!geteilt) {
        // A split on an end of the line leaves nothing to split: the line
        // runs whole.
        kontext.endenFrei = 0;
        kontext.geteiltLauf = 0;
        if (geschlossen) {
            kontext.ringLauf = 1;
            kontext.geteiltLauf = 1;
        }
        PaillettenReset(kontext);
        EinLauf(kontext);
    }
    // endenFrei was set back to 0 for a whole run, so closing stitches follow a ring or a line
    // that was really split.
    if ((geschlossen || kontext.endenFrei == 1) && kontext.abbruch == KeinAbbruch) {
        SchlussStiche(kontext);
    }
}

void PaillettenAusgabe(const PaillettenKontext& kontext, int16_t einrichtung, int16_t band,
                       CSFloatVectArray& ausgabe) {
    ausgabe.SetSize(0, kontext.ausgabeAnzahl > 0 ? kontext.ausgabeAnzahl : -1);
    uint16_t flag = 0;
    // The output lists count from 1.
    for (int32_t k = 1; k <= kontext.ausgabeAnzahl; ++k) {
        const EbenenVektor p = kontext.ausgabePunkte[k];
        ausgabe.Add(CSFloatVect(float(p.x), float(p.y), flag));
        // Formed after the point is added, so a stitch carries the word of the entry before it:
        // entries A, B, C go out with 0, A, B.
        flag = PaillettenFlagwort(kontext.ausgabeArten[k], einrichtung, band);
    }
}

int32_t PaillettenBerechnen(const PaillettenStruct& daten, const CSFloatVectArray& linie,
                            CSFloatVectArray& ausgabe) {
    try {
        ausgabe.RemoveAll();
        const std::unique_ptr<PaillettenKontext> speicher = NeuerPaillettenKontext();
        PaillettenKontext& kontext = *speicher;
        PaillettenInit(kontext);
        kontext.winkelTausch = daten.winkelTausch;
        if (!LinieLaden(kontext, linie)) {
            return kPaillettenFehler;
        }
        kontext.startPunkt = {daten.startPunkt[0], daten.startPunkt[1]};
        kontext.endPunkt = {daten.endPunkt[0], daten.endPunkt[1]};
        PaillettenParameter(daten, kontext);
        PaillettenLauf(kontext);
        if (kontext.abbruch != KeinAbbruch) {
            // The list is still empty here, since nothing but PaillettenAusgabe adds to it.
            return kPaillettenFehler;
        }
        PaillettenAusgabe(kontext, daten.einrichtung, daten.band, ausgabe);
        return kPaillettenBerechnet;
    } catch (const std::bad_alloc&) {
        // Memory can also run out while the list is being filled, so a partial result is dropped.
        ausgabe.RemoveAll();
        return kPaillettenFehler;
    }
}

}  // namespace Pailletten
