#include "model/outline/OutlineBibliothek.h"

#include "fuellen/exports/OutlineExport.h"
#include "fuellen/records/FillStructs.h"

namespace {

// The structured fill as the library does it up to its driver: out emptied,
// rse reset, a struct without contours refused with its result fields left
// alone, and then the missing driver reported instead of the fill. Replace
// with the library's CxOutlineBerechnen once it is exported.
int CxOutlineFehlt(CxOutlineStruct& record, int, CSFloatVectArray& out,
                   RASTERLINIEN_START_ENDE* rse, unsigned char) {
    out.RemoveAll();
    if (rse != nullptr) {
        rse->Reset();
    }
    if (record.m_LagenKurven.IsEmpty()) {
        return 0;
    }
    record.m_Status = kCxOutlineFehlt;
    record.m_FehlerKontur = 0;
    record.m_FehlerPunkt = 0;
    return 0;
}

CxOutlineBerechnung g_cxOutlineBerechnung = &CxOutlineFehlt;

}  // namespace

int BerechneOutline(Outlinestruct& record, CSFloatVectArray& out, int flags) {
    return OutlineBerechnen(record, out, flags);
}

int BerechneRasterlinien(Outlinestruct& record, CRasterlinienAbschnListe& sections, int flags) {
    return OutlineRasterlinienBerechnen(record, sections, flags);
}

int BerechneCxOutline(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
                      RASTERLINIEN_START_ENDE* rse, unsigned char maxRows) {
    return g_cxOutlineBerechnung(record, flags, out, rse, maxRows);
}

CxOutlineBerechnung SetCxOutlineBerechnung(CxOutlineBerechnung berechnung) {
    const CxOutlineBerechnung vorher = g_cxOutlineBerechnung;
    g_cxOutlineBerechnung = berechnung != nullptr ? berechnung : &CxOutlineFehlt;
    return vorher;
}
