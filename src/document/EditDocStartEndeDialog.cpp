// The start-and-end dialog before a design is written, with its undo path.

#include "document/AnsichtZugang.h"
#include "document/EditDoc.h"
#include "document/StartEndDialog.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"

namespace {

// "Save ShowNever", read once per process: -1 not yet read.
int g_nStartEndeNieZeigen = -1;

constexpr char kSektion[] = "Einstellungen";
constexpr char kNieZeigen[] = "Save ShowNever";

}  // namespace

BOOL CEdit_Doc::IsStartEndeNieZeigen() {
    if (g_nStartEndeNieZeigen < 0) {
        g_nStartEndeNieZeigen = GetProfileInt(kSektion, kNieZeigen, 1) != 0 ? 1 : 0;
    }
    return g_nStartEndeNieZeigen != 0 ? TRUE : FALSE;
}

void CEdit_Doc::SetStartEndeNieZeigen(BOOL nieZeigen) {
    g_nStartEndeNieZeigen = nieZeigen ? 1 : 0;
    WriteProfileInt(kSektion, kNieZeigen, g_nStartEndeNieZeigen);
}

void CEdit_Doc::VergissStartEndeNieZeigen() {
    g_nStartEndeNieZeigen = -1;
}

BOOL CEdit_Doc::BearbeiteStartEnde() {
    if (IsStartEndeNieZeigen()) {
        return TRUE;
    }
    StartEndWerte alt;
    GetStartEndPunkt(alt.startModus, alt.endModus, alt.startPunkt, alt.endOffset);
    StartEndWerte neu = alt;
    if (FuehreStartEndDialog(neu) != IDOK) {
        return FALSE;
    }
    // OK without a change makes no undo step and leaves the design unmodified.
    if (neu == alt) {
        return TRUE;
    }
    const AnsichtZugang& zugang = GetAnsichtZugang();
    CVuqView* view = GetVuqView();
    if (view != nullptr && zugang.startEndBefehl != nullptr) {
        UndoCommand* befehl = zugang.startEndBefehl(short(neu.startModus), short(neu.endModus),
                                                    neu.startPunkt, neu.endOffset);
        if (GetUndoManager().Add(view, befehl)) {
            SetModifiedFlag(TRUE);
        }
    } else {
        SetStartEnde(neu.startModus, neu.endModus, neu.startPunkt, neu.endOffset);
    }
    return TRUE;
}
