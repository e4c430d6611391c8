#pragma once
// The player of the stitch-out simulation: the stitch records of a block
// list in stitch order, the needle path drawn grey and the sewn part, from
// the start index to the current index, in the needle colours.

#include <array>
#include <memory>

#include "model/blocks/liste/BausteinList.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/gdi/Pen.h"

class CDC;
class CMaschinenZustand;

class CStickAblauf {
public:
    // Pen 0 is the grey of the whole path; pens 1 to 99 take the design
    // palette's entries of their needles.
    static constexpr int kStifte = 100;
    static constexpr COLORREF kGrau = RGB(192, 192, 192);

    // How DrawStep draws a record.
    enum Modus : int {
        kRueckwaerts = 0,
        kVorwaertsFarbig = 1,
        kVorwaertsGrau = 2,
        kVorwaertsGrauSichtbar = 3,
    };

    CStickAblauf();
    CStickAblauf(const CStickAblauf&) = delete;
    CStickAblauf& operator=(const CStickAblauf&) = delete;

    // The records of the list's data blocks in list order, starting from
    // the first block's start point with the needle of the initial state.
    void Load(CBausteinList* list, const CMaschinenZustand* anfangszustand);
    // The start and current index from the blocks' visibility and partial
    // ranges (what an earlier "Übernehmen" left in them).
    void SetShownRange(CBausteinList* list, const CMaschinenZustand* anfangszustand);
    // Records as they are, sewn from the start point with the needle: what
    // Load makes of a block list.
    void SetRecords(const CDatenArray& records, const CFloatVect& start, int needle);

    void DrawStep(CDC* dc, int index, int mode);
    // FALSE at the end (start) of the path.
    BOOL StepForward(CDC* dc);
    BOOL StepBack(CDC* dc);
    // The whole path grey, the sewn part in colour.
    void Redraw(CDC* dc);

    // The pen of a needle; needles without a pen draw grey.
    CPen* GetPen(int needle);

    const CDatenArray* GetDaten() const { return m_pDaten.get(); }
    int GetCurrent() const { return m_nCurrent; }
    int GetEnd() const { return m_nEnd; }
    int GetStart() const { return m_nStart; }
    int GetNadel() const { return m_nNadel; }
    int GetStartNadel() const { return m_nStartNadel; }
    CFloatVect GetPunkt() const { return m_Punkt; }
    CFloatVect GetStartPunkt() const { return m_StartPunkt; }
    const CRect& GetRect() const { return m_Rect; }
    void SetCurrent(int index) { m_nCurrent = index; }
    void SetStart(int index) { m_nStart = index; }

private:
    // Nothing sewn, the whole array to play, from the start point.
    void Beginne(const CFloatVect& start, int needle);
    // What a record does to the current needle, forwards or backwards.
    void NadelWechsel(const StichDaten& record, bool vorwaerts);

    std::unique_ptr<CDatenArray> m_pDaten;
    CRect m_Rect{0, 0, 0, 0};
    int m_nNadel = 0;
    int m_nStartNadel = 0;
    CFloatVect m_StartPunkt;
    CFloatVect m_Punkt;
    int m_nCurrent = -1;
    int m_nEnd = 0;
    int m_nStart = 0;
    std::array<CPen, kStifte> m_Stifte;
};
