/*
 * Replaces the real surroundings of a tool with windows whose answers a test sets as plain public
 * fields and whose log it reads afterwards. The frame is created first, with its rulers as
 * children; the view is then created inside a parent window and attached to a document. A call
 * from a tool arrives at an override in FakeViewT, which either returns one of those fields or
 * notes the call in Protokoll. ZuClient and Abbilden rest on the same three constants, so expected
 * pixels and drawn pixels agree only as long as both use them.
 */
#pragma once
// Design views for the tool tests: a fake design view and a fake alphabet
// view derived from the view classes, with the tools' side recorded (whole
// and partial invalidations, timer stops, commands, scrolling), inside a
// frame whose two rulers record the messages they get. Design coordinates
// map to client pixels as (100 + 2x, 400 - 2y), both in the view's own
// conversion and in the mapping it prepares for a drawing context.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "document/EditDoc.h"
#include "model/gummiband/Gummiband.h"
#include "platform/gdi/DC.h"
#include "platform/ui/UiState.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/WerkzeugView.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"
#include "views/tools/LinealRahmen.h"

namespace views_test {

// With these values design (400, 100) is client (900, 200); tests state pixel positions worked out
// from them, so a change here shifts those too.
constexpr int kUrsprungX = 100;
constexpr int kUrsprungY = 400;
constexpr int kMassstab = 2;

inline CPoint ZuClient(const CFloatVect& p) {
    // Rounds to the nearest pixel instead of cutting off: y = 100.6 gives 198.8 and so 199.
    return CPoint(int(std::lround(kUrsprungX + kMassstab * p.x)),
                  int(std::lround(kUrsprungY - kMassstab * p.y)));
}

// The view's drawing mapping on a context.
inline void Abbilden(CDC& dc) {
    // The mode has to be set before the extents, which the fixed mapping modes ignore.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(0, 0);
    dc.SetWindowExt(1, 1);
    dc.SetViewportOrg(kUrsprungX, kUrsprungY);
    // The negative y extent turns the axis over, so design y grows upwards while client y grows
    // downwards.
    dc.SetViewportExt(kMassstab, -kMassstab);
}

// A window that keeps every message it is sent.
class AufzeichnendesFenster : public CWnd {
public:
    struct Nachricht {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Nachricht> nachrichten;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Just the left press is kept, and answered here without passing it on; other messages go
        // to CWnd unrecorded.
        if (message == WM_LBUTTONDOWN) {
            nachrichten.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FakeRahmen : public CFrameWnd, public CLinealRahmen {
public:
    // The index is tied to GetLineal, which picks 0 for a horizontal ruler and 1 otherwise.
    AufzeichnendesFenster lineale[2];  // 0 horizontal, 1 vertical
    int linealRepaints = 0;
    // The frame's window must exist before the rulers, which are its children. FALSE comes back as
    // soon as one of the windows cannot be created.
    BOOL Erzeuge() {
        if (!CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, 0)) {
            return FALSE;
        }
        return lineale[0].Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 900, 20), this, 1) &&
               lineale[1].Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 20, 700), this, 2);
    }
    int idleAnfragen = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The request is counted and still passed on, so the frame handles it as usual.
        if (message == WM_SETMESSAGESTRING && wParam == AFX_IDS_IDLEMESSAGE) {
            ++idleAnfragen;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    CWnd* GetLineal(BOOL horizontal) override { return &lineale[horizontal ? 0 : 1]; }
    void InvalidateLineale() override { ++linealRepaints; }
};

// What the tools do to a view, recorded.
struct Protokoll {
    // Nothing here sets the counters back; a test that reuses a view compares differences or
    // clears a list itself.
    int ganzeInvalidierungen = 0;
    std::vector<CRect> rechtecke;
    int toolTimerStops = 0;
    int scrollTimerStops = 0;
    // Command ids in the order they arrived, without the notification code.
    std::vector<UINT> befehle;
    std::vector<CPoint> scrollPositionen;
    std::vector<CFloatVect> statusPunkte;
    int bandErneuerungen = 0;
    int markenGezeichnet = 0;
};

// The tools' side and the element input's view for a view class (the
// design view is a tool view of its own, hence the shared base).
template <class ViewBase>
class FakeViewT : public ViewBase, public virtual CWerkzeugView {
public:
    Protokoll log;
    CGummiband band;
    CEdit_Doc* doc = nullptr;
    // What the view answers.
    COLORREF kontrast = RGB(200, 0, 0);
    CFloatVect cursor;
    BOOL linien = TRUE;
    BOOL hilfslinien = TRUE;
    double zoom = 1.0;
    // These fields are the view's answers to the tool's questions; setting one stands for the
    // state a real view would have to be brought into.
    BOOL autoScrollAntwort = FALSE;
    BOOL bandVeraltet = FALSE;
    CPoint scrollPosition;
    CRect textfeld;
    BOOL alt = FALSE;
    DWORD anzeigeFlags = 0;

    // Ties the band to this view from the start, since the band asks its view for colour and
    // cursor.
    FakeViewT() { band.SetView(this); }

