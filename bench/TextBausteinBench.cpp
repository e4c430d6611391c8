// The text block: arranging 5 lines of 40 letters, and laying 200 letters
// along a help line (an open polyline of 500 points, and a circle).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

constexpr int kZeilen = 5;
constexpr int kProZeile = 40;
// Equal to kZeilen * kProZeile, so the arranging and the help line benchmarks handle the same
// number of letters.
constexpr int kAufLinie = 200;
constexpr int kLinienPunkte = 500;

CBuchstabe* Buchstabe(int i) {
    auto* letter = new CBuchstabe;
    letter->m_nFontKind = 5;
    letter->m_nCharCode = WORD('A' + i % 26);
    // Widths cycle through seven values from 500 to 620, so neighbouring letters differ: i = 6
    // gives 620 and i = 7 gives 500 again. The placement is updated once all fields are set.
    letter->m_GlyphMaxX = short(500 + i % 7 * 20);
    letter->m_GlyphMaxY = 1000;
    letter->m_nGlyphTop = 1000;
    letter->m_nGroesse = 100;
    letter->UpdatePlacement();
    return letter;
}

std::unique_ptr<CTextBaustein> Text(int lines, int perLine) {
    auto text = std::make_unique<CTextBaustein>();
    for (int l = 0; l < lines; ++l) {
        auto* line = new CZeile;
        for (int i = 0; i < perLine; ++i) {
            // The index runs on across lines: with 40 per line, the second line starts at letter
            // 40, which is 'O' (40 % 26 = 14).
            line->GetChildren().AddTail(Buchstabe(l * perLine + i));
        }
        text->GetChildren().AddTail(line);
    }
    text->GetLetterCount();
    return text;
}

void ArrangeLines(benchmark::State& state) {
    auto text = Text(kZeilen, kProZeile);
    int alignment = kAusrichtungLinks;
    for (auto _ : state) {
        // Switching before each call means that no pass asks for the alignment the previous one
        // has just set; the first pass centres.
        alignment = alignment == kAusrichtungLinks ? kAusrichtungMitte : kAusrichtungLinks;
        benchmark::DoNotOptimize(text->ArrangeLetters(nullptr, alignment, nullptr, false));
    }
}
BENCHMARK(ArrangeLines);

// Takes ownership of the line, so callers pass a new object and must not delete it. As owned is
// declared before text, the text is destroyed first.
void LayoutAlong(benchmark::State& state, CHelplineBaustein* line) {
    std::unique_ptr<CHelplineBaustein> owned(line);
    auto text = Text(1, kAufLinie);
    text->AttachToHelpline(line, 0, 1, 1, 0, CTextBaustein::kMitteVorgabe);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text->LayoutOnHelpline(nullptr, -1.0, -1.0, true));
    }
    // Detaches the text while the line still exists, before either is destroyed.
    text->AttachToHelpline(nullptr, 0, 1, 1, 0, 0);
}

void LayoutOnPolyline(benchmark::State& state) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray points;
    for (int i = 0; i < kLinienPunkte; ++i) {
        // x runs from 0 to 49900 and the sine covers about four waves (499 * 0.05 = 24.95
        // radians), so the letters meet bends both ways.
        points.Add(CSFloatVect(CFloatVect(i * 100.0, 800.0 * std::sin(i * 0.05)), kArtKurve));
    }
    line->SetPolyline(points);
    LayoutAlong(state, line);
}
BENCHMARK(LayoutOnPolyline);

void LayoutOnCircle(benchmark::State& state) {
    auto* line = new CHelplineBaustein;
    line->SetCircle(0, 0, 5000);
    LayoutAlong(state, line);
}
BENCHMARK(LayoutOnCircle);

}  // namespace

BENCHMARK_MAIN();
