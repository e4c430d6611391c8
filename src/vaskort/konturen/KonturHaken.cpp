// Hook correction at the centre-line ends: where the centre line starts or
// ends in a short side branch, the first or last layers run into a narrow
// spur while the figure widens beside it. While such a hook is found, the
// centre line's end moves on to a further branch and the layers are searched
// again.

#include <algorithm>
#include <vector>

#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Branch ratios within these bounds are balanced: no hook.
constexpr double kAusgewogenVon = 0.5;
constexpr double kAusgewogenBis = 2.0;
// Near positions are local minima once the distance rises by this factor.
constexpr double kNaheFaktor = 1.1;
// The walk towards the end layer moves by this share of the way, at least 1.
constexpr double kSchrittAnteilStart = 0.01;
constexpr double kSchrittAnteilEnde = 0.02;
constexpr double kMindestSchritt = 1.0;
// A layer that grows by more than 1.5 times its sideways move is part of a
// hook once it has grown by this share of its length at the hook's start.
constexpr double kSeitenFaktor = 1.5;
constexpr double kHakenAnteilStart = 0.7;
constexpr double kHakenAnteilEnde = 0.8;

int ZweigeZaehlen(const CMittelLinienZweig* wurzel) {
    int anzahl = 0;
    std::vector<const CMittelLinienZweig*> offen;
    if (wurzel != nullptr) {
        offen.push_back(wurzel);
    }
    while (!offen.empty()) {
        const CMittelLinienZweig* z = offen.back();
        offen.pop_back();
        ++anzahl;
        for (const auto& kind : z->Kinder()) {
            offen.push_back(kind.get());
        }
    }
    return anzahl;
}

