#pragma once
// The status-bar progress of long operations (picture tracing, the
// digitizing of pictures): a bar with a cancel button in the main frame's
// status bar. The operations call the free functions; the shell installs the
// display behind them. Without one (no user interface, tests that install
// their own) nothing is shown and nothing is ever cancelled.

#include "platform/core/Types.h"

class CStatusProgressAnzeige {
public:
    virtual ~CStatusProgressAnzeige() = default;
    // Shows the bar with the range, at position 0.
    virtual void Create(int range) = 0;
    virtual void SetRange(int lo, int hi) = 0;
    virtual void SetPos(int position) = 0;
    // Lets the user interface run; true once the user pressed cancel.
    virtual bool IsCancelled() = 0;
    virtual void Destroy() = 0;
};

// Installs the bar (null: none) and returns the previous one.
CStatusProgressAnzeige* SetStatusProgressAnzeige(CStatusProgressAnzeige* progress);

// The bar with range 0 to 300 and its cancel button.
void CreateStatusProgress();
void SetProgressRange(int lo, int hi);
void SetProgressPos(int position);
// One position further; false when the user cancelled.
bool StepProgress();
// The callback handed to the vectoriser: the fraction (0 to 1) of the
// current stage of 100 positions from the last position set; false when
// the user cancelled.
bool ReportProgress(float fraction);
// TRUE when a bar was shown.
BOOL DestroyStatusProgress();
