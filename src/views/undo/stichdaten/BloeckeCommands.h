#pragma once
// The film strip's commands on the blocks chosen in it: sorting them in the
// stitch order by a rule, and joining them into one block. Both restore by
// whole-design snapshots under the blocks' serial ids and tell the film
// strip which blocks to mark on either side.

#include <cstdint>

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class CEdit_View;

class FilmstreifenBloeckeCommand : public BausteinUndoCommand {
public:
    ~FilmstreifenBloeckeCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    const CDWordArray& GetIdsAfter() const { return m_IdsAfter; }

protected:
    // ids: the blocks chosen in the film strip; neuZeichnen: undo and redo
    // queue the design blocks for the deferred redraw.
    FilmstreifenBloeckeCommand(const CDWordArray& ids, bool neuZeichnen);
    // The change on the chosen blocks of the stitch order (not owned; the
    // list holds the blocks that stand for them afterwards); false ends Do
    // with false.
    virtual bool Anwenden(CEdit_View* view, CBausteinList& bloecke) = 0;

private:
    // The strip marks the ids; the redraw is queued where asked.
    void Zeige(CEdit_View* view, const CDWordArray& ids);

    CBausteinList m_Before;  // owning: the whole design before
    CBausteinList m_After;   // owning: the whole design after, taken by Undo
    CDWordArray m_IdsAfter;
    bool m_bNeuZeichnen;
};

class BloeckeSortierenCommand : public FilmstreifenBloeckeCommand {
public:
    // Modes 0 by needle, 1 left to right, 2 right to left, 3 from the middle.
    enum Modus : int32_t {
        kNachNadel = 0,
        kLinksNachRechts = 1,
        kRechtsNachLinks = 2,
        kAusDerMitte = 3,
    };
    BloeckeSortierenCommand(const CDWordArray& ids, int mode);

protected:
    bool Anwenden(CEdit_View* view, CBausteinList& bloecke) override;

private:
    int32_t m_nModus;
};

class BloeckeVerbindenCommand : public FilmstreifenBloeckeCommand {
public:
    explicit BloeckeVerbindenCommand(const CDWordArray& ids);

protected:
    bool Anwenden(CEdit_View* view, CBausteinList& bloecke) override;
};
