/*
 * Frees the row pieces one by one, unlinking each before its deletion.
 */
#include "plenmora/records/RasterlinienAbschnitt.h"

void CRasterlinienAbschnListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}
