#include "model/outline/OutlineBibliothek.h"

#include "fuellen/exports/OutlineExport.h"

int BerechneOutline(Outlinestruct& record, CSFloatVectArray& out, int flags) {
    return OutlineBerechnen(record, out, flags);
}

int BerechneRasterlinien(Outlinestruct& record, CRasterlinienAbschnListe& sections, int flags) {
    return OutlineRasterlinienBerechnen(record, sections, flags);
}
