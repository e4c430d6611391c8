// The centring command.

#include "views/undo/ZentrierenCommand.h"

#include "model/blocks/Baustein.h"
#include "platform/ui/MessageBox.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

// Centres blocks through the edit view and replays the step from records kept per block. Do notes
// the selected ids and lets CenterBlocks fill the records. Undo and Redo share one routine, which
// applies the earlier or later side of each record to the block with its id, marks the noted ids
// again and sends the layout hint; at the block level it recalculates the stitches before that.
ZentrierenCommand::ZentrierenCommand(short modus, const Parameter& parameter)
    : m_Parameter(parameter), m_nModus(modus) {
    m_Name = LoadCommandName(kNameZentrieren);
}

bool ZentrierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    return edit->CenterBlocks(m_nModus, m_Parameter, m_Records);
}

bool ZentrierenCommand::Setze(CVuqView* view, bool nachher) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    for (const auto& record : m_Records) {
        // A block no longer found under its id is passed over; the remaining records are still
        // applied.
        if (CBaustein* block = view->FindBaustein(record->GetId())) {
            if (nachher) {
                record->ApplyAfter(*block);
            } else {
                record->ApplyBefore(*block);
            }
        }
    }
    layout::WaehleIds(edit, m_Ids);
    if (edit->GetEditLevel() == kEbeneBausteine) {
        CBausteinList& stichfolge = *view->GetStickreihenfolge();
        stichfolge.CalcStitches(kBerechneMitAnschluss, nullptr, nullptr);
        layout::Hinweis(view, kHinweisAusdehnung);
        // Calculation errors are reported, never a failure of the command.
        if (stichfolge.CountCalcErrors() != 0) {
            AfxMessageBox(LoadResString(kTextFehlerBerechnung), MB_OK);
            // Cleared once reported, so the next count does not bring up the same errors again.
            stichfolge.ClearCalcErrors();
        }
        return true;
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool ZentrierenCommand::Undo(CVuqView* view) {
    return Setze(view, false);
}

bool ZentrierenCommand::Redo(CVuqView* view) {
    return Setze(view, true);
}
