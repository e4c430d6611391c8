// The dialogs the block commands run inside Do, as the program has them:
// "Nadel / Stop zuordnen", "Standardfarben übernehmen", the frame
// dialog "Rahmen" over the frame libraries, the parameter sheet of the
// recalculation, "Koordinaten säubern", "Laserautomatik", "Blockgrenze
// bei", "Plattstichkorrektur", "Saeubern", "Distanzanpassung" and
// "Stichteilung (Stichdaten)"; their errors go to the program's error box.

#include <memory>

#include "bars/sheet/FlaechenParaDlg.h"
#include "controls/ErrorBox.h"
#include "dialogs/anfangszustand/AnfangszustandDlg.h"
#include "dialogs/bearbeiten/LaserAutomatikDlg.h"
#include "dialogs/bearbeiten/MusterPruefenDlg.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/farben/StandardfarbenDlg.h"
#include "dialogs/korrektur/PlattstichKorrekturDlg.h"
#include "dialogs/korrektur/VerzahnungAutomatikDlg.h"
#include "dialogs/macros/MakroAuswahlDlg.h"
#include "dialogs/nadeln/NadelStopDlg.h"
#include "dialogs/nadeln/NadelnAusblendenDlg.h"
#include "dialogs/stichlaenge/StichlaengenDlg.h"
#include "dialogs/suchen/BlockgrenzeDlg.h"
#include "dialogs/transform/StichdatenDlg.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "parameters/RahmenLib.h"
#include "templates/rahmen/RahmenDlg.h"
#include "views/edit/EditView.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

NadelFarbe AlsNadelFarbe(const CEdit_Doc::Farbeintrag& e) {
    NadelFarbe f;
    // Reinterprets the number as unsigned; AlsFarbeintrag reverses it, so -1 travels as 65535 and
    // comes back as -1. A field added to one of the two functions has to be added to the other, or
    // it is lost on the round trip.
    f.nummer = uint16_t(e.nummer);
    f.buchstabe = e.buchstabe;
    f.rot = e.rot;
    f.gruen = e.gruen;
    f.blau = e.blau;
    return f;
}

CEdit_Doc::Farbeintrag AlsFarbeintrag(const NadelFarbe& f) {
    CEdit_Doc::Farbeintrag e;
    e.nummer = int16_t(f.nummer);
    e.buchstabe = f.buchstabe;
    e.rot = f.rot;
    e.gruen = f.gruen;
    e.blau = f.blau;
    return e;
}

// The chosen frame goes into the block from the library the dialog chose;
// false when no library could be selected or nothing was loaded.
bool LadeRahmen(CRahmenDlg& dlg, CRahmenBaustein& block) {
    // Opens a library of its own for the dialog's choice, which may differ from the one the block
    // came from. It lives only for this call, so the block must have taken over what it needs when
    // ApplyToBlock returns.
    CRahmenLib bibliothek;
    if (!bibliothek.SetRahmenLib(dlg.Einstellungen().lib, dlg.GetChosenName())) {
        return false;
    }
    return bibliothek.ApplyToBlock(block, dlg);
}

class CProgrammStichdatenDialoge : public StichdatenDialoge {
public:
    // The object registers itself as the program's dialog provider and withdraws on destruction,
    // so the registered pointer does not outlive it. A second instance would replace the first,
    // and the end of either would clear the registration.
    CProgrammStichdatenDialoge() { SetStichdatenDialoge(this); }
    ~CProgrammStichdatenDialoge() override { SetStichdatenDialoge(nullptr); }

    bool NadelStopZuordnen(CEdit_View* view, const COLORREF farben[kNadelFarben]) override {
        CNadelStopDlg dlg(view);
        // The list is built from the view's current sewing order and document, so it has to be
        // filled before the dialog runs.
        dlg.FillListe(view->GetStickreihenfolge(), view->GetEditDoc());
        dlg.SetNadelFarben(farben);
        // OK writes the assignments into the design.
        return dlg.DoModal() == IDOK;
    }

