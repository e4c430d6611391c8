#pragma once
// The in-place edits over list cells and names grow with their text: the
// text measured with the edit's font plus a small margin, no further than
// the right edge of the parent's client area.

class CEdit;

// The margin added to the measured text width.
constexpr int kEditTextMargin = 5;

void WidenEditToText(CEdit& edit);
