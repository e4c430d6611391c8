#include "model/outline/OutlineBibliothek.h"

#include "plenmora/exports/CxOutlineExport.h"
#include "plenmora/exports/OutlineExport.h"
#include "plenmora/records/FillStructs.h"

namespace {

CxOutlineBerechnung g_cxOutlineBerechnung = &CxOutlineBerechnen;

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
    g_cxOutlineBerechnung = berechnung != nullptr ? berechnung : &CxOutlineBerechnen;
    return vorher;
}
