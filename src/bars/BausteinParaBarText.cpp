// The block bar's lettering settings of the one marked text block: text on
// a help line and off it, the envelope and its choice, the fitting to the
// curve, letter stretching, writing direction, alignment, vertical
// position, curve distance and the angles on a circle.

#include "bars/BausteinParaBar.h"

#include "controls/ParaEditBox.h"
#include "geometry/GeoMath.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/WinApp.h"
#include "templates/huellform/HuellformAuswahlDlg.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/undo/HuellformCommands.h"
#include "views/undo/TextAttributCommands.h"

namespace {

// The boxes of the three angles and the curve distance (kinds 0 to 2 and 3).
constexpr UINT kBpxWinkelIds[3] = {32997, 32999, 32998};
constexpr int kBpxKurvenabstand = 3;

bool BpxHatText(const CParaEditBox* box) {
    if (box == nullptr || box->m_hWnd == nullptr) {
        return false;
    }
    CString text;
    box->GetWindowText(text);
    return !text.IsEmpty();
}

// Every marked block a text on a help line, two or more of them.
bool BpxAlleAufLinie(CEdit_View& view) {
    CBausteinList* markiert = view.GetMarkierteBausteine();
    if (markiert->GetCount() < 2) {
        return false;
    }
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        if (markiert->GetNextBaustein(pos)->GetTyp() != kTypTextAufLinie) {
            return false;
        }
    }
    return true;
}

// The envelope chosen in "Hüllformauswahl", starting at the name; false on Cancel.
bool BpxWaehleHuelle(CString& name) {
    CHuellformAuswahlDlg dialog(AfxGetMainWnd());
    dialog.m_strName = name;
    if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) {
        return false;
    }
    name = dialog.m_strName;
    return true;
}

}  // namespace

CTextBaustein* CBausteinParaBar::AktuellerText(CEdit_View** view) const {
    CEdit_View* aktiv = GetActiveEditView();
    if (view != nullptr) {
        *view = nullptr;
    }
    if (aktiv == nullptr || !aktiv->IsBausteinModus(true)) {
        return nullptr;
    }
    if (view != nullptr) {
        *view = aktiv;
    }
    CTextController* controller = aktiv->GetTextController();
    return controller != nullptr ? controller->GetCurrentText() : nullptr;
}

CTextBaustein* CBausteinParaBar::KurvenText(CEdit_View** view) const {
    CTextBaustein* text = AktuellerText(view);
    return text != nullptr && text->GetCount() <= 1 && text->GetHelpline() != nullptr ? text : nullptr;
}

// ---- text on a curve -------------------------------------------------------------------------

void CBausteinParaBar::OnTextAufKurve() {
    CEdit_View* view = nullptr;
    CTextBaustein* text = AktuellerText(&view);
    if (view == nullptr) {
        return;
    }
    if (text == nullptr) {
        if (BpxAlleAufLinie(*view)) {
            view->ExecuteCommand(new TextVonKurveCommand());
        }
        return;
    }
    if (text->GetCount() > 1) {
        return;
    }
    if (text->GetHelpline() != nullptr) {
        view->SelectBaustein(text, false);
        view->ExecuteCommand(new TextVonKurveCommand());
    } else if (view->GetHelplineEditor().GetCurrent() != nullptr) {
        view->ExecuteCommand(new TextAufKurveCommand());
    }
}

void CBausteinParaBar::OnUpdateTextAufKurve(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    const CTextBaustein* text = AktuellerText(&view);
    bool aktiv = false;
    bool gesetzt = false;
    if (view != nullptr && text != nullptr) {
        if (text->GetCount() <= 1) {
            gesetzt = text->GetHelpline() != nullptr;
            aktiv = gesetzt || view->GetHelplineEditor().GetCurrent() != nullptr;
        }
    } else if (view != nullptr) {
        gesetzt = aktiv = BpxAlleAufLinie(*view);
    }
    pCmdUI->SetCheck(gesetzt ? 1 : 0);
    pCmdUI->Enable(aktiv ? TRUE : FALSE);
}

// ---- the envelope ----------------------------------------------------------------------------

