// Branch removal: a contour whose figure forks is split, cut by cut, into
// pieces that do not fork any more. Each split makes the cut line a marked
// straight segment of both sides, gives the part between the cut ends to a
// new contour (a further figure) and carries the given layers and the
// remaining cuts over to the side that holds them; the cuts near the split
// are searched again.

#include <cmath>
#include <memory>
#include <utility>

#include "geometry/FloatLine.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/loecher/KonturAenderung.h"

namespace {

constexpr double kKeinBestes = 100000000000.0;
// A cut meeting the contour steeper than these needs its branch point to
// pass the wider tests of level 1 or 2.
constexpr double kSchnittWinkelGerade = 90.0;
constexpr double kSchnittWinkelSteil = 120.0;
// A piece needs this many points before its closing point.
constexpr int kMindestPunkte = 3;
// At most this many nodes on either side of a cut are examined again.
constexpr int kNachbarKnoten = 4;
constexpr double kEckenToleranz = 0.1;
// The kind bits of a cut end and of the marked cut segment.
constexpr uint16_t kSchnittEndeArt = VaskortPunkt::SchnittEnde | PointKind::Corner;
constexpr uint16_t kMarkeStart = 0x1000 | PointKind::Straight;
constexpr uint16_t kMarkeEnde = 0x2000;

int16_t Vorher(int16_t s, int n) {
    return int16_t(s == 0 ? n - 1 : s - 1);
}
int16_t Nachher(int16_t s, int n) {
    return int16_t(s + 1 >= n ? 0 : s + 1);
}

// The stretch around a split whose cuts are examined again: from node von
// back, and from node bis forward, to the next corner or kNachbarKnoten
// nodes; the whole curve when node a does not lie in it.
void Nachbarschaft(const CSpline& kurve, int16_t von, int16_t bis, int16_t a, CSplinePos& r1,
                   CSplinePos& r2) {
    const int n = kurve.GetSegmentCount();
    r1 = CSplinePos(0.0, von);
    r2 = CSplinePos(0.0, bis);
    for (int i = 0; i < kNachbarKnoten; ++i) {
        r1.segment = Vorher(r1.segment, n);
        if (kurve.GetCornerTurn(r1.segment, kEckenToleranz) != 0) {
            break;
        }
    }
    for (int i = 0; i < kNachbarKnoten; ++i) {
        r2.segment = Nachher(r2.segment, n);
        if (kurve.GetCornerTurn(r2.segment, kEckenToleranz) != 0) {
            break;
        }
    }
    if (!kurve.IsPosBetween(CSplinePos(0.0, a), r1, r2)) {
        r1 = CSplinePos(0.0, 0);
        r2 = CSplinePos(kurve.GetSegmentLength(n - 1), int16_t(n - 1));
    }
}

// Whether a cut touches the stretch r1 .. r2 or crosses the split line.
bool SchnittBetroffen(const CZweigSchnitt& s, const CSpline& kurve, const CSplinePos& r1,
                      const CSplinePos& r2, CFloatVect pa, CFloatVect pb) {
    auto drin = [&](const CSplinePos& p) {
        return p.segment >= 0 && kurve.IsPosBetween(p, r1, r2);
    };
    if (drin(s.m_GegenPunkt.GetPos()) || drin(s.m_Pos1) || drin(s.m_Pos2)) {
        return true;
    }
    for (int i = 0; i < s.m_ZweigPunkt.m_Positionen.GetSize(); ++i) {
        if (drin(s.m_ZweigPunkt.m_Positionen.GetAt(i))) {
            return true;
        }
    }
    const CFloatLine linie(kurve.GetPointAtPos(s.m_Pos1), kurve.GetPointAtPos(s.m_Pos2));
    return linie.IntersectsSegment(pa, pb);
}

}  // namespace

