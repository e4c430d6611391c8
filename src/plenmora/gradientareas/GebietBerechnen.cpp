// Steps of one gradient area's calculation: the neighbour pieces' sequence
// numbers, the entry taken over from a partner, and the joining of the
// stitch pieces.

#include "plenmora/gradientareas/FarbVerlaufParameter.h"

#include "geometry/Spline.h"

void AnhaengenMitAbstand(CSFloatVectArray& out, const CSFloatVectArray& piece, double minDistance) {
    if (out.GetSize() > 0 && piece.GetSize() > 0) {
        const CSFloatVect last = out.GetAt(out.GetSize() - 1);
        const CSFloatVect first = piece.GetAt(0);
        const CFloatVect d(double(first.x) - last.x, double(first.y) - last.y);
        // The comparison is strict, so a point exactly minDistance away stays, and a minDistance
        // of 0 drops nothing. At most one point goes; the one before it is not measured against
        // piece.
        if (d.GetLength() < minDistance) {
            out.RemoveAt(out.GetSize() - 1);
        }
    }
    out.Append(piece);
}

void CFarbVerlaufParameter::NummeriereNachbarn() {
    if (m_pAktuellesGebiet == nullptr) {
        return;
    }
    for (POSITION pos = m_pAktuellesGebiet->m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsNachbar* n = m_pAktuellesGebiet->m_Nachbarn.GetNext(pos);
        if (n != nullptr) {
            // The counter is raised first and not reset here, so numbers run on from area to area:
            // from -1, an area with three pieces gets 0 to 2 and the next begins at 3. Cut records
            // and m_PlatzierteStuecke go by this number, so renumbering during a cover fill would
            // make placed pieces look new.
            n->m_nLaufNr = ++m_nStueckZaehler;
        }
    }
}

int32_t CFarbVerlaufParameter::KonvertiereSeite(int32_t side, uint8_t starkeVerzahnung) {
    // Tested first because the branches below would turn -1 into a real side: 0 with the strong
    // method, 1 without.
    if (side == -1) {
        return -1;
    }
    if (starkeVerzahnung != 0) {
        return side == 0 ? 1 : 0;
    }
    return side != 0 ? 1 : 0;
}

void CFarbVerlaufParameter::UebernimmEintritt() {
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (area == nullptr || area->m_bHatEintritt != 0) {
        return;
    }
    for (POSITION pos = area->m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* n = area->m_Nachbarn.GetNext(pos);
        const CFarbVerlaufsGebiet* partner = n != nullptr ? n->m_pPartner : nullptr;
        // The flag decides, not the side: SimulierePartner may lend a partner a point and side
        // while leaving its flag at 0.
        if (partner == nullptr || partner->m_bHatEintritt == 0) {
            continue;
        }
        area->m_EintrittsPunkt = partner->m_EintrittsPunkt;
        area->m_nEintrittsSeite =
            KonvertiereSeite(partner->m_nEintrittsSeite, m_FVMethodeStarkeVerzahnung);
        // With the flag set, a second call changes nothing, and areas handled later can take the
        // entry from this one. The entry row is not copied.
        area->m_bHatEintritt = 1;
        return;
    }
}

namespace {

// The point at pos of the closed curve through points; false when there is
// no such curve or pos names no segment of it.
bool PunktAuf(const CSFloatVectArray& points, const CSplinePos& pos, CFloatVect& out) {
    CSpline spline;
    // The order matters: the segment count is read only after Create has succeeded. On failure out
    // keeps its value.
    if (points.GetSize() < 2 ||
        spline.Create(points, CFarbVerlaufsGebiet::kUmrissOption, -1, -1) != 1 ||
        pos.segment < 0 || pos.segment >= spline.GetSegmentCount()) {
        return false;
    }
    out = spline.GetPointAtPos(pos);
    return true;
}

}  // namespace

CFloatVect CFarbVerlaufParameter::BerechneStartPunkt() {
    m_StartPunkt = m_LetzterPunkt;
    const CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (area == nullptr) {
        return m_StartPunkt;
    }
    CFloatVect p;
    if (PunktAuf(area->m_GruppenKontur, area->m_StartPos, p)) {
        m_StartPunkt = p;
    }
    const CSplinePos& k = area->m_KonturStartPos;
    // Tag 0 is excluded, since the group contour has already supplied that point.
    const CSFloatVectArray* contour = k.segment != -1 && k.tag > 0 ? GetKontur(k.tag) : nullptr;
    if (contour != nullptr && PunktAuf(*contour, k, p)) {
        m_StartPunkt = p;
    }
    return m_StartPunkt;
}

CFloatVect CFarbVerlaufParameter::EndPunkt() const {
    const CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    // Reads the stored start point, so BerechneStartPunkt has to run first for the same area.
    CFloatVect p = m_StartPunkt;
    if (area == nullptr) {
        return p;
    }
    const CSplinePos& e = area->m_EndPos;
    // Tag 0 means the group contour here, whereas GetKontur(0) would give the outer contour.
    const CSFloatVectArray* contour = e.tag == 0 ? &area->m_GruppenKontur : GetKontur(e.tag);
    if (contour == nullptr || !PunktAuf(*contour, e, p)) {
        p = m_StartPunkt;
    }
    return p;
}
