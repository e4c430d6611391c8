/*
 * Builds, for each benchmark, a fully laid out and already painted design window, so that the
 * first paint falls outside the timed loop. The constructor writes the profile, fills the
 * document, then creates frame and view; the destructor takes the window down while the document
 * still exists. Each block hangs in two lists of the document, but only one of them deletes it.
 * The shared main must run first, since the windows need its QApplication.
 */
#pragma once
// A design window of the design view over 500 blocks with 157,000
// stitches (20 by 25 blocks of short zigzag stitches) at 1920 x 1080, for
// the design view's benchmarks.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/ui/UiState.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/edit/EditView.h"

namespace edit_view_bench {

constexpr int kBloecke = 500;
constexpr int kSticheProBlock = 314;

class BenchEditView : public CEdit_View {};

// A block of short zigzag stitches, 60 by 40 units, 25 to a row.
inline CDatenBaustein* ZickzackBlock(int i) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int k = 0; k < kSticheProBlock; ++k) {
        // 157 is odd, so the second sweep mirrors the first: k = 0 gives (0, 0), k = 157 gives (0,
        // 40). x ends at 156 * 0.38 = 59.28.
        object->GetStiche().Add(CSFloatVect(float(k % 157) * 0.38F, k % 2 == 0 ? 0.0F : 40.0F, 0));
    }
    object->UpdateExtent(0);
    // Block 27 lands at (140, 50), leaving gaps of 10 units between neighbours.
    auto* block = new CDatenBaustein(object, CFloatVect(float(i % 25) * 70, float(i / 25) * 50));
    block->RecalcExtents();
    block->SetNumber(short(i));
    return block;
}

struct ZeichenUmgebung {
    CFrameWnd* rahmen = new CFrameWnd();
    BenchEditView* view = new BenchEditView();
    CEdit_Doc doc;
    ZeichenUmgebung() {
        static const std::string pfad =
            (std::filesystem::temp_directory_path() / ("quillet_bench_" + std::to_string(getpid()) + ".ini"))
                .string();
        SetProgramProfileName(pfad.c_str());
        WriteProfileInt("Virtual Screen", "BitmapWidth", 2400);
        WriteProfileInt("Virtual Screen", "BitmapHeight", 1400);
        CVuqView::SetCalibration(CSize(40, 40));
        // The document is a member, so it must not delete itself when its last view goes.
        doc.m_bAutoDelete = FALSE;
        for (int i = 0; i < kBloecke; ++i) {
            CDatenBaustein* block = ZickzackBlock(i);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        rahmen->CreateEx(0, nullptr, "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 2000, 1200, nullptr, 0);
        doc.AddView(view);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1920, 1080), rahmen, 1);
        view->OnInitialUpdate();
        view->UpdateWindow();
    }
    ~ZeichenUmgebung() {
        rahmen->DestroyWindow();
        // Only unlinks the blocks; DeleteAll below frees them, once each.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        ui::ResetForTests();
    }
};

// The benchmarks' main: windows need Qt's widgets, off-screen without a display.
inline int FensterBenchMain(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace edit_view_bench
