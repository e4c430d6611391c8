#pragma once
// A push button drawn from four bitmaps that fires repeatedly while held
// and reports every press, hover, focus change and key to a target window
// with the kit's private messages (ControlNotices.h) instead of plain button
// notifications. The numeric box's spin arrows are such buttons.

#include "platform/ui/controls/Button.h"

// What a button is made from. The images are bitmap handles, or with
// `fromResources` resource ids in their low 16 bits; 0 = none.
struct BitmapButtonParams {
    WORD id = 0;
    DWORD style = 0;  // BS_OWNERDRAW is added
    WORD x = 0;
    WORD y = 0;
    CWnd* parent = nullptr;  // also the first target of the notices
    UINT_PTR normalImage = 0;
    UINT_PTR pressedImage = 0;
    UINT_PTR focusedImage = 0;
    UINT_PTR disabledImage = 0;
    BOOL subclass = FALSE;  // attach to the parent's dialog item of the id
    WORD repeatRate = 0;    // repetitions per second while held; 0 = none
    BOOL fromResources = FALSE;
};

// The milliseconds the repetition is timed by; tests drive their own.
using RepeatClock = DWORD (*)();

class CAutoRepeatButton : public CBitmapButton {
public:
    // What the error message reports.
    enum class Fehler : int { Erzeugen = 1, Bitmaps = 2 };
    // The first repetition comes after more than this many milliseconds.
    static constexpr DWORD kErsteWiederholung = 500;
    // How often a held button looks at the clock.
    static constexpr UINT kAbfrageMs = 10;

    explicit CAutoRepeatButton(const BitmapButtonParams& params);

    void SetTarget(CWnd* target) { m_pTarget = target; }
    CWnd* GetTarget() const { return m_pTarget; }
    // After a click the focus goes back where it was; navigation keys are
    // then left alone.
    void SetFocusBackAfterClick(BOOL on) { m_bFocusBackAfterClick = on; }
    WORD GetRepeatRate() const { return m_nRepeatRate; }
    BOOL IsHeld() const { return m_bHeld; }

    // Shows the message of a failure over the parent of the record.
    virtual void ShowError(int kind);

    // The clock of every button (null: the tick count); the previous one.
    static RepeatClock SetClock(RepeatClock clock);
    // Forgets the last button reported as entered, for tests.
    static void ResetForTests();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    WORD m_nRepeatRate;
    BOOL m_bHeld = FALSE;
    BOOL m_bSpaceHeld = FALSE;
    HWND m_hPrevFocus = nullptr;
    BOOL m_bFocusBackAfterAccel = TRUE;
    CWnd* m_pTarget;
    BOOL m_bFocusBackAfterClick = FALSE;
    // The button held the focus during the press: only then was there a
    // focus it took away.
    BOOL m_bFocusThisPress = FALSE;
    CWnd* m_pRecordParent;
    // The repetition: phase 1 waits for the first repeat, phase 2 repeats.
    int m_nPhase = 0;
    DWORD m_dwPhaseStart = 0;

    LRESULT Notify(UINT message, LPARAM lParam = 0);
    void AttachImages(const BitmapButtonParams& params);
    void OnPress(WPARAM wParam, LPARAM lParam);
    void OnRelease(WPARAM wParam, LPARAM lParam);
    void OnRepeatTick();
    void OnKey(UINT key);
    void OnMnemonic(UINT key);
    void OnEntered();
    bool IsShownPressed() const;
    void MoveFocus(BOOL previous);
};
