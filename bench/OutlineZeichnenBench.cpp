// Drawing a complex fill: the construction of the element under edit and the
// filled area beside the stitches, for the structured 300 x 300 mm fill with
// 16 round holes joined into the outer contour, at 1:1 and at 1:10 (ten
// design units per pixel).

#include <benchmark/benchmark.h>

#include <QImage>

#include "../tests/model/outline/LochSchlitze.h"
#include "model/EingabeKontext.h"
#include "model/outline/OutlineObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"

namespace {

struct Zeichenflaeche {
    explicit Zeichenflaeche(int massstab) {
        bild.fill(Qt::white);
        dc.AttachImage(&bild);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(massstab, massstab);
        dc.SetViewportExt(1, 1);
    }
    QImage bild{400, 400, QImage::Format_RGB32};
    CDC dc;
};

void Fuelle(COutlineObject& fill) {
    outline_test::LochSchlitzKontur schlitze;
    fill.GetAussenkurve().Copy(schlitze.Kontur());
    fill.UpdateSchnittListe();
    fill.SwitchToLagenListen();
}

void BM_OutlineDrawKonstruktion(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    Zeichenflaeche flaeche(int(state.range(0)));
    CEingabeKontext context;
    context.m_nStichModus = 0;
    context.m_pObject = &fill;
    context.m_dwFlags = DarstellungsFlag::Konstruktion | DarstellungsFlag::Tabellenfarben |
                        DarstellungsFlag::PunktMarken;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.DrawKonstruktion(&flaeche.dc, &context, 5, CFloatVect(0, 0)));
    }
}
BENCHMARK(BM_OutlineDrawKonstruktion)->Arg(1)->Arg(10);

void BM_OutlineDrawSticheGefuellt(benchmark::State& state) {
    COutlineObject fill;
    Fuelle(fill);
    Zeichenflaeche flaeche(int(state.range(0)));
    CDarstellungsKontext dk;
    dk.m_dwFlags = DarstellungsFlag::Konstruktion | DarstellungsFlag::GefuellteAnsicht |
                   DarstellungsFlag::Tabellenfarben;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.DrawStiche(&flaeche.dc, CFloatVect(0, 0), &dk));
    }
}
BENCHMARK(BM_OutlineDrawSticheGefuellt)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