bool CKontur::VerzweigungenAufloesen(CObList& aufgeteilt) {
    aufgeteilt.RemoveAll();
    aufgeteilt.AddHead(this);
    if (m_Ungueltig != 0) {
        return false;
    }
    SucheVerzweigungen();
    SucheZweigSchnitte(m_ZweigPunkte, m_ZweigSchnitte);
    // Pieces go to the tail, so the walk splits them in turn.
    for (POSITION pos = aufgeteilt.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        auto* kontur = static_cast<CKontur*>(aufgeteilt.GetAt(hier));
        CObList teile;
        kontur->ZerlegeAnZweigSchnitten(teile);
        for (POSITION t = teile.GetHeadPosition(); t != nullptr;) {
            aufgeteilt.AddTail(teile.GetNext(t));
        }
        if (IstArbeiterAbgebrochen()) {
            return false;
        }
        pos = hier;
        aufgeteilt.GetNext(pos);
    }
    return true;
}

bool CKontur::ZerlegeAnZweigSchnitten(CObList& teile) {
    teile.RemoveAll();
    // A split inserts up to six nodes and may give away a single one, so the
    // point count alone need not fall: the splits are capped.
    const int hoechstens = m_Punkte->GetSize();
    int versuche = 0;
    while (!m_ZweigSchnitte.IsEmpty()) {
        CKontur* teil = versuche++ < hoechstens ? TrenneBestenZweigAb() : nullptr;
        if (teil != nullptr) {
            teile.AddTail(teil);
        }
        if (teil == nullptr || IstArbeiterAbgebrochen()) {
            m_ZweigPunkte.DeleteAll();
            m_ZweigSchnitte.DeleteAll();
            return false;
        }
    }
    m_ZweigSchnitte.DeleteAll();
    return true;
}

CKontur* CKontur::TrenneBestenZweigAb() {
    const CZweigSchnitt* guenstigster = nullptr;
    double best = kKeinBestes;
    for (POSITION pos = m_ZweigSchnitte.GetHeadPosition(); pos != nullptr;) {
        const CZweigSchnitt* s = m_ZweigSchnitte.GetNext(pos);
        if (s->m_Kosten >= 0.0 && s->m_Kosten < best) {
            best = s->m_Kosten;
            guenstigster = s;
        }
    }
    if (guenstigster != nullptr) {
        const CZweigSchnitt kopie(*guenstigster);
        if (kopie.IstGueltig(this) && IstSchnittWinkelZulaessig(kopie)) {
            if (CKontur* teil = TrenneAnSchnitt(kopie, true)) {
                return teil;
            }
        }
    }
    m_ZweigSchnitte.DeleteAll();
    return nullptr;
}

bool CKontur::IstSchnittWinkelZulaessig(const CZweigSchnitt& schnitt) const {
    const CSpline& kurve = *m_Kurve;
    const CFloatVect p1 = kurve.GetPointAtPos(schnitt.m_Pos1);
    const CFloatVect p2 = kurve.GetPointAtPos(schnitt.m_Pos2);
    CFloatVect d = p2 - p1;
    const CFloatVect t1 = kurve.GetTangentAtPos(schnitt.m_Pos1);
    const CFloatVect t2 = kurve.GetTangentAtPos(schnitt.m_Pos2);
    const CFloatVect t1in =
        schnitt.m_Pos1.t == 0.0 ? kurve.GetSegmentEndTangent(schnitt.m_Pos1.segment) : t1;
    const CFloatVect t2in =
        schnitt.m_Pos2.t == 0.0 ? kurve.GetSegmentEndTangent(schnitt.m_Pos2.segment) : t2;
    const double c1 = SeitenKosten(true, p1, p2, t1in, t1, t2in, t2);
    const double c0 = SeitenKosten(false, p1, p2, t1in, t1, t2in, t2);
    double a1 = 0.0;
    double a2 = 0.0;
    if (c1 < c0) {
        a1 = std::fabs(t1in.GetAngleTo(d));
        a2 = std::fabs(d.GetAngleTo(t2));
    } else {
        d = d * -1.0;
        a1 = std::fabs(d.GetAngleTo(t1));
        a2 = std::fabs(t2in.GetAngleTo(d));
    }
    if (a1 <= kSchnittWinkelGerade && a2 <= kSchnittWinkelGerade) {
        return true;
    }
    const int16_t stufe = (a1 > kSchnittWinkelSteil || a2 > kSchnittWinkelSteil) ? 2 : 1;
    return PruefeVerzweigungMitStufe(schnitt.m_ZweigPunkt, stufe);
}

