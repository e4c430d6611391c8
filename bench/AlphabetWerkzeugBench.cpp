// The alphabet tool stepping through a letter of 2,000 contour points:
// 1,000 Down keys of 10 steps each, forth and back.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "views/alphabet/AlphEditView.h"
#include "views/tools/BSModusAlphabet.h"

namespace {

// 500 OnKeyDown calls of 10 steps ask for 5,000 steps, then 500 OnKeyUp calls ask for as many
// back, so one iteration counts 1,000 * 10 = 10,000 steps as its items.
constexpr int kPunkte = 2000;
constexpr int kTasten = 1000;
constexpr int kSchritteProTaste = 10;

struct AlphabetBuchstabe {
    CAlphEditDoc doc;
    CAlphEditView view;
    AlphabetBuchstabe() {
        // The document is a member, not a heap object. With auto-delete on, an MFC document
        // deletes itself when its last view goes, which the destructor's RemoveView brings about.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        // A zigzag ring of 2,000 straight points.
        CSFloatVectArray punkte;
        for (int i = 0; i < kPunkte; ++i) {
            // The lower edge runs right and the upper one back left: i = 1 gives (2, 3), i = 999
            // gives (1998, 3), i = 1000 gives (2000, 400) and i = 1999 gives (2, 403).
            const float x = float(i % 1000) * 2.0F;
            const float y = (i < 1000 ? 0.0F : 400.0F) + float(i % 2) * 3.0F;
            punkte.Add(CSFloatVect(i < 1000 ? x : 2000.0F - x, y, 1));
        }
        // The first point again closes the ring, so the array holds 2,001 entries.
        punkte.Add(punkte.GetAt(0));
        auto* kontur = new CKonturMitLagen;
        kontur->SetKontur(punkte);
        CListeKonturenMitLagen liste;
        liste.AddTail(kontur);
        CEingabeKontext kontext;
        kontext.m_nStichModus = 0;
        auto* flaeche = new COutlineObject(kontext);
        flaeche->SetFromKonturenMitLagen(liste, kontext.m_Stichdichte.Get());
        flaeche->UpdateExtent(0);
        liste.DeleteAll();
        auto* block = new CDatenBaustein();
        CDataObject* objekt = flaeche;
        block->NormalizeObject(&objekt, CFloatVect(), 0, 0, 0);
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        doc.SetAktuellerBuchstabe(block);
    }
    ~AlphabetBuchstabe() {
        // Both lists hold the same block. The order list is emptied without deleting, so that
        // DeleteAll on the block list frees the block once.
        doc.SetAktuellerBuchstabe(nullptr);
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.RemoveView(&view);
    }
};

void BM_AlphabetTausendTastenDurch2000Punkte(benchmark::State& state) {
    AlphabetBuchstabe b;
    CMausWerkzeug* werkzeug = BSModus::GetTool(kWerkzeugAlphabet);
    for (auto _ : state) {
        state.PauseTiming();
        ResetWerkzeugZustand();
        b.view.GetPunchKontext()->Reset(TRUE);
        b.view.SelectLetterElement();
        g_nAktion = kAlphAktionElement;
        state.ResumeTiming();
        for (int i = 0; i < kTasten / 2; ++i) {
            werkzeug->OnKeyDown(&b.view, kSchritteProTaste);
        }
        for (int i = 0; i < kTasten / 2; ++i) {
            werkzeug->OnKeyUp(&b.view, kSchritteProTaste);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTasten * kSchritteProTaste);
}
BENCHMARK(BM_AlphabetTausendTastenDurch2000Punkte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // QApplication takes its own arguments out of argc and argv before the benchmark library
    // parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
