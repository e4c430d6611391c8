// The help-line bar's values of the one selected line (centre, circle,
// width and height, corner rounding, corner count, equilateral polygon)
// and the parallel duplication; each change is one undoable command of the
// active design view. A box with the focus is never overwritten.

#include "bars/HelplineParaBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/ParaEditBox.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "platform/core/Profile.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"

namespace {

// Tenths of a millimetre: at most 99.9 mm of parallel shift.
constexpr double kHlwParallelMax = 999;
// The smallest circle radius and rectangle or ellipse side (0.1 mm).
constexpr int kHlwMinRadius = 10;
constexpr double kHlwMinSeite = 40;
// The corner limits come from the polygon class itself, so the bar and the model cannot drift
// apart.
constexpr int kHlwMinEcken = CHelplineSymPolygonBS::kMinEcken;
constexpr int kHlwMaxEcken = CHelplineSymPolygonBS::kMaxEcken;
// Section and key under which the last parallel shift is stored, as a whole number of tenths of a
// millimetre.
constexpr const char* kHlwSektion = "Helplines";
constexpr const char* kHlwSchluessel = "StretchVerschiebung";

}  // namespace

// The count test comes first because GetHead needs a non-empty list. The result is also null when
// the one selected object is not a help line. The update handlers mostly ask here, while the
// handlers that change a line take the editor's GetCurrent().
CHelplineBaustein* CHelplineParaBar::EinzigeLinie(CHelplineEditor& editor) const {
    const CObList& auswahl = editor.GetSelected();
    if (auswahl.GetCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<CHelplineBaustein*>(auswahl.GetHead());
}

// Called on every update of the bar, so it writes only when the shown number differs. Both sides
// are compared as whole tenths of a millimetre: 123.4 units round to 123 and show as 12.3; on the
// next call the box reads back as 123 and is left alone.
void CHelplineParaBar::ZeigeLaenge(UINT id, double units) {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr || CWnd::GetFocus() == box) {
        return;
    }
    const long wert = std::lround(units);
    CString text;
    box->GetWindowText(text);
    // The empty text is tested separately, so a blank box is filled whatever number it reads as.
    if (text.IsEmpty() || std::lround(box->GetDouble() * 10) != wert) {
        box->SetValue(wert * 0.1);
    }
}

// Works like ZeigeLaenge, but in whole degrees of the bar's own convention, so a change of the
// line smaller than the rounding does not rewrite the box.
void CHelplineParaBar::ZeigeWinkel(UINT id, double radians, bool ende) {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr || CWnd::GetFocus() == box) {
        return;
    }
    int grad = WinkelAnzeige(radians);
    // An end angle at the top reads 360 instead of 0: an arc from 90 degrees round to the top
    // shows 90 and 360, and a full circle starting at the top shows 0 and 360.
    if (ende && grad == 0) {
        grad = 360;
    }
    CString text;
    box->GetWindowText(text);
    if (text.IsEmpty() || box->GetInt() != grad) {
        box->SetValue(grad);
    }
}

// A box that does not exist or has no window counts as unchanged.
bool CHelplineParaBar::Geaendert(UINT id) {
    CParaEditBox* box = GetEditBox(id);
    return box != nullptr && box->m_hWnd != nullptr && box->GetModify();
}

// Handlers call this after their command has run; a further notification without new typing then
// finds no change and issues no second command.
void CHelplineParaBar::Unveraendert(UINT id) {
    if (CParaEditBox* box = GetEditBox(id)) {
        box->SetModify(FALSE);
    }
}

// ---- duplicating ---------------------------------------------------------------------------

void CHelplineParaBar::OnDuplizieren() {
    CEdit_View* view = nullptr;
    CParaEditBox* box = GetEditBox(33145);
    if (Editor(&view) == nullptr || box == nullptr) {
        return;
    }
    // The box holds millimetres, the model tenths of a millimetre. The sign is kept throughout, as
    // it gives the side of the shift.
    double v = box->GetDouble() * 10;
    // A shift below 0.1 mm would put the copy onto its original, so nothing is done.
    if (std::fabs(v) < 1) {
        return;
    }
    // An entry of -120 gives -1200, is limited to -999, and the box then shows -99.9.
    if (std::fabs(v) > kHlwParallelMax) {
        v = std::copysign(kHlwParallelMax, v);
        box->SetValue(v / 10);
    }
    // The stored value loses its fraction while the command keeps it: 12.34 mm stores 123 and
    // shifts by 123.4.
    WriteProfileInt(kHlwSektion, kHlwSchluessel, int(v));
    view->ExecuteCommand(new LinieParallelDuplizierenCommand(float(v)));
}

