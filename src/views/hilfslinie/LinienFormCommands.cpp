// The drawing-line commands that reshape lines in place: conversion to
// polylines, clean-up, point kinds, closing, the parameter bar's values of
// one shape or circle, and the line colour.

#include <cmath>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"
#include "views/undo/BausteinUndoCommand.h"
#include "views/undo/CommandName.h"

namespace {

constexpr const char* kNameGerade = "Gerade";
constexpr const char* kNameKurve = "Kurve";
constexpr const char* kNameEckpunkt = "Eckpunkt";
constexpr const char* kNameGeschlossen = "Geschlossene Kurve";
constexpr const char* kNameMitte = "Verschieben";
// The e after \xDF is a hex digit and would be read as part of the escape, so the literal is cut
// there. After \xF6 the backslash ends the escape by itself.
constexpr const char* kNameGroesse =
    "Gr\xF6\xDF"
    "e \xE4ndern";
constexpr const char* kNameRadius = "Radius \xE4ndern";
constexpr const char* kNameKreiswinkel = "Kreiswinkel \xE4ndern";
constexpr const char* kNameEckenanzahl = "Eckenanzahl \xE4ndern";
constexpr const char* kNameGleichseitig = "Gleichseitiges Vieleck";
constexpr const char* kNameFarbe = "Farbe definieren";

// The method insists on a rectangle to fill in, which nobody here needs. It is called after each
// change of a shape's measurements, so that the attached texts follow the new outline.
void TexteNeu(CHelplineBaustein* line) {
    CRect unused;
    line->InvalidateAttachedTexts(unused);
}

}  // namespace

// ---- the common form: copies of the edited blocks put back in place ------------------

LinienErsetzenBasisCommand::~LinienErsetzenBasisCommand() {
    m_BeforeCopies.DeleteAll();
}

// The common start of the commands below: it saves the editor's state and a copy, with its id, of
// each selected block. It has to run before the operation, as the copies are what Undo puts back.
void LinienErsetzenBasisCommand::Vorher(CHelplineEditor& editor) {
    editor.GetState(m_Before);
    CBausteinList edited;
    editor.GetSelection(&edited);
    CloneListWithIds(edited, m_BeforeCopies);
    // Only the local list is emptied; the blocks in it are the live ones of the drawing.
    edited.RemoveAll();
}

// ---- In Linie umwandeln --------------------------------------------------------------

KreisInLinieCommand::KreisInLinieCommand() {
    m_Name = LoadCommandName(kNameInLinie);
}

KreisInLinieCommand::~KreisInLinieCommand() {
    m_AfterCopies.DeleteAll();
}

// Converts the selected blocks and keeps what both directions need: the old blocks as copies, the
// ids from before and after, the editor's states and the list orders.
bool KreisInLinieCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    m_OrderBefore = ListOrder(view);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    Vorher(editor);
    if (!editor.ConvertToLines(&m_OldIds, &m_NewIds)) {
        return false;
    }
    for (POSITION pos = m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* copy = m_BeforeCopies.GetNextBaustein(pos);
        // A selected block that wasn't converted is still in the drawing, so Undo would insert it
        // a second time from its copy. With 3 and 5 selected and only 5 in m_OldIds, the copy of 3
        // is deleted.
        if (!ContainsId(m_OldIds, copy->GetId())) {
            m_BeforeCopies.RemoveAt(here);
            delete copy;
        }
    }
    // The state after the conversion is kept because Redo inserts copies without calling the
    // editor's conversion, and so has to set the resulting state itself.
    editor.GetState(m_After);
    m_OrderAfter = ListOrder(view);
    return true;
}

bool KreisInLinieCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    // The new lines are copied before they are removed; Redo has nothing else to bring them back
    // from.
    SnapshotByIds(view, m_NewIds, m_AfterCopies);
    for (INT_PTR i = 0; i < m_NewIds.GetSize(); ++i) {
        if (CBaustein* live = edit->FindInZeichnung(int(m_NewIds[i]))) {
            editor.ForgetBaustein(live);
        }
    }
    if (!RemoveByIds(view, m_NewIds)) {
        return false;
    }
    InsertCopies(view, m_BeforeCopies, false);
    editor.SetState(&m_Before);
    // The blocks come back wherever InsertCopies puts them, so the old order can be restored only
    // after that.
    RestoreOrder(view, m_OrderBefore);
    return true;
}

