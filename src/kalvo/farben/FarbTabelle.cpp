/*
 * Loads and saves colour tables as packed 6-byte records. Lade and Speichere normalise the name,
 * place it in the colour folder and leave the conversion between bytes and entries to Lies and
 * Schreibe. Both build the numbers byte by byte, lowest first, so the file layout depends neither
 * on the machine's byte order nor on padding in FarbTabEintrag; a change to one needs the same
 * change in the other.
 */
#include "kalvo/farben/FarbTabelle.h"

#include <algorithm>

#include "common/kopfabschnitt/GanzeDatei.h"
#include "kalvo/farben/FarbText.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"

namespace farbtabelle {

// "rot.alt.ftb" becomes "rot.ftb"; a second call changes nothing more.
void NormalisiereName(CString& name) {
    const int punkt = name.Find('.');
    if (punkt >= 0) {
        name = name.Left(punkt);
    }
    name += ".ftb";
}

CString Pfad(const CString& name) {
    return g_FarbPfad + name;
}

bool Lies(const BYTE* daten, size_t groesse, std::vector<FarbTabEintrag>& eintraege) {
    const size_t anzahl = groesse / size_t(kSatzGroesse);
    if (anzahl > size_t(kMaxFarben)) {
        return false;
    }
    std::vector<FarbTabEintrag> gelesen(anzahl);
    for (size_t i = 0; i < anzahl; ++i) {
        const BYTE* p = daten + i * size_t(kSatzGroesse);
        gelesen[i].farbe =
            COLORREF(p[0]) | COLORREF(p[1]) << 8 | COLORREF(p[2]) << 16 | COLORREF(p[3]) << 24;
        gelesen[i].nummer = WORD(p[4] | p[5] << 8);
    }
    eintraege = std::move(gelesen);
    return true;
}

std::vector<BYTE> Schreibe(const std::vector<FarbTabEintrag>& eintraege) {
    std::vector<BYTE> daten(eintraege.size() * size_t(kSatzGroesse));
    BYTE* p = daten.data();
    for (const FarbTabEintrag& e : eintraege) {
        for (int i = 0; i < 4; ++i) {
            p[i] = BYTE(e.farbe >> (8 * i));
        }
        p[4] = BYTE(e.nummer);
        p[5] = BYTE(e.nummer >> 8);
        p += kSatzGroesse;
    }
    return daten;
}

CString NummerText(WORD nummer) {
    CString text;
    text.Format("%04d", int(nummer));
    return text;
}

WORD NummerAusText(const char* text) {
    // Limited before the cast to WORD, so that 12000 gives 9999 and -5 gives 0 instead of
    // wrapping.
    const long nummer = text != nullptr ? farbtext::LiesZahl(text) : 0;
    return WORD(std::clamp<long>(nummer, 0, kMaxFarben));
}

bool Lade(CString& name, std::vector<FarbTabEintrag>& eintraege) {
    // Tested before normalising, which would turn an empty name into ".ftb".
    if (name.IsEmpty()) {
        return false;
    }
    NormalisiereName(name);
    // A table never holds more than 9999 colours: a longer file is not read.
    std::vector<BYTE> daten;
    bool laenger = false;
    // 10000 * 6 - 1 = 59999 bytes: 9999 whole records and up to 5 stray bytes that Lies ignores.
    // One byte more would be a 10000th record.
    constexpr size_t kGrenze = size_t(kMaxFarben + 1) * size_t(kSatzGroesse) - 1;
    if (!LeseDateiAnfang(Pfad(name), kGrenze, daten, &laenger) || laenger) {
        return false;
    }
    return Lies(daten.data(), daten.size(), eintraege);
}

bool Speichere(CString& name, const std::vector<FarbTabEintrag>& eintraege) {
    NormalisiereName(name);
    const std::vector<BYTE> daten = Schreibe(eintraege);
    return ReplaceFileContents(Pfad(name), daten.data(), daten.size());
}

}  // namespace farbtabelle
