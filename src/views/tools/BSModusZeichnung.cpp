#include "views/tools/BSModusZeichnung.h"

#include <cmath>

#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/WinApp.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"
#include "views/tools/WerkzeugHilfen.h"

namespace {

constexpr double kZeichnungRaster = 15.0;
constexpr double kZeichnungPi = 3.14159265358979323846;
constexpr int kZeichnungRadRaste = 120;
// The point-input cross-hair.
constexpr UINT kZeichnungCursor = 127;
// The drawing commands of the keys.
constexpr UINT kZeichnungCmdGeschlossen = 33010;
constexpr UINT kZeichnungCmdGerade = 33011;
constexpr UINT kZeichnungCmdKurve = 33012;
constexpr UINT kZeichnungCmdVektorisieren = 33073;
// The editor's connection-type bits.
constexpr WORD kZeichnungArtGerade = 0x1;
constexpr WORD kZeichnungArtKurve = 0x2;

CEdit_View* ZeichnungsAnsicht(CView* view) {
    return dynamic_cast<CEdit_View*>(view);
}

bool ZeichnungTaste(int taste) {
    return (::GetKeyState(taste) & 0x8000) != 0;
}

void ZeichnungBefehl(UINT befehl) {
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_COMMAND, befehl, 0);
    }
}

}  // namespace

BSModusZeichnung::BSModusZeichnung() : BSModus(kWerkzeugZeichnung) {}

// ---- angle snapping

CFloatVect BSModusZeichnung::SnappeAuf15Grad(const CFloatVect& referenz, const CFloatVect& punkt) {
    const double dx = double(punkt.x) - referenz.x;
    const double dy = double(punkt.y) - referenz.y;
    const double laenge = std::hypot(dx, dy);
    if (laenge == 0) {
        return punkt;
    }
    double winkel = std::atan2(dy, dx) * 180.0 / kZeichnungPi;
    winkel = std::fmod(winkel + 360.0, 360.0);
    const double gerastert = std::floor((winkel + kZeichnungRaster / 2) / kZeichnungRaster) *
                             kZeichnungRaster * kZeichnungPi / 180.0;
    return CFloatVect(float(referenz.x + laenge * std::cos(gerastert)),
                      float(referenz.y + laenge * std::sin(gerastert)));
}

CFloatVect BSModusZeichnung::Fange(CHelplineEditor& editor, const CFloatVect& punkt,
                                   bool zumVorigen, bool hinzufuegen) {
    CHelplineBaustein* linie = editor.GetCurrent();
    const int index = editor.GetPointIndex();
    if (linie == nullptr || !linie->IsPolyline() || index < 0 || index >= linie->GetPointCount()) {
        return punkt;
    }
    int bezug = index;
    if (zumVorigen) {
        bezug = hinzufuegen ? index : index - 1;
    } else {
        bezug = index + 1;
    }
    CSFloatVect referenz;
    if (bezug < 0 || bezug >= linie->GetPointCount() || !linie->GetPoint(referenz, bezug)) {
        return punkt;
    }
    return SnappeAuf15Grad(CFloatVect(referenz.x, referenz.y), punkt);
}

CFloatVect BSModusZeichnung::Gefangen(CEdit_View* edit, const CFloatVect& punkt,
                                      bool hinzufuegen) {
    if (ZeichnungTaste('1')) {
        return Fange(edit->GetHelplineEditor(), punkt, true, hinzufuegen);
    }
    if (ZeichnungTaste('2')) {
        return Fange(edit->GetHelplineEditor(), punkt, false, hinzufuegen);
    }
    return punkt;
}

bool BSModusZeichnung::Faellig(CEdit_View* edit, UINT flags) {
    if ((flags & (MK_SHIFT | MK_CONTROL)) == 0) {
        return true;
    }
    // Moving whole lines or offsetting them is costly: one step per interval.
    const DWORD jetzt = edit->GetTickZeit();
    if (jetzt < m_nLetzterSchritt) {
        m_nLetzterSchritt = jetzt;
    }
    if (m_bSchrittGemacht != 0 && jetzt - m_nLetzterSchritt < CHelplineEditor::kSchrittAbstand) {
        return false;
    }
    m_nLetzterSchritt = jetzt;
    m_bSchrittGemacht = 1;
    return true;
}

