#pragma once
// The alphabet editor's tools. BSModusAlphabet (33202) edits the letter
// through the view's element input context: a press picks a point (Ctrl
// inverts the insert switch for that press), a drag moves it, with insert on
// a press adds a point or, at the stitch-layer and cut levels, two presses
// draw a line; the calculation start and end points, the frame lines and in
// move mode the whole letter are dragged; keys and the wheel step through
// the points. BSModusAlphabetBilder (33265) drags and nudges the alphabet's
// template picture. In any other view both act as the default tool.

#include "views/tools/BSModus.h"

class CAlphEditView;

// The tool's states (g_nAktion) beyond the shared ones.
enum AlphWerkzeugAktion : int {
    kAlphAktionElement = 2,    // an element is current; its point may be dragged
    kAlphAktionGewaehlt = 3,   // this press picked the element; its release moves nothing
    kAlphAktionEinfuegen = 4,  // a point or line was inserted by this press
    kAlphAktionRahmen = 8,     // a frame line or the whole letter is dragged
};

// The idle prompts while the calculation end and start points are placed.
constexpr UINT kIdsAlphEndpunktEingeben = 1600;
constexpr UINT kIdsAlphStartpunktEingeben = 1601;

class BSModusAlphabet : public BSModus {
public:
    BSModusAlphabet();

    void Draw(CView* view, CDC* dc) override;
    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int n) override;
    void OnKeyDown(CView* view, int n) override;
    BOOL OnChar(CView* view, UINT ch) override;
    void Delete(CView* view, BOOL cut) override;
    BOOL CanDelete(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;

    // One step back (forward) through the letter's points and objects;
    // with home (end) to the first (last) point. FALSE when nothing moved.
    static BOOL StepBack(CAlphEditView* view, BOOL home);
    static BOOL StepForward(CAlphEditView* view, BOOL end);
    // The main frame's popup palettes at a screen point; the program
    // installs it.
    using PopupMelder = void (*)(CPoint screen);
    static void SetPopupMelder(PopupMelder melder);

private:
    static CAlphEditView* Alphabet(CView* view);
    // The context's insert mode, inverted for a press with Ctrl.
    static BOOL Einfuegen(CAlphEditView* view, UINT flags);
    // Steps of a press: inserting, grabbing the current point, a frame
    // line or an empty place.
    void Einfuege(CAlphEditView* view, CFloatVect pt, UINT flags);
    void Greife(CAlphEditView* view, CFloatVect pt);
    void RahmenOderLeer(CAlphEditView* view, UINT flags, const CFloatVect* pt);
    // The steps of the arrow keys, stopping at the letter's ends; then the
    // band and the view follow the current point.
    static void Schritte(CAlphEditView* view, int n, bool vorwaerts);
    static void NachSchritten(CAlphEditView* view);
};

class BSModusAlphabetBilder : public BSModus {
public:
    BSModusAlphabetBilder();

    void Draw(CView* view, CDC* dc) override;
    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int n) override;
    void OnKeyDown(CView* view, int n) override;
    BOOL Nudge(CView* view, CFloatVect delta) override;
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Delete(CView* view, BOOL cut) override;
    BOOL CanDelete(CView* view) override;
    void OnToolTimer(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;

    // The nudge of an arrow key: 10 units with Ctrl, 5 with Shift, else 1.
    static float NudgeWeite(BOOL strg, BOOL shift);

private:
    // The picture display comes back after a drag that hid it.
    void ZeigeBildWieder(CAlphEditView* view);
    BYTE m_bBildAusgeblendet = 0;
};
