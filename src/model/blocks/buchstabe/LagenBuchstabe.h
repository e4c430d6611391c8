#pragma once
// A letter of a stitch alphabet as a letter block takes it over: its
// character code, its four points, its box, its value, its vertical range,
// its spacings and its contour lists (the second one optional).

#include <memory>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

class CLagenBuchstabe {
public:
    CLagenBuchstabe();
    ~CLagenBuchstabe();
    CLagenBuchstabe(const CLagenBuchstabe&) = delete;
    CLagenBuchstabe& operator=(const CLagenBuchstabe&) = delete;

    // The second contour list, made on first use.
    CListeKonturenMitLagen& GetKonturen2();
    bool HasKonturen2() const { return m_pKonturen2 != nullptr; }
    const CListeKonturenMitLagen* GetKonturen2Ptr() const { return m_pKonturen2.get(); }

    WORD m_nCharCode = 0;
    // Point 1: the exit relative to the entry; point 2: the entry; points 3
    // and 4: where the fill of the second list starts and ends.
    CFloatVect m_Punkt[4];
    CFloatVect m_BoxMin;
    CFloatVect m_BoxMax;
    float m_fWert = 5.0F;
    float m_fUnten = 0.0F;  // vertical range the size refers to
    float m_fOben = 0.0F;
    float m_fAbstandLinks = 0.0F;
    float m_fAbstandRechts = 0.0F;
    CListeKonturenMitLagen m_Konturen;

private:
    std::unique_ptr<CListeKonturenMitLagen> m_pKonturen2;
};
