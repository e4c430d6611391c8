#pragma once
// The standard-colour dialog's preview: an owner-drawn button that draws
// the design fitted into itself in the dialog's current colours.

#include <array>

#include "platform/ui/controls/Button.h"

class CMusterDarst;

class CMusterVorschau : public CButton {
public:
    static constexpr int kFarben = 104;  // background, needles 1..99, sequins 100..103

    // The design drawn (not owned; nullptr draws nothing).
    void SetMuster(CMusterDarst* muster) { m_pMuster = muster; }
    std::array<unsigned long, kFarben>& Palette() { return m_palette; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    std::array<unsigned long, kFarben> m_palette{};
    CMusterDarst* m_pMuster = nullptr;
};
