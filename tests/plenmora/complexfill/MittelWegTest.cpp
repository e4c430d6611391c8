// The records of a centred run: defaults and conversions, the archive form
// of the point arrays (golden bytes), the lists that own nothing, and the
// operations on path elements: length, same-course tests and the split.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Speichere(CObject& array) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        array.Serialize(ar);
    }
    return file.GetBytes();
}

void Lade(Bytes bytes, CObject& array) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    array.Serialize(ar);
}

CSubBlockOutl* const kIrgendeinBlock = reinterpret_cast<CSubBlockOutl*>(uintptr_t(0x123456789A));

CMittelWegPunkt Beispiel() {
    CMittelWegPunkt p;
    p.m_Punkt = CFloatVect(1.0, 2.0);
    p.m_ZeilenEnde = CFloatVect(-1.0, 0.5);
    p.m_PosStart = CSplinePos(0.5, 3, 7);
    p.m_ZeilenNr = 258;
    p.m_Abstand = 2.0;
    p.m_pBlock = kIrgendeinBlock;
    p.m_Marken = CMittelWegPunkt::kBruch;
    p.m_EndMarke = CULMittelVerlauf::kMarkeAnfang;
    return p;
}

const Bytes kMittelWegPunkt = {
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,  // point (1, 2)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // row start (0, 0)
    0x00, 0x00, 0x80, 0xBF, 0x00, 0x00, 0x00, 0x3F,  // row end (-1, 0.5)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, 0x03, 0x00, 0x07, 0x00,  // (0.5, 3, 7)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00,  // unset
    0x02, 0x01, 0x00, 0x00,                          // row 258
    0xFF, 0xFF, 0xFF, 0xFF,                          // node -1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // clearance 2.0
    0x00, 0x00, 0x00, 0x00,                          // sub-block: written as 0
    0x01, 0x00, 0x02, 0x00,                          // marks 1, end mark 2
};

const Bytes kHolRunAnhang = {
    0x05, 0x00, 0x00, 0x00,                          // source index 5
    0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00,  // reference (3, 0)
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF,  // reference clearance -1.0
};

TEST(MittelWegRecords, DefaultsAndConversions) {
    const CMittelWegPunkt w;
    const CHolRunPunkt h;
    EXPECT_EQ(w.m_Abstand, 0.0);
    EXPECT_EQ(h.m_ReferenzAbstand, -1.0);
    EXPECT_EQ(h.m_Abstand, 0.0);
    EXPECT_EQ(h.m_QuellIndex, -1);
    EXPECT_EQ(w.m_PosStart.segment, -1);
    EXPECT_EQ(w.m_PosEnde.segment, -1);
    EXPECT_EQ(w.m_ZeilenNr, -1);
    EXPECT_EQ(w.m_KnotenIndex, -1);
    EXPECT_EQ(w.m_pBlock, nullptr);

    CULVerlaufPunkt v;
    v.m_Punkt = CFloatVect(4, 5);
    v.m_Ende1 = CFloatVect(4, 0);
    v.m_Ende2 = CFloatVect(4, 10);
    v.m_Pos2 = CSplinePos(0.25, 2, 1);
    v.m_ZeilenNr = 9;
    v.m_KnotenIndex = 3;
    v.m_Abstand = 5.0;
    v.m_Marke = CULMittelVerlauf::kMarkeEnde;
    const CMittelWegPunkt m(v, kIrgendeinBlock, CMittelWegPunkt::kLetzterKnoten);
    EXPECT_EQ(m.m_ZeilenStart, v.m_Ende1);
    EXPECT_EQ(m.m_ZeilenEnde, v.m_Ende2);
    EXPECT_TRUE(m.m_PosEnde.IsEqual(v.m_Pos2));
    EXPECT_EQ(m.m_ZeilenNr, 9);
    EXPECT_EQ(m.m_KnotenIndex, 3);
    EXPECT_EQ(m.m_pBlock, kIrgendeinBlock);
    EXPECT_EQ(m.m_Marken, CMittelWegPunkt::kLetzterKnoten);
    EXPECT_EQ(m.m_EndMarke, CULMittelVerlauf::kMarkeEnde);
    const CHolRunPunkt r(m, 7);
    EXPECT_EQ(r.m_QuellIndex, 7);
    EXPECT_EQ(r.m_Referenz, m.m_Punkt);
    EXPECT_EQ(r.m_ReferenzAbstand, 5.0);
}

