// Questions about a contour's centre line: where the figure widens or
// narrows abruptly along it (marks), which marks pair up, and how far the
// centre line turns to either side between two positions or layers.

#include <algorithm>
#include <cmath>

#include "geometry/GeoConstants.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Corner test of the centre line at a node.
constexpr double kEckenToleranz = 0.02;
// A corner mark sits this far from the node, at most half the segment away.
constexpr double kEckenMarkeAbstand = 5.0;
// A rib this much longer than its neighbour makes a begin or end mark.
constexpr double kBreitenFaktor = 1.2;
// The width-jump search halves its interval until it is this short.
constexpr double kSprungSuchLaenge = 10.0;
// Marks pair up when one side runs shorter than this share of their
// centre-line distance.
constexpr double kPaarAnteil = 0.2;
// A piece adds its own turn once its end lies this far past the start.
constexpr double kStueckVorlauf = 1.0;
// One-sided and two-sided turns (degrees), as the contour's turn tests.
constexpr double kEinseitigUeberschuss = 20.0;
constexpr double kEinseitigMindestens = 30.0;
constexpr double kEinseitigHoechstens = 40.0;
// The turning region around an interval ends where the turn passes this.
constexpr double kDrehBereich = 40.0;

double Vollkreis(double w) {
    return w < 0.0 ? w + 360.0 : w;
}

double Gefaltet(double w) {
    while (w > 180.0) {
        w -= 360.0;
    }
    while (w < -180.0) {
        w += 360.0;
    }
    return w;
}

const CGerade* AlsGerade(const CKonturElement* e) {
    return e != nullptr && e->m_Art == ElementArt::Gerade ? static_cast<const CGerade*>(e)
                                                          : nullptr;
}

const CBogen* AlsBogen(const CKonturElement* e) {
    return e != nullptr && e->m_Art == ElementArt::Bogen ? static_cast<const CBogen*>(e) : nullptr;
}

const CEcke* AlsEcke(const CKonturElement* e) {
    return e != nullptr && e->IstEcke() ? static_cast<const CEcke*>(e) : nullptr;
}

// The direction of a straight or an arc at its start or end, in [0, 360).
double StueckRichtung(const CKonturElement* e, const CSpline& s, bool amEnde) {
    if (const CGerade* g = AlsGerade(e)) {
        return g->m_Richtung;
    }
    return Vollkreis(s.GetTangentAtPos(amEnde ? e->GetEndPos() : e->GetStartPos()).GetAngle());
}

// The turn at the junction of p and e (positive: to the Links sum).
double Uebergang(const CKonturElement* p, const CKonturElement* e, const CSpline& s) {
    if ((AlsGerade(p) == nullptr && AlsBogen(p) == nullptr) ||
        (AlsGerade(e) == nullptr && AlsBogen(e) == nullptr)) {
        return 0.0;
    }
    return Gefaltet(StueckRichtung(p, s, true) - StueckRichtung(e, s, false));
}

bool Einseitig(double a, double b) {
    return (a - b > kEinseitigUeberschuss && a > kEinseitigMindestens &&
            b < kEinseitigHoechstens) ||
           (b - a > kEinseitigUeberschuss && b > kEinseitigMindestens && a < kEinseitigHoechstens);
}

POSITION PositionVon(const CKonturElementListe& liste, const CKonturElement* e) {
    return liste.Find(e);
}

}  // namespace

double CKontur::MittelLaenge(const CSplinePos& p) const {
    return m_MittelLinienKurve ? m_MittelLinienKurve->GetLengthAtPos(p) : 0.0;
}

double CKontur::MittelLinienLaengeAnKreuzung(double laengeA, double laengeB) const {
    if (!m_MittelLinienKurve) {
        return -1.0;
    }
    const CSplinePos k = MittelLinieKreuzung(m_Kurve->GetPos(laengeA), m_Kurve->GetPos(laengeB));
    return k.segment < 0 ? -1.0 : MittelLaenge(k);
}

