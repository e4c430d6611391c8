// The containment of holes, their conversion into figures, the hole cut (the
// hole's points spliced into the figure along the cheapest connection, so
// that both become one contour running out along the cut, around the hole
// and back) with the repair of the remaining candidates, and the tube join.

#include <array>
#include <memory>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// 50 samples spaced 0.02 of the length apart end at 0.98 of it, so the closing point is not
// sampled a second time.
constexpr int kProben = 50;
constexpr double kProbenAbstand = 0.02;  // of the hole's length
// The inside test's rays all run towards this far point.
const CFloatVect kStrahlZiel(1000000.0, 2000000.0);
// Curves crossing within this are crossing.
constexpr double kKreuzToleranz = 0.5;
// Cut ends whose straight segments are this much longer than the figure's
// tolerance get a point in each, so that the curve keeps its shape there.
constexpr double kExtraAnteil = 0.3;
// Measured from the segment's start like kExtraAnteil: on segments of length 10 the point before
// the cut node lies at 7 and the one after it at 3, each 3 away from the node.
constexpr double kExtraVorher = 0.7;
constexpr double kKeinBestes = 100000000000.0;
// The cut's neighbourhood ends at the next corner, at most this many nodes on.
constexpr int kNachbarKnoten = 4;
constexpr double kEckenToleranz = 0.1;
// A figure with fewer points besides the spliced hole gets all its
// candidates renewed.
constexpr int kKleineFigur = 8;
constexpr uint16_t kSchnittEcke = VaskortPunkt::SchnittEnde | PointKind::Corner;

using Proben = std::array<double, kProben>;

// Clears the curve bit and sets the straight bit of point i (and of its
// copy when i is an end of the closed list).
void KnotenAlsGerade(CSFloatVectArray& punkte, int i) {
    auto gerade = [&](int j) { punkte.ElementAt(j).SetStraight(); };
    gerade(i);
    if (i == 0) {
        gerade(punkte.GetUpperBound());
    } else if (i == punkte.GetUpperBound()) {
        gerade(0);
    }
}

// Marks point i as a cut end unless it is a corner already.
void KnotenAlsEcke(CSFloatVectArray& punkte, int i) {
    auto ecke = [&](int j) {
        CSFloatVect& p = punkte.ElementAt(j);
        // A corner that was there before keeps its kind and gets no SchnittEnde bit, so the bit
        // set here marks only corners that the cut itself made.
        if ((p.kind & PointKind::Corner) == 0) {
            p.kind |= kSchnittEcke;
        }
    };
    ecke(i);
    if (i == 0) {
        ecke(punkte.GetUpperBound());
    } else if (i == punkte.GetUpperBound()) {
        ecke(0);
    }
}

// The marks of a contour that was turned to start at its join node: its
// start ends the first bridge edge, its end starts the second.
void BrueckenEndenMarkieren(CSFloatVectArray& punkte) {
    CSFloatVect& erster = punkte.ElementAt(0);
    CSFloatVect& letzter = punkte.ElementAtLast();
    erster.kind |= PointKind::EndMark;
    letzter.kind |= PointKind::StartMark;
    // A point's kind describes the segment leaving it. After the splice the last point leaves on
    // the bridge back, so it turns straight, while the first leaves on the contour's own curve and
    // keeps its segment bits.
    letzter.SetStraight();
    // Testing the first point is enough, since callers make the last one a copy of the same node.
    if ((erster.kind & PointKind::Corner) == 0) {
        erster.kind |= kSchnittEcke;
        letzter.kind |= kSchnittEcke;
    }
}

// The figure's node k doubled: the copy at k starts the first bridge edge,
// the original (now k + 1) ends the second.
void BrueckenKnotenVerdoppeln(CSFloatVectArray& punkte, int k) {
    punkte.InsertAt(k, punkte.GetAt(k));
    // The copy's segment becomes the bridge and must be straight; the original keeps the segment
    // bits with which the figure's own curve goes on behind the cut.
    KnotenAlsGerade(punkte, k);
    punkte.ElementAt(k).kind |= PointKind::StartMark;
    punkte.ElementAt(k + 1).kind |= PointKind::EndMark;
    KnotenAlsEcke(punkte, k);
    KnotenAlsEcke(punkte, k + 1);
}

// Takes element out of the list without deleting it; a missing list or an element not in it
// changes nothing.
void Entfernen(CObList* liste, CObject* element) {
    if (liste == nullptr) {
        return;
    }
    const POSITION pos = liste->Find(element);
    if (pos != nullptr) {
        liste->RemoveAt(pos);
    }
}

}  // namespace