    // Copies the design's colours and needle entries into the dialog and, after OK, copies the new
    // needles and colours back. On cancel nadeln, nachher and anzahl stay as they were.
    bool StandardfarbenUebernehmen(CEdit_View* view,
                                   const CEdit_Doc::Farbeintrag vorher[kFarbEintraege],
                                   CNadelStopListe& nadeln,
                                   CEdit_Doc::Farbeintrag nachher[kFarbEintraege],
                                   int& anzahl) override {
        CStandardfarbenDlg dlg(view);
        // Serves as input and output: first filled from vorher, then overwritten by
        // GetStandardFarben. The loops run to kFarbEintraege, so kEintraege must not be smaller.
        NadelFarbe farben[CStandardfarbenDlg::kEintraege];
        for (int i = 0; i < kFarbEintraege; ++i) {
            farben[i] = AlsNadelFarbe(vorher[i]);
        }
        dlg.SetMusterFarben(farben);
        // Ends at the first null entry, so an empty list adds nothing. The old needle goes in as
        // the start value of each entry.
        for (int i = 0; const NadelStopEintrag* e = nadeln.GetEintrag(i); ++i) {
            dlg.GetZuordnung().AddStartNadel(e->stichNummer, nullptr, e->alteNadel);
        }
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // Old and new entries are matched by index alone. The dialog's list therefore has to keep
        // the order in which the loop above added them, or needles would land on the wrong stops.
        for (int i = 0; const NadelStopEintrag* e = dlg.GetZuordnung().GetEintrag(i); ++i) {
            nadeln.SetNeedle(i, e->neueNadel);
        }
        anzahl = dlg.GetStandardFarben(farben);
        for (int i = 0; i < kFarbEintraege; ++i) {
            nachher[i] = AlsFarbeintrag(farben[i]);
        }
        return true;
    }

    RahmenErgebnis RahmenAendern(CEdit_View* view, CRahmenBaustein& block) override {
        CRahmenDlg dlg(&block, view);
        CRahmenLib bibliothek;
        // The block's present library must be selectable before the dialog opens. If it is not,
        // the short-circuit skips DoModal and the caller gets the same answer as for a cancel.
        // This library object is not used for loading; LadeRahmen selects again by what the user
        // chose.
        if (!bibliothek.SetRahmenLib(block.GetRahmenLibName(), block.GetRahmenName()) ||
            dlg.DoModal() != IDOK) {
            return kRahmenAbgebrochen;
        }
        // Separates a failed load from a cancel, so the caller can react to a confirmed choice
        // that brought no frame.
        return LadeRahmen(dlg, block) ? kRahmenGeladen : kRahmenNichtGeladen;
    }

    CRahmenBaustein* RahmenNeu(CEdit_View* view) override {
        // No block exists yet, so the dialog starts from null. The block is created only after OK,
        // and on success the caller owns it. Null stands for both cancel and a failed load, which
        // RahmenAendern keeps apart.
        CRahmenDlg dlg(nullptr, view);
        if (dlg.DoModal() != IDOK) {
            return nullptr;
        }
        auto* block = new CRahmenBaustein();
        if (!LadeRahmen(dlg, *block)) {
            delete block;
            return nullptr;
        }
        return block;
    }

    bool Neukalkulation(CEdit_View* /*view*/, CParaSatz& parameter) override {
        // No parent, as the sheet of the recalculation always had.
        CFlaechenParaDlg sheet(IDS_NEUKALKULATION, nullptr, 0);
        // The sheet gets the address of the caller's parameter set and no copy is made here, so
        // the set must live until DoModal returns.
        sheet.SetParaSatz(&parameter);
        sheet.SetElementArt(kParaMehrfach);
        return sheet.DoModal() == IDOK;
    }

    WORD KoordinatenSaeubern(CEdit_View* view, short& mindestabstand, short& stichdistanz) override {
        CKoordinatenSaeubernDlg dlg(view);
        // True selects the form with the stitch distance; the drawing-line commands open the same
        // dialog with false.
        dlg.SetStichdistanzModus(true);
        if (dlg.DoModal() != IDOK) {
            // 0 is the answer for cancel, and the two distances then keep the caller's values.
            // After OK GetResult fills both and returns the options.
            return 0;
        }
        return dlg.GetResult(mindestabstand, stichdistanz);
    }

