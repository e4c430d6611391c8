#pragma once
// The settings a design carries for itself and that the program helpers
// answer from the active design before the program's own settings: the
// shortest stitch and the sequin devices' sizes, hole and form.

#include "platform/core/Rect.h"

class CDesignEinstellungen {
public:
    virtual ~CDesignEinstellungen() = default;

    virtual int GetMinimalerStich() const = 0;
    // Sequin kinds as the program helpers number them (ProgrammHilfen.h).
    virtual CSize GetPaillettenGroesseAussen(int kind) const = 0;
    virtual CSize GetPaillettenGroesseInnen(int kind) const = 0;
    virtual int GetPaillettenLochAbstand(int kind) const = 0;
    virtual bool IsPaillettenLochZentrisch(int kind) const = 0;
    virtual int GetPaillettenForm(int kind) const = 0;
};
