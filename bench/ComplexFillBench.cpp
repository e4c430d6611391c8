// The contour elements of the complex fill on its two benchmark shapes (1500
// x 1000 with three holes, 3000 x 3000 with sixteen, every hole joined into
// the one contour by cut lines): loading (AddLagenKurve, PrepareLagenKurven)
// and 100,000 interpolated chords (InterpoliereLage) spread over the gaps
// between the chords; the decomposition into linked sub-blocks
// (BereiteSubBlocksVor), the area numbering and linking (NummeriereGebiete,
// VerbindeGebiete) and the border walks (BestimmeBlockFolge); the routes
// between 1,000 fixed corner pairs of the large shape (SucheWeg), the
// chaining of every sub-block of both shapes (BildeKette), and for every
// chain of both shapes its rows (FuelleKette) and its stitches run by run
// (StichleLauf); the underlay edge courses of every sub-block
// (BerechneULVerlaeufe) and the stitches of one pass along every edge
// course (StickeDurchgaenge); the run along a path through every chain of
// sub-blocks that follow one another across their pair edges
// (LaufeAnfahrweg); the courses of the area underlay over the first group
// (BerechneULBahnen), then each course's course curve (BerechneULBahnKurve)
// and its rows between its first and last node (BerechneULReihen).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>
#include <memory>

#include "../tests/plenmora/complexfill/CxLaden.h"
#include "../tests/plenmora/complexfill/CxShapes.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/Durchgang.h"

namespace {

using Form = std::unique_ptr<CxOutlineStruct> (*)();

// The record is built once and read by every iteration, while the parameter object and the running
// counter start afresh, so no load sees contour elements from an earlier one. The timer is not
// stopped inside the loop, which puts the construction and destruction of the parameter object
// into the figure too.
void Laden(benchmark::State& state, Form form) {
    auto record = form();
    int64_t chords = 0;
    for (auto _ : state) {
        CCxOutlineParameter parameter;
        int32_t counter = 0;
        for (POSITION pos = record->m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            parameter.AddLagenKurve(*record->m_LagenKurven.GetNext(pos), counter);
        }
        // Preparation runs after all contours of the record have been added, since it works on the
        // whole list of contour elements.
        parameter.PrepareLagenKurven();
        if (parameter.m_LagenKurven.IsEmpty()) {
            // SkipWithError marks the run as failed but does not leave the loop by itself, hence
            // the break after it.
            state.SkipWithError("the shape gives no contour element");
            break;
        }
        for (POSITION pos = parameter.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            chords += parameter.m_LagenKurven.GetNext(pos)->m_Nodes.GetSize();
        }
    }
    // The sum over all iterations is divided by their number when the result is reported, so the
    // counter reads as chords per load. The other averaged counters in these benchmarks work the
    // same way.
    state.counters["chords"] = benchmark::Counter(double(chords), benchmark::Counter::kAvgIterations);
}

// Loading happens once, ahead of the loop. The interpolation goes through a const element, so
// every iteration puts the same 100,000 questions to the same chords. Just the first contour of
// the record is used.
void Interpolieren(benchmark::State& state, Form form) {
    auto record = form();
    CCxOutlineParameter parameter;
    int32_t counter = 0;
    parameter.AddLagenKurve(*record->m_LagenKurven.GetHead(), counter);
    parameter.PrepareLagenKurven();
    const CCurveElement* e = parameter.m_LagenKurven.GetHead();
    // At least two chords are needed to form a gap. With one chord, paare would be 0 and the
    // modulo in the loop would divide by zero.
    if (e == nullptr || e->m_Nodes.GetSize() < 2) {
        state.SkipWithError("the shape gives no chord pair");
        return;
    }
    const CSpline& kontur = *e->m_pFirstRail;
    constexpr int kAufrufe = 100000;
    const int paare = e->m_Nodes.GetSize() - 1;
    int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAufrufe; ++i) {
            // i % paare is at most the last index minus one, so the partner at + 1 is still inside
            // the array. With 5 chords there are 4 gaps, and i = 7 takes chords 3 and 4.
            const CCurveNode k1 = e->m_Nodes.GetAt(i % paare);
            const CCurveNode k2 = e->m_Nodes.GetAt(i % paare + 1);
            // Along the B side of the pair, from chord 1 to chord 2.
            const double anteil = double(i % 97 + 1) / 98.0;
            // The position is found by measuring the contour's length from chord 1 towards chord 2
            // and going the chosen share of it, not by averaging the two stored positions.
            const double s = kontur.AddLength(
                k1.m_dForward, anteil * kontur.GetDistanceBetween(k1.m_dForward, k2.m_dForward, 1));
            double a = 0.0;
            double b = 0.0;
            double f = 0.0;
            found += e->InterpoliereLage(s, k1.m_dBackward, k1.m_dForward, k2.m_dBackward,
                                         k2.m_dForward, true, 2.5, k1.m_nArt, k2.m_nArt, a, b, &f);
            benchmark::DoNotOptimize(a);
        }
    }
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}

using cxtest::LadeForm;
using cxtest::LadeRecord;

// The order matters to the setup in Zerlegung: anything but Zerlegen needs a finished
// decomposition, and Verbinden and Folge need the numbered areas as well. Folge is timed on areas
// that have been numbered but not linked.
enum class Schritt { Zerlegen, Nummerieren, Verbinden, Folge };

// Each iteration decomposes afresh (the steps change the sub-blocks); only
// the named step is timed.
void Zerlegung(benchmark::State& state, Form form, Schritt schritt) {
    auto record = form();
    int64_t bloecke = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new object per iteration gives the timed step untouched sub-blocks. It leaves scope
        // while the timer runs, so freeing the shape is part of the figure for all four steps.
        CCxOutlineParameter parameter;
        LadeForm(parameter, *record);
        // This is a reference to the parameter's own list, which is still empty in the Zerlegen
        // case. The count at the end of the iteration therefore sees the sub-blocks the timed call
        // has just made.
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        if (schritt != Schritt::Zerlegen) {
            if (!parameter.BereiteSubBlocksVor()) {
                state.SkipWithError("the shape does not decompose");
                break;
            }
            // Nummerieren is the step to be timed in its own case, so it must not have run
            // already.
            if (schritt != Schritt::Nummerieren) {
                liste.NummeriereGebiete();
            }
        }
        state.ResumeTiming();
        switch (schritt) {
            case Schritt::Zerlegen:
                if (!parameter.BereiteSubBlocksVor()) {
                    state.SkipWithError("the shape does not decompose");
                }
                break;
            case Schritt::Nummerieren:
                // The returned value is not used otherwise; DoNotOptimize keeps the compiler from
                // treating it as dead.
                benchmark::DoNotOptimize(liste.NummeriereGebiete());
                break;
            case Schritt::Verbinden:
                liste.VerbindeGebiete(parameter.m_LagenKurven);
                break;
            case Schritt::Folge:
                liste.BestimmeBlockFolge();
                break;
        }
        bloecke += liste.GetCount();
    }
    state.counters["sub-blocks"] =
        benchmark::Counter(double(bloecke), benchmark::Counter::kAvgIterations);
}