// The hook test at one end, r the branch ratio there.
bool HakenPruefen(const CKontur& kontur, bool amStart, double r) {
    const CSpline& k = kontur.Kurve();
    std::vector<const CLage*> lagen;
    lagen.reserve(size_t(kontur.Stichlagen().GetCount()));
    for (POSITION pos = kontur.Stichlagen().GetHeadPosition(); pos != nullptr;) {
        lagen.push_back(kontur.Stichlagen().GetNext(pos));
    }
    const int anzahl = int(lagen.size());
    if (anzahl < 2 || kontur.MittelLinie().GetSize() == 0) {
        return false;
    }
    if (r >= kAusgewogenVon && r <= kAusgewogenBis) {
        return false;
    }
    const CLage& f = *lagen.front();
    const CLage& l = *lagen.back();
    const bool seite1 = amStart ? r < 1.0 : r > kAusgewogenBis;
    const CSplinePos von = seite1 ? l.m_Pos1 : f.m_Pos2;
    const CSplinePos bis = seite1 ? f.m_Pos1 : l.m_Pos2;
    const CSFloatVectArray& mitte = kontur.MittelLinie();
    const CFloatVect c = amStart ? mitte.GetAt(0) : mitte.GetLast();
    CSPArray nahe;
    k.FindNearPositions(c, nahe, von.segment, von.t, bis.segment, bis.t, kNaheFaktor);
    if (nahe.GetSize() == 0) {
        return false;
    }
    CSplinePos p = nahe.GetAt(0);
    double bester = (k.GetPointAtPos(p) - c).GetLength();
    for (int i = 1; i < nahe.GetSize(); ++i) {
        const double d = (k.GetPointAtPos(nahe.GetAt(i)) - c).GetLength();
        if (d < bester) {
            bester = d;
            p = nahe.GetAt(i);
        }
    }
    // Whether q lies between layers i (earlier) and i + 1 on the chosen side.
    auto zwischen = [&](const CSplinePos& q, int i) {
        const CLage& x = *lagen[size_t(i)];
        const CLage& y = *lagen[size_t(i) + 1];
        return seite1 ? k.IsPosBetween(q, y.m_Pos1, x.m_Pos1) : k.IsPosBetween(q, x.m_Pos2, y.m_Pos2);
    };
    // The enclosing pair (i, i + 1): the first from the target layer on whose
    // span from the target holds P.
    const CLage& ziel = amStart ? f : l;
    int paar = -1;
    for (int j = 1; j < anzahl && paar < 0; ++j) {
        const CLage& x = amStart ? f : *lagen[size_t(anzahl - 1 - j)];
        const CLage& y = amStart ? *lagen[size_t(j)] : l;
        const bool drin = seite1 ? k.IsPosBetween(p, y.m_Pos1, x.m_Pos1)
                                 : k.IsPosBetween(p, x.m_Pos2, y.m_Pos2);
        if (drin) {
            paar = amStart ? j - 1 : anzahl - 1 - j;
        }
    }
    if (paar < 0) {
        return false;
    }
    auto lageBei = [&](const CSplinePos& q, CLage& n) {
        const CLage& a = *lagen[size_t(paar)];
        const CLage& b = *lagen[size_t(paar) + 1];
        return kontur.LageZwischenLagen(a, b, q, kontur.Drehsinn(a, b), n);
    };
    CLage ref;
    if (!lageBei(p, ref)) {
        return false;
    }
    const CSplinePos zielPos = seite1 ? ziel.m_Pos1 : ziel.m_Pos2;
    // Forwards along the contour on side 1 at the start and on side 2 at the
    // end; backwards otherwise.
    const bool vorwaerts = amStart == seite1;
    const double weg = vorwaerts ? k.GetDistanceBetweenPos(p, zielPos, 1)
                                 : k.GetDistanceBetweenPos(zielPos, p, 1);
    const double schritt =
        std::max(kMindestSchritt, weg * (amStart ? kSchrittAnteilStart : kSchrittAnteilEnde));
    const double anteil = amStart ? kHakenAnteilStart : kHakenAnteilEnde;
    const double lenP = k.GetLengthAtPos(p);
    double basis = -1.0;
    for (double gegangen = schritt; gegangen < weg; gegangen += schritt) {
        const CSplinePos q = k.GetPos(k.WrapLength(lenP + (vorwaerts ? gegangen : -gegangen)));
        while (!zwischen(q, paar)) {
            paar += amStart ? -1 : 1;
            if (paar < 0 || paar + 1 >= anzahl) {
                return false;
            }
        }
        CLage n;
        if (!lageBei(q, n)) {
            return false;
        }
        const double g = n.Laenge(k) - ref.Laenge(k);
        const double h = n.Linie(k).GetDistanceToLine(k.GetPointAtPos(ref.m_Pos2));
        if (h * kSeitenFaktor < g) {
            if (basis < 0.0) {
                basis = ref.Laenge(k);
            }
            if (basis * anteil < n.Laenge(k) - basis) {
                return true;
            }
        } else {
            basis = -1.0;
        }
        ref = n;
    }
    return false;
}

}  // namespace

bool CKontur::IstHakenAmStart() const {
    double r = 0.0;
    if (!m_MittelLinienObjekt || m_Stichlagen.GetCount() < 2 ||
        !m_MittelLinienObjekt->GetVerzweigungsVerhaeltnisA(r)) {
        return false;
    }
    return HakenPruefen(*this, true, r);
}

bool CKontur::IstHakenAmEnde() const {
    double r = 0.0;
    if (!m_MittelLinienObjekt || m_Stichlagen.GetCount() < 2 ||
        !m_MittelLinienObjekt->GetVerzweigungsVerhaeltnisB(r)) {
        return false;
    }
    return HakenPruefen(*this, false, r);
}

void CKontur::HakenKorrigieren() {
    if (m_Ungueltig != 0 || !m_MittelLinienObjekt || m_Stichlagen.GetCount() < 2) {
        return;
    }
    // Every move goes to a branch this end has not had before; the branch
    // count bounds the moves of each end all the same.
    const int zweige = ZweigeZaehlen(m_MittelLinienObjekt->WurzelA()) +
                       ZweigeZaehlen(m_MittelLinienObjekt->WurzelB());
    for (const bool amStart : {true, false}) {
        for (int zug = 0; zug < zweige; ++zug) {
            if (!m_MittelLinienObjekt || !(amStart ? IstHakenAmStart() : IstHakenAmEnde())) {
                break;
            }
            if (!(amStart ? m_MittelLinienObjekt->EndeAWeiter()
                          : m_MittelLinienObjekt->EndeBWeiter())) {
                break;
            }
            MittelLinieAufbauen();
            StichlagenSuchen();
        }
    }
}