// Finds the innermost contour around this hole by testing samples of the hole for inside or
// outside. A null result means either no enclosing contour or a crossing; only abbruch tells the
// two apart, and a crossing also fills m_Fehler.
CKontur* CKontur::SucheUmgebendeKontur(const CObList& konturen, bool* abbruch) {
    if (abbruch != nullptr) {
        *abbruch = false;
    }
    if (!IstInnenkurve() || m_Kurve->GetSegmentCount() == 0) {
        return nullptr;
    }
    const double schritt = kProbenAbstand * m_Kurve->GetLength();
    std::array<CFloatVect, kProben> punkte;
    for (int i = 0; i < kProben; ++i) {
        punkte[size_t(i)] = m_Kurve->GetPoint(i * schritt, -1);
    }
    CKontur* ergebnis = nullptr;
    Proben ergebnisProben{};
    CXSplineLineArray treffer;
    for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
        auto* c = static_cast<CKontur*>(konturen.GetNext(pos));
        if (c == this) {
            continue;
        }
        // The distance of every inside sample to the contour, -1 outside.
        Proben proben{};
        int innen = 0;
        int aussen = 0;
        for (int i = 0; i < kProben; ++i) {
            treffer.RemoveAll();
            c->Kurve().IntersectLine(CFloatLine(punkte[size_t(i)], kStrahlZiel), 2, treffer, -1,
                                     -1);
            // An even number of hits, none included, puts the sample outside; an odd number puts
            // it inside.
            if (treffer.GetSize() % 2 == 0) {
                proben[size_t(i)] = -1.0;
                ++aussen;
                continue;
            }
            ++innen;
            double naechster = -1.0;
            for (int h = 0; h < treffer.GetSize(); ++h) {
                const double d = (treffer.GetAt(h).point - punkte[size_t(i)]).GetLength();
                if (naechster < 0.0 || d < naechster) {
                    naechster = d;
                }
            }
            proben[size_t(i)] = naechster;
        }
        // Inside samples must outnumber outside ones by more than four to one: of 50, 9 outside
        // pass (36 < 41) and 10 do not (40 >= 40). A few misjudged samples therefore do not rule a
        // contour out.
        if (4 * aussen >= innen) {
            continue;
        }
        // Of nested enclosing contours the nearer one at the first sample
        // both see from inside is the innermost.
        bool ersetzen = true;
        if (ergebnis != nullptr) {
            for (int i = 0; i < kProben; ++i) {
                // Both contours passed with at most 9 of 50 samples outside, so a sample inside
                // both exists. With distances of 3 to this contour and 8 to the result so far,
                // this one lies nearer and replaces it.
                if (proben[size_t(i)] >= 0.0 && ergebnisProben[size_t(i)] >= 0.0) {
                    ersetzen = proben[size_t(i)] <= ergebnisProben[size_t(i)];
                    break;
                }
            }
        }
        if (ersetzen) {
            ergebnis = c;
            ergebnisProben = proben;
        }
    }

    // Reports a crossing on this hole, with the hole's segment at the first intersection, and
    // raises abbruch when the caller passed it.
    auto kreuzt = [&](const CKontur* c) {
        CXPointArray schnitte;
        m_Kurve->Intersect(c->Kurve(), schnitte, 0, 0, -1, -1, kKreuzToleranz);
        if (schnitte.GetSize() == 0) {
            return false;
        }
        if (abbruch != nullptr) {
            *abbruch = true;
        }
        m_Fehler.code = VaskortFehler::LochKreuzt;
        m_Fehler.isHole = 1;
        m_Fehler.segment = schnitte.GetAt(0).segment1;
        return true;
    };
    if (ergebnis != nullptr) {
        return kreuzt(ergebnis) ? nullptr : ergebnis;
    }
    // A hole lying across an outline has too many outside samples to be enclosed by it. This pass
    // finds that case, so that it is reported as a crossing and not taken for a hole without a
    // figure.
    for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
        const auto* c = static_cast<const CKontur*>(konturen.GetNext(pos));
        if (c != this && c->IstFigurUmriss() && kreuzt(c)) {
            break;
        }
    }
    return nullptr;
}

void CKontur::LochZuFigur() {
    if (!IstInnenkurve()) {
        return;
    }
    m_Art = Figur;
    // The point order is turned round along with the kind, so the curve and the elements have to
    // be built again from the reversed list.
    m_Punkte->Reverse();
    KurveNeuBauen();
    ElementeBilden();
}

