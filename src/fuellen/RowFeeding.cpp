// Feeding the fill rows to the row placement: shortening, pull compensation
// and the fringe ends of the rows.

#include "fuellen/FlaechenParameter.h"
#include "fuellen/PlenmoraState.h"

void CFlaechenParameter::ResetFransen() {
    PlenmoraState& state = GetPlenmoraState();
    state.m_FransenLetzter1 = 0;
    state.m_FransenLetzter2 = 0;
    state.m_FransenCursor[0] = -1;
    state.m_FransenCursor[1] = -1;
}
