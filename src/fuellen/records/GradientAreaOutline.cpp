// The outline of a gradient area, assembled from its boundary pieces.

#include <algorithm>
#include <cmath>

#include "fuellen/records/GradientArea.h"

namespace {

// Points closer than this are one point of the outline.
constexpr double kGleicherPunkt = 0.01;
// A piece end farther than this (in curve parameter) from the nearest node
// inside the piece adds its own point; farther than kZwischenSpanne also a
// point in between, a third of the way, so that the spline keeps to the
// curve there.
constexpr double kEigenerPunkt = 1.0;
constexpr double kZwischenSpanne = 3.0;
constexpr double kDrittel = 1.0 / 3.0;
constexpr double kDrittelAmEnde = 0.33;
// A position this close to a segment end lies on a node.
constexpr double kAufKnoten = 1e-6;
// A forward contour piece starting before this parameter of segment 0
// starts at the contour's first node.
constexpr double kNaheErstemKnoten = 1.0;

// The curve a piece runs along and its two positions.
struct StueckKurve {
    CSpline spline;
    const CSFloatVectArray* punkte = nullptr;
    bool geschlossen = false;
    CSplinePos von;
    CSplinePos bis;

    bool Baue(const CFarbVerlaufsRandstueck& piece) {
        switch (piece.m_nArt) {
        case CFarbVerlaufsRandstueck::KonturStueck:
            punkte = piece.m_pKonturen[0];
            geschlossen = true;
            von = piece.m_KonturVon;
            bis = piece.m_KonturBis;
            break;
        case CFarbVerlaufsRandstueck::VerzahnungsStueck:
            punkte = piece.m_pVerzahnungen[0];
            von = piece.m_VerzahnungVon;
            bis = piece.m_VerzahnungBis;
            break;
        case CFarbVerlaufsRandstueck::LinienStueck:
            punkte = piece.m_pLinien[0];
            von = piece.m_LinieVon;
            bis = piece.m_LinieBis;
            break;
        default:
            return false;
        }
        if (punkte == nullptr || punkte->GetSize() < 2 ||
            spline.Create(*punkte, geschlossen ? CSpline::OptionClosed : 0, -1, -1) != 1) {
            return false;
        }
        const int n = spline.GetSegmentCount();
        return von.segment >= 0 && von.segment < n && bis.segment >= 0 && bis.segment < n;
    }
    int Segmente() const { return spline.GetSegmentCount(); }
    double Laenge(int segment) const { return spline.GetSegmentLength(segment); }
    bool AufKnoten(const CSplinePos& p) const {
        return p.t <= kAufKnoten || p.t >= Laenge(p.segment) - kAufKnoten;
    }
    uint16_t Art(int node) const { return punkte->GetAt(node % int(punkte->GetSize())).kind; }
};

// The outline being assembled.
struct Umriss {
    CSFloatVectArray& punkte;

    // Appends p unless it coincides with the last point; its index.
    int Neu(const CFloatVect& p, uint16_t kind) {
        const int n = int(punkte.GetSize());
        if (n > 0) {
            const CSFloatVect last = punkte.GetAt(n - 1);
            if ((CFloatVect(last.x, last.y) - p).GetLength() < kGleicherPunkt) {
                return n - 1;
            }
        }
        punkte.Add(CSFloatVect(p, kind));
        return n;
    }
};

// Appends the piece's points: its start when it lies away from the nearest
// node inside, the nodes it passes in its direction, its end; sets its
// places on the outline.
void HaengeStueckAn(CFarbVerlaufsRandstueck& piece, const StueckKurve& k, Umriss& u, bool erstes) {
    const bool vor = piece.m_nRichtung >= 1;
    const int n = k.Segmente();
    const int s0 = k.von.segment;
    const int s1 = k.bis.segment;
    // The nodes passed: forwards the starts of the segments after s0 up to
    // s1, backwards the starts of s0 down to the one after s1; round the
    // seam only on a closed curve.
    int anzahl = vor ? s1 - s0 : s0 - s1;
    const bool zurueckGewandt = vor ? k.bis < k.von : k.von < k.bis;
    if (zurueckGewandt) {
        anzahl = k.geschlossen ? anzahl + n : 0;
    }
    anzahl = std::max(anzahl, 0);
    const double anfangsSpanne = anzahl > 0 ? (vor ? k.Laenge(s0) - k.von.t : k.von.t)
                                            : std::abs(k.bis.t - k.von.t);
    const double endSpanne = anzahl > 0 ? (vor ? k.bis.t : k.Laenge(s1) - k.bis.t)
                                        : std::abs(k.bis.t - k.von.t);
    const double richtung = vor ? 1.0 : -1.0;
    int von = int(u.punkte.GetSize()) - 1;
    if (erstes || anfangsSpanne > kEigenerPunkt) {
        von = u.Neu(k.spline.GetPointAtPos(k.von), k.Art(s0));
    }
    if (anfangsSpanne > kZwischenSpanne && !k.AufKnoten(k.von)) {
        const CSplinePos m(k.von.t + richtung * anfangsSpanne * kDrittel, s0);
        u.Neu(k.spline.GetPointAtPos(m), k.Art(s0));
    }
    for (int i = 1; i <= anzahl; ++i) {
        const int node = vor ? (s0 + i) % n : ((s0 - i + 1) % n + n) % n;
        u.Neu(k.spline.GetPoint(0.0, node), k.Art(node));
    }
    if (endSpanne > kZwischenSpanne && !k.AufKnoten(k.bis)) {
        const CSplinePos m(k.bis.t - richtung * endSpanne * kDrittelAmEnde, s1);
        u.Neu(k.spline.GetPointAtPos(m), k.Art(s1));
    }
    const int bis = u.Neu(k.spline.GetPointAtPos(k.bis), k.Art(s1));
    piece.m_UmrissVon = CSplinePos(0.0, std::max(von, 0));
    piece.m_UmrissBis = CSplinePos(0.0, bis);
}

bool QuertErstenKnoten(const CFarbVerlaufsRandstueck& p) {
    if (p.m_nArt != CFarbVerlaufsRandstueck::KonturStueck) {
        return false;
    }
    if (p.m_nRichtung >= 1) {
        return p.m_KonturBis < p.m_KonturVon || p.m_KonturVon < CSplinePos(kNaheErstemKnoten, 0);
    }
    return p.m_KonturVon < p.m_KonturBis;
}

}  // namespace