void CHelplineParaBar::OnUpdateDuplizieren(CCmdUI* pCmdUI) {
    CHelplineEditor* editor = Editor(nullptr);
    pCmdUI->Enable(editor != nullptr && editor->CanDuplicateOffset() ? TRUE : FALSE);
}

// Only limits the number in the box; the lines are duplicated by OnDuplizieren, which applies the
// same limit again before it uses the value.
void CHelplineParaBar::OnParallelBox() {
    CParaEditBox* box = GetEditBox(33145);
    if (Editor(nullptr) == nullptr || box == nullptr) {
        return;
    }
    const double wert = box->GetDouble();
    if (std::fabs(wert * 10) > kHlwParallelMax) {
        box->SetValue(std::copysign(kHlwParallelMax / 10, wert));
    }
}

// Brings the layout up to date with the chosen shape first, then shows or hides the duplicating
// group. The condition is stricter than that of the button: besides CanDuplicateOffset there must
// be a current line or a group.
void CHelplineParaBar::OnUpdateParallelBox(CCmdUI* pCmdUI) {
    FormGewechselt();
    CHelplineEditor* editor = Editor(nullptr);
    const bool frei = editor != nullptr && (editor->GetCurrent() != nullptr || editor->HasGroup()) &&
                      editor->CanDuplicateOffset();
    pCmdUI->Enable(frei ? TRUE : FALSE);
    SetzeAbschnitt(kAbschnittDuplizieren, frei);
}

// ---- the centre ----------------------------------------------------------------------------

void CHelplineParaBar::OnMittelpunkt() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    CHelplineBaustein* linie = editor != nullptr ? editor->GetCurrent() : nullptr;
    // One changed box is enough to go on; both are then read, as the command needs the whole
    // point.
    if (linie == nullptr || linie->IsPolylineHelpline() || (!Geaendert(33016) && !Geaendert(33017))) {
        return;
    }
    CParaEditBox* boxX = GetEditBox(33016);
    CParaEditBox* boxY = GetEditBox(33017);
    double x = boxX->GetDouble() * 10;
    double y = boxY->GetDouble() * 10;
    // std::clamp requires left <= right and top <= bottom of this rectangle.
    CRect design;
    view->GetDesignRect(&design);
    // A centre outside the design area is pulled onto its border.
    const double klemmX = std::clamp(x, double(design.left), double(design.right));
    const double klemmY = std::clamp(y, double(design.top), double(design.bottom));
    // The box is rewritten only when the value was really pulled in. With a right border of 2100,
    // a typed 250 becomes 2500, is cut to 2100, and the box shows 210.
    if (klemmX != x) {
        boxX->SetValue(std::lround(klemmX) * 0.1);
    }
    if (klemmY != y) {
        boxY->SetValue(std::lround(klemmY) * 0.1);
    }
    x = klemmX;
    y = klemmY;
    view->ExecuteCommand(new MittelpunktVerschiebenCommand(linie, CFloatVect(float(x), float(y))));
    Unveraendert(33016);
    Unveraendert(33017);
}

void CHelplineParaBar::OnUpdateMittelpunkt(CCmdUI* pCmdUI) {
    CHelplineEditor* editor = Editor(nullptr);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        // Without an editor all groups disappear. The test of the mask keeps the layout from
        // running again on every later update.
        if (m_wAbschnitte != 0) {
            m_wAbschnitte = 0;
            UpdateFromSelection();
        }
        return;
    }
    CHelplineBaustein* linie = EinzigeLinie(*editor);
    const bool form = linie != nullptr && (linie->IsCircleLine() || linie->IsShape());
    // Both boxes are switched here, whichever of the two ids the call is for.
    for (UINT id : {33016u, 33017u}) {
        if (CParaEditBox* box = GetEditBox(id)) {
            box->EnableWindow(form ? TRUE : FALSE);
        }
    }
    pCmdUI->Enable(form ? TRUE : FALSE);
    if (!form) {
        return;
    }
    CFloatVect mitte;
    linie->GetCenter(mitte);
    ZeigeLaenge(33016, mitte.x);
    ZeigeLaenge(33017, mitte.y);
}

// ---- the circle ----------------------------------------------------------------------------

