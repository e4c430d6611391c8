#pragma once
// Building a complex fill's cut list from the cut marks of its contours, and
// the queries on cut lists that recognise overlap areas and decide whether a
// record is a sound cut line. They work on any contour sequence and any list,
// so that editing code can build into a list of its own while the object's
// list stays untouched; the object's members of the same names forward here.
//
// Points that must coincide (the two runs of a cut, the apex of an overlap
// area) are compared exactly.

#include <vector>

#include "geometry/FloatVect.h"
#include "model/outline/konturen/KantenPos.h"
#include "model/outline/konturen/PunktPos.h"
#include "model/outline/schnitte/SchnittListe.h"

class CSFloatVectArray;

namespace SchnittBau {

// The contours a cut list is built from, in their numbering order: the
// boundary contours 0 to n, then the holes in list order.
using KonturFolge = std::vector<CSFloatVectArray*>;

// Which end of an edge a neighbour is looked for at.
enum KantenEnde : int { AmStart = 0, AmEnde = 1 };

// Edges whose two directions count as one line: |cross| of the unit vectors
// below this (about 0.9 degrees), so that points inserted on a cut line by
// rounding still continue it.
constexpr double kKollinearToleranz = 0.016;

// Every edge (kontur, a) whose point a carries the start mark and point a + 1
// the end mark, contour by contour; zero-length edges are left out.
void SammleSchnittKanten(const KonturFolge& konturen, CKantenPosArray& kanten);
// The first edge of the set that turns back (collinear, opposite direction)
// at e's start or end; false and an invalid `out` when none.
bool FindUmkehrKante(const CKantenPos& e, const CKantenPosArray& kanten, KantenEnde ende,
                     CKantenPos& out);
// The first edge of the set that continues e (collinear, same direction)
// before its start or after its end; false and an invalid `out` when none.
bool FindFolgeKante(const CKantenPos& e, const CKantenPosArray& kanten, KantenEnde ende,
                    CKantenPos& out);
// Fills both chains of a new record from their first to their last edges and
// notes a coincident edge; false when a chain cannot be followed.
bool FillSchnitt(CSchnitt& schnitt, const CKantenPosArray& kanten, const CKantenPos& ersteHin,
                 const CKantenPos& letzteHin, const CKantenPos& ersteRueck,
                 const CKantenPos& letzteRueck);
// Removes the record's edges and its coincident edge from the set.
void EntferneSchnittKanten(const CSchnitt& schnitt, CKantenPosArray& kanten);
// Deletes the list's records, then appends one per sound cut line found in
// the contours' marks. The marks are left as they are.
void BuildSchnittListe(const KonturFolge& konturen, CSchnittListe& liste);

// The first record from a to b or from b to a; nullptr when none.
CSchnitt* FindSchnitt(const CSchnittListe& liste, const CFloatVect& a, const CFloatVect& b);
void SchnitteOnPointDeleted(const CSchnittListe& liste, int index, const CSFloatVectArray* kontur);
void SchnitteOnPointsDeleted(const CSchnittListe& liste, const CSFloatVectArray* kontur, int erster,
                             int anzahl);
void SchnitteOnPointInserted(const CSchnittListe& liste, int index, const CSFloatVectArray* kontur);
// The start and end point positions of every non-empty chain of the list.
void GetSchnittEndpunkte(const CSchnittListe& liste, CPunktPosArray& punkte);
// Clears the end mark on point 0 and the start mark on the last point of
// every boundary contour: no edge ends or starts there.
void BereinigeSchnittFlags(const KonturFolge& randKonturen);

// A record with an empty return chain and exactly one forward edge.
bool IsEinseitigerSchnitt(const CSchnitt* schnitt);
// A non-empty record that is one-sided or has a valid coincident edge.
bool IsUeberlappungsSchnitt(const CSchnitt* schnitt);
// The first one-sided record whose start (amStart) or end equals the point.
CSchnitt* FindEinseitigenSchnittInListe(const CSchnittListe& liste, const CFloatVect& punkt,
                                        bool amStart);
// A one-sided record ending at the cut's start, else one starting at its end.
CSchnitt* FindVerkettetenSchnittInListe(const CSchnittListe& liste, CSchnitt* schnitt);
// The node of the first cut's contour that is the overlap area's far point;
// -1 and false when there is none.
bool FindUeberlappungsEndpunkt(CSchnitt* erster, CSchnitt* zweiter, int& knoten);
// The two one-sided cuts of an overlap area whose apex is the node; the
// outputs may be null.
bool FindUeberlappungAtPunktInListe(const CSFloatVectArray* kontur, int knoten,
                                    const CSchnittListe& liste, CSchnitt** erster,
                                    CSchnitt** zweiter);
// Sets both cut marks on the far point of every overlap area of the list.
void MarkUeberlappungsPunkte(const CSchnittListe& liste);
// Non-empty, every edge valid, and either two-sided or a one-sided cut with
// a chained one-sided partner whose far points can be found both ways.
bool IsSchnittGueltig(CSchnitt* schnitt, const CSchnittListe& liste);

}  // namespace SchnittBau
