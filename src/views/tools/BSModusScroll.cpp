// Automatic scrolling while a drag leaves the client area.
#include <algorithm>

#include "model/WerkzeugZustand.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/docview/View.h"
#include "shell/shell/AutoScrollWerte.h"
#include "views/basis/VuqView.h"
#include "views/basis/WerkzeugView.h"
#include "views/schablone/SchabloneView.h"
#include "views/tools/BSModus.h"
#include "views/tools/LinealRahmen.h"

namespace {

// How far past the point (or the text field) the view scrolls, pixels.
constexpr int kScrollRand = 10;
// The step is Weg x Zeit / kScrollTeiler units.
constexpr UINT kScrollTeiler = 500;

// Each direction is its own bit, so one int can hold a horizontal and a vertical direction at
// once, and masking a pair tells whether that axis has been decided.
enum ScrollRichtung : int {
    kLinks = 1,
    kRechts = 2,
    kOben = 4,
    kUnten = 8,
};

// The view converts rectangles, so the point travels as one without extent and its upper left
// corner is taken.
CPoint ZuClient(CVuqView* view, const CFloatVect& p) {
    const CRect r = view->LogicalToClient(CFloatRect(p.x, p.y, p.x, p.y));
    return CPoint(r.left, r.top);
}

// dx and dy are the fixed steps for timer scrolling, while ziel is the target for a jump. An axis
// that needs no scrolling keeps the client corner in ziel and so adds nothing.
struct Schritt {
    int dx = 0;
    int dy = 0;
    CPoint ziel;
    int richtung = 0;
};

// One axis: where a coordinate outside [lo, hi] wants the view to go.
void Achse(int loWert, int hiWert, int lo, int hi, int s, int& delta, LONG& ziel, int& richtung,
           int kleiner, int groesser) {
    // The low side is tested first and wins when both ends stick out.
    if (loWert < lo) {
        delta = -s;
        ziel = loWert - kScrollRand;
        richtung |= kleiner;
    } else if (hiWert > hi) {
        delta = s;
        // With a client range of 0 to 200 and a point at 230 this gives 40. Scrolling by 40 brings
        // the point to 190, ten pixels inside the edge.
        ziel = hiWert - hi + lo + kScrollRand;
        richtung |= groesser;
    }
}

}  // namespace

UINT BSModus::GetAutoScrollIntervall() {
    const UINT zeit = GetAutoScrollZeit();
    return zeit < 1 ? kAutoScrollZeitVorgabe : zeit;
}

// The product is divided in whole numbers. A distance of 20 and a time of 50 give 2; products
// below 500 would give 0 and stall the scrolling, so the step is at least 1.
int BSModus::GetAutoScrollStep() {
    return int(std::max(1u, GetAutoScrollWeg() * GetAutoScrollIntervall() / kScrollTeiler));
}

// Answers FALSE when the view is unsuitable or nothing lies outside the client area, and TRUE
// after a scroll.
BOOL BSModus::AutoScrollStep(CView* view, CPoint ptLogical, BOOL timer) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    CWerkzeugView* werkzeug = Werkzeug(view);
    if (vuq == nullptr || werkzeug == nullptr) {
        return FALSE;
    }
    CRect client;
    view->GetClientRect(&client);
    const int s = GetAutoScrollStep();
    Schritt schritt;
    schritt.ziel = CPoint(client.left, client.top);
    // A template view keeps its current text field in sight first.
    if (view->IsKindOf(RUNTIME_CLASS(CSchabloneView)) && g_nAktion != kAktionRahmen) {
        const CRect feld = werkzeug->GetTextfeldRect(ptLogical);
        if (!feld.IsRectEmpty()) {
            CRect r = vuq->LogicalToClient(CFloatRect(float(feld.left), float(feld.top),
                                                      float(feld.right), float(feld.bottom)));
            r.NormalizeRect();
            // A field as wide as the client area can't fit in sight, so on that axis the pointer
            // decides below. Height is treated the same way.
            if (r.Width() < client.Width()) {
                Achse(r.left, r.right, client.left, client.right, s, schritt.dx, schritt.ziel.x,
                      schritt.richtung, kLinks, kRechts);
            }
            if (r.Height() < client.Height()) {
                Achse(r.top, r.bottom, client.top, client.bottom, s, schritt.dy, schritt.ziel.y,
                      schritt.richtung, kOben, kUnten);
            }
        }
    }
    const CPoint p = ZuClient(vuq, CFloatVect(float(ptLogical.x), float(ptLogical.y)));
    // The pointer decides just the axes that the text field left open.
    if ((schritt.richtung & (kLinks | kRechts)) == 0) {
        Achse(p.x, p.x, client.left, client.right, s, schritt.dx, schritt.ziel.x, schritt.richtung,
              kLinks, kRechts);
    }
    if ((schritt.richtung & (kOben | kUnten)) == 0) {
        Achse(p.y, p.y, client.top, client.bottom, s, schritt.dy, schritt.ziel.y, schritt.richtung,
              kOben, kUnten);
    }
    if (schritt.richtung == 0) {
        return FALSE;
    }
    CPoint position = werkzeug->GetScrollPosition();
    // Timer ticks move by the even step; other calls make up the whole overshoot at once.
    if (timer) {
        position += CSize(schritt.dx, schritt.dy);
    } else {
        position += CSize(schritt.ziel.x - client.left, schritt.ziel.y - client.top);
    }
    if (auto* rahmen = dynamic_cast<CLinealRahmen*>(view->GetParentFrame())) {
        rahmen->InvalidateLineale();
    }
    // UpdateWindow paints before it returns, so the flag covers both the scrolling and the repaint
    // that follows from it.
    werkzeug->SetSelbstScrollen(TRUE);
    werkzeug->ScrollToPosition(position);
    vuq->InvalidateView();
    view->UpdateWindow();
    werkzeug->SetSelbstScrollen(FALSE);
    return TRUE;
}