// The mirror image of Undo: the old blocks go and the saved new ones return. Because nothing is
// converted again, the lines keep the ids in m_NewIds, which the next Undo relies on.
bool KreisInLinieCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    for (INT_PTR i = 0; i < m_OldIds.GetSize(); ++i) {
        if (CBaustein* live = edit->FindInZeichnung(int(m_OldIds[i]))) {
            editor.ForgetBaustein(live);
        }
    }
    if (!RemoveByIds(view, m_OldIds)) {
        return false;
    }
    InsertCopies(view, m_AfterCopies, false);
    // The next Undo fills the list afresh, so these copies would only take up memory.
    m_AfterCopies.DeleteAll();
    editor.SetState(&m_After);
    RestoreOrder(view, m_OrderAfter);
    return true;
}

// ---- Zeichenlinie säubern ------------------------------------------------------------

LinienSaeubernCommand::LinienSaeubernCommand(WORD options, WORD distance)
    : m_wOptions(options), m_wDistance(distance) {
    m_Name = LoadCommandName(kNameLinieSaeubern);
}

// Copies the whole selection first, because only Clean finds out which lines change, and
// afterwards drops the copies of the lines it left alone.
bool LinienSaeubernCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    m_OrderBefore = ListOrder(view);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    Vorher(editor);
    if (!editor.Clean(m_wOptions, m_wDistance, &m_Ids)) {
        return false;
    }
    // The line being input is kept for Undo whether Clean reported it or not. If its id is in the
    // list twice, that makes no difference to ContainsId.
    if (editor.IsInsertMode() && editor.GetCurrent() != nullptr) {
        m_Ids.Add(DWORD(editor.GetCurrent()->GetId()));
    }
    for (POSITION pos = m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* copy = m_BeforeCopies.GetNextBaustein(pos);
        if (!ContainsId(m_Ids, copy->GetId())) {
            m_BeforeCopies.RemoveAt(here);
            delete copy;
        }
    }
    m_OrderAfter = ListOrder(view);
    return true;
}

bool LinienSaeubernCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    // Lines still there are replaced in place; emptied ones come back at the end.
    for (POSITION pos = m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
        const CBaustein* copy = m_BeforeCopies.GetNextBaustein(pos);
        // ReplaceBaustein fails when no line with the copy's id is in the drawing any more, which
        // is the sign that the line has to be inserted anew.
        if (!ReplaceBaustein(view, copy)) {
            InsertCopy(view, copy, false);
        }
    }
    editor.SetState(&m_Before);
    // Lines inserted anew aren't at their old places yet; this puts them there.
    RestoreOrder(view, m_OrderBefore);
    return true;
}

// Cleans again from the same starting state with the same options and distance. The ids aren't
// asked for, since the copies chosen by Do are still held.
bool LinienSaeubernCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    if (!editor.Clean(m_wOptions, m_wDistance, nullptr)) {
        return false;
    }
    RestoreOrder(view, m_OrderAfter);
    return true;
}

// ---- one operation on the selected lines ----------------------------------------------

bool LinienAuswahlCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    Vorher(editor);
    Anwenden(editor);
    edit->InvalidateView();
    return true;
}

bool LinienAuswahlCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    // The lines are still in the drawing under their ids, so exchanging them for the copies is
    // enough and no order has to be restored.
    ReplaceAll(view, m_BeforeCopies);
    editor.SetState(&m_Before);
    edit->InvalidateView();
    return true;
}

bool LinienAuswahlCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    // Anwenden works on the editor's current selection, so the selection of Do must be in force
    // first.
    editor.SetState(&m_Before);
    Anwenden(editor);
    edit->InvalidateView();
    return true;
}

// ---- Gerade, Kurve, Eckpunkt ---------------------------------------------------------

PunktArtCommand::PunktArtCommand(WORD change) : m_wChange(change) {
    // Any value other than kArtGerade and kArtKurve gets the name for a corner point.
    m_Name = change == kArtGerade ? kNameGerade : change == kArtKurve ? kNameKurve : kNameEckpunkt;
}

