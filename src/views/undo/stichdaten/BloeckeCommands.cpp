// Sorting and joining the blocks chosen in the film strip.

#include "views/undo/stichdaten/BloeckeCommands.h"

#include "model/blocks/Baustein.h"
#include "model/blocks/text/TextController.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

FilmstreifenBloeckeCommand::FilmstreifenBloeckeCommand(const CDWordArray& ids, bool neuZeichnen)
    : m_bNeuZeichnen(neuZeichnen) {
    layout::KopiereIds(ids, m_Ids);
    m_Name = LoadCommandName(kNameVerbinden);
}

FilmstreifenBloeckeCommand::~FilmstreifenBloeckeCommand() {
    m_Before.DeleteAll();
    m_After.DeleteAll();
}

bool FilmstreifenBloeckeCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    if (edit == nullptr || bausteine == nullptr || folge == nullptr) {
        return false;
    }
    view->RenumberLists();
    CloneListWithIds(*bausteine, m_Before);
    CBausteinList bloecke;
    CollectByIds(m_Ids, *folge, bloecke);
    if (!Anwenden(edit, bloecke)) {
        return false;
    }
    layout::IdsVon(bloecke, m_IdsAfter);
    view->SetFilmStripMarks(TRUE, &m_IdsAfter);
    // The text caret may have stood in a block that is gone or moved.
    view->GetTextController()->Resync(false);
    return true;
}

bool FilmstreifenBloeckeCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (edit == nullptr || bausteine == nullptr) {
        return false;
    }
    view->RenumberLists();
    CloneListWithIds(*bausteine, m_After);
    CDWordArray ids;
    layout::IdsVon(m_After, ids);
    RemoveByIds(view, ids);
    InsertCopies(view, m_Before, false);
    layout::LeereAuswahl(edit);
    Zeige(edit, m_Ids);
    return true;
}

bool FilmstreifenBloeckeCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (edit == nullptr || bausteine == nullptr) {
        return false;
    }
    CDWordArray ids;
    layout::IdsVon(*bausteine, ids);
    RemoveByIds(view, ids);
    InsertCopies(view, m_After, false);
    m_After.DeleteAll();
    layout::LeereAuswahl(edit);
    Zeige(edit, m_IdsAfter);
    return true;
}

void FilmstreifenBloeckeCommand::Zeige(CEdit_View* view, const CDWordArray& ids) {
    view->SetFilmStripMarks(FALSE, &ids);
    // The blocks are copies now: the caret finds its text again by id.
    view->GetTextController()->Resync(false);
    if (m_bNeuZeichnen) {
        view->QueueUpdates(view->GetBausteine());
    }
}

BloeckeSortierenCommand::BloeckeSortierenCommand(const CDWordArray& ids, int mode)
    : FilmstreifenBloeckeCommand(ids, true), m_nModus(mode) {}

bool BloeckeSortierenCommand::Anwenden(CEdit_View* view, CBausteinList& bloecke) {
    // The rule numbers of the view's sort are the film strip's modes; "from
    // the middle" takes the middle of the chosen blocks.
    if (view->SortBausteine(&bloecke, UINT(m_nModus), nullptr) == 0) {
        return false;
    }
    // The list in the new order, as the film strip shows it.
    CBausteinList sortiert;
    CBausteinList* folge = view->GetStickreihenfolge();
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = folge->GetNextBaustein(pos);
        if (bloecke.Find(block) != nullptr) {
            sortiert.AddTail(block);
        }
    }
    bloecke.RemoveAll();
    bloecke.AddTail(&sortiert);
    return true;
}

BloeckeVerbindenCommand::BloeckeVerbindenCommand(const CDWordArray& ids)
    : FilmstreifenBloeckeCommand(ids, false) {}

bool BloeckeVerbindenCommand::Anwenden(CEdit_View* view, CBausteinList& bloecke) {
    return view->JoinBlocks(&bloecke);
}