// The routes between 1,000 corner pairs fixed by a linear congruential
// sequence over the decomposed shape's sub-blocks.
void Wege(benchmark::State& state, Form form) {
    // Unlike the decomposition steps, the shape is prepared once and all iterations search the
    // same list, so that the time holds nothing but the 1,000 searches.
    auto record = form();
    CCxOutlineParameter parameter;
    LadeForm(parameter, *record);
    if (!parameter.BereiteSubBlocksVor()) {
        state.SkipWithError("the shape does not decompose");
        return;
    }
    CSubBlockListOutl& liste = parameter.m_SubBlocks;
    liste.NummeriereGebiete();
    // The linked list has no cheap access by index, so its pointers are copied into a vector for
    // the random draws. They still belong to the list and stay usable as long as it is left
    // unchanged.
    std::vector<CSubBlockOutl*> bloecke;
    bloecke.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        bloecke.push_back(liste.GetNext(pos));
    }
    struct Paar {
        CSubBlockOutl* a;
        int16_t ecke;
        CSubBlockOutl* b;
        int16_t zielEcke;
    };
    std::vector<Paar> paare;
    paare.reserve(1000);
    // The fixed seed makes every run, and both sides of a comparison, search the same pairs.
    uint32_t z = 12345;
    auto naechste = [&z](uint32_t n) {
        // The multiplication wraps modulo 2^32 by design, which unsigned arithmetic defines. The
        // low bits of such a sequence repeat after short periods, so eight of them are shifted out
        // before the modulo. From seed 12345 the first z is 3554416254, and the first draw is
        // therefore 13884438 % n. n must not be 0.
        z = z * 1103515245u + 12345u;
        return (z >> 8) % n;
    };
    const uint32_t n = uint32_t(bloecke.size());
    for (int i = 0; i < 1000; ++i) {
        // The four draws happen in a fixed order: start sub-block, its corner, target sub-block,
        // its corner. Reordering them would change the pairs and make earlier timings
        // incomparable. Start and target may turn out to be the same sub-block.
        CSubBlockOutl* a = bloecke[naechste(n)];
        const auto ecke = int16_t(naechste(4));
        CSubBlockOutl* b = bloecke[naechste(n)];
        paare.push_back(Paar{a, ecke, b, int16_t(naechste(4))});
    }
    CAnfahrPunktArray weg;
    int64_t gefunden = 0;
    for (auto _ : state) {
        for (const Paar& p : paare) {
            double laenge = 0.0;
            // The path array is reused from search to search, while the length starts at 0 each
            // time. What SucheWeg returns is summed, which gives the number of routes found.
            gefunden += parameter.SucheWeg(liste, p.a, p.ecke, p.b, p.zielEcke, true, weg, laenge);
        }
    }
    state.counters["found"] =
        benchmark::Counter(double(gefunden), benchmark::Counter::kAvgIterations);
}

// Chains until every sub-block is chained, each chain from the first
// unchained sub-block at its corner 0; nachKette runs after each chain.
template <typename F>
void KetteAlle(CSubBlockListOutl& liste, F nachKette) {
    // The count of sub-blocks bounds the rounds, so the loop ends even if a call to BildeKette
    // chained nothing. If ten sub-blocks fall into chains of 6, 3 and 1, three rounds build chains
    // and the fourth finds none free and leaves.
    for (INT_PTR i = 0; i < liste.GetCount(); ++i) {
        CSubBlockOutl* frei = nullptr;
        // The search starts at the head again for each chain and stops at the first sub-block not
        // yet chained. Its cost is part of what Verketten times.
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr && frei == nullptr;) {
            CSubBlockOutl* b = liste.GetNext(pos);
            frei = b->IsVerkettet() ? nullptr : b;
        }
        if (frei == nullptr) {
            break;
        }
        // These two fields tell BildeKette where the chain begins, so both have to be set before
        // every call; the previous chain may have left other values in them.
        liste.m_pDurchgangEnde = frei;
        liste.m_DurchgangEndeEcke = 0;
        liste.BildeKette(0);
        // The callback runs before the next chain is begun, because Reihen reads the head of the
        // chain just built from m_pNaechsterBlock and fills that chain at this point.
        nachKette();
    }
}

// Decomposes afresh each iteration (untimed), then chains until every
// sub-block is chained, each chain from the first unchained sub-block.
void Verketten(benchmark::State& state, Form form) {
    auto record = form();
    int64_t ketten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Chaining marks the sub-blocks, and KetteAlle passes over marked ones, so a list used
        // twice would give no chains the second time.
        CCxOutlineParameter parameter;
        LadeForm(parameter, *record);
        if (!parameter.BereiteSubBlocksVor()) {
            state.SkipWithError("the shape does not decompose");
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        liste.NummeriereGebiete();
        state.ResumeTiming();
        KetteAlle(liste, [&ketten] { ++ketten; });
    }
    state.counters["chains"] = benchmark::Counter(double(ketten), benchmark::Counter::kAvgIterations);
}

// Chooses which half of the same work Reihen times: laying the rows chain by chain, or stitching
// once all rows lie.
enum class ReihenSchritt { Reihen, Stiche };

// Decomposes and chains afresh each iteration (untimed); the rows of each
// chain are laid as soon as it is built, then, for the stitches, every run
// of every chain is stitched.
// The shape loaded, decomposed and its areas numbered; false (and the
// benchmark skipped) when it does not decompose.
bool ZerlegeUndNummeriere(benchmark::State& state, CCxOutlineParameter& parameter,
                          CxOutlineStruct& record) {
    // Loading adds the contour elements; adding them again would decompose
    // every element twice.
    LadeRecord(parameter, record);
    // The helper does not touch the timer, so a caller inside a benchmark loop has to pause it
    // first. On false the error has been reported already, and the caller's part is just to leave
    // its loop or function.
    if (!parameter.BereiteSubBlocksVor()) {
        state.SkipWithError("the shape does not decompose");
        return false;
    }
    parameter.m_SubBlocks.NummeriereGebiete();
    return true;
}

void Reihen(benchmark::State& state, Form form, ReihenSchritt schritt) {
    auto record = form();
    int64_t zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        // Holds the first sub-block of each chain, since the list's own m_pNaechsterBlock is read
        // anew for every chain and the stitching comes after all of them.
        std::vector<CSubBlockOutl*> koepfe;
        KetteAlle(liste, [&] {
            koepfe.push_back(liste.m_pNaechsterBlock);
            // For the rows, the timer runs just around FuelleKette, so finding the free sub-block
            // and building the chain stay out of the figure. For the stitches it stays stopped
            // through the whole of this stage.
            if (schritt == ReihenSchritt::Reihen) {
                state.ResumeTiming();
            }
            parameter.FuelleKette();
            if (schritt == ReihenSchritt::Reihen) {
                state.PauseTiming();
            }
        });
        // Needed in both cases: the stitching below is what the second case times, and the next
        // iteration opens with PauseTiming, which expects a running timer. In the rows case just
        // the counting is added.
        state.ResumeTiming();
        if (schritt == ReihenSchritt::Stiche) {
            for (CSubBlockOutl* k : koepfe) {
                // StichleLauf stitches from b and returns the last sub-block it covered, so the
                // next run starts at that one's successor. In a chain A B C D, a return of B sends
                // the next call to C. A null return, or a last sub-block without a successor, ends
                // the chain.
                for (CSubBlockOutl* b = k; b != nullptr;) {
                    CSubBlockOutl* letzter = parameter.StichleLauf(b);
                    b = letzter == nullptr ? nullptr : letzter->m_pNaechster;
                }
            }
            // The stitches of all chains collect in the one array of this parameter object, so its
            // size after the loop is the total for the shape.
            zeilen += parameter.m_Stiche.GetSize();
        } else {
            for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
                zeilen += liste.GetNext(pos)->m_Zeilen.GetCount();
            }
        }
    }
    state.counters[schritt == ReihenSchritt::Reihen ? "rows" : "stitches"] =
        benchmark::Counter(double(zeilen), benchmark::Counter::kAvgIterations);
}

// Both steps need the edge courses; the choice decides whether making them is timed or is
// preparation for the passes.
enum class ULSchritt { Verlaeufe, Durchgaenge };