void PunktArtCommand::Anwenden(CHelplineEditor& editor) {
    editor.ChangeSelectedPoints(m_wChange);
}

// ---- Geschlossene Kurve ---------------------------------------------------------------

KurveSchliessenCommand::KurveSchliessenCommand(BYTE close) : m_bClose(close) {
    m_Name = kNameGeschlossen;
}

void KurveSchliessenCommand::Anwenden(CHelplineEditor& editor) {
    // Zero opens the curve and any other value closes it; the step has the same name in both
    // cases.
    editor.SetClosed(m_bClose != 0);
}

// ---- the centre of a shape or circle -------------------------------------------------

MittelpunktVerschiebenCommand::MittelpunktVerschiebenCommand(const CBaustein* block,
                                                             const CFloatVect& centre)
    : m_nId(UINT(CBaustein::GetId(block))), m_New(centre) {
    m_Name = kNameMitte;
}

// Moves the block by the difference between the wanted centre and the present one, so the result
// doesn't depend on where the block stands now. From (10, 20) to (15, 18) it is moved by (5, -2).
bool MittelpunktVerschiebenCommand::MoveCentreTo(CVuqView* view, const CFloatVect& centre) {
    CEdit_View* edit = AlsEditView(view);
    CBaustein* block = edit != nullptr ? edit->FindInZeichnung(int(m_nId)) : nullptr;
    if (block == nullptr) {
        return false;
    }
    if (CHelplineBaustein* line = AlsHelpline(block)) {
        // Drawn before the move, while the line is still at its old place.
        line->DrawInWindow(edit, true);
    }
    CFloatVect now;
    block->GetCenter(now);
    block->ClearMoved();
    block->MoveBy(centre - now);
    return true;
}

bool MittelpunktVerschiebenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CBaustein* block = edit->FindInZeichnung(int(m_nId));
    if (block == nullptr) {
        return false;
    }
    block->GetCenter(m_Old);
    // The step is dropped only if both directions stay below the limit; a sufficient shift in x or
    // in y alone is enough to go on.
    if (std::fabs(m_New.x - m_Old.x) < kMinVersatz && std::fabs(m_New.y - m_Old.y) < kMinVersatz) {
        return false;
    }
    block->ClearMoved();
    block->MoveBy(m_New - m_Old);
    editor.SetModified(true);
    return true;
}

// The move is an argument and so is finished before ZurueckZumVorzustand is entered, which
// receives its success or failure. Redo works the same way with the new centre.
bool MittelpunktVerschiebenCommand::Undo(CVuqView* view) {
    return ZurueckZumVorzustand(view, MoveCentreTo(view, m_Old));
}

bool MittelpunktVerschiebenCommand::Redo(CVuqView* view) {
    return ZurueckZumVorzustand(view, MoveCentreTo(view, m_New));
}

// ---- one value of one line -------------------------------------------------------------

LinienWertCommand::LinienWertCommand(const CBaustein* block)
    : m_nId(UINT(CBaustein::GetId(block))) {}

// The line is looked up by its id each time and no pointer is kept, because other steps delete
// blocks and put clones with the same id in their place.
CBaustein* LinienWertCommand::Linie(CVuqView* view) const {
    CEdit_View* edit = AlsEditView(view);
    return edit != nullptr ? edit->FindInZeichnung(int(m_nId)) : nullptr;
}

// The frame for changing one value of one line. LiesAlt checks the kind of line, stores the old
// value and says whether the new one differs; only then does Setze write it. An unchanged value
// leaves no step in the history.
bool LinienWertCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CBaustein* block = edit->FindInZeichnung(int(m_nId));
    if (block == nullptr || !LiesAlt(block)) {
        return false;
    }
    Setze(view, true);
    editor.SetModified(true);
    return true;
}

// Setze with false writes the value LiesAlt stored, with true the new one, so Undo and Redo differ
// only in this switch.
bool LinienWertCommand::Undo(CVuqView* view) {
    return ZurueckZumVorzustand(view, Setze(view, false));
}

bool LinienWertCommand::Redo(CVuqView* view) {
    return ZurueckZumVorzustand(view, Setze(view, true));
}

// ---- the size of a rectangle or ellipse ------------------------------------------------

