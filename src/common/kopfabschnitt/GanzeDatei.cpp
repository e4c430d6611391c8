#include "common/kopfabschnitt/GanzeDatei.h"

#include <filesystem>
#include <limits>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

bool LeseDateiAnfang(const char* pfad, size_t grenze, std::vector<BYTE>& bytes, bool* laenger) {
    // Only a regular file: a pipe or device of the name, also one put there
    // after any check of the name, would block the reading or never end.
    CFile datei;
    if (pfad == nullptr || !datei.Open(pfad, CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile)) {
        return false;
    }
    try {
        const ULONGLONG laenge = datei.GetLength();
        if (laenger != nullptr) {
            *laenger = laenge > ULONGLONG(grenze);
        }
        bytes.resize(laenge < ULONGLONG(grenze) ? size_t(laenge) : grenze);
        size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const UINT n = datei.Read(bytes.data() + gelesen, UINT(bytes.size() - gelesen));
            if (n == 0) {
                break;
            }
            gelesen += n;
        }
        bytes.resize(gelesen);
        datei.Close();
    } catch (const CException&) {
        datei.Abort();
        return false;
    }
    return true;
}

bool LeseGanzeDatei(const char* pfad, std::vector<BYTE>& bytes) {
    bool laenger = false;
    return LeseDateiAnfang(pfad, std::numeric_limits<UINT>::max(), bytes, &laenger) && !laenger;
}

bool SchreibeGanzeDatei(const char* pfad, const std::vector<BYTE>& bytes) {
    if (pfad == nullptr) {
        return false;
    }
    // What saves into this folder left behind when they were killed goes
    // first: nothing else would ever remove it.
    const std::string ziel = AtomicFileTarget(pfad);
    if (!ziel.empty()) {
        RemoveStaleTempFilesIn(std::filesystem::path(ziel).parent_path().string().c_str());
    }
    CAtomicFile datei;
    if (!datei.Open(pfad, CFile::modeCreate | CFile::modeWrite)) {
        return false;
    }
    try {
        datei.Write(bytes.data(), UINT(bytes.size()));
        datei.Close();
    } catch (const CException&) {
        datei.Abort();  // the old file stays as it was
        return false;
    }
    return true;
}
