#pragma once
// The steps that order a border record's area sides into a chain along its
// stretch of contour (COutlineParameter::OrdneVerlaufsRaender), and the side
// decision that the row-following borders use too.

#include <cstdint>

#include "plenmora/gradient/VerlaufsRand.h"

class CAreaElement;
class CAreaList;
class CCurveElement;
class CCurveList;
class COutlineParameter;

// Whether pos lies on the record's stretch: between its search span on the
// curve's first rail (searchSpan), else between its travel span on the
// second rail, forwards; always for a whole-contour record.
bool IstPosImRand(const CSplinePos& pos, const CVerlaufsRand& rand, const CCurveElement& curve,
                  bool searchSpan);
// Corner of area lies on the record: on the record's contour, its crossing
// within the search span.
bool IstEckeAufRand(const CAreaElement& area, int corner, const CVerlaufsRand& rand,
                    const CCurveElement& curve);
// On which side of the border the band lies: 1 or -1 by the rows that cross
// the stretch once (or by the order of the two polylines along the rows that
// cross it twice); 2 when neither decides.
int16_t BestimmeRandSeite(const CVerlaufsRand& rand, const CCurveElement& curve,
                          const COutlineParameter& parameter, const CAreaList& areas);
// The crossing position of a side's first (second) corner; (0, 0) without
// area or corner.
CSplinePos GetSeitenAnfang(const CRandSeite& side);
CSplinePos GetSeitenEnde(const CRandSeite& side);

void SammleRandSeiten(CVerlaufsRand& rand, const CCurveElement& curve,
                      const COutlineParameter& parameter, const CAreaList& areas,
                      CRandSeitenList& out);
void AddRandSeite(CRandSeitenList& list, CAreaElement* a, int cornerA, CAreaElement* b,
                  int cornerB, int32_t kind, const CVerlaufsRand& rand,
                  const CCurveElement& curve);
// Keeps of list only the chain that runs along the search span from its
// start; the other sides are deleted.
void OrdneRandSeiten(CRandSeitenList& list, const CVerlaufsRand& rand, const CCurveElement& curve);
void VerschmelzeRandSeiten(CRandSeitenList& list, bool closed);
// False, with every side deleted, when a side or a join of two is not one
// the chain may have.
bool PruefeRandSeiten(CRandSeitenList& list, bool closed);
void BerechneRandSeitenPositionen(CRandSeitenList& list, const CVerlaufsRand& rand,
                                  const COutlineParameter& parameter, const CCurveList& curves,
                                  const CAreaList& areas);
// Where the border crosses the row end between corner a of A and corner b of B.
bool FindeZeilenKreuzung(const CAreaElement* a, const CAreaElement* b, int cornerA, int cornerB,
                         const COutlineParameter& parameter, const CCurveList& curves,
                         const CAreaList& areas, CSplinePos& out);
// Where the border crosses the row beyond a row-end side, in the bridge area.
bool FindeBrueckenKreuzung(const CRandSeite& side, bool atStart,
                           const COutlineParameter& parameter, const CCurveList& curves,
                           const CAreaList& areas, CSplinePos& out, int32_t& bridgeRow,
                           int32_t& bridgeArea);
