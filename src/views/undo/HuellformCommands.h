#pragma once
// The lettering-shape commands: handle drags of envelope texts and of
// texts on help lines ("Zerren"), putting text on and off a help line
// ("Text auf Kurve"), envelopes set, changed and removed ("Hüllform"),
// and the fit mode, direction, angles and curve distance of a text on a
// help line. Each finds its text block again by serial id; the restoring
// commands keep a copy of it (CloneWithId) through any number of undo and
// redo steps.

#include <memory>

#include "geometry/FloatVect.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/String.h"
#include "views/undo/BausteinUndoCommand.h"

class CEdit_View;
class CTextBaustein;

enum HuellformCommandTextId : UINT {
    kNameTextAufKurve = 32961,
    kNameHuellform = 32988,
    kNameStartwinkel = 32997,
    kNameEndwinkel = 32998,
    kNameMittelwinkel = 32999,
    kNameKurvenabstand = 33027,
};

// The buttons that set the fit modes (TextAnpassung) of a text on a help
// line.
constexpr int kCmdAnpassungGroesse = 32993;
constexpr int kCmdAnpassungBreite = 32994;
constexpr int kCmdAnpassungAbstand = 32995;

// The envelope library the envelope dialog offers ("zezeve.ini" of the
// program folder).
CString GetHuellformBibliothek();

// What both handle-drag commands share: the selection's copies at Do.
class TextZerrenBasis : public BausteinUndoCommand {
public:
    ~TextZerrenBasis() override;
    bool Undo(CVuqView* view) override;

protected:
    TextZerrenBasis(const CFloatVect& zug, int griff);
    // The selection recorded; false when it is empty.
    bool MerkeAuswahl(CEdit_View* view);

    CFloatVect m_Zug;
    int m_nGriff = 0;
    int m_nBlockId = 0;
    CBausteinList m_Vorher;
};

class TextZerrenCommand : public TextZerrenBasis {
public:
    TextZerrenCommand(const CFloatVect& zug, int griff) : TextZerrenBasis(zug, griff) {}
    bool Do(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
};

class KurventextZerrenCommand : public TextZerrenBasis {
public:
    KurventextZerrenCommand(const CFloatVect& zug, int griff) : TextZerrenBasis(zug, griff) {}
    bool Do(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int m_nAuswahlZustand = 0;
};

class TextVonKurveCommand : public BausteinUndoCommand {
public:
    TextVonKurveCommand();
    ~TextVonKurveCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // Every selected text on a help line taken off it.
    void LoeseAuswahl(CEdit_View* view);

    CBausteinList m_Vorher;
};

class TextAufKurveCommand : public BausteinUndoCommand {
public:
    TextAufKurveCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int m_nTextId = 0;
    int m_nHilfslinieId = 0;
};

// The commands that work on one text block by id.
class TextFormCommand : public BausteinUndoCommand {
protected:
    explicit TextFormCommand(int blockId) : m_nBlockId(blockId) {}
    // The block with the id in a design view; null when it has vanished.
    CBaustein* Finde(CVuqView* view) const;
    // saved := a copy of the block with the id.
    bool MerkeKopie(CVuqView* view);
    // The block as it was at Do, from saved.
    bool StelleKopieHer(CVuqView* view);

    int m_nBlockId = 0;
    std::unique_ptr<CBaustein> m_pKopie;
};

class HuelleEntfernenCommand : public TextFormCommand {
public:
    explicit HuelleEntfernenCommand(int blockId);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return StelleKopieHer(view); }
    bool Redo(CVuqView* view) override;
};

class HuelleSetzenCommand : public TextFormCommand {
public:
    HuelleSetzenCommand(int blockId, const CString& huelle);
    bool Do(CVuqView* view) override { return Setze(view); }
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override { return Setze(view); }

private:
    bool Setze(CVuqView* view);
    CString m_sHuelle;
};

class HuelleAendernCommand : public TextFormCommand {
public:
    HuelleAendernCommand(int blockId, const CString& huelle);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return StelleKopieHer(view); }
    bool Redo(CVuqView* view) override;

private:
    CString m_sHuelle;
};

class KurventextAnpassungCommand : public TextFormCommand {
public:
    // The button's command id gives the mode.
    KurventextAnpassungCommand(int blockId, int commandId);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return Setze(view, m_nVorherModus); }
    bool Redo(CVuqView* view) override { return Setze(view, m_nModus); }
    int GetModus() const { return m_nModus; }
    static int ModusFuer(int commandId);

private:
    bool Setze(CVuqView* view, int modus);
    int m_nModus = kAnpassungGroesse;
    int m_nVorherModus = kAnpassungGroesse;
};

class KurventextRichtungCommand : public TextFormCommand {
public:
    KurventextRichtungCommand(int blockId, bool vorwaerts);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return Setze(view, !m_bVorwaerts); }
    bool Redo(CVuqView* view) override { return Setze(view, m_bVorwaerts); }

private:
    bool Setze(CVuqView* view, bool vorwaerts);
    BYTE m_bVorwaerts = 1;
};

class KurventextWinkelCommand : public TextFormCommand {
public:
    // which: 0 start, 1 middle, 2 end angle (degrees).
    KurventextWinkelCommand(int blockId, int which, double winkel);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return StelleKopieHer(view); }
    bool Redo(CVuqView* view) override { return Setze(view); }

private:
    bool Setze(CVuqView* view);
    double m_dWinkel = 0.0;
    int m_nWelcher = 0;
};

class KurvenabstandCommand : public TextFormCommand {
public:
    KurvenabstandCommand(int blockId, double abstand);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override { return StelleKopieHer(view); }
    bool Redo(CVuqView* view) override { return Setze(view); }

private:
    bool Setze(CVuqView* view);
    double m_dAbstand = 0.0;
};
