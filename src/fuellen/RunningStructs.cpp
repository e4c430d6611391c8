#include "fuellen/RunningStructs.h"

// Deletes the further curves still in the list when the record goes.
RunningStruct::~RunningStruct() {
    m_WeitereKurven.DeleteAll();
}
