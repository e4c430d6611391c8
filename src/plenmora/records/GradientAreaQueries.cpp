// What the program asks of the area records while it orders the areas: which
// boundary stretch holds a position, where a contact begins and ends, and
// which contact of the neighbour is the same one.

#include <cmath>

#include "geometry/Spline.h"
#include "plenmora/records/GradientArea.h"

namespace {

// Positions at the same place of one curve; tags are not compared.
constexpr double kGleichePosition = 1e-6;

// The segments must match exactly and only t has a tolerance, so the end of segment 2 and the
// start of segment 3 count as different even though they meet at one node.
bool GleichePos(const CSplinePos& a, const CSplinePos& b) {
    return a.segment == b.segment && std::fabs(a.t - b.t) < kGleichePosition;
}

// The tolerant comparison comes first so that rounding cannot push a boundary position out: with
// from at t = 2.0, a pos at t = 1.9999995 in the same segment still counts as not before it.
bool NichtVor(const CSplinePos& pos, const CSplinePos& from) {
    return GleichePos(pos, from) || from < pos;
}

// Takes pos by value, so the piece's stored position keeps its own tag. LiegtZwischen reads the
// tag back to check which contour an end lies on.
CSplinePos MitNummer(CSplinePos pos, int32_t nr) {
    pos.tag = int16_t(nr);
    return pos;
}

}  // namespace

// Only a contour piece with both ends set can hold a position. The contour is checked through nr
// alone; the tag of pos is not looked at.
bool CFarbVerlaufsRandstueck::EnthaeltPos(int32_t nr, const CSplinePos& pos) const {
    if (m_nArt != KonturStueck || m_KonturNr[0] != nr || m_KonturVon.segment < 0 ||
        m_KonturBis.segment < 0) {
        return false;
    }
    // A backward piece runs from m_KonturVon down to m_KonturBis, so its ends are swapped to give
    // a stretch that ascends along the contour.
    const CSplinePos& from = m_nRichtung < 0 ? m_KonturBis : m_KonturVon;
    const CSplinePos& to = m_nRichtung < 0 ? m_KonturVon : m_KonturBis;
    // Ends in segments 1 and 4 hold a position in segment 2 by passing both tests. With from in
    // segment 8 and to in segment 2 the stretch wraps, so one test is enough: segments 9 and 1 are
    // inside, 5 fails both. Coinciding ends take the first branch and hold just that one place.
    if (NichtVor(to, from)) {
        return NichtVor(pos, from) && NichtVor(to, pos);
    }
    // Over the seam.
    return NichtVor(pos, from) || NichtVor(to, pos);
}

// Compares by content, so separate piece objects describing the same stretch are equal. Contours
// are matched by number, the other kinds by array pointer, which therefore has to be resolved
// against the same record on both sides.
bool CFarbVerlaufsRandstueck::IstGleich(const CFarbVerlaufsRandstueck& other) const {
    if (&other == this) {
        return true;
    }
    // Only the sign of the direction counts; 0 is treated as forward, as in GetRichtung.
    if (m_nArt != other.m_nArt || (m_nRichtung < 0) != (other.m_nRichtung < 0)) {
        return false;
    }
    switch (m_nArt) {
    case KonturStueck:
        return m_KonturNr[0] == other.m_KonturNr[0] && GleichePos(m_KonturVon, other.m_KonturVon) &&
               GleichePos(m_KonturBis, other.m_KonturBis);
    case VerzahnungsStueck:
        return m_pVerzahnungen[0] == other.m_pVerzahnungen[0] &&
               GleichePos(m_VerzahnungVon, other.m_VerzahnungVon) &&
               GleichePos(m_VerzahnungBis, other.m_VerzahnungBis);
    default:
        return m_pLinien[0] == other.m_pLinien[0] && GleichePos(m_LinieVon, other.m_LinieVon) &&
               GleichePos(m_LinieBis, other.m_LinieBis);
    }
}

// The first end piece takes precedence over m_pErstes. A result of 0 means that neither is set,
// which LiegtZwischen takes as a failure.
int CFarbVerlaufsNachbar::GetRichtung() const {
    const CFarbVerlaufsRandstueck* p = m_pEndStuecke[0] != nullptr ? m_pEndStuecke[0] : m_pErstes;
    if (p == nullptr) {
        return 0;
    }
    return p->m_nRichtung < 0 ? -1 : 1;
}

CSFloatVectArray* CFarbVerlaufsNachbar::GetErsteKurve() const {
    switch (m_nArt) {
    case 0:
    case 1:
        return m_pVerzahnung;
    case 2:
    case 3:
        return m_pStueck != nullptr ? m_pStueck->m_pVerzahnungen[0] : nullptr;
    default:
        return nullptr;
    }
}

// For kind 0 this is the same array that GetErsteKurve returns. Kinds 2 and 3 have m_pVerzahnung
// here and the array of m_pStueck as first curve; kind 1 has m_pVerzahnung first.
CSFloatVectArray* CFarbVerlaufsNachbar::GetZweiteKurve() const {
    switch (m_nArt) {
    case 0:
    case 2:
    case 3:
        return m_pVerzahnung;
    case 1:
        return m_pErstes != nullptr ? m_pErstes->m_pVerzahnungen[0] : nullptr;
    default:
        return nullptr;
    }
}

