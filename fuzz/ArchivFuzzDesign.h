#pragma once
// What the archive fuzzers share: a design that answers the format word and
// the stitches-stored flag the first input byte picks, and the reading of
// the rest of the input as an archive whose document is that design, where
// damaged input must end in one of the class library's exceptions.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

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

// Reads data[1..] through `lesen(ar)`; data[0] & versionMaske is the format
// word and bit 0x10 the stitches-stored flag (when mitStichFlag).
template <class Lesen>
void LeseFuzzArchiv(const uint8_t* data, size_t size, WORD versionMaske, bool mitStichFlag,
                    Lesen&& lesen) {
    if (size == 0) {
        return;
    }
    FuzzDesign design(WORD(data[0] & versionMaske),
                      mitStichFlag && (data[0] & 0x10) != 0 ? TRUE : FALSE);
    std::vector<BYTE> bytes(data + 1, data + size);
    try {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &design;
        lesen(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    } catch (const CMemoryException&) {
    }
}