    bool Laserautomatik(CEdit_View* view, int& laenge) override {
        CLaserAutomatikDlg dlg(view);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        laenge = dlg.GetLaenge();
        return true;
    }

    bool Blockgrenze(CEdit_View* view, SuchKriterien& kriterien) override {
        CBlockgrenzeDlg dlg(view);
        // The caller's criteria are preset, and they are read back only after OK because && skips
        // GetKriterien otherwise.
        dlg.SetKriterien(kriterien);
        // No criterion chosen counts as cancelled.
        return dlg.DoModal() == IDOK && dlg.GetKriterien(kriterien);
    }

    bool Plattstichkorrektur(CEdit_View* view, CBausteinList* bausteine, int& modus, int& winkel,
                             int& seite1, int& seite2) override {
        CPlattstichKorrekturDlg dlg(view);
        // View and block list are handed over before DoModal so the dialog has them while it is
        // open. The four numbers are output only: their incoming values are not shown, and a
        // cancel leaves them alone.
        dlg.SetView(view);
        dlg.SetBausteine(bausteine);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        modus = dlg.m_nModus;
        winkel = dlg.m_nWinkel;
        seite1 = dlg.m_nSeite1;
        seite2 = dlg.m_nSeite2;
        return true;
    }

    bool Saeubern(CEdit_View* view, short& von, short& bis) override {
        CSaeubernDlg dlg(view);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        von = short(dlg.m_nVon);
        bis = short(dlg.m_nBis);
        return true;
    }

    // The reference to an array of five makes the compiler refuse any other length. The named
    // indices tie each slot to its dialog field, so a new value needs a line both before and after
    // DoModal.
    bool DistanzAnpassung(CEdit_View* view, int32_t (&werte)[5]) override {
        CDistanzAnpassungDlg dlg(view);
        dlg.m_nPlattstichDistanz = werte[kPlattstichDistanz];
        dlg.m_nSteppstichDistanz = werte[kSteppstichDistanz];
        dlg.m_nSteppstichLaenge = werte[kSteppstichLaenge];
        dlg.m_nStepplinieLaenge = werte[kStepplinieLaenge];
        dlg.m_nRhythmus = werte[kRhythmus];
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        werte[kPlattstichDistanz] = dlg.m_nPlattstichDistanz;
        werte[kSteppstichDistanz] = dlg.m_nSteppstichDistanz;
        werte[kSteppstichLaenge] = dlg.m_nSteppstichLaenge;
        werte[kStepplinieLaenge] = dlg.m_nStepplinieLaenge;
        werte[kRhythmus] = dlg.m_nRhythmus;
        return true;
    }

    bool Stichteilung(CEdit_View* view, int& art, int& laenge, int& minimum) override {
        CStichteilungDlg dlg(view);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // Pure outputs: what the caller holds in art, laenge and minimum is not passed to the
        // dialog.
        art = dlg.m_nArt;
        laenge = dlg.m_nLaenge;
        minimum = dlg.m_nMinimum;
        return true;
    }

    bool NadelnAusblenden(CEdit_View* view, const CNeedleSet& benutzt, CNeedleSet& versteckt,
                          BYTE& koordinaten, BYTE& laser, const COLORREF* farben) override {
        // The form is picked from the used needles and handed to the constructor, so that set has
        // to be final before the dialog object is made.
        CNadelnAusblendenDlg dlg(CNadelnAusblendenDlg::FormFuer(benutzt), view);
        dlg.SetUsedNeedles(benutzt);
        dlg.SetHiddenNeedles(versteckt);
        dlg.SetNeedleColors(farben);
        dlg.m_bKoordinaten = koordinaten;
        dlg.m_bLaser = laser;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // Hidden needles and both switches are copied back together and only after OK, so a cancel
        // cannot leave the caller with a mix of old and new settings. The used needles and the
        // colours are input only.
        versteckt = dlg.GetHiddenNeedles();
        koordinaten = dlg.m_bKoordinaten;
        laser = dlg.m_bLaser;
        return true;
    }