void CKontur::MittelLinienMarkenBilden() {
    m_MittelLinienMarken.DeleteAll();
    if (!m_MittelLinienKurve) {
        return;
    }
    for (int i = 0; i <= m_MittelLinie.GetSize() - 2; ++i) {
        auto marke = std::make_unique<CMittelLinienMarke>();
        int16_t art = 0;
        if (i > 0 && EckenMarke(int16_t(i), art, marke->m_MittelPos, marke->m_Pos1, marke->m_Pos2)) {
            marke->m_Art = uint16_t(art);
            m_MittelLinienMarken.AddTail(marke.release());
            marke = std::make_unique<CMittelLinienMarke>();
        }
        double t = 0.0;
        if (BreitenSprung(int16_t(i), 0.0, m_MittelLinienKurve->GetSegmentLength(i), art) &&
            BreitenSprungOrt(int16_t(i), art, t, marke->m_Pos1, marke->m_Pos2)) {
            marke->m_MittelPos = CSplinePos(t, i);
            marke->m_Art = uint16_t(art);
            m_MittelLinienMarken.AddTail(marke.release());
        }
    }
}

bool CKontur::EckenMarke(int16_t i, int16_t& art, CSplinePos& mittelPos, CSplinePos& pos1,
                         CSplinePos& pos2) const {
    const CSpline* ml = m_MittelLinienKurve.get();
    if (ml == nullptr || i <= 0 || i >= ml->GetSegmentCount() ||
        ml->GetCornerTurn(i, kEckenToleranz) == 0) {
        return false;
    }
    const double laengeVor = ml->GetSegmentLength(i - 1);
    const double laengeNach = ml->GetSegmentLength(i);
    CSplinePos a1, a2, b1, b2;
    if (!MittelLinieRippe(*ml, laengeVor, int16_t(i - 1), a1, a2) ||
        !MittelLinieRippe(*ml, 0.0, i, b1, b2)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const double d1 = k.GetShortestDistanceBetweenPos(a1, b1);
    const double d2 = k.GetShortestDistanceBetweenPos(a2, b2);
    const CFloatVect r1 = k.GetPointAtPos(a1) - k.GetPointAtPos(a2);
    const CFloatVect r2 = k.GetPointAtPos(b1) - k.GetPointAtPos(b2);
    double diff = std::fabs(r1.GetAngle() - r2.GetAngle());
    if (diff > 180.0) {
        diff = 360.0 - diff;
    }
    const double l1 = r1.GetLength();
    const double l2 = r2.GetLength();
    double bogen;
    if (l2 > l1) {
        bogen = l1 * diff * kPi / 180.0;
        mittelPos = CSplinePos(std::max(laengeVor - kEckenMarkeAbstand, laengeVor / 2.0), i - 1);
        pos1 = a1;
        pos2 = a2;
        art = l2 > kBreitenFaktor * l1 ? CMittelLinienMarke::Anfang : CMittelLinienMarke::Keine;
    } else {
        bogen = l2 * diff * kPi / 180.0;
        mittelPos = CSplinePos(
            laengeNach / 2.0 > kEckenMarkeAbstand ? kEckenMarkeAbstand : laengeNach / 2.0, i);
        pos1 = b1;
        pos2 = b2;
        art = l1 > kBreitenFaktor * l2 ? CMittelLinienMarke::Ende : CMittelLinienMarke::Keine;
    }
    return std::max(d1, d2) > 2.0 * bogen;
}

bool CKontur::BreitenSprung(int16_t s, double t1, double t2, int16_t& art,
                            double* seitenAbstand) const {
    art = CMittelLinienMarke::Keine;
    if (seitenAbstand != nullptr) {
        *seitenAbstand = 0.0;
    }
    const CSpline* ml = m_MittelLinienKurve.get();
    CSplinePos a1, a2, b1, b2;
    if (ml == nullptr || !MittelLinieRippe(*ml, t1, s, a1, a2) ||
        !MittelLinieRippe(*ml, t2, s, b1, b2)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const double d = std::max(k.GetShortestDistanceBetweenPos(a1, b1),
                              k.GetShortestDistanceBetweenPos(a2, b2));
    const double l = t2 - t1;
    if (!(d > 2.0 * l)) {
        return false;
    }
    if (seitenAbstand != nullptr) {
        *seitenAbstand = d;
    }
    const double l1 = (k.GetPointAtPos(a1) - k.GetPointAtPos(a2)).GetLength();
    const double l2 = (k.GetPointAtPos(b1) - k.GetPointAtPos(b2)).GetLength();
    art = l2 - l1 > l   ? CMittelLinienMarke::Anfang
          : l1 - l2 > l ? CMittelLinienMarke::Ende
                        : CMittelLinienMarke::Keine;
    return true;
}

bool CKontur::BreitenSprungOrt(int16_t s, int16_t art, double& t, CSplinePos& pos1,
                               CSplinePos& pos2) const {
    const CSpline* ml = m_MittelLinienKurve.get();
    if (ml == nullptr) {
        return false;
    }
    double g = 0.0;
    double m = ml->GetSegmentLength(s);
    if (m > kSprungSuchLaenge && (art == CMittelLinienMarke::Anfang || art == CMittelLinienMarke::Ende)) {
        double o;
        do {
            o = m - g;
            const double mitte = (g + m) / 2.0;
            int16_t a = 0;
            double abstand = 0.0;
            if (art == CMittelLinienMarke::Anfang) {
                BreitenSprung(s, g, mitte, a, &abstand);
                (2.0 * o > abstand ? g : m) = mitte;
            } else {
                BreitenSprung(s, mitte, m, a, &abstand);
                (2.0 * o > abstand ? m : g) = mitte;
            }
        } while (o > kSprungSuchLaenge);
    }
    CSplinePos g1, g2, m1, m2;
    if (!MittelLinieRippe(*ml, g, s, g1, g2) || !MittelLinieRippe(*ml, m, s, m1, m2)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const double lg = (k.GetPointAtPos(g1) - k.GetPointAtPos(g2)).GetLength();
    const double lm = (k.GetPointAtPos(m1) - k.GetPointAtPos(m2)).GetLength();
    // The mark goes to the narrower end.
    if (lm >= lg) {
        t = g;
        pos1 = g1;
        pos2 = g2;
    } else {
        t = m;
        pos1 = m1;
        pos2 = m2;
    }
    return true;
}

bool CKontur::MarkenPaar(const CMittelLinienMarke& a, const CMittelLinienMarke& b) const {
    if (!m_MittelLinienKurve ||
        !IstEinseitigGedreht(*m_MittelLinienKurve, a.m_MittelPos, b.m_MittelPos)) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const double d1 = k.GetShortestDistanceBetweenPos(a.m_Pos1, b.m_Pos1);
    const double d2 = k.GetShortestDistanceBetweenPos(a.m_Pos2, b.m_Pos2);
    const double l = MittelLaenge(b.m_MittelPos) - MittelLaenge(a.m_MittelPos);
    if (std::min(d1, d2) < kPaarAnteil * l) {
        return true;
    }
    const double t = k.GetLengthAtPos(a.m_Pos1);
    const double u = k.GetLengthAtPos(a.m_Pos2);
    const double v = k.GetLengthAtPos(b.m_Pos1);
    const double w = k.GetLengthAtPos(b.m_Pos2);
    auto imBogen = [&](double x) { return t < u ? (t < x && x < u) : (x > t || x < u); };
    return imBogen(w) != imBogen(v);
}

bool CKontur::RippeEinfach(const CMittelLinienMarke& marke) const {
    if (marke.m_Pos1.segment < 0 || marke.m_Pos2.segment < 0) {
        return false;
    }
    return ZaehleKreuzungen(marke.m_Pos1, marke.m_Pos2) < 2;
}

bool CKontur::SucheEndMarke(const CSplinePos& start, CSplinePos& ende) const {
    ende = CSplinePos(0.0, -1);
    bool gefunden = false;
    const CMittelLinienMarke* s = nullptr;
    for (POSITION pos = m_MittelLinienMarken.GetHeadPosition(); pos != nullptr;) {
        const CMittelLinienMarke* r = m_MittelLinienMarken.GetNext(pos);
        if (s == nullptr) {
            if (r->m_MittelPos.segment == start.segment && r->m_MittelPos.t == start.t) {
                s = r;
            }
            continue;
        }
        if (r->m_Art == CMittelLinienMarke::Ende && MarkenPaar(*s, *r) && RippeEinfach(*r)) {
            ende = r->m_MittelPos;
            gefunden = true;
        } else if (IstBeidseitigGedreht(*m_MittelLinienKurve, start, r->m_MittelPos)) {
            break;
        }
    }
    return gefunden;
}

bool CKontur::DrehungZwischen(const CKonturElementListe& liste, const CSpline& spline,
                              const CSplinePos& a, const CSplinePos& b, double& links,
                              double& rechts) const {
    links = 0.0;
    rechts = 0.0;
    const CKonturElement* stueckA = FindeStueckAnPos(liste, a);
    const CKonturElement* stueckB = FindeStueckAnPos(liste, b);
    if (stueckA == nullptr || stueckB == nullptr) {
        return false;
    }
    const double laengeA = spline.GetLengthAtPos(a);
    const CKonturElement* vorher = nullptr;
    for (POSITION pos = PositionVon(liste, stueckA); pos != nullptr;) {
        const CKonturElement* e = liste.GetNext(pos);
        const double u = Uebergang(vorher, e, spline);
        (u > 0.0 ? links : rechts) += std::fabs(u);
        if (e->m_Art == ElementArt::Bereich) {
            return false;
        }
        if (spline.GetLengthAtPos(e->GetEndPos()) >= laengeA + kStueckVorlauf) {
            if (const CBogen* bogen = AlsBogen(e)) {
                (bogen->m_Seite != 0 ? links : rechts) += bogen->m_Drehung;
            } else if (e->m_Art == ElementArt::EckePlus) {
                links += AlsEcke(e)->m_Winkel;
            } else if (e->m_Art == ElementArt::EckeMinus) {
                rechts += AlsEcke(e)->m_Winkel;
            }
        }
        if (e == stueckB) {
            return true;
        }
        vorher = e;
    }
    return true;
}

bool CKontur::DrehungZwischenLagen(const CLage& l1, const CLage& l2, double& links,
                                   double& rechts) const {
    links = 0.0;
    rechts = 0.0;
    const CSpline& k = *m_Kurve;
    if ((l1.IstStart() && l2.IstStart()) || (l1.IstEnde() && l2.IstEnde())) {
        const double c = l1.Richtung(k).Cross(l2.Richtung(k));
        if (c == 0.0) {
            return false;
        }
        (c < 0.0 ? links : rechts) = LagenWinkel(l1, l2);
        return true;
    }
    if (!m_MittelLinienKurve) {
        return false;
    }
    CSplinePos a = l1.m_MittelPos;
    if (l1.IstStart() && a.segment < 0) {
        a = CSplinePos(0.0, 0);
        CLage rippe;
        if (StartRippe(rippe.m_Pos2, rippe.m_Pos1)) {
            const double w = LagenWinkel(l1, rippe);
            (l1.Richtung(k).Cross(rippe.Richtung(k)) < 0.0 ? links : rechts) += w;
        }
    }
    CSplinePos b = l2.m_MittelPos;
    if (l2.IstEnde() && b.segment < 0) {
        CLage rippe;
        b = CSplinePos(0.0, 0);
        if (EndRippe(rippe.m_Pos1, rippe.m_Pos2)) {
            b = m_MittelLinienKurve->GetEndPos();
            const double w = LagenWinkel(rippe, l2);
            (rippe.Richtung(k).Cross(l2.Richtung(k)) < 0.0 ? links : rechts) += w;
        }
    }
    double l = 0.0, r = 0.0;
    if (!DrehungZwischen(m_MittelLinienStuecke, *m_MittelLinienKurve, a, b, l, r)) {
        return false;
    }
    links += l;
    rechts += r;
    return true;
}

int16_t CKontur::VergleicheDrehung(double a, double b) {
    if (a - b > kEinseitigUeberschuss && a > kEinseitigMindestens && b < kEinseitigHoechstens) {
        return 1;
    }
    if (b - a > kEinseitigUeberschuss && b > kEinseitigMindestens && a < kEinseitigHoechstens) {
        return -1;
    }
    return 0;
}

bool CKontur::EinseitigeDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const {
    double l = 0.0, r = 0.0;
    return m_MittelLinienKurve &&
           DrehungZwischen(m_MittelLinienStuecke, *m_MittelLinienKurve, a, b, l, r) &&
           Einseitig(l, r);
}

bool CKontur::BeidseitigeDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const {
    double l = 0.0, r = 0.0;
    return m_MittelLinienKurve &&
           DrehungZwischen(m_MittelLinienStuecke, *m_MittelLinienKurve, a, b, l, r) &&
           l > kEinseitigMindestens && r > kEinseitigMindestens;
}

bool CKontur::BeidseitigeDrehungZwischenLagen(const CLage& l1, const CLage& l2) const {
    double l = 0.0, r = 0.0;
    return DrehungZwischenLagen(l1, l2, l, r) && l > kEinseitigMindestens &&
           r > kEinseitigMindestens;
}

bool CKontur::GeringeDrehung(const CKonturElementListe& liste, const CSpline& spline,
                             const CSplinePos& a, const CSplinePos& b) const {
    double l = 0.0, r = 0.0;
    return DrehungZwischen(liste, spline, a, b, l, r) && l < kEinseitigMindestens &&
           r < kEinseitigMindestens;
}

int16_t CKontur::VergleicheDrehungZwischen(const CSplinePos& a, const CSplinePos& b) const {
    double l = 0.0, r = 0.0;
    if (!m_MittelLinienKurve ||
        !DrehungZwischen(m_MittelLinienStuecke, *m_MittelLinienKurve, a, b, l, r)) {
        return 0;
    }
    return VergleicheDrehung(l, r);
}

int16_t CKontur::VergleicheDrehungZwischenLagen(const CLage& l1, const CLage& l2) const {
    double l = 0.0, r = 0.0;
    DrehungZwischenLagen(l1, l2, l, r);
    return VergleicheDrehung(l, r);
}

CSplinePos CKontur::PositionNachDrehungZurueck(const CKonturElementListe& liste,
                                               const CSpline& spline,
                                               const CMittelLinienIntervall& i) const {
    return PositionNachDrehung(liste, spline, i, true);
}

CSplinePos CKontur::PositionNachDrehungVor(const CKonturElementListe& liste,
                                           const CSpline& spline,
                                           const CMittelLinienIntervall& i) const {
    return PositionNachDrehung(liste, spline, i, false);
}

// The pieces carry their own positions and turns: the walk needs no point of
// the spline.
CSplinePos CKontur::PositionNachDrehung(const CKonturElementListe& liste, const CSpline&,
                                        const CMittelLinienIntervall& intervall,
                                        bool rueckwaerts) const {
    const CKonturElement* stueck =
        FindeStueckAnPos(liste, rueckwaerts ? intervall.m_Bis : intervall.m_Von);
    if (stueck == nullptr) {
        return CSplinePos(0.0, -1);
    }
    auto schritt = [&](POSITION& pos) {
        return rueckwaerts ? liste.GetPrev(pos) : liste.GetNext(pos);
    };
    // The side whose turn counts: from the centre line's turn over the
    // interval, else from the first arc met.
    const int16_t vergleich = VergleicheDrehungZwischen(intervall.m_Von, intervall.m_Bis);
    int seite = vergleich > 0 ? 1 : 0;
    if (vergleich == 0) {
        const CBogen* bogen = AlsBogen(stueck);
        for (POSITION pos = PositionVon(liste, stueck); bogen == nullptr && pos != nullptr;) {
            bogen = AlsBogen(schritt(pos));
        }
        seite = bogen != nullptr && bogen->m_Seite != 0 ? 1 : 0;
    }
    CSplinePos ergebnis = rueckwaerts ? stueck->GetStartPos() : stueck->GetEndPos();
    double drehung = 0.0;
    const CKonturElement* vorher = stueck;
    POSITION pos = PositionVon(liste, stueck);
    schritt(pos);
    while (pos != nullptr) {
        const CKonturElement* e = schritt(pos);
        if (e->m_Art == ElementArt::Bereich) {
            break;
        }
        if (const CBogen* bogen = AlsBogen(e)) {
            if ((seite == 1) == (bogen->m_Seite == 0)) {
                drehung += bogen->m_Drehung;
            }
        } else if (const CEcke* ecke = AlsEcke(e)) {
            if ((seite == 1) == (e->m_Art == ElementArt::EckeMinus)) {
                drehung += ecke->m_Winkel;
            }
        } else if (AlsGerade(e) != nullptr && AlsGerade(vorher) != nullptr) {
            // The turn in curve order, earlier direction minus later.
            const CGerade* frueher = AlsGerade(rueckwaerts ? e : vorher);
            const CGerade* spaeter = AlsGerade(rueckwaerts ? vorher : e);
            const double d = Gefaltet(frueher->m_Richtung - spaeter->m_Richtung);
            if (seite == 1 && d < 0.0) {
                drehung += std::fabs(d);
            } else if (seite == 0 && d > 0.0) {
                drehung += d;
            }
        }
        if (drehung > kDrehBereich) {
            break;
        }
        ergebnis = rueckwaerts ? e->GetStartPos() : e->GetEndPos();
        vorher = e;
    }
    return ergebnis;
}