// The end pieces are held apart from m_Stuecke, so both places are searched.
bool CFarbVerlaufsNachbar::EnthaeltStueck(const CFarbVerlaufsRandstueck& piece) const {
    for (const CFarbVerlaufsRandstueck* p : m_pEndStuecke) {
        if (p != nullptr && p->IstGleich(piece)) {
            return true;
        }
    }
    for (POSITION pos = m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsRandstueck* p = m_Stuecke.GetNext(pos);
        if (p != nullptr && p->IstGleich(piece)) {
            return true;
        }
    }
    return false;
}

bool CFarbVerlaufsNachbar::GetAnfang(CSplinePos& out) const {
    // Kinds 1 and 3 take their start from the end piece and, unlike GetKonturAnfang, do not test
    // its segment.
    if (m_nArt == 1 || m_nArt == 3) {
        const CFarbVerlaufsRandstueck* p = m_pEndStuecke[0];
        if (p == nullptr) {
            return false;
        }
        out = MitNummer(p->m_KonturVon, p->m_KonturNr[0]);
        return true;
    }
    return GetKonturAnfang(out);
}

bool CFarbVerlaufsNachbar::GetEnde(CSplinePos& out) const {
    if (m_nArt == 1 || m_nArt == 3) {
        const CFarbVerlaufsRandstueck* p = m_pEndStuecke[1];
        if (p == nullptr) {
            return false;
        }
        out = MitNummer(p->m_KonturBis, p->m_KonturNr[1]);
        return true;
    }
    return GetKonturEnde(out);
}

// When the segment is negative the result is false although out has already been written; only a
// missing piece leaves out untouched.
bool CFarbVerlaufsNachbar::GetKonturAnfang(CSplinePos& out) const {
    if (m_pErstes == nullptr) {
        return false;
    }
    out = MitNummer(m_pErstes->m_KonturVon, m_pErstes->m_KonturNr[0]);
    return out.segment >= 0;
}

bool CFarbVerlaufsNachbar::GetKonturEnde(CSplinePos& out) const {
    if (m_pLetztes == nullptr) {
        return false;
    }
    // An end carries the contour number of slot 1, a start that of slot 0, so the two tags may
    // differ.
    out = MitNummer(m_pLetztes->m_KonturBis, m_pLetztes->m_KonturNr[1]);
    return out.segment >= 0;
}

bool CFarbVerlaufsNachbar::IstGegenstueck(const CFarbVerlaufsNachbar& other) const {
    // Kinds 0 and 1 pair with their own kind, while 2 and 3 pair crosswise, which keeps the
    // relation the same from either side.
    const bool artenPassen = (m_nArt == 0 && other.m_nArt == 0) ||
                             (m_nArt == 1 && other.m_nArt == 1) ||
                             (m_nArt == 2 && other.m_nArt == 3) || (m_nArt == 3 && other.m_nArt == 2);
    if (!artenPassen || m_pErstes == nullptr || m_pLetztes == nullptr ||
        other.m_pPartnerStuecke[0] == nullptr || other.m_pPartnerStuecke[1] == nullptr ||
        m_pPartnerStuecke[0] == nullptr || m_pPartnerStuecke[1] == nullptr ||
        other.m_pErstes == nullptr || other.m_pLetztes == nullptr) {
        return false;
    }
    // Each side's partner pieces are the other side's own run.
    return other.m_pPartnerStuecke[0]->IstGleich(*m_pErstes) &&
           other.m_pPartnerStuecke[1]->IstGleich(*m_pLetztes) &&
           m_pPartnerStuecke[0]->IstGleich(*other.m_pErstes) &&
           m_pPartnerStuecke[1]->IstGleich(*other.m_pLetztes);
}

bool CFarbVerlaufsNachbar::LiegtZwischen(const CSplinePos& pos, int32_t nr,
                                         const CSpline& contour) const {
    // Kind 2 accepts any position without looking at nr or the contour.
    if (m_nArt == 2) {
        return true;
    }
    CSplinePos from;
    CSplinePos to;
    const int richtung = GetRichtung();
    // The two calls fill from and to, so they must stand before the tag tests. Both ends have to
    // lie on contour nr, since positions on different contours have no order.
    if (!GetKonturAnfang(from) || !GetKonturEnde(to) || richtung == 0 || from.tag != nr ||
        to.tag != nr) {
        return false;
    }
    // Two positions on a closed contour bound two stretches; the direction picks the one meant.
    return contour.IsPosBetweenDirected(pos, from, to, richtung);
}

// Returns the first match in list order, or null; the list keeps the entry.
CFarbVerlaufsNachbar* CFarbVerlaufsNachbarListe::FindeGegenstueck(
    const CFarbVerlaufsNachbar& link) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsNachbar* n = GetNext(pos);
        if (n != nullptr && n->IstGegenstueck(link)) {
            return n;
        }
    }
    return nullptr;
}
