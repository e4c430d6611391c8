// The stitch-programming bar's parameter dialog of line input: the running
// parameters, or with the sequin automatic on the sequin parameters, each
// given back as one partial set.

#include "bars/ProgParaBar.h"

#include "bars/ProgParaBarCodes.h"
#include "dialogs/runpara/RunParaDlg.h"
#include "dialogs/runpara/SonderstichParaDlg.h"
#include "model/EingabeKontext.h"
#include "parameters/ParaSatz.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace {

// Rows of the swing and shift tables. The arrays go to the context and to the parameter set
// without a length, so this number has to cover the rows handled there and must fit the dialog's
// m_nSwing and m_nShift.
constexpr int kProgSwingZeilen = 5;

// The running values of the context into the dialog.
void ProgRunVorgabe(CEingabeKontext& context, CRunParaDlg& dlg) {
    dlg.m_nStiche = context.GetStichRepeat();
    dlg.m_nLinien = context.GetLinienRepeat();
    dlg.m_nUeberstechen = context.GetUeberstechFaktor();
    dlg.m_nVerkuerzt = context.GetVerkuerzung(0);
    dlg.m_bZufallLaenge = context.GetRunStichlaengeIrreg() ? 1 : 0;
    dlg.m_bZufallSwing = context.GetRunSwingIrreg() ? 1 : 0;
    dlg.m_nEBreite = context.GetQuerstichBreite();
    dlg.m_nEWinkel = context.GetQuerstichWinkel();
    dlg.m_bBohnenstich = context.GetBohnenstich() ? 1 : 0;
    dlg.m_nBohnenstichBreite = context.GetBohnenstichBreite();
    int swing[kProgSwingZeilen] = {};
    int shift[kProgSwingZeilen] = {};
    context.GetSwingShiftAlle(swing, shift);
    for (int i = 0; i < kProgSwingZeilen; ++i) {
        dlg.m_nSwing[size_t(i)] = swing[i];
        dlg.m_nShift[size_t(i)] = shift[i];
    }
}

// The dialog's values as a partial set; the stitch repeat is always odd.
CParaSatz ProgRunSatz(const CRunParaDlg& dlg) {
    CParaSatz satz(FALSE);
    // The casts check no range; a value that does not fit 16 bits would wrap, 65537 to 1 for
    // instance, so the dialog's values have to be within range by now.
    satz.SetStichRepeat(uint16_t(dlg.m_nStiche));
    satz.m_LinienRepeat = uint16_t(dlg.m_nLinien);
    satz.m_UeberstechFaktor = uint16_t(dlg.m_nUeberstechen);
    satz.m_RunVerkuerzung = int16_t(dlg.m_nVerkuerzt);
    satz.m_RunStichlaengeIrreg = dlg.m_bZufallLaenge != 0;
    satz.m_RunSwingIrreg = dlg.m_bZufallSwing != 0;
    satz.m_QuerstichBreite = int16_t(dlg.m_nEBreite);
    satz.m_QuerstichWinkel = uint16_t(dlg.m_nEWinkel);
    satz.m_Bohnenstich = dlg.m_bBohnenstich != 0;
    satz.m_BohnenstichBreite = uint16_t(dlg.m_nBohnenstichBreite);
    int swing[kProgSwingZeilen] = {};
    int shift[kProgSwingZeilen] = {};
    for (int i = 0; i < kProgSwingZeilen; ++i) {
        swing[i] = dlg.m_nSwing[size_t(i)];
        shift[i] = dlg.m_nShift[size_t(i)];
    }
    satz.SetSwingShift(swing, shift);
    return satz;
}