void CBausteinParaBar::OnHuellform() {
    CEdit_View* view = nullptr;
    CTextBaustein* text = AktuellerText(&view);
    // A letter whose hand-made changes the user keeps stops the command.
    if (text == nullptr || text->HasLetterWith(true)) {
        return;
    }
    if (text->GetTyp() == kTypText) {
        view->ExecuteCommand(new HuelleEntfernenCommand(text->GetId()));
        return;
    }
    CString name;
    if (BpxWaehleHuelle(name)) {
        view->ExecuteCommand(new HuelleSetzenCommand(text->GetId(), name));
    }
}

void CBausteinParaBar::OnUpdateHuellform(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    const CTextBaustein* text = AktuellerText(&view);
    if (text == nullptr) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(text->GetTyp() == kTypText ? 1 : 0);
    pCmdUI->Enable(text->GetCount() <= 1 && view->GetMarkierteBausteine()->GetCount() == 1 ? TRUE : FALSE);
}

void CBausteinParaBar::OnHuellformAuswahl() {
    CEdit_View* view = nullptr;
    CTextBaustein* text = AktuellerText(&view);
    if (text == nullptr || text->HasLetterWith(true)) {
        return;
    }
    CString name = text->GetEnvelopeName();
    if (BpxWaehleHuelle(name)) {
        view->ExecuteCommand(new HuelleAendernCommand(text->GetId(), name));
    }
}

void CBausteinParaBar::OnUpdateHuellformAuswahl(CCmdUI* pCmdUI) {
    const CTextBaustein* text = AktuellerText(nullptr);
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(text != nullptr && text->GetCount() <= 1 ? TRUE : FALSE);
}

// ---- fitting, stretching, direction, alignment, vertical position ----------------------------

void CBausteinParaBar::OnAnpassung(UINT nID) {
    CEdit_View* view = nullptr;
    if (CTextBaustein* text = KurvenText(&view)) {
        view->ExecuteCommand(new KurventextAnpassungCommand(text->GetId(), int(nID)));
    }
}

void CBausteinParaBar::OnUpdateAnpassung(CCmdUI* pCmdUI) {
    const CTextBaustein* text = KurvenText(nullptr);
    if (text == nullptr) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    // Only while "verzerren" lets the letters stretch.
    pCmdUI->Enable(text->GetSelection() == kAuswahlDrehen ? TRUE : FALSE);
    pCmdUI->SetCheck(text->GetFitMode() == KurventextAnpassungCommand::ModusFuer(int(pCmdUI->m_nID)) ? 1 : 0);
}

void CBausteinParaBar::OnVerzerren() {
    CEdit_View* view = nullptr;
    if (CTextBaustein* text = KurvenText(&view)) {
        // A display state of the text, not a change of the design.
        text->CycleSelection(-1);
        view->Invalidate();
    }
}

void CBausteinParaBar::OnUpdateVerzerren(CCmdUI* pCmdUI) {
    const CTextBaustein* text = KurvenText(nullptr);
    pCmdUI->SetCheck(text != nullptr && text->GetSelection() != kAuswahlGroesse ? 1 : 0);
    pCmdUI->Enable(text != nullptr ? TRUE : FALSE);
}

void CBausteinParaBar::OnRichtung() {
    CEdit_View* view = nullptr;
    if (CTextBaustein* text = KurvenText(&view)) {
        view->ExecuteCommand(new KurventextRichtungCommand(text->GetId(), !text->IsForward()));
    }
}

