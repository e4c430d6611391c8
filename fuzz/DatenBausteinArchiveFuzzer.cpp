// Reads arbitrary bytes as a stored data block (its record without the class
// record), for each design format word and stitches-stored flag (the first
// byte picks them): format word 0 reads the oldest layout without version
// and flag words. Damaged input must end in one of the class library's
// exceptions, never in a crash or a leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

class FuzzDesign : public CObject, public CDesignInfo {
public:
    FuzzDesign(WORD version, BOOL mitStichen) : m_version(version), m_mitStichen(mitStichen) {}
    WORD GetFileVersion() const override { return m_version; }
    BOOL IsSticheGespeichert() const override { return m_mitStichen; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_zustand; }

private:
    WORD m_version;
    BOOL m_mitStichen;
    CMaschinenZustand m_zustand;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    FuzzDesign design(WORD(data[0] & 0x03), (data[0] & 0x10) != 0);
    std::vector<BYTE> bytes(data + 1, data + size);
    CDatenBaustein block;
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        block.Serialize(ar);
        // A loaded block's stitch output must hold on any values.
        CSFloatVectArray stitches;
        block.AppendStitches(stitches);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
    return 0;
}
