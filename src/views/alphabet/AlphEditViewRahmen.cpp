// The letter's frame lines as handles: which line a point hits, the drag's
// preview and the undoable step of a drop.
#include <cmath>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "views/alphabet/AlphEditView.h"
#include "views/undo/punch/BuchstabeCommand.h"

namespace {

// Turns a point near the letter's frame into a handle code, and a drag of that handle into a
// preview and then a command. HitTestHandle picks the code, DragFrame stores code and offset for
// the drawing, and DropFrame ends the preview and runs the matching command. The letter is not
// changed by the first two. The two helpers here compare with a tolerance, which HitTestHandle
// takes from GetGriffRadius.
bool AlphNahe(double a, double b, double radius) {
    return std::fabs(a - b) <= radius;
}

// The ends may come in either order: for v = -1, a = 10, b = 0 and a radius of 2 the range is -2
// to 12, so v lies inside.
bool AlphZwischen(double v, double a, double b, double radius) {
    return v >= std::min(a, b) - radius && v <= std::max(a, b) + radius;
}

}  // namespace

double CAlphEditView::GetGriffRadius() {
    const CRect r = GetHitRect(CFloatVect(0, 0));
    // Half the width of the hit rectangle, but at least one design unit: a width of 6 gives 3, a
    // width of 1 gives 1.
    return std::max(1.0, std::abs(r.Width()) / 2.0);
}

// The metric lines are the handles while no element is edited; with one,
// the base and ascender lines stretch the content to themselves, and the
// content box's edges distort it.
int CAlphEditView::HitTestHandle(CFloatVect pt) {
    int code = kGriffKeiner;
    CAlphEditDoc* doc = GetDocument();
    AktuellerBuchstabe* b = doc != nullptr ? doc->GetAktuellerBuchstabe() : nullptr;
    // While the letter is being moved every point counts as its handle, wherever it lies.
    if (m_bVerschieben) {
        code = kGriffBuchstabe;
    } else if (b != nullptr) {
        const double r = GetGriffRadius();
        const bool element = m_pKontext->GetBlock() != nullptr;
        const CFloatVect p = b->GetPosition();
        CFloatRect box;
        const bool mitBox = InhaltsBox(box);
        // The box does not promise which of Top and Bottom is larger, so the two are sorted before
        // the upper and lower edge are told apart.
        const double boxU = mitBox ? std::min(box.Top(), box.Bottom()) : 0;
        const double boxO = mitBox ? std::max(box.Top(), box.Bottom()) : 0;
        // The first match wins, so where lines cross, the base line goes before the ascender line,
        // these before the widths, and the box edges come last. A metric line is hit along its
        // whole length, since only one coordinate is compared; a box edge also needs the point
        // between its ends.
        if (AlphNahe(pt.y, p.y + b->GetGrundlinie(), r)) {
            code = element ? kGriffGrundlinieStrecken : kGriffGrundlinie;
        } else if (AlphNahe(pt.y, p.y + b->GetOberlaenge(), r)) {
            code = element ? kGriffOberlaengeStrecken : kGriffOberlaenge;
        } else if (!element && AlphNahe(pt.x, p.x + b->GetVorbreite(), r)) {
            code = kGriffVorbreite;
        } else if (!element && AlphNahe(pt.x, p.x + b->GetNachbreite(), r)) {
            code = kGriffNachbreite;
        } else if (mitBox && AlphZwischen(pt.x, box.Left(), box.Right(), r) && AlphNahe(pt.y, boxO, r)) {
            code = kGriffObenVerzerren;
        } else if (mitBox && AlphZwischen(pt.x, box.Left(), box.Right(), r) && AlphNahe(pt.y, boxU, r)) {
            code = kGriffUntenVerzerren;
        } else if (mitBox && AlphZwischen(pt.y, boxU, boxO, r) && AlphNahe(pt.x, box.Left(), r)) {
            code = kGriffLinksVerzerren;
        } else if (mitBox && AlphZwischen(pt.y, boxU, boxO, r) && AlphNahe(pt.x, box.Right(), r)) {
            code = kGriffRechtsVerzerren;
        }
    }
    // The hit test also sets the crosshair: it disappears over a handle and comes back elsewhere.
    m_nFadenkreuz = code != kGriffKeiner ? kFadenkreuzKeines : kWerkzeugAlphabet;
    return code;
}

void CAlphEditView::DragFrame(int code, CFloatVect offset) {
    if (!IsBuchstabeGeladen()) {
        return;
    }
    m_nZiehCode = code;
    m_ZiehWeg = offset;
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
}

BOOL CAlphEditView::DropFrame(int code, CFloatVect offset) {
    // The preview is ended before anything can return, so a drop that yields no command leaves no
    // drag lines behind.
    const int gezogen = m_nZiehCode;
    m_nZiehCode = kGriffKeiner;
    if (gezogen != kGriffKeiner && m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
    if (!IsBuchstabeGeladen()) {
        return FALSE;
    }
    UndoCommand* befehl = nullptr;
    // The parameter decides, not the stored drag code. Horizontal lines use only the offset's y,
    // vertical ones only its x, and the whole letter takes both.
    switch (code) {
        case kGriffBuchstabe: befehl = new BuchstabeVerschiebenCommand(offset); break;
        case kGriffGrundlinie: befehl = new GrundlinieCommand(offset.y); break;
        case kGriffOberlaenge: befehl = new OberlaengeCommand(offset.y); break;
        case kGriffOberlaengeStrecken: befehl = new OberlaengeStreckenCommand(offset.y); break;
        case kGriffVorbreite: befehl = new VorbreiteCommand(offset.x); break;
        case kGriffGrundlinieStrecken: befehl = new GrundlinieStreckenCommand(offset.y); break;
        case kGriffNachbreite: befehl = new NachbreiteCommand(offset.x); break;
        case kGriffObenVerzerren: befehl = new VerzerrenObenCommand(offset.y); break;
        case kGriffUntenVerzerren: befehl = new VerzerrenUntenCommand(offset.y); break;
        case kGriffLinksVerzerren: befehl = new VerzerrenLinksCommand(offset.x); break;
        case kGriffRechtsVerzerren: befehl = new VerzerrenRechtsCommand(offset.x); break;
        default: return FALSE;
    }
    return ExecuteCommand(befehl) ? TRUE : FALSE;
}
