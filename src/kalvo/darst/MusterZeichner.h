#pragma once
// One drawing pass over a design's records, block by block: the drawing
// state turned into polylines, special-mode lines, boring points and
// sequins, drawn with the needle colours into a context or through the
// realistic renderer. Paint, PaintTo and PaintNext share it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kalvo/darst/MusterDarstDaten.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

class CVerimo;

// Design units to output units under the object's mapping: Aus with the
// transform mode, AusRoh for a point already transformed.
CPoint AusRoh(const MusterDarstDaten& d, CPoint p);
CPoint Aus(const MusterDarstDaten& d, CPoint p);
// Rounded half away from zero, as the drawing rounds pens and offsets.
inline int Runde(double v) {
    return int(v < 0 ? v - 0.5 : v + 0.5);
}
// Colour index of needle n: ((n - 1) mod 99) + 1, needle 0 the background.
int NadelFarbIndex(int nadel);
// The repeat step of a repeat factor in output units, transformed.
CPoint RapportSchritt(const MusterDarstDaten& d, int faktor);

// The realistic picture's bands: each of at most `grenze` bytes and a
// height that is a multiple of 4; the count is the height over the band
// height rounded up, the last band takes what is left (at least 1 row).
struct BAND_AUFTEILUNG {
    int64_t bandHoehe = 0;
    int64_t baender = 1;
    int64_t letzteHoehe = 0;
};
BAND_AUFTEILUNG TeileInBaender(int64_t hoehe, int64_t breite, int64_t proPixel, uint32_t grenze);
// The progress percentage after `verarbeitet` records over all bands of a
// design of `stiche` records (0 taken as 1), never above 100.
unsigned short Fortschritt(uint64_t verarbeitet, uint32_t stiche, int64_t baender);

class CMusterZeichner {
public:
    // The colour index of the repeat colour.
    static constexpr int kRapportFarbIndex = 104;

    // `dicke`: the line thickness in output units (negative: filled bands);
    // `verimo`: the realistic renderer, or nullptr for the plain drawing.
    CMusterZeichner(MusterDarstDaten& d, CDC& dc, CVerimo* verimo, double dicke);
    ~CMusterZeichner();
    CMusterZeichner(const CMusterZeichner&) = delete;
    CMusterZeichner& operator=(const CMusterZeichner&) = delete;

    // The records of one block; false when it held the end record.
    bool Block(const StichSatz* saetze, size_t anzahl);

private:
    void BeginneBlock();
    void BeendeBlock();
    bool Satz(const StichSatz& s);
    // Group-1 commands; false for the end record.
    bool Gruppe1(const StichSatz& s);
    void Gruppe3(const StichSatz& s);
    void Gruppe5(const StichSatz& s);
    void Gruppe16(const StichSatz& s);
    void Stich(const StichSatz& s);
    void SonderStich(const StichSatz& s);
    // The alternating sides: from A to the new A; from B to the new B and
    // on to A.
    void SeiteA(CPoint ziel);
    void SeiteB(CPoint ziel);
    // The jump still open at the end record, joined by one segment.
    void OffenerSprung();
    void Bohrpunkt();
    void Pailletten(int parameter);
    void Pailette(int art);
    void PaillettenUmriss(const CRect& aussen, int form);

    // The polyline drawn (two points or more) and restarted at its last
    // point, or at `neu`.
    void ZeichnePolylinie();
    void NeuePolylinie(CPoint neu);
    void FuegeHinzu(CPoint p);
    void Ausgabe(std::vector<POINT>& punkte);
    void Baender(const std::vector<POINT>& punkte);
    void Band(POINT l, POINT p);
    void RapportKopien(std::vector<POINT>& punkte);
    void MehrkopfKopien(std::vector<POINT>& punkte);
    void Linienzug(const std::vector<POINT>& punkte);
    // Special-mode lines and moves (design points): not in the realistic
    // drawing; filter and band mode as for polylines.
    void SonderLinie(CPoint bis);
    void SonderBewegung(CPoint bis);

    bool Durchgelassen() const;
    void WaehleFarbe(int index);
    void WaehleNadelFarbe();
    void NeuerRapport(int faktor);

    MusterDarstDaten& m_d;
    ZEICHEN_ZUSTAND& m_z;
    CDC& m_dc;
    CVerimo* m_verimo;
    double m_dicke;
    int m_stiftBreite = 0;
    int m_farbIndex = -1;
    std::unique_ptr<CPen> m_stift;
    std::unique_ptr<CBrush> m_pinsel;
    CPen* m_alterStift = nullptr;
    CBrush* m_alterPinsel = nullptr;
    bool m_gewaehlt = false;
    std::vector<CPoint> m_punkte;
    std::vector<POINT> m_aus;
    std::vector<POINT> m_kopie;
    POINT m_stiftPos{0, 0};
};
