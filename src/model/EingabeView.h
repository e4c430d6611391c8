#pragma once
// What the element input context needs of the view that owns it: its window
// (invalidating, design-to-device conversion, the deferred refresh timer),
// its document (update hints to all views, the modified flag, the design),
// its modes (rubber band, coordinate editing) and the state of the Ctrl and
// Alt keys. The design views and the alphabet editor view implement it; a
// context without an owning view does without.

#include <cstdint>

#include "geometry/FloatRect.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CBausteinList;
class CBaustein;
class CDarstellungsKontext;
class CDC;
class CDataObject;
class CDatenBaustein;
class CDesignEinstellungen;
class CDesignInfo;
class CEingabeKontext;
class CObject;

// The timer with which a design view refreshes itself after the input
// command changed (10 ms, started only when not running).
constexpr UINT kRefreshTimerId = 1152;
constexpr UINT kRefreshTimerMs = 10;

// Update hints the context broadcasts.
enum UpdateHint : int {
    kHintBaustein = 1,  // redraw the block given with the hint
    kHintRegion = 6,    // repaint the region given with the hint
};

class CEingabeView {
public:
    virtual ~CEingabeView() = default;

    // ---- the window
    // The whole window, with the background erased.
    virtual void InvalidateView() = 0;
    // A rectangle of the window in device units.
    virtual void InvalidateRect(const CRect& rect) = 0;
    // A rectangle in design coordinates as device pixels of the window.
    virtual CRect LogicalToClient(const CFloatRect& rect) const = 0;
    // Starts the deferred refresh timer (kRefreshTimerId) unless it runs.
    virtual void StartRefreshTimer() = 0;

    // ---- the document
    // Passes a hint to every view of the document.
    virtual void UpdateAllViews(int hint, CObject* hintObject) = 0;
    // The same with a data block as the hint's object.
    virtual void UpdateAllViewsBaustein(int hint, CDatenBaustein* block) = 0;
    virtual void SetModifiedFlag(BOOL modified) = 0;
    // The design shown; null when the document is no design.
    virtual const CDesignInfo* GetDesign() const = 0;

    // ---- modes
    // FALSE for a design view; the alphabet editor view answers TRUE.
    virtual BOOL IsAlphabetView() const = 0;
    // The design view edits coordinates (not raw stitch data).
    virtual BOOL IsKoordinatenModus() const = 0;
    virtual BOOL IsGummibandModus() const = 0;
    // The view's rubber band follows a changed insert mode.
    virtual void RefreshGummiband() = 0;
    // The letter object the alphabet editor edits; null in a design view.
    virtual CDataObject* GetBuchstabenObjekt() const = 0;

    // ---- keys, as the mouse tools see them
    virtual BOOL IsCtrlGedrueckt() const = 0;
    virtual BOOL IsAltGedrueckt() const = 0;

    // ---- settings that follow the design
    // The settings of the view's design, or null where its document has
    // none and the program's settings apply.
    virtual const CDesignEinstellungen* GetDesignEinstellungen() const { return nullptr; }
    // ---- the element
    // A context made the block its current one; the view shows the block
    // bar when the context is its own.
    virtual void NotifyElementBlock(const CEingabeKontext* /*context*/, CDatenBaustein* /*block*/) {}

    // ---- drawing the element and the bar's lists
    // The letter block the alphabet editor edits; null in a design view.
    virtual CDatenBaustein* GetBuchstabenBlock() const { return nullptr; }
    virtual COLORREF GetHintergrundFarbe() const { return RGB(255, 255, 255); }
    // The display flags the view draws its design with.
    virtual DWORD GetDisplayFlags() const { return 0; }
    // A device context of the window mapped from design coordinates, with
    // the design's palette realised; null when the window has none. Given
    // back with ReleaseElementDC.
    virtual CDC* GetElementDC() { return nullptr; }
    virtual void ReleaseElementDC(CDC* /*dc*/) {}
    // The sequin settings of the document (or the program's) into a
    // drawing context.
    virtual void PreparePailletten(CDarstellungsKontext* /*context*/) {}
    // The stitch-programming bar, when it is the main frame's parameter
    // bar, refills its stitch-type lists for the input command.
    virtual void RefillStichartListen(uint16_t /*command*/) {}

    // ---- help-line editing
    // The Shift key, as the help-line picking sees it.
    virtual BOOL IsShiftGedrueckt() const { return FALSE; }
    // The mouse cursor is inside the window: the rubber band of a line
    // being input follows it.
    virtual BOOL IsMausImFenster() const { return TRUE; }
    // The left button is held down while the view's edit type is drawing:
    // the point markers wait until it is let go.
    virtual BOOL IsZeichnenGedrueckt() const { return FALSE; }
    // Re-renders a rectangle (device units) in the view's off-screen image;
    // a view without one repaints it.
    virtual void InvalidateDIB(const CRect& rect) { InvalidateRect(rect); }

    // ---- the element's block running empty
    // The design as the input context changes it (a block that input
    // emptied leaves it); null where the view lets no block go.
    virtual CDesignInfo* GetDesignZumAendern() { return nullptr; }
    // The selected blocks, which must not keep a deleted one; null when the
    // view selects none.
    virtual CBausteinList* GetMarkierteListe() { return nullptr; }
    // The mouse tools' shared action becomes idle (0): what they were
    // dragging is gone.
    virtual void SetAktionIdle() {}
    // The alphabet editor makes its letter object anew when input emptied it.
    virtual void ErneuereBuchstabenObjekt() {}
    // ---- blocks that changed outside a command
    // The block is redrawn when the view next refreshes (a re-laid text).
    virtual void QueueChangedBlock(CBaustein* /*block*/) {}
};

// The design view of the active frame, null when there is none. The shell
// provides the lookup when it starts; until then there is no active view.
CEingabeView* GetActiveVuqView();
void SetActiveVuqViewLookup(CEingabeView* (*lookup)());