// ---- buttons

void BSModusZeichnung::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    BSModus::OnLButtonDown(view, flags, pt);
    if (edit == nullptr) {
        return;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.SetDragRef(*pt);
    m_bSchrittGemacht = 0;
    if (editor.IsInsertMode()) {
        if (edit->IsFreihand()) {
            // A freehand stroke: it becomes points (or a new line) on release.
            edit->StartFreihandlinie(Gefangen(edit, *pt, true), false);
            g_nAktion = kZeichenPunkt;
            return;
        }
        if (editor.GetCurrent() == nullptr) {
            g_nAktion = kZeichenNeueLinie;
            edit->ExecuteCommand(new LinieErstellenCommand(*pt));
        } else {
            const CFloatVect punkt = Gefangen(edit, *pt, true);
            edit->ExecuteCommand(new LinienPunktEinfuegenCommand(punkt));
            g_nAktion = kZeichenPunkt;
        }
        InvalidateGanz(view);
        return;
    }
    CBaustein* getroffen = edit->PickZeichnung(*pt);
    if (getroffen == nullptr) {
        g_nAktion = kZeichenKeine;
        g_ptAktuell = *pt;
        if (HitGuideLine(view)) {
            GrabGuideLine(view, flags, pt);
            return;
        }
        g_nAktion = kZeichenGummiband;
    } else {
        g_nAktion = editor.HasSelection() != 0 ? kZeichenZiehen : kZeichenAusgewaehlt;
        StarteWerkzeugTimer(view, 50);
    }
    InvalidateGanz(view);
}

void BSModusZeichnung::OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    StoppeWerkzeugTimer(view);
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr && (g_nAktion == kZeichenZiehen || g_nAktion == kZeichenAusgewaehlt)) {
        edit->GetHelplineEditor().Finish(false);
        InvalidateGanz(view);
    }
    BSModus::OnLButtonDblClk(view, flags, pt);
}

BOOL BSModusZeichnung::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit == nullptr || !HatCapture(view)) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    const bool links = (flags & MK_LBUTTON) != 0;
    if (links && g_nAktion == kZeichenPunkt && edit->GetFreihandlinie().GetSize() > 0) {
        WerkzeugAutoScroll(view, *pt);
        edit->AddFreihandpunkt(*pt);
        g_ptAktuell = *pt;
        return SetCursor(view);
    }
    if (links && (g_nAktion == kZeichenZiehen || g_nAktion == kZeichenAusgewaehlt ||
                  g_nAktion == kZeichenPunkt)) {
        WerkzeugAutoScroll(view, *pt);
        if (editor.HasSelection() == 0) {
            g_nAktion = kZeichenKeine;
            return SetCursor(view);
        }
        const CFloatVect punkt = Gefangen(edit, *pt, g_nAktion == kZeichenPunkt);
        const bool neu = !(punkt == g_ptAktuell);
        g_ptAktuell = punkt;
        if (g_nAktion == kZeichenAusgewaehlt && !(punkt == g_ptDown)) {
            g_nAktion = kZeichenZiehen;
        }
        if (neu && g_nAktion != kZeichenAusgewaehlt && Faellig(edit, flags)) {
            // Merged into one step by the history, Ctrl offsets or scales.
            edit->ExecuteCommand(
                new LinienVerschiebenCommand(g_ptDown, g_ptAktuell, (flags & MK_CONTROL) != 0));
            InvalidateGanz(view);
        }
        return SetCursor(view);
    }
    if ((flags & MK_RBUTTON) != 0) {
        if (WerkzeugAutoScroll(view, *pt)) {
            m_nSchritt = 0;
        }
        g_ptAktuell = *pt;
        return SetCursor(view);
    }
    return BSModus::OnMouseMove(view, flags, pt);
}

