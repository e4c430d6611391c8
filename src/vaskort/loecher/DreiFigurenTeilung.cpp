// The three-figure split at a sharp bend: the contour keeps the part beyond
// the cut line and gets its two layers at once (a start layer on the cut,
// an end layer across the bend); the part on the apex side is divided by
// the two lines from the apex into two new figures, which both take the
// triangle between those lines and the cut, so that they overlap there.

#include <memory>
#include <utility>

#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/loecher/KnickTeilung.h"

using namespace knick;

namespace {

// A point where a line from the apex ends on the cut line: inserted,
// straight on, the end of one marked segment and the start of the next.
constexpr uint16_t kSchnittEndPunkt = VaskortPunkt::Eingefuegt | 0x3000 | PointKind::Straight;
constexpr uint16_t kMarkeAnfang = 0x1000;
constexpr uint16_t kBeideMarken = kMarkeAnfang | kMarkeEnde;

// The next node of a closed contour of n points (the closing one counted),
// stepping over the closing point.
int Naechster(int i, int n) { return i + 1 >= n - 1 ? 0 : i + 1; }

// Index i of a contour of n points in a piece that starts at its node start.
int ImStueck(int i, int start, int n) { return i - start < 0 ? i - start + n - 1 : i - start; }

// A piece of the contour: its points from von forward to bis. When the walk
// passes the closing point, point 0 takes that point's end mark.
struct CStueck {
    CSFloatVectArray punkte;
    bool gewickelt = false;

    void Bogen(const CSFloatVectArray& kontur, int von, int bis) {
        const int n = kontur.GetSize();
        const bool endMarke = (kontur.GetAt(n - 1).kind & kMarkeEnde) != 0;
        // At most one round, whatever the indices.
        for (int i = von, schritte = 0; schritte < n; i = Naechster(i, n), ++schritte) {
            CSFloatVect p = kontur.GetAt(i);
            if (i == 0 && i != von && endMarke) {
                p.kind |= kMarkeEnde;
            }
            punkte.Add(p);
            if (i == bis) {
                break;
            }
        }
    }
    // The point on the cut line where a line from the apex ends.
    void SchnittEnde(CFloatVect p, bool ecke) {
        CSFloatVect q(p, uint16_t(kSchnittEndPunkt | (punkte.GetAt(0).kind & PointKind::Closed)));
        if (ecke) {
            EckeMarkieren(q);
        }
        punkte.Add(q);
    }
    // The first point ends a marked segment, the last starts one.
    void EndenMarkieren() {
        punkte.ElementAt(0).kind |= kMarkeEnde;
        EckeMarkieren(punkte.ElementAt(0));
        MarkeStartSetzen(punkte.ElementAt(punkte.GetUpperBound()));
    }
    void MarkenSetzen(int i, uint16_t marken) {
        if (i >= 0 && i < punkte.GetSize()) {
            punkte.ElementAt(i).kind |= marken;
        }
    }
};

}  // namespace

void CKontur::SchnittPunkteEinfuegen(CDreiFigurenSchnitt& s) {
    enum { Spitze, Schnitt1, Schnitt2, Lb, Fb, La, Fa, Ecke1, Ecke2, Anzahl };
    CSPArray pos;
    pos.SetSize(Anzahl);
    CSplinePos* const felder[Anzahl] = {&s.spitze, &s.schnitt1, &s.schnitt2, &s.lb,   &s.fb,
                                        &s.la,     &s.fa,       &s.ecke1,    &s.ecke2};
    for (int i = 0; i < Anzahl; ++i) {
        pos.SetAt(i, *felder[i]);
    }
    CXSplineLineArray linien;
    linien.Add(s.ende1);
    linien.Add(s.ende2);
    auto punkt = [&](const CSplinePos& p) { return m_Kurve->GetPointAtPos(p); };
    auto knoten = [&](CSplinePos p, CFloatVect gegen) {
        return SchnittpunktMitPositionenEinfuegen(p, gegen, false, pos, linien);
    };
    // The mark keeps a cut end a node while the other cut end is made one
    // (a marked node is never taken away).
    auto markieren = [&](int k, uint16_t marke) {
        CSFloatVectArray& p = *m_Punkte;
        p.ElementAt(k).kind |= marke;
        if (k == 0) {
            p.ElementAt(p.GetUpperBound()).kind |= marke;
        }
    };
    auto markeLoeschen = [&](int k, uint16_t marke) {
        CSFloatVectArray& p = *m_Punkte;
        p.ElementAt(k).kind &= uint16_t(~marke);
        if (k == 0) {
            p.ElementAt(p.GetUpperBound()).kind &= uint16_t(~marke);
        }
    };

    const CFloatVect zwischenEnden = (s.ende1.point + s.ende2.point) * 0.5;
    pos.SetAt(Spitze, CSplinePos(0.0, knoten(pos.GetAt(Spitze), zwischenEnden)));
    auto zurueckLesen = [&]() {
        for (int i = 0; i < Anzahl; ++i) {
            *felder[i] = pos.GetAt(i);
        }
        s.ende1 = linien.GetAt(0);
        s.ende2 = linien.GetAt(1);
    };
    if (pos.GetAt(Spitze).segment < 0) {
        // No apex node: the split fails on it.
        zurueckLesen();
        return;
    }
    uint16_t gesetzt[2] = {0, 0};
    const int schnitte[2] = {Schnitt1, Schnitt2};
    const uint16_t marken[2] = {kMarkeEnde, kMarkeAnfang};
    for (int i = 0; i < 2; ++i) {
        const int eigener = schnitte[i];
        const CFloatVect gegen = punkt(pos.GetAt(schnitte[1 - i]));
        int16_t k = knoten(pos.GetAt(eigener), gegen);
        if (k < 0) {
            pos.SetAt(eigener, CSplinePos(0.0, -1));
            continue;
        }
        if ((m_Punkte->GetAt(k).kind & kBeideMarken) == 0) {
            markieren(k, marken[i]);
            gesetzt[i] = marken[i];
        }
        NachbarnTeilen(k, pos, &linien);
        pos.SetAt(eigener, CSplinePos(0.0, k));
    }
    for (int i = 0; i < linien.GetSize(); ++i) {
        if (linien.GetAt(i).segment < 0) {
            continue;
        }
        const int16_t k = knoten(linien.GetAt(i).GetPos(), punkt(pos.GetAt(Spitze)));
        if (k < 0) {
            continue;
        }
        CXSplineLine& l = linien.ElementAt(i);
        l.t = 0.0;
        l.segment = k;
        l.point = CFloatVect(m_Punkte->GetAt(k));
    }
    zurueckLesen();
    for (int i = 0; i < 2; ++i) {
        if (gesetzt[i] != 0 && pos.GetAt(schnitte[i]).segment >= 0) {
            markeLoeschen(pos.GetAt(schnitte[i]).segment, gesetzt[i]);
        }
    }
}

