/*
 * Gives tests a fixture that owns one document and one fake view attached to it. A test writes
 * key, mouse-button and clock values into plain fields of the view, and the overrides hand them to
 * the code that asks. Helpers append lines, circles and rectangles straight to the document's
 * drawing list without running a command, so the undo history stays free of them. Other helpers
 * read back ids, selected points and stored bytes as plain vectors that a test can compare. The
 * drawing-line state lives outside the fixture, so it is reset before and after each test.
 */
#pragma once
// A design with drawing lines and a design view whose keys, mouse button,
// clock and rubber band a test sets; the view's help-line editor works on
// the document's drawing-line list.

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/ArchivHilfe.h"
#include "../../document/DocumentUmgebung.h"
#include "../undo/FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/hilfslinie/VektorLeser.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace helpline_test {

class HelplineView : public undo_test::FakeEditView {
public:
    bool shift = false;
    bool ctrl = false;
    bool links = false;
    DWORD tick = 0;
    int gummiband = -1;  // last ShowGummiband, -1 none

    BOOL IsShiftGedrueckt() const override { return shift ? TRUE : FALSE; }
    BOOL IsCtrlGedrueckt() const override { return ctrl ? TRUE : FALSE; }
    BOOL IsLinkeTasteGedrueckt() const override { return links ? TRUE : FALSE; }
    DWORD GetTickZeit() const override { return tick; }
    void ShowGummiband(bool show) override { gummiband = show ? 1 : 0; }
    // The traced outline a test prepared, appended to the drawing.
    CBaustein* TakeTracedOutlines() override {
        // Handed out once: the field is cleared here, so a second call returns null and appends
        // nothing.
        CBaustein* block = nachgezeichnet;
        nachgezeichnet = nullptr;
        if (block != nullptr) {
            GetZeichnung()->AddTail(block);
        }
        return block;
    }
    CBaustein* nachgezeichnet = nullptr;
};

class HelplineDesign : public DocumentUmgebung {
protected:
    HelplineDesign() {
        // The document is a member of the fixture, not a heap object, so MFC must not delete it
        // when its last view goes.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        // With an empty history, CanUndo reports only what the test itself ran.
        doc.GetUndoManager().Clear();
        view.werkzeug = kWerkzeugZeichnung;
        view.ebene = kEbeneZeichnung;
        ResetZeichenlinienZustand();
        SetHelplinesChanged(false);
    }
    ~HelplineDesign() override {
        // Runs while doc and view still exist, since members are destroyed after this body.
        doc.GetUndoManager().Clear();
        ResetZeichenlinienZustand();
    }

    CHelplineEditor& Editor() { return view.GetHelplineEditor(); }
    CBausteinList& Zeichnung() { return doc.GetZeichenlinien(); }
    CUndoManager& Undo() { return doc.GetUndoManager(); }
    bool Run(UndoCommand* command) { return view.ExecuteCommand(command); }

    // A polyline through absolute points, appended to the drawing.
    CHelplineBaustein* Linie(std::initializer_list<CFloatVect> points) {
        // Names the vector type so that the other overload is chosen; passing the list on as it is
        // would call this one again.
        return Linie(std::vector<CFloatVect>(points));
    }
    CHelplineBaustein* Linie(const std::vector<CFloatVect>& points) {
        CSFloatVectArray array;
        for (const CFloatVect& p : points) {
            array.Add(CSFloatVect(p, kArtGerade));
        }
        auto* line = new CHelplineBaustein();
        line->SetPolyline(array);
        Zeichnung().AddTail(line);
        return line;
    }
    CHelplineBaustein* Kreis(float x, float y, double radius) {
        auto* circle = new CHelplineBaustein();
        circle->SetCircle(x, y, radius);
        circle->RecalcExtents();
        Zeichnung().AddTail(circle);
        return circle;
    }
    // Built from one corner and then sized to the opposite one: Rechteck(100, 200, 50, 30) spans
    // (100, 200) to (150, 230).
    CHelplineRectBS* Rechteck(float x, float y, double w, double h) {
        auto* rect = new CHelplineRectBS();
        CHelplineEditorZustand spanne;
        rect->AddPoint(spanne, CFloatVect(x, y));
        rect->SizeTo(spanne, CFloatVect(float(x + w), float(y + h)));
        rect->DiscardState();
        Zeichnung().AddTail(rect);
        return rect;
    }

    // The drawing-line list as stored.
    std::vector<BYTE> Bytes() {
        return Speichere([this](CArchive& ar) { Zeichnung().Serialize(ar); });
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (POSITION pos = Zeichnung().GetHeadPosition(); pos != nullptr;) {
            // GetNextBaustein also moves pos on, which is why the loop header has no step.
            ids.push_back(Zeichnung().GetNextBaustein(pos)->GetId());
        }
        return ids;
    }
    // Ids in selection order, so a comparison checks the order too. Unlike pointers, ids still fit
    // when undo puts new objects in place of the lines.
    std::vector<int> AuswahlIds() {
        std::vector<int> ids;
        const CObList& sel = Editor().GetSelected();
        for (POSITION pos = sel.GetHeadPosition(); pos != nullptr;) {
            ids.push_back(static_cast<CBaustein*>(sel.GetNext(pos))->GetId());
        }
        return ids;
    }
    // A square around the point, as the pick rectangle of a click: Um(500, 0) gives left 490, top
    // -10, right 510, bottom 10. Fractions are cut off first.
    static CRect Um(float x, float y, int r = 10) {
        return CRect(LONG(x) - r, LONG(y) - r, LONG(x) + r, LONG(y) + r);
    }
    static std::vector<UINT> Punkte(const CHelplineBaustein* line) {
        std::vector<UINT> out;
        for (INT_PTR i = 0; i < line->GetSelectedPoints().GetSize(); ++i) {
            out.push_back(line->GetSelectedPoints()[i]);
        }
        return out;
    }
    // Absolute point i (-1 the last).
    static CSFloatVect P(const CHelplineBaustein* line, int i) {
        CSFloatVect p;
        line->GetPoint(p, i);
        return p;
    }

    // Declared before the view, so the view is destroyed first, while its document still exists.
    CEdit_Doc doc;
    HelplineView view;
};

}  // namespace helpline_test
