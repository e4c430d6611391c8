// The punch editor's commands on big elements: a point of a block of
// 100,000 stitches moved with a block copy, a point of an object of 100,000
// stitches moved with an object copy (each done, undone and redone), and a
// run of 1,000 point insertions into a running line, all undone and all
// redone.

#include <benchmark/benchmark.h>

#include "../tests/views/undo/FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"

namespace {

constexpr int kStiche = 100000;
constexpr int kEinfuegungen = 1000;

CStichObject* Rohstiche(int anzahl, CFloatVect start) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(start);
    object->GetStiche().SetSize(0, anzahl);
    for (int i = 0; i < anzahl; ++i) {
        object->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
    }
    object->UpdateExtent(0);
    return object;
}

// A design of one data block: a short lead of raw stitches, then the big
// object; the view's context edits the big object's middle stitch.
struct GrossesDesign {
    GrossesDesign() {
        design.view.GetEingabeKontext()->SetView(&design.view);
        block = new CDatenBaustein(Rohstiche(4, CFloatVect(0, 0)), CFloatVect(0, 0));
        block->GetDataList()->AddTail(Rohstiche(kStiche, CFloatVect(10, 0)));
        block->RecalcExtents();
        design.view.Einsetzen(block);
        design.view.RenumberLists();
    }
    ~GrossesDesign() {
        kontext().Reset(TRUE);
        design.doc.GetUndoManager().Clear();
        design.doc.GetStichfolgeListe().RemoveAll();
        design.doc.GetBausteine().DeleteAll();
    }
    CEingabeKontext& kontext() { return *design.view.GetEingabeKontext(); }
    void WaehleMitte() {
        CDatenBaustein* b = static_cast<CDatenBaustein*>(design.doc.GetStichfolgeListe().GetHead());
        kontext().SetElement(b);
        kontext().m_BlockOrigin = b->GetOrigin();
        kontext().m_pObject = b->GetDataList()->GetObjectAt(2);
        kontext().m_EditAuswahl.m_PunktIndex = kStiche / 2;
    }
    undo_test::FakeDesign design;
    CDatenBaustein* block = nullptr;
};

template <class Befehl>
void Verschieben(benchmark::State& state) {
    GrossesDesign g;
    CUndoManager& manager = g.design.doc.GetUndoManager();
    for (auto _ : state) {
        g.WaehleMitte();
        bool ok = g.design.view.ExecuteCommand(new Befehl(CFloatVect(123, 45)));
        ok = manager.Undo(&g.design.view) && ok;
        ok = manager.Redo(&g.design.view) && ok;
        ok = manager.Undo(&g.design.view) && ok;
        manager.Clear();
        if (!ok) {
            state.SkipWithError("a step of the move failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStiche);
}

void BM_PunktVerschiebenBaustein(benchmark::State& state) {
    Verschieben<PunktVerschiebenBausteinCommand>(state);
}
BENCHMARK(BM_PunktVerschiebenBaustein)->Unit(benchmark::kMillisecond);

void BM_PunktVerschiebenObjekt(benchmark::State& state) {
    Verschieben<PunktVerschiebenCommand>(state);
}
BENCHMARK(BM_PunktVerschiebenObjekt)->Unit(benchmark::kMillisecond);

// Raw stitches take every inserted point after the current one.
void BM_PunkteinfuegenFolge(benchmark::State& state) {
    undo_test::FakeDesign design;
    CEingabeKontext& kontext = *design.view.GetEingabeKontext();
    kontext.SetView(&design.view);
    auto* block = new CDatenBaustein(Rohstiche(4, CFloatVect(0, 0)), CFloatVect(0, 0));
    block->RecalcExtents();
    design.view.Einsetzen(block);
    design.view.RenumberLists();
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        kontext.SetElement(block);
        kontext.m_BlockOrigin = block->GetOrigin();
        kontext.m_pObject = block->GetDataList()->GetObjectAt(1);
        kontext.m_EditAuswahl.m_PunktIndex = 1;
        bool ok = true;
        for (int i = 0; i < kEinfuegungen; ++i) {
            ok = design.view.ExecuteCommand(new PunktEinfuegenCommand(
                     CFloatVect(float(i % 300), float((i * 7) % 50)))) && ok;
        }
        while (manager.Undo(&design.view)) {
        }
        while (manager.Redo(&design.view)) {
        }
        while (manager.Undo(&design.view)) {
        }
        manager.Clear();
        if (!ok) {
            state.SkipWithError("an insertion failed");
            break;
        }
    }
    kontext.Reset(TRUE);
    design.doc.GetStichfolgeListe().RemoveAll();
    design.doc.GetBausteine().DeleteAll();
    state.SetItemsProcessed(state.iterations() * kEinfuegungen);
}
BENCHMARK(BM_PunkteinfuegenFolge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
