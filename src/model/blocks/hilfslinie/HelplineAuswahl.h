#pragma once
// One help line of the help-line editor's undo snapshot: which line (by
// serial id), which of its points are selected and which circle handle is
// grabbed. Lives only in memory; the snapshot owns it.

#include "platform/core/Object.h"
#include "platform/core/WordArrays.h"

class HelplineAuswahl : public CObject {
public:
    HelplineAuswahl() = default;
    ~HelplineAuswahl() override;
    HelplineAuswahl(const HelplineAuswahl&) = delete;
    HelplineAuswahl& operator=(const HelplineAuswahl&) = delete;

    UINT GetId() const { return m_nId; }

    UINT m_nId = 0;
    CUIntArray m_aPunkte;   // selected point indices, in the line's order
    int m_nKreisGriff = 0;  // KreisGriff of the line at the snapshot
};
