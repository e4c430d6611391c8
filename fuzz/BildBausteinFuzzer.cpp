// Reads arbitrary bytes as a picture block's archive record, with and
// without the design's format word. Besides not crashing: a record that
// reads stores again, and what it stores reads back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/bild/BildBaustein.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

class FuzzDesign : public CObject, public CDesignInfo {
public:
    explicit FuzzDesign(WORD version) : m_version(version) {}
    WORD GetFileVersion() const override { return m_version; }
    BOOL IsSticheGespeichert() const override { return FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

private:
    WORD m_version;
    CMaschinenZustand m_zustand;
};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::vector<BYTE> Store(CBildBaustein& block, FuzzDesign& design) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &design;
    block.Serialize(ar);
    ar.Close();
    return file.GetBytes();
}

bool Load(CBildBaustein& block, FuzzDesign& design, std::vector<BYTE> bytes) {
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), UINT(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        block.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses a design with or without its format word.
    FuzzDesign design((data[0] & 1) != 0 ? 1 : 0);
    CBildBaustein block;
    if (!Load(block, design, std::vector<BYTE>(data + 1, data + size))) {
        return 0;
    }
    const std::vector<BYTE> stored = Store(block, design);
    FuzzDesign modern(1);
    CBildBaustein again;
    const std::vector<BYTE> first = Store(block, modern);
    Require(Load(again, modern, first));
    Require(Store(again, modern) == first);
    (void)stored;
    return 0;
}
