// The monogram text tool in a design view: 2,000 characters pasted from
// the clipboard with direct updates on (every letter an undoable step
// drawn at once), and 1,000 caret moves through a text of 500 letters.

#include <cstring>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "../tests/support/Blockschrift.h"
#include "EditViewBenchUmgebung.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/tools/BSModusText.h"

namespace {

using namespace edit_view_bench;

struct TextUmgebung {
    ZeichenUmgebung u;
    BSModus* werkzeug = TextWerkzeug();
    TextUmgebung() {
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Bench", &Blockschrift);
        u.view->SwitchEditMode(32838, 0);
        u.view->GetTextController()->LadeSchrift("Bench");
        Klick(CFloatVect(-9000, 9000));
    }
    ~TextUmgebung() { CSchrift::ResetFontRegistry(); }
    void Klick(CFloatVect p) {
        u.view->SetCapture();
        werkzeug->OnLButtonDown(u.view, MK_LBUTTON, &p);
        werkzeug->OnLButtonUp(u.view, 0, &p);
        ::ReleaseCapture();
    }
};

// Lines of 40 letters.
std::string TextBenchZeilen(int zeichen) {
    std::string text;
    for (int i = 0; i < zeichen; ++i) {
        if (i > 0 && i % 40 == 0) {
            text += "\r\n";
        }
        text += char('A' + i % 26);
    }
    return text;
}

void BM_Einfuegen2000Zeichen(benchmark::State& state) {
    const std::string text = TextBenchZeilen(2000);
    for (auto _ : state) {
        state.PauseTiming();
        TextUmgebung t;
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
        std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        ::OpenClipboard(t.u.view->GetSafeHwnd());
        ::EmptyClipboard();
        ::SetClipboardData(CF_TEXT, block);
        ::CloseClipboard();
        state.ResumeTiming();
        t.werkzeug->Paste(t.u.view, FALSE);
    }
}
BENCHMARK(BM_Einfuegen2000Zeichen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TausendCaretSchritte500Buchstaben(benchmark::State& state) {
    TextUmgebung t;
    for (char zeichen : TextBenchZeilen(500)) {
        if (zeichen != '\r' && zeichen != '\n') {
            t.werkzeug->OnChar(t.u.view, UINT(BYTE(zeichen)));
        } else if (zeichen == '\r') {
            t.werkzeug->OnChar(t.u.view, 13);
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (i % 500 < 250) {
                t.werkzeug->OnKeyLeft(t.u.view, FALSE);
            } else {
                t.werkzeug->OnKeyRight(t.u.view, FALSE);
            }
        }
    }
}
BENCHMARK(BM_TausendCaretSchritte500Buchstaben)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