// Decomposes afresh each iteration (untimed); times the edge courses of
// every sub-block, or, with the courses made untimed, one pass along every
// edge course turned into stitches.
void ULVerlaeufe(benchmark::State& state, Form form, ULSchritt schritt) {
    auto record = form();
    // Set in the record, ahead of the loop, so that every iteration loads the same division.
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        if (schritt == ULSchritt::Verlaeufe) {
            state.ResumeTiming();
        }
        // Called in both cases, with the timer already running for Verlaeufe and still stopped for
        // Durchgaenge.
        parameter.BerechneULVerlaeufe(true, -1);
        if (schritt == ULSchritt::Verlaeufe) {
            for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
                zahl += liste.GetNext(pos)->m_ULVerlauf.m_Verlauf1.GetSize();
            }
            // Leaves the iteration with the timer running, as the PauseTiming at the top of the
            // next one requires. The counter for this step takes in the points of m_Verlauf1, not
            // those of the opposite course.
            continue;
        }
        state.ResumeTiming();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = liste.GetNext(pos);
            for (int16_t quer : {int16_t(1), int16_t(3)}) {
                const CULVerlaufPunktArray& v = b->m_ULVerlauf.GetVerlauf(quer);
                // An empty course has no last point, and GetUpperBound would be -1 for the target
                // handed to StickeDurchgaenge below.
                if (v.IsEmpty()) {
                    continue;
                }
                CDurchgangListe durchgaenge;
                auto* d = new CDurchgang;
                for (INT_PTR i = 0; i < v.GetSize(); ++i) {
                    // Every course point is paired with the sub-block it came from, since the pass
                    // itself is a plain sequence of points and would otherwise lose that link.
                    d->m_Punkte.Add(CDurchgangPunkt(v.GetAt(i), b));
                }
                d->m_pKurve = b->m_pKurve;
                d->m_Querkante = quer;
                d->m_Richtung = 1;
                durchgaenge.AddTail(d);
                // The pass is told to finish at the course's own last point, so what is measured
                // is the run along the edge without a further way to some other place.
                parameter.StickeDurchgaenge(durchgaenge, &liste, v.GetAt(v.GetUpperBound()).m_Punkt,
                                            0, 0, nullptr);
                // The list holds plain pointers, so the pass has to be deleted explicitly before
                // the list goes out of scope. This happens once per edge and inside the timed
                // part.
                durchgaenge.DeleteAll();
            }
        }
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters[schritt == ULSchritt::Verlaeufe ? "course points" : "stitches"] =
        benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

// Decomposes afresh each iteration (untimed, the edge courses too); times
// LaufeAnfahrweg along every chain of sub-blocks that follow one another
// across their pair edges, on the bottom cross edge and back on the top.
void AnfahrwegLauf(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        // The edge courses must exist before LaufeAnfahrweg runs along them; making them stays
        // untimed.
        parameter.BerechneULVerlaeufe(true, -1);
        std::vector<std::unique_ptr<CAnfahrPunktArray>> wege;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = liste.GetNext(pos);
            // A sub-block with something before it across pair edge 2 is reached from its chain's
            // head later on, so starting there as well would run parts of chains twice. Sub-blocks
            // closed into a ring have no head and take no part.
            if (b->GetFortsetzung(2) != nullptr) {
                continue;  // not the head of its chain
            }
            std::vector<CSubBlockOutl*> kette;
            // The limit of 1,000 ends the walk should the continuations lead back into the chain
            // instead of running out.
            for (CSubBlockOutl* x = b; x != nullptr && kette.size() < 1000; x = x->GetFortsetzung(0)) {
                kette.push_back(x);
            }
            wege.push_back(std::make_unique<CAnfahrPunktArray>());
            // The path goes up the chain, turns in its last sub-block and comes back, which makes
            // 2n + 1 records for n sub-blocks. For the chain A, B they belong to A, B, B, B, A:
            // two up, one for the turn, two down.
            for (CSubBlockOutl* x : kette) {
                wege.back()->Add(CAnfahrPunkt(x, 1, 2, 3, 0));
            }
            wege.back()->Add(CAnfahrPunkt(kette.back(), 3, 0, 2, 0));
            for (auto it = kette.rbegin(); it != kette.rend(); ++it) {
                wege.back()->Add(CAnfahrPunkt(*it, 2, 0, 0, 2));
            }
        }
        state.ResumeTiming();
        for (auto& weg : wege) {
            // The point passed is corner 1 of the first record's sub-block. The last record
            // belongs to the same sub-block, so the path closes where it began.
            parameter.LaufeAnfahrweg(*weg, &liste, false, weg->GetAt(0).m_pBlock->GetEckPunkt(1), 1,
                                     0, nullptr);
        }
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters["stitches"] = benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

// The library registers functions that take nothing but the state, so each pairing of shape and
// step gets a small function of its own, whose name is what appears in the report.
void BM_LadeKleineForm(benchmark::State& state) {
    Laden(state, cxshapes::KleineForm);
}
void BM_LadeGrosseForm(benchmark::State& state) {
    Laden(state, cxshapes::GrosseForm);
}
void BM_InterpoliereKleineForm(benchmark::State& state) {
    Interpolieren(state, cxshapes::KleineForm);
}
void BM_InterpoliereGrosseForm(benchmark::State& state) {
    Interpolieren(state, cxshapes::GrosseForm);
}

void BM_ZerlegeKleineForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::KleineForm, Schritt::Zerlegen);
}
void BM_ZerlegeGrosseForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::GrosseForm, Schritt::Zerlegen);
}
void BM_NummeriereGebieteKleineForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::KleineForm, Schritt::Nummerieren);
}
void BM_NummeriereGebieteGrosseForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::GrosseForm, Schritt::Nummerieren);
}
void BM_VerbindeGebieteKleineForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::KleineForm, Schritt::Verbinden);
}
void BM_VerbindeGebieteGrosseForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::GrosseForm, Schritt::Verbinden);
}
void BM_BlockFolgeKleineForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::KleineForm, Schritt::Folge);
}
void BM_BlockFolgeGrosseForm(benchmark::State& state) {
    Zerlegung(state, cxshapes::GrosseForm, Schritt::Folge);
}
// The route search is measured on the large shape alone.
void BM_SucheWegGrosseForm(benchmark::State& state) {
    Wege(state, cxshapes::GrosseForm);
}
void BM_VerketteKleineForm(benchmark::State& state) {
    Verketten(state, cxshapes::KleineForm);
}
void BM_VerketteGrosseForm(benchmark::State& state) {
    Verketten(state, cxshapes::GrosseForm);
}
void BM_FuelleKetteKleineForm(benchmark::State& state) {
    Reihen(state, cxshapes::KleineForm, ReihenSchritt::Reihen);
}
void BM_FuelleKetteGrosseForm(benchmark::State& state) {
    Reihen(state, cxshapes::GrosseForm, ReihenSchritt::Reihen);
}
void BM_StichleLaufKleineForm(benchmark::State& state) {
    Reihen(state, cxshapes::KleineForm, ReihenSchritt::Stiche);
}
void BM_StichleLaufGrosseForm(benchmark::State& state) {
    Reihen(state, cxshapes::GrosseForm, ReihenSchritt::Stiche);
}
void BM_BerechneULVerlaeufeKleineForm(benchmark::State& state) {
    ULVerlaeufe(state, cxshapes::KleineForm, ULSchritt::Verlaeufe);
}
void BM_BerechneULVerlaeufeGrosseForm(benchmark::State& state) {
    ULVerlaeufe(state, cxshapes::GrosseForm, ULSchritt::Verlaeufe);
}
void BM_StickeDurchgaengeKleineForm(benchmark::State& state) {
    ULVerlaeufe(state, cxshapes::KleineForm, ULSchritt::Durchgaenge);
}
void BM_StickeDurchgaengeGrosseForm(benchmark::State& state) {
    ULVerlaeufe(state, cxshapes::GrosseForm, ULSchritt::Durchgaenge);
}

