#pragma once
// What the directories of text modules (820) and repeat patterns (212)
// share: a row of four columns (number, name, a count, the date of the last
// change) drawn owner-drawn at fixed fractions of the row's width, and the
// date stamp their records carry.

#include "document/EditDoc.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/controls/ControlStyles.h"

struct VerzeichnisSpalten {
    CString nummer;
    CString name;
    CString anzahl;
    CString datum;
};

class CDC;
class CFont;

// The control's font selected into an item's context for the drawing, as
// the rows are measured in it.
class CItemSchrift {
public:
    CItemSchrift(CDC& dc, HWND control);
    ~CItemSchrift();
    CItemSchrift(const CItemSchrift&) = delete;
    CItemSchrift& operator=(const CItemSchrift&) = delete;

private:
    CDC& m_dc;
    CFont* m_pAlt = nullptr;
};

// Draws one item of an owner-drawn list box: swapped colours when selected,
// the focus rectangle when focused, only that rectangle for a focus change.
void ZeichneVerzeichnisZeile(const DRAWITEMSTRUCT& item, const VerzeichnisSpalten& spalten);

// "%2u.%02u.%04u %02d:%02d " of the stamp.
CString FormatiereDatum(const CEdit_Doc::AenderungsDatum& datum);
// The stamp of the present local time.
CEdit_Doc::AenderungsDatum DatumJetzt();
// The stamp of a local time.
CEdit_Doc::AenderungsDatum DatumAus(int jahr, int monat, int tag, int stunde, int minute, int sekunde);
// "%05u" of the number: the item text by which the sorted lists order.
CString Schluessel(unsigned nummer);
