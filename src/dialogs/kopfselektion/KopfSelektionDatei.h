#pragma once
// The global head-selection list "GlobalKopfSelekt.bin" in the program
// folder, shared by all designs: one archived CKopfSelektionArray without a
// header (archive count, then the 30-byte records).

#include "common/KopfSelektion.h"
#include "platform/core/String.h"

class CFile;

// The file's name in the program folder; empty when the folder is not set.
CString GlobaleKopfSelektionDatei();

enum class KopfDateiStatus {
    kGelesen,      // the list was read
    kFehlt,        // no file: an empty list
    kBeschaedigt,  // cannot be read, too short or its count is too large
};

// Reads the file into the list (emptied first). A damaged file leaves the
// list empty; `fehler`, when given, gets the reason.
KopfDateiStatus LadeKopfSelektionen(const char* pfad, CKopfSelektionArray& liste,
                                    CString* fehler = nullptr);

// The same from an open file (read from its position to its end).
KopfDateiStatus LadeKopfSelektionen(CFile& datei, CKopfSelektionArray& liste, CString* fehler = nullptr);

// Writes the list as the file's whole new content. The old file is
// replaced only once the new one is complete, so a failed write keeps it.
// FALSE with the reason in `fehler` when the file cannot be written.
BOOL SpeichereKopfSelektionen(const char* pfad, const CKopfSelektionArray& liste,
                              CString* fehler = nullptr);
