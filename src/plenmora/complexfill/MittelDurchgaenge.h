#pragma once
// Pass counting of the centre-line underlay: every crossing of a sub-block
// counts on the pair edges it passes and on the corner between a pair edge
// and a cross edge it turns at.

#include <cstdint>

class CAnfahrPunktArray;
class CSubBlockOutl;
struct CAnfahrPunkt;

void ZaehleMittelDurchgang(const CAnfahrPunkt& r);
void ZaehleMittelDurchgaenge(const CAnfahrPunktArray& weg);
// Takes back the pair-edge passes ZaehleMittelDurchgang counted for r (the
// corner counters stay); no counter goes below 0.
void VermindereMittelDurchgang(const CAnfahrPunkt& r);
// The passes over pair edge 2 or 0; 0 for another side or no sub-block.
int16_t GetMittelDurchgaenge(const CSubBlockOutl* block, int16_t seite);
