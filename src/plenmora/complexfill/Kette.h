#pragma once
// Free services of the complex fill's route to the next sub-block and of
// its chaining: the step across a chain of cross-edge neighbours and the
// strip queries of the sub-block net.

#include <cstdint>

#include "plenmora/records/SubBlockOutl.h"

// One step of a route and the sub-block it leads into.
struct CWegSchrittFolge {
    CAnfahrPunkt m_Schritt;
    CSubBlockOutl* m_pFolger = nullptr;
    int16_t m_FolgerEcke = -1;
    int16_t m_FolgerKante = -1;
};

// The route left (vorher, vorherEcke, vorherKante) across pair edge kante
// at corner ecke into p at (pc, pe), a cross edge: runs along the pair
// edge's neighbours to the one beyond which the route goes on. False (path
// empty) when the edge is not such a chain.
bool LaufeUeberQuerKette(CSubBlockOutl* vorher, int16_t vorherEcke, int16_t vorherKante,
                         int16_t ecke, int16_t kante, CSubBlockOutl* p, int16_t pc, int16_t pe,
                         CAnfahrPunktArray& weg, CWegSchrittFolge& folge);

// Length of a strip from block at corner c across edge d: for an even edge
// the edge itself when one neighbour covers it, for an odd edge the contour
// lengths of the strip's matching runs; 0 when none.
double GetStreifenLaenge(CSubBlockOutl* block, int16_t ecke, int16_t kante,
                         CSubBlockOutl** letzter = nullptr, int16_t* letzteEcke = nullptr);

// Repeated whole-edge neighbours across kante reach ziel (at once for b);
// false when a step finds no neighbour.
bool ErreichtUeberKante(const CSubBlockOutl* b, int16_t kante, const CSubBlockOutl* ziel);

// Two unchained sub-blocks met again on a walk from block across its edges
// corner by corner.
struct CRingPaar {
    CSubBlockOutl* m_pP = nullptr;
    int16_t m_PEcke = -1;
    int16_t m_PKante = -1;
    CSubBlockOutl* m_pR = nullptr;
    int16_t m_REcke = -1;
    int16_t m_RKante = -1;
};
bool SucheRingPaar(CSubBlockOutl* block, int16_t ecke, int16_t kante, CRingPaar& paar);

// Accepts z, met at its corner ecke from the current sub-block's exit
// corner d: entered at the even and odd edge of ecke, the opposite edge
// handed on; always true.
bool NimmNachfolger(CSubBlockListOutl::CNachfolger& n, CSubBlockOutl* z, int16_t ecke, int16_t d,
                    uint8_t sprung);