    // Returns FALSE if the window could not be created; by then the view is already attached to
    // the document.
    BOOL Erzeuge(CWnd* parent, CEdit_Doc* document) {
        doc = document;
        // Attached before the window is made, so that the view has its document during the
        // creation messages.
        document->AddView(this);
        // 820 - 20 by 620 - 20 without a border gives the client area of 800 x 600 that the scroll
        // tests count on.
        return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(20, 20, 820, 620),
                            parent, 100);
    }

    // ---- the platform view
    void OnDraw(CDC*) override {}
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        // The low word holds the command id. TRUE reports it as handled, so the command itself is
        // never carried out.
        log.befehle.push_back(UINT(LOWORD(wParam)));
        return TRUE;
    }

    // ---- the element input's view
    void InvalidateView() override { ++log.ganzeInvalidierungen; }
    void InvalidateRect(const CRect& rect) override { log.rechtecke.push_back(rect); }
    CRect LogicalToClient(const CFloatRect& rect) const override {
        CRect r(ZuClient(CFloatVect(rect.Left(), rect.Top())),
                ZuClient(CFloatVect(rect.Right(), rect.Bottom())));
        // Turning y over can leave top below bottom: design y 0 and 10 become 400 and 380.
        // Normalizing puts the edges back in order.
        r.NormalizeRect();
        return r;
    }
    void StartRefreshTimer() override {}
    BOOL IsKoordinatenModus() const override { return FALSE; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override { ++log.bandErneuerungen; }
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    DWORD GetDisplayFlags() const override { return anzeigeFlags; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return alt; }

    // ---- the design view base
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{0, 0}; }
    void SetToolCmd(int) override {}

    // ---- the band's view
    COLORREF GetKontrastFarbe() const override { return kontrast; }
    CFloatVect GetCursorPoint() const override { return cursor; }
    BOOL ZeigtGummibandLinien() const override { return linien; }

    // ---- the tools' view
    CGummiband* GetGummiband() override { return &band; }
    BOOL IsGummibandVeraltet() const override { return bandVeraltet; }
    void DrawEingabeMarken(CDC*) override { ++log.markenGezeichnet; }
    void StopToolTimer() override { ++log.toolTimerStops; }
    void StopAutoScrollTimer() override { ++log.scrollTimerStops; }
    // The point is ignored; the answer is whatever the test has set, and nothing scrolls.
    BOOL AutoScrollAt(CPoint) override { return autoScrollAntwort; }
    CPoint GetScrollPosition() const override { return scrollPosition; }
    void ScrollToPosition(CPoint position) override {
        // Only the number changes, no window content moves. It is stored as well as listed, so
        // GetScrollPosition gives the next step its starting point.
        scrollPosition = position;
        log.scrollPositionen.push_back(position);
    }
    void SetSelbstScrollen(BOOL) override {}
    CRect GetTextfeldRect(CPoint) const override { return textfeld; }
    void UpdateStatusPane(const CFloatVect& punkt) override { log.statusPunkte.push_back(punkt); }
    BOOL IsHilfslinienSichtbar() const override { return hilfslinien; }
    double GetZoomFaktor() const override { return zoom; }
};

// Stays in block editing outside stitch mode. The operations on marked blocks answer false or
// null, so a tool sees them as having done nothing.
class FakeDesignView : public FakeViewT<CEdit_View> {
public:
    BOOL IsAlphabetView() const override { return FALSE; }
    GummibandAnsicht GetGummibandAnsicht() const override { return kAnsichtEdit; }

    void SwitchEditMode(int, int) override {}
    int GetEditLevel() const override { return kEbeneBausteine; }
    BOOL IsStichModus() const override { return FALSE; }
    // The same list of blocks whatever the flag says.
    CBausteinList* GetBearbeitungsListe(bool) override { return GetBausteine(); }
    CEingabeKontext* GetEingabeKontext() override { return nullptr; }
    void ShowZeichnung(bool) override {}
    void ShowVorlagebilder(bool) override {}
    void ForgetBaustein(CBaustein*) override {}
    // A design view always has its list of marked blocks, empty here.
    CBausteinList* GetMarkierteBausteine() override { return &m_keineMarkierten; }
    CBausteinList m_keineMarkierten;
    void SelectBaustein(CBaustein*, bool) override {}
    void DeselectBaustein(CBaustein*) override {}
    bool CanNormalize() override { return false; }
    bool MoveMarked(const CFloatVect&, const CFloatVect&, bool, CDWordArray*) override {
        return false;
    }
    CBaustein* TransformMarked() override { return nullptr; }
    bool DragMarkedHandle(int, const CFloatVect&) override { return false; }
    CTransform2D TransformAll(CFloatVect&) override { return CTransform2D(); }
    bool CutDelete(bool) override { return false; }
    bool Paste(CDWordArray*) override { return false; }
    bool Duplicate(CDWordArray*) override { return false; }
    CBaustein* Gruppieren() override { return nullptr; }
    bool GruppeAufloesen(CDWordArray*) override { return false; }
    bool WandleInLinien(CDWordArray*, CDWordArray*) override { return false; }
    bool SaeubereLinien(int, int, CDWordArray*) override { return false; }
    bool CenterBlocks(int, const std::array<int32_t, 4>&,
                    std::vector<std::unique_ptr<BausteinTransformRecord>>&) override {
        return false;
    }
};

// Differs from the design view in what it answers about its kind, for tools that behave
// differently in the alphabet view.
class FakeAlphView : public FakeViewT<CAlphEditView> {
public:
    BOOL IsAlphabetView() const override { return TRUE; }
    GummibandAnsicht GetGummibandAnsicht() const override { return kAnsichtAlphabet; }
};

// Neither an alphabet view nor the edit kind, for the remaining branch of tools that ask for the
// band's view.
class FakeSchabloneView : public FakeViewT<CSchabloneView> {
public:
    BOOL IsAlphabetView() const override { return FALSE; }
    GummibandAnsicht GetGummibandAnsicht() const override { return kAnsichtAndere; }
};

}  // namespace views_test
