#include "model/outline/lagen/LageOutl.h"

#include <algorithm>
#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CLageOutl, CObject, 1)

namespace {

// A spline whose start and end point lie this close (in x and in y) is closed:
// its end node is node 0.
constexpr double kEndknotenToleranz = 0.1;
// A segment between two equal consecutive points; the spline library gives
// it a token length (0.0001) rather than 0. Every position on it is its start.
constexpr double kNullSegmentLaenge = 0.001;

constexpr WORD kVersion = 1;
// Counted words of a record: two ends (segment word and four words of t
// each) and the density; three more for a special layer.
constexpr WORD kWorteGewoehnlich = 11;
constexpr WORD kWorteSonderlage = 14;

bool IsAtEndNode(const CSplinePos& pos, int count) { return pos.segment == count && pos.t == 0.0; }

void ResetToNodeZero(CSplinePos& pos) { pos = CSplinePos(0.0, 0, 0); }

}  // namespace

CLageOutl::CLageOutl() = default;

CLageOutl::CLageOutl(int16_t dichte, int16_t sonderlageTyp)
    : m_Dichte(dichte), m_SonderlageTyp(sonderlageTyp) {}

CLageOutl::CLageOutl(const CLageOutl& other)
    : CObject(),
      m_Start(other.m_Start),
      m_Ende(other.m_Ende),
      m_Dichte(other.m_Dichte),
      m_SonderlageTyp(other.m_SonderlageTyp),
      m_GehrungUeberlappung(other.m_GehrungUeberlappung),
      m_GehrungEckenrundung(other.m_GehrungEckenrundung),
      m_Nummer(other.m_Nummer) {}

void CLageOutl::NormaliseEndNode(const CSpline& spline, CSplinePos& pos, bool toLastSegment) {
    const int count = spline.GetSegmentCount();
    if (!IsAtEndNode(pos, count)) {
        return;
    }
    if (spline.IsClosed(kEndknotenToleranz)) {
        pos.segment = 0;
    } else if (toLastSegment) {
        pos.segment = int16_t(count - 1);
        pos.t = 1.0;
    }
}

bool CLageOutl::CheckPositionen(const CSpline& spline) {
    const int count = spline.GetSegmentCount();
    if (m_Start.segment < 0 || m_Ende.segment < 0 || count == 0) {
        return false;
    }
    // A t read from a damaged archive that is no number places no end.
    if (!std::isfinite(m_Start.t) || !std::isfinite(m_Ende.t)) {
        return false;
    }
    NormaliseEndNode(spline, m_Start, true);
    NormaliseEndNode(spline, m_Ende, true);
    if (m_Start.segment >= count || m_Ende.segment >= count) {
        ResetToNodeZero(m_Start);
        ResetToNodeZero(m_Ende);
        return false;
    }
    if (m_Start.IsEqual(m_Ende)) {
        return false;
    }
    if (m_Start.t > 1.0) {
        m_Start.t = 1.0;
    }
    if (m_Ende.t > 1.0) {
        m_Ende.t = 1.0;
    }
    return true;
}

bool CLageOutl::GetPositionen(const CSpline& spline, CSplinePos& start, CSplinePos& ende) {
    if (!CheckPositionen(spline)) {
        ResetToNodeZero(start);
        ResetToNodeZero(ende);
        return false;
    }
    start.segment = m_Start.segment;
    start.t = m_Start.t * spline.GetSegmentLength(m_Start.segment);
    ende.segment = m_Ende.segment;
    ende.t = m_Ende.t * spline.GetSegmentLength(m_Ende.segment);
    return true;
}

bool CLageOutl::GetPunkte(const CSpline& spline, CFloatVect& startPunkt, CFloatVect& endPunkt) {
    CSplinePos start;
    CSplinePos ende;
    if (!GetPositionen(spline, start, ende)) {
        return false;
    }
    startPunkt = spline.GetPointAtPos(start);
    endPunkt = spline.GetPointAtPos(ende);
    return true;
}

void CLageOutl::SetPositionen(const CSpline& spline, CSplinePos start, CSplinePos ende) {
    const int count = spline.GetSegmentCount();
    if (count == 0) {
        return;
    }
    NormaliseEndNode(spline, start, false);
    NormaliseEndNode(spline, ende, false);
    if (start.segment >= count || ende.segment >= count) {
        return;
    }
    // A segment of length 0 (two equal consecutive points) has every
    // position at its start; dividing by its length would store NaN.
    const auto relativ = [&spline](const CSplinePos& pos) {
        const double laenge = spline.GetSegmentLength(pos.segment);
        const double t = laenge > kNullSegmentLaenge ? pos.t / laenge : 0.0;
        if (!std::isfinite(t)) {
            return 0.0;
        }
        return std::min(t, 1.0);
    };
    m_Start = start;
    m_Start.t = relativ(start);
    m_Ende = ende;
    m_Ende.t = relativ(ende);
}

void CLageOutl::GetRelPositionen(CSplinePos& start, CSplinePos& ende) const {
    start = m_Start;
    ende = m_Ende;
}

void CLageOutl::SetRelPositionen(const CSFloatVectArray* punkte, CSplinePos start,
                                 CSplinePos ende) {
    if (punkte != nullptr) {
        const int n = punkte->GetSize() - 1;
        const bool geschlossen = punkte->IsFirstEqualLast();
        for (CSplinePos* pos : {&start, &ende}) {
            if (IsAtEndNode(*pos, n) && geschlossen) {
                pos->segment = 0;
            }
        }
        if (start.segment >= n || ende.segment >= n) {
            return;
        }
    }
    m_Start = start;
    m_Ende = ende;
}

void CLageOutl::SwapPositionen() { SwapSplinePos(m_Start, m_Ende); }

void CLageOutl::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // A form of 0 stores no special-layer values, whatever they hold.
        const bool sonderlage = m_SonderlageTyp != SonderlageKeine;
        ar << kVersion << (sonderlage ? kWorteSonderlage : kWorteGewoehnlich);
        ar << m_Start.segment << m_Start.t << m_Ende.segment << m_Ende.t << m_Dichte;
        if (sonderlage) {
            ar << m_SonderlageTyp << m_GehrungUeberlappung << m_GehrungEckenrundung;
        }
        return;
    }
    WORD version = 0;
    WORD worte = 0;
    ar >> version >> worte;
    // Every writer writes the ends and the density; a shorter count (which no
    // writer produces) still reads those and nothing more.
    // Read into locals: no reference may bind to a member of a packed position.
    int16_t startSegment = 0;
    double startT = 0.0;
    int16_t endSegment = 0;
    double endT = 0.0;
    ar >> startSegment >> startT >> endSegment >> endT >> m_Dichte;
    m_Start = CSplinePos(startT, startSegment, 0);
    m_Ende = CSplinePos(endT, endSegment, 0);
    m_Nummer = -1;
    ReadSonderlageWords(ar, int(worte) - kWorteGewoehnlich);
}

void CLageOutl::ReadSonderlageWords(CArchive& ar, int rest) {
    for (int16_t* wert : {&m_SonderlageTyp, &m_GehrungUeberlappung, &m_GehrungEckenrundung}) {
        *wert = 0;
        if (rest > 0) {
            ar >> *wert;
            --rest;
        }
    }
    for (; rest > 0; --rest) {
        int16_t ueberzaehlig = 0;
        ar >> ueberzaehlig;
    }
}
