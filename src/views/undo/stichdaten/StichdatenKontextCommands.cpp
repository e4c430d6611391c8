// The context walks over the stitch order and the joining of all blocks.

#include "views/undo/stichdaten/StichdatenKontextCommands.h"

#include <memory>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

// A context of the command's own over the design's initial machine state.
std::unique_ptr<CEingabeKontext> EigenerKontext(CEdit_Doc* doc) {
    // With no document the context is built on a null state pointer. Each Apply owns its context
    // and drops it on return, so the view's own input context is not the one handed to the blocks.
    auto kontext = std::make_unique<CEingabeKontext>(doc != nullptr ? &doc->GetAnfangszustand() : nullptr);
    kontext->Reset(1);
    return kontext;
}

// Runs op on each block in stitch order and does nothing when the view has no order list. The
// position has already moved to the next block when op runs, so op may change its own block but
// must not remove the following one.
template <class Op>
void JederDerStichfolge(CVuqView* view, Op op) {
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge == nullptr) {
        return;
    }
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        op(*folge->GetNextBaustein(pos));
    }
}

}  // namespace

LaserautomatikCommand::LaserautomatikCommand(int32_t laenge) : SelectionUndoCommand(1), m_nLaenge(laenge) {
    m_Name = LoadCommandName(kNameLaserautomatik);
}

// Visits the whole stitch order, not just the target: every block gets the same context in turn,
// and the target list goes along as an argument.
bool LaserautomatikCommand::Apply(CEdit_View* view, CBausteinList& target) {
    // Read before the walk, so the hint at the end goes by the selection the user started with.
    const bool ohneAuswahl = view->GetMarkierteBausteine()->IsEmpty();
    auto kontext = EigenerKontext(layout::DokumentVon(view));
    JederDerStichfolge(view, [&](CBaustein& b) {
        b.EditWithContext(view, &target, kontext.get(), m_nLaenge);
    });
    layout::Hinweis(view, ohneAuswahl ? kHinweisAusdehnung : kHinweisAuswahl);
    return true;
}

PaillettenTauschCommand::PaillettenTauschCommand(BYTE geraete, BYTE baenderLinks, BYTE baenderRechts)
    : m_bGeraete(geraete), m_bBaenderLinks(baenderLinks), m_bBaenderRechts(baenderRechts) {
    m_Name = LoadCommandName(kNamePaillettenTausch);
}

// Takes no target list: each block of the stitch order receives the three bytes with one shared
// context, and the hint is the whole-design one.
bool PaillettenTauschCommand::Apply(CEdit_View* view) {
    auto kontext = EigenerKontext(layout::DokumentVon(view));
    JederDerStichfolge(view, [&](CBaustein& b) {
        b.ForwardEditEvent(kontext.get(), m_bGeraete, m_bBaenderLinks, m_bBaenderRechts);
    });
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

AllesVerbindenCommand::AllesVerbindenCommand() {
    m_Name = LoadCommandName(kNameVerbinden);
}

// Both lists hold clones made by this command, so they must be deleted with it.
AllesVerbindenCommand::~AllesVerbindenCommand() {
    m_Before.DeleteAll();
    m_After.DeleteAll();
}

bool AllesVerbindenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    if (edit == nullptr || doc == nullptr) {
        return false;
    }
    // Renumbered before the snapshot, because Redo later finds the blocks to remove by the ids
    // kept in m_Before.
    view->RenumberLists();
    CloneListWithIds(doc->GetBausteine(), m_Before);
    layout::LeereAuswahl(edit);
    // The stitch number is read before the join changes the blocks and is set again afterwards.
    const int stich = GetContextStitchNumber(view);
    const BOOL verbunden = doc->JoinAll();
    if (CEingabeKontext* kontext = edit->GetEingabeKontext()) {
        kontext->Reset(1);
    }
    // With nothing joined, only the return to the stitch and the hint are skipped. The snapshot
    // stays, so Undo works the same way in both cases.
    if (!verbunden) {
        return true;
    }
    GotoStitchNumber(view, stich);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

// Takes the m_After snapshot here rather than in Do, so it holds the design as it stands just
// before the undo. All present blocks are then removed by id and copies of m_Before put in;
// m_Before itself stays for further rounds.
bool AllesVerbindenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    CEdit_Doc* doc = layout::DokumentVon(view);
    if (edit == nullptr || doc == nullptr) {
        return false;
    }
    view->RenumberLists();
    CloneListWithIds(doc->GetBausteine(), m_After);
    CDWordArray ids;
    layout::IdsVon(m_After, ids);
    RemoveByIds(view, ids);
    InsertCopies(view, m_Before, false);
    layout::LeereAuswahl(edit);
    return true;
}

// Works only after an Undo, which filled m_After and put the m_Before blocks back. The removal
// relies on those copies carrying the ids of the snapshot.
bool AllesVerbindenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CDWordArray ids;
    layout::IdsVon(m_Before, ids);
    RemoveByIds(view, ids);
    InsertCopies(view, m_After, false);
    // The next Undo takes a new snapshot into this list, so the old clones must go first.
    m_After.DeleteAll();
    layout::LeereAuswahl(edit);
    return true;
}
