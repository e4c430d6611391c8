// Making the end of a cut a node of the contour without leaving tiny
// segments beside existing nodes: a fitting corner is reused, a plain node
// close by is moved out of the way, then the point is inserted. Every change
// is logged so that callers can bring their own positions along.

#include <algorithm>

#include "geometry/VectorAngles.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/loecher/KonturAenderung.h"

namespace {

// A node turning more than this (cross product of the unit tangents) is a
// corner that can end a cut.
constexpr double kEckenToleranz = 0.34;
// The replacement point of a moved node is searched from this many
// tolerances away ...
constexpr double kErsatzStart = 1.1;
// ... up to this many.
constexpr double kErsatzGrenze = 10.0;

}  // namespace

bool CKontur::HatStartEndMarke(int16_t knoten) const {
    const CSFloatVectArray& p = *m_Punkte;
    const int letzter = p.GetUpperBound();
    return p.HasStartEndMark(knoten) || (knoten == 0 && p.HasStartEndMark(letzter)) ||
           (knoten == letzter && p.HasStartEndMark(0));
}

bool CKontur::KannSchnittEndeSein(int16_t knoten, CFloatVect p, CFloatVect gegenpunkt,
                                  bool ohneEckenwahl) const {
    if (ohneEckenwahl ||
        (!HatStartEndMarke(knoten) && m_Kurve->GetCornerTurn(knoten, kEckenToleranz) == 0)) {
        return false;
    }
    CFloatVect tin;
    CFloatVect tout;
    EinlaufTangente(tin, knoten);
    AuslaufTangente(tout, knoten);
    return IsVectorBetween(gegenpunkt - p, tout, tin * -1.0);
}

void CKontur::PunktEinsetzen(int index, const CSFloatVect& punkt) {
    m_Punkte->InsertAt(index, punkt);
    KurveNeuBauen();
}

void CKontur::KnotenLoeschen(int16_t knoten, CSplinePos& pos,
                             CBesitzListe<CKonturAenderung>& protokoll) {
    CSFloatVectArray& punkte = *m_Punkte;
    if (knoten == 0) {
        // The closed contour starts at its former node 1; the former start
        // is then the point before the closing copy.
        punkte.RemoveAt(0);
        punkte.Add(punkte.GetAt(0));
        KurveNeuBauen();
        auto rotation = std::make_unique<CKonturAenderung>();
        rotation->SetzeRotation(1, *m_Kurve);
        protokoll.AddTail(rotation.release());
        PositionNachRotationAnpassen(pos, 1, *m_Kurve);
        knoten = int16_t(punkte.GetUpperBound() - 1);
    }
    CSpline alt;
    alt.Create(punkte, 0, -1, -1);
    punkte.RemoveAt(knoten);
    KurveNeuBauen();
    PositionNachLoeschenAnpassen(pos, knoten, 1, alt, *m_Kurve);
    auto loeschung = std::make_unique<CKonturAenderung>();
    loeschung->SetzeLoeschung(knoten, alt, *m_Kurve);
    protokoll.AddTail(loeschung.release());
}