void BM_LaufeAnfahrwegKleineForm(benchmark::State& state) {
    AnfahrwegLauf(state, cxshapes::KleineForm);
}
void BM_LaufeAnfahrwegGrosseForm(benchmark::State& state) {
    AnfahrwegLauf(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_LadeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadeGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterpoliereKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterpoliereGrosseForm)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ZerlegeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZerlegeGrosseForm)->Unit(benchmark::kMillisecond);
// Numbering is reported in microseconds, unlike the other decomposition steps, so compare units
// before comparing figures.
BENCHMARK(BM_NummeriereGebieteKleineForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NummeriereGebieteGrosseForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerbindeGebieteKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerbindeGebieteGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockFolgeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockFolgeGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SucheWegGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerketteKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerketteGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleKetteKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleKetteGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StichleLaufKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StichleLaufGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULVerlaeufeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULVerlaeufeGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StickeDurchgaengeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StickeDurchgaengeGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaufeAnfahrwegKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaufeAnfahrwegGrosseForm)->Unit(benchmark::kMillisecond);

// Defines main in the middle of the file. The registrations further down still take part, because
// they are static initialisers of this file and run before main is entered.
BENCHMARK_MAIN();

// ---- Centre courses ----

namespace {

// Decomposes afresh each iteration (untimed); times the centre courses of
// every sub-block, their rows laid on the way.
void MittelVerlaeufe(benchmark::State& state, Form form) {
    // Shares the pattern of the edge course benchmark: the division is fixed in the record, and
    // each iteration starts from a new decomposition because the courses are stored in the
    // sub-blocks.
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t punkte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        state.ResumeTiming();
        parameter.BerechneULMittelVerlaeufe(parameter.m_SubBlocks, -1);
        // The counting runs with the timer on, but it merely reads one array size per sub-block.
        for (POSITION pos = parameter.m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
            punkte += parameter.m_SubBlocks.GetNext(pos)->m_MittelVerlauf.m_Punkte.GetSize();
        }
    }
    state.counters["points"] = benchmark::Counter(double(punkte), benchmark::Counter::kAvgIterations);
}

void BM_BerechneULMittelVerlaeufeKleineForm(benchmark::State& state) {
    MittelVerlaeufe(state, cxshapes::KleineForm);
}
void BM_BerechneULMittelVerlaeufeGrosseForm(benchmark::State& state) {
    MittelVerlaeufe(state, cxshapes::GrosseForm);
}

// The shape decomposed and its first chain built from the first sub-block's
// corner 0, for three underlay passes per pair edge.
bool BildeErsteKette(benchmark::State& state, CCxOutlineParameter& parameter,
                     CxOutlineStruct& record) {
    // Decomposition and numbering come first, since the chain is built from the list they leave. A
    // false result has already been reported to the state.
    if (!ZerlegeUndNummeriere(state, parameter, record)) {
        return false;
    }
    // The number of passes is set after loading, so it replaces whatever the record brought, and
    // before the chain is built and the underlay planned.
    parameter.m_ULKonturAnzahl = 3;
    CSubBlockListOutl& liste = parameter.m_SubBlocks;
    // The same two start fields that KetteAlle sets, here for a single chain. Sub-blocks that this
    // chain does not reach stay unchained.
    liste.m_pDurchgangEnde = liste.GetHead();
    liste.m_DurchgangEndeEcke = 0;
    liste.BildeKette(0);
    return true;
}

// Decomposes and builds the first chain afresh each iteration (untimed);
// times the pass planning of the centre-line underlay (three passes per pair
// edge) over its fill order.
void MittelDurchgaenge(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!BildeErsteKette(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        state.ResumeTiming();
        // The planned steps are stored with the sub-blocks in m_AnfahrWeg, which is why the chain
        // is made anew for each iteration and why the records are added up over the whole list
        // afterwards.
        parameter.PlaneULMittelDurchgaenge(&liste);
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            schritte += liste.GetNext(pos)->m_AnfahrWeg.GetSize();
        }
    }
    state.counters["records"] = benchmark::Counter(double(schritte), benchmark::Counter::kAvgIterations);
}

void BM_PlaneULMittelDurchgaengeKleineForm(benchmark::State& state) {
    MittelDurchgaenge(state, cxshapes::KleineForm);
}
void BM_PlaneULMittelDurchgaengeGrosseForm(benchmark::State& state) {
    MittelDurchgaenge(state, cxshapes::GrosseForm);
}

// Decomposes afresh each iteration (untimed); times the chain of the first
// pass along the underlay's route (underlay bits 0x61, three passes).
void KetteMitUnterleger(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t wege = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        // The values are assigned after loading, so they win over the record's. 0x61 is 0x40, 0x20
        // and 0x01 together.
        parameter.m_UnterlegerArt = 0x61;
        parameter.m_ULKonturAnzahl = 3;
        // Just the starting corner is prepared. BildeKette is not called here, because
        // BildeKetteMitUnterleger builds the chain itself and that is what is timed.
        parameter.m_SubBlocks.m_pDurchgangEnde = parameter.m_SubBlocks.GetHead();
        parameter.m_SubBlocks.m_DurchgangEndeEcke = 0;
        state.ResumeTiming();
        parameter.BildeKetteMitUnterleger();
        wege += parameter.m_SubBlocks.m_GespeicherteWege.GetCount();
    }
    state.counters["paths"] = benchmark::Counter(double(wege), benchmark::Counter::kAvgIterations);
}

void BM_BildeKetteMitUnterlegerKleineForm(benchmark::State& state) {
    KetteMitUnterleger(state, cxshapes::KleineForm);
}
void BM_BildeKetteMitUnterlegerGrosseForm(benchmark::State& state) {
    KetteMitUnterleger(state, cxshapes::GrosseForm);
}

// Decomposes, builds the first chain and plans its underlay routes (three
// passes per pair edge) afresh each iteration (untimed); times the route
// corrections of the centred run over every planned route.
void MittelWegKorrektur(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!BildeErsteKette(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        // Planning is repeated for each iteration, since the correction works on the stored routes
        // themselves; a second correction of the same routes would not be the same work.
        parameter.PlaneULMittelDurchgaenge(&liste);
        state.ResumeTiming();
        INT_PTR n = 0;
        // Walks the chain from its head through the successor links. The second condition stops
        // after as many steps as the list has sub-blocks, so links that formed a loop could not
        // hold the benchmark.
        for (CSubBlockOutl* b = liste.m_pNaechsterBlock; b != nullptr && n < liste.GetCount();
             b = b->m_pNaechster, ++n) {
            parameter.KorrigiereMittelWeg(b->m_AnfahrWeg, parameter.m_ULKonturAnzahl);
            // Read after the correction, so the counter shows the length of the routes as
            // corrected, not as planned.
            schritte += b->m_AnfahrWeg.GetSize();
        }
    }
    state.counters["records"] = benchmark::Counter(double(schritte), benchmark::Counter::kAvgIterations);
}

