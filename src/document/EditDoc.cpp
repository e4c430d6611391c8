/*
 * Sets up and tears down the design document, and reads its format version and operating mode
 * straight from the raw header blocks.
 */
#include "document/EditDoc.h"

#include <filesystem>
#include <system_error>

#include "document/KopfBytes.h"

IMPLEMENT_DYNCREATE(CEdit_Doc, CDocument)

namespace {

constexpr int kSchablonenFormatWort = 4;
constexpr int kKopfKlBetriebsart = 2;
// Operating-mode words that leave the mode to the machine flags.
constexpr int kBetriebsartOffen = 0;
constexpr int kBetriebsartAlt = 168;
constexpr int kKopfMaBetriebsartByte = 1;
constexpr BYTE kKopfMaBetriebsartBit = 0x20;

}  // namespace

CEdit_Doc::CEdit_Doc() {
    PruefePaillettenGroessen();
}

CEdit_Doc::~CEdit_Doc() {
    if (!m_TempDatei.IsEmpty()) {
        std::error_code fehler;
        // With the error_code overload a failed removal is ignored instead of throwing out of the
        // destructor.
        std::filesystem::remove(static_cast<const char*>(m_TempDatei), fehler);
    }
    DeleteContents();
}

WORD CEdit_Doc::GetFileVersion() const {
    return WORD(LeseKopfU16(m_Schablonenblock.data(), kSchablonenFormatWort));
}

int CEdit_Doc::GetBetriebsart() const {
    const int wort = LeseKopfU16(m_KopfKl.data(), kKopfKlBetriebsart);
    if (wort != kBetriebsartOffen && wort != kBetriebsartAlt) {
        return wort;
    }
    // Mode word 168 with flag byte 0x21 gives 1, with 0x01 it gives 0.
    return (m_KopfMa[kKopfMaBetriebsartByte] & kKopfMaBetriebsartBit) != 0 ? 1 : 0;
}

// Storing 0 or 168 does not read back as such: GetBetriebsart then answers from the machine flag.
void CEdit_Doc::SetBetriebsart(WORD art) {
    SchreibeKopfU16(m_KopfKl.data(), kKopfKlBetriebsart, art);
}
