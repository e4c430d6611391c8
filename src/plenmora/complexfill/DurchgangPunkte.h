#pragma once
// The index points of a pass of the line underlay: which pass points become
// stitches, the tests a straight stitch between two pass points must pass,
// and the fitting of the chosen points to the rails.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"

class CCurveElement;
class CDurchgang;
class CDurchgangIndexPunktArray;
class CDurchgangPunktArray;
class CSubBlockListOutl;
class CSubBlockOutl;
struct CDurchgangIndexPunkt;
struct CDurchgangPunkt;

// The working list of chosen pass-point indices of one stretch.
using CIndexListe = std::vector<int32_t>;

// ---- Segment tests (complexfill/DurchgangPruefungen.cpp) ----
// The contour windows of two pass points, side 1 (rail a) and side 2 (rail
// b), each from its start to its end in the rail's own direction.
struct CKonturFenster {
    double m_Start1 = 0.0;
    double m_Ende1 = 0.0;
    double m_Start2 = 0.0;
    double m_Ende2 = 0.0;
    bool m_bOhne1 = false;  // the side is skipped
    bool m_bOhne2 = false;
};
CKonturFenster GetKonturFenster(const CDurchgangPunkt& a, const CDurchgangPunkt& b,
                                const CCurveElement* kurve);
// The segment a-b crosses the contour inside the two points' windows.
bool IsKurveGeschnitten(const CDurchgangPunkt& a, const CDurchgangPunkt& b,
                        const CCurveElement* kurve);
// The smallest distance of the segment a-b from the rail of one side within
// the points' window; 1e9 when nothing was measured.
double GetSeitenFreiraum(bool seite1, bool mitSeitenSplines, const CDurchgangPunkt& a,
                         const CDurchgangPunkt& b, const CCurveElement* kurve,
                         const CSubBlockListOutl* liste);
void BegrenzeFensterAnMarkierterEcke(const CSubBlockOutl* block, CKonturFenster& fenster);
// The segment from pass point a to b comes clearly nearer a rail than the
// points' own edge distances.
bool IsZuNahAmRand(const CDurchgang& durchgang, const CDurchgangPunktArray& punkte,
                   const CSubBlockListOutl* liste, int32_t a, int32_t b, double x);
// The rail of the pass's side bulges away from the segment a-b.
bool IsSeitenAusbuchtung(const CDurchgang& durchgang, const CDurchgangPunktArray& punkte,
                         const CSubBlockListOutl* liste, int32_t a, int32_t b, double x);
double GetMaxSeitenAbstandZuLinie(const CDurchgangPunkt& a, const CDurchgangPunkt& b,
                                  const CCurveElement* kurve, bool seite, int16_t richtung,
                                  const CSubBlockListOutl* liste);

// ---- Rail fitting (complexfill/DurchgangSchiene.cpp) ----
void LegeDurchgangAnSchiene(CDurchgang& durchgang, double m, double x,
                            const CSubBlockListOutl* liste, const CDurchgang* vorher,
                            const CFloatVect* q, const CDurchgang* nachher,
                            const CFloatVect* start);
// Pass point r moved along its row away from the bulge of the skipped pass
// points (j before it, n after it; -1 none); out gets the forward bulge.
CFloatVect GetSchienenVersatz(const CDurchgang& durchgang, const CSubBlockListOutl* liste,
                              int32_t r, int32_t j, const double* ein, int32_t n, double x,
                              double* aus);
void GlaetteDurchgang(CDurchgang& durchgang, const CSubBlockListOutl* liste, double x);
CFloatVect PasseIndexPunktAnEcke(CDurchgang& durchgang, int32_t k, int32_t p, int32_t n,
                                 const CSubBlockListOutl* liste, const CFloatVect& q0, double x,
                                 double* abstand, double* verhaeltnis);
bool IsVerschiebungGeschnitten(const CCurveElement* kurve, const CDurchgangIndexPunkt& punkt,
                               const CFloatVect& ziel);

// ---- Index points (complexfill/DurchgangIndexPunkte.cpp) ----
// x RunAbst, runMax RunMax, d the step distance, m the minimal stitch length.
void BerechneDurchgangPunkte(CDurchgang& durchgang, double x, double runMax, double d, double m,
                             const CSubBlockListOutl* liste, const CDurchgang* vorher,
                             const CFloatVect& q, const CDurchgang* nachher,
                             const CFloatVect& start);
void WaehleIndexPunkte(CDurchgang& durchgang, int32_t s, int32_t q, double x, double runMax,
                       double d, double m, const CSubBlockListOutl* liste);
void SucheNaechstenIndexPunkt(CDurchgang& durchgang, int32_t a, int32_t q, double l, double z,
                              const CSubBlockListOutl* liste, double x, double runMax, double d,
                              double m, int32_t& b, bool& getestet);
void GleicheKurzenSchrittAus(CDurchgang& durchgang, CIndexListe& liste, int32_t& a, int32_t& b,
                             int32_t q, double g, double& l, double& z, bool h, double d,
                             bool& nochmal);
CFloatVect GetAngepasstenIndexPunkt(CDurchgang& durchgang, const CSubBlockListOutl* liste,
                                    double x, int32_t index, int32_t vorher, int32_t nachher,
                                    double* verhaeltnis);
void KorrigiereLetzteIndexPunkte(CDurchgang& durchgang, CIndexListe& liste, double runMax,
                                 double d, double m, double x, const CSubBlockListOutl* bloecke);

// ---- The offset run of repeated passes (complexfill/Durchgaenge.cpp) ----
void BaueVersetzteIndexPunkte(const CDurchgang& durchgang, double d, CDurchgang& ergebnis);
void WaehleVersetztePunkte(const CDurchgang& durchgang, double d, int32_t a, int32_t b,
                           CDurchgangIndexPunktArray& out);
