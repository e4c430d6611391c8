/*
 * Moves length-prefixed blocks and the head-selection list through an archive, whose storing flag
 * chooses the direction. Loading has to consume exactly what was stored, because the next part of
 * the section starts right behind it.
 */
#include "common/kopfabschnitt/KopfAbschnitt.h"

#include <algorithm>
#include <vector>

#include "platform/core/Archive.h"

BOOL SerialisiereBlock(CArchive& ar, BYTE* puffer, int groesse) {
    if (ar.IsStoring()) {
        const WORD laenge = puffer != nullptr ? WORD(groesse) : WORD(0);
        ar << laenge;
        if (laenge != 0) {
            ar.Write(puffer, UINT(groesse));
        }
        return TRUE;
    }
    WORD laenge = 0;
    ar >> laenge;
    // Cleared before the length is tested, so a stored length of 0 also leaves zeros; loading
    // therefore needs a real buffer.
    std::fill_n(puffer, groesse, BYTE(0));
    if (laenge == 0) {
        return FALSE;
    }
    const int gelesen = std::min<int>(laenge, groesse);
    ar.ReadExact(puffer, size_t(gelesen));
    // With 1154 bytes stored and groesse 28, 28 are kept and 1126 are read away, which leaves the
    // archive at the next block.
    std::vector<BYTE> rest(size_t(laenge - gelesen));
    ar.ReadExact(rest.data(), rest.size());
    return TRUE;
}

void SerialisiereKopfSelektionen(CArchive& ar, CKopfSelektionArray& liste) {
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(liste.GetSize()));
        for (INT_PTR i = 0; i < liste.GetSize(); ++i) {
            const KopfSelektion& satz = liste[i];
            ar << satz.nummer;
            ar.Write(satz.name, sizeof(satz.name));
            ar.Write(satz.maske, sizeof(satz.maske));
        }
        return;
    }
    const DWORD_PTR anzahl = ar.ReadCount();
    ar.EnsureRemaining(ULONGLONG(anzahl) * sizeof(KopfSelektion));
    liste.SetSize(INT_PTR(anzahl));
    for (DWORD_PTR i = 0; i < anzahl; ++i) {
        KopfSelektion& satz = liste[INT_PTR(i)];
        ar >> satz.nummer;
        ar.ReadExact(satz.name, sizeof(satz.name));
        ar.ReadExact(satz.maske, sizeof(satz.maske));
    }
}
