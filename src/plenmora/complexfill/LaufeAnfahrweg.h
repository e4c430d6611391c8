#pragma once
// The pass pipeline of a run along an approach path: the free steps that
// build, cut, join and trim the passes between the path and the stitch
// output (the parameter object's own steps are members of it).

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CAnfahrPunktArray;
class CDurchgang;
class CDurchgangListe;
class CSubBlockListOutl;
class CSubBlockOutl;
class CSubBlockVerzweigung;

// ---- Preparation of the path (complexfill/BereiteAnfahrwegVor.cpp) ----
// Sets the join flag and edge of the sub-block where both branches of a
// junction end across the same pair edge.
void MarkiereVerbindungsBloecke(CSubBlockListOutl& liste);

// ---- Junctions between passes (complexfill/VerbindeDurchgaenge.cpp) ----
// A junction whose straight parts begin (end) at a and b, at the corners
// given (each the junction's corner word xor 2); out, when given, gets it.
bool SucheKnotenAmAnfang(const CSubBlockListOutl& bloecke, const CSubBlockOutl* a, int16_t eckeA,
                         const CSubBlockOutl* b, int16_t eckeB, CSubBlockVerzweigung** out);
bool SucheKnotenAmEnde(const CSubBlockListOutl& bloecke, const CSubBlockOutl* a, int16_t eckeA,
                       const CSubBlockOutl* b, int16_t eckeB, CSubBlockVerzweigung** out);

// ---- End distances (complexfill/SetzeEndlagenAbstand.cpp) ----
// Every pass end keeps its distance from the pair edge it ends at: 0 where
// the run goes on into the next sub-block, 0.1 where it turns into a
// neighbour of the same length, else abstand (raised to 2.0 with
// bMindestens2), at least 0.1.
void SetzeEndlagenAbstand(CDurchgangListe& liste, double abstand, bool bMindestens2);
// Cuts the pass's points before (bStart) or after the first point that lies
// abstand beyond its start (end) pair edge.
void KuerzeDurchgangAmEnde(CDurchgang& d, bool bStart, double abstand);

// ---- Trimming against the run (complexfill/TrimmeDurchgaenge.cpp) ----
// The sub-block reached from corner c of B through a join mark, with its
// corner in ecke (-1 and null when none).
CSubBlockOutl* SucheVerbindungsBlock(CSubBlockOutl* B, int16_t c, int16_t& ecke);
// c starts where p ends: the same sub-block, the one across p's end pair
// edge, or the one reached through the join mark.
bool SindDurchgaengeVerbunden(const CDurchgang* p, const CDurchgang* c);
// Pass points within the minimal stitch length + 0.5 of the point the run
// comes from (goes to) are dropped; a single point slides along its row.
void TrimmeDurchgaenge(CDurchgangListe& liste, const CFloatVect& letzterStich,
                       const CFloatVect& start, uint8_t bEndeAmStart, double minStich);

// ---- Passes of a path (complexfill/LaufeAnfahrweg.cpp) ----
// The passes of the path, emptied first: runs along one cross edge of
// consecutive sub-blocks with their course points, lead-in and lead-out
// records and connection flags, and turn passes; a pass still open after
// the last record is dropped.
void BaueDurchgangListe(const CAnfahrPunktArray& weg, CDurchgangListe& liste);
// Record i turns along a pair edge from one cross edge to the other beside a
// filled sub-block: a turn pass without points is appended.
bool PruefeWendung(const CAnfahrPunktArray& weg, INT_PTR i, CDurchgangListe& liste);

// ---- Lead-ins and junction turns (complexfill/BerechneAnUndAuslauf.cpp) ----
// The junction between the last path record of a and the first of b.
bool SucheKnotenZwischen(const CDurchgang& a, const CDurchgang& b, const CSubBlockListOutl& bloecke,
                         CSubBlockVerzweigung** out);

// The lane points of X: the midpoints of its two edge courses index by
// index, from pair edge 2 (kante 2) or from pair edge 0.
void SammleSpurPunkte(const CSubBlockOutl* X, int16_t kante, std::vector<CFloatVect>& out);