bool CKontur::InDreiFigurenTeilen(const CDreiFigurenSchnitt& schnitt, CObList& neue) {
    neue.RemoveAll();
    CDreiFigurenSchnitt s = schnitt;
    SchnittPunkteEinfuegen(s);

    CSFloatVectArray& punkte = *m_Punkte;
    const int n = punkte.GetSize();
    const int spitze = s.spitze.segment;
    const int a = s.schnitt1.segment;
    const int b = s.schnitt2.segment;
    if (spitze < 0 || a < 0 || b < 0 || spitze == a || spitze == b || a == b) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    // The layer ends on the part that stays here give no layer to a piece.
    CSplinePos lb = s.lb;
    CSplinePos fb = s.fb;
    CSplinePos la = s.la;
    CSplinePos fa = s.fa;
    for (CSplinePos* p : {&lb, &fb}) {
        if (kurve.IsPosBetween(*p, s.schnitt2, s.schnitt1)) {
            *p = CSplinePos(0.0, -1);
        }
    }
    const bool ende1AufKontur = s.ende1.segment >= 0;
    const bool ende2AufKontur = s.ende2.segment >= 0;

    // First piece: apex to schnitt2, along the cut line to where the second
    // line ends on it, back to the apex.
    CStueck erstes;
    erstes.gewickelt = spitze >= b;
    erstes.Bogen(punkte, spitze, b);
    if (erstes.punkte.GetSize() < 3) {
        return false;
    }
    erstes.EndenMarkieren();
    const int h1 = erstes.punkte.GetUpperBound();
    if (ende2AufKontur) {
        erstes.MarkenSetzen(ImStueck(s.ende2.segment, spitze, n), kBeideMarken);
    } else {
        erstes.SchnittEnde(s.ende2.point, false);
    }
    const int erstesK1 = erstes.punkte.GetSize();
    if (ende1AufKontur) {
        erstes.Bogen(punkte, a, s.ende1.segment);
        erstes.MarkenSetzen(erstesK1, kMarkeEnde);
        EckeMarkieren(erstes.punkte.ElementAt(erstesK1));
        MarkeStartSetzen(erstes.punkte.ElementAt(erstes.punkte.GetUpperBound()));
    } else {
        erstes.SchnittEnde(s.ende1.point, true);
    }
    erstes.punkte.Add(erstes.punkte.GetAt(0));

    // Second piece: schnitt1 to the apex, along the first line to the cut
    // line, along it back to schnitt1.
    CStueck zweites;
    zweites.gewickelt = a >= spitze;
    zweites.Bogen(punkte, a, spitze);
    if (zweites.punkte.GetSize() < 3) {
        return false;
    }
    zweites.EndenMarkieren();
    const int h2 = zweites.punkte.GetUpperBound();
    if (ende2AufKontur) {
        zweites.Bogen(punkte, s.ende2.segment, b);
        zweites.MarkenSetzen(h2 + 1, kMarkeEnde);
        EckeMarkieren(zweites.punkte.ElementAt(h2 + 1));
        MarkeStartSetzen(zweites.punkte.ElementAt(zweites.punkte.GetUpperBound()));
    } else {
        zweites.SchnittEnde(s.ende2.point, true);
    }
    const int g2 = zweites.punkte.GetUpperBound();
    if (ende1AufKontur) {
        zweites.MarkenSetzen(ImStueck(s.ende1.segment, a, n), kBeideMarken);
    } else {
        zweites.SchnittEnde(s.ende1.point, false);
    }
    zweites.punkte.Add(zweites.punkte.GetAt(0));

    // What the pieces' layers need of the contour before it shrinks.
    CSpline alteKurve;
    alteKurve.CopySegments(kurve, 0, -1);
    const CFloatVect punktLb = kurve.GetPointAtPos(s.lb);
    const CFloatVect punktLa = kurve.GetPointAtPos(s.la);
    const CFloatVect punktFb = kurve.GetPointAtPos(s.fb);
    const CFloatVect punktFa = kurve.GetPointAtPos(s.fa);

    // The contour keeps the part beyond the cut line, which becomes its
    // marked segment from the former schnitt1 to the former schnitt2.
    CSplinePos ecke1 = s.ecke1;
    CSplinePos ecke2 = s.ecke2;
    if (b > a) {
        const int weg = b - a - 1;
        punkte.RemoveAt(a + 1, weg);
        MarkeStartSetzen(punkte.ElementAt(a));
        punkte.ElementAt(a + 1).kind |= kMarkeEnde;
        EckeMarkieren(punkte.ElementAt(a + 1));
        for (CSplinePos* p : {&ecke1, &ecke2}) {
            if (p->segment >= b) {
                p->segment = int16_t(p->segment - weg);
            }
        }
    } else {
        punkte.RemoveAt(a + 1, n - 1 - a);
        punkte.RemoveAt(0, b);
        MarkeStartSetzen(punkte.ElementAt(punkte.GetUpperBound()));
        punkte.ElementAt(0).kind |= kMarkeEnde;
        EckeMarkieren(punkte.ElementAt(0));
        punkte.Add(punkte.GetAt(0));
        NachNeuemStart(ecke1, b, n);
        NachNeuemStart(ecke2, b, n);
    }
    // The closing point repeats point 0's corner.
    punkte.ElementAt(punkte.GetUpperBound()).kind |=
        uint16_t(punkte.GetAt(0).kind & (PointKind::Corner | VaskortPunkt::SchnittEnde));

    auto figur = [&](const CStueck& stueck, int von, int bis) {
        auto k = std::make_unique<CKontur>(stueck.punkte, Figur, m_Toleranz, m_WinkelLinear != 0,
                                           false, m_Abstand, m_AlleKonturen, m_Orientierung);
        k->SetHerkunft(m_HerkunftLoch, m_HerkunftIndex);
        k->VorgabeLagenKopieren(*this);
        k->VorgabeLagenBeschneiden(int16_t(von), int16_t(bis), int16_t(von), int16_t(n),
                                   alteKurve);
        return k;
    };
    NachNeuemStart(fb, spitze, n);
    NachNeuemStart(fa, spitze, n);
    std::unique_ptr<CKontur> figur1 = figur(erstes, spitze, b);
    figur1->SetzeLagenDerTeilfigur(int16_t(erstesK1), int16_t(h1), 0, fb, fa, punktLb, punktLa,
                                   false);
    NachNeuemStart(lb, a, n);
    NachNeuemStart(la, a, n);
    std::unique_ptr<CKontur> figur2 = figur(zweites, a, spitze);
    figur2->SetzeLagenDerTeilfigur(0, int16_t(g2), int16_t(zweites.punkte.GetUpperBound() - 2), lb,
                                   la, punktFb, punktFa, true);

    KurveNeuBauen();
    Zuruecksetzen(true);
    ElementeBilden();
    const int oben = punkte.GetUpperBound();
    GemeinsameLagenSetzen(int16_t(b > a ? a + 1 : 0), int16_t(b > a ? a : oben - 1), ecke1, ecke2);

    // The figure that holds the old start point takes over the outer contour.
    for (const auto& [neu, gewickelt] :
         {std::pair{figur2.get(), zweites.gewickelt}, std::pair{figur1.get(), erstes.gewickelt}}) {
        if (IstAussenkontur() && gewickelt) {
            neu->m_Art = AussenKontur;
            neu->Zuruecksetzen(false);
            neu->StartpunktWiederherstellen();
            neu->ElementeBilden();
            m_Art = Figur;
        }
    }
    neue.AddTail(figur1.release());
    neue.AddTail(figur2.release());
    return true;
}

void CKontur::GemeinsameLagenSetzen(int16_t k1, int16_t k2, const CSplinePos& ecke1,
                                    const CSplinePos& ecke2) {
    RandLageSetzen(true, CSplinePos(0.0, k2), CSplinePos(0.0, k1), CLage::Start);
    RandLageSetzen(false, ecke1, ecke2, CLage::Ende);
    m_LagenBerechnet = 1;
}
