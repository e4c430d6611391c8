#pragma once
// A layout-1 design file as the library reads it: the trailer checked
// (sizes, CRC-32, "QNC1"), the archive section's identification, and the
// header section read with the document's own reader. SaveKopf's writer puts
// five blocks back into that section and carries everything else byte for
// byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/kopfabschnitt/GanzeDatei.h"
#include "common/kopfabschnitt/KopfAbschnitt.h"

struct MusterKopf {
    KopfG kopfG{};
    KopfKl kopfKl{};
    KopfMa kopfMa{};
    KopfFarbe kopfFarbe{};
    KopfFarbeEx kopfFarbeEx{};
    CKopfSelektionArray kopfSelektionen;
};

// The blocks SaveKopf writes back, in their file order.
enum KopfBlockIndex {
    kBlockKopfG,
    kBlockKopfKl,
    kBlockKopfMa,
    kBlockKopfFarbe,
    kBlockKopfFarbeEx,
    kKopfBloecke
};

struct MusterDateiAufbau {
    uint32_t archivOffset = 0;  // = the stitch section's length
    uint32_t archivLaenge = 0;
    // Each written-back block's record (its length word included), as
    // offsets in the archive section: [beginn, ende).
    std::array<size_t, kKopfBloecke> beginn{};
    std::array<size_t, kKopfBloecke> ende{};
};

// Reads the bytes of a whole design file. False for anything but a sound
// layout-1 file (the blocks are then unspecified).
bool LeseMusterDatei(const std::vector<BYTE>& datei, MusterKopf& kopf, MusterDateiAufbau& aufbau);

// The file with the five blocks of `kopf` written into its header section
// and the trailer made anew; false when `datei` is no sound layout-1 file.
bool SchreibeMusterKopf(const std::vector<BYTE>& datei, const MusterKopf& kopf,
                        std::vector<BYTE>& neu);