FormGroesseCommand::FormGroesseCommand(const CBaustein* block, double width, double height)
    : LinienWertCommand(block), m_dWidth(width), m_dHeight(height) {
    m_Name = kNameGroesse;
}

bool FormGroesseCommand::LiesAlt(CBaustein* block) {
    auto* shape = dynamic_cast<CHelplinePrimitivBS*>(block);
    if (shape == nullptr) {
        return false;
    }
    m_dOldWidth = shape->GetWidth();
    m_dOldHeight = shape->GetHeight();
    // Sizes are compared as whole numbers. Against an old width of 100, a new one of 100.4 rounds
    // to 100 and is no change, while 100.5 rounds to 101 and is. One differing side is enough.
    return std::lround(m_dWidth) != std::lround(m_dOldWidth) ||
           std::lround(m_dHeight) != std::lround(m_dOldHeight);
}

bool FormGroesseCommand::Setze(CVuqView* view, bool neu) {
    // The cast gives null both for a missing line and for one of another kind, so a single test
    // covers the two cases.
    auto* shape = dynamic_cast<CHelplinePrimitivBS*>(Linie(view));
    if (shape == nullptr) {
        return false;
    }
    // Both sides are written even when only one was changed; the other just gets its present
    // value.
    shape->SetWidth(neu ? m_dWidth : m_dOldWidth);
    shape->SetHeight(neu ? m_dHeight : m_dOldHeight);
    TexteNeu(shape);
    shape->DrawInWindow(AlsEditView(view), false);
    return true;
}

// ---- radius and angles of a circle ---------------------------------------------------------

namespace {

// Returns the block only if it is a plain circle line. Shapes are left out even when they call
// themselves circles, as their size is set through FormGroesseCommand.
CHelplineBaustein* AlsKreis(CBaustein* block) {
    CHelplineBaustein* line = AlsHelpline(block);
    return line != nullptr && line->IsCircle() && !line->IsShape() ? line : nullptr;
}

}  // namespace

KreisRadiusCommand::KreisRadiusCommand(const CBaustein* block, double radius)
    : LinienWertCommand(block), m_dNew(radius) {
    m_Name = kNameRadius;
}

bool KreisRadiusCommand::LiesAlt(CBaustein* block) {
    CHelplineBaustein* circle = AlsKreis(block);
    if (circle == nullptr) {
        return false;
    }
    m_dOld = circle->GetRadius();
    // A difference of exactly kMinAenderung doesn't count as a change yet.
    return std::fabs(m_dNew - m_dOld) > kMinAenderung;
}

bool KreisRadiusCommand::Setze(CVuqView* view, bool neu) {
    CHelplineBaustein* circle = AlsKreis(Linie(view));
    if (circle == nullptr) {
        return false;
    }
    circle->SetRadius(neu ? m_dNew : m_dOld);
    circle->ResetTransform();
    TexteNeu(circle);
    circle->DrawInWindow(AlsEditView(view), false);
    return true;
}

KreisWinkelCommand::KreisWinkelCommand(const CBaustein* block, double start, double end)
    : LinienWertCommand(block), m_dNewStart(start), m_dNewEnd(end) {
    m_Name = kNameKreiswinkel;
}

// Start and end angle form one step, and a change in either is enough. Here a difference equal to
// the tolerance already counts, unlike with the radius.
bool KreisWinkelCommand::LiesAlt(CBaustein* block) {
    CHelplineBaustein* circle = AlsKreis(block);
    if (circle == nullptr) {
        return false;
    }
    m_dOldStart = circle->GetStartAngle();
    m_dOldEnd = circle->GetEndwinkel();
    return std::fabs(m_dNewStart - m_dOldStart) >= kWinkelToleranz ||
           std::fabs(m_dNewEnd - m_dOldEnd) >= kWinkelToleranz;
}

bool KreisWinkelCommand::Setze(CVuqView* view, bool neu) {
    CHelplineBaustein* circle = AlsKreis(Linie(view));
    if (circle == nullptr) {
        return false;
    }
    circle->SetStartAngle(neu ? m_dNewStart : m_dOldStart);
    circle->SetEndAngle(neu ? m_dNewEnd : m_dOldEnd);
    // As with the radius, the transform is reset only after the new values are in, and the texts
    // and the drawing follow after that.
    circle->ResetTransform();
    TexteNeu(circle);
    circle->DrawInWindow(AlsEditView(view), false);
    return true;
}