void CHelplineParaBar::OnKreisWerte() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    CHelplineBaustein* linie = editor != nullptr ? editor->GetCurrent() : nullptr;
    if (linie == nullptr || !linie->IsCircleLine() ||
        (!Geaendert(33015) && !Geaendert(33018) && !Geaendert(33019))) {
        return;
    }
    CParaEditBox* radiusBox = GetEditBox(33015);
    // The conversion cuts off anything finer than 0.1 mm: 12.34 becomes 123. A typed 0.5 gives 5,
    // is raised to 10, and the box shows 1.
    int r = int(radiusBox->GetDouble() * 10);
    if (r < kHlwMinRadius) {
        radiusBox->SetValue(kHlwMinRadius / 10.0);
        r = kHlwMinRadius;
    }
    // Radius and angles are two commands, and both run even if only one of the three boxes was
    // changed; the unchanged boxes supply the values they show.
    view->ExecuteCommand(new KreisRadiusCommand(linie, r));
    view->ExecuteCommand(new KreisWinkelCommand(linie, WinkelAusAnzeige(GetEditBox(33018)->GetDouble()),
                                                WinkelAusAnzeige(GetEditBox(33019)->GetDouble())));
    for (UINT id : {33015u, 33018u, 33019u}) {
        Unveraendert(id);
    }
}

// Shows the circle group only while exactly one circle line is selected. The order matters: first
// the layout for a newly chosen shape, then the case without a current line, then the selected
// line.
void CHelplineParaBar::OnUpdateKreis(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // Read before FormGewechselt runs the layout, and kept because the insert-mode case below
    // still needs to know that the shape has just changed.
    const bool gewechselt = m_nLayoutForm != m_nForm;
    if (gewechselt) {
        pCmdUI->Enable(TRUE);
        if (m_nForm != 33009) {
            // The bit is cleared directly, not through SetzeAbschnitt, so that the layout run of
            // FormGewechselt just below covers it as well.
            m_wAbschnitte = WORD(m_wAbschnitte & ~kAbschnittKreis);
        }
        FormGewechselt();
    }
    CHelplineBaustein* linie = EinzigeLinie(*editor);
    if (editor->GetCurrent() == nullptr) {
        SetzeAbschnitt(kAbschnittKreis, false);
        // A circle still to be drawn has no values yet, so its boxes are locked once, when the
        // shape is chosen.
        if (view->GetInsertMode() && m_nForm == 33009 && gewechselt) {
            for (UINT id : {33015u, 33018u, 33019u}) {
                if (CParaEditBox* box = GetEditBox(id)) {
                    box->EnableWindow(FALSE);
                }
            }
        }
        return;
    }
    if (linie == nullptr || !linie->IsCircleLine()) {
        SetzeAbschnitt(kAbschnittKreis, false);
        return;
    }
    for (UINT id : {33015u, 33018u, 33019u}) {
        if (CParaEditBox* box = GetEditBox(id)) {
            box->EnableWindow(TRUE);
        }
    }
    pCmdUI->Enable(TRUE);
    // Runs on every update, but the layout follows only when the bit really changes.
    SetzeAbschnitt(kAbschnittKreis, true);
    ZeigeLaenge(33015, linie->GetRadius());
    ZeigeWinkel(33018, linie->GetStartAngle(), false);
    ZeigeWinkel(33019, linie->GetEndwinkel(), true);
}

// ---- width and height, corner rounding -------------------------------------------------------

void CHelplineParaBar::OnGroesse() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    auto* form = editor != nullptr ? dynamic_cast<CHelplinePrimitivBS*>(editor->GetCurrent()) : nullptr;
    // A dynamic_cast of null gives null, so this one test also covers a missing editor and a
    // missing current line.
    const bool passt = dynamic_cast<CHelplineRectBS*>(form) != nullptr || dynamic_cast<CHelplineEllipseBS*>(form) != nullptr;
    if (!passt || (!Geaendert(33126) && !Geaendert(33127))) {
        return;
    }
    double werte[2] = {};
    const UINT ids[2] = {33126, 33127};
    // Both sides are read and limited even if one was changed, because the command sets them
    // together. A typed 2.5 gives 25, is raised to 40, and the box shows 4.
    for (int i = 0; i < 2; ++i) {
        CParaEditBox* box = GetEditBox(ids[i]);
        werte[i] = box->GetDouble() * 10;
        if (werte[i] < kHlwMinSeite) {
            box->SetValue(kHlwMinSeite / 10);
            werte[i] = kHlwMinSeite;
        }
    }
    view->ExecuteCommand(new FormGroesseCommand(form, werte[0], werte[1]));
    Unveraendert(33126);
    Unveraendert(33127);
}

