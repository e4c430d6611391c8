#pragma once
// What the document and its undo history ask of the design view, whose class
// lives a layer higher: telling a design view among the document's views,
// its tool state around an undo step, its printed page and the start/end
// undo command. The views install these when they link in, so the document
// never includes a view header; until then a document has no design view.

class CPoint;
class CView;
class CVuqView;
class CWnd;
class QPaintDevice;
class UndoCommand;
struct UndoToolState;

struct AnsichtZugang {
    // The view as a design view, null when it is another kind.
    CVuqView* (*alsDesignAnsicht)(CView* view) = nullptr;
    // The design view as the window a dialog it opens belongs to.
    CWnd* (*alsFenster)(CVuqView& view) = nullptr;
    UndoToolState (*getZustand)(const CVuqView& view) = nullptr;
    void (*setZustand)(CVuqView& view, const UndoToolState* state) = nullptr;
    // Paints the view's design on a page; false when nothing was painted.
    bool (*druckeSeite)(CVuqView& view, QPaintDevice& seite) = nullptr;
    // The undo command that sets the design's start and end rules.
    UndoCommand* (*startEndBefehl)(short startModus, short endModus, const CPoint& ersterPunkt,
                                   const CPoint& zweiterPunkt) = nullptr;
};

// The installed access; every member null before the views install theirs.
const AnsichtZugang& GetAnsichtZugang();
void SetAnsichtZugang(const AnsichtZugang& zugang);
