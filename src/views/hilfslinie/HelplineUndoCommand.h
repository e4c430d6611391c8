#pragma once
// The undoable changes of drawing lines. Each command takes the help-line
// editor's snapshot before its change, calls one editor operation (or
// changes one line), and on Undo puts back copies of the lines it changed
// (made with CloneWithId, so they come back under their serial ids) or
// removes the lines it created. Lines are always found again by id.

#include <vector>

#include "document/undo/UndoCommand.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/String.h"
#include "platform/core/WordArrays.h"
#include "views/hilfslinie/HelplineEditor.h"

class CBaustein;
class CEdit_View;
class CHelplineBaustein;

class HelplineUndoCommand : public UndoCommand {
public:
    HelplineUndoCommand() = default;
    ~HelplineUndoCommand() override = default;

    virtual bool RemoveByIds(CVuqView* view, const CDWordArray& ids);
    virtual bool RemoveById(CVuqView* view, UINT id);
    virtual bool RemoveBaustein(CVuqView* view, CBaustein* block);
    virtual bool InsertCopies(CVuqView* view, const CBausteinList& list, bool select);
    virtual bool InsertCopy(CVuqView* view, const CBaustein* stored, bool select);
    virtual bool ReplaceAll(CVuqView* view, const CBausteinList& list);
    virtual bool ReplaceBaustein(CVuqView* view, const CBaustein* stored);

    // The list's blocks deleted, then a CloneWithId of each block of the
    // ids in the drawing-line list, up to the first id not found.
    static void SnapshotByIds(CVuqView* view, const CDWordArray& ids, CBausteinList& list);
    // The slot's block deleted, then a CloneWithId of the block stored.
    static void StoreClone(const CBaustein* block, CBaustein*& slot);
    // The ids of the drawing-line list in order, and the list put back into
    // such an order (blocks of other ids keep theirs, after the others), so
    // that Undo and Redo leave the lines in the order they found.
    static std::vector<int> ListOrder(CVuqView* view);
    static void RestoreOrder(CVuqView* view, const std::vector<int>& order);

protected:
    // The design view, or null for any other view.
    static CEdit_View* AlsEditView(CVuqView* view);
    // After a change that took, the editor goes back to its state before the
    // command; answers whether it took.
    bool ZurueckZumVorzustand(CVuqView* view, bool geaendert);
    HelplineEditorState m_Before;
};

// Text blocks laid along the old line now run along the new one (the
// design's texts are searched through the view).
void RelinkAttached(CVuqView* view, CBaustein* from, CBaustein* to);

// ---- the input of a line ------------------------------------------------------

class LinieErstellenCommand : public HelplineUndoCommand {
public:
    explicit LinieErstellenCommand(const CFloatVect& point);
    ~LinieErstellenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    bool IsEditStart() const override { return true; }

private:
    CFloatVect m_Point;
    UINT m_nId = 0;
    CBaustein* m_pCopy = nullptr;  // owned, between Undo and Redo
};

// The common form of point and stroke input: the line is copied before the
// change and restored from the copies.
class LinienPunktBasisCommand : public HelplineUndoCommand {
public:
    ~LinienPunktBasisCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    virtual bool Apply(CHelplineEditor& editor) = 0;

private:
    CBaustein* m_pBefore = nullptr;  // owned
    CBaustein* m_pAfter = nullptr;   // owned, between Undo and Redo
    HelplineEditorState m_AfterState;
};

class LinienPunktEinfuegenCommand : public LinienPunktBasisCommand {
public:
    explicit LinienPunktEinfuegenCommand(const CFloatVect& point);
    bool IsEditStep() const override { return true; }

protected:
    bool Apply(CHelplineEditor& editor) override;

private:
    CFloatVect m_Point;
};

class LinienStrichEinfuegenCommand : public LinienPunktBasisCommand {
public:
    explicit LinienStrichEinfuegenCommand(const CSFloatVectArray& stroke);
    // A stroke is a step of the input like a point: when the input ends
    // degenerate, the roll-back must reach through it to the creation, or
    // the history would keep steps of a line that is gone.
    bool IsEditStep() const override { return true; }

protected:
    bool Apply(CHelplineEditor& editor) override;

private:
    CSFloatVectArray m_Stroke;
};

// ---- the drag --------------------------------------------------------------------

class LinienVerschiebenCommand : public HelplineUndoCommand {
public:
    // How Undo and Redo work: 0 whole lines moved back by the offset, 1
    // points or a circle handle, 2 a circle's centre, 3 Ctrl (offset or
    // scale), 4 merged steps of different modes; 1 to 4 restore copies.
    enum Modus : int { kGanz = 0, kPunkte = 1, kMitte = 2, kStrg = 3, kGemischt = 4 };

    LinienVerschiebenCommand(const CFloatVect& anchor, const CFloatVect& target, bool ctrl);
    ~LinienVerschiebenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    bool Merge(UndoCommand* newer) override;
    bool CanMerge(UndoCommand* older) override;
    bool IsCancelable() const override { return true; }
    bool IsMergeable() const override { return true; }