void BM_KorrigiereMittelWegKleineForm(benchmark::State& state) {
    MittelWegKorrektur(state, cxshapes::KleineForm);
}
void BM_KorrigiereMittelWegGrosseForm(benchmark::State& state) {
    MittelWegKorrektur(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_KorrigiereMittelWegKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorrigiereMittelWegGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildeKetteMitUnterlegerKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildeKetteMitUnterlegerGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULMittelVerlaeufeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneULMittelDurchgaengeKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneULMittelDurchgaengeGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULMittelVerlaeufeGrosseForm)->Unit(benchmark::kMillisecond);

// ---- Travel points of a centred run ----

#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

// Decomposes afresh each iteration and makes every sub-block's centre course
// one path element (untimed); times the travel points of every element, bend
// correction on.
void AbschnittPunkte(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t punkte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        // The elements are all built before the timer starts and held by owning pointers, so they
        // are freed with the vector at the end of the iteration.
        std::vector<std::unique_ptr<CHolRunAbschnitt>> elemente;
        for (POSITION pos = parameter.m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = parameter.m_SubBlocks.GetNext(pos);
            // Makes sure the sub-block has its centre course before the reference below is taken
            // to its points.
            parameter.SichereMittelVerlauf(b);
            const CULVerlaufPunktArray& verlauf = b->m_MittelVerlauf.m_Punkte;
            auto e = std::make_unique<CHolRunAbschnitt>();
            for (INT_PTR i = 0; i < verlauf.GetSize(); ++i) {
                // Each point carries its sub-block along, as the points of an edge pass do, so
                // that the element can be followed back to the shape.
                e->m_Punkte.Add(CMittelWegPunkt(verlauf.GetAt(i), b, 0));
            }
            e->m_Punkte.m_Richtung = 1;
            e->m_pKurve = b->m_pKurve;
            elemente.push_back(std::move(e));
        }
        state.ResumeTiming();
        for (auto& e : elemente) {
            // The result goes into the element's m_HolRunPunkte and is counted from there. Every
            // element gets its one call per iteration, so no result is computed on top of an
            // earlier one.
            parameter.BerechneAbschnittPunkte(e.get(), 1, nullptr, nullptr, nullptr, nullptr);
            punkte += e->m_HolRunPunkte.GetSize();
        }
    }
    state.counters["travel points"] =
        benchmark::Counter(double(punkte), benchmark::Counter::kAvgIterations);
}

void BM_BerechneAbschnittPunkteKleineForm(benchmark::State& state) {
    AbschnittPunkte(state, cxshapes::KleineForm);
}
void BM_BerechneAbschnittPunkteGrosseForm(benchmark::State& state) {
    AbschnittPunkte(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_BerechneAbschnittPunkteKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneAbschnittPunkteGrosseForm)->Unit(benchmark::kMillisecond);

// ---- Centred run and travel between sub-blocks ----

namespace {

// The chains of the shape's sub-blocks that follow one another across pair
// edge 0.
std::vector<std::vector<CSubBlockOutl*>> PaarKetten(CSubBlockListOutl& liste) {
    // Each sub-block without a neighbour across pair edge 2 opens a chain, which is then followed
    // across edge 0. With A, B, C in a row and D alone, the result is {A, B, C} and {D}. No chain
    // is empty, a closed ring gives none, and the pointers remain the list's.
    std::vector<std::vector<CSubBlockOutl*>> ketten;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        if (b->GetFortsetzung(2) != nullptr) {
            continue;
        }
        ketten.emplace_back();
        // As in AnfahrwegLauf, the length limit ends a walk whose continuations do not run out.
        for (CSubBlockOutl* x = b; x != nullptr && ketten.back().size() < 1000;
             x = x->GetFortsetzung(0)) {
            ketten.back().push_back(x);
        }
    }
    return ketten;
}

// Decomposes and builds the centre courses afresh each iteration
// (untimed); times the centred run up every chain of sub-blocks, turned at
// its end and back down (swing amount from the argument).
void HolRun(benchmark::State& state, Form form, uint16_t swing) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        // The centre courses the run follows are made beforehand, so the figure holds the run and
        // not its preparation.
        parameter.BerechneULMittelVerlaeufe(parameter.m_SubBlocks, -1);
        // Assigned after loading, so the argument decides the swing whatever the record says.
        parameter.m_UnterlegerSwing1 = swing;
        std::vector<std::unique_ptr<CAnfahrPunktArray>> wege;
        for (const auto& kette : PaarKetten(parameter.m_SubBlocks)) {
            wege.push_back(std::make_unique<CAnfahrPunktArray>());
            // Up the chain, one turning record in its last sub-block, then down again: three
            // sub-blocks give seven records. The way is laid out exactly as in AnfahrwegLauf,
            // which keeps the centred run comparable with the run on the edges.
            for (CSubBlockOutl* x : kette) {
                wege.back()->Add(CAnfahrPunkt(x, 1, 2, 3, 0));
            }
            wege.back()->Add(CAnfahrPunkt(kette.back(), 3, 0, 2, 0));
            for (auto it = kette.rbegin(); it != kette.rend(); ++it) {
                wege.back()->Add(CAnfahrPunkt(*it, 2, 0, 0, 2));
            }
        }
        state.ResumeTiming();
        for (auto& weg : wege) {
            // The target is the corner at which the path's last record ends. z is a copy, so it
            // does not depend on what the run does to the path it is given.
            const CAnfahrPunkt z = weg->GetAt(weg->GetUpperBound());
            parameter.BerechneHolRun(*weg, z.m_pBlock->GetEckPunkt(z.m_ZuEcke), 0, 0);
        }
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters["stitches"] =
        benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

// Decomposes afresh each iteration (untimed); times the travel from every
// sub-block's end corner 3 to the next one's far corner 2 along every chain
// (round the shared corner point and across the next sub-block), centred or
// along the edge courses.
void ZuSubBlock(benchmark::State& state, Form form, uint8_t mitte) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        // Made for both settings, so the two variants start from the same prepared sub-blocks and
        // differ just in the flag below.
        parameter.BerechneULMittelVerlaeufe(parameter.m_SubBlocks, -1);
        parameter.m_HolRunAufMitte = mitte;
        // The chains are collected before the timer starts, and the timed loop does nothing but
        // travel.
        const auto ketten = PaarKetten(parameter.m_SubBlocks);
        state.ResumeTiming();
        for (const auto& kette : ketten) {
            // A chain of four sub-blocks gives three travels and a single one gives none. Writing
            // i + 1 < size avoids subtracting from an unsigned size.
            for (size_t i = 0; i + 1 < kette.size(); ++i) {
                parameter.FahreZuSubBlock(kette[i], 0, 1, kette[i + 1], 0, 3, parameter.m_SubBlocks,
                                          1, nullptr);
            }
        }
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters["stitches"] =
        benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

void BM_BerechneHolRunKleineForm(benchmark::State& state) {
    HolRun(state, cxshapes::KleineForm, 0);
}
// The pair with and without swing differs in this one argument, 8 against 0, so the difference
// between their times is the cost of the swing.
void BM_BerechneHolRunKleineFormSchwung(benchmark::State& state) {
    HolRun(state, cxshapes::KleineForm, 8);
}
void BM_BerechneHolRunGrosseForm(benchmark::State& state) {
    HolRun(state, cxshapes::GrosseForm, 0);
}
void BM_BerechneHolRunGrosseFormSchwung(benchmark::State& state) {
    HolRun(state, cxshapes::GrosseForm, 8);
}
void BM_FahreZuSubBlockKleineForm(benchmark::State& state) {
    ZuSubBlock(state, cxshapes::KleineForm, 0);
}
void BM_FahreZuSubBlockKleineFormMitte(benchmark::State& state) {
    ZuSubBlock(state, cxshapes::KleineForm, 1);
}
void BM_FahreZuSubBlockGrosseForm(benchmark::State& state) {
    ZuSubBlock(state, cxshapes::GrosseForm, 0);
}
void BM_FahreZuSubBlockGrosseFormMitte(benchmark::State& state) {
    ZuSubBlock(state, cxshapes::GrosseForm, 1);
}

}  // namespace

BENCHMARK(BM_BerechneHolRunKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneHolRunKleineFormSchwung)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneHolRunGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneHolRunGrosseFormSchwung)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreZuSubBlockKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreZuSubBlockKleineFormMitte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreZuSubBlockGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreZuSubBlockGrosseFormMitte)->Unit(benchmark::kMillisecond);

// ---- Courses and course curves of the area underlay ----