// ---- corner radius and corner count ---------------------------------------------------

EckenradiusCommand::EckenradiusCommand(const CBaustein* block, double radius)
    : LinienWertCommand(block), m_dNew(radius) {
    m_Name = kNameRadius;
}

// Only rectangles have a corner radius here; any other block makes the cast fail and the step
// doesn't take place.
bool EckenradiusCommand::LiesAlt(CBaustein* block) {
    auto* rect = dynamic_cast<CHelplineRectBS*>(block);
    if (rect == nullptr) {
        return false;
    }
    m_dOld = rect->GetCornerRadius();
    return std::fabs(m_dNew - m_dOld) > kMinAenderung;
}

bool EckenradiusCommand::Setze(CVuqView* view, bool neu) {
    auto* rect = dynamic_cast<CHelplineRectBS*>(Linie(view));
    if (rect == nullptr) {
        return false;
    }
    rect->SetCornerRadius(neu ? m_dNew : m_dOld);
    TexteNeu(rect);
    rect->DrawInWindow(AlsEditView(view), false);
    return true;
}

EckenanzahlCommand::EckenanzahlCommand(const CBaustein* block, short count, int equilateral)
    : LinienWertCommand(block), m_nNew(count), m_bEquilateral(equilateral) {
    m_Name = kNameEckenanzahl;
}

bool EckenanzahlCommand::LiesAlt(CBaustein* block) {
    auto* polygon = dynamic_cast<CHelplineSymPolygonBS*>(block);
    if (polygon == nullptr) {
        return false;
    }
    m_nOld = polygon->GetCornerCount();
    // Counts are whole numbers, so they are compared exactly, without a tolerance.
    return m_nOld != m_nNew;
}

bool EckenanzahlCommand::Setze(CVuqView* view, bool neu) {
    auto* polygon = dynamic_cast<CHelplineSymPolygonBS*>(Linie(view));
    if (polygon == nullptr) {
        return false;
    }
    // The equilateral switch is fixed when the command is created and goes along with the old
    // count as well as with the new one.
    polygon->SetCornerCount(neu ? m_nNew : m_nOld, m_bEquilateral != 0);
    TexteNeu(polygon);
    polygon->DrawInWindow(AlsEditView(view), false);
    return true;
}

// ---- Gleichseitiges Vieleck ---------------------------------------------------------------

GleichseitigesVieleckCommand::GleichseitigesVieleckCommand(const CBaustein* block)
    : m_nId(UINT(CBaustein::GetId(block))) {
    m_Name = kNameGleichseitig;
}

// Serves Undo and Redo: it writes a stored size and sets the switch to match, without computing
// the proportions again.
bool GleichseitigesVieleckCommand::SetSize(CVuqView* view, float width, float height, bool on) {
    CEdit_View* edit = AlsEditView(view);
    auto* polygon = edit != nullptr
                        ? dynamic_cast<CHelplineSymPolygonBS*>(edit->FindInZeichnung(int(m_nId)))
                        : nullptr;
    if (polygon == nullptr) {
        return false;
    }
    polygon->SetWidth(width);
    polygon->SetHeight(height);
    edit->GetHelplineEditor().SetState(&m_Before);
    // Set after the editor's state, so that the value given here is the one that remains.
    SetGleichseitigSchalter(on);
    TexteNeu(polygon);
    return true;
}

// The new size isn't known beforehand, so the polygon is really fitted and then measured. If the
// size hardly moves, the old one is written back and no step remains.
bool GleichseitigesVieleckCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    auto* polygon = dynamic_cast<CHelplineSymPolygonBS*>(edit->FindInZeichnung(int(m_nId)));
    if (polygon == nullptr) {
        return false;
    }
    // Sizes are kept as float, the type SetSize takes, so the comparison below uses the same
    // values that Undo and Redo will write.
    m_fOldWidth = float(polygon->GetWidth());
    m_fOldHeight = float(polygon->GetHeight());
    polygon->FitProportions();
    m_fNewWidth = float(polygon->GetWidth());
    m_fNewHeight = float(polygon->GetHeight());
    if (std::fabs(m_fNewWidth - m_fOldWidth) < kMinAenderung &&
        std::fabs(m_fNewHeight - m_fOldHeight) < kMinAenderung) {
        // Nothing visible changed; the polygon keeps its old size exactly.
        polygon->SetWidth(m_fOldWidth);
        polygon->SetHeight(m_fOldHeight);
        return false;
    }
    polygon->DrawInWindow(edit, false);
    editor.SetModified(true);
    // Reached only after a real change; the early return above leaves the switch as it was.
    SetGleichseitigSchalter(true);
    TexteNeu(polygon);
    return true;
}