int16_t CKontur::KnotenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt, int16_t* andererKnoten,
                                 CSplinePos* anderePos) {
    CAenderungsProtokoll protokoll;
    const int16_t knoten = SchnittpunktEinfuegen(pos, gegenpunkt, protokoll, false);
    for (POSITION p = protokoll.GetHeadPosition(); p != nullptr;) {
        const CKonturAenderung* a = protokoll.GetNext(p);
        switch (a->m_Art) {
            case CKonturAenderung::Einfuegung:
                VorgabeLagenNachEinfuegen(a->m_Pos);
                ZweigSchnitteNachEinfuegen(m_ZweigSchnitte, a->m_Pos);
                if (andererKnoten != nullptr && *andererKnoten > a->m_Pos.segment) {
                    ++*andererKnoten;
                }
                if (anderePos != nullptr) {
                    ShiftSplinePosAfterSplit(*anderePos, a->m_Pos);
                }
                break;
            case CKonturAenderung::Loeschung:
                VorgabeLagenNachLoeschen(a->m_Pos.segment, a->m_KurveAlt, a->m_KurveNeu);
                ZweigSchnitteNachLoeschen(m_ZweigSchnitte, a->m_Pos.segment, a->m_KurveAlt,
                                          a->m_KurveNeu);
                if (andererKnoten != nullptr && *andererKnoten >= a->m_Pos.segment) {
                    --*andererKnoten;
                }
                if (anderePos != nullptr) {
                    PositionNachLoeschenAnpassen(*anderePos, a->m_Pos.segment, 1, a->m_KurveAlt,
                                                 a->m_KurveNeu);
                }
                break;
            case CKonturAenderung::Rotation:
                VorgabeLagenNachRotation(a->m_Pos.segment, a->m_KurveNeu);
                ZweigSchnitteNachRotation(m_ZweigSchnitte, a->m_Pos.segment, a->m_KurveNeu);
                if (andererKnoten != nullptr) {
                    const int c = a->m_KurveNeu.GetSegmentCount();
                    const int s = a->m_Pos.segment;
                    *andererKnoten = int16_t(*andererKnoten >= s ? *andererKnoten - s
                                                                 : *andererKnoten + c - s);
                }
                if (anderePos != nullptr) {
                    PositionNachRotationAnpassen(*anderePos, a->m_Pos.segment, a->m_KurveNeu);
                }
                break;
            default:
                break;
        }
    }
    return knoten;
}