// Only enables and fills the two boxes; unlike the handlers for circle, rounding and corner count
// it leaves the section mask alone.
void CHelplineParaBar::OnUpdateGroesse(CCmdUI* pCmdUI) {
    CHelplineEditor* editor = Editor(nullptr);
    CHelplineBaustein* linie = editor != nullptr ? EinzigeLinie(*editor) : nullptr;
    auto* form = dynamic_cast<CHelplinePrimitivBS*>(linie);
    const bool passt = dynamic_cast<CHelplineRectBS*>(form) != nullptr || dynamic_cast<CHelplineEllipseBS*>(form) != nullptr;
    for (UINT id : {33126u, 33127u}) {
        if (CParaEditBox* box = GetEditBox(id)) {
            box->EnableWindow(passt ? TRUE : FALSE);
        }
    }
    pCmdUI->Enable(passt ? TRUE : FALSE);
    // Past this point form is not null, since passt can be true only for an existing rectangle or
    // ellipse.
    if (!passt) {
        return;
    }
    ZeigeLaenge(33126, form->GetWidth());
    ZeigeLaenge(33127, form->GetHeight());
}

void CHelplineParaBar::OnEckenradius() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    auto* rechteck = editor != nullptr ? dynamic_cast<CHelplineRectBS*>(editor->GetCurrent()) : nullptr;
    if (rechteck == nullptr || !Geaendert(33125)) {
        return;
    }
    // The radius goes to the command as typed, in tenths of a millimetre. OnUpdateEckenradius
    // shows the value the line then holds once the focus has left the box.
    view->ExecuteCommand(new EckenradiusCommand(rechteck, GetEditBox(33125)->GetDouble() * 10));
    Unveraendert(33125);
}

// Follows the same steps as OnUpdateKreis, with 33124 as the shape and a single box, which pCmdUI
// itself enables.
void CHelplineParaBar::OnUpdateEckenradius(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const bool gewechselt = m_nLayoutForm != m_nForm;
    if (gewechselt) {
        pCmdUI->Enable(TRUE);
        if (m_nForm != 33124) {
            m_wAbschnitte = WORD(m_wAbschnitte & ~kAbschnittRechteck);
        }
        FormGewechselt();
    }
    if (editor->GetCurrent() == nullptr) {
        SetzeAbschnitt(kAbschnittRechteck, false);
        // Takes back the Enable(TRUE) given above for the change of shape: there is no rectangle
        // yet whose rounding could be edited.
        if (view->GetInsertMode() && m_nForm == 33124 && gewechselt) {
            pCmdUI->Enable(FALSE);
        }
        return;
    }
    auto* rechteck = dynamic_cast<CHelplineRectBS*>(EinzigeLinie(*editor));
    if (rechteck == nullptr) {
        SetzeAbschnitt(kAbschnittRechteck, false);
        return;
    }
    pCmdUI->Enable(TRUE);
    SetzeAbschnitt(kAbschnittRechteck, true);
    ZeigeLaenge(33125, rechteck->GetCornerRadius());
}

// ---- the corner count ------------------------------------------------------------------------

void CHelplineParaBar::OnEckenanzahl() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    const CBaustein* vieleck =
        editor != nullptr ? dynamic_cast<CHelplineSymPolygonBS*>(editor->GetCurrent()) : nullptr;
    CParaEditBox* box = GetEditBox(33129);
    if (vieleck == nullptr || box == nullptr) {
        return;
    }
    // Keeping the polygon equilateral counts only in insert mode; otherwise the command gets 0
    // even if the switch is on.
    const int gleich = view->GetInsertMode() && CHelplineSymPolygonBS::KeepProportions ? 1 : 0;
    view->ExecuteCommand(new EckenanzahlCommand(vieleck, short(box->GetInt()), gleich));
    // The line is fetched again after the command, and the box takes over the count it really has,
    // which may differ from the typed one.
    if (const auto* nachher = dynamic_cast<CHelplineSymPolygonBS*>(editor->GetCurrent())) {
        if (box->GetInt() != nachher->GetCornerCount()) {
            box->SetValue(nachher->GetCornerCount());
        }
    }
}

