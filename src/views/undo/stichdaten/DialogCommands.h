#pragma once
// The block commands that run a dialog inside Do: the needle and stop
// assignment, taking over the standard colours, and inserting or changing
// a frame block from the frame library. The dialogs live above the
// document; the program registers them here (StichdatenDialoge). Each
// command restores by snapshots under serial ids.

#include <cstdint>
#include <memory>

#include "document/EditDoc.h"
#include "model/NeedleSet.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Types.h"
#include "views/undo/BausteinUndoCommand.h"

class CEdit_View;
class CMaschinenZustand;
class CWnd;
class CNadelStopListe;
class CParaSatz;
struct SuchKriterien;
class CRahmenBaustein;

class StichdatenDialoge {
public:
    static constexpr int kNadelFarben = 99;
    static constexpr int kFarbEintraege = 100;
    enum RahmenErgebnis : int {
        kRahmenAbgebrochen = 0,   // cancelled, or no library could be selected
        kRahmenGeladen = 1,       // OK, the chosen frame is in the block
        kRahmenNichtGeladen = 2,  // OK, but the frame could not be loaded
    };

    virtual ~StichdatenDialoge() = default;
    // "Nadel / Stop zuordnen" on the view's document and stitch order with
    // the needle colours 1 to 99; OK writes the assignments into the
    // design. Whether OK.
    virtual bool NadelStopZuordnen(CEdit_View* view, const COLORREF farben[kNadelFarben]) = 0;
    // "Standardfarben übernehmen" with the design's colours; the dialog's
    // list holds one item per needle the design uses (needle i, value i),
    // whose new needle the dialog sets. OK: the colours it returns and
    // their count.
    virtual bool StandardfarbenUebernehmen(CEdit_View* view,
                                           const CEdit_Doc::Farbeintrag vorher[kFarbEintraege],
                                           CNadelStopListe& nadeln,
                                           CEdit_Doc::Farbeintrag nachher[kFarbEintraege],
                                           int& anzahl) = 0;
    // The frame library dialog on the current library with the block's
    // frame chosen; OK loads the chosen frame into the block.
    virtual RahmenErgebnis RahmenAendern(CEdit_View* view, CRahmenBaustein& block) = 0;
    // The same for a new frame block, which the caller then owns; null when
    // cancelled or when the frame could not be loaded.
    virtual CRahmenBaustein* RahmenNeu(CEdit_View* view) = 0;
    // The dialogs in front of the block-mode stitch-data commands; without
    // a registered dialog each answers "cancelled".
    // The stitch parameter sheet "Neukalkulation" on the set, offering
    // every page; OK leaves the edited values in it. Whether OK.
    virtual bool Neukalkulation(CEdit_View* /*view*/, CParaSatz& /*parameter*/) { return false; }
    // "Koordinaten säubern" with its stitch distance offered: the option
    // bits (0 when cancelled), the minimum distance in 0.1 mm and the stitch
    // distance times 100.
    virtual WORD KoordinatenSaeubern(CEdit_View* /*view*/, short& /*mindestabstand*/,
                                     short& /*stichdistanz*/) {
        return 0;
    }
    // "Laserautomatik": the stitch length for laser off in 0.1 mm. Whether OK.
    virtual bool Laserautomatik(CEdit_View* /*view*/, int& /*laenge*/) { return false; }

    // "Blockgrenze bei" on the criteria, whose machine-type flags decide
    // which machine functions it offers; OK leaves the chosen ones in them.
    virtual bool Blockgrenze(CEdit_View* /*view*/, SuchKriterien& /*kriterien*/) { return false; }
    // "Plattstichkorrektur" on the blocks, for its preview in the view:
    // the mode and the satin angle, side 1 and side 2 in percent.
    virtual bool Plattstichkorrektur(CEdit_View* /*view*/, CBausteinList* /*bausteine*/,
                                     int& /*modus*/, int& /*winkel*/, int& /*seite1*/,
                                     int& /*seite2*/) {
        return false;
    }
    // "Saeubern": from and to in 0.1 mm.
    virtual bool Saeubern(CEdit_View* /*view*/, short& /*von*/, short& /*bis*/) { return false; }
    // The places of the "Distanzanpassung" values in the record the
    // command hands to every block: the four percentages, then the rhythm
    // code (0 none, 1 to 8 rhythm, 9 irregular).
    enum DistanzWert : int {
        kPlattstichDistanz = 0,
        kSteppstichDistanz = 1,
        kSteppstichLaenge = 2,
        kStepplinieLaenge = 3,
        kRhythmus = 4,
    };
    // "Distanzanpassung": the record in the order above, offered with the
    // dialog's defaults (100 percent each, no rhythm).
    virtual bool DistanzAnpassung(CEdit_View* /*view*/, int32_t (&/*werte*/)[5]) { return false; }
    // "Stichteilung (Stichdaten)": the division kind, the length and the
    // minimum length in 0.1 mm.
    virtual bool Stichteilung(CEdit_View* /*view*/, int& /*art*/, int& /*laenge*/,
                              int& /*minimum*/) {
        return false;
    }

