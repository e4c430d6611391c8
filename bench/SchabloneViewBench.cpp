// The template view: fitting the texts of a 100-cell page into their cells
// (every text moved away first, so each pass does the whole work), and the
// import of 100 records into it through a typing that only counts.

#include <cstdlib>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "document/EditDoc.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "views/schablone/SchabloneView.h"

namespace {

constexpr int kZellen = 100;

class BenchSchabloneView : public CSchabloneView {};

// Receives what ImportText types and does nothing but count, so the timing carries almost no cost
// from the receiver; both counts run on over all iterations.
class Zaehler : public ITextEingabe {
public:
    void InsertBuchstabe(WORD) override { ++zeichen; }
    void NewLine() override { ++umbrueche; }
    void SetNadel(int) override {}
    void FinishInput() override {}
    bool IsDBCS() const override { return false; }
    long zeichen = 0;
    long umbrueche = 0;
};

struct Seite {
    // Declared before the view, so it is destroyed after it and the view never outlives its
    // document.
    CEdit_Doc doc;
    BenchSchabloneView view;
    Seite() {
        CSchablonenPara para;
        para.m_nZellen = kZellen;
        // 10 columns by 10 rows give the 100 cells of kZellen; the three values have to change
        // together.
        para.m_nSpalten = 10;
        para.m_nZeilen = 10;
        para.m_nZellenBreite = 400;
        para.m_nZellenHoehe = 150;
        para.m_nSpaltenAbstand = 20;
        para.m_nFelder = 1;
        para.m_Felder[0].art = 1;
        para.m_Felder[0].breite = 300;
        para.m_Felder[0].obenOffset = 10;
        para.m_Felder[0].untenOffset = 10;
        para.m_Felder[0].zeilen = 2;
        doc.SetSchablone(para);
        // The document is a member, not a heap object, so it must not delete itself when its last
        // view is removed.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
    }
    ~Seite() {
        // The page is cleared while the view is still attached to the document.
        view.ClearPage();
        doc.RemoveView(&view);
    }
    void Fuellen() {
        for (int i = 0; i < kZellen; ++i) {
            auto* zelle = new CGruppe;
            auto* text = new CTextBaustein;
            auto* zeile = new CZeile;
            zeile->GetChildren().AddTail(new CBuchstabe);
            text->GetChildren().AddTail(zeile);
            // Widths run from 100 to 397 in steps of 3, against a field width of 300: cell 66 has
            // 298, cell 67 has 301, so the last 33 texts are wider than the field.
            text->SetBox(CFloatVect(0, 0), CFloatVect(float(100 + i * 3), 80));
            zelle->GetChildren().AddTail(text);
            doc.GetBausteine().AddTail(zelle);
        }
    }
};

void LayoutTexts100Zellen(benchmark::State& state) {
    Seite seite;
    seite.Fuellen();
    for (auto _ : state) {
        for (POSITION pos = seite.doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
            // The casts here hold because Fuellen adds only groups, each with the text as its
            // single child. This reset is part of the measured time.
            auto* zelle = static_cast<CGruppe*>(seite.doc.GetBausteine().GetNextBaustein(pos));
            zelle->GetChildren().GetAt(0)->SetOrigin(CFloatVect(0, 0));
        }
        benchmark::DoNotOptimize(seite.view.LayoutTexts());
    }
}
BENCHMARK(LayoutTexts100Zellen)->Unit(benchmark::kMicrosecond);

void ImportText100Saetze(benchmark::State& state) {
    Seite seite;
    Zaehler zaehler;
    seite.view.SetTextEingabe(&zaehler);
    std::string text;
    for (int i = 0; i < kZellen; ++i) {
        // The leading number cycles through 1 to 18: record 17 gets 18 and record 18 gets 1 again.
        text += std::to_string(i % 18 + 1) + "\tVORNAME " + std::to_string(i) + "|NACHNAME\n";
    }
    const CString eingabe(text.c_str());
    for (auto _ : state) {
        benchmark::DoNotOptimize(seite.view.ImportText(1, eingabe));
    }
    // kIsRate divides the total by the elapsed time, giving characters per second.
    state.counters["Zeichen"] = benchmark::Counter(double(zaehler.zeichen), benchmark::Counter::kIsRate);
    // The counter is destroyed before the page, so the view must let go of it first.
    seite.view.SetTextEingabe(nullptr);
}
BENCHMARK(ImportText100Saetze)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform on construction; the 0 keeps a
    // value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
