/*
 * Moves the global head-selection list between memory and its file. Loading by path first sorts
 * out a missing file, then opens it and hands over to the overload for an open file; saving goes
 * through an atomic file. Both directions share the serialiser SerialisiereKopfSelektionen.
 * Exceptions caught around the archive work become a status or FALSE, with their text passed to
 * the caller through Melde.
 */
#include "dialogs/kopfselektion/KopfSelektionDatei.h"

#include "common/ProgramFolders.h"
#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

#include <sys/stat.h>

namespace {

constexpr int kArchivPuffer = 4096;
constexpr char kDateiName[] = "GlobalKopfSelekt.bin";

void Melde(CString* fehler, const char* text) {
    if (fehler != nullptr) {
        *fehler = text;
    }
}

// The path is translated for the host file system before the test. A folder of that name does not
// count as a file, so loading reports it as missing rather than damaged.
bool IstDatei(const char* pfad) {
    struct stat info {};
    return ::stat(ResolveWindowsPath(pfad).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

CString GlobaleKopfSelektionDatei() {
    return JoinPfad(GetPfad(kPfadProgramm), kDateiName);
}

KopfDateiStatus LadeKopfSelektionen(CFile& datei, CKopfSelektionArray& liste, CString* fehler) {
    liste.RemoveAll();
    try {
        CArchive ar(&datei, CArchive::load, kArchivPuffer);
        // The serialiser checks the count against the bytes left before it
        // allocates, so an inflated count or a short last record fails here.
        SerialisiereKopfSelektionen(ar, liste);
        ar.Close();
        return KopfDateiStatus::kGelesen;
    } catch (const CException& e) {
        Melde(fehler, e.what());
    } catch (const std::exception& e) {
        Melde(fehler, e.what());
    }
    // Records may already have been added when the exception came, so the list is emptied again
    // and no partial list reaches the caller.
    liste.RemoveAll();
    return KopfDateiStatus::kBeschaedigt;
}

KopfDateiStatus LadeKopfSelektionen(const char* pfad, CKopfSelektionArray& liste, CString* fehler) {
    liste.RemoveAll();
    if (pfad == nullptr || *pfad == '\0' || !IstDatei(pfad)) {
        return KopfDateiStatus::kFehlt;
    }
    CFile datei;
    CFileException oeffnen;
    // The file exists at this point, so a failed open is reported as damaged and not as missing.
    // That keeps a caller from taking an unreadable list for an empty one.
    if (!datei.Open(pfad, CFile::modeRead | CFile::typeBinary, &oeffnen)) {
        Melde(fehler, oeffnen.what());
        return KopfDateiStatus::kBeschaedigt;
    }
    return LadeKopfSelektionen(datei, liste, fehler);
}

BOOL SpeichereKopfSelektionen(const char* pfad, const CKopfSelektionArray& liste, CString* fehler) {
    if (pfad == nullptr || *pfad == '\0') {
        Melde(fehler, "no program folder");
        return FALSE;
    }
    // The serialiser also fills lists when loading and so takes a list it may change; the copy
    // keeps the caller's list const.
    CKopfSelektionArray kopie;
    kopie.Copy(liste);
    CAtomicFile datei;
    CFileException oeffnen;
    if (!datei.Open(pfad, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive |
                              CFile::typeBinary,
                    &oeffnen)) {
        Melde(fehler, oeffnen.what());
        return FALSE;
    }
    try {
        CArchive ar(&datei, CArchive::store, kArchivPuffer);
        SerialisiereKopfSelektionen(ar, kopie);
        // The archive is closed first because it still holds buffered data that must reach the
        // file before the file itself is closed.
        ar.Close();
        datei.Close();
        return TRUE;
    } catch (const CException& e) {
        Melde(fehler, e.what());
    } catch (const std::exception& e) {
        Melde(fehler, e.what());
    }
    // Reached after an exception alone: the unfinished new content is given up instead of taking
    // the old file's place.
    datei.Abort();
    return FALSE;
}
