/*
 * Frees the separately allocated further curves; the other members release themselves.
 */
#include "plenmora/records/RunningStructs.h"

RunningStruct::~RunningStruct() {
    m_WeitereKurven.DeleteAll();
}