void BSModusZeichnung::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    const bool capture = HatCapture(view) != FALSE;
    const int aktion = g_nAktion;
    BSModus::OnLButtonUp(view, flags, pt);
    if (edit == nullptr || !capture) {
        return;
    }
    StoppeWerkzeugTimer(view);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    switch (aktion) {
    case kZeichenGummiband: {
        CRect rahmen(int(g_ptDown.x), int(g_ptDown.y), int(g_ptAktuell.x), int(g_ptAktuell.y));
        rahmen.NormalizeRect();
        editor.SetRubberBand(true);
        CBaustein* gewaehlt = edit->PickZeichnungInRect(rahmen);
        editor.SetRubberBand(false);
        g_nAktion = gewaehlt != nullptr ? kZeichenAusgewaehlt : kZeichenKeine;
        break;
    }
    case kZeichenPunkt:
        if (edit->GetFreihandlinie().GetSize() > 0) {
            edit->AddFreihandpunkt(*pt);
            edit->EndeFreihandlinie();
            g_nAktion = kZeichenAusgewaehlt;
            break;
        }
        [[fallthrough]];
    case kZeichenZiehen:
    case kZeichenAusgewaehlt:
    case kZeichenNeueLinie:
        editor.DiscardSavedStates();
        g_nAktion = kZeichenAusgewaehlt;
        break;
    default:
        break;
    }
    InvalidateGanz(view);
}

void BSModusZeichnung::OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonDown(view, flags, pt);
    m_nSchritt = 1;
}

void BSModusZeichnung::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    StoppeWerkzeugTimer(view);
    if (m_nSchritt == 1 && ZeichnungsAnsicht(view) != nullptr) {
        m_nSchritt = 0;
        ZeigeParaBarAm(view, *pt, GetCmdId());
    }
}

BOOL BSModusZeichnung::OnMouseWheel(CView* view, UINT, short delta, const CFloatVect*) {
    if (delta <= -kZeichnungRadRaste) {
        OnKeyUp(view, 1);
    } else if (delta >= kZeichnungRadRaste) {
        OnKeyDown(view, 1);
    }
    return TRUE;
}

// ---- keys

void BSModusZeichnung::Cancel(CView* view) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr && HatCapture(view) &&
        (g_nAktion == kZeichenZiehen || g_nAktion == kZeichenAusgewaehlt)) {
        // A live point move still open is taken back and dropped.
        if (CEdit_Doc* doc = edit->GetEditDoc()) {
            doc->GetUndoManager().CancelLast(edit);
        }
    }
    g_nAktion = kZeichenKeine;
    StoppeWerkzeugTimer(view);
    BSModus::Cancel(view);
}

void BSModusZeichnung::Schritt(CView* view, int richtung, bool ganz) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    CHelplineEditor* editor = edit == nullptr ? nullptr : &edit->GetHelplineEditor();
    CHelplineBaustein* linie = editor == nullptr ? nullptr : editor->GetCurrent();
    if (linie != nullptr && (g_nAktion == kZeichenZiehen || g_nAktion == kZeichenAusgewaehlt)) {
        if (ganz) {
            richtung < 0 ? linie->FirstPoint(*editor) : linie->LastPoint(*editor);
        } else {
            richtung < 0 ? linie->PreviousPoint(*editor) : linie->NextPoint(*editor);
        }
        InvalidateGanz(view);
    }
    ::ReleaseCapture();
}

void BSModusZeichnung::OnKeyLeft(CView* view, BOOL home) {
    Schritt(view, -1, home != FALSE);
}

void BSModusZeichnung::OnKeyRight(CView* view, BOOL end) {
    Schritt(view, 1, end != FALSE);
}

void BSModusZeichnung::OnKeyUp(CView* view, int) {
    Schritt(view, -1, false);
}

void BSModusZeichnung::OnKeyDown(CView* view, int) {
    Schritt(view, 1, false);
}

