// A branch of the medial tree and its measures. The recursion of the measures
// follows the tree levels, which the walk bounds (CMittelLinie::kMaxEbenen).

#include "vaskort/mittellinie/MittelLinienZweig.h"

#include "geometry/TypedArrays.h"
#include "vaskort/mittellinie/MittelLinie.h"
#include "vaskort/spline/SplineVaskort.h"

// The owner, the curve and the parent are held as plain pointers and must outlive the branch,
// while children belong to their parent through m_Kinder.
CMittelLinienZweig::CMittelLinienZweig(CMittelLinie* besitzer, const CSpline* kurve,
                                       const CFloatRect& rahmen, CMittelLinienZweig* vater)
    : m_Besitzer(besitzer),
      m_Kurve(kurve),
      m_Rahmen(rahmen),
      m_Vater(vater),
      m_Ebene(vater != nullptr ? vater->m_Ebene + 1 : 0) {}

CMittelLinienZweig::~CMittelLinienZweig() = default;

double CMittelLinienZweig::KonturAbstand(CFloatVect p) const {
    return GetNearestPosInRange(*m_Kurve, p, nullptr, nullptr, CSplinePos(0.0, -1),
                                CSplinePos(0.0, -1));
}

CFloatVect CMittelLinienZweig::PunktAn(const CSplinePos& pos) const {
    return m_Kurve->GetPoint(pos.t, pos.segment);
}

bool CMittelLinienZweig::Kreuzt(CFloatVect a, CFloatVect b) const {
    return m_Besitzer->Kreuzt(a, b);
}

// Points (0, 0), (3, 4) and (3, 10) give 5 + 6 = 11; a leaf whose tip is 2 from the contour gets
// 13. The result depends on whether children exist, so a value cached before a child was added no
// longer fits.
double CMittelLinienZweig::BerechneLaenge() {
    double laenge = 0.0;
    for (int i = 1; i < m_Punkte.GetSize(); ++i) {
        laenge += (m_Punkte.GetAt(i) - m_Punkte.GetAt(i - 1)).GetLength();
    }
    // The size check matters because LetzterPunkt returns (0, 0) for an empty branch, and that
    // point's distance would be counted.
    if (m_Kinder.empty() && m_Punkte.GetSize() > 0) {
        laenge += KonturAbstand(LetzterPunkt());
    }
    m_Laenge = laenge;
    return laenge;
}

// A negative value marks a length not yet computed; a computed length of 0 is kept and not worked
// out again.
double CMittelLinienZweig::GetLaenge() {
    return m_Laenge < 0.0 ? BerechneLaenge() : m_Laenge;
}

// Calls BerechneLaenge directly, so cached values are replaced too.
void CMittelLinienZweig::BerechneLaengen() {
    BerechneLaenge();
    for (const auto& kind : m_Kinder) {
        kind->BerechneLaengen();
    }
}

// Only the branch lengths are cached; the depth walks the whole subtree on each call.
double CMittelLinienZweig::GetTiefe() {
    double tiefe = 0.0;
    GetLaengstesKind(tiefe);
    return GetLaenge() + tiefe;
}

double CMittelLinienZweig::GetLaengsterPfad(CMittelLinienPfad& pfad) {
    pfad.clear();
    CMittelLinienPfad best;
    CMittelLinienPfad kandidat;
    double bestLaenge = 0.0;
    bool gefunden = false;
    for (const auto& kind : m_Kinder) {
        const double l = kind->GetLaengsterPfad(kandidat);
        // gefunden lets the first child in even with length 0, so the path runs on to a leaf.
        // GetLaengstesKindAusser2 differs here: it returns null when no child has a depth above 0.
        if (!gefunden || l > bestLaenge) {
            bestLaenge = l;
            // The swap saves a copy; kandidat may keep old entries, since the next call clears it
            // first.
            best.swap(kandidat);
            gefunden = true;
        }
    }
    pfad.reserve(best.size() + 1);
    pfad.push_back(this);
    pfad.insert(pfad.end(), best.begin(), best.end());
    return GetLaenge() + bestLaenge;
}

// A null ausser excludes nothing, which is how the two shorter variants use this method.
CMittelLinienZweig* CMittelLinienZweig::GetLaengstesKindAusser2(const CMittelLinienZweig* ausser1,
                                                                const CMittelLinienZweig* ausser2,
                                                                double& tiefe) {
    CMittelLinienZweig* best = nullptr;
    tiefe = 0.0;
    for (const auto& kind : m_Kinder) {
        if (kind.get() == ausser1 || kind.get() == ausser2) {
            continue;
        }
        const double t = kind->GetTiefe();
        if (t > tiefe) {
            tiefe = t;
            best = kind.get();
        }
    }
    return best;
}

CMittelLinienZweig* CMittelLinienZweig::GetLaengstesKindAusser(const CMittelLinienZweig* ausser,
                                                               double& tiefe) {
    return GetLaengstesKindAusser2(ausser, nullptr, tiefe);
}

CMittelLinienZweig* CMittelLinienZweig::GetLaengstesKind(double& tiefe) {
    return GetLaengstesKindAusser2(nullptr, nullptr, tiefe);
}

CFloatVect CMittelLinienZweig::ErsterPunkt() const {
    return m_Punkte.GetSize() > 0 ? CFloatVect(m_Punkte.GetAt(0)) : CFloatVect();
}

CFloatVect CMittelLinienZweig::LetzterPunkt() const {
    return m_Punkte.GetSize() > 0 ? CFloatVect(m_Punkte.GetAt(m_Punkte.GetSize() - 1))
                                  : CFloatVect();
}
