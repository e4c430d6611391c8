#include "StickAblauf.h"

#include <cmath>

#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/StichDaten.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/gdi/DC.h"

namespace {

// The machine functions that carry a needle in a group-1 record.
constexpr int kNadelwechselMitNummer = 3;
constexpr int kNadelwechselErweitert = 133;
// The needle function of a group-16 record.
constexpr int kNadelFunktion16 = 2;

CDatenBaustein* AlsDaten(CBaustein* block) {
    return IsDatenBaustein(block) ? static_cast<CDatenBaustein*>(block) : nullptr;
}

POINT Gerundet(const CFloatVect& p) {
    return POINT{LONG(std::lround(p.x)), LONG(std::lround(p.y))};
}

}  // namespace

CStickAblauf::CStickAblauf() {
    m_Stifte[0].CreatePen(PS_SOLID, 0, kGrau);
    for (int n = 1; n < kStifte; ++n) {
        m_Stifte[size_t(n)].CreatePen(PS_SOLID, 0, PALETTEINDEX(WORD(n)));
    }
}

CPen* CStickAblauf::GetPen(int needle) {
    // Needles from 100 on (and broken negative ones) have no pen of their
    // own: they draw grey rather than past the table.
    if (needle < 0 || needle >= kStifte) {
        return &m_Stifte[0];
    }
    return &m_Stifte[size_t(needle)];
}

void CStickAblauf::Load(CBausteinList* list, const CMaschinenZustand* anfangszustand) {
    if (m_pDaten == nullptr) {
        m_pDaten = std::make_unique<CDatenArray>();
    }
    m_pDaten->RemoveAll();
    m_Rect.SetRectEmpty();
    m_StartPunkt = CFloatVect();
    if (list != nullptr) {
        list->GetBoundRect(m_Rect, false);
        if (CDatenBaustein* erster = list->IsEmpty() ? nullptr : AlsDaten(static_cast<CBaustein*>(list->GetHead()))) {
            erster->GetStartPoint(m_StartPunkt);
        }
    }
    m_Punkt = m_StartPunkt;
    CEingabeKontext kontext(anfangszustand);
    kontext.InitMaschinenZustand();
    m_nNadel = kontext.GetNadel();
    m_nStartNadel = m_nNadel;
    kontext.m_StichdatenPosition = m_StartPunkt;
    int zaehler = 0;
    if (list != nullptr) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            if (CDatenBaustein* block = AlsDaten(list->GetNextBaustein(pos))) {
                block->WriteStitchData2(m_pDaten.get(), &zaehler, &kontext);
            }
        }
    }
    m_nEnd = int(m_pDaten->GetSize());
    m_nStart = 0;
    m_nCurrent = -1;
}

void CStickAblauf::SetShownRange(CBausteinList* list, const CMaschinenZustand* anfangszustand) {
    if (list == nullptr || list->IsEmpty()) {
        return;
    }
    CEingabeKontext kontext(anfangszustand);
    kontext.InitMaschinenZustand();
    int summe = 0;
    int von = 0;
    int bis = 0;
    bool ersterSichtbarer = true;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        CDatenBaustein* block = AlsDaten(list->GetNextBaustein(pos));
        if (block == nullptr) {
            continue;
        }
        if (block->GetVisible() != 0) {
            if (ersterSichtbarer) {
                von = summe + block->GetShowFrom();
                ersterSichtbarer = false;
            }
            bis = block->GetShowTo() != 0 ? summe + block->GetShowTo() : 0;
        } else if (bis == 0) {
            // The shown run ends where the hidden blocks begin.
            bis = summe;
        }
        summe += block->CountStichdaten(&kontext, nullptr);
    }
    m_nStart = von < 1 ? 0 : von;
    m_nCurrent = bis > 0 && bis <= m_nEnd ? bis : m_nEnd;
}

void CStickAblauf::NadelWechsel(const StichDaten& record, bool vorwaerts) {
    const int funktion = record.GetFunktion();
    if ((funktion == kNadelwechselMitNummer || funktion == kNadelwechselErweitert) && record.HasFlag14()) {
        m_nNadel = vorwaerts ? record.GetParameter() : record.GetZweitesByte();
        return;
    }
    if (record.GetFunktion16() == kNadelFunktion16) {
        const bool neu = record.HasFlag14() && !record.HasFlag13();
        const bool alt = record.HasFlag13() && !record.HasFlag14();
        if (vorwaerts ? neu : alt) {
            m_nNadel = GetNadelNummer(record.w0);
        }
    }
}

void CStickAblauf::DrawStep(CDC* dc, int index, int mode) {
    const StichDaten record = m_pDaten != nullptr ? m_pDaten->GetAt(index) : StichDaten(0U);
    CPen* alt = dc->SelectObject(mode == kVorwaertsFarbig ? GetPen(m_nNadel) : &m_Stifte[0]);
    dc->MoveTo(Gerundet(m_Punkt));
    if (record.IsStich()) {
        const StichVektor v(record);
        if (mode == kRueckwaerts) {
            // Stepping back greys the stitch again.
            m_Punkt -= CFloatVect(v.dx, v.dy);
        } else {
            m_Punkt += CFloatVect(v.dx, v.dy);
        }
        dc->LineTo(Gerundet(m_Punkt));
    } else {
        NadelWechsel(record, mode != kRueckwaerts);
    }
    dc->SelectObject(alt);
}

BOOL CStickAblauf::StepForward(CDC* dc) {
    if (m_nCurrent >= m_nEnd) {
        return FALSE;
    }
    ++m_nCurrent;
    DrawStep(dc, m_nCurrent, kVorwaertsFarbig);
    return TRUE;
}

BOOL CStickAblauf::StepBack(CDC* dc) {
    if (m_nCurrent < m_nStart) {
        return FALSE;
    }
    DrawStep(dc, m_nCurrent, kRueckwaerts);
    --m_nCurrent;
    return TRUE;
}

void CStickAblauf::Redraw(CDC* dc) {
    m_nNadel = m_nStartNadel;
    m_Punkt = m_StartPunkt;
    for (int i = 0; i < m_nStart; ++i) {
        DrawStep(dc, i, kVorwaertsGrau);
    }
    const CFloatVect punkt = m_Punkt;
    const int nadel = m_nNadel;
    for (int i = m_nStart; i <= m_nCurrent; ++i) {
        DrawStep(dc, i, kVorwaertsGrauSichtbar);
    }
    for (int i = m_nCurrent + 1; i < m_nEnd; ++i) {
        DrawStep(dc, i, kVorwaertsGrau);
    }
    m_Punkt = punkt;
    m_nNadel = nadel;
    for (int i = m_nStart; i <= m_nCurrent; ++i) {
        DrawStep(dc, i, kVorwaertsFarbig);
    }
}
