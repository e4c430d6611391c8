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

void CStickAblauf::Beginne(const CFloatVect& start, int needle) {
    m_StartPunkt = start;
    m_Punkt = start;
    m_nNadel = needle;
    m_nStartNadel = needle;
    m_nEnd = int(m_pDaten->GetSize());
    m_nStart = 0;
    m_nCurrent = -1;
}

void CStickAblauf::SetRecords(const CDatenArray& records, const CFloatVect& start, int needle) {
    if (m_pDaten == nullptr) {
        m_pDaten = std::make_unique<CDatenArray>();
    }
    m_pDaten->SetData(records.GetData(), int(records.GetSize()));
    m_Rect.SetRectEmpty();
    Beginne(start, needle);
}

void CStickAblauf::Load(CBausteinList* list, const CMaschinenZustand* anfangszustand) {
    if (m_pDaten == nullptr) {
        m_pDaten = std::make_unique<CDatenArray>();
    }
    m_pDaten->RemoveAll();
    m_Rect.SetRectEmpty();
    CFloatVect start;
    if (list != nullptr) {
        list->GetBoundRect(m_Rect, false);
        if (CDatenBaustein* erster =
                list->IsEmpty() ? nullptr : AlsDaten(static_cast<CBaustein*>(list->GetHead()))) {
            erster->GetStartPoint(start);
        }
    }
    CEingabeKontext kontext(anfangszustand);
    kontext.InitMaschinenZustand();
    const int nadel = kontext.GetNadel();
    kontext.m_StichdatenPosition = start;
    int zaehler = 0;
    if (list != nullptr) {
        m_pDaten->SetSize(0, 1024);
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            if (CDatenBaustein* block = AlsDaten(list->GetNextBaustein(pos))) {
                block->WriteStitchData2(m_pDaten.get(), &zaehler, &kontext);
            }
        }
    }
    Beginne(start, nadel);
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
    if (record.IsStich()) {
        const StichVektor v(record);
        const CFloatVect von = m_Punkt;
        if (mode == kRueckwaerts) {
            m_Punkt -= CFloatVect(v.dx, v.dy);
        } else {
            m_Punkt += CFloatVect(v.dx, v.dy);
        }
        // A zero move (the empty record behind the end) leaves no dot.
        if (v.dx != 0 || v.dy != 0) {
            // Backwards the same pixels as forwards, from the earlier point
            // on, so that the step is greyed again without a coloured dot.
            dc->MoveTo(Gerundet(mode == kRueckwaerts ? m_Punkt : von));
            dc->LineTo(Gerundet(mode == kRueckwaerts ? von : m_Punkt));
        }
        dc->MoveTo(Gerundet(m_Punkt));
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
