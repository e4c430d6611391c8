/*
 * Sets single bits of a head mask and searches upwards for the first head or record that matches.
 */
#include "common/KopfSelektion.h"

void KopfSelektion::SetKopf(int kopf, bool on) {
    if (kopf < 1 || kopf > 64) {
        return;
    }
    const uint8_t bit = uint8_t(1u << ((kopf - 1) % 8));
    uint8_t& byte = maske[(kopf - 1) / 8];
    byte = on ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
}

int FirstActiveHead(const KopfSelektion& record) {
    for (int kopf = 1; kopf <= 64; ++kopf) {
        if (record.IsKopf(kopf)) {
            return kopf;
        }
    }
    return 0;
}

const KopfSelektion* CKopfSelektionArray::Find(WORD nummer) const {
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        // Without the cast a stored number above 32767 would be negative and never equal the WORD.
        if (WORD(GetAt(i).nummer) == nummer) {
            return &GetAt(i);
        }
    }
    return nullptr;
}
