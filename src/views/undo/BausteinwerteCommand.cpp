// The block-values command.

#include "views/undo/BausteinwerteCommand.h"

#include <cmath>

#include "model/blocks/Baustein.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {

// Applies the bar's values to a block found by its id, or to a clone of it, and leaves behind what
// the base class needs to undo and redo the step. Do reads the block's present values into m_Alt,
// gives up when m_Neu lies within the tolerances of them, takes the snapshot and then has Wende
// move and transform the target. m_nZielId hands the result on: the base class's Undo and Redo
// look the block up by that id.
bool Nahe(double a, double b, double toleranz) {
    return std::fabs(a - b) < toleranz;
}
}  // namespace

BausteinwerteCommand::BausteinwerteCommand(int bausteinId, const BausteinWerte& werte, BYTE kopie)
    : m_nBausteinId(bausteinId), m_Neu(werte) {
    m_Name = LoadCommandName(kNameBausteinwerte);
    m_bNeu = kopie;
}

bool BausteinwerteCommand::IstUnveraendert() const {
    // The comparison is strict: a difference of 0.4 in a position counts as unchanged, one of 0.5
    // as a change. One value outside its tolerance makes the whole set a change.
    return Nahe(m_Neu.position.x, m_Alt.position.x, kPositionToleranz) &&
           Nahe(m_Neu.position.y, m_Alt.position.y, kPositionToleranz) &&
           Nahe(m_Neu.skalaX, m_Alt.skalaX, kWertToleranz) &&
           Nahe(m_Neu.skalaY, m_Alt.skalaY, kWertToleranz) &&
           Nahe(m_Neu.winkel, m_Alt.winkel, kWertToleranz) &&
           Nahe(m_Neu.schraege, m_Alt.schraege, kWertToleranz);
}

CBaustein* BausteinwerteCommand::ErzeugeKopie(CVuqView* view, CBaustein* block) {
    CEdit_View* edit = layout::AlsEditView(view);
    CBaustein* kopie = block->Clone();
    edit->GetBearbeitungsListe(false)->AddTail(kopie);
    if (edit->GetEditLevel() == kEbeneBausteine) {
        CBausteinList& stichfolge = *view->GetStickreihenfolge();
        // Counted before the clone's data blocks join the list: with 7 entries there already, the
        // sort is given 7 as the place where the new ones start.
        const int alteLaenge = int(stichfolge.GetCount());
        kopie->CollectLeaves(stichfolge);
        stichfolge.SortDataBlocks(alteLaenge);
        stichfolge.NumberDataBlocks();
        stichfolge.Normalize();
    }
    edit->SelectBaustein(kopie, FALSE);
    return kopie;
}

void BausteinwerteCommand::Wende(CVuqView* view, CBaustein* block) {
    CEdit_View* edit = layout::AlsEditView(view);
    CRect vorher;
    block->GetBoundRectWithRef(vorher);
    block->ClearMoved();
    // The move is a difference: from (10, 20) to (15, 20) it is (5, 0). For a copy, m_Alt still
    // holds the original's values, so this relies on the clone starting out where the original
    // stands.
    block->MoveBy(m_Neu.position - m_Alt.position);
    block->SetTransform(m_Neu.skalaX, m_Neu.skalaY, m_Neu.winkel, m_Neu.schraege);
    if (block->GetTyp() != kTypNormal && edit->GetEditLevel() == kEbeneBausteine) {
        view->GetStickreihenfolge()->CalcStitches(kBerechneMitAnschluss, nullptr, block);
    }
    CRect nachher;
    block->GetBoundRectWithRef(nachher);
    CRect beide;
    beide.UnionRect(&vorher, &nachher);
    view->BroadcastUpdateRect(beide);
    layout::DokumentVon(view)->SetModifiedFlag(TRUE);
}

bool BausteinwerteCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    layout::AuswahlIds(edit, m_Ids);
    m_nZielId = m_nBausteinId;
    CBaustein* block = view->FindBaustein(m_nBausteinId);
    if (block == nullptr) {
        return false;
    }
    m_Alt.position = block->GetRefPoint();
    block->GetTransformValues(m_Alt.skalaX, m_Alt.skalaY, m_Alt.winkel, m_Alt.schraege);
    // Tested before any copy is made: a refused command must leave no copy
    // behind that no undo step could take away.
    if (IstUnveraendert()) {
        return false;
    }
    MerkeVorher(view, m_nBausteinId);
    if (m_bNeu != 0) {
        block = ErzeugeKopie(view, block);
        // The base class's undo now removes the copy and leaves the original alone.
        m_nZielId = block->GetId();
    }
    Wende(view, block);
    return true;
}