    bool MakroAuswahl(CEdit_View* view, CString& name, double& breite, double& hoehe) override {
        CMakroAuswahlDlg dlg(view);
        dlg.SetName(name);
        // The size passes through float, so it may come back slightly changed even if the user
        // leaves it alone: 0.1 goes in as about 0.100000001. Only a cancel is sure to keep the
        // caller's exact doubles.
        dlg.SetGroesse(float(breite), float(hoehe));
        dlg.SetEinzelModus(TRUE);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        name = dlg.GetName();
        breite = dlg.GetGroesse().x;
        hoehe = dlg.GetGroesse().y;
        return true;
    }

    VerzahnungsWahl VerzahnungAutomatik(CEdit_View* view, double& gesamt, double& unverzahnt,
                                        BOOL automatik) override {
        CVerzahnungAutomatikDlg dlg(view, gesamt, unverzahnt, automatik);
        // The dialog can end with two commands besides OK, and each maps to its own answer. The
        // totals are written back for OK alone; with edit or remove the caller keeps the old ones.
        // The default branch takes cancel and also a dialog that could not be opened.
        switch (dlg.DoModal()) {
        case IDOK:
            gesamt = dlg.m_dGesamt;
            unverzahnt = dlg.m_dUnverzahnt;
            return kVerzahnungBerechnen;
        case IDC_VA_BEARBEITEN:
            return kVerzahnungBearbeiten;
        case IDC_VA_ENTFERNEN:
            return kVerzahnungEntfernen;
        default:
            return kVerzahnungAbgebrochen;
        }
    }

    bool Stichlaenge(CWnd* parent, UINT dialog, int& wert) override {
        // The resource id picks the class, and the shared base carries the value, so presetting
        // and reading back are written once. A new dialog of this kind needs only another case.
        std::unique_ptr<CStichlaengeDlg> dlg;
        switch (dialog) {
        case IDD_MAXIMALER_STICH:
            dlg = std::make_unique<CMaximalerStichDlg>(parent);
            break;
        case IDD_STICHE_AUSBLENDEN:
            dlg = std::make_unique<CSticheAusblendenDlg>(parent);
            break;
        case IDD_MINIMALER_STICH:
            dlg = std::make_unique<CMinimalerStichDlg>(parent);
            break;
        default:
            // An unknown id shows nothing and looks like a cancel to the caller, with wert
            // unchanged.
            return false;
        }
        dlg->m_nWert = wert;
        if (dlg->DoModal() != IDOK) {
            return false;
        }
        wert = dlg->m_nWert;
        return true;
    }

    bool Anfangszustand(CEdit_View* view, CMaschinenZustand& zustand) override {
        CAnfangszustandDlg dlg(view);
        // Fills the dialog from the state together with the view's document, so it must run before
        // DoModal. The way back needs only the state, which is written after OK.
        dlg.FromMaschinenZustand(zustand, view->GetEditDoc());
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        dlg.ToMaschinenZustand(zustand);
        return true;
    }

    bool MusterPruefen(CEdit_View* view, CEdit_Doc::VomagWerte& werte) override {
        CMusterPruefenDlg dlg(view);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // Only these three fields are written; the rest of werte keeps what the caller put there.
        // None of them is preset in the dialog.
        werte.rapportzahl = dlg.m_nRapportzahl;
        werte.schnellNachAus = dlg.m_nSchnellgangAus;
        werte.schnellNachEin = dlg.m_nSchnellgangEin;
        return true;
    }

    int FehlerMelden(const CString& caption, long code, const char* modul, WORD zeile,
                     const char* datum, const CString& text) override {
        // The caption is state of the shared box, so it has to be set before Report and again for
        // each message; otherwise the box could show one left by another caller.
        g_ErrorBox.SetCaption(caption);
        return g_ErrorBox.Report(code, modul, zeile, datum, text.str().c_str(), 0);
    }
};

// Construction at program start performs the registration; nothing else in this file calls it.
CProgrammStichdatenDialoge g_StichdatenDialoge;

}  // namespace
