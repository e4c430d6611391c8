// Reads arbitrary bytes as a stored letter block (its record without the
// class record), for each design format word and stitches-stored flag (the
// first byte picks them). The counted words, the contour-list word and the
// stitch data come from the file; damaged input must end in one of the
// class library's exceptions, never in a crash or a leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/buchstabe/Buchstabe.h"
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
    CBuchstabe letter;
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        letter.Serialize(ar);
        // A loaded letter is placed and framed on any values.
        letter.UpdatePlacement();
        CTransformFrame frame;
        letter.GetFrame(frame, 1);
        CSFloatVectArray stitches;
        letter.AppendStitches(stitches);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
    return 0;
}
