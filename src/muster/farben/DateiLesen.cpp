/*
 * Reads the start of a file into a byte vector, up to the caller's limit, and reports open and
 * read failures as false.
 */
#include "muster/farben/DateiLesen.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace farbdateien {

bool LiesAnfang(const char* pfad, size_t grenze, std::vector<BYTE>& daten, bool* laenger) {
    CFile datei;
    CFileException fehler;
    if (!datei.Open(pfad, CFile::modeRead | CFile::typeBinary, &fehler)) {
        return false;
    }
    try {
        const ULONGLONG laenge = datei.GetLength();
        if (laenger != nullptr) {
            *laenger = laenge > ULONGLONG(grenze);
        }
        // Length equal to the limit does not count as longer: with a limit of 64, a 64-byte file
        // sets laenger to false, a 65-byte file to true, and both get 64 bytes.
        daten.assign(laenge < ULONGLONG(grenze) ? static_cast<size_t>(laenge) : grenze, 0);
        size_t gelesen = 0;
        // One Read may deliver less than asked, so it repeats until the buffer is full or the file
        // ends.
        while (gelesen < daten.size()) {
            const UINT n = datei.Read(daten.data() + gelesen, UINT(daten.size() - gelesen));
            if (n == 0) {
                break;
            }
            gelesen += n;
        }
        // Drops the zero filler if the file ended early.
        daten.resize(gelesen);
    } catch (CFileException&) {
        return false;
    }
    return true;
}

}  // namespace farbdateien
