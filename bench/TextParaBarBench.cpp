// The text bar's hot paths: the font combo's full build over a catalogue of
// 500 fonts with ten recently used ones (at creation and whenever the
// catalogue changed), and the bar's idle pass with 200 selected letters
// (every item asks the text controller for the letters' common value).

#include <filesystem>
#include <fstream>
#include <string>

#include "EditViewBenchUmgebung.h"
#include "bars/textbar/SchriftComboBox.h"
#include "bars/textbar/TextParaBar.h"
#include "common/ProgramFolders.h"
#include "dialogs/textpara/TextParaDialog.h"
#include "lettering/katalog/FontKatalog.h"
#include "model/EingabeView.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "../tests/support/Blockschrift.h"

namespace {

constexpr int kTextBenchFonts = 500;
constexpr int kTextBenchLetters = 200;

// The frame offers every command to the bar first, as the main frame does.
class TextBenchRahmen : public CFrameWnd {
public:
    CParaBar* bar = nullptr;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override {
        if (bar != nullptr && bar->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

std::filesystem::path TextBenchFontOrdner() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_textbar_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kTextBenchFonts; ++i) {
        std::ofstream(folder / ("Schrift" + std::to_string(i) + (i % 2 == 0 ? ".VFont" : ".TFont"))) << "x";
    }
    return folder;
}

void BM_SchriftComboFill(benchmark::State& state) {
    edit_view_bench::ZeichenUmgebung umgebung;
    const std::filesystem::path folder = TextBenchFontOrdner();
    SetPfad(kPfadSchriften, folder.string().c_str());
    for (int i = 1; i <= 10; ++i) {
        WriteProfileString("Monogramm", ("MRUFontList" + std::to_string(i)).c_str(),
                           ("Schrift" + std::to_string(i * 2) + "^05").c_str());
    }
    AddTextParaBarResources();
    CSchriftComboBox combo;
    combo.CreateInSlot(CRect(0, 0, 200, 22), umgebung.rahmen, nullptr);
    for (auto _ : state) {
        combo.Fill(false);
        benchmark::DoNotOptimize(combo.GetCount());
    }
    combo.DestroyWindow();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SchriftComboFill)->Unit(benchmark::kMillisecond);

CEingabeView* s_textBenchView = nullptr;
CEingabeView* TextBenchView() {
    return s_textBenchView;
}

void BM_TextParaBarIdle(benchmark::State& state) {
    edit_view_bench::ZeichenUmgebung umgebung;
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Block", &Blockschrift);
    AddTextParaBarResources();
    AddTextParaResources();
    s_textBenchView = umgebung.view;
    SetActiveVuqViewLookup(&TextBenchView);
    umgebung.view->SetToolCmd(32838);
    CTextController* c = umgebung.view->GetTextController();
    c->LadeSchrift("Block");
    c->SetCurrent(nullptr, nullptr, nullptr);
    for (int i = 0; i < kTextBenchLetters; ++i) {
        c->TippeZeichen(WORD('A' + i % 26));
    }
    c->SelectAll();
    auto* rahmen = new TextBenchRahmen();
    rahmen->CreateEx(0, nullptr, "Text", WS_OVERLAPPEDWINDOW, 0, 0, 1600, 200, nullptr, 0);
    CTextParaBar bar;
    rahmen->bar = &bar;
    bar.CreateControls(rahmen);
    rahmen->ShowWindow(SW_SHOW);
    bar.ShowWindow(SW_SHOW);
    for (auto _ : state) {
        bar.OnUpdateCmdUI(rahmen, FALSE);
    }
    rahmen->bar = nullptr;
    bar.DestroyWindow();
    rahmen->DestroyWindow();
    SetActiveVuqViewLookup(nullptr);
    CSchrift::ResetFontRegistry();
}
BENCHMARK(BM_TextParaBarIdle)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
