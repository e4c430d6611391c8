// The display library's opening reader on arbitrary bytes with a completed
// trailer. The first byte chooses the form: 0 takes the rest as the archive
// section behind a stitch section of one end record; otherwise the rest is
// the whole file, with only the trailer's checksum made right. Whatever
// opens must store its header and open again with the same blocks.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "kalvo/datei/MusterDatei.h"

namespace {

void SetzeU32(std::vector<BYTE>& b, size_t o, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[o + size_t(i)] = BYTE(v >> (8 * i));
    }
}

std::vector<BYTE> Datei(const uint8_t* data, size_t size) {
    std::vector<BYTE> b;
    if (size == 0) {
        return b;
    }
    if (data[0] == 0) {
        b = {0x00, 0x00, 0x06, 0xE1};  // the end record
        b.insert(b.end(), data + 1, data + size);
        const size_t laenge = b.size() - 4;
        b.resize(b.size() + 16);
        SetzeU32(b, b.size() - 16, 4);
        SetzeU32(b, b.size() - 12, uint32_t(laenge));
        b[b.size() - 4] = 'Q';
        b[b.size() - 3] = 'N';
        b[b.size() - 2] = 'C';
        b[b.size() - 1] = '1';
    } else {
        b.assign(data + 1, data + size);
        if (b.size() < 16) {
            return b;
        }
    }
    SetzeU32(b, b.size() - 8, DateiPruefsumme(b.data(), b.size() - 8));
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<BYTE> datei = Datei(data, size);
    MusterKopf kopf;
    MusterDateiAufbau aufbau;
    if (!LeseMusterDatei(datei, kopf, aufbau)) {
        return 0;
    }
    kopf.kopfG[40] ^= 0x5A;
    std::vector<BYTE> neu;
    if (!SchreibeMusterKopf(datei, kopf, neu)) {
        __builtin_trap();
    }
    MusterKopf wieder;
    MusterDateiAufbau aufbauWieder;
    if (!LeseMusterDatei(neu, wieder, aufbauWieder) || wieder.kopfG != kopf.kopfG ||
        wieder.kopfKl != kopf.kopfKl || wieder.kopfFarbeEx != kopf.kopfFarbeEx) {
        __builtin_trap();
    }
    return 0;
}