void CBausteinParaBar::OnUpdateRichtung(CCmdUI* pCmdUI) {
    const CTextBaustein* text = KurvenText(nullptr);
    pCmdUI->SetCheck(0);
    if (text == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    SetButtonImage(32996, text->IsForward() ? 6 : 7);
    pCmdUI->Enable(TRUE);
}

void CBausteinParaBar::OnVertikal() {
    CEdit_View* view = nullptr;
    if (const CTextBaustein* text = KurvenText(&view)) {
        view->ExecuteCommand(new VertikalePositionCommand((text->GetVerticalPosition() + 1) % 3));
    }
}

void CBausteinParaBar::OnUpdateVertikal(CCmdUI* pCmdUI) {
    const CTextBaustein* text = KurvenText(nullptr);
    pCmdUI->SetCheck(0);
    if (text == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int position = text->GetVerticalPosition();
    SetButtonImage(32780, position == 1 ? 13 : position == 2 ? 14 : 12);
    pCmdUI->Enable(TRUE);
}

void CBausteinParaBar::OnAusrichtung() {
    CEdit_View* view = nullptr;
    if (const CTextBaustein* text = KurvenText(&view)) {
        view->ExecuteCommand(new TextausrichtungCommand(text->GetAlignment() != 0 ? 0 : 1));
    }
}

void CBausteinParaBar::OnUpdateAusrichtung(CCmdUI* pCmdUI) {
    const CTextBaustein* text = KurvenText(nullptr);
    pCmdUI->SetCheck(0);
    if (text == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    SetButtonImage(32841, text->GetAlignment() != 0 ? 16 : 15);
    pCmdUI->Enable(TRUE);
}

// ---- angles and curve distance -----------------------------------------------------------------

void CBausteinParaBar::ZeigeTextWert(int box, CTextBaustein* text, int welcher) {
    CParaEditBox* feld = m_Boxen[size_t(box)].get();
    if (feld == nullptr || feld->m_hWnd == nullptr || CWnd::GetFocus() == feld) {
        return;
    }
    if (text->GetHelpline() == nullptr) {
        feld->SetWindowText("");
        return;
    }
    double wert = 0;
    if (welcher == kBpxKurvenabstand) {
        text->GetCurveDistance(wert);
    } else {
        if (g_nAktion == 4) {
            wert = text->GetDraggedHandleAngle(g_nGriff, g_ptAktuell - g_ptDown, welcher);
        } else if (welcher == 0) {
            text->GetStartAngle(wert);
        } else if (welcher == 1) {
            text->GetMiddleAngle(wert);
        } else {
            text->GetEndAngle(wert);
        }
        if (wert > 180) {
            wert -= 360;
        }
    }
    if (!BpxHatText(feld) || RoundToInt(feld->GetDouble() * 10) != RoundToInt(wert * 10)) {
        feld->SetValue(RoundToInt(wert * 10) * 0.1);
    }
}

void CBausteinParaBar::WinkelAusBox(int box, int welcher) {
    CEdit_View* view = nullptr;
    CTextBaustein* text = KurvenText(&view);
    CParaEditBox* feld = m_Boxen[size_t(box)].get();
    if (text == nullptr || !text->GetHelpline()->IsValidCircle() || !BpxHatText(feld)) {
        return;
    }
    view->ExecuteCommand(new KurventextWinkelCommand(text->GetId(), welcher, feld->GetDouble()));
}

void CBausteinParaBar::OnStartwinkel() {
    WinkelAusBox(6, 0);
}

void CBausteinParaBar::OnMittelwinkel() {
    WinkelAusBox(7, 1);
}

void CBausteinParaBar::OnEndwinkel() {
    WinkelAusBox(8, 2);
}

void CBausteinParaBar::OnUpdateWinkel(CCmdUI* pCmdUI) {
    CTextBaustein* text = KurvenText(nullptr);
    if (text == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(text->GetHelpline()->IsValidCircle() ? TRUE : FALSE);
    for (int welcher = 0; welcher < 3; ++welcher) {
        if (kBpxWinkelIds[welcher] == pCmdUI->m_nID) {
            ZeigeTextWert(6 + welcher, text, welcher);
        }
    }
}

void CBausteinParaBar::OnKurvenabstand() {
    CEdit_View* view = nullptr;
    CTextBaustein* text = KurvenText(&view);
    CParaEditBox* feld = m_Boxen[9].get();
    if (text != nullptr && BpxHatText(feld)) {
        view->ExecuteCommand(new KurvenabstandCommand(text->GetId(), feld->GetDouble()));
    }
}

void CBausteinParaBar::OnUpdateKurvenabstand(CCmdUI* pCmdUI) {
    CTextBaustein* text = KurvenText(nullptr);
    if (text == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    ZeigeTextWert(9, text, kBpxKurvenabstand);
}