#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/ULBahn.h"

namespace {

// The shape decomposed (untimed) with its first group in the work list and
// the underlay values of a turning area underlay.
bool BereiteULGruppeVor(benchmark::State& state, CCxOutlineParameter& parameter,
                        CxOutlineStruct& record) {
    if (!ZerlegeUndNummeriere(state, parameter, record)) {
        return false;
    }
    // These fields are set after the record has been loaded and therefore override it. The sewing
    // benchmark below changes the angle once more for its fixed-angle case.
    parameter.m_UnterlegerDichte = 2000;
    parameter.m_UnterlegerWinkel = 30;
    parameter.m_UnterlegerFlaeche2 = 10;
    parameter.m_ULFlaecheAbstandEndlage = 4;
    // The group is found by the area number of the first sub-block, so the areas must have been
    // numbered, which the helper above has done. The copy goes into m_SubBlocks3 and leaves the
    // decomposition in m_SubBlocks in place.
    parameter.KopiereGruppe(parameter.m_SubBlocks.GetHead()->GetGebiet(), 0, 1, 0,
                            parameter.m_SubBlocks3);
    // The callers take the head and tail of the copied list straight away, so an empty copy has to
    // be turned down here.
    return !parameter.m_SubBlocks3.IsEmpty();
}

// The steps build on one another: curves need the courses, and rows need the curves. The earlier
// steps are carried out untimed for the later ones.
enum class ULBahnSchritt { Bahnen, Kurven, Reihen };

// One body serves all three steps. Each of them resumes the timer at its own place, and everything
// before that place is preparation.
void ULBahnen(benchmark::State& state, Form form, ULBahnSchritt schritt) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t anzahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!BereiteULGruppeVor(state, parameter, *record)) {
            break;
        }
        CSubBlockListOutl& W = parameter.m_SubBlocks3;
        CULBahnListe bahnen;
        if (schritt == ULBahnSchritt::Bahnen) {
            state.ResumeTiming();
        }
        // The courses lead from corner 0 of the group's first sub-block to corner 2 of its last.
        parameter.BerechneULBahnen(bahnen, W.GetHead(), 0, W.GetTail(), 2);
        if (schritt == ULBahnSchritt::Bahnen) {
            anzahl += bahnen.GetCount();
        } else {
            std::vector<std::unique_ptr<CCurveElement>> kurven;
            // The timer starts ahead of the loop, so for this step the allocation of the curve
            // elements is timed along with their calculation.
            if (schritt == ULBahnSchritt::Kurven) {
                state.ResumeTiming();
            }
            for (POSITION pos = bahnen.GetHeadPosition(); pos != nullptr;) {
                CULBahn* c = bahnen.GetNext(pos);
                kurven.push_back(std::make_unique<CCurveElement>());
                // Fills the element just appended. The vector owns the elements through pointers,
                // so their addresses hold even when it grows.
                parameter.BerechneULBahnKurve(kurven.back().get(), *c);
                anzahl += schritt == ULBahnSchritt::Kurven ? kurven.back()->m_Nodes.GetSize() : 0;
            }
            if (schritt == ULBahnSchritt::Reihen) {
                // All curves are complete at this point, so this step times the rows and nothing
                // of the curves.
                state.ResumeTiming();
                for (auto& k : kurven) {
                    CULReihenListe reihen;
                    // From node 0 to the last node, so the rows of the whole course are laid in
                    // one call.
                    parameter.BerechneULReihen(k.get(), true, 0, k->m_Nodes.GetSize() - 1, true,
                                               true, reihen);
                    anzahl += reihen.GetCount();
                    // The rows are freed by hand for each curve, since the list keeps plain
                    // pointers; this falls within the timed part.
                    reihen.DeleteAll();
                }
            }
        }
        // Whichever step was chosen, the timer is running by now, so this pause is valid for all
        // three. It keeps the deletion of the courses out of the figure, and the timer is resumed
        // for the next iteration's own pause.
        state.PauseTiming();
        bahnen.DeleteAll();
        state.ResumeTiming();
    }
    const char* name = schritt == ULBahnSchritt::Bahnen
                           ? "courses"
                           : (schritt == ULBahnSchritt::Kurven ? "course rows" : "underlay rows");
    state.counters[name] = benchmark::Counter(double(anzahl), benchmark::Counter::kAvgIterations);
}

void BM_BerechneULBahnenKleineForm(benchmark::State& state) {
    ULBahnen(state, cxshapes::KleineForm, ULBahnSchritt::Bahnen);
}
void BM_BerechneULBahnenGrosseForm(benchmark::State& state) {
    ULBahnen(state, cxshapes::GrosseForm, ULBahnSchritt::Bahnen);
}
void BM_BerechneULBahnKurveKleineForm(benchmark::State& state) {
    ULBahnen(state, cxshapes::KleineForm, ULBahnSchritt::Kurven);
}
void BM_BerechneULBahnKurveGrosseForm(benchmark::State& state) {
    ULBahnen(state, cxshapes::GrosseForm, ULBahnSchritt::Kurven);
}
void BM_BerechneULReihenGrosseForm(benchmark::State& state) {
    ULBahnen(state, cxshapes::GrosseForm, ULBahnSchritt::Reihen);
}

// The worst case of the search for rows meeting the inner contour: a
// 300 x 100 rectangle with rows at 20, 150 and 280 whose inner contour, a
// 0.3 wide sliver, no row meets, so both intervals are halved for all seven
// rounds (128 rows each) and nothing is inserted.
void BM_SucheULKonturZeilenOhneTreffer(benchmark::State& state) {
    // Built by hand rather than from one of the two shapes, since the worst case depends on exact
    // positions of rows and inner contour.
    CCxOutlineParameter parameter;
    CLagenKurve rechteck;
    constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
    // The corners go up the left side, along the top to the right, down the right side and back
    // along the bottom, with the first one repeated to close the ring. That makes the top segment
    // 1 and the bottom segment 3.
    for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(300, 100),
                                 CFloatVect(300, 0), CFloatVect(0, 0)}) {
        rechteck.m_Punkte.Add(CSFloatVect(pt.x, pt.y, kEcke));
    }
    for (double x : {20.0, 150.0, 280.0}) {
        CLagenAbschnitt a;
        // A row is upright, so both ends need the same x. The top runs left to right and gives x /
        // 300, while the bottom runs right to left and gives 1 - x / 300. For x = 20 these are
        // 0.067 on segment 1 and 0.933 on segment 3.
        a.m_Start = CSplinePos(x / 300.0, 1, 0);
        a.m_Ende = CSplinePos(1.0 - x / 300.0, 3, 0);
        a.m_Dichte = 500;
        rechteck.m_Abschnitte.Add(a);
    }
    int32_t counter = 0;
    parameter.AddLagenKurve(rechteck, counter);
    // Set before the row distance is asked of the parameter object further down.
    parameter.m_UnterlegerDichte = 2000;
    const CCurveElement* D = parameter.m_LagenKurven.GetHead();
    CCurveElement kurve;
    // The curve gets its own source arrays before the element is copied into it, so the search can
    // work on kurve while D stays as the const original.
    kurve.CreateSourceArrays();
    kurve.CopyFrom(*D);
    CSFloatVectArray innen;
    // The sliver lies between x = 100.6 and 100.9. Halving 20 to 150 seven times gives steps of
    // 130 / 128 = 1.016, with rows at 100.23 and 101.25 on either side of it. Moving the sliver by
    // half a unit could let a row hit it and end the worst case.
    for (const CFloatVect& pt : {CFloatVect(100.6, 30), CFloatVect(100.9, 30),
                                 CFloatVect(100.9, 70), CFloatVect(100.6, 70),
                                 CFloatVect(100.6, 30)}) {
        innen.Add(CSFloatVect(pt.x, pt.y, kEcke));
    }
    kurve.m_ThirdSpline.Create(innen, 0, -1, innen.GetSize() - 1);
    const double abstand = parameter.GetULZeilenAbstand();
    // The same curve serves every iteration without being reset. That works because nothing is
    // inserted: a hit would leave more rows behind and give the next iteration a different task.
    for (auto _ : state) {
        CCxOutlineParameter::SucheULKonturZeilen(&kurve, *D, abstand);
        benchmark::DoNotOptimize(kurve.m_Nodes.GetSize());
    }
}

}  // namespace

