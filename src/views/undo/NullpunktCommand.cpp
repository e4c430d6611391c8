// The zero-point command.

#include "views/undo/NullpunktCommand.h"

#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"


NullpunktCommand::NullpunktCommand(const CPoint& offset) : m_Offset(offset) {
    m_Name = LoadCommandName(kNameNullpunkt);
}

bool NullpunktCommand::Verschiebe(CVuqView* view, const CPoint& offset) {
    CEdit_Doc* doc = layout::DokumentVon(view);
    if (doc == nullptr) {
        return false;
    }
    doc->VerschiebeNullpunkt(offset);
    return true;
}

bool NullpunktCommand::Do(CVuqView* view) {
    return Verschiebe(view, m_Offset);
}

bool NullpunktCommand::Undo(CVuqView* view) {
    return Verschiebe(view, CPoint(-m_Offset.x, -m_Offset.y));
}

bool NullpunktCommand::Redo(CVuqView* view) {
    return Verschiebe(view, m_Offset);
}
