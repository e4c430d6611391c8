#pragma once
// "Kivo": the automatic digitizing commands. KivoZeichnungCommand
// digitizes the selected drawing lines (or the drawing-line editor's
// selected points) into design blocks; KivoBildCommand runs the wizard on a
// template picture and takes over its result as an improved picture, as
// drawing lines or as design blocks. Both leave no history entry when
// nothing was made.

#include <memory>

#include "model/blocks/Baustein.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/undo/BausteinUndoCommand.h"

class CBildBaustein;
class CDibImage;
class CEdit_View;

enum KivoCommandTextId : UINT {
    kNameKivoZeichnung = 33087,
    kNameKivoBild = 33164,
    kFrageStichdatenLoeschen = 1599,
};

class KivoZeichnungCommand : public BausteinUndoCommand {
public:
    KivoZeichnungCommand();
    ~KivoZeichnungCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    HelplineEditorState m_EditorZustand;
    CBausteinList m_Schnappschuesse;
    CDWordArray m_NeueIds;
};

class KivoBildCommand : public BausteinUndoCommand {
public:
    // The picture's colour values while they are not noted.
    static constexpr double kNichtGemerkt = -1000000.0;
    // A picture at these values is shown to the wizard at 0.0 and 1.0, and
    // after result 4 faded to them.
    static constexpr double kBlass = 0.5;

    KivoBildCommand();
    ~KivoBildCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // Do's steps: the picture worked on; the question whether the design's
    // blocks go (false for Cancel); taking over results 2, 3 and 4.
    CBildBaustein* FindePicture(CEdit_View* view);
    bool FrageLoeschen(CEdit_View* view);
    void LoescheDesign(CEdit_View* view);
    // The blocks of a cancelled run come back from the snapshot list.
    void StelleDesignHer(CEdit_View* view);
    bool UebernimmBild(CEdit_View* view, CBildBaustein* bild, const CDibImage* optimiert,
                       double helligkeit, double saettigung);
    // One block taken alone, several grouped, moved by the offset; null
    // for none (the list then empty, and owning what it still holds).
    static CBaustein* Zusammenfassen(CBausteinList& bloecke, const CPoint& versatz);
    bool UebernimmZeichnung(CEdit_View* view, CBausteinList& bloecke, const CPoint& versatz);
    bool UebernimmBausteine(CEdit_View* view, CBausteinList& bloecke, const CPoint& versatz);
    void NachBausteinen(CEdit_View* view, CBildBaustein* bild, double helligkeit,
                        double saettigung);
    // Undo and Redo: the picture in the design and its snapshot exchanged.
    void TauscheBild(CVuqView* view);
    static void LeereAnsicht(CEdit_View* view);

    CBausteinList m_DesignVorher;
    CDWordArray m_DesignIds;
    int m_nAuswahlBildId = 0;
    int m_nBildId = 0;
    std::unique_ptr<CBaustein> m_pBildKopie;
    double m_dHelligkeit = kNichtGemerkt;
    double m_dSaettigung = kNichtGemerkt;
    int m_nZeichnungId = 0;
    std::unique_ptr<CBaustein> m_pZeichnungKopie;
    int m_nDesignId = 0;
    std::unique_ptr<CBaustein> m_pDesignKopie;
};

// Enters the names and the question of the commands above and of the
// lettering-shape commands into the program's string table.
void AddKivoHuelleCommandTexte();
