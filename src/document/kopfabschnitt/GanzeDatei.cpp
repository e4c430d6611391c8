/*
 * Reads a whole file into a buffer, or writes a buffer through a file that replaces the old one; a
 * CException from reading or writing becomes a false result.
 */
#include "document/kopfabschnitt/GanzeDatei.h"

#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

bool LeseGanzeDatei(const char* pfad, std::vector<BYTE>& bytes) {
    CFile datei;
    if (pfad == nullptr || !datei.Open(pfad, CFile::modeRead | CFile::typeBinary)) {
        return false;
    }
    try {
        const ULONGLONG laenge = datei.GetLength();
        // Read takes its count as a UINT, so a longer file is refused.
        if (laenge > std::numeric_limits<UINT>::max()) {
            return false;
        }
        bytes.resize(size_t(laenge));
        size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const UINT n = datei.Read(bytes.data() + gelesen, UINT(bytes.size() - gelesen));
            // The file can end before its reported length; the buffer is then cut to what arrived,
            // and the read still succeeds.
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

bool SchreibeGanzeDatei(const char* pfad, const std::vector<BYTE>& bytes) {
    CAtomicFile datei;
    if (pfad == nullptr || !datei.Open(pfad, CFile::modeCreate | CFile::modeWrite)) {
        return false;
    }
    try {
        datei.Write(bytes.data(), UINT(bytes.size()));
        // Close stands inside the try, so its failure also leads to Abort.
        datei.Close();
    } catch (const CException&) {
        datei.Abort();  // the old file stays as it was
        return false;
    }
    return true;
}
