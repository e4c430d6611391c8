// The satin's start and end point, its transforms, its contour clean-up and
// its extent.
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "model/segment/SegmentObject.h"

namespace {

// The rail the last end snap anchored on; shared by all satins.
int s_Verankerungsschiene = 0;

constexpr double kEndGeaendertToleranz = 0.5;

bool Markiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Mittelmarke) != 0;
}

double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

bool Ecke(const CSFloatVect& p) {
    return (p.kind & PointKind::Corner) != 0;
}

}  // namespace

int CSegmentObject::GetVerankerungsschiene() {
    return s_Verankerungsschiene;
}

void CSegmentObject::ResetVerankerungsschiene() {
    s_Verankerungsschiene = 0;
}

void CSegmentObject::SetStartpunkt(CFloatVect p) {
    if (p.IsAt(0.0f, 0.0f) || m_Schiene0.GetSize() == 0) {
        return;
    }
    const double d0 = Abstand(p, m_Schiene0.GetAt(0));
    const double d1 = Abstand(p, m_Schiene1.GetAt(0));
    const CSFloatVect mitte = m_Mittellinie.GetAt(0);
    const double dc = Abstand(p, mitte);
    CFloatVect anker;
    if (dc < d0 && dc < d1 && Markiert(mitte)) {
        anker = mitte;
    } else {
        if (d0 >= d1) {
            SchienenTauschen(GetTeilEnde(0));
        }
        anker = m_Schiene0.GetAt(0);
    }
    if (!anker.IsAt(0.0f, 0.0f)) {
        VerankereNeu(anker);
        Markiere();
        SetModified(1);
    }
}

void CSegmentObject::SetEndpunkt(CFloatVect punkt) {
    CFloatVect r = punkt - m_Startpunkt;
    if (!r.IsNear(m_EndOffset, kEndGeaendertToleranz)) {
        m_bEndGeaendert = 1;
    }
    const int e = GetTeilEnde(0);
    // Without an index there is nothing to snap to: the end stays free.
    if (e >= 0) {
        CSFloatVect& p0 = m_Schiene0.ElementAt(e);
        CSFloatVect& p1 = m_Schiene1.ElementAt(e);
        CSFloatVect& pc = m_Mittellinie.ElementAt(e);
        const double d0 = Abstand(r, p0);
        const double d1 = Abstand(r, p1);
        const double dc = Abstand(r, pc);
        for (CSFloatVect* p : {&p0, &p1, &pc}) {
            p->kind &= uint16_t(~SegmentPunkt::Endanker);
        }
        if (dc < d0 && dc < d1 && Markiert(pc)) {
            if (dc < kEndpunktFang) {
                r = pc;
                pc.kind |= SegmentPunkt::Endanker;
            }
        } else if (d0 < d1) {
            if (d0 < kEndpunktFang) {
                r = p0;
                p0.kind |= SegmentPunkt::Endanker;
                s_Verankerungsschiene = 0;
            }
        } else if (d1 < kEndpunktFang) {
            r = p1;
            p1.kind |= SegmentPunkt::Endanker;
            s_Verankerungsschiene = 1;
        }
    }
    m_EndOffset = r;
    ExtendBounds(r);
}

CFloatVect CSegmentObject::GetMittelEndpunkt() const {
    const INT_PTR n = m_Mittellinie.GetSize();
    return n > 0 ? m_Startpunkt + m_Mittellinie.GetAt(n - 1) : GetEndpunkt();
}

CFloatVect CSegmentObject::GetAnzeigeEndpunkt() const {
    const int e = GetTeilEnde(0);
    if (e >= 0) {
        const bool anker = ((m_Schiene0.GetAt(e).kind | m_Schiene1.GetAt(e).kind) &
                            SegmentPunkt::Endanker) != 0;
        if (anker && Markiert(m_Mittellinie.GetAt(e))) {
            return m_Startpunkt + m_Mittellinie.GetAt(e);
        }
    }
    return CStichObject::GetEndpunkt();
}

