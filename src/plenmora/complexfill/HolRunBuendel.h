#pragma once
// The bundles of a centred run's swing: chains of path elements that follow
// one another, and the splitting of elements where another element's route
// ends in the same sub-block, so that runs sharing a course share it exactly.

#include <vector>

class CAnfahrPunktArray;
class CHolRunAbschnittListe;
class CHolRunBuendel;

// Splits the elements of the bundles wherever one of the steps enden lies in
// a sub-block they pass (an element's own last step where it ends as well
// stays whole); each new element goes after the one it came from, in its
// bundle and in liste.
void TeileHolRunsAnEnden(const std::vector<CHolRunBuendel*>& buendel,
                         const CAnfahrPunktArray& enden, CHolRunAbschnittListe& liste);

// TeileHolRunsAnEnden at the last steps of all the bundles' elements.
void TeileAnGemeinsamenBloecken(const std::vector<CHolRunBuendel*>& buendel,
                                CHolRunAbschnittListe& liste);
