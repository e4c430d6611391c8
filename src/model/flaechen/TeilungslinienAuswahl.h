#pragma once
// What the division-line editing reads of the element input context: the
// current division line (1-based, 0 none), the current point (-1 none) and
// the kind word the next point gets.

#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"

namespace teilungslinien {

inline int& Linie(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_Teilungslinie;
}

inline int& Punkt(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

inline uint16_t& Form(CEingabeKontext* context) {
    return context->m_wFlaechenForm;
}

// Connection, curve and closed bits of a point kind.
constexpr uint16_t kFormBits = 0x0007;

// The next point takes the connection and closed bits of p.
inline void FormVon(CEingabeKontext* context, const CSFloatVect& p) {
    Form(context) = uint16_t((Form(context) & ~kFormBits) | (p.kind & kFormBits));
}

// The current division line, null when the number names none.
inline CSFloatVectArray* AktuelleLinie(const CFlaechenObject& fill, CEingabeKontext* context) {
    return fill.GetTeilungslinie(Linie(context));
}

// The current point of the current line, null when there is none.
inline CSFloatVect* AktuellerPunkt(const CFlaechenObject& fill, CEingabeKontext* context) {
    CSFloatVectArray* linie = AktuelleLinie(fill, context);
    const int i = Punkt(context);
    if (linie == nullptr || i < 0 || i >= linie->GetSize()) {
        return nullptr;
    }
    return &linie->ElementAt(i);
}

}  // namespace teilungslinien