BENCHMARK(BM_BerechneULBahnenKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULBahnenGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULBahnKurveKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BerechneULBahnKurveGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SucheULKonturZeilenOhneTreffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BerechneULReihenGrosseForm)->Unit(benchmark::kMillisecond);

// ---- Sewing the area underlay ----

namespace {

// Every course of the first group of the 16-hole shape sewn: turning (the
// course curves built untimed, then NaeheULBahn course by course) or at the
// fixed angle (FuelleULBahn course by course).
void ULBahnenNaehen(benchmark::State& state, bool drehend) {
    // Both ways of sewing share the whole preparation up to the courses, so their times can be set
    // against each other for the same group.
    auto record = cxshapes::GrosseForm();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t stiche = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!BereiteULGruppeVor(state, parameter, *record)) {
            break;
        }
        // Underlay bit and angle belong together and are switched as a pair: 0x04 with 30 for the
        // turning case, 0x02 with 45 for the fixed angle.
        parameter.m_UnterlegerArt = drehend ? 0x04 : 0x02;
        parameter.m_UnterlegerWinkel = drehend ? 30 : 45;
        parameter.m_RandArt = 0;
        parameter.m_Teilung = 5;
        // Called after the values above are in place and before any course is made or sewn.
        parameter.BerechneRunKurven();
        CSubBlockListOutl& W = parameter.m_SubBlocks3;
        CULBahnListe bahnen;
        parameter.BerechneULBahnen(bahnen, W.GetHead(), 0, W.GetTail(), 2);
        // NaeheULBahn sews from the course curves, so the turning case needs them ready; the
        // fixed-angle case goes without them.
        if (drehend) {
            parameter.ErzeugeULBahnKurven(bahnen);
        }
        const CFloatVect start = W.GetHead()->GetEckPunkt(0);
        // Puts the beginning of the fill at corner 0 of the group's first sub-block, the corner
        // from which the courses were laid.
        parameter.StartFill(float(start.x), float(start.y));
        state.ResumeTiming();
        const CULBahn* vorher = nullptr;
        for (POSITION pos = bahnen.GetHeadPosition(); pos != nullptr;) {
            CULBahn* bahn = bahnen.GetNext(pos);
            if (drehend) {
                // GetNext has already moved pos on, so it now names the following course, or is
                // null after the last. For three courses the neighbours handed over are (none, 2),
                // (1, 3) and (2, none).
                parameter.NaeheULBahn(*bahn, bahnen, vorher,
                                      pos != nullptr ? bahnen.GetAt(pos) : nullptr);
            } else {
                parameter.FuelleULBahn(*bahn);
            }
            vorher = bahn;
        }
        // Counting the stitches and deleting the courses are kept out of the figure; the timer is
        // resumed so that the next iteration can pause it.
        state.PauseTiming();
        stiche += parameter.m_Stiche.GetSize();
        bahnen.DeleteAll();
        state.ResumeTiming();
    }
    state.counters["stitches"] = benchmark::Counter(double(stiche), benchmark::Counter::kAvgIterations);
}

void BM_NaeheULBahnGrosseForm(benchmark::State& state) {
    ULBahnenNaehen(state, true);
}
void BM_FuelleULBahnGrosseForm(benchmark::State& state) {
    ULBahnenNaehen(state, false);
}

}  // namespace

BENCHMARK(BM_NaeheULBahnGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleULBahnGrosseForm)->Unit(benchmark::kMillisecond);

// ---- The complex fill end to end ----

#include "plenmora/exports/CxOutlineExport.h"

namespace {

// CxOutlineBerechnen on a fresh record of the shape with the underlay bits.
void CxOutline(benchmark::State& state, Form form, uint16_t art) {
    int64_t stiche = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Unlike the benchmarks that reuse one record, this one builds the record in every
        // iteration, so whatever the calculation does to it cannot reach the next one.
        auto record = form();
        record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        record->m_UnterlegerArt = art;
        record->m_UnterlegerWinkel = 30;
        record->m_HolRunAufMitte = 0;
        CSFloatVectArray out;
        RASTERLINIEN_START_ENDE rse;
        state.ResumeTiming();
        // The single timed call covers the whole way from the record to the finished stitches,
        // including the loading and decomposition that the other benchmarks leave out.
        CxOutlineBerechnen(*record, 0, out, &rse, 30);
        state.PauseTiming();
        stiche += out.GetSize();
        // Frees the record while the timer is stopped; left to the end of the scope, it would be
        // freed after the timer has been resumed.
        record.reset();
        state.ResumeTiming();
    }
    state.counters["stitches"] = benchmark::Counter(double(stiche), benchmark::Counter::kAvgIterations);
}

// The three variants of a shape differ in the underlay bits alone: none, 0x08 and 0x04. The first
// is the base from which the cost of an underlay can be read.
void BM_CxOutlineBerechnenKleineForm(benchmark::State& state) {
    CxOutline(state, cxshapes::KleineForm, 0x00);
}
void BM_CxOutlineBerechnenKleineFormKontur(benchmark::State& state) {
    CxOutline(state, cxshapes::KleineForm, 0x08);
}
void BM_CxOutlineBerechnenKleineFormDoppelt(benchmark::State& state) {
    CxOutline(state, cxshapes::KleineForm, 0x04);
}
void BM_CxOutlineBerechnenGrosseForm(benchmark::State& state) {
    CxOutline(state, cxshapes::GrosseForm, 0x00);
}
void BM_CxOutlineBerechnenGrosseFormKontur(benchmark::State& state) {
    CxOutline(state, cxshapes::GrosseForm, 0x08);
}
void BM_CxOutlineBerechnenGrosseFormDoppelt(benchmark::State& state) {
    CxOutline(state, cxshapes::GrosseForm, 0x04);
}

}  // namespace

BENCHMARK(BM_CxOutlineBerechnenKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CxOutlineBerechnenKleineFormKontur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CxOutlineBerechnenKleineFormDoppelt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CxOutlineBerechnenGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CxOutlineBerechnenGrosseFormKontur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CxOutlineBerechnenGrosseFormDoppelt)->Unit(benchmark::kMillisecond);

