#pragma once
// The search criteria as the dialogs and the views exchange them and as the
// automatic block command keeps them: 21 bytes, little-endian, laid out as
// the record was at 2-byte packing (kind, mask, stitch number, the two
// lengths in 0.1 mm, the three machine-type flags).

#include <cstddef>

#include "model/EingabeKontext.h"

class CArchive;

constexpr size_t kSuchKriterienBytes = 21;

void SchreibeSuchKriterien(CArchive& ar, const SuchKriterien& kriterien);
// Raises the archive's end-of-file exception when fewer than 21 bytes are left.
void LeseSuchKriterien(CArchive& ar, SuchKriterien& kriterien);