    // A drag target this close to the last point in both coordinates moves nothing.
    static constexpr float kMinSchritt = 0.2f;

private:
    CFloatVect m_Anchor;
    CFloatVect m_Target;
    bool m_bCtrl = false;
    CFloatVect m_From;
    int m_nMode = kPunkte;
    CBausteinList m_BeforeCopies;
    CBausteinList m_AfterCopies;
    HelplineEditorState m_After;
};

// ---- line operations --------------------------------------------------------------

class LinienLoeschenCommand : public HelplineUndoCommand {
public:
    explicit LinienLoeschenCommand(bool cut);
    ~LinienLoeschenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool m_bCut = false;
    CBausteinList m_Copies;
    std::vector<int> m_Positions;  // each copy's index in the drawing-line list
};

class LinienEinfuegenCommand : public HelplineUndoCommand {
public:
    LinienEinfuegenCommand();
    ~LinienEinfuegenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBausteinList m_Copies;
};

// Duplicates and parallel copies: the created lines are removed on Undo and
// put back from copies on Redo.
class LinienKopieBasisCommand : public HelplineUndoCommand {
public:
    ~LinienKopieBasisCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    virtual bool Apply(CHelplineEditor& editor, CDWordArray& ids) = 0;

private:
    CDWordArray m_Ids;
    CBausteinList m_Copies;
};

class LinienDuplizierenCommand : public LinienKopieBasisCommand {
public:
    LinienDuplizierenCommand();

protected:
    bool Apply(CHelplineEditor& editor, CDWordArray& ids) override;
};

class LinieParallelDuplizierenCommand : public LinienKopieBasisCommand {
public:
    // The bar's distance; stored negated.
    explicit LinieParallelDuplizierenCommand(float distance);

protected:
    bool Apply(CHelplineEditor& editor, CDWordArray& ids) override;

private:
    float m_fDistance = 0;
};

class LinienGruppierenCommand : public HelplineUndoCommand {
public:
    LinienGruppierenCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CDWordArray m_Ids;
    UINT m_nGroupId = 0;
    std::vector<int> m_OrderBefore;
    std::vector<int> m_OrderAfter;
};

class LinienGruppeAufloesenCommand : public HelplineUndoCommand {
public:
    LinienGruppeAufloesenCommand();
    ~LinienGruppeAufloesenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    UINT m_nGroupId = 0;
    CDWordArray m_Ids;
    std::vector<int> m_OrderBefore;
    std::vector<int> m_OrderAfter;
    CBaustein* m_pGroupCopy = nullptr;  // owned: the group as Do found it
};

class LinieAuftrennenCommand : public HelplineUndoCommand {
public:
    LinieAuftrennenCommand();
    ~LinieAuftrennenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBaustein* m_pCopy = nullptr;  // owned
    UINT m_nNewId = 0;
};

// Copies of the edited blocks before the change are put back in place on
// Undo; the common form of conversion, cleaning, point kinds and closing.
class LinienErsetzenBasisCommand : public HelplineUndoCommand {
public:
    ~LinienErsetzenBasisCommand() override;

protected:
    // The before state taken and the edited blocks copied.
    void Vorher(CHelplineEditor& editor);
    CBausteinList m_BeforeCopies;
};

class KreisInLinieCommand : public LinienErsetzenBasisCommand {
public:
    KreisInLinieCommand();
    ~KreisInLinieCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBausteinList m_AfterCopies;
    CDWordArray m_OldIds;
    CDWordArray m_NewIds;
    HelplineEditorState m_After;
    std::vector<int> m_OrderBefore;
    std::vector<int> m_OrderAfter;
};

class LinienSaeubernCommand : public LinienErsetzenBasisCommand {
public:
    LinienSaeubernCommand(WORD options, WORD distance);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    WORD m_wOptions = 0;
    WORD m_wDistance = 0;
    CDWordArray m_Ids;
    std::vector<int> m_OrderBefore;
    std::vector<int> m_OrderAfter;
};

// One editor operation on the selected lines: Redo runs it again from the
// state before, Undo puts the copies back.
class LinienAuswahlCommand : public LinienErsetzenBasisCommand {
public:
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    virtual void Anwenden(CHelplineEditor& editor) = 0;
};

class PunktArtCommand : public LinienAuswahlCommand {
public:
    explicit PunktArtCommand(WORD change);

protected:
    void Anwenden(CHelplineEditor& editor) override;

private:
    WORD m_wChange = 0;
};

class KurveSchliessenCommand : public LinienAuswahlCommand {
public:
    explicit KurveSchliessenCommand(BYTE close);

protected:
    void Anwenden(CHelplineEditor& editor) override;

private:
    BYTE m_bClose = 0;
};

class LinienVerbindenCommand : public HelplineUndoCommand {
public:
    LinienVerbindenCommand();
    ~LinienVerbindenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CBaustein* m_pFirst = nullptr;   // owned
    CBaustein* m_pSecond = nullptr;  // owned
    int m_nFirstPos = -1;
    int m_nSecondPos = -1;
};