bool CKontur::ExtraPunkt(const CKontur& kontur, int16_t knoten, bool vorher, CSFloatVect& punkt,
                         CSplinePos& split) const {
    const CSFloatVectArray& punkte = kontur.Punkte();
    const CSpline& kurve = kontur.Kurve();
    const int n = kurve.GetSegmentCount();
    if (n == 0 || (punkte.GetAt(knoten).kind & PointKind::Corner) != 0) {
        return false;
    }
    // Node 0 and the closing node n are the same place: the segment before node 0 is n - 1, and
    // the one after node n is 0.
    const int s = vorher ? (knoten == 0 ? n - 1 : knoten - 1) : (knoten >= n ? 0 : knoten);
    const double laenge = kurve.GetSegmentLength(s);
    // The limit is this contour's tolerance even when kontur is the hole, so both sides of a cut
    // are measured alike. A straight segment needs no point, as its shape cannot bend.
    if (kurve.IsSegmentStraight(s) || kExtraAnteil * laenge <= m_Toleranz) {
        return false;
    }
    split = CSplinePos((vorher ? kExtraVorher : kExtraAnteil) * laenge, s);
    // The new point takes over the segment bits of the segment it splits, so both parts stay of
    // the same type.
    punkt = CSFloatVect(
        kurve.GetPointAtPos(split),
        uint16_t((punkte.GetAt(s).kind & PointKind::SegmentBits) | VaskortPunkt::Eingefuegt));
    return true;
}

// Cuts the hole with the cheapest connection into this figure. Both contours first get a node at
// their end of the cut, then the hole's points go between two copies of the figure's node, and
// last the remaining candidates are brought up to date.
bool CKontur::LochEinschneiden(CVerbindungsListe& verbindungen, CKontur** loch,
                               CTypedObList<CKontur>& loecher) {
    if (loch != nullptr) {
        *loch = nullptr;
    }
    if (m_Ungueltig != 0) {
        return false;
    }
    const CKonturVerbindung* guenstigste = nullptr;
    double best = kKeinBestes;
    for (POSITION pos = verbindungen.GetHeadPosition(); pos != nullptr;) {
        const CKonturVerbindung* v = verbindungen.GetNext(pos);
        // Negative costs are passed over, and of equal costs the first in the list wins.
        if (v->BetrifftKontur(this) && v->m_Kosten >= 0.0 && v->m_Kosten < best) {
            best = v->m_Kosten;
            guenstigste = v;
        }
    }
    if (guenstigste == nullptr) {
        return false;
    }
    // Works on a copy, because the list is handed on for changes below while both ends of this
    // connection are still needed.
    const CKonturVerbindung v(*guenstigste);
    // Exactly one side must be a figure outline and exactly one an inner curve; which of them is
    // m_Kontur1 does not matter.
    if (!v.IstGueltig() || v.m_Kontur1->IstFigurUmriss() == v.m_Kontur2->IstFigurUmriss() ||
        v.m_Kontur1->IstInnenkurve() == v.m_Kontur2->IstInnenkurve()) {
        return false;
    }
    const bool vorne = v.m_Kontur1 == this;
    CKontur* h = vorne ? v.m_Kontur2 : v.m_Kontur1;
    const CSplinePos eigenesEnde = vorne ? v.m_Pos1 : v.m_Pos2;
    const CSplinePos lochEnde = vorne ? v.m_Pos2 : v.m_Pos1;

    int16_t k = SchnittpunktMitVerbindungenEinfuegen(
        eigenesEnde, h->Kurve().GetPointAtPos(lochEnde), verbindungen);
    // Aims at the node just put into the figure, so the hole's end is set against the point the
    // bridge will really start from.
    int16_t kh =
        h->SchnittpunktMitVerbindungenEinfuegen(lochEnde, m_Punkte->GetAt(k), verbindungen);
    if (k < 0 || kh < 0) {
        return false;
    }
    // Has to come before the marking below: that turns the cut nodes into corners, and corners get
    // no extra points. Both indices may move here.
    ExtraPunkteEinsetzen(*this, k, verbindungen);
    ExtraPunkteEinsetzen(*h, kh, verbindungen);

    // The hole turned to start at its cut node.
    CSFloatVectArray& lochPunkte = *h->m_Punkte;
    // The closing point goes, nodes 0 to kh are appended and the first kh dropped. With kh = 2 the
    // list 0 1 2 3 0 becomes 2 3 0 1 2, closed again at the cut node.
    lochPunkte.RemoveAt(lochPunkte.GetUpperBound());
    for (int i = 0; i <= kh; ++i) {
        lochPunkte.Add(lochPunkte.GetAt(i));
    }
    lochPunkte.RemoveAt(0, kh);
    BrueckenEndenMarkieren(lochPunkte);

    // For k = 2 and a hole list of 5 points, the figure's copy stays at 2, the hole takes 3 to 7
    // and the original node moves to 8. The bridge edges are 2 to 3 and 7 to 8.
    BrueckenKnotenVerdoppeln(*m_Punkte, k);
    m_Punkte->InsertArrayAt(k + 1, lochPunkte);
    KurveNeuBauen();
    ElementeBilden();

    // The hole leaves the lists before the candidates are updated, since the update searches
    // loecher for new partners. The object itself lives on and goes to the caller through loch.
    const POSITION lochPos = loecher.Find(h);
    if (lochPos != nullptr) {
        loecher.RemoveAt(lochPos);
    }
    Entfernen(m_AlleKonturen, h);
    CKonturVerbindung schnitt;
    schnitt.m_Kontur1 = this;
    schnitt.m_Kontur2 = h;
    schnitt.m_Pos1 = CSplinePos(0.0, k);
    schnitt.m_Pos2 = CSplinePos(0.0, 0);
    // The figure grew by the hole's points and the doubled node, hence the size plus one.
    VerbindungenNachLochSchnittAktualisieren(verbindungen, schnitt,
                                             int16_t(lochPunkte.GetSize() + 1), loecher);
    if (loch != nullptr) {
        *loch = h;
    }
    return true;
}

