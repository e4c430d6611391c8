#pragma once
// A design frame with two rulers, the corner and a fake design view of
// known mapping: calibration 39 pixels per centimetre, a zoom factor and a
// window origin set by the test, mapped as the design views map (design
// units of 0.1 mm, y up).

#include <QImage>

#include "../tools/WerkzeugUmgebung.h"
#include "platform/ui/Hooks.h"
#include "views/lineal/EckWnd.h"
#include "views/lineal/LinealAnsicht.h"
#include "views/lineal/LinealBar.h"

namespace views_test {

constexpr int kKalibrierung = 39;

class LinealView : public FakeDesignView, public CLinealAnsicht {
public:
    double faktor = 1.0;
    CPoint ursprung;  // design point at the client's top-left corner
    BOOL linealLinie = FALSE;
    BOOL schalter = TRUE;
    int schalterEin = 0;
    std::vector<LPARAM> hinweise;

    void OnPrepareDC(CDC* dc, CPrintInfo*) override {
        dc->SetMapMode(MM_ANISOTROPIC);
        if (faktor >= 1.0) {
            dc->SetWindowExt(100, -100);
            dc->SetViewportExt(int(kKalibrierung * faktor), int(kKalibrierung * faktor));
        } else {
            dc->SetWindowExt(10000, -10000);
            dc->SetViewportExt(int(kKalibrierung * faktor * 100),
                               int(kKalibrierung * faktor * 100));
        }
        dc->SetWindowOrg(ursprung.x, ursprung.y);
        dc->SetViewportOrg(0, 0);
    }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hinweise.push_back(hint); }
    void SetLinealLinie(BOOL shown) override { linealLinie = shown; }
    BOOL GetHilfslinienSchalter() const override { return schalter; }
    void SetHilfslinienSchalter(BOOL on) override {
        schalter = on;
        ++schalterEin;
    }
};

class LinealFrame : public CFrameWnd, public CLinealRahmen {
public:
    CLinealBar oben{1};
    CLinealBar links{0};
    CEckWnd ecke;
    int linealBefehle = 0;

    BOOL Erzeuge() {
        return CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, 0) &&
               oben.Create(CRect(21, 0, 900, 20), this, 1) &&
               links.Create(CRect(0, 21, 20, 700), this, 2) && ecke.Create(CPoint(0, 0), this, 3);
    }
    CWnd* GetLineal(BOOL horizontal) override { return horizontal ? &oben : &links; }
    void InvalidateLineale() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == ID_LINEAL) {
            ++linealBefehle;
            return TRUE;
        }
        return CFrameWnd::OnCommand(wParam, lParam);
    }
};

class LinealUmgebung : public WerkzeugUmgebung {
protected:
    void SetUp() override {
        WerkzeugUmgebung::SetUp();
        CLinealBar::ResetForTests();
        frame = new LinealFrame();
        ASSERT_TRUE(frame->Erzeuge());
        lview = new LinealView();
        ASSERT_TRUE(lview->Erzeuge(frame, &doc));
        lview->MoveWindow(21, 21, 800, 600);
        frame->SetActiveView(lview, FALSE);
        frame->ShowWindow(SW_SHOW);
        Pump();
    }
    void TearDown() override {
        CLinealBar::ResetForTests();
        frame->DestroyWindow();
        WerkzeugUmgebung::TearDown();
    }

    // The ruler's picture at the view's current mapping.
    static QImage Bild(CLinealBar& lineal) {
        CRect r;
        lineal.GetClientRect(&r);
        QImage bild(r.Width(), r.Height(), QImage::Format_RGB32);
        CDC dc;
        dc.AttachImage(&bild);
        lineal.Snapshot();
        lineal.Zeichne(&dc);
        dc.DeleteDC();
        return bild;
    }

    LinealFrame* frame = nullptr;
    LinealView* lview = nullptr;
};

}  // namespace views_test