CKontur* CKontur::TrenneAnSchnitt(const CZweigSchnitt& schnitt, bool schnitteMitnehmen) {
    if (!schnitt.IstGueltig(this)) {
        return nullptr;
    }
    CSplinePos a = schnitt.m_Pos1;
    CSplinePos b = schnitt.m_Pos2;
    if (b < a) {
        std::swap(a, b);
    }
    // b first, so that a (before it) keeps its segment; a follows any other
    // change of the nodes all the same.
    int16_t kb = KnotenEinfuegen(b, m_Kurve->GetPointAtPos(a), nullptr, &a);
    int16_t ka = KnotenEinfuegen(a, m_Punkte->GetAt(kb), &kb);

    // Extra nodes on curved segments beside the cut ends.
    auto einsetzen = [&](int index, const CSFloatVect& punkt, const CSplinePos& split) {
        PunktEinsetzen(index, punkt);
        VorgabeLagenNachEinfuegen(split);
        ZweigSchnitteNachEinfuegen(m_ZweigSchnitte, split);
        if (ka >= index) {
            ++ka;
        }
        if (kb >= index) {
            ++kb;
        }
    };
    for (int16_t* k : {&ka, &kb}) {
        CSFloatVect punkt;
        CSplinePos split;
        if (ExtraPunkt(*this, *k, true, punkt, split)) {
            einsetzen(*k == 0 ? m_Punkte->GetUpperBound() : *k, punkt, split);
        }
        if (ExtraPunkt(*this, *k, false, punkt, split)) {
            einsetzen(*k >= m_Punkte->GetUpperBound() ? 1 : *k + 1, punkt, split);
        }
    }

    CSpline alteKurve;
    alteKurve.CopySegments(*m_Kurve, 0, -1);
    if (ka > kb) {
        std::swap(ka, kb);
    }
    CSFloatVectArray& punkte = *m_Punkte;
    const int letzter = punkte.GetUpperBound();
    for (const int16_t k : {ka, kb}) {
        if ((punkte.GetAt(k).kind & PointKind::Corner) == 0) {
            punkte.ElementAt(k).kind |= kSchnittEndeArt;
            if (k == 0) {
                punkte.ElementAt(letzter).kind |= kSchnittEndeArt;
            }
        }
    }

    // Both sides need three points; the nodes inserted so far stay.
    const int teilPunkte = kb - ka + 1;
    const int restPunkte = letzter - teilPunkte + 2;
    if (ka == kb || teilPunkte < kMindestPunkte || restPunkte < kMindestPunkte) {
        KurveNeuBauen();
        ElementeBilden();
        return nullptr;
    }
    CSFloatVectArray teil;
    for (int i = ka; i <= kb; ++i) {
        teil.Add(punkte.GetAt(i));
    }
    teil.Add(teil.GetAt(0));
    CSFloatVect& teilVorLetztem = teil.ElementAt(teil.GetUpperBound() - 1);
    teilVorLetztem.kind = uint16_t((teilVorLetztem.kind | kMarkeStart) & ~PointKind::Curved);
    teil.ElementAt(teil.GetUpperBound()).kind |= kMarkeEnde;
    teil.ElementAt(0).kind = teil.GetAt(teil.GetUpperBound()).kind;

    punkte.RemoveAt(ka + 1, kb - ka - 1);
    CSFloatVect& start = punkte.ElementAt(ka);
    start.kind = uint16_t((start.kind | kMarkeStart) & ~PointKind::Curved);
    punkte.ElementAt(ka + 1).kind |= kMarkeEnde;
    if (ka == 0) {
        punkte.ElementAt(punkte.GetUpperBound()).kind = punkte.GetAt(0).kind;
    }

    CZweigSchnittListe alte;
    if (schnitteMitnehmen) {
        ZweigSchnitteKopieren(alte, m_ZweigSchnitte);
    }
    KurveNeuBauen();
    Zuruecksetzen(false);
    ElementeBilden();

    auto stueck = std::make_unique<CKontur>(teil, Figur, m_Toleranz, m_WinkelLinear != 0, false,
                                            m_Abstand, m_AlleKonturen, m_Orientierung);
    stueck->SetHerkunft(m_HerkunftLoch, m_HerkunftIndex);
    stueck->VorgabeLagenKopieren(*this);
    stueck->VorgabeLagenAnpassen(kb, ka, alteKurve);
    VorgabeLagenAnpassen(ka, kb, alteKurve);
    if (schnitteMitnehmen) {
        ZweigeNachTrennungAnpassen(alte, ka, kb, alteKurve, stueck.get());
    }
    return stueck.release();
}

