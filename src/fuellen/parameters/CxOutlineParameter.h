#pragma once
// The parameter object of the complex fill: the fill head, the sub-blocks the
// area is cut into, the stitch-direction curves as curve elements and an
// embedded outline parameter for the underlay and the contour work.

#include <cstdint>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/FlaechenParameter.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"

struct CxOutlineStruct;
class CLagenKurve;
class CLagenAbschnittArray;
class CSubBlockZeilenListe;

class CCxOutlineParameter : public CFlaechenParameter {
    DECLARE_DYNAMIC(CCxOutlineParameter)

public:
    CCxOutlineParameter();
    ~CCxOutlineParameter() override = default;

    // ---- Loading (CxOutlineParameter.cpp) ----
    // The head with the complex fill's own underlay rules, the row shift of
    // the row angle and the density of the first stitch-direction section
    // (400 without one). flags is the export's masked flag word.
    void Load(CxOutlineStruct& record, int flags);

    // The density of the whole fill: that of the first section of the first
    // stitch-direction curve, 400 when there is none; at least 1.
    static int32_t GetCxDichte(const CxOutlineStruct& record);

    uint8_t IsHolRunAufMitte() const { return m_HolRunAufMitte; }

    // ---- Contour elements (complexfill/LagenKurven.cpp) ----
    // Turns a contour record into a contour element numbered with counter
    // (then incremented): the points cleaned, closed, both splines built, the
    // chords ordered along the contour. Nothing below three points.
    void AddLagenKurve(CLagenKurve& record, int32_t& counter);
    // The chords of a record as nodes: lengths, density, kind and words,
    // oriented and ordered along the contour.
    static void BaueKurvenKnoten(CCurveNodeArray& nodes, const CSpline& contour,
                                 const CLagenAbschnittArray& chords);
    // The density comes from the first chord: the template rows are made
    // with it.
    void SetDichteAusLage(int16_t density);
    // Drops chords of no length, adds chords at curved caps and drops
    // elements left with fewer than two chords.
    void PrepareLagenKurven();

    // ---- Row fans beside boundary lines (complexfill/FaecherReihen.cpp) ----
    // The fan beside a boundary start line, from its fan end sF towards the
    // target p; true with the rows in list and p where the ordinary rows
    // begin; false (list empty, p unchanged) when fewer than two rows fit.
    static bool LegeStartFaecher(const CSpline& contour, int16_t elementNr, double sF, double& p,
                                 double sO, double e1, double e2, double w, uint8_t seite,
                                 int32_t richtung, CSubBlockZeilenListe& list);
    // The fan beside a boundary end line, from p up to the line; false when
    // no row fits.
    static bool LegeEndFaecher(const CSpline& contour, int16_t elementNr, double p, double sF,
                               double sO, double e1, double e2, double w, uint8_t seite,
                               int32_t richtung, CSubBlockZeilenListe& list);

    // ---- Connecting run (complexfill/Verbindungslinie.cpp) ----
    // Running stitches on the straight line from one point to the other
    // (AddLaufStiche).
    void Verbindungslinie(const CFloatVect& from, const CFloatVect& to, uint8_t withStart,
                          CSFloatVectArray* output, uint8_t keepEnd);

    // ---- Decomposition into sub-blocks (complexfill/SubBlocksVorbereiten.cpp, Anfahrweg.cpp) ----
    bool BereiteSubBlocksVor();
    bool ErzeugeSubBlocks();
    // The splits at an element's corners, cut marks, boundary chords and at
    // the places its chord ends come near another element.
    void TeileAnKurvenStellen(CCurveElement* element);
    CSubBlockOutl* SucheStartBlock(const CFloatVect& punkt, int16_t* ecke, double* laenge,
                                   uint8_t* seite, uint8_t* aufKurve);
    CSubBlockOutl* SucheEndBlock(const CFloatVect& punkt, int16_t* ecke, double* laenge);
    // The element whose contour lies nearest the point, with the length there.
    CCurveElement* SucheNaechsteKurve(const CFloatVect& punkt, double& laenge) const;
    // The end at length L lies on the open pair edge through corner c, at
    // least the minimal stitch length from the corner point.
    bool IsEndeAufPaarKante(double laenge, const CSubBlockOutl* block, int16_t ecke) const;
    // An intermediate sub-block from A's corner point around which B is met.
    struct CZwischenBlock {
        CSubBlockOutl* m_pBlock = nullptr;  // L
        int16_t m_Ecke = -1;                // v, L's corner at A's corner point
        int16_t m_ZielEcke = -1;            // m, the corner walked round
        int16_t m_Kante = -1;               // w
        int16_t m_ErreichtEcke = -1;        // s, B's corner met; -1 for an exact hit
    };
    bool SucheZwischenBlock(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b, int16_t zielEcke,
                            CZwischenBlock& ergebnis);
    void BerechneAnfahrweg(CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b, int16_t zielEcke,
                           CAnfahrPunktArray& weg);

    // ---- Route search between sub-blocks (complexfill/SucheWeg.cpp) ----
    // The better of the route across the contour elements and the list's
    // route from (a, ecke) to (b, zielEcke); listenSuche is handed to the
    // list's search.
    bool SucheWeg(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t ecke, CSubBlockOutl* b,
                  int16_t zielEcke, bool listenSuche, CAnfahrPunktArray& weg, double& laenge);
    // SucheWeg from the corner on edge kante of a, the path then leaving
    // along that edge.
    bool SucheWegMitKante(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t kante,
                          CSubBlockOutl* b, int16_t zielEcke, bool listenSuche,
                          CAnfahrPunktArray& weg, double& laenge);
    // Breadth first over the contour elements linked to each other, then
    // the routes within each element along the chain found; a failure
    // leaves the partial path and length.
    bool SucheWegUeberKurven(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t ecke,
                             CSubBlockOutl* b, int16_t zielEcke, CAnfahrPunktArray& weg,
                             double& laenge);

    // ---- Sub-blocks ----
    CSubBlockListOutl m_SubBlocks;       // the main list
    int32_t m_SchabloneVorbereitet = 0;  // 1 once the template rows are made
    uint16_t m_Verkuerzung = 1;          // shortening percent of the head
    CSubBlockListOutl m_SubBlocks2;
    CSubBlockListOutl m_SubBlocks3;

    // ---- Curves ----
    CCurveList m_LagenKurven;  // the stitch-direction curves
    COutlineParameter m_Outline;

    // ---- Underlay values of the complex fill ----
    uint16_t m_ULKonturAbstandEndlage = 2;
    uint16_t m_ULFlaecheAbstandEndlage = 2;
    uint8_t m_ULFlaecheEckenSonder = 100;
    uint8_t m_HolRunAufMitte = 0;  // run to the centre
};