bool GleichseitigesVieleckCommand::Undo(CVuqView* view) {
    return SetSize(view, m_fOldWidth, m_fOldHeight, false);
}

bool GleichseitigesVieleckCommand::Redo(CVuqView* view) {
    return SetSize(view, m_fNewWidth, m_fNewHeight, true);
}

// ---- Farbe definieren --------------------------------------------------------------

LinienFarbeCommand::LinienFarbeCommand(COLORREF colour) : m_Colour(colour) {
    m_Name = kNameFarbe;
}

void LinienFarbeCommand::Record(CBaustein* block) {
    if (CGruppe* group = AlsGruppe(block)) {
        for (POSITION pos = group->GetChildren().GetHeadPosition(); pos != nullptr;) {
            Record(group->GetChildren().GetNextBaustein(pos));
        }
    } else if (CHelplineBaustein* line = AlsHelpline(block)) {
        m_Ids.Add(DWORD(line->GetId()));
        // The two arrays belong together: entry i of one is the line, entry i of the other its
        // colour. The old colour must be read before the next statement overwrites it.
        m_OldColours.Add(DWORD(line->GetLineColor()));
        line->SetLineColor(m_Colour);
    }
}

bool LinienFarbeCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    // Record only appends, so entries of an earlier run have to be cleared first.
    m_Ids.RemoveAll();
    m_OldColours.RemoveAll();
    CBausteinList blocks;
    // The selection of the drawing tool takes precedence. Without one, the marked blocks count,
    // provided the drawing level is being edited.
    if (edit->GetAnsichtZustand().toolCmd == kWerkzeugZeichnung && editor.HasSelection() != 0) {
        editor.GetSelection(&blocks);
    } else if (edit->GetEditLevel() == kEbeneZeichnung) {
        CBausteinList* marked = edit->GetMarkierteBausteine();
        for (POSITION pos = marked->GetHeadPosition(); pos != nullptr;) {
            blocks.AddTail(marked->GetNext(pos));
        }
    }
    for (POSITION pos = blocks.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = blocks.GetNextBaustein(pos);
        Record(block);
        // One update for each selected block, so a group is announced once and not line by line.
        CVuqView::BroadcastUpdate(edit, kHinweisEinBaustein, block);
    }
    // The list held only pointers to blocks of the drawing, which stay there.
    blocks.RemoveAll();
    editor.SetModified(true);
    return true;
}

bool LinienFarbeCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().SetState(&m_Before);
    for (INT_PTR i = 0; i < m_Ids.GetSize(); ++i) {
        // The ids may belong to lines inside groups, so the search is FindBaustein and not the
        // FindInZeichnung used elsewhere. A line that isn't found is passed over and the rest
        // still get their colours.
        if (CHelplineBaustein* line = AlsHelpline(edit->FindBaustein(int(m_Ids[i]), true))) {
            line->SetLineColor(COLORREF(m_OldColours[i]));
            CVuqView::BroadcastUpdate(edit, kHinweisEinBaustein, line);
        }
    }
    return true;
}

// Recolours the lines recorded by Do whatever is selected now, and leaves the stored old colours
// alone, so that Undo can still use them.
bool LinienFarbeCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().SetState(&m_Before);
    for (INT_PTR i = 0; i < m_Ids.GetSize(); ++i) {
        if (CHelplineBaustein* line = AlsHelpline(edit->FindBaustein(int(m_Ids[i]), true))) {
            line->SetLineColor(m_Colour);
            CVuqView::BroadcastUpdate(edit, kHinweisEinBaustein, line);
        }
    }
    return true;
}
