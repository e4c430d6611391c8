#pragma once
// The snapshot of an element input context that the undoable edit commands
// take before and after they act: which element was current (by the serial
// id of its block and its place in the block, so that it is found again
// after the objects were copied back), the edit mode, the input command, the
// pending needle and boring changes, the parameter set with its part
// selection and the machine state at the position.

#include <cstdint>

#include "model/MaschinenZustand.h"
#include "parameters/ParaSatz.h"

struct EingabePosition {
    uint32_t m_nBlockId = 0;              // current block's serial id, 0 none
    int32_t m_nObjectIndex = 0;           // current object, 1-based in that block
    uint32_t m_nNachbarBlockId = 0;       // neighbour block's serial id
    int32_t m_nGemerktesObjectIndex = 0;  // saved object, in the current or neighbour block
    int32_t m_nStichlagenModus = 0;       // as the context reports it
    uint16_t m_nEingabeArt = 0;
    int32_t m_bNadelwechselAusstehend = 0;
    int32_t m_bBohrwechselAusstehend = 0;
    CParaSatz m_Parameter;  // with the part selection it carries
    CMaschinenZustand m_Zustand;
};
