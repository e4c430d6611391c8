// Reads arbitrary bytes as the object list of a design file, for each of the
// design format words and stitches-stored flags a design can carry (the
// first byte picks them). Damaged input must end in one of the class
// library's exceptions, never in a crash or a leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/DataList.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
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
    FuzzDesign design(WORD(data[0] & 0x0F), (data[0] & 0x10) != 0);
    std::vector<BYTE> bytes(data + 1, data + size);
    CDataList list;
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        list.Serialize(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
    list.DeleteAll();
    return 0;
}
