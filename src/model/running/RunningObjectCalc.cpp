// The running object's calculation: its macro, its call record and the call
// of the running calculation of the stitch library.

#include "model/MakroDatei.h"
#include "model/ProgrammHilfen.h"
#include "model/berechnung/BerechnungsSchritte.h"
#include "model/berechnung/StructAnfang.h"
#include "model/running/RunningObject.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/records/RunningStructs.h"

BOOL CRunningObject::LoadMakro() {
    // Emptied before any check, so that a line without a usable macro never keeps the shape of an
    // earlier one.
    MakroForm.RemoveAll();
    if (RunningMakro.IsEmpty() || (RunMakroFlags & RunMakroFlag::Aus) != 0) {
        return FALSE;
    }
    CFloatVect p1;
    CFloatVect p2;
    const double scale = LoadMakroDatei(RunningMakro, &MakroForm, &p1, &p2);
    // A scale of 0 means the macro could not be loaded. The name is emptied too, so later
    // calculations stop at the first check instead of trying the file again.
    if (scale == 0.0) {
        MakroForm.RemoveAll();
        RunningMakro.Empty();
        return FALSE;
    }
    // RunMakroBreite is a percentage: a scale of 400 at a width of 50 gives a length of 200.
    MakroLaenge = float(scale * RunMakroBreite * 0.01);
    return TRUE;
}

