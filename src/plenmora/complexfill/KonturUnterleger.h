#pragma once
// The path of the line underlay at the contour: a walk along the edge
// courses of every sub-block of a group, round every branch, back to where
// it began. Two kinds of path record occur: the course step (corner c to
// c ^ 2 along the cross edge through c) and the turn (c to c ^ 1 along the
// pair edge through c). A cross edge whose pass counter is above 0 counts
// as walked; every walk raises the counters of the edges it takes, so each
// search ends once all cross edges are used.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CAnfahrPunktArray;
class CSubBlockListOutl;
class CSubBlockOutl;
struct CAnfahrPunkt;

// The two record kinds of the path.
CAnfahrPunkt GetVerlaufSchritt(CSubBlockOutl* block, int16_t ecke);
CAnfahrPunkt GetWendung(CSubBlockOutl* block, int16_t ecke);
bool IsWendung(const CAnfahrPunkt& r);

// The closed walk from (B0, c0) along free cross edges, turning at dead
// ends and at walked neighbours; without weiter it begins with the turn at
// c0. False (steps emptied) when it runs into a walked cross edge.
bool SucheRundweg(CSubBlockOutl* B0, int16_t c0, bool weiter, CAnfahrPunktArray& schritte);
// The walk from B's neighbour at (c, e) when that neighbour's cross edge is
// still free.
bool SucheNachbarRundweg(CSubBlockOutl* B, int16_t c, int16_t e, CAnfahrPunktArray& schritte);
// The sub-block beyond a pointed (marked) corner at c, with its corner and
// the edge to go on by.
bool SucheMarkiertenNachbarn(CSubBlockOutl* B, int16_t c, int16_t e, CSubBlockOutl*& out,
                             int16_t& outEcke, int16_t& outKante);
// Walks through unwalked neighbours of record i spliced into the path.
bool ErweitereULVerlauf(CAnfahrPunktArray& weg, INT_PTR i, const CSubBlockListOutl& liste);
// Every record with an odd from edge counts that cross edge once more.
void MarkiereQuerkanten(const CAnfahrPunktArray& weg);
// The first half-walked sub-block of the path gets its branch walked and
// spliced in; a connection across a pair edge is numbered from nummer
// (which the caller keeps for the whole search) into both pass stamps.
bool VerbindeAbzweigungen(CAnfahrPunktArray& weg, int32_t& nummer);
// When the next block's approach path begins beside B's neighbour at c, the
// underlay starts in that neighbour's work-list copy instead.
void KorrigiereStartEcke(const CSubBlockOutl* N, const CSubBlockOutl* B, int16_t c,
                         const CSubBlockListOutl& liste, CSubBlockOutl*& outBlock,
                         int16_t& outEcke, int16_t& outQuerKante);
// The turn at the start corner that keeps the underlay from starting on the
// stitch it comes from: asked for by the sub-block (bits 16, 17) or made
// when the last stitch lies clear of the courses there. c becomes c ^ 1.
bool PruefeStartWendung(CSubBlockOutl* B, int16_t& c, int16_t& ende, const CFloatVect& S,
                        double D, CAnfahrPunktArray& weg);
// The whole underlay path from (block, ecke) through the work list; false
// when the block has no copy there.
bool SucheULVerlaufBeiKante(CSubBlockListOutl& liste, CSubBlockOutl* block, int16_t ecke,
                            int16_t& endEcke, const CSubBlockOutl* naechster,
                            const CFloatVect& letzterStich, double D, int32_t& nummer,
                            CAnfahrPunktArray& weg);