// Adds a point on either side of the cut node where ExtraPunkt finds one, and keeps knoten
// pointing at that node. With the closing node at 4, the first point goes in at 4 and moves it to
// 5, the second goes in at 1 and moves it to 6.
void CKontur::ExtraPunkteEinsetzen(CKontur& kontur, int16_t& knoten,
                                   CVerbindungsListe& verbindungen) {
    CSFloatVect punkt;
    CSplinePos split;
    const bool ecke = (kontur.Punkte().GetAt(knoten).kind & PointKind::Corner) != 0;
    if (ecke) {
        return;
    }
    if (ExtraPunkt(kontur, knoten, true, punkt, split)) {
        // Before node 0 lies the closing segment, so the point goes in ahead of the closing point
        // and node 0 keeps its index.
        if (knoten == 0) {
            kontur.PunktEinsetzen(kontur.Punkte().GetUpperBound(), punkt);
        } else {
            kontur.PunktEinsetzen(knoten, punkt);
            ++knoten;
        }
        VerbindungenNachEinfuegen(verbindungen, &kontur, split);
    }
    if (ExtraPunkt(kontur, knoten, false, punkt, split)) {
        if (knoten < kontur.Punkte().GetUpperBound()) {
            kontur.PunktEinsetzen(knoten + 1, punkt);
        } else {
            kontur.PunktEinsetzen(1, punkt);
            ++knoten;
        }
        VerbindungenNachEinfuegen(verbindungen, &kontur, split);
    }
}

