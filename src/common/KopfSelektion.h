#pragma once
// Head selections of a multi-head design: numbered records, each naming the
// set of up to 64 heads that embroider from a head-selection function on.

#include <cstdint>

#include "platform/core/Array.h"
#include "platform/core/Types.h"

// 30 bytes without padding: the same bytes in memory, in the design and in
// the global list file.
struct KopfSelektion {
    int16_t nummer = 0;
    char name[20] = {};  // zero-padded; 20 characters have no terminator
    // Head n (1 to 64) is on when bit (n - 1) mod 8 of byte (n - 1) div 8 is set.
    uint8_t maske[8] = {};

    bool IsKopf(int kopf) const {
        return kopf >= 1 && kopf <= 64 && (maske[(kopf - 1) / 8] >> ((kopf - 1) % 8) & 1) != 0;
    }
    void SetKopf(int kopf, bool on);
};
static_assert(sizeof(KopfSelektion) == 30, "the record is stored byte for byte");

// The lowest head whose bit is set, 0 when no head is on.
int FirstActiveHead(const KopfSelektion& record);

class CKopfSelektionArray : public CArray<KopfSelektion> {
public:
    // The record with the number, or nullptr.
    const KopfSelektion* Find(WORD nummer) const;
};