void CKontur::ZweigeNachTrennungAnpassen(CZweigSchnittListe& alte, int16_t a, int16_t b,
                                         const CSpline& alteKurve, CKontur* teil) {
    const int n = alteKurve.GetSegmentCount();
    // The piece starts with the cuts whose branch point it holds.
    while (!alte.IsEmpty()) {
        CZweigSchnitt* s = alte.RemoveHead();
        const int16_t seg = s->m_ZweigPunkt.m_Segment;
        (seg >= a && seg < b ? teil->m_ZweigSchnitte : m_ZweigSchnitte).AddTail(s);
    }
    const CFloatVect pa = alteKurve.GetPoint(0.0, a);
    const CFloatVect pb = alteKurve.GetPoint(0.0, b);

    // How the old numbering maps onto a side: this side lost the nodes
    // a + 1 .. b - 1, the piece everything after b and before a.
    struct Abbildung {
        int16_t erster1, anzahl1, erster2, anzahl2;
        const CSpline* neu;
        bool Schnitt(CZweigSchnitt& s, const CSpline& alt) const {
            return s.AnGeloeschtePunkteAnpassen(erster1, anzahl1, alt, *neu) &&
                   s.AnGeloeschtePunkteAnpassen(erster2, anzahl2, alt, *neu);
        }
        bool Punkt(CZweigPunkt& z, const CSpline& alt) const {
            return z.NachLoeschenAnpassen(erster1, anzahl1, alt, *neu) &&
                   z.NachLoeschenAnpassen(erster2, anzahl2, alt, *neu);
        }
    };
    const Abbildung hier{int16_t(a + 1), int16_t(b - a - 1), 0, 0, m_Kurve.get()};
    const Abbildung imTeil{int16_t(b + 1), int16_t(n - b), 0, a, &teil->Kurve()};

    // One side: the cuts of liste near the split go, their branch points are
    // tested anew on kontur together with those found near the split.
    auto seite = [&](CKontur& kontur, int16_t von, int16_t bis, const Abbildung& abbildung,
                     auto positionAbbilden) {
        CZweigSchnittListe& liste = kontur.m_ZweigSchnitte;
        CSplinePos r1;
        CSplinePos r2;
        Nachbarschaft(alteKurve, von, bis, a, r1, r2);
        const bool ganz = r1.segment == 0 && r1.t == 0.0 && r2.segment == n - 1;
        CZweigPunktListe pruefen;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CZweigSchnitt* s = liste.GetNext(pos);
            if (alteKurve.IsPosBetween(s->m_ZweigPunkt.GetPos(), r1, r2)) {
                liste.DeleteAt(hier);
            } else if (SchnittBetroffen(*s, alteKurve, r1, r2, pa, pb)) {
                pruefen.AddTail(new CZweigPunkt(s->m_ZweigPunkt));
                liste.DeleteAt(hier);
            } else if (!abbildung.Schnitt(*s, alteKurve)) {
                // A cut with a position on the other side is never chosen.
                s->Zuruecksetzen();
            }
        }
        for (POSITION pos = pruefen.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CZweigPunkt* z = pruefen.GetNext(pos);
            CSPArray positionen;
            if (abbildung.Punkt(*z, alteKurve) && kontur.IstVerzweigungsPunkt(*z, &positionen)) {
                PositionenKopieren(z->m_Positionen, positionen);
            } else {
                pruefen.DeleteAt(hier);
            }
        }
        const int m = kontur.Kurve().GetSegmentCount();
        if (m > 0) {
            CSplinePos von1 = r1;
            CSplinePos bis1 = r2;
            if (ganz || !positionAbbilden(von1) || !positionAbbilden(bis1)) {
                von1 = CSplinePos(0.0, 0);
                bis1 = CSplinePos(kontur.Kurve().GetSegmentLength(m - 1), int16_t(m - 1));
            }
            CZweigPunktListe gefunden;
            kontur.SucheVerzweigungen(gefunden, von1, bis1);
            for (POSITION pos = gefunden.GetHeadPosition(); pos != nullptr;) {
                pruefen.AddTail(new CZweigPunkt(*gefunden.GetNext(pos)));
            }
        }
        CZweigSchnitt neu;
        for (POSITION pos = pruefen.GetHeadPosition(); pos != nullptr;) {
            if (kontur.SucheBestenZweigSchnitt(*pruefen.GetNext(pos), neu)) {
                liste.AddTail(new CZweigSchnitt(neu));
            }
        }
    };

    seite(
        *this, a, b, hier,
        [&](CSplinePos& p) {
            return PositionNachLoeschenAnpassen(p, int16_t(a + 1), int16_t(b - a - 1), alteKurve,
                                                *m_Kurve);
        });
    seite(
        *teil, b, a, imTeil,
        [&](CSplinePos& p) {
            if (p.segment < a || p.segment > b) {
                return false;
            }
            p.segment = int16_t(p.segment - a);
            return p.segment < teil->Kurve().GetSegmentCount();
        });
}
