// Areas of sub-blocks: the connected pieces of the decomposition are
// numbered and joined by a spanning tree of shortest connections grown from
// the end area; each connection is stored as an entry candidate on the side
// nearer the end area and as the exit record leading back on the other.

#include <vector>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A connection point beside a boundary line moves to the nearer free end.
constexpr int kSperreNaechstesEnde = 2;

// The list owns its records, which SammleGebietsVerbindungen creates with new, so each one is
// deleted as it is taken off; the list is empty and reusable afterwards.
void LoescheVerbindungen(CTypedObList<CGebietsVerbindung>& liste) {
    while (!liste.IsEmpty()) {
        delete liste.RemoveTail();
    }
}

// Returns s unchanged when the element reports no shift, so callers can pass any length through
// without asking first.
double AusSperre(const CCurveElement* e, double s) {
    double ergebnis = s;
    if (!e->VerschiebeAusSperre(s, kSperreNaechstesEnde, ergebnis)) {
        return s;
    }
    return ergebnis;
}

}  // namespace

// Works in two passes: the first resets the numbers and marks, the second starts a new area at
// each block whose element still has a negative number. The numbers run from 0 without gaps, so
// two separate pieces get 0 and 1 and the result is 2. A block without a curve element never
// starts an area, though one may be walked through.
int CSubBlockListOutl::NummeriereGebiete() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        if (b->m_pKurve != nullptr) {
            b->m_pKurve->SetGebiet(-1);
        }
        b->m_Flags &= ~uint32_t(CSubBlockOutl::Besucht);
    }
    int anzahl = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        if (b->m_pKurve != nullptr && b->GetGebiet() < 0) {
            MarkiereGebiet(b, anzahl);
            ++anzahl;
        }
    }
    ClearBesucht();
    return anzahl;
}

// Expects the Besucht marks to be clear, since a marked neighbour is not entered. A block is
// marked when it is pushed, not when it is popped, so one reached from several sides still goes on
// the stack only once.
void CSubBlockListOutl::MarkiereGebiet(CSubBlockOutl* block, int32_t gebiet) {
    // Depth first as a recursion would go (corners 0..3, even edge before odd
    // edge), on an explicit stack: a large area would overflow the call stack.
    struct Rahmen {
        CSubBlockOutl* block;
        int naechster;  // 2 x corner + (odd edge)
    };
    auto besuche = [gebiet](CSubBlockOutl* b) {
        if (b->m_pKurve != nullptr) {
            b->m_pKurve->SetGebiet(gebiet);
        }
        b->m_Flags |= CSubBlockOutl::Besucht;
    };
    std::vector<Rahmen> stapel;
    stapel.reserve(size_t(GetCount()));
    besuche(block);
    stapel.push_back({block, 0});
    while (!stapel.empty()) {
        Rahmen& r = stapel.back();
        // The eight steps are four corners with two edges each; step 5, for example, is corner 2
        // with its odd edge. At 8 the block is exhausted and the walk falls back to the one below.
        if (r.naechster >= 8) {
            stapel.pop_back();
            continue;
        }
        const int16_t ecke = int16_t(r.naechster / 2);
        const int16_t kante = r.naechster % 2 == 0 ? GetGegenKantenPaar(ecke) : GetQuerKante(ecke);
        // Advanced before the push below, so that this frame resumes at its next edge; the
        // reference r must not be used after the push, which may move the frames.
        ++r.naechster;
        CSubBlockOutl* n = r.block->GetNachbar(ecke, kante);
        if (n != nullptr && (n->m_Flags & CSubBlockOutl::Besucht) == 0) {
            besuche(n);
            stapel.push_back({n, 0});
        }
    }
}

void CSubBlockListOutl::GetGebietsElemente(const CCurveList& kurven, int32_t gebiet,
                                           CTypedObList<CCurveElement>& elemente) {
    elemente.RemoveAll();
    for (POSITION pos = kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = kurven.GetNext(pos);
        if (e->GetGebiet() == gebiet) {
            elemente.AddTail(e);
        }
    }
}

// Gives -1 when the list is empty or holds no numbered element, which makes the loops from 0 to
// the maximum run zero times.
int32_t CSubBlockListOutl::GetMaxGebiet(const CCurveList& kurven) {
    int32_t m = -1;
    for (POSITION pos = kurven.GetHeadPosition(); pos != nullptr;) {
        const int32_t g = kurven.GetNext(pos)->GetGebiet();
        m = g > m ? g : m;
    }
    return m;
}

// Compares each element of area a with each of area b by the distance between their first rails;
// elements without a rail are passed over. When no pair can be measured the result is false and
// the connection is left as it came in.
bool CSubBlockListOutl::SucheGebietsVerbindung(CCurveList& kurven, int32_t a, int32_t b,
                                               CGebietsVerbindung& verbindung) {
    CTypedObList<CCurveElement> listeA;
    CTypedObList<CCurveElement> listeB;
    GetGebietsElemente(kurven, a, listeA);
    GetGebietsElemente(kurven, b, listeB);
    double best = -1.0;
    for (POSITION pa = listeA.GetHeadPosition(); pa != nullptr;) {
        CCurveElement* e1 = listeA.GetNext(pa);
        for (POSITION pb = listeB.GetHeadPosition(); pb != nullptr;) {
            CCurveElement* e2 = listeB.GetNext(pb);
            if (e1->m_pFirstRail == nullptr || e2->m_pFirstRail == nullptr) {
                continue;
            }
            int16_t segA = -1;
            int16_t segB = -1;
            double tA = 0.0;
            double tB = 0.0;
            const double d = e1->m_pFirstRail->GetMinDistance(*e2->m_pFirstRail, &segA, &segB,
                                                             &tA, &tB);
            // A negative best means that nothing has been found yet. Afterwards only a strictly
            // smaller distance replaces it, so the first of several equal pairs stays.
            if (best >= 0.0 && !(d < best)) {
                continue;
            }
            best = d;
            verbindung.m_GebietA = a;
            verbindung.m_GebietB = b;
            verbindung.m_Abstand = d;
            verbindung.m_pElementA = e1;
            verbindung.m_pElementB = e2;
            // Segment and parameter are turned into a length along the rail before the shift out
            // of a blocked stretch. The stored distance stays the one measured before that shift,
            // so the choice of connection does not depend on it.
            verbindung.m_LaengeA = AusSperre(e1, e1->m_pFirstRail->GetLengthAt(tA, segA));
            verbindung.m_LaengeB = AusSperre(e2, e2->m_pFirstRail->GetLengthAt(tB, segB));
        }
    }
    listeA.RemoveAll();
    listeB.RemoveAll();
    return best >= 0.0;
}

