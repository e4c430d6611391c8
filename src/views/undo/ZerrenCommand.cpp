// The distortion commands.

#include "views/undo/ZerrenCommand.h"

#include <cmath>

#include "model/blocks/Baustein.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {


// The diagonal is compared with 1 and the other four values with 0, each on its own. With the
// tolerance of 1e-9 that Do passes, a shift dx of 1e-8 alone already counts as a change.
bool IstIdentitaet(const CTransform2D& t, double toleranz) {
    return std::fabs(t.m11 - 1.0) < toleranz && std::fabs(t.m12) < toleranz &&
           std::fabs(t.m21) < toleranz && std::fabs(t.m22 - 1.0) < toleranz &&
           std::fabs(t.dx) < toleranz && std::fabs(t.dy) < toleranz;
}

}  // namespace

// ---- the dialog on one block -------------------------------------------------

ZerrenDialogCommand::ZerrenDialogCommand() {
    m_Name = LoadCommandName(kNameZerren);
}

bool ZerrenDialogCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // Blocks are remembered by id only, so the renumbering has to come before the first id is
    // read.
    view->RenumberLists();
    layout::AuswahlIds(edit, m_Ids);
    m_nZielId = layout::ErsteAuswahlId(edit);
    if (m_nZielId == 0) {
        return false;
    }
    // The state before the distortion has to be taken now, because TransformMarked may change the
    // block itself.
    MerkeVorher(view, m_nZielId);
    CBaustein* ergebnis = edit->TransformMarked();
    if (ergebnis == nullptr) {
        return false;
    }
    // A different id means the dialog answered with a new block. From here on m_nZielId names that
    // block and no longer the one passed to MerkeVorher.
    if (ergebnis->GetId() != m_nZielId) {
        m_bNeu = 1;
        m_nZielId = ergebnis->GetId();
    }
    return true;
}

// ---- a handle drag -------------------------------------------------------------

ZerrenGriffCommand::ZerrenGriffCommand(const CFloatVect& zug, int griff)
    : m_Zug(zug), m_nGriff(griff) {
    m_Name = LoadCommandName(kNameZerren);
}

ZerrenGriffCommand::~ZerrenGriffCommand() {
    // The snapshots are the command's own copies and are freed with it.
    m_Vorher.DeleteAll();
}

bool ZerrenGriffCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(edit, auswahl);
    // The drag changes the selected blocks in place, so their copies are made before it; Undo
    // builds on them alone.
    SnapshotList(auswahl, m_Vorher);
    layout::AuswahlIds(edit, m_Ids);
    m_nErsteId = layout::ErsteAuswahlId(edit);
    if (m_nErsteId == 0) {
        return false;
    }
    return edit->DragMarkedHandle(m_nGriff, m_Zug);
}

// Undo replaces instead of calculating back: the blocks with the snapshots' ids are removed, then
// copies of the snapshots are inserted. The reselection through m_Ids comes last, since it can
// only find blocks that are in the document again.
bool ZerrenGriffCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    CDWordArray ids;
    layout::IdsVon(m_Vorher, ids);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    if (!RemoveByIds(view, ids)) {
        return false;
    }
    InsertCopies(view, m_Vorher, false);
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool ZerrenGriffCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    // DragMarkedHandle works on whatever is marked, so the recorded selection has to stand before
    // the same drag is repeated.
    layout::WaehleIds(edit, m_Ids);
    return edit->DragMarkedHandle(m_nGriff, m_Zug);
}

// ---- the dialog on all blocks --------------------------------------------------

ZerrenAllesCommand::ZerrenAllesCommand() {
    m_Name = LoadCommandName(kNameZerren);
}

bool ZerrenAllesCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // This variant is for an empty selection only; a single selected block makes it refuse before
    // the dialog opens.
    layout::AuswahlIds(edit, m_Ids);
    if (m_Ids.GetSize() != 0) {
        return false;
    }
    layout::IdsVon(*edit->GetBearbeitungsListe(false), m_ListenIds);
    m_Transform = edit->TransformAll(m_Zentrum);
    return !IstIdentitaet(m_Transform, kIdentitaetToleranz);
}

// Moves each reference point p to centre + L(p - centre), where L is the linear part. Example:
// with centre (10, 0), a block at (14, 0) and a horizontal factor of 2, the offset (4, 0) becomes
// (8, 0) and the block ends at (18, 0).
bool ZerrenAllesCommand::Wende(CVuqView* view, const CTransform2D& matrix) {
    // The blocks turn about the centre: the linear part only.
    const CTransform2D linear(matrix.m11, matrix.m12, matrix.m21, matrix.m22, 0.0, 0.0);
    for (INT_PTR i = 0; i < m_ListenIds.GetSize(); ++i) {
        CBaustein* block = view->FindBaustein(int(m_ListenIds[i]));
        if (block == nullptr) {
            return false;
        }
        // The block is transformed while its reference point lies on the centre. The old point is
        // kept in alt, because the new position is worked out from it afterwards.
        const CFloatVect alt = block->SetRefPoint(m_Zentrum);
        block->ApplyTransform(linear);
        block->SetRefPoint(m_Zentrum + linear.Transform(alt - m_Zentrum));
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool ZerrenAllesCommand::Undo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    // The linear part of the inverse is the inverse of the linear part, so Wende may drop the
    // shift in both directions. A factor of 2 is undone by 0.5, which takes the offset 8 back to
    // 4.
    return Wende(view, m_Transform.Inverse());
}

bool ZerrenAllesCommand::Redo(CVuqView* view) {
    if (layout::AlsEditView(view) == nullptr) {
        return false;
    }
    return Wende(view, m_Transform);
}
