#include "fuellen/RasterlinienAbschnitt.h"

// Deletes the sections from the tail on, leaving an empty list.
void CRasterlinienAbschnListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}
