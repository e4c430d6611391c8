#pragma once
// A design view for tests and benchmarks over a real document that draws
// nothing and answers the element input context's window questions with
// "nothing": no window work, no rubber band, no letter, no keys held.
// Derive from it with the view class to stand in for, and override what
// the test looks at.

#include "geometry/FloatRect.h"
#include "platform/core/Rect.h"

class CDC;
class CDataObject;

template <class Ansicht>
class StummeAnsicht : public Ansicht {
public:
    void OnDraw(CDC*) override {}
    void InvalidateView() override {}
    void InvalidateRect(const CRect&) override {}
    CRect LogicalToClient(const CFloatRect&) const override { return CRect(); }
    void StartRefreshTimer() override {}
    BOOL IsAlphabetView() const override { return FALSE; }
    BOOL IsKoordinatenModus() const override { return FALSE; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return FALSE; }
};
