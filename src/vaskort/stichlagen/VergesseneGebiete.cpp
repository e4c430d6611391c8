// Forgotten areas: a lobe behind a concave corner, between two neighbouring
// layers, that the centre line missed. It is split off as a figure of its
// own when the layer line through the corner crosses the centre line on its
// way into the figure; otherwise the centre line's end on that side moves to
// a further branch and the layers are searched again.

#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The probe direction's length, and the least distance of a ray hit.
constexpr double kStrahlLaenge = 10.0;
constexpr double kKeinTreffer = 1e8;
// The far side must be more than this share of the near side away ...
constexpr double kSeitenAnteil = 0.1;
// ... and the contour must bulge from the layer line by more than this share
// of the far side.
constexpr double kBeulenAnteil = 0.1;
constexpr double kVollerMassstab = 100.0;

// The nearest ray hit from m through m + d beyond kStrahlLaenge at which the
// contour's tangent turns to the given side of d.
bool NaechsterTreffer(const CSpline& kurve, CFloatVect m, CFloatVect d, bool links,
                      CXSplineLine& treffer) {
    CXSplineLineArray hits;
    kurve.IntersectLine(CFloatLine(m, m + d), 2, hits, -1, -1);
    double best = kKeinTreffer;
    bool gefunden = false;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine& h = hits.GetAt(i);
        const double abstand = (h.point - m).GetLength();
        if (h.segment < 0 || abstand <= kStrahlLaenge || abstand >= best) {
            continue;
        }
        const double dreh = kurve.GetTangent(h.t, h.segment).Cross(d);
        if (links ? dreh > 0.0 : dreh < 0.0) {
            best = abstand;
            treffer = h;
            gefunden = true;
        }
    }
    return gefunden;
}

int ZweigeZaehlen(const CMittelLinienZweig* zweig) {
    if (zweig == nullptr) {
        return 0;
    }
    int anzahl = 0;
    std::vector<const CMittelLinienZweig*> offen{zweig};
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

}  // namespace

int CKontur::NeustartsBegrenzen(int hoechstens, const std::function<bool()>& durchgang) {
    int neustarts = 0;
    while (durchgang()) {
        if (++neustarts >= hoechstens) {
            break;
        }
    }
    return neustarts;
}

bool CKontur::IstVergessenesGebiet(const CMerkPunkt& m, bool& trennen) const {
    trennen = false;
    if (m.m_Art != MerkPunktArt::EckeMinus) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    const CSplinePos mPos = m.GetPos();
    const CFloatVect punkt = kurve.GetPointAtPos(mPos);

    const CLage* x = nullptr;
    const CLage* y = nullptr;
    bool aufPos1Seite = false;
    for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr;) {
        const CLage* a = m_Stichlagen.GetNext(pos);
        if (pos == nullptr) {
            break;
        }
        const CLage* b = m_Stichlagen.GetAt(pos);
        const bool zwischen2 = kurve.IsPosBetween(mPos, a->m_Pos2, b->m_Pos2);
        const bool zwischen1 = kurve.IsPosBetween(mPos, b->m_Pos1, a->m_Pos1);
        if (zwischen2 || zwischen1) {
            x = a;
            y = b;
            aufPos1Seite = !zwischen2;
            break;
        }
    }
    if (x == nullptr) {
        return false;
    }
    const double w = LagenWinkel(*x, *y);
    const CFloatVect dx = x->Richtung(kurve);
    const CFloatVect dy = y->Richtung(kurve);
    const double hx = x->Linie(kurve).GetDistanceToLine(punkt);
    const double hy = y->Linie(kurve).GetDistanceToLine(punkt);
    if (hx == 0.0 && hy == 0.0) {
        return false;
    }
    const double a = w * hx / (hx + hy);
    CTransform2D drehung;
    drehung.Set(kVollerMassstab, kVollerMassstab, dx.Cross(dy) < 0.0 ? a : -a, 0.0);
    CFloatVect d = drehung.Transform(dx);
    if (aufPos1Seite) {
        d = d * -1.0;
    }
    CFloatVect tin;
    EinlaufTangente(tin, m.m_Segment);
    const CFloatVect tout = kurve.GetTangentAtPos(mPos);
    const bool vorwaerts = d.Cross(tin) > 0.0 && d.Cross(tout) < 0.0;
    if (!vorwaerts && !(d.Cross(tin) < 0.0 && d.Cross(tout) > 0.0)) {
        return false;
    }
    d.SetLength(kStrahlLaenge);
    CXSplineLine trefferA;
    CXSplineLine trefferB;
    if (!NaechsterTreffer(kurve, punkt, d, true, trefferA) ||
        !NaechsterTreffer(kurve, punkt, d * -1.0, false, trefferB)) {
        return false;
    }
    const double da = (trefferA.point - punkt).GetLength();
    const double db = (trefferB.point - punkt).GetLength();
    if (db <= kSeitenAnteil * da) {
        return false;
    }
    const CSplinePos posA = trefferA.GetPos();
    const CSplinePos posB = trefferB.GetPos();
    if (MittelLinieKreuzung(posA, mPos).segment >= 0) {
        trennen = true;
    }
    if (MittelLinieKreuzung(posB, mPos).segment >= 0) {
        return true;
    }
    const double beule = vorwaerts
                             ? kurve.GetMaxDistanceFromLine(punkt, punkt + d, mPos, posB, nullptr)
                             : kurve.GetMaxDistanceFromLine(punkt, punkt + d, posB, mPos, nullptr);
    return beule > kBeulenAnteil * db;
}

