#pragma once
// The header section of a design file (layout 1), shared by the design
// document and the display library, which both read it: the header blocks'
// sizes and types, one block's record (u16 length and its bytes) and the
// head-selection list. Stateless, so one source serves both deliverables.
//
// In the archive section the header section follows the 10-byte
// identification and holds, in this order: KopfG, KopfKl, the second machine
// block, KopfMa, the short block, the optional additional block (length 0
// when absent), KopfFarbe, the template block, the head selections (archive
// count and 30-byte records) and KopfFarbeEx.

#include <array>
#include <cstdint>

#include "common/KopfSelektion.h"
#include "platform/core/Types.h"

class CArchive;

namespace kopfabschnitt {

constexpr int kKopfGGroesse = 52;
constexpr int kKopfKlGroesse = 800;
constexpr int kZweiterMaschinenblockGroesse = 46;
constexpr int kKopfMaGroesse = 24;
constexpr int kKurzblockGroesse = 2;
constexpr int kZusatzblockGroesse = 434;
constexpr int kKopfFarbeGroesse = 2114;
constexpr int kSchablonenBlockGroesse = 1154;
constexpr int kSchablonenBlockKurz = 28;
constexpr int kKopfFarbeExGroesse = 7872;

// The identification that opens the archive section: "QLTDOC", u16 layout,
// u16 kind, u8 with-stitches flag, u8 reserved.
constexpr char kArchivKennung[] = "QLTDOC";
constexpr size_t kArchivKennungLaenge = sizeof(kArchivKennung) - 1;
constexpr size_t kKennungGroesse = kArchivKennungLaenge + 6;
constexpr WORD kDateiLayout = 1;

// The trailer, last 16 bytes of the file: u32 offset and u32 length of the
// archive section, u32 CRC-32 of every byte before it, "QNC1".
constexpr size_t kTrailerGroesse = 16;
constexpr char kSignatur[] = "QNC1";
constexpr size_t kSignaturLaenge = sizeof(kSignatur) - 1;

}  // namespace kopfabschnitt

using KopfG = std::array<BYTE, kopfabschnitt::kKopfGGroesse>;
using KopfKl = std::array<BYTE, kopfabschnitt::kKopfKlGroesse>;
using KopfMa = std::array<BYTE, kopfabschnitt::kKopfMaGroesse>;
using KopfFarbe = std::array<BYTE, kopfabschnitt::kKopfFarbeGroesse>;
using KopfFarbeEx = std::array<BYTE, kopfabschnitt::kKopfFarbeExGroesse>;

// One block as u16 length and its bytes, in both directions. Storing writes
// `groesse` bytes, or length 0 for a null buffer. Loading fills `groesse`
// bytes (zero past what was stored), skips a surplus and answers TRUE when
// the stored length is not 0. Archive errors raise.
BOOL SerialisiereBlock(CArchive& ar, BYTE* puffer, int groesse);

// The head selections as an archive count and 30-byte records; loading
// checks the count against what is left before it sizes the list.
void SerialisiereKopfSelektionen(CArchive& ar, CKopfSelektionArray& liste);