TEST(MittelWegRecords, ArchiveRecordsAreFieldByFieldWithPointersAsZero) {
    CMittelWegPunktArray w;
    w.Add(Beispiel());
    w.m_Richtung = -1;
    Bytes erwartet = {0x01, 0x00};
    erwartet.insert(erwartet.end(), kMittelWegPunkt.begin(), kMittelWegPunkt.end());
    ASSERT_EQ(kMittelWegPunkt.size(), std::size_t(CMittelWegPunkt::kArchivGroesse));
    EXPECT_EQ(Speichere(w), erwartet);

    CHolRunPunktArray h;
    CHolRunPunkt p(Beispiel(), 5);
    p.m_Referenz = CFloatVect(3, 0);
    p.m_ReferenzAbstand = -1.0;
    h.Add(p);
    erwartet.insert(erwartet.end(), kHolRunAnhang.begin(), kHolRunAnhang.end());
    ASSERT_EQ(erwartet.size(), std::size_t(2 + CHolRunPunkt::kArchivGroesse));
    EXPECT_EQ(Speichere(h), erwartet);

    // Read back: every field but the pointer, which comes back null; the
    // direction mark is not stored.
    CHolRunPunktArray geladen;
    geladen.m_Richtung = 1;
    Lade(erwartet, geladen);
    ASSERT_EQ(geladen.GetSize(), 1);
    const CHolRunPunkt& g = geladen.GetAt(0);
    EXPECT_EQ(g.m_pBlock, nullptr);
    EXPECT_EQ(g.m_Punkt, p.m_Punkt);
    EXPECT_TRUE(g.m_PosStart.IsEqual(p.m_PosStart));
    EXPECT_EQ(g.m_ZeilenNr, 258);
    EXPECT_EQ(g.m_EndMarke, p.m_EndMarke);
    EXPECT_EQ(g.m_QuellIndex, 5);
    EXPECT_EQ(g.m_ReferenzAbstand, -1.0);
    EXPECT_EQ(geladen.m_Richtung, 1);
    EXPECT_EQ(Speichere(geladen), erwartet);
}