void CSegmentObject::SetEndpunktNearest(CFloatVect punkt) {
    const CFloatVect r = punkt - m_Startpunkt;
    CFloatVect bester = r;
    double besterAbstand = -1.0;
    for (const CSFloatVectArray* schiene : {&m_Schiene0, &m_Schiene1}) {
        if (schiene->GetSize() < 2) {
            continue;
        }
        const CSpline kurve(*schiene, false);
        double t = 0.0;
        int16_t segment = 0;
        kurve.GetNearestPos(r, &t, &segment);
        const CFloatVect p = kurve.GetPoint(t, segment);
        const double d = Abstand(p, r);
        if (besterAbstand < 0.0 || d < besterAbstand) {
            bester = p;
            besterAbstand = d;
        }
    }
    SetEndpunkt(m_Startpunkt + bester);
}

BOOL CSegmentObject::CleanupKonturen(CDatenBaustein* block, int flags, int minDistance,
                                     int value) {
    const bool warBerechnet = IsCalculated() != 0;
    bool geaendert = CFlaechenObject::CleanupKonturen(block, flags, minDistance, value) != 0;
    if ((flags & Bereinigung::Dichte) != 0) {
        SetStichdichteAll(int16_t(value));
        geaendert = true;
    }
    if ((flags & Bereinigung::Punkte) != 0) {
        if ((flags & Bereinigung::Ausduennen) != 0) {
            int p = 0;
            for (int i = 1; i < m_Schiene0.GetSize() - 1;) {
                const CSFloatVect c = m_Mittellinie.GetAt(i);
                const CSFloatVect a = m_Schiene0.GetAt(i);
                const CSFloatVect b = m_Schiene1.GetAt(i);
                bool weg = false;
                if (!Ecke(a) && !Ecke(b) && !Ecke(c)) {
                    if (Markiert(c)) {
                        weg = Abstand(c, m_Mittellinie.GetAt(p)) < minDistance;
                    } else {
                        weg = Abstand(a, m_Schiene0.GetAt(p)) < minDistance &&
                              Abstand(b, m_Schiene1.GetAt(p)) < minDistance;
                    }
                }
                if (weg) {
                    RemoveIndex(i);
                    geaendert = true;
                } else {
                    p = i;
                    ++i;
                }
            }
        }
        const bool ecken = (flags & Bereinigung::EckenEntfernen) != 0;
        const bool art = (flags & (Bereinigung::Gerade | Bereinigung::Kurve)) != 0;
        const uint16_t verbindung =
            (flags & Bereinigung::Gerade) != 0 ? PointKind::Straight : PointKind::Curved;
        for (CSFloatVectArray* linie : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
            for (int i = 0; i < linie->GetSize(); ++i) {
                CSFloatVect& q = linie->ElementAt(i);
                if (ecken) {
                    q.kind &= uint16_t(~PointKind::Corner);
                }
                if (art) {
                    q.kind = uint16_t((q.kind & ~(PointKind::Straight | PointKind::Curved)) |
                                      verbindung);
                }
            }
        }
        geaendert |= ecken || art;
    }
    if (geaendert) {
        Markiere();
        SetModified(1);
        if (warBerechnet) {
            CalcStiche(block, 1, CFloatVect());
        }
    }
    return geaendert ? TRUE : FALSE;
}

