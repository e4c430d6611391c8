// Arbitrary bytes as a stored search criteria record and as a stored
// dialog position ("x y"). The record is refused whole when it is cut short
// and otherwise written back to exactly its 21 bytes; a position is always
// a point that no window size added to it can overflow.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/FensterImBereich.h"
#include "model/SuchKriterienSatz.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

constexpr int kGrenze = 1 << 24;

void PruefeSatz(const uint8_t* data, size_t size) {
    std::vector<BYTE> bytes(data, data + size);
    CMemFile datei(bytes.data(), UINT(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    SuchKriterien kriterien;
    try {
        LeseSuchKriterien(ar, kriterien);
    } catch (const CArchiveException&) {
        if (size >= kSuchKriterienBytes) {
            __builtin_trap();
        }
        return;
    }
    CMemFile aus;
    {
        CArchive schreiben(&aus, CArchive::store);
        SchreibeSuchKriterien(schreiben, kriterien);
        schreiben.Close();
    }
    if (aus.GetBytes() != std::vector<BYTE>(data, data + kSuchKriterienBytes)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PruefeSatz(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CPoint p = LiesPositionsText(text.c_str());
    if (p.x < -kGrenze || p.x > kGrenze || p.y < -kGrenze || p.y > kGrenze) {
        __builtin_trap();
    }
    return 0;
}