bool CKontur::HatVergessenesGebiet() const {
    if (!m_MittelLinienObjekt) {
        return false;
    }
    bool trennen = false;
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* m = m_MerkPunkte.GetNext(pos);
        if (m->m_Art == MerkPunktArt::EckeMinus && IstVergessenesGebiet(*m, trennen)) {
            return true;
        }
    }
    return false;
}

void CKontur::VergesseneGebieteAbtrennen(CObList& neue) {
    neue.RemoveAll();
    if (!m_MittelLinienObjekt || m_Ungueltig != 0) {
        return;
    }
    // Every restart splits a piece off or moves a centre-line end to a
    // further branch; a change that keeps the same corner qualifying must
    // not restart the walk for ever, so the restarts are capped.
    int hoechstens = ZweigeZaehlen(m_MittelLinienObjekt->WurzelA()) +
                     ZweigeZaehlen(m_MittelLinienObjekt->WurzelB());
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        if (m_MerkPunkte.GetNext(pos)->m_Art == MerkPunktArt::EckeMinus) {
            ++hoechstens;
        }
    }
    NeustartsBegrenzen(hoechstens, [&] {
        // A split or a new centre line may have dropped the centre-line
        // object.
        if (!m_MittelLinienObjekt) {
            return false;
        }
        for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
            const CMerkPunkt m = *m_MerkPunkte.GetNext(pos);
            bool trennen = false;
            if (m.m_Art != MerkPunktArt::EckeMinus || !IstVergessenesGebiet(m, trennen)) {
                continue;
            }
            if (trennen) {
                CZweigPunkt p;
                static_cast<CMerkPunkt&>(p) = m;
                CZweigSchnitt schnitt;
                if (!SucheBestenZweigSchnitt(p, schnitt)) {
                    return false;
                }
                CKontur* teil = TrenneAnSchnitt(schnitt, false);
                if (teil == nullptr) {
                    return false;
                }
                teil->StichlagenSuchen();
                teil->HakenKorrigieren();
                neue.AddTail(teil);
                StichlagenSuchen();
                HakenKorrigieren();
            } else {
                const bool weiter = LiegtPositionAmStart(m.GetPos())
                                        ? m_MittelLinienObjekt->EndeAWeiter()
                                        : m_MittelLinienObjekt->EndeBWeiter();
                if (!weiter) {
                    return false;
                }
                MittelLinieAufbauen();
                StichlagenSuchen();
                HakenKorrigieren();
            }
            return true;
        }
        return false;
    });
}
