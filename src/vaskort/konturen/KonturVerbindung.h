#pragma once
// Records that refer to places on contours while the contours change: a
// connection between two contours (a hole and the figure it is cut into),
// a branch point with the places where the contour comes back near it, and a
// branch cut inside one contour. When a contour gains a node, loses one or
// gets a new start node, the records follow with the rules below, so that
// they keep pointing at the same places of the figure.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/BesitzListe.h"
#include "vaskort/konturen/KonturElement.h"

class CKontur;
class CSpline;

// ---- Rules for one position (t, segment) of a contour ----
// A node was inserted at split: later positions move to the next segment,
// one behind split in its segment is measured from the new node.
void PositionNachEinfuegenAnpassen(CSplinePos& pos, const CSplinePos& split);
// anzahl nodes from index erster were deleted from a contour whose spline
// was alt and now is neu. False, with the position at (0, 0), when it lay in
// the deleted stretch; a position in a merged segment keeps its relative
// place.
bool PositionNachLoeschenAnpassen(int16_t& segment, double& t, int16_t erster, int16_t anzahl,
                                  const CSpline& alt, const CSpline& neu);
// The same for a position (whose packed members take no references).
bool PositionNachLoeschenAnpassen(CSplinePos& pos, int16_t erster, int16_t anzahl,
                                  const CSpline& alt, const CSpline& neu);
// The closed contour now starts at its former node start.
void PositionNachRotationAnpassen(CSplinePos& pos, int16_t start, const CSpline& kurve);
void IndexNachRotation(int16_t& index, int16_t start, int16_t punktzahl);

// ziel emptied, then a copy of quelle.
inline void PositionenKopieren(CSPArray& ziel, const CSPArray& quelle) {
    ziel.RemoveAll();
    ziel.InsertArrayAt(0, quelle);
}

// ---- The same for a feature point (a point of kind Keine has no place) ----
void MerkPunktNachEinfuegenAnpassen(CMerkPunkt& p, const CSplinePos& split);
// False, with p reset, when its place was deleted.
bool MerkPunktNachLoeschenAnpassen(CMerkPunkt& p, int16_t erster, int16_t anzahl,
                                   const CSpline& alt, const CSpline& neu);
void MerkPunktNachRotationAnpassen(CMerkPunkt& p, int16_t start, const CSpline& kurve);

// A concave feature point at which the figure branches, with the positions
// on the same contour that lie across the figure from it.
class CZweigPunkt : public CMerkPunkt {
public:
    CZweigPunkt() = default;
    CZweigPunkt(const CZweigPunkt& o) : CMerkPunkt(o) {
        PositionenKopieren(m_Positionen, o.m_Positionen);
    }
    CZweigPunkt& operator=(const CZweigPunkt&) = delete;

    void Zuruecksetzen();
    CMerkPunkt AlsMerkPunkt() const { return CMerkPunkt(m_Art, m_Segment, m_T); }
    // Its own position first, then every further position.
    void NachEinfuegenAnpassen(const CSplinePos& split);
    // False, with the point reset, on the first position that was deleted.
    bool NachLoeschenAnpassen(int16_t erster, int16_t anzahl, const CSpline& alt,
                              const CSpline& neu);
    void NachRotationAnpassen(int16_t start, const CSpline& kurve);

    CSPArray m_Positionen;
};

// A straight connection between two contours, rated by its cost (-1: none).
class CKonturVerbindung : public CObject {
public:
    CKonturVerbindung() = default;
    CKonturVerbindung(const CKonturVerbindung&) = default;
    CKonturVerbindung& operator=(const CKonturVerbindung&) = default;

    void Zuruecksetzen() { *this = CKonturVerbindung(); }
    // Both contours set and both ends on one of their segments.
    bool IstGueltig() const;
    bool BetrifftKontur(const CKontur* k) const { return m_Kontur1 == k || m_Kontur2 == k; }
    // Each part applies to the end(s) lying on k.
    void NachEinfuegenAnpassen(const CKontur* k, const CSplinePos& split);
    // anzahl points were inserted at index ab of k (the t values stay).
    void IndizesVerschieben(const CKontur* k, int16_t ab, int16_t anzahl);
    // One point was deleted at index of k; a lost end goes to (0, 0), a lost
    // feature point becomes a point of kind Keine.
    void NachLoeschenAnpassen(const CKontur* k, int16_t index, const CSpline& alt,
                              const CSpline& neu);
    void NachRotationAnpassen(const CKontur* k, int16_t start, const CSpline& kurve);

    CKontur* m_Kontur1 = nullptr;  // not owned
    CKontur* m_Kontur2 = nullptr;  // not owned
    CMerkPunkt m_Punkt1;           // feature point at the end on Kontur1 (Keine: none)
    CMerkPunkt m_Punkt2;
    CSplinePos m_Pos1{0.0, -1};
    CSplinePos m_Pos2{0.0, -1};
    double m_Kosten = -1.0;
};

// A straight cut inside one contour from a branch point to its counter point.
class CZweigSchnitt : public CObject {
public:
    CZweigSchnitt() = default;
    CZweigSchnitt(const CZweigSchnitt&) = default;
    CZweigSchnitt& operator=(const CZweigSchnitt&) = delete;

    void Zuruecksetzen();
    bool IstGueltig(const CKontur* kontur) const;
    void NachEinfuegenAnpassen(const CSplinePos& split);
    // Branch point, counter point, then both ends, stopping at the first that
    // was deleted: the whole cut is then reset and the result false.
    bool AnGeloeschtePunkteAnpassen(int16_t erster, int16_t anzahl, const CSpline& alt,
                                    const CSpline& neu);
    void NachRotationAnpassen(int16_t start, const CSpline& kurve);

    CZweigPunkt m_ZweigPunkt;
    CMerkPunkt m_GegenPunkt;
    CSplinePos m_Pos1{0.0, -1};
    CSplinePos m_Pos2{0.0, -1};
    double m_Kosten = -1.0;
};

using CVerbindungsListe = CBesitzListe<CKonturVerbindung>;
using CZweigPunktListe = CBesitzListe<CZweigPunkt>;
using CZweigSchnittListe = CBesitzListe<CZweigSchnitt>;

// ---- List operations, each in list order ----
void VerbindungenKopieren(CVerbindungsListe& ziel, const CVerbindungsListe& quelle);
void VerbindungenNachEinfuegen(CVerbindungsListe& liste, const CKontur* k, const CSplinePos& split);
void VerbindungenNachLoeschen(CVerbindungsListe& liste, const CKontur* k, int16_t index,
                              const CSpline& alt, const CSpline& neu);
void VerbindungenNachRotation(CVerbindungsListe& liste, const CKontur* k, int16_t start,
                              const CSpline& kurve);
void ZweigPunkteKopieren(CZweigPunktListe& ziel, const CZweigPunktListe& quelle);
void ZweigSchnitteKopieren(CZweigSchnittListe& ziel, const CZweigSchnittListe& quelle);
void ZweigSchnitteNachEinfuegen(CZweigSchnittListe& liste, const CSplinePos& split);
// Cuts whose places were deleted stay in the list, reset.
void ZweigSchnitteNachLoeschen(CZweigSchnittListe& liste, int16_t index, const CSpline& alt,
                               const CSpline& neu);
void ZweigSchnitteNachRotation(CZweigSchnittListe& liste, int16_t start, const CSpline& kurve);
// A cut starts at a branch point of p's kind and segment and exactly p's T.
bool HatZweigSchnitt(const CZweigSchnittListe& liste, const CMerkPunkt& p);