void CSubBlockListOutl::SammleGebietsVerbindungen(CCurveList& kurven,
                                                  CTypedObList<CGebietsVerbindung>& liste) {
    LoescheVerbindungen(liste);
    const int32_t m = GetMaxGebiet(kurven);
    // Visits each pair once with the smaller number as area A; a maximum of 2 gives 0-1, 0-2 and
    // 1-2. The copies are on the heap and the caller has to release them.
    for (int32_t i = 0; i <= m; ++i) {
        for (int32_t j = i + 1; j <= m; ++j) {
            CGebietsVerbindung v;
            if (SucheGebietsVerbindung(kurven, i, j, v)) {
                liste.AddTail(new CGebietsVerbindung(v));
            }
        }
    }
}

// The elements must already carry their area numbers. The tree grows by one area per round: with
// distances 5 for 0-1, 9 for 0-2 and 3 for 1-2 and end area 0, it takes 0-1 and then 1-2, and 0-2
// is never used.
void CSubBlockListOutl::VerbindeGebiete(CCurveList& kurven) {
    if (IsEmpty()) {
        return;
    }
    CTypedObList<CGebietsVerbindung> verbindungen;
    SammleGebietsVerbindungen(kurven, verbindungen);
    if (m_pEndBlock == nullptr) {
        m_pEndBlock = GetHead();
    }
    const int32_t m = GetMaxGebiet(kurven);
    // With no numbered element the maximum is -1 and the vector is empty, which is why the
    // accesses by a possibly negative number are range checked.
    std::vector<uint8_t> besucht(size_t(m < 0 ? 0 : m + 1), 0);
    auto istBesucht = [&besucht](int32_t g) {
        return g >= 0 && size_t(g) < besucht.size() && besucht[size_t(g)] != 0;
    };
    const int32_t endGebiet = m_pEndBlock->GetGebiet();
    if (endGebiet >= 0 && size_t(endGebiet) < besucht.size()) {
        besucht[size_t(endGebiet)] = 1;
    }
    for (;;) {
        const CGebietsVerbindung* beste = nullptr;
        for (POSITION pos = verbindungen.GetHeadPosition(); pos != nullptr;) {
            const CGebietsVerbindung* v = verbindungen.GetNext(pos);
            // Two reached areas would close a loop, and two unreached ones have no link to the
            // tree yet, so only a connection with exactly one reached end qualifies.
            if (istBesucht(v->m_GebietA) == istBesucht(v->m_GebietB)) {
                continue;
            }
            if (beste == nullptr || v->m_Abstand < beste->m_Abstand) {
                beste = v;
            }
        }
        if (beste == nullptr) {
            break;
        }
        const bool aNeu = !istBesucht(beste->m_GebietA);
        // Mode 0 says that area A is the new one and B is already in the tree; mode 1 is the
        // reverse. Marking the new area afterwards is what brings the loop to an end.
        SetzeGebietsVerbindung(*beste, aNeu ? 0 : 1);
        besucht[size_t(aNeu ? beste->m_GebietA : beste->m_GebietB)] = 1;
    }
    LoescheVerbindungen(verbindungen);
}

void CSubBlockListOutl::SetzeGebietsVerbindung(const CGebietsVerbindung& v, uint8_t modus) {
    // Dividing the block at the contour position is tried first; when that yields no block, an
    // existing curve point at this length is looked up instead.
    auto suche = [this](CCurveElement* e, double s) {
        CSubBlockOutl* b = TeileAnKonturPos(e, s, false);
        return b != nullptr ? b : FindKurvenPunkt(e, s);
    };
    CSubBlockOutl* p = suche(v.m_pElementA, v.m_LaengeA);
    CSubBlockOutl* q = suche(v.m_pElementB, v.m_LaengeB);
    // Entry and exit refer to each other's block and corner, so neither is stored unless both ends
    // were found.
    if (p == nullptr || q == nullptr) {
        return;
    }
    const int16_t b = p->GetNaechsteEcke(v.m_LaengeA);
    const int16_t c = q->GetNaechsteEcke(v.m_LaengeB);
    if (modus == 0) {
        q->AddEinstieg(CSubBlockEinstieg{c, v.m_LaengeB, p, b, v.m_LaengeA});
        p->SetAusgang(b, v.m_LaengeA, q, c, v.m_LaengeB);
    } else {
        p->AddEinstieg(CSubBlockEinstieg{b, v.m_LaengeA, q, c, v.m_LaengeB});
        q->SetAusgang(c, v.m_LaengeB, p, b, v.m_LaengeA);
    }
}