// The run along one path through every sub-block of the 16-hole shape's
// largest group (LaufeAnfahrweg with its preparation): the routes from each
// sub-block to the next in list order joined, as the run invariant takes it.
namespace {

void AnfahrwegGruppenRoute(benchmark::State& state, Form form) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        // Loads the record step by step instead of through the shared helper, and sets the end
        // point from the record before decomposing.
        parameter.Load(*record, 0);
        parameter.PrepareLagenKurven();
        parameter.m_EndPunkt = record->m_EndPunkt;
        if (!parameter.BereiteSubBlocksVor()) {
            state.SkipWithError("the shape does not decompose");
            break;
        }
        CSubBlockListOutl& liste = parameter.m_SubBlocks;
        liste.NummeriereGebiete();
        parameter.BerechneULVerlaeufe(true, -1);
        std::vector<std::vector<CSubBlockOutl*>> gruppen;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = liste.GetNext(pos);
            const int32_t g = b->GetGebiet();
            // Sub-blocks with a negative area number or one of 10,000 and above are left out. This
            // also keeps the number usable as an index into gruppen and bounds that vector's size.
            if (g >= 0 && g < 10000) {
                // The maximum keeps the vector from shrinking: number 3 takes a vector of 2 to 4,
                // and a later number 1 leaves it at 4. Numbers that do not occur stay as empty
                // groups.
                gruppen.resize(std::max(gruppen.size(), size_t(g) + 1));
                gruppen[size_t(g)].push_back(b);
            }
        }
        const std::vector<CSubBlockOutl*>* gruppe = nullptr;
        for (const auto& g : gruppen) {
            // The strict comparison keeps the first of several equally large groups. The pointer
            // is valid because gruppen is not changed after this loop.
            if (gruppe == nullptr || g.size() > gruppe->size()) {
                gruppe = &g;
            }
        }
        if (gruppe == nullptr || gruppe->empty()) {
            state.SkipWithError("no group");
            break;
        }
        CAnfahrPunktArray weg;
        // Joins the routes from corner 0 of each sub-block to corner 0 of the next in list order;
        // five sub-blocks give up to four routes. If no route is found between two of them, that
        // piece is left out and the path goes on with the next pair.
        for (size_t i = 0; i + 1 < gruppe->size(); ++i) {
            CAnfahrPunktArray teil;
            double laenge = 0.0;
            if (parameter.SucheWeg(liste, (*gruppe)[i], 0, (*gruppe)[i + 1], 0, false, teil,
                                   laenge)) {
                weg.Append(teil);
            }
        }
        // Gives the run its starting stitch at the place where the joined path begins. It goes
        // into the stitch array, so the counter includes it.
        parameter.AddStich(CSFloatVect(gruppe->front()->GetEckPunkt(0), 0), 0, false);
        state.ResumeTiming();
        // The target is corner 0 of the last sub-block, the corner at which the last of the joined
        // routes ends.
        parameter.LaufeAnfahrweg(weg, &liste, true, gruppe->back()->GetEckPunkt(0), 0, 0, nullptr);
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters["stitches"] = benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

void BM_LaufeAnfahrwegGruppenRouteGrosseForm(benchmark::State& state) {
    AnfahrwegGruppenRoute(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_LaufeAnfahrwegGruppenRouteGrosseForm)->Unit(benchmark::kMillisecond);

// ---- The way along sub-block edges between two far corners ----

#include "plenmora/complexfill/EckWeg.h"

namespace {

// From the first sub-block's corner 0 to the last one's corner 3: the route
// of last resort of the travel, across the whole shape.
void EckWeg(benchmark::State& state, Form form) {
    auto record = form();
    CCxOutlineParameter parameter;
    if (!ZerlegeUndNummeriere(state, parameter, *record)) {
        // The preparation stands before the loop, where no timer is running yet, so there is
        // nothing to pause and a failure returns instead of breaking out.
        return;
    }
    CSubBlockListOutl& liste = parameter.m_SubBlocks;
    size_t punkte = 0;
    for (auto _ : state) {
        // The search leaves the list as input for the next iteration and returns its points in a
        // new vector, so the allocation of the result is part of the time.
        const std::vector<CFloatVect> weg =
            SucheEckWeg(liste, liste.GetHead(), 0, liste.GetTail(), 3, double(parameter.m_RunMax));
        punkte += weg.size();
        benchmark::DoNotOptimize(weg.data());
    }
    state.counters["points"] = benchmark::Counter(double(punkte), benchmark::Counter::kAvgIterations);
}

void BM_SucheEckWegKleineForm(benchmark::State& state) {
    EckWeg(state, cxshapes::KleineForm);
}

void BM_SucheEckWegGrosseForm(benchmark::State& state) {
    EckWeg(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_SucheEckWegKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SucheEckWegGrosseForm)->Unit(benchmark::kMillisecond);

// ---- The line underlays at the contour and on the centre line ----

namespace {

// One line underlay of the first sub-block's group from its corner 0,
// lauf(parameter, start) timed; the decomposition (and whatever lauf's
// preparation needs) is redone, untimed, each iteration.
template <typename Vorbereitung, typename Lauf>
void LinienUnterleger(benchmark::State& state, Form form, uint16_t art, uint8_t holRun,
                      Vorbereitung vorbereitung, Lauf lauf) {
    // The two callables divide the work: vorbereitung runs untimed on the new decomposition, lauf
    // is timed. Both get the same start sub-block, which belongs to this iteration's parameter
    // object and must not be kept beyond it.
    auto record = form();
    record->m_UnterlegerArt = art;
    record->m_HolRunAufMitte = holRun;
    int64_t zahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCxOutlineParameter parameter;
        if (!ZerlegeUndNummeriere(state, parameter, *record)) {
            break;
        }
        CSubBlockOutl* start = parameter.m_SubBlocks.GetHead();
        vorbereitung(parameter, start);
        // The run continues from an existing stitch, so one is placed at the start corner first.
        // It comes after the preparation and is included in the stitch counter.
        parameter.AddStich(CSFloatVect(start->GetEckPunkt(0), 0), 0, false);
        state.ResumeTiming();
        lauf(parameter, start);
        zahl += parameter.m_Stiche.GetSize();
    }
    state.counters["stitches"] = benchmark::Counter(double(zahl), benchmark::Counter::kAvgIterations);
}

// At the contour: the group copy, its edge courses, the walk round every
// branch and the run along it.
void KonturUnterleger(benchmark::State& state, Form form) {
    // The preparation is empty on purpose: StickeULVerlauf does the copying of the group and the
    // courses itself, and they are meant to be in the figure.
    LinienUnterleger(
        state, form, 0x08, 0, [](CCxOutlineParameter&, CSubBlockOutl*) {},
        [](CCxOutlineParameter& p, CSubBlockOutl* start) {
            // Receives a result of the call that the benchmark does not need.
            int16_t ende = -1;
            p.StickeULVerlauf(start, 0, &ende, nullptr, true);
        });
}

// On the centre line, from corner 0 back to it through the group copy
// (made untimed).
void MittelUnterleger(benchmark::State& state, Form form) {
    // The bits 0x28 contain the contour variant's 0x08 and add 0x20, and the flag for the centred
    // run is set.
    LinienUnterleger(
        state, form, 0x28, 1,
        [](CCxOutlineParameter& p, CSubBlockOutl* start) {
            // Copies the group of the start sub-block into m_SubBlocks3, where the timed part
            // below looks for it.
            p.KopiereGruppe(start->GetGebiet(), 1, 1, 0, p.m_SubBlocks3);
        },
        [](CCxOutlineParameter& p, CSubBlockOutl* start) {
            // The run works on the copied group, so the start has to be the copy and not the
            // sub-block of the original list. The two are matched by m_Nummer. The same copy with
            // corner 0 is passed as start and as end, which makes the way a round trip.
            CSubBlockOutl* kopie = p.m_SubBlocks3.FindNummer(start->m_Nummer);
            p.FahreULMittelweg(kopie, 0, kopie, 0, CAnfahrPunktArray());
        });
}

void BM_StickeULVerlaufKleineForm(benchmark::State& state) {
    KonturUnterleger(state, cxshapes::KleineForm);
}

void BM_StickeULVerlaufGrosseForm(benchmark::State& state) {
    KonturUnterleger(state, cxshapes::GrosseForm);
}

void BM_FahreULMittelwegKleineForm(benchmark::State& state) {
    MittelUnterleger(state, cxshapes::KleineForm);
}

void BM_FahreULMittelwegGrosseForm(benchmark::State& state) {
    MittelUnterleger(state, cxshapes::GrosseForm);
}

}  // namespace

BENCHMARK(BM_StickeULVerlaufKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StickeULVerlaufGrosseForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreULMittelwegKleineForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FahreULMittelwegGrosseForm)->Unit(benchmark::kMillisecond);