BOOL BSModusZeichnung::OnChar(CView* view, UINT ch) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit == nullptr) {
        return FALSE;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    switch (ch) {
    case 8:
        Delete(view, FALSE);
        return TRUE;
    case 13:
        if (editor.IsInsertMode()) {
            editor.Finish(false);
            InvalidateGanz(view);
        }
        return FALSE;
    case ' ':
        if ((g_nAktion == kZeichenZiehen || g_nAktion == kZeichenAusgewaehlt) &&
            editor.GetCurrent() != nullptr) {
            CFloatVect mitte;
            editor.GetCurrent()->GetCenter(mitte);
            ZentriereAnsichtAuf(view, mitte);
        }
        return TRUE;
    case 'C':
    case 'c':
        ZeichnungBefehl(kZeichnungCmdGeschlossen);
        return TRUE;
    case 'F':
    case 'f':
        edit->SetFreihand(!edit->IsFreihand());
        return TRUE;
    case 'G':
    case 'g':
        ZeichnungBefehl((editor.GetKind() & kZeichnungArtGerade) != 0 ? kZeichnungCmdKurve
                                                                       : kZeichnungCmdGerade);
        return TRUE;
    case 'K':
    case 'k':
        ZeichnungBefehl((editor.GetKind() & kZeichnungArtKurve) != 0 ? kZeichnungCmdGerade
                                                                      : kZeichnungCmdKurve);
        return TRUE;
    case 'V':
    case 'v':
        if (CWnd* main = AfxGetMainWnd()) {
            main->PostMessage(WM_COMMAND, kZeichnungCmdVektorisieren, 0);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- the clipboard commands

void BSModusZeichnung::Delete(CView* view, BOOL cut) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr) {
        if (cut ? CanCut(view) : CanDelete(view)) {
            edit->ExecuteCommand(new LinienLoeschenCommand(cut != FALSE));
            InvalidateGanz(view);
        }
    }
    ::ReleaseCapture();
}

BOOL BSModusZeichnung::CanDelete(CView* view) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    return edit != nullptr && edit->GetHelplineEditor().CanDelete() ? TRUE : FALSE;
}

void BSModusZeichnung::Copy(CView* view) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr && CanCopy(view)) {
        LeereZeichnungsAblage();
        CObList& ablage = GetZeichnungsAblage();
        CObList linien;
        edit->GetHelplineEditor().GetSelection(&linien);
        for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
            if (CBaustein* kopie = CBaustein::Clone(static_cast<CBaustein*>(linien.GetNext(pos)))) {
                ablage.AddTail(kopie);
            }
        }
    }
    ::ReleaseCapture();
}

BOOL BSModusZeichnung::CanCopy(CView* view) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    return edit != nullptr && edit->GetHelplineEditor().HasSelection() != 0 ? TRUE : FALSE;
}

BOOL BSModusZeichnung::Paste(CView* view, BOOL dreiPunkt) {
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr && CanPaste(view)) {
        edit->ExecuteCommand(new LinienEinfuegenCommand());
        InvalidateGanz(view);
    }
    return BSModus::Paste(view, dreiPunkt);
}

BOOL BSModusZeichnung::CanPaste(CView* view) {
    return ZeichnungsAnsicht(view) != nullptr && !GetZeichnungsAblage().IsEmpty() ? TRUE : FALSE;
}

void BSModusZeichnung::Duplicate(CView* view) {
    if (CEdit_View* edit = ZeichnungsAnsicht(view)) {
        edit->ExecuteCommand(new LinienDuplizierenCommand());
        InvalidateGanz(view);
    }
    BSModus::Duplicate(view);
}

BOOL BSModusZeichnung::SetCursor(CView* view) {
    CWnd* capture = CWnd::GetCapture();
    if (capture != nullptr && capture != view) {
        return FALSE;
    }
    CEdit_View* edit = ZeichnungsAnsicht(view);
    if (edit != nullptr && !edit->GetHelplineEditor().IsInsertMode() && HitGuideLine(view)) {
        return TRUE;
    }
    ZeigeCursor(kZeichnungCursor);
    return TRUE;
}
