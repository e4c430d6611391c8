#include "fuellen/records/RunningStructs.h"

RunningStruct::~RunningStruct() {
    m_WeitereKurven.DeleteAll();
}
