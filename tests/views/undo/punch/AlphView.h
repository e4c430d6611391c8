#pragma once
// The alphabet editor's view for the punch commands' tests.

#include "model/EingabeKontext.h"
#include "platform/core/Rect.h"
#include "views/alphabet/AlphEditView.h"

namespace punch_test {

// The alphabet editor's view with its own input context on the letter block.
class FakeAlphView : public CAlphEditView {
public:
    CDatenBaustein* GetBuchstabenBlock() const override { return block; }

    void OnDraw(CDC*) override {}
    void InvalidateView() override {}
    void InvalidateRect(const CRect&) override {}
    CRect LogicalToClient(const CFloatRect&) const override { return CRect(); }
    void StartRefreshTimer() override {}
    BOOL IsAlphabetView() const override { return TRUE; }
    BOOL IsKoordinatenModus() const override { return TRUE; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return objekt; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return FALSE; }
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{}; }
    void SetToolCmd(int) override {}

    CDatenBaustein* block = nullptr;
    CDataObject* objekt = nullptr;
};

}  // namespace punch_test