POSITION CFarbVerlaufsGebiet::AnfangsStueck() const {
    const CFarbVerlaufsBandListe& list = m_Randstuecke;
    POSITION ueberNaht = nullptr;
    POSITION nachVerzahnung = nullptr;
    const CFarbVerlaufsRandstueck* vorher = list.IsEmpty() ? nullptr : list.GetTail();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        const CFarbVerlaufsRandstueck* p = list.GetNext(pos);
        if (p != nullptr && QuertErstenKnoten(*p)) {
            if (p->m_bZweiteListe[0] == 0) {
                return here;
            }
            ueberNaht = here;
        }
        if (nachVerzahnung == nullptr && p != nullptr && vorher != nullptr &&
            p->m_nArt == CFarbVerlaufsRandstueck::KonturStueck && p->m_bZweiteListe[0] == 0 &&
            vorher->m_nArt == CFarbVerlaufsRandstueck::VerzahnungsStueck) {
            nachVerzahnung = here;
        }
        vorher = p;
    }
    if (ueberNaht != nullptr) {
        return ueberNaht;
    }
    return nachVerzahnung != nullptr ? nachVerzahnung : list.GetHeadPosition();
}

void CFarbVerlaufsGebiet::KonturAufbauen() {
    m_Umriss.RemoveAll();
    m_bUmrissGebaut = 0;
    Umriss u{m_Umriss};
    const POSITION start = AnfangsStueck();
    POSITION pos = start;
    bool erstes = true;
    do {
        if (pos == nullptr) {
            pos = m_Randstuecke.GetHeadPosition();
            if (pos == nullptr) {
                break;
            }
        }
        CFarbVerlaufsRandstueck* piece = m_Randstuecke.GetNext(pos);
        StueckKurve k;
        if (piece != nullptr && k.Baue(*piece)) {
            HaengeStueckAn(*piece, k, u, erstes);
            erstes = false;
        }
        if (pos == nullptr) {
            pos = m_Randstuecke.GetHeadPosition();
        }
    } while (pos != start && pos != nullptr);
    // The ring closes on the first point.
    const int n = int(m_Umriss.GetSize());
    if (n > 1) {
        const CSFloatVect a = m_Umriss.GetAt(0);
        const CSFloatVect b = m_Umriss.GetAt(n - 1);
        if ((CFloatVect(a.x, a.y) - CFloatVect(b.x, b.y)).GetLength() < kGleicherPunkt) {
            m_Umriss.RemoveAt(n - 1);
            for (POSITION p = m_Randstuecke.GetHeadPosition(); p != nullptr;) {
                CFarbVerlaufsRandstueck* piece = m_Randstuecke.GetNext(p);
                if (piece != nullptr && piece->m_UmrissBis.segment == n - 1) {
                    piece->m_UmrissBis = CSplinePos(0.0, 0);
                }
            }
        }
    }
    if (m_Umriss.GetSize() >= 2 &&
        m_UmrissSpline.Create(m_Umriss, kUmrissOption, -1, -1) == 1) {
        m_bUmrissGebaut = 1;
    }
}
