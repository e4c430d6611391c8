// Reads arbitrary bytes as a stored building block ("CBaustein" record with
// its class record), for each design format word (the first byte picks it):
// format word 0 reads the oldest layout without a version word. Damaged input
// must end in one of the class library's exceptions, never in a crash or a
// leak.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/Baustein.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    FuzzDesign design(WORD(data[0] & 0x03));
    std::vector<BYTE> bytes(data + 1, data + size);
    std::unique_ptr<CObject> object;
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        CObject* read = nullptr;
        ar >> read;
        object.reset(read);
        if (auto* block = dynamic_cast<CBaustein*>(read)) {
            // What a loaded block offers at once must hold on any values.
            CRect rect;
            block->GetBoundRectWithRef(rect);
            block->GetFrameRect(rect);
            block->HitTest(CFloatVect(0, 0), CNeedleSet(-1));
        }
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
    return 0;
}