// Fetches the sequin values with one call that has 7 bool and 10 int16_t outputs. They are matched
// by position alone: two of the same type exchanged would still compile, so the order here and in
// ProgSonderSatz must follow the context's and the set's signatures.
void ProgSonderVorgabe(const CEingabeKontext& context, CSonderstichParaDlg& dlg) {
    bool ohneRest = false, ecke = false, verdeckt = false, gespiegelt = false, einmal = false,
         anderes = false, keinZwischen = false;
    int16_t mehr = 0, abstand = 0, ueber = 0, maxStepp = 0, zwischen = 0, minLaenge = 0, hol = 0,
            winkel = 0, toleranz = 0, zug = 0;
    context.GetSonderlinie(ohneRest, ecke, verdeckt, gespiegelt, einmal, anderes, keinZwischen, mehr,
                           abstand, ueber, maxStepp, zwischen, minLaenge, hol, winkel, toleranz, zug);
    dlg.m_bOhneRest = ohneRest;
    dlg.m_bEckeAnfahren = ecke;
    dlg.m_bVerdeckt = verdeckt;
    dlg.m_bGespiegelt = gespiegelt;
    dlg.m_bEinmalUeberstechen = einmal;
    dlg.m_bAnderesBandZurueck = anderes;
    dlg.m_bKeinZwischenstich = keinZwischen;
    dlg.m_nMehrStiche = mehr;
    // The context holds the lengths in tenths of the dialog's unit, so 25 is shown as 2.5;
    // dividing by 10.0 and not by 10 keeps the fraction. Counts and angles are copied unscaled.
    dlg.m_dAbstand = abstand / 10.0;
    dlg.m_dUeberstechwert = ueber / 10.0;
    dlg.m_dMaxSteppstichLaenge = maxStepp / 10.0;
    dlg.m_nZwischenstichanzahl = zwischen;
    dlg.m_dMinStichLaenge = minLaenge / 10.0;
    dlg.m_dHolstichLaenge = hol / 10.0;
    dlg.m_nStichwinkel = winkel;
    dlg.m_nToleranzwinkel = toleranz;
    dlg.m_dZugausgleich = zug / 10.0;
    dlg.m_nArt = context.GetSonderstichArt();
    // The qualified calls take the CParaSatz version of these getters even if CEingabeKontext has
    // its own, unlike the plain calls in ProgRunVorgabe.
    dlg.m_bBohnenstich = context.CParaSatz::GetBohnenstich() ? 1 : 0;
    dlg.m_dBohnenstichBreite = context.CParaSatz::GetBohnenstichBreite() / 10.0;
    // Integer division turns the stitch repeat into layers: 7 gives 3, and ProgSonderSatz makes 2
    // * 3 + 1 = 7 of it again. An even 6 also gives 3 and would come back as 7.
    dlg.m_nBohnenstichLagen = context.CParaSatz::GetStichRepeat() / 2;
}

// Reverses ProgSonderVorgabe: the values divided by 10 there pass through ProgZehntel before the
// cast, the others are cast directly. A new length needs both halves, or it changes by a factor of
// ten each time the dialog is confirmed.
CParaSatz ProgSonderSatz(const CSonderstichParaDlg& dlg) {
    CParaSatz satz(FALSE);
    satz.SetSonderlinie(dlg.m_bOhneRest != 0, dlg.m_bEckeAnfahren != 0, dlg.m_bVerdeckt != 0,
                        dlg.m_bGespiegelt != 0, dlg.m_bEinmalUeberstechen != 0,
                        dlg.m_bAnderesBandZurueck != 0, dlg.m_bKeinZwischenstich != 0,
                        int16_t(dlg.m_nMehrStiche), int16_t(ProgZehntel(dlg.m_dAbstand)),
                        int16_t(ProgZehntel(dlg.m_dUeberstechwert)),
                        int16_t(ProgZehntel(dlg.m_dMaxSteppstichLaenge)), int16_t(dlg.m_nZwischenstichanzahl),
                        int16_t(ProgZehntel(dlg.m_dMinStichLaenge)), int16_t(ProgZehntel(dlg.m_dHolstichLaenge)),
                        int16_t(dlg.m_nStichwinkel), int16_t(dlg.m_nToleranzwinkel),
                        int16_t(ProgZehntel(dlg.m_dZugausgleich)));
    // The setter that also switches the sequin automatic on.
    satz.SetSonderstichArt(int16_t(dlg.m_nArt));
    satz.m_Bohnenstich = dlg.m_bBohnenstich != 0;
    satz.m_BohnenstichBreite = uint16_t(ProgZehntel(dlg.m_dBohnenstichBreite));
    // Odd for every layer count, 0 layers giving a repeat of 1.
    satz.m_StichRepeat = uint16_t(2 * dlg.m_nBohnenstichLagen + 1);
    return satz;
}

}  // namespace

// Opens one of two modal dialogs for line input and hands the confirmed values to ExecuteParameter
// as a single set. The context only supplies the starting values; this method never writes to it
// directly.
void CProgParaBar::OnRunParameter() {
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    // The view has to be tested first, because context is still null if ElementView did not set
    // it. The second half relies on a context being there whenever a view is answered.
    if (view == nullptr || context->GetEingabeArt() != 32826) {
        return;
    }
    // The same state picks the dialog, the function that fills it and the one that reads it back,
    // so the three must stay paired. The return below keeps the running dialog from opening after
    // the sequin dialog, even when that was cancelled.
    if (context->GetSonderstichAktiv()) {
        CSonderstichParaDlg dlg(view);
        ProgSonderVorgabe(*context, dlg);
        if (dlg.DoModal() == IDOK) {
            ExecuteParameter(view, ProgSonderSatz(dlg));
        }
        return;
    }
    CRunParaDlg dlg(view);
    ProgRunVorgabe(*context, dlg);
    // Any answer other than IDOK drops the dialog's values and executes nothing.
    if (dlg.DoModal() == IDOK) {
        ExecuteParameter(view, ProgRunSatz(dlg));
    }
}