int16_t CKontur::SchnittpunktEinfuegen(CSplinePos& pos, CFloatVect gegenpunkt,
                                       CBesitzListe<CKonturAenderung>& protokoll,
                                       bool ohneEckenwahl) {
    protokoll.DeleteAll();
    if (pos.t == 0.0) {
        return pos.segment;
    }
    if (pos.segment < 0 || pos.segment >= m_Kurve->GetSegmentCount()) {
        return -1;
    }
    CSFloatVectArray& punkte = *m_Punkte;
    const double tol = m_Toleranz;
    const CFloatVect p = m_Kurve->GetPointAtPos(pos);
    bool ersetzt = true;
    auto einfuegungLoggen = [&](const CSplinePos& split) {
        auto e = std::make_unique<CKonturAenderung>();
        e->SetzeEinfuegung(split);
        protokoll.AddTail(e.release());
    };
    // The first position of the walk along segment s from x by schritt whose
    // point is no longer near p; the last one tried when all are near, -1
    // when none was tried.
    auto ersatzSuchen = [&](int s, double x, double schritt, auto imBereich, CFloatVect& v) {
        double genommen = -1.0;
        for (; imBereich(x); x += schritt) {
            genommen = x;
            v = m_Kurve->GetPoint(x, s);
            if (!v.IsNear(p, tol)) {
                break;
            }
        }
        return genommen;
    };

    // The next node.
    int16_t k = int16_t(pos.segment + 1);
    if (k == m_Kurve->GetSegmentCount()) {
        k = 0;
    }
    if (static_cast<const CFloatVect&>(punkte.GetAt(k)).IsNear(p, tol)) {
        if (KannSchnittEndeSein(k, p, gegenpunkt, ohneEckenwahl)) {
            return k;
        }
        if (!HatStartEndMarke(k)) {
            const double grenze = std::min(kErsatzGrenze * tol, m_Kurve->GetSegmentLength(k));
            CFloatVect v;
            const double x = ersatzSuchen(
                k, kErsatzStart * tol, tol, [&](double w) { return w < grenze; }, v);
            if (x > 0.0 && !static_cast<const CFloatVect&>(punkte.GetAt(k + 1)).IsNear(v, tol)) {
                PunktEinsetzen(k + 1, CSFloatVect(v, punkte.GetAt(k).kind));
                einfuegungLoggen(CSplinePos(x, k));
                if (pos.segment >= k + 1) {
                    ++pos.segment;
                }
            } else {
                ersetzt = false;
            }
            KnotenLoeschen(k, pos, protokoll);
        }
    }

    // The node the position's segment starts at.
    int16_t s = pos.segment;
    if (static_cast<const CFloatVect&>(punkte.GetAt(s)).IsNear(p, tol)) {
        if (KannSchnittEndeSein(s, p, gegenpunkt, ohneEckenwahl)) {
            return s;
        }
        if (!HatStartEndMarke(s)) {
            const int r = s == 0 ? m_Kurve->GetSegmentCount() - 1 : s - 1;
            const double laenge = m_Kurve->GetSegmentLength(r);
            const double grenze = std::max(0.0, laenge - kErsatzGrenze * tol);
            CFloatVect v;
            const double x = ersatzSuchen(
                r, laenge - kErsatzStart * tol, -tol, [&](double w) { return w > grenze; }, v);
            if (x > 0.0 && !static_cast<const CFloatVect&>(punkte.GetAt(r)).IsNear(v, tol)) {
                PunktEinsetzen(r + 1, CSFloatVect(v, punkte.GetAt(s).kind));
                einfuegungLoggen(CSplinePos(x, r));
                if (s >= r + 1) {
                    ++s;
                }
                if (pos.segment >= r + 1) {
                    ++pos.segment;
                }
            } else {
                ersetzt = false;
            }
            KnotenLoeschen(s, pos, protokoll);
        }
    }

    // The point itself.
    s = pos.segment;
    CSFloatVect& knoten = punkte.ElementAt(s);
    if ((knoten.kind & PointKind::Curved) != 0 && m_Kurve->IsSegmentStraight(s)) {
        knoten.SetStraight();
    }
    uint16_t kind = uint16_t(knoten.kind & PointKind::SegmentBits);
    if (ersetzt) {
        kind |= VaskortPunkt::Eingefuegt;
    }
    if ((knoten.kind & PointKind::StartMark) != 0 &&
        (punkte.GetAt(s + 1).kind & PointKind::EndMark) != 0) {
        kind |= PointKind::StartMark | PointKind::EndMark;
    }
    PunktEinsetzen(s + 1, CSFloatVect(p, kind));
    einfuegungLoggen(pos);
    return int16_t(s + 1);
}

int16_t CKontur::SchnittpunktMitVerbindungenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt,
                                                      CVerbindungsListe& verbindungen) {
    CAenderungsProtokoll protokoll;
    const int16_t knoten = SchnittpunktEinfuegen(pos, gegenpunkt, protokoll, false);
    for (POSITION p = protokoll.GetHeadPosition(); p != nullptr;) {
        const CKonturAenderung* a = protokoll.GetNext(p);
        switch (a->m_Art) {
            case CKonturAenderung::Einfuegung:
                VerbindungenNachEinfuegen(verbindungen, this, a->m_Pos);
                break;
            case CKonturAenderung::Loeschung:
                VerbindungenNachLoeschen(verbindungen, this, a->m_Pos.segment, a->m_KurveAlt,
                                         a->m_KurveNeu);
                break;
            case CKonturAenderung::Rotation:
                VerbindungenNachRotation(verbindungen, this, a->m_Pos.segment, a->m_KurveNeu);
                break;
            default:
                break;
        }
    }
    return knoten;
}