// Serves two states that exclude each other: a polygon about to be drawn, where the box sets the
// default count, and a selected polygon, where it changes that line. Each has its own section bit,
// and at most one of the two is to be set.
void CHelplineParaBar::OnUpdateEckenanzahl(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    CParaEditBox* box = GetEditBox(33129);
    if (editor == nullptr || box == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(m_nForm == 33128 ? TRUE : FALSE);
    const bool gewechselt = FormGewechselt();
    auto* vieleck = dynamic_cast<CHelplineSymPolygonBS*>(EinzigeLinie(*editor));
    // A typed count is taken only within 3 ... 50: above it becomes 50,
    // below 3 the user is still typing (a first "1" of "12").
    const auto gueltigeZahl = [box](int& zahl) {
        zahl = box->GetInt();
        // A typed 72 becomes 50. The modify flag is set again so that the corrected number still
        // counts as the user's entry.
        if (zahl > kHlwMaxEcken) {
            zahl = kHlwMaxEcken;
            box->SetValue(zahl);
            box->SetModify(TRUE);
        }
        return zahl >= kHlwMinEcken;
    };
    if (editor->GetCurrent() == nullptr && view->GetInsertMode() && m_nForm == 33128) {
        // The other polygon bit is dropped directly, so the layout runs at most once, in
        // SetzeAbschnitt.
        m_wAbschnitte = WORD(m_wAbschnitte & ~kAbschnittVieleck);
        SetzeAbschnitt(kAbschnittNeuesVieleck, true);
        if (gewechselt) {
            box->EnableWindow(TRUE);
        }
        int zahl = 0;
        // No line exists yet, so the number becomes the default for the next polygon, without a
        // command. While "12" is typed, the "1" is passed over with its flag left set, and the 12
        // is then taken.
        if (box->GetModify() && gueltigeZahl(zahl)) {
            CHelplineSymPolygonBS::DefaultCornerCount = short(zahl);
            box->SetModify(FALSE);
        }
        return;
    }
    if (vieleck == nullptr) {
        // The layout runs only if one of the two bits was still set, not on each update without a
        // polygon.
        if ((m_wAbschnitte & (kAbschnittVieleck | kAbschnittNeuesVieleck)) != 0) {
            m_wAbschnitte = WORD(m_wAbschnitte & ~(kAbschnittVieleck | kAbschnittNeuesVieleck));
            UpdateFromSelection();
        }
        return;
    }
    // Swaps both bits in one step, followed by a single layout run.
    if ((m_wAbschnitte & kAbschnittNeuesVieleck) != 0 || (m_wAbschnitte & kAbschnittVieleck) == 0) {
        m_wAbschnitte = WORD((m_wAbschnitte & ~kAbschnittNeuesVieleck) | kAbschnittVieleck);
        UpdateFromSelection();
    }
    box->EnableWindow(TRUE);
    int zahl = 0;
    // The flag is tested first because gueltigeZahl may rewrite the box. Comparing with the
    // present count avoids a command that would change nothing.
    if (box->GetModify() && gueltigeZahl(zahl) && zahl != vieleck->GetCornerCount()) {
        const int gleich = view->GetInsertMode() && CHelplineSymPolygonBS::KeepProportions ? 1 : 0;
        view->ExecuteCommand(new EckenanzahlCommand(vieleck, short(zahl), gleich));
        box->SetModify(FALSE);
    }
    // Looked up again, as a command may just have run. The focus test keeps a half-typed number
    // from being replaced by the line's count.
    auto* nachher = dynamic_cast<CHelplineSymPolygonBS*>(EinzigeLinie(*editor));
    if (nachher != nullptr && CWnd::GetFocus() != box && box->GetInt() != nachher->GetCornerCount()) {
        box->SetValue(nachher->GetCornerCount());
        box->SetModify(FALSE);
    }
}

void CHelplineParaBar::OnGleichseitig() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        return;
    }
    // Holds the old state inverted, so it is also the new value of the switch. The switch is
    // static and thus shared by all polygons. Only turning it on reshapes the current polygon;
    // turning it off leaves the shape as it is.
    const bool warAus = !CHelplineSymPolygonBS::KeepProportions;
    CHelplineSymPolygonBS::KeepProportions = warAus;
    if (auto* vieleck = dynamic_cast<CHelplineSymPolygonBS*>(editor->GetCurrent()); warAus && vieleck != nullptr) {
        view->ExecuteCommand(new GleichseitigesVieleckCommand(vieleck));
    }
}

void CHelplineParaBar::OnUpdateGleichseitig(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr || !view->GetInsertMode()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const CHelplineBaustein* linie = editor->GetCurrent();
    // With a current line its type decides; without one, the shape chosen for the next line does.
    const bool frei = linie != nullptr ? dynamic_cast<const CHelplineSymPolygonBS*>(linie) != nullptr
                                       : m_nForm == 33128;
    pCmdUI->Enable(frei ? TRUE : FALSE);
    if (frei) {
        pCmdUI->SetCheck(CHelplineSymPolygonBS::KeepProportions ? 1 : 0);
    }
}