TEST(MittelWegRecords, ACountBeyondTheInputIsRefusedBeforeTheArrayGrows) {
    Bytes kurz = {0x02, 0x00};  // two records announced, one present
    kurz.insert(kurz.end(), kMittelWegPunkt.begin(), kMittelWegPunkt.end());
    CMittelWegPunktArray w;
    try {
        Lade(kurz, w);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(w.GetSize(), 0);
}

TEST(MittelWegRecords, DeletingBundlesAndGroupsKeepsTheElements) {
    auto a = std::make_unique<CHolRunAbschnitt>();
    auto b = std::make_unique<CHolRunAbschnitt>();
    {
        CHolRunBuendelListe buendel;
        CHolRunBuendelGruppenListe gruppen;
        for (CHolRunAbschnitt* e : {a.get(), b.get()}) {
            auto* bu = new CHolRunBuendel;
            bu->m_Abschnitte.AddTail(e);
            buendel.AddTail(bu);
        }
        auto* g = new CHolRunBuendelGruppe;
        g->m_Buendel.AddTail(buendel.GetHead());
        g->m_Beruehrend.AddTail(buendel.GetTail());
        gruppen.AddTail(g);
        gruppen.DeleteAll();  // the group goes, its bundles stay
        EXPECT_EQ(buendel.GetCount(), 2);
        EXPECT_EQ(buendel.GetHead()->m_Abschnitte.GetHead(), a.get());
        buendel.DeleteAll();
        EXPECT_TRUE(buendel.IsEmpty());
    }
    // The elements are still whole (ASan would report a use after free).
    a->m_Punkte.Add(CMittelWegPunkt());
    CHolRunAbschnittListe liste;
    liste.AddTail(a.release());
    liste.AddTail(b.release());
    liste.DeleteAll();
    EXPECT_TRUE(liste.IsEmpty());
}

// ---- Path elements ----

// Sub-blocks without geometry and an element over a route through them.
struct Weg {
    Weg() {
        for (auto& b : bloecke) {
            b = std::make_unique<CSubBlockOutl>();
        }
    }
    CSubBlockOutl* B(int i) { return bloecke[std::size_t(i)].get(); }
    // Straight records (in at pair edge 0, out at 2) through the blocks;
    // two points per block with rows 10 i, 10 i + 1, and a travel point on
    // every point.
    void Gerade(CHolRunAbschnitt& e, const std::vector<int>& ids) {
        for (int i : ids) {
            e.m_Weg.Add(CAnfahrPunkt(B(i), 3, 0, 1, 2));
            for (int k = 0; k < 2; ++k) {
                CMittelWegPunkt p;
                p.m_Punkt = CFloatVect(10.0 * i + 3.0 * k, 0);
                p.m_ZeilenNr = 10 * i + k;
                p.m_pBlock = B(i);
                e.m_HolRunPunkte.Add(CHolRunPunkt(p, int32_t(e.m_Punkte.GetSize())));
                e.m_Punkte.Add(p);
            }
        }
        e.m_pErsterBlock = B(ids.front());
        e.m_EintrittKante = 0;
        e.m_EintrittEcke = 3;
        e.m_pLetzterBlock = B(ids.back());
        e.m_AustrittKante = 2;
        e.m_AustrittEcke = 1;
    }
    std::unique_ptr<CSubBlockOutl> bloecke[5];
};

TEST(HolRunAbschnitt, LengthOfARunOfPoints) {
    Weg w;
    CHolRunAbschnitt e;
    w.Gerade(e, {0, 1});  // points at x = 0, 3, 10, 13
    struct Fall {
        int a, b;
        double laenge;
    };
    for (const Fall c : {Fall{0, 3, 13}, Fall{-5, -1, 13}, Fall{1, 2, 7}, Fall{2, 2, 0},
                         Fall{3, 1, 0}, Fall{0, 4, 0}}) {
        EXPECT_DOUBLE_EQ(e.GetLaenge(c.a, c.b), c.laenge) << c.a << " " << c.b;
    }
    CHolRunAbschnitt eins;
    w.Gerade(eins, {0});
    eins.m_Punkte.RemoveAt(1);
    EXPECT_EQ(eins.GetLaenge(-1, -1), 0.0);
}

TEST(HolRunAbschnitt, SameCourseAndCounterCourse) {
    struct Fall {
        const char* name;
        int16_t austritt;  // o's exit edge (this one leaves at 1)
        bool andererBlock;
        bool gleich;
    };
    for (const Fall& c : {Fall{"identical", 1, false, true}, Fall{"both cross edges", 3, false, true},
                          Fall{"pair edge against cross edge", 2, false, false},
                          Fall{"other sub-block in the route", 1, true, false}}) {
        Weg w;
        CHolRunAbschnitt e, o;
        w.Gerade(e, {0, 1, 2});
        w.Gerade(o, {0, 1, 2});
        e.m_AustrittKante = 1;
        o.m_AustrittKante = c.austritt;
        if (c.andererBlock) {
            o.m_Weg.ElementAt(1).m_pBlock = w.B(4);
        }
        EXPECT_EQ(e.IsGleicherVerlauf(o), c.gleich) << c.name;
        EXPECT_FALSE(e.IsGegenVerlauf(o)) << c.name;

        // The same course the other way round.
        CHolRunAbschnitt r;
        w.Gerade(r, {2, 1, 0});
        r.m_EintrittKante = c.austritt;
        r.m_AustrittKante = 0;
        if (c.andererBlock) {
            r.m_Weg.ElementAt(1).m_pBlock = w.B(4);
        }
        EXPECT_EQ(e.IsGegenVerlauf(r), c.gleich) << c.name;
    }
    CHolRunAbschnitt leer1, leer2;
    EXPECT_FALSE(leer1.IsGleicherVerlauf(leer2));
}

TEST(HolRunAbschnitt, SplitAtAPairEdge) {
    struct Fall {
        const char* name;
        int block;
        int16_t kante;
        bool geteilt;
        int ersterNeu;      // N's first sub-block
        int letzterAlt;     // E's new last sub-block
        int16_t austritt;   // E's new exit edge
        INT_PTR wegAlt;     // E's route records left
        INT_PTR punkteAlt;  // E's points left
    };
    for (const Fall& c : {Fall{"entry side of X", 1, 0, true, 1, 0, 2, 1, 2},
                          Fall{"exit side of X", 1, 2, true, 2, 1, 2, 2, 4},
                          Fall{"entry side of the first record", 0, 0, false, 0, 0, 0, 3, 6},
                          Fall{"exit side of the last record", 2, 2, false, 0, 0, 0, 3, 6},
                          Fall{"sub-block not in the route", 4, 2, false, 0, 0, 0, 3, 6}}) {
        Weg w;
        CHolRunAbschnitt e;
        w.Gerade(e, {0, 1, 2});
        e.m_Anlauf.Add(CSFloatVect(1, 1, 0));
        std::unique_ptr<CHolRunAbschnitt> n(e.Teile(w.B(c.block), c.kante));
        ASSERT_EQ(n != nullptr, c.geteilt) << c.name;
        EXPECT_EQ(e.m_Weg.GetSize(), c.wegAlt) << c.name;
        EXPECT_EQ(e.m_Punkte.GetSize(), c.punkteAlt) << c.name;
        if (!n) {
            continue;
        }
        EXPECT_EQ(n->m_pErsterBlock, w.B(c.ersterNeu)) << c.name;
        EXPECT_EQ(n->m_EintrittKante, 0) << c.name;
        EXPECT_EQ(n->m_pLetzterBlock, w.B(2)) << c.name;
        EXPECT_EQ(e.m_pLetzterBlock, w.B(c.letzterAlt)) << c.name;
        EXPECT_EQ(e.m_AustrittKante, c.austritt) << c.name;
        // Route and points are divided, nothing lost or doubled; the
        // lead-in stays with the first part.
        EXPECT_EQ(e.m_Weg.GetSize() + n->m_Weg.GetSize(), 3) << c.name;
        EXPECT_EQ(e.m_Punkte.GetSize() + n->m_Punkte.GetSize(), 6) << c.name;
        EXPECT_EQ(n->m_Punkte.GetAt(0).m_pBlock, w.B(c.ersterNeu)) << c.name;
        EXPECT_EQ(n->m_Anlauf.GetSize(), 0) << c.name;
        EXPECT_EQ(e.m_Anlauf.GetSize(), 1) << c.name;
    }
}

TEST(HolRunAbschnitt, SplitAtACrossEdgeNeedsAStraightCrossingAndRebasesTravelPoints) {
    Weg w;
    CHolRunAbschnitt e;
    w.Gerade(e, {0, 1, 2});
    // X = B(1) is crossed straight; a record of it that turns (listed first)
    // is skipped.
    e.m_Weg.InsertAt(1, CAnfahrPunkt(w.B(1), 3, 0, 3, 3));
    std::unique_ptr<CHolRunAbschnitt> n(e.Teile(w.B(1), 1));
    ASSERT_NE(n, nullptr);
    // E: A, the turn, X up to cross edge 1; N: X from cross edge 1, then C.
    ASSERT_EQ(e.m_Weg.GetSize(), 3);
    ASSERT_EQ(n->m_Weg.GetSize(), 2);
    const CAnfahrPunkt& ende = e.m_Weg.GetAt(2);
    EXPECT_EQ(ende.m_ZuKante, 1);
    EXPECT_EQ(ende.m_ZuEcke, GetEckeAusKanten(0, 1));
    const CAnfahrPunkt& anfang = n->m_Weg.GetAt(0);
    EXPECT_EQ(anfang.m_pBlock, w.B(1));
    EXPECT_EQ(anfang.m_VonKante, 1);
    EXPECT_EQ(anfang.m_VonEcke, GetEckeAusKanten(2, 1));
    EXPECT_EQ(anfang.m_ZuKante, 2);
    EXPECT_EQ(e.m_AustrittKante, 1);
    EXPECT_EQ(n->m_EintrittKante, 1);
    EXPECT_EQ(n->m_pErsterBlock, w.B(1));
    // X has no centre course: the points split at X's first point.
    ASSERT_EQ(e.m_Punkte.GetSize(), 2);
    ASSERT_EQ(n->m_Punkte.GetSize(), 4);
    // Only the last travel point moves (source 5 -> 3 in N); those left
    // behind beyond E's points resolve to nothing.
    ASSERT_EQ(n->m_HolRunPunkte.GetSize(), 1);
    const CHolRunPunkt& bewegt = n->m_HolRunPunkte.GetAt(0);
    EXPECT_EQ(bewegt.m_QuellIndex, 3);
    ASSERT_NE(n->GetQuellPunkt(bewegt), nullptr);
    EXPECT_EQ(n->GetQuellPunkt(bewegt)->m_Punkt, bewegt.m_Punkt);
    ASSERT_EQ(e.m_HolRunPunkte.GetSize(), 5);
    EXPECT_NE(e.GetQuellPunkt(e.m_HolRunPunkte.GetAt(1)), nullptr);
    EXPECT_EQ(e.GetQuellPunkt(e.m_HolRunPunkte.GetAt(2)), nullptr);

    // No straight crossing of the sub-block: no split, nothing changed.
    CHolRunAbschnitt f;
    w.Gerade(f, {0, 1, 2});
    f.m_Weg.ElementAt(1).m_ZuKante = 1;
    EXPECT_EQ(f.Teile(w.B(1), 3), nullptr);
    EXPECT_EQ(f.m_Weg.GetSize(), 3);
    // The element's own exit edge, or any cross edge when it leaves by one.
    f.m_AustrittKante = 3;
    EXPECT_EQ(f.Teile(w.B(2), 1), nullptr);
}

TEST(HolRunAbschnitt, SplitInsideASubBlockFallsAtTheRowNearestTheSideMiddle) {
    // A 200 x 100 rectangle cut into sub-blocks; X's course points come from
    // its rows; the split at cross edge 1 (the bottom) falls at the centre
    // point whose row start lies nearest the middle of X's bottom side.
    cxtest::Band band(100, {190, 150, 100, 50, 10}, {150, 50});
    std::vector<CSubBlockOutl*> b = cxtest::Bloecke(band.p.m_SubBlocks);
    ASSERT_EQ(b.size(), 3u);
    for (CSubBlockOutl* x : b) {
        band.p.BerechneULMittelVerlauf(x);
    }
    CHolRunAbschnitt e;
    int32_t zeile = 0;  // row numbers run along the direction curve
    for (CSubBlockOutl* x : b) {
        e.m_Weg.Add(CAnfahrPunkt(x, 3, 0, 1, 2));
        CULVerlaufPunktArray& v = x->m_MittelVerlauf.m_Punkte;
        for (INT_PTR i = 0; i < v.GetSize(); ++i) {
            v.ElementAt(i).m_ZeilenNr = zeile++;
            e.m_Punkte.Add(CMittelWegPunkt(v.GetAt(i), x, 0));
        }
    }
    e.m_pErsterBlock = b[0];
    e.m_EintrittKante = 0;
    e.m_pLetzterBlock = b[2];
    e.m_AustrittKante = 2;
    CSubBlockOutl* X = b[1];
    const CULVerlaufPunktArray& v = X->m_MittelVerlauf.m_Punkte;
    ASSERT_GT(v.GetSize(), 2);
    // The oracle: the nearest row start by a full search.
    const CSpline& k = *X->GetKurve();
    const double mitte = k.AddLength(X->m_EckLaenge[3], -0.5 * X->GetSeitenLaenge(1));
    INT_PTR best = 0;
    for (INT_PTR i = 1; i < v.GetSize(); ++i) {
        const auto d = [&](INT_PTR j) {
            return k.GetShortestDistance(k.GetLengthAtPos(v.GetAt(j).m_Pos1), mitte);
        };
        if (d(i) < d(best)) {
            best = i;
        }
    }
    EXPECT_EQ(SucheMittelPunktIndex(X, 3, 1), best);
    EXPECT_EQ(SucheMittelPunktIndex(X, 3, 2), 0);
    EXPECT_EQ(SucheMittelPunktIndex(X, 3, 0), v.GetUpperBound());
    std::unique_ptr<CHolRunAbschnitt> n(e.Teile(X, 1));
    ASSERT_NE(n, nullptr);
    ASSERT_GT(n->m_Punkte.GetSize(), 0);
    EXPECT_EQ(n->m_Punkte.GetAt(0).m_ZeilenNr, v.GetAt(best).m_ZeilenNr);
    ASSERT_GT(e.m_Punkte.GetSize(), 0);
    EXPECT_EQ(e.m_Punkte.GetAt(e.m_Punkte.GetUpperBound()).m_pBlock, X);
}

}  // namespace
