// The rubber band following the cursor: 10,000 moves of its free end with
// redraw over a 1920 x 1080 design view, the band holding four further
// points. Each move must invalidate two small rectangles, not the view;
// the counters report the area invalidated per move against the view's.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>

#include "model/EingabeView.h"
#include "model/gummiband/Gummiband.h"
#include "model/gummiband/GummibandView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/docview/View.h"

namespace {

constexpr int kBreite = 1920;
constexpr int kHoehe = 1080;
constexpr int kZuege = 10000;

// A design view that only counts what it is asked to repaint.
class ZaehlView : public CView, public CEingabeView, public CGummibandView {
public:
    long long flaeche = 0;
    long long rechtecke = 0;
    void OnDraw(CDC*) override {}
    void InvalidateView() override { flaeche += (long long)kBreite * kHoehe; }
    void InvalidateRect(const CRect& r) override {
        flaeche += (long long)(r.Width()) * r.Height();
        ++rechtecke;
    }
    CRect LogicalToClient(const CFloatRect&) const override { return CRect(); }
    void StartRefreshTimer() override {}
    void UpdateAllViews(int, CObject*) override {}
    void UpdateAllViewsBaustein(int, CDatenBaustein*) override {}
    void SetModifiedFlag(BOOL) override {}
    const CDesignInfo* GetDesign() const override { return nullptr; }
    BOOL IsAlphabetView() const override { return FALSE; }
    BOOL IsKoordinatenModus() const override { return FALSE; }
    BOOL IsGummibandModus() const override { return FALSE; }
    void RefreshGummiband() override {}
    CDataObject* GetBuchstabenObjekt() const override { return nullptr; }
    BOOL IsCtrlGedrueckt() const override { return FALSE; }
    BOOL IsAltGedrueckt() const override { return FALSE; }
    GummibandAnsicht GetGummibandAnsicht() const override { return kAnsichtEdit; }
    COLORREF GetKontrastFarbe() const override { return RGB(0, 0, 0); }
    CFloatVect GetCursorPoint() const override { return CFloatVect(); }
    BOOL ZeigtGummibandLinien() const override { return TRUE; }
};

// With draw: the move and the band's redraw; without: the move and its
// invalidation alone.
void Zuege(benchmark::State& state, bool zeichnen) {
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&bild);
    // 0.1 mm design units at four pixels per millimetre, y up.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(4, -4);
    dc.SetViewportOrg(kBreite / 2, kHoehe / 2);
    ZaehlView view;
    CGummiband band;
    band.SetView(&view);
    band.RestartAt(CFloatVect(0, 0));
    band.AddPoint(CFloatVect(-300, 200), FALSE);
    band.AddPoint(CFloatVect(-200, 400), FALSE);
    band.AddPoint(CFloatVect(200, 400), TRUE);
    band.AddPoint(CFloatVect(300, 200), FALSE);
    band.Draw(&dc, 0);
    long long flaeche = 0;
    long long rechtecke = 0;
    for (auto _ : state) {
        view.flaeche = 0;
        view.rechtecke = 0;
        for (int i = 0; i < kZuege; ++i) {
            // A cursor circling near the points.
            const double w = i * 0.01;
            band.SetFreeEnd(CFloatVect(float(100 * std::cos(w)), float(100 * std::sin(w))), &dc,
                            TRUE);
            if (zeichnen) {
                band.Draw(&dc, 0);
            }
        }
        flaeche += view.flaeche;
        rechtecke += view.rechtecke;
    }
    const double zuege = double(state.iterations()) * kZuege;
    state.counters["rects_per_move"] = double(rechtecke) / zuege;
    state.counters["area_per_move_of_view"] = double(flaeche) / zuege / (double(kBreite) * kHoehe);
}
void BM_SetFreeEndMitZeichnen(benchmark::State& state) {
    Zuege(state, true);
}
void BM_SetFreeEndOhneZeichnen(benchmark::State& state) {
    Zuege(state, false);
}
BENCHMARK(BM_SetFreeEndMitZeichnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetFreeEndOhneZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