    // "Nadeln ausblenden" (201, or 872 when a needle from 20 up is used) on
    // the used needles, the hidden ones, the two switches ("Koord. aus",
    // "Laser aus": 1 shown) and the colours of needles 1 to 99; OK leaves the
    // edited values in them. Whether OK.
    virtual bool NadelnAusblenden(CEdit_View* /*view*/, const CNeedleSet& /*benutzt*/,
                                  CNeedleSet& /*versteckt*/, BYTE& /*koordinaten*/,
                                  BYTE& /*laser*/, const COLORREF* /*farben*/) {
        return false;
    }
    // "Makroauswahl" for one macro inserted once: the name and the width and
    // height in percent. Whether OK.
    virtual bool MakroAuswahl(CEdit_View* /*view*/, CString& /*name*/, double& /*breite*/,
                              double& /*hoehe*/) {
        return false;
    }
    // The answers of "Verzahnungslinienautomatik".
    enum VerzahnungsWahl : int {
        kVerzahnungAbgebrochen = 0,
        kVerzahnungBerechnen = 1,   // OK: the lines calculated with the widths
        kVerzahnungBearbeiten = 2,  // the lines kept as editable lines
        kVerzahnungEntfernen = 3,   // the automatic and its lines removed
    };
    // "Verzahnungslinienautomatik" on the total and the non-interlocked
    // width in mm, for a fill whose automatic is on or off; OK leaves the
    // edited widths in them.
    virtual VerzahnungsWahl VerzahnungAutomatik(CEdit_View* /*view*/, double& /*gesamt*/,
                                                double& /*unverzahnt*/, BOOL /*automatik*/) {
        return kVerzahnungAbgebrochen;
    }

    // The stitch length settings: 814 "stricheln ab", 846 "ausblenden ab"
    // and 813 the minimum stitch, each in 0.1 mm, preset with the value; OK
    // writes the program setting and leaves the value. Whether OK.
    virtual bool Stichlaenge(CWnd* /*parent*/, UINT /*dialog*/, int& /*wert*/) { return false; }

    // "Anfangszustand" (210) on the design's initial state; OK leaves the
    // dialog's values in it. Whether OK.
    virtual bool Anfangszustand(CEdit_View* /*view*/, CMaschinenZustand& /*zustand*/) { return false; }
    // "Muster prüfen" (213) after a design check without errors, showing the
    // VOMAG values; "ja" leaves them in werte (and in the profile) and asks
    // for the VOMAG check. Whether "ja".
    virtual bool MusterPruefen(CEdit_View* /*view*/, CEdit_Doc::VomagWerte& /*werte*/) { return false; }

    // The program's error box with the caption: the code, the source
    // module and line, the build date and the text; the button pressed.
    // Without an error box nothing is shown.
    virtual int FehlerMelden(const CString& /*caption*/, long /*code*/, const char* /*modul*/,
                             WORD /*zeile*/, const char* /*datum*/, const CString& /*text*/) {
        return 0;
    }
};

// The dialogs the program registered (null: none, and the commands that
// need one do nothing); the previous ones.
StichdatenDialoge* SetStichdatenDialoge(StichdatenDialoge* dialoge);
StichdatenDialoge* GetStichdatenDialoge();

// The whole-design snapshot commands of the needle and stop assignment and
// the standard colours: the design list before and after, and the design's
// start needle.
class NadelStopZuordnenCommand : public BausteinUndoCommand {
public:
    NadelStopZuordnenCommand();
    ~NadelStopZuordnenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    // The dialog's change of the design; false when cancelled.
    virtual bool Dialog(CEdit_View* view);
    // The state the design list's snapshots do not cover, after undo and redo.
    virtual void Setze(CEdit_View* view, bool nachher);

    CBausteinList m_Before;  // owning
    CBausteinList m_After;   // owning, taken by Undo
    int32_t m_nStartNadelVorher = 0;
    int32_t m_nStartNadelNachher = 0;

private:
    bool Tausche(CVuqView* view, bool nachher);
};

class StandardfarbenCommand : public NadelStopZuordnenCommand {
public:
    StandardfarbenCommand();
    int GetFarbAnzahlNachher() const { return m_nFarbAnzahlNachher; }

protected:
    bool Dialog(CEdit_View* view) override;
    void Setze(CEdit_View* view, bool nachher) override;

private:
    int32_t m_nFarbAnzahlNachher = 0;
    CEdit_Doc::Farbeintrag m_FarbenVorher[StichdatenDialoge::kFarbEintraege];
    CEdit_Doc::Farbeintrag m_FarbenNachher[StichdatenDialoge::kFarbEintraege];
};

// "Rahmen importieren" with a frame block chosen: the chosen frame goes
// into that block.
class RahmenAendernCommand : public BausteinUndoCommand {
public:
    explicit RahmenAendernCommand(int blockId);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // The block leaves for the copy, whose place it took; the block's copy
    // is kept in its stead.
    bool Tausche(CVuqView* view, std::unique_ptr<CBaustein>& zurueck,
                 std::unique_ptr<CBaustein>& behalten);

    int32_t m_nBlockId;
    std::unique_ptr<CBaustein> m_pVorher;
    std::unique_ptr<CBaustein> m_pNachher;
    int32_t m_nStartNadelVorher = 0;
    int32_t m_nStartNadelNachher = 0;
};

// The same with no frame block chosen: a new frame block, centred in the
// visible part of the view.
class RahmenEinfuegenCommand : public BausteinUndoCommand {
public:
    RahmenEinfuegenCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    int GetBlockId() const { return m_nBlockId; }

private:
    int32_t m_nBlockId = 0;
    std::unique_ptr<CBaustein> m_pGemerkt;
    int32_t m_nStartNadelVorher = 0;
    int32_t m_nStartNadelNachher = 0;
};
