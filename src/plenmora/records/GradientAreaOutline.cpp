// The outline of a gradient area, assembled from its boundary pieces.

#include <algorithm>
#include <cmath>
#include <vector>

#include "plenmora/records/GradientAreaOutline.h"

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

// ---- Refinement of the outline along its pieces' curves ----
// The outline's spline runs through the points taken from the pieces but
// may stray from a piece's own curve between them, most near the piece's
// ends where the neighbouring piece bends it: a sample farther than
// kAbweichung from the curve gets the curve's nearest point as a new node.
constexpr double kAbweichung = 1.0;
constexpr int kVerfeinerungsDurchgaenge = 8;
// Segments tested at each end of a piece.
constexpr int kEndSegmente = 3;
constexpr double kProben[] = {0.5, 0.25, 0.75};
// What GetNearestPos gives without an answer.
constexpr double kKeinAbstand = 1e6;

int RingAbstand(int von, int bis, int n) {
    return ((bis - von) % n + n) % n;
}

// Every outline place at or past node index neu moves one on.
void Verschiebe(CFarbVerlaufsBandListe& pieces, int neu) {
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* piece = pieces.GetNext(pos);
        if (piece == nullptr) {
            continue;
        }
        for (CSplinePos* place : {&piece->m_UmrissVon, &piece->m_UmrissBis}) {
            if (place->segment >= neu) {
                ++place->segment;
            }
        }
    }
}

// The first sample of the candidate segments (tested from the last) that
// strays from the piece's curve: its segment and the curve's nearest point;
// -1 when none does.
int FindeAbweichung(const CSpline& outline, const std::vector<int>& candidates,
                    const StueckKurve& k, CFloatVect& nearest) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const double length = outline.GetSegmentLength(*it);
        for (double f : kProben) {
            const CFloatVect p = outline.GetPoint(f * length, *it);
            double t = 0.0;
            int16_t segment = -1;
            const double d = k.spline.GetNearestPos(p, &t, &segment);
            if (d > kAbweichung && d < kKeinAbstand && segment >= 0) {
                nearest = k.spline.GetPointAtPos(CSplinePos(t, segment));
                return *it;
            }
        }
    }
    return -1;
}

// Inserts points of the piece's own curve where the outline strays from it
// near one end of the piece (am Ende: its end, else its start); the
// outline's spline is rebuilt after each. Each end is refined on its own,
// so that a point inserted at one end does not end the search at the other.
void Verfeinere(CFarbVerlaufsRandstueck& piece, const StueckKurve& k, bool amEnde,
                CFarbVerlaufsBandListe& pieces, CSFloatVectArray& umriss, CSpline& spline,
                int option) {
    auto laenge = [&piece, &umriss]() {
        return RingAbstand(piece.m_UmrissVon.segment, piece.m_UmrissBis.segment,
                           int(umriss.GetSize()));
    };
    auto segment = [&piece, &umriss](int i) {
        return (piece.m_UmrissVon.segment + i) % int(umriss.GetSize());
    };
    std::vector<int> candidates;
    candidates.reserve(kEndSegmente);
    const int m = laenge();
    const int first = amEnde ? std::max(0, m - kEndSegmente) : 0;
    for (int i = first; i < std::min(m, first + kEndSegmente); ++i) {
        candidates.push_back(segment(i));
    }
    for (int pass = 0; pass < kVerfeinerungsDurchgaenge && !candidates.empty(); ++pass) {
        CFloatVect nearest;
        const int s = FindeAbweichung(spline, candidates, k, nearest);
        if (s < 0) {
            return;
        }
        const int n = int(umriss.GetSize());
        const CSFloatVect node = umriss.GetAt(s);
        const CSFloatVect next = umriss.GetAt((s + 1) % n);
        if ((CFloatVect(node.x, node.y) - nearest).GetLength() < kGleicherPunkt ||
            (CFloatVect(next.x, next.y) - nearest).GetLength() < kGleicherPunkt) {
            return;
        }
        umriss.InsertAt(s + 1, CSFloatVect(nearest, node.kind));
        Verschiebe(pieces, s + 1);
        if (spline.Create(umriss, option, -1, -1) != 1) {
            return;
        }
        // The segments on both sides of the new point, within the piece.
        candidates.clear();
        const int from = RingAbstand(piece.m_UmrissVon.segment, s, n + 1);
        for (int i : {from, from + 1}) {
            if (i < laenge()) {
                candidates.push_back(segment(i));
            }
        }
    }
}

// Refines the outline at both ends of every piece that is not a stretch of
// a further array.
void VerfeinereAlle(CFarbVerlaufsBandListe& pieces, CSFloatVectArray& umriss, CSpline& spline,
                    int option) {
    for (POSITION p = pieces.GetHeadPosition(); p != nullptr;) {
        CFarbVerlaufsRandstueck* piece = pieces.GetNext(p);
        StueckKurve k;
        if (piece == nullptr || piece->m_nArt == CFarbVerlaufsRandstueck::LinienStueck ||
            piece->m_UmrissVon.segment < 0 || piece->m_UmrissBis.segment < 0 || !k.Baue(*piece)) {
            continue;
        }
        for (bool amEnde : {true, false}) {
            Verfeinere(*piece, k, amEnde, pieces, umriss, spline, option);
        }
    }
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
        VerfeinereAlle(m_Randstuecke, m_Umriss, m_UmrissSpline, kUmrissOption);
        VerankereEnden(m_Randstuecke, m_UmrissSpline);
        m_bUmrissGebaut = m_UmrissSpline.Create(m_Umriss, kUmrissOption, -1, -1) == 1 ? 1 : 0;
    }
}

void VerankereEnden(CFarbVerlaufsBandListe& pieces, const CSpline& outline) {
    const int segmente = outline.GetSegmentCount();
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* piece = pieces.GetNext(pos);
        StueckKurve k;
        if (piece == nullptr || piece->m_nArt != CFarbVerlaufsRandstueck::KonturStueck ||
            !k.Baue(*piece)) {
            continue;
        }
        CSplinePos& ende = piece->m_UmrissBis;
        if (ende.segment < 0 || ende.segment >= segmente || ende.t < kInnenAbstand ||
            ende.t > outline.GetSegmentLength(ende.segment) - kInnenAbstand) {
            continue;
        }
        const CFloatVect soll = k.spline.GetPointAtPos(k.bis);
        if ((outline.GetPointAtPos(ende) - soll).GetLength() <= kAbweichung) {
            continue;
        }
        double t = 0.0;
        int16_t segment = -1;
        if (outline.GetNearestPos(soll, &t, &segment) >= kKeinAbstand || segment != ende.segment) {
            continue;
        }
        const CSplinePos alt = ende;
        ende = CSplinePos(t, segment);
        CFarbVerlaufsRandstueck* next = pos != nullptr ? pieces.GetAt(pos) : pieces.GetHead();
        if (next != nullptr && next != piece &&
            next->m_nArt == CFarbVerlaufsRandstueck::KonturStueck &&
            next->m_pKonturen[0] == piece->m_pKonturen[0] &&
            next->m_KonturVon.IsEqual(piece->m_KonturBis) && next->m_UmrissVon.IsEqual(alt)) {
            next->m_UmrissVon = ende;
        }
    }
}