void CSegmentObject::TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                                      CFloatVect origin) {
    CFlaechenObject::TransformRelativ(block, envelope, origin);
    ResetExtent();
    const CFloatVect b = origin + m_Startpunkt;
    const CFloatVect tb = CTransform2D::TransformBilinear(envelope, b);
    auto abbilden = [&](const CFloatVect& p) {
        return CTransform2D::TransformBilinear(envelope, b + p) - tb;
    };
    m_Startpunkt = tb - origin;
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        for (CSFloatVectArray* linie : {&m_Mittellinie, &m_Schiene0, &m_Schiene1}) {
            CSFloatVect& p = linie->ElementAt(i);
            p.AssignVect(abbilden(p));
        }
    }
    m_EndOffset = abbilden(m_EndOffset);
    if (m_nStichStatus != 0) {
        for (int i = 0; i < m_Stiche.GetSize(); ++i) {
            CSFloatVect& s = m_Stiche.ElementAt(i);
            s.AssignVect(abbilden(s));
        }
    }
    if (HasMittelLinienMarke() && m_Mittellinie.GetSize() >= 2) {
        CalcRailsFromMittelLinie();
    } else {
        SchienenEntkreuzen(-1);
    }
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        ExtendBounds(m_Schiene0.GetAt(i));
        ExtendBounds(m_Schiene1.GetAt(i));
    }
    if (m_nStichStatus == 0) {
        CalcStiche(nullptr, 1, CFloatVect());
    }
}

int CSegmentObject::Transform(CDatenBaustein* block, const CTransform2D* transform) {
    ResetExtent();
    const CFloatVect start = m_Startpunkt;
    const CFloatVect neuerStart = CTransform2D::Transform(transform, start);
    auto abbilden = [&](const CFloatVect& p) {
        return CTransform2D::Transform(transform, start + p) - neuerStart;
    };
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        for (CSFloatVectArray* linie : {&m_Mittellinie, &m_Schiene0, &m_Schiene1}) {
            CSFloatVect& p = linie->ElementAt(i);
            p.AssignVect(abbilden(p));
        }
    }
    const bool mitMitte = HasMittelLinienMarke() != 0;
    if (mitMitte && m_Mittellinie.GetSize() >= 2) {
        if (transform != nullptr) {
            double sx = 100.0;
            double sy = 100.0;
            double drehung = 0.0;
            double schraege = 0.0;
            transform->Decompose(sx, sy, drehung, schraege);
            if ((sx < 0.0) != (sy < 0.0)) {
                m_StichlageWinkel = int16_t(180 - m_StichlageWinkel);
            }
        }
    } else {
        SchienenEntkreuzen(-1);
    }
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        ExtendBounds(m_Schiene0.GetAt(i));
        ExtendBounds(m_Schiene1.GetAt(i));
    }
    CFlaechenObject::Transform(block, transform);
    m_EndOffset = abbilden(m_EndOffset);
    m_Startpunkt = neuerStart;
    if (m_nStichStatus != 0) {
        for (int i = 0; i < m_Stiche.GetSize(); ++i) {
            CSFloatVect& s = m_Stiche.ElementAt(i);
            s.AssignVect(abbilden(s));
        }
    }
    if (mitMitte) {
        CalcRailsFromMittelLinie();
        SetEndpunkt(m_Startpunkt + m_EndOffset);
    }
    if (m_nStichStatus == 0) {
        CalcStiche(block, 1, CFloatVect());
    }
    return 1;
}

int CSegmentObject::UpdateExtent(int mode) {
    const int result = CFlaechenObject::UpdateExtent(mode);
    if (mode != 0) {
        return result;
    }
    if (m_Schiene0.GetSize() < 3) {
        for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
            ExtendBounds(m_Schiene0.GetAt(i));
            ExtendBounds(m_Schiene1.GetAt(i));
            ExtendBounds(m_Mittellinie.GetAt(i));
        }
        return result;
    }
    for (const CSFloatVectArray* schiene : {&m_Schiene0, &m_Schiene1}) {
        const CSpline kurve(*schiene, false);
        const CFloatRect rect = kurve.GetFloatBoundingRect(-1, -1);
        ExtendBounds(CFloatVect(rect.Left(), rect.Top()));
        ExtendBounds(CFloatVect(rect.Right(), rect.Bottom()));
    }
    return result;
}