class LinieRueckwaertsCommand : public HelplineUndoCommand {
public:
    LinieRueckwaertsCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    UINT m_nId = 0;
};

class LinieVektorisierenCommand : public HelplineUndoCommand {
public:
    LinieVektorisierenCommand();
    ~LinieVektorisierenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    UINT m_nId = 0;
    CBaustein* m_pCopy = nullptr;  // owned, between Undo and Redo
};

class VektordatenImportierenCommand : public HelplineUndoCommand {
public:
    explicit VektordatenImportierenCommand(const CString& path);
    ~VektordatenImportierenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CString m_Path;
    UINT m_nId = 0;
    CBaustein* m_pKept = nullptr;  // owned while undone
};

// ---- values of one line from the parameter bar ---------------------------------

class MittelpunktVerschiebenCommand : public HelplineUndoCommand {
public:
    // Centres closer than this in both coordinates count as unchanged.
    static constexpr float kMinVersatz = 1.0f;
    MittelpunktVerschiebenCommand(const CBaustein* block, const CFloatVect& centre);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool MoveCentreTo(CVuqView* view, const CFloatVect& centre);
    UINT m_nId = 0;
    CFloatVect m_New;
    CFloatVect m_Old;
};

// One value of one line, found by its id: Do reads the line's present
// value and refuses a change too small to see; Undo and Redo set the old or
// the new value and put the editor back to its state before.
class LinienWertCommand : public HelplineUndoCommand {
public:
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    explicit LinienWertCommand(const CBaustein* block);
    // Takes the old value from the line; false when the line is of another
    // kind or the new value would change nothing.
    virtual bool LiesAlt(CBaustein* block) = 0;
    // Sets the new (or the old) value on the line; false without it.
    virtual bool Setze(CVuqView* view, bool neu) = 0;
    // The line of the command's id, or null.
    CBaustein* Linie(CVuqView* view) const;

private:
    UINT m_nId = 0;
};

class FormGroesseCommand : public LinienWertCommand {
public:
    FormGroesseCommand(const CBaustein* block, double width, double height);

protected:
    bool LiesAlt(CBaustein* block) override;
    bool Setze(CVuqView* view, bool neu) override;

private:
    double m_dOldWidth = 0;
    double m_dOldHeight = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
};

class KreisRadiusCommand : public LinienWertCommand {
public:
    static constexpr double kMinAenderung = 0.5;
    KreisRadiusCommand(const CBaustein* block, double radius);

protected:
    bool LiesAlt(CBaustein* block) override;
    bool Setze(CVuqView* view, bool neu) override;

private:
    double m_dOld = 0;
    double m_dNew = 0;
};

class KreisWinkelCommand : public LinienWertCommand {
public:
    // Angles closer than this (radians) count as unchanged.
    static constexpr double kWinkelToleranz = 1e-6;
    KreisWinkelCommand(const CBaustein* block, double start, double end);

protected:
    bool LiesAlt(CBaustein* block) override;
    bool Setze(CVuqView* view, bool neu) override;

private:
    double m_dOldStart = 0;
    double m_dNewStart = 0;
    double m_dOldEnd = 0;
    double m_dNewEnd = 0;
};

class EckenradiusCommand : public LinienWertCommand {
public:
    static constexpr double kMinAenderung = 0.5;
    EckenradiusCommand(const CBaustein* block, double radius);

protected:
    bool LiesAlt(CBaustein* block) override;
    bool Setze(CVuqView* view, bool neu) override;

private:
    double m_dOld = 0;
    double m_dNew = 0;
};

class EckenanzahlCommand : public LinienWertCommand {
public:
    EckenanzahlCommand(const CBaustein* block, short count, int equilateral);

protected:
    bool LiesAlt(CBaustein* block) override;
    bool Setze(CVuqView* view, bool neu) override;

private:
    short m_nOld = 0;
    short m_nNew = 0;
    int m_bEquilateral = 0;
};

class GleichseitigesVieleckCommand : public HelplineUndoCommand {
public:
    static constexpr float kMinAenderung = 1.0f;
    explicit GleichseitigesVieleckCommand(const CBaustein* block);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    bool SetSize(CVuqView* view, float width, float height, bool on);
    UINT m_nId = 0;
    float m_fOldWidth = 0;
    float m_fOldHeight = 0;
    float m_fNewWidth = 0;
    float m_fNewHeight = 0;
};

class LinienFarbeCommand : public HelplineUndoCommand {
public:
    explicit LinienFarbeCommand(COLORREF colour);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    void Record(CBaustein* block);
    COLORREF m_Colour = COLORREF(-1);
    CDWordArray m_Ids;
    CDWordArray m_OldColours;
};

// ---- the punch editor's line into the drawing ------------------------------------

class PunchZuZeichnungCommand : public HelplineUndoCommand {
public:
    // A closed contour whose ends lie further apart than this gets its
    // first point again at the end.
    static constexpr double kSchliessAbstand = 10.0;

    PunchZuZeichnungCommand();
    ~PunchZuZeichnungCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CDWordArray m_Ids;
    CBausteinList m_Kept;  // the new lines while undone
};