// Expects LoadMakro to have run, because MakroForm and MakroLaenge are copied as they stand. With
// the Aus flag set, the macro fields are written as zero or empty, while the object keeps its own
// values.
void BuildRunningStruct(const CRunningObject& run, RunningStruct& s) {
    StructAnfang(run, s);
    const bool makroAus = (run.RunMakroFlags & RunMakroFlag::Aus) != 0;
    s.m_RunLaenge = run.RunLaenge;
    // Truncating toward zero, as the record always held it.
    s.m_RunLaengeVerkuerzt = uint16_t(int16_t(run.RunVerkuerzung * run.RunLaenge / 100));
    s.m_RunStichlaengeIrreg = run.RunStichlaengeIrreg;
    s.m_RunSwingIrreg = run.RunSwingIrreg;
    s.m_QuerstichBreite = run.QuerstichBreite;
    s.m_QuerstichWinkel = int16_t(run.QuerstichWinkel);
    s.m_UeberstechFaktor = int16_t(run.UeberstechFaktor);
    s.m_StichRepeat = int16_t(run.StichRepeat);
    s.m_LinienRepeat = int16_t(run.LinienRepeat);
    s.m_Bohnenstich = run.Bohnenstich;
    s.m_BohnenstichBreite = int16_t(run.BohnenstichBreite);
    s.m_RunMakroBreite = makroAus ? 0 : int16_t(run.RunMakroBreite);
    s.m_RunMakroHoehe = makroAus ? 0 : int16_t(run.RunMakroHoehe);
    s.m_RunMakroFlag = makroAus ? 0 : uint8_t(run.RunMakroFlags & RunMakroFlag::Weitergabe);
    s.m_RunningMakro.RemoveAll();
    if (!makroAus) {
        s.m_RunningMakro.Copy(run.MakroForm);
    }
    s.m_MakroSkalierung = makroAus ? 0.0f : run.MakroLaenge;
    // The distance is a percentage of the already scaled macro length: 150 with a length of 200
    // gives 300. A change of the macro width therefore changes the distance as well.
    s.m_RunMakroAbstand =
        makroAus ? 0.0f : float(run.RunMakroAbstand * double(run.MakroLaenge) * 0.01);
    s.m_RunOption = int16_t(run.SwingShiftAnzahl);
    for (int i = 0; i < 5; ++i) {
        s.m_Swing[i] = int16_t(run.Swing[i]);
        s.m_Shift[i] = int16_t(run.Shift[i]);
    }
    // The position in this list decides the slot in the record, so a new order would silently give
    // the options another meaning. The same holds for the list of values further down.
    const uint8_t optionen[7] = {run.OhneRest,           run.EckeAnfahren,       run.Verdeckt,
                                 run.Gespiegelt,         run.EinmalUeberstechen, run.AnderesBandZurueck,
                                 run.KeinZwischenstich};
    // The names cross here: the record's m_PaillettenModus takes PaillettenStich, while the
    // object's PaillettenModus goes to m_PaillettenEinrichtung below and selects the sizes, hole
    // data and shape.
    s.m_PaillettenModus = run.PaillettenStich;
    for (int i = 0; i < 7; ++i) {
        s.m_PaillettenOptionen[i] = optionen[i];
    }
    s.m_PaillettenWert1 = run.ZwischenstichAnzahl;
    const int16_t werte[10] = {run.MehrStiche,          run.PaillettenStichArt, run.PaillettenAbstand,
                               run.Ueberstechwert,      run.MaxSteppstichLaenge, run.MinStichLaenge,
                               run.HolstichLaenge,      run.Stichwinkel,        run.Toleranzwinkel,
                               run.Zugausgleich};
    for (int i = 0; i < 10; ++i) {
        s.m_PaillettenWerte[i] = werte[i];
    }
    const int n = run.PaillettenModus;
    const CSize aussen = GetPaillettenGroesseAussen(n);
    const CSize innen = GetPaillettenGroesseInnen(n);
    s.m_PaillettenGroesseAussen[0] = int16_t(aussen.cx);
    s.m_PaillettenGroesseAussen[1] = int16_t(aussen.cy);
    s.m_PaillettenGroesseInnen[0] = int16_t(innen.cx);
    s.m_PaillettenGroesseInnen[1] = int16_t(innen.cy);
    s.m_PaillettenLochAbstand = int16_t(GetPaillettenLochAbstand(n));
    s.m_PaillettenLochZentrisch = GetPaillettenLochZentrisch(n);
    s.m_PaillettenForm = int16_t(GetPaillettenForm(n));
    s.m_PaillettenEinrichtung = int16_t(n);
    s.m_Linie.Copy(run.Linie);
    s.m_WeitereKurven.DeleteAll();
    for (POSITION pos = run.Kurven.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* kurve = run.Kurven.GetNext(pos);
        // Curves with fewer than two points are left out, so positions in the record's list can
        // differ from the object's curve numbers. The others are copied, and the list receives its
        // own arrays.
        if (kurve->GetSize() >= 2) {
            auto* copy = new CSFloatVectArray();
            copy->Copy(*kurve);
            s.m_WeitereKurven.AddTail(copy);
        }
    }
}

BOOL CRunningObject::CalcStiche(CDatenBaustein* block, int, CFloatVect) {
    if (BerechnungUeberspringen(*this)) {
        return TRUE;
    }
    // The main line decides alone: with fewer than two points nothing is calculated, even if
    // further curves have enough.
    if (Linie.GetSize() < 2) {
        return FALSE;
    }
    CBerechnungsWarten warten(CBerechnungsWarten::kOhnePunkt);
    const int flags = 0;
    Linie.FreeExtra();
    // The result is not needed. If no macro was loaded, MakroForm is empty and the line is
    // calculated without a macro shape.
    LoadMakro();
    int result = 0;
    {
        // The inner block ends the record's life before the follow-up steps run; only the stitches
        // and the result outlive it.
        RunningStruct record;
        BuildRunningStruct(*this, record);
        result = RunningBerechnen(record, m_Stiche, flags);
    }
    // A negative result is a failure and returns before the object is marked as successfully
    // calculated; zero counts as success.
    if (result < 0) {
        return FALSE;
    }
    BerechnungErfolgreich(*this, StichLaengen::Ohne);
    BausteinFolgenAusfuehren(*this, block, BausteinFolgen::MitVerbindungen);
    UpdateStichLaengen();
    return TRUE;
}