void CKontur::VerbindungenNachLochSchnittAktualisieren(CVerbindungsListe& verbindungen,
                                                       CKonturVerbindung schnitt, int16_t h,
                                                       CTypedObList<CKontur>& loecher) {
    // With no hole left there is nothing to connect, so all candidates go.
    if (loecher.IsEmpty()) {
        verbindungen.DeleteAll();
        return;
    }
    if (schnitt.m_Kontur1 != this || !IstFigurUmriss() || schnitt.m_Kontur2 == nullptr ||
        !schnitt.m_Kontur2->IstInnenkurve() || schnitt.m_Pos1.t != 0.0 || schnitt.m_Pos2.t != 0.0) {
        return;
    }
    const CKontur* loch = schnitt.m_Kontur2;
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    const int16_t k = schnitt.m_Pos1.segment;

    // The stretch the cut changed: to the next corners, a few nodes at most.
    CSplinePos a(0.0, k);
    // k + h is the figure's original node behind the hole; the modulo takes it to 0 when it is the
    // closing point.
    CSplinePos b(0.0, (k + h) % n);
    for (int i = 0; i < kNachbarKnoten; ++i) {
        // Each walk steps before it tests, so the corner at the cut itself does not end it.
        a.segment = int16_t(a.segment == 0 ? n - 1 : a.segment - 1);
        if (kurve.GetCornerTurn(a.segment, kEckenToleranz) != 0) {
            break;
        }
    }
    for (int i = 0; i < kNachbarKnoten; ++i) {
        b.segment = int16_t(b.segment + 1 >= n ? 0 : b.segment + 1);
        if (kurve.GetCornerTurn(b.segment, kEckenToleranz) != 0) {
            break;
        }
    }
    // 13 points with h = 6 leave 7, so the range becomes the whole contour.
    if (m_Punkte->GetSize() - h < kKleineFigur) {
        a = CSplinePos(0.0, 0);
        b = kurve.GetEndPos();
    }
    // The second bridge edge runs back along the same line, so testing the first covers both.
    const CFloatLine schnittLinie(m_Punkte->GetAt(k), m_Punkte->GetAt(k + 1));

    CMerkPunktListe arbeit;
    auto merken = [&](const CMerkPunkt& p) {
        MerkPunktEinfuegen(arbeit, std::make_unique<CMerkPunkt>(p));
    };
    auto imBereich = [&](const CSplinePos& pos, const CMerkPunkt& p) {
        return kurve.IsPosBetween(pos, a, b) ||
               kurve.IsPosBetween(CSplinePos(p.m_T, p.m_Segment), a, b);
    };
    for (POSITION pos = verbindungen.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CKonturVerbindung* j = verbindungen.GetNext(pos);
        // Shifts the indices first, because a, b and the curve already use the numbering after the
        // splice.
        j->IndizesVerschieben(this, k, h);
        const bool vorn = j->m_Kontur1 == this;
        const bool hinten = j->m_Kontur2 == this;
        if (!j->IstGueltig() || j->BetrifftKontur(loch) ||
            (vorn && j->m_Punkt1.m_Art == MerkPunktArt::Keine) ||
            (hinten && j->m_Punkt2.m_Art == MerkPunktArt::Keine) ||
            (vorn && imBereich(j->m_Pos1, j->m_Punkt1)) ||
            (hinten && imBereich(j->m_Pos2, j->m_Punkt2))) {
            verbindungen.DeleteAt(hier);
            continue;
        }
        const CFloatLine linie(j->m_Kontur1->Kurve().GetPointAtPos(j->m_Pos1),
                               j->m_Kontur2->Kurve().GetPointAtPos(j->m_Pos2));
        if (!linie.IntersectsSegment(schnittLinie.A, schnittLinie.B)) {
            continue;
        }
        // The candidate's line crosses the cut, but its point on this contour is still good for
        // another connection and is queued before the entry goes. A candidate with neither end
        // here is dropped without a substitute.
        if (vorn) {
            merken(j->m_Punkt1);
        }
        if (hinten) {
            merken(j->m_Punkt2);
        }
        verbindungen.DeleteAt(hier);
    }
    // Candidates in the changed stretch were deleted above without queueing their points; the
    // contour's own points there take their place in the new search.
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& m = *m_MerkPunkte.GetNext(pos);
        if (kurve.IsPosBetween(CSplinePos(m.m_T, m.m_Segment), a, b)) {
            merken(m);
        }
    }
    CVerbindungsListe neu;
    VerbindungenZuLoechern(loecher, arbeit, neu);
    VerbindungenKopieren(verbindungen, neu);
}

// Joins innen to this contour from closing node to start node, without choosing a connection. The
// candidate list is empty because there are no connections to keep in step.
void CKontur::InnenKonturVerbinden(CKontur* innen) {
    CSFloatVectArray& punkte = *m_Punkte;
    int16_t r = int16_t(punkte.GetUpperBound());
    CVerbindungsListe keine;
    ExtraPunkteEinsetzen(*this, r, keine);
    int16_t null = 0;
    ExtraPunkteEinsetzen(*innen, null, keine);

    CSFloatVectArray& innenPunkte = *innen->m_Punkte;
    innenPunkte.RemoveAt(innenPunkte.GetUpperBound());
    innenPunkte.Add(innenPunkte.GetAt(0));
    BrueckenEndenMarkieren(innenPunkte);

    // r is the closing point, so the inner contour lands at the end of the list, followed only by
    // the original closing point.
    BrueckenKnotenVerdoppeln(punkte, r);
    punkte.InsertArrayAt(r + 1, innenPunkte);
    KurveNeuBauen();
    ElementeBilden();
    Entfernen(m_AlleKonturen, innen);

    const int16_t n = int16_t(innenPunkte.GetSize());
    // Each pair names the end and the start of one bridge edge: with r = 4 and n = 5 these are 5
    // and 4, then 10 and 9.
    VorgabeLageHinzufuegen(int16_t(r + 1), r);
    VorgabeLageHinzufuegen(int16_t(r + n + 1), int16_t(r + n));
}
