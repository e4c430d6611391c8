/*
 * Computes the stitches of a running record by one of two ways, chosen by its sequin mode. With
 * mode 0 the record is loaded through g_pRunningLoader into a parameter object, which then runs
 * the calculation inside the guarded frame. With any other mode PaillettenDaten repacks the
 * record's fields for the sequin engine, and neither loader nor parameter object takes part.
 */
#include "plenmora/exports/RunningExport.h"

#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/sequins/PaillettenBerechnen.h"

namespace {

void LadeRunning(CRunningParameter& parameter, RunningStruct& record) {
    parameter.Load(record);
}

// The option bytes and values are matched by index alone, so their order here must stay that of
// the record.
Pailletten::PaillettenStruct PaillettenDaten(const RunningStruct& record) {
    Pailletten::PaillettenStruct daten{};
    const uint8_t* option = record.m_PaillettenOptionen;
    const int16_t* wert = record.m_PaillettenWerte;  // sequin values 2..11
    daten.ohneRest = option[0];
    daten.eckeAnfahren = option[1];
    daten.verdeckt = option[2];
    daten.gespiegelt = option[3];
    daten.einmalUeberstechen = option[4];
    daten.anderesBandZurueck = option[5];
    daten.keinZwischenstich = option[6];
    daten.zwischenstichAnzahl = record.m_PaillettenWert1;
    // Index 0 is sequin value 2 and index 9 is value 11; value 1 has a field of its own.
    daten.mehrStiche = wert[0];
    daten.stichart = wert[1];
    daten.abstand = wert[2];
    daten.ueberstechwert = wert[3];
    daten.maxSteppstich = wert[4];
    daten.minStichlaenge = wert[5];
    daten.holstichLaenge = wert[6];
    daten.stichwinkel = wert[7];
    daten.toleranzwinkel = wert[8];
    daten.zugausgleich = wert[9];
    // The unsigned cast keeps the sign bit from being shifted in, so the result is never negative:
    // 7 gives 3, and -2 gives 32767.
    daten.bohnenstichLagen = int16_t(uint16_t(record.m_StichRepeat) >> 1);
    daten.bohnenstichBreite = record.m_BohnenstichBreite;
    daten.bohnenstich = record.m_Bohnenstich;
    daten.endPunkt[0] = record.m_EndPunkt.x;
    daten.endPunkt[1] = record.m_EndPunkt.y;
    daten.aussenX = record.m_PaillettenGroesseAussen[0];
    daten.aussenY = record.m_PaillettenGroesseAussen[1];
    daten.innenX = record.m_PaillettenGroesseInnen[0];
    daten.innenY = record.m_PaillettenGroesseInnen[1];
    daten.lochAbstand = record.m_PaillettenLochAbstand;
    daten.form = record.m_PaillettenForm;
    daten.lochZentrisch = record.m_PaillettenLochZentrisch;
    // One record field yields both the device and the band.
    const Pailletten::EinrichtungBand geraet =
        Pailletten::EinrichtungUndBand(record.m_PaillettenEinrichtung);
    daten.einrichtung = geraet.einrichtung;
    daten.band = geraet.band;
    return daten;
}

}  // namespace

RunningLoader g_pRunningLoader = &LadeRunning;

int RunningBerechnen(RunningStruct& record, CSFloatVectArray& out, int /*unused*/) {
    if (record.m_PaillettenModus != 0) {
        const int32_t ergebnis =
            Pailletten::PaillettenBerechnen(PaillettenDaten(record), record.m_Linie, out);
        return ergebnis == Pailletten::kPaillettenBerechnet ? kRunningBerechnet
                                                            : kRunningKeineStiche;
    }
    // A running record has no status fields, so the returned value is the caller's only report.
    return RunGuarded<CRunningParameter>(
        record,
        [](CRunningParameter& parameter, RunningStruct& r) { g_pRunningLoader(parameter, r); },
        [&out](CRunningParameter& parameter) { return parameter.BerechneRunning(out); });
}
