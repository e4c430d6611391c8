/*
 * Paints one directory row and builds the key and date texts that go into it. The painter borrows
 * the list's context: font, text colour and background mode are changed for the four columns and
 * put back afterwards. Date stamps hold the year as a byte counted from 1980, which DatumAus packs
 * and FormatiereDatum unpacks.
 */
#include "dialogs/verzeichnis/VerzeichnisZeile.h"

#include <cstdio>
#include <ctime>

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Wnd.h"

namespace {

// The columns as fractions of the row's width.
constexpr int kTeile = 245;
// Left and right edge in parts of kTeile, with the DrawText alignment.
struct Spalte {
    int von;
    int bis;
    UINT ausrichtung;
};
constexpr Spalte kNummer{0, 30, DT_RIGHT};
constexpr Spalte kName{35, 160, DT_LEFT};
constexpr Spalte kAnzahl{165, 180, DT_RIGHT};
constexpr Spalte kDatum{185, 245, DT_RIGHT};
constexpr int kJahrBasis = 1980;

void Text(CDC& dc, const CRect& zeile, const Spalte& spalte, const CString& text) {
    const int breite = zeile.Width();
    // Multiplying before dividing keeps the precision: at a width of 300 the edge 30 gives 9000 /
    // 245 = 36, while dividing first would give 30.
    CRect feld(zeile.left + breite * spalte.von / kTeile, zeile.top, zeile.left + breite * spalte.bis / kTeile,
               zeile.bottom);
    dc.DrawText(text, -1, &feld, spalte.ausrichtung | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

// A control without a font of its own leaves the context unchanged, and the destructor then has
// nothing to restore.
CItemSchrift::CItemSchrift(CDC& dc, HWND control) : m_dc(dc) {
    CWnd* fenster = CWnd::FromHandle(control);
    CFont* schrift = fenster != nullptr ? fenster->GetFont() : nullptr;
    if (schrift != nullptr) {
        m_pAlt = m_dc.SelectObject(schrift);
    }
}

CItemSchrift::~CItemSchrift() {
    if (m_pAlt != nullptr) {
        m_dc.SelectObject(m_pAlt);
    }
}

void ZeichneVerzeichnisZeile(const DRAWITEMSTRUCT& item, const VerzeichnisSpalten& spalten) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr) {
        return;
    }
    const CItemSchrift schrift(*dc, item.hwndItem);
    CRect zeile(item.rcItem);
    zeile.left += 1;
    const bool fokus = (item.itemState & ODS_FOCUS) != 0;
    // DrawFocusRect inverts pixels, so a second call on the same rectangle removes it. A focus
    // change therefore needs no repainting of the row.
    if (item.itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(&zeile);
        return;
    }
    const bool markiert = (item.itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&zeile, GetSysColor(markiert ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF farbe = dc->SetTextColor(GetSysColor(markiert ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int modus = dc->SetBkMode(TRANSPARENT);
    Text(*dc, zeile, kNummer, spalten.nummer);
    Text(*dc, zeile, kName, spalten.name);
    Text(*dc, zeile, kAnzahl, spalten.anzahl);
    Text(*dc, zeile, kDatum, spalten.datum);
    dc->SetBkMode(modus);
    dc->SetTextColor(farbe);
    if (fokus) {
        CRect innen = zeile;
        innen.DeflateRect(1, 1);
        dc->DrawFocusRect(&innen);
    }
}

// Day 5, month 3, year 44, 9:07 gives " 5.03.2024 09:07 ". The trailing blank keeps the
// right-aligned text off the row's edge; seconds are not shown.
CString FormatiereDatum(const CEdit_Doc::AenderungsDatum& datum) {
    char text[48];
    std::snprintf(text, sizeof(text), "%2u.%02u.%04u %02d:%02d ", unsigned(datum.tag), unsigned(datum.monat),
                  unsigned(datum.jahr) + kJahrBasis, int(datum.stunde), int(datum.minute));
    return text;
}

CEdit_Doc::AenderungsDatum DatumAus(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    CEdit_Doc::AenderungsDatum datum;
    datum.tag = BYTE(tag);
    datum.monat = BYTE(monat);
    // 2024 is stored as 44. The byte reaches up to 2235; 2236 would wrap to 0 and read as 1980.
    datum.jahr = BYTE(jahr - kJahrBasis);  // modulo 256
    datum.stunde = BYTE(stunde);
    datum.minute = BYTE(minute);
    datum.sekunde = BYTE(sekunde);
    return datum;
}

CEdit_Doc::AenderungsDatum DatumJetzt() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    return DatumAus(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min,
                    lokal.tm_sec);
}

// Zero padding makes text order equal number order up to 99999: "00009" precedes "00010", whereas
// "9" would follow "10".
CString Schluessel(unsigned nummer) {
    char text[16];
    std::snprintf(text, sizeof(text), "%05u", nummer);
    return text;
}
