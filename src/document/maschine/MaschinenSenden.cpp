#include "document/maschine/MaschinenSenden.h"

#include <cstring>

#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/Profile.h"

namespace {

// The document's save status codes that the machine link reports.
constexpr int kSendenOk = 0;
constexpr int kSendenRingVoll = 3;
constexpr int kSendenNichtGespeichert = 5;
constexpr int kSendenTcFehler = 7;
constexpr int kSendenKollision = 8;
constexpr int kSendenNameUngueltig = 15;
constexpr int kSendenKeinZugriff = 4098;
constexpr int kSendenNichtAktiv = 4100;
constexpr int kSendenNichtEingerichtet = 4101;

bool SendenOrdnerDa(const CString& ordner) {
    const DWORD art = GetFileAttributes(ordner);
    return !ordner.IsEmpty() && art != INVALID_FILE_ATTRIBUTES && (art & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The next slot of the ring, then the write index moved on; one that another
// writer moved meanwhile is reported as a collision.
int SendeInRing(CRingbufVerwaltung& ring, CEdit_Doc::MaschinenDateiSchreiber schreibe, void* kontext) {
    const int anzahl = ring.GetBufferSize();
    const int wn = ring.GetWriteIndex();
    const int rn = ring.GetReadIndex();
    if (anzahl <= 0 || wn < 0 || rn < 0) {
        return kSendenNichtEingerichtet;
    }
    const int naechster = (wn + 1) % anzahl;
    if (wn != rn && naechster == rn) {
        return kSendenRingVoll;
    }
    const CString datei = ring.SlotFile(wn);
    if (!schreibe(kontext, datei)) {
        return kSendenNichtGespeichert;
    }
    return ring.SetWriteIndex(naechster) == wn ? kSendenOk : kSendenKollision;
}

}  // namespace

CString MaschinenDateiName(const CString& name) {
    CString ergebnis;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        if (static_cast<unsigned char>(c) >= 32 && std::strchr("\\/:*?\"<>|", c) == nullptr) {
            ergebnis += c;
        }
    }
    ergebnis.Trim();
    // Only dots would name the folder itself or its parent.
    return ergebnis.SpanIncluding(".") == ergebnis ? CString() : ergebnis;
}

int SendeMaschinenDatei(const CString& name, CEdit_Doc::MaschinenDateiSchreiber schreibe, void* kontext) {
    CRingbufVerwaltung ring;
    const bool bereit = ring.Init();
    const int typ = RingbufferTypGueltig(int(GetProfileInt(kPelmarkSektion, kRbTyp, kRingbuffer)));
    const CString ordner = ring.GetRingFolder().IsEmpty()
                               ? CString(GetProfileString(kPelmarkSektion, kRbPfad, "").c_str())
                               : ring.GetRingFolder();
    if (!SendenOrdnerDa(ordner)) {
        return kSendenKeinZugriff;
    }
    if (typ == kRingbuffer) {
        return bereit ? SendeInRing(ring, schreibe, kontext) : kSendenNichtAktiv;
    }
    // The machine file is the machine's own format; the folders that take
    // other formats get none.
    if (typ != kPfadTC) {
        return kSendenNichtGespeichert;
    }
    const CString dateiName = MaschinenDateiName(name);
    if (dateiName.IsEmpty()) {
        return kSendenNameUngueltig;
    }
    const CString datei = ordner + "\\" + dateiName + ".K00";
    return schreibe(kontext, datei) ? kSendenOk : kSendenTcFehler;
}
