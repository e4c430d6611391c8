// Punching through the program: a new design, the reference-point mode
// chosen by its palette command, the input kind by its key, the points of
// a running line clicked into the design window; the element is in the
// design with those points, a drag moves one of them, the arrow keys step
// through it, and undo takes it all back.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QDir>
#include <QTest>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "bars/film/StichanzeigeBar.h"
#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/ToolTips.h"
#include "views/edit/EditView.h"
#include "views/tools/BSModusStichdaten.h"

namespace progtest {
namespace {

constexpr UINT kCmdNeuesMuster = 32768;
constexpr UINT kCmdKoordinatenmodus = 32837;
constexpr UINT kCmdRueckgaengigTest = 32779;

class StichdatenWerkzeugTest : public ProgrammUmgebung {
protected:
    CEdit_View* NeuesMuster() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        frame->SendMessage(WM_COMMAND, kCmdNeuesMuster, 0);
        CMDIChildWnd* kind = frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame->RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    static LPARAM Punkt(CPoint p) { return MAKELPARAM(p.x, p.y); }
    void Klicke(CEdit_View* view, CPoint p, UINT flags = 0) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, Punkt(p));
        view->SendMessage(WM_LBUTTONUP, flags, Punkt(p));
    }
    void Ziehe(CEdit_View* view, CPoint a, CPoint b, UINT flags) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, Punkt(a));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | flags, Punkt(CPoint((a.x + b.x) / 2, (a.y + b.y) / 2)));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | flags, Punkt(b));
        view->SendMessage(WM_LBUTTONUP, flags, Punkt(b));
    }
    static CFloatVect Design(CEdit_View* view, CPoint p) {
        return view->ClientToDesign(CFloatVect(float(p.x), float(p.y)));
    }
    // The running line's points in design coordinates: its start, then
    // the points of its main line (kept relative to the start).
    static std::vector<CFloatVect> Punkte(CDatenBaustein* block, CRunningObject* linie) {
        const CFloatVect start = block->GetOrigin() + linie->GetStartpunkt();
        std::vector<CFloatVect> punkte{start};
        const CSFloatVectArray* kurve = linie->GetKurve(0);
        for (int i = 0; i < int(kurve->GetSize()); ++i) {
            const CSFloatVect p = kurve->GetAt(i);
            const CFloatVect q = start + CFloatVect(p.x, p.y);
            if (std::fabs(q.x - punkte.back().x) > 0.01 || std::fabs(q.y - punkte.back().y) > 0.01) {
                punkte.push_back(q);
            }
        }
        return punkte;
    }
    static CDatenBaustein* EinzigerBlock(CEdit_Doc* doc) {
        return doc->GetStichfolgeListe().GetCount() != 1
                   ? nullptr
                   : dynamic_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
    }
    static CRunningObject* EinzigeLinie(CEdit_Doc* doc) {
        if (doc->GetStichfolgeListe().GetCount() != 1) {
            return nullptr;
        }
        auto* block = dynamic_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
        if (block == nullptr) {
            return nullptr;
        }
        for (POSITION pos = block->GetDataList()->GetHeadPosition(); pos != nullptr;) {
            if (auto* linie = dynamic_cast<CRunningObject*>(block->GetDataList()->GetNext(pos))) {
                return linie;
            }
        }
        return nullptr;
    }

    CMainFrame* frame = nullptr;
};

TEST_F(StichdatenWerkzeugTest, ARunningLineIsClickedIntoANewDesignAndUndoTakesItBack) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdKoordinatenmodus, 0);
    ASSERT_TRUE(view->IsKoordinatenModus(false));
    view->SendMessage(WM_CHAR, 'r', 0);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    ASSERT_EQ(kontext->GetEingabeArtFeld(), kEingabeLinie) << "R: running-line input";

    const std::vector<CPoint> klicks = {{120, 140}, {260, 150}, {330, 260}, {200, 320}};
    for (CPoint p : klicks) {
        Klicke(view, p);
    }
    CRunningObject* linie = EinzigeLinie(doc);
    ASSERT_NE(linie, nullptr) << "the clicks made one block with a running line";
    const std::vector<CFloatVect> punkte = Punkte(EinzigerBlock(doc), linie);
    ASSERT_EQ(punkte.size(), klicks.size());
    for (size_t i = 0; i < punkte.size(); ++i) {
        const CFloatVect soll = Design(view, klicks[i]);
        EXPECT_NEAR(punkte[i].x, soll.x, 0.51) << "point " << i;
        EXPECT_NEAR(punkte[i].y, soll.y, 0.51) << "point " << i;
    }
    EXPECT_TRUE(doc->IsModified());

    // Ctrl inverts insert mode: the press picks the third point, the drag
    // moves it.
    const CPoint ziel(360, 300);
    Ziehe(view, klicks[2], ziel, MK_CONTROL);
    linie = EinzigeLinie(doc);
    ASSERT_NE(linie, nullptr);
    const std::vector<CFloatVect> gezogen = Punkte(EinzigerBlock(doc), linie);
    ASSERT_EQ(gezogen.size(), klicks.size()) << "the drag inserted no point";
    EXPECT_NEAR(gezogen[2].x, Design(view, ziel).x, 0.51);
    EXPECT_NEAR(gezogen[2].y, Design(view, ziel).y, 0.51);
    EXPECT_NEAR(gezogen[1].x, punkte[1].x, 0.01) << "the others stay";

    view->InvalidateView();
    view->UpdateWindow();
    QCoreApplication::processEvents();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(view->GetWidget()->grab().toImage().save(ordner + "/punch_linie.png"));

    // The arrow keys step through the line's points.
    const int vorher = kontext->m_EditAuswahl.m_PunktIndex;
    view->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, vorher - 1);

    // Ctrl+End: the design's last object, and manual input.
    QTest::keyClick(view->GetWidget(), Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    EXPECT_EQ(kontext->GetEingabeArtFeld(), kEingabeManuell);

    // Undo (Ctrl+U through the frame) takes every step back.
    for (int i = 0; i < 20 && !doc->GetStichfolgeListe().IsEmpty(); ++i) {
        frame->SendMessage(WM_COMMAND, kCmdRueckgaengigTest, 0);
    }
    EXPECT_TRUE(doc->GetStichfolgeListe().IsEmpty());
    EXPECT_TRUE(doc->GetBausteine().IsEmpty());
}

TEST_F(StichdatenWerkzeugTest, InStitchModeClicksSetRawStitchesOnWholeUnits) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, 32836, 0);
    ASSERT_TRUE(view->IsStichModus(false));
    for (CPoint p : {CPoint(100, 100), CPoint(180, 130), CPoint(240, 90)}) {
        Klicke(view, p);
    }
    ASSERT_EQ(doc->GetStichfolgeListe().GetCount(), 1);
    auto* block = dynamic_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
    ASSERT_NE(block, nullptr);
    CSFloatVectArray stiche;
    block->AppendStitches(stiche);
    ASSERT_GE(stiche.GetSize(), 3);
    for (int i = 0; i < int(stiche.GetSize()); ++i) {
        const CSFloatVect stich = stiche.GetAt(i);
        EXPECT_EQ(stich.x, std::round(stich.x));
        EXPECT_EQ(stich.y, std::round(stich.y));
    }
    // The wheel steps one stitch per notch.
    CEingabeKontext* kontext = view->GetEingabeKontext();
    const int vorher = kontext->m_EditAuswahl.m_PunktIndex;
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), Punkt(CPoint(100, 100)));
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, vorher - 1);
}

TEST_F(StichdatenWerkzeugTest, CtrlQShowsTheFilledStitchListAndDownMovesTheCurrentStitchTenOn) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32836, 0);
    for (int i = 0; i < 30; ++i) {
        Klicke(view, CPoint(60 + 12 * i, 100 + (i % 4) * 9));
    }
    // Back to the start: Ctrl+Home is the design's first object.
    CEingabeKontext* kontext = view->GetEingabeKontext();
    ASSERT_FALSE(frame->IsStichanzeigeSichtbar());
    view->SetFocus();
    // Ctrl+Q through the frame's accelerator table.
    QTest::keyClick(view->GetWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    ASSERT_TRUE(frame->IsStichanzeigeSichtbar());
    CStichanzeigeBar* bar = frame->GetStichanzeigeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    EXPECT_GT(bar->GetListe().GetCount(), 2);
    for (int i = 0; i < 25; ++i) {
        view->SendMessage(WM_KEYDOWN, VK_UP, 0);
        if (kontext->GetStichNummer() <= 2) {
            break;
        }
    }
    const int vorher = kontext->GetStichNummer();
    view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(kontext->GetStichNummer(), vorher + 10);
    CString titel = bar->GetTitelText();
    CString soll;
    soll.Format("%d von", vorher + 10);
    EXPECT_EQ(std::string(titel).rfind(std::string(soll), 0), 0u) << std::string(titel);
    bool markiert = false;
    for (int i = 0; i < bar->GetListe().GetCount(); ++i) {
        CString zeile;
        bar->GetListe().GetText(i, zeile);
        markiert = markiert || zeile.Find("[+]") >= 0;
    }
    EXPECT_TRUE(markiert) << "the current stitch is marked";
    // Choosing a line three below steps the view there, stitch by stitch.
    const int gewaehlt = std::min(bar->GetListe().GetCount() - 1, 6);
    const int ziel = gewaehlt + bar->GetErsterIndex();
    bar->GetListe().SetCurSel(gewaehlt);
    bar->SendMessage(WM_COMMAND, MAKEWPARAM(kStichanzeigeListeId, LBN_SELCHANGE),
                     LPARAM(bar->GetListe().GetSafeHwnd()));
    EXPECT_EQ(kontext->GetStichNummer(), ziel);
    CString gewaehltTitel;
    gewaehltTitel.Format("%d von", ziel);
    EXPECT_EQ(std::string(bar->GetTitelText()).rfind(std::string(gewaehltTitel), 0), 0u)
        << std::string(bar->GetTitelText());
    // Ctrl+Q again: the bar goes and the wish with it.
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    EXPECT_FALSE(frame->IsStichanzeigeSichtbar());
    EXPECT_FALSE(bar->IsWindowVisible());
}

// The design stays where it is under the pointer while it grows: the
// first block of a new design, painted, leaves the mapping as it was, the
// next clicks land where the pointer is, and the current point's mark is
// drawn round the point just clicked.
TEST_F(StichdatenWerkzeugTest, TheDesignStaysUnderThePointerWhileItsFirstBlockIsPainted) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kCmdKoordinatenmodus, 0);
    view->SendMessage(WM_CHAR, 'r', 0);
    view->SetStartEndMarke(TRUE);
    const std::vector<CPoint> klicks = {{120, 140}, {260, 150}, {330, 260}};
    QImage bild;
    for (CPoint k : klicks) {
        const CFloatVect vorher = Design(view, k);
        Klicke(view, k);
        view->InvalidateView();
        view->UpdateWindow();
        QCoreApplication::processEvents();
        bild = view->GetWidget()->grab().toImage();
        const CFloatVect nachher = Design(view, k);
        EXPECT_NEAR(nachher.x, vorher.x, 0.01) << "the design moved under the pointer";
        EXPECT_NEAR(nachher.y, vorher.y, 0.01) << "the design moved under the pointer";
    }
    CRunningObject* linie = EinzigeLinie(doc);
    ASSERT_NE(linie, nullptr);
    const std::vector<CFloatVect> punkte = Punkte(EinzigerBlock(doc), linie);
    ASSERT_EQ(punkte.size(), klicks.size());
    for (size_t i = 0; i < punkte.size(); ++i) {
        EXPECT_NEAR(punkte[i].x, Design(view, klicks[i]).x, 0.51) << "point " << i;
        EXPECT_NEAR(punkte[i].y, Design(view, klicks[i]).y, 0.51) << "point " << i;
    }
    // The mark: red round the last click, centred on it; the start's cross
    // of the design end marks round the first click.
    ASSERT_EQ(bild.devicePixelRatio(), 1.0);
    auto mitte = [&](QRgb farbe, CPoint um, int radius, int& anzahl) {
        anzahl = 0;
        double sx = 0;
        double sy = 0;
        for (int y = um.y - radius; y <= um.y + radius; ++y) {
            for (int x = um.x - radius; x <= um.x + radius; ++x) {
                if ((bild.pixel(x, y) & 0xFFFFFF) == farbe) {
                    ++anzahl;
                    sx += x;
                    sy += y;
                }
            }
        }
        return anzahl == 0 ? CFloatVect(-1, -1) : CFloatVect(float(sx / anzahl), float(sy / anzahl));
    };
    int rot = 0;
    const CFloatVect marke = mitte(0xFF0000, klicks.back(), 8, rot);
    ASSERT_GT(rot, 8) << "the mark is drawn";
    EXPECT_NEAR(marke.x, klicks.back().x + 0.5, 1.0);
    EXPECT_NEAR(marke.y, klicks.back().y + 0.5, 1.0);
    int schwarz = 0;
    const CFloatVect kreuz = mitte(0x000000, klicks.front(), 6, schwarz);
    ASSERT_GT(schwarz, 8) << "the start's cross is drawn";
    EXPECT_NEAR(kreuz.x, klicks.front().x + 0.5, 1.0);
    EXPECT_NEAR(kreuz.y, klicks.front().y + 0.5, 1.0);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/punch_marke.png"));
}

// The right button on the design: the input kind's palettes at the
// cursor. In manual input with sequins on, a double click sets a sequin at
// the current stitch, and undo takes it out.
TEST_F(StichdatenWerkzeugTest, ARightClickShowsThePalettesAtTheCursorAndADoubleClickSetsASequin) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, 32836, 0);
    for (CPoint p : {CPoint(100, 100), CPoint(160, 120), CPoint(220, 100)}) {
        Klicke(view, p);
    }
    ASSERT_FALSE(frame->IsPopupShown());
    const CPoint rechts(180, 200);
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, Punkt(rechts));
    view->SendMessage(WM_RBUTTONUP, 0, Punkt(rechts));
    EXPECT_TRUE(frame->IsPopupShown());
    POINT bildschirm{rechts.x, rechts.y};
    view->ClientToScreen(&bildschirm);
    EXPECT_NEAR(frame->GetPopupPoint().x, bildschirm.x, 1);
    EXPECT_NEAR(frame->GetPopupPoint().y, bildschirm.y, 1);

    CEingabeKontext* kontext = view->GetEingabeKontext();
    ASSERT_EQ(kontext->GetEingabeArtFeld(), kEingabeManuell) << "raw stitches are manual input";
    CDatenBaustein* block = EinzigerBlock(doc);
    ASSERT_NE(block, nullptr);
    const int objekteVorher = int(block->GetDataList()->GetCount());
    // Without sequins on, a double click sets nothing.
    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, Punkt(CPoint(220, 100)));
    EXPECT_EQ(int(EinzigerBlock(doc)->GetDataList()->GetCount()), objekteVorher);
    // Sequins on, as the stitch-programming bar's sequin button leaves the state.
    kontext->m_Zustand.m_Paillette = 1;
    view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, Punkt(CPoint(220, 100)));
    block = EinzigerBlock(doc);
    ASSERT_NE(block, nullptr);
    EXPECT_GT(int(block->GetDataList()->GetCount()), objekteVorher) << "a sequin function went in";
    // B on a twin device: the sequin takes the other size, one more step.
    PaillettenDarstellung einstellungen;
    doc->GetPaillettenEinstellungen(einstellungen);
    einstellungen.twin1 = 1;
    doc->SetPaillettenEinstellungen(einstellungen);
    auto paillette = [&] {
        int wert = -1;
        CDatenBaustein* b = EinzigerBlock(doc);
        return b != nullptr && b->QueryFunctionAtCurrent(kontext, kFunktionPaillette, &wert, nullptr) != 0
                   ? wert
                   : -1;
    };
    const int vorB = paillette();
    ASSERT_GE(vorB, 0) << "the current stitch carries the sequin";
    view->SendMessage(WM_CHAR, 'b', 0);
    const int nachB = paillette();
    EXPECT_NE(nachB & 0x08, vorB & 0x08) << "B changed the size";
    EXPECT_EQ(nachB & 0xF0, vorB & 0xF0) << "on the same device";
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengigTest, 0);
    EXPECT_EQ(paillette(), vorB);
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengigTest, 0);
    EXPECT_EQ(int(EinzigerBlock(doc)->GetDataList()->GetCount()), objekteVorher);
    kontext->m_Zustand.m_Paillette = 0;
}

// The other size of a twin device with Shift; a single-size device, or no
// Shift, keeps the machine state's own.
TEST(StichdatenDoppelklick, ShiftTakesTheOtherSizeOfATwinDevice) {
    CMaschinenZustand zustand;
    zustand.m_Paillette = 1;
    zustand.m_PaillettenEinrichtung = kPaillettenLinks;
    zustand.m_PaillettenVariante = kVarianteA;
    // (device - 1) * 16 + size * 4: the command decides the state bits.
    EXPECT_EQ(BSModusStichdaten::DoppelklickPaillettenCode(zustand, FALSE), 0x10 | 0x04);
    EXPECT_EQ(BSModusStichdaten::DoppelklickPaillettenCode(zustand, TRUE), 0x10 | 0x08);
    zustand.m_PaillettenVariante = kVarianteB;
    EXPECT_EQ(BSModusStichdaten::DoppelklickPaillettenCode(zustand, TRUE), 0x10 | 0x04);
    zustand.m_PaillettenVariante = kVarianteAB;
    EXPECT_EQ(BSModusStichdaten::DoppelklickPaillettenCode(zustand, TRUE), 0x10 | 0x0C)
        << "both sizes at once stay both";
}

// B: the other size of a twin device; nothing for a device of one size.
TEST(StichdatenTasteB, TheOtherSizeOfATwinDevice) {
    struct Fall {
        const char* name;
        int wert;
        BOOL twin1;
        BOOL twin2;
        int code;
    };
    const Fall faelle[] = {
        {"device 2, first size", 0x15, FALSE, TRUE, 24},
        {"device 2, second size", 0x19, FALSE, TRUE, 20},
        {"device 1, first size", 0x05, TRUE, FALSE, 8},
        {"device 1, second size", 0x09, TRUE, FALSE, 4},
        {"device 1 of one size", 0x05, FALSE, TRUE, 0},
        {"device 2 of one size", 0x15, TRUE, FALSE, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BSModusStichdaten::AnderePaillettenGroesse(f.wert, f.twin1, f.twin2), f.code)
            << f.name;
    }
}

// The tips of the bar's controls: the whole string of the control's id.
TEST_F(StichdatenWerkzeugTest, TheStitchListsTipIsTheStringOfItsControl) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32836, 0);
    Klicke(view, CPoint(100, 100));
    Klicke(view, CPoint(140, 120));
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    CStichanzeigeBar* bar = frame->GetStichanzeigeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    const HINSTANCE modul = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::SetStringResource(modul, kStichanzeigeListeId, "Stiche und Befehle\nStichliste");
    CRect liste;
    bar->GetListe().GetWindowRect(&liste);
    bar->ScreenToClient(&liste);
    EXPECT_EQ(std::string(ui::ToolTipTextAt(bar, liste.CenterPoint())),
              "Stiche und Befehle\nStichliste");
    // Above the list, on the title: no control with a tip.
    EXPECT_EQ(std::string(ui::ToolTipTextAt(bar, CPoint(liste.left + 2, 1))), "");
    gdi::SetStringResource(modul, kStichanzeigeListeId, "");
}

// The list keeps the design's records while only the position moves, and
// builds them anew after a change: a dragged stitch lists its new length.
TEST_F(StichdatenWerkzeugTest, TheStitchListFollowsAChangeOfTheDesign) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32836, 0);
    for (CPoint p : {CPoint(100, 100), CPoint(160, 100), CPoint(220, 100)}) {
        Klicke(view, p);
    }
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    CStichanzeigeBar* bar = frame->GetStichanzeigeBar();
    ASSERT_NE(bar, nullptr);
    auto aktuelleZeile = [&] {
        bar->FillList(view->GetEingabeKontext());
        for (int i = 0; i < bar->GetListe().GetCount(); ++i) {
            CString zeile;
            bar->GetListe().GetText(i, zeile);
            if (zeile.Find("[+]") >= 0) {
                return std::string(zeile);
            }
        }
        return std::string();
    };
    const std::string vorher = aktuelleZeile();
    ASSERT_FALSE(vorher.empty());
    EXPECT_EQ(aktuelleZeile(), vorher) << "filled again from the kept records";
    // The last stitch picked (Ctrl) and dragged 40 pixels down.
    Ziehe(view, CPoint(220, 100), CPoint(220, 140), MK_CONTROL);
    const std::string nachher = aktuelleZeile();
    EXPECT_NE(nachher, vorher) << nachher;
    frame->SendMessage(WM_COMMAND, kCmdRueckgaengigTest, 0);
    EXPECT_EQ(aktuelleZeile(), vorher) << "undo counts as a change too";
}

// 32933 follows the mode: disabled in block mode, checked by the wish in
// the stitch modes; the state is saved at closing only while the bar
// shows and is wanted; the docked bar's close box sends 32933; a floating
// bar hidden clears the wish in stitch mode but not in block mode.
TEST_F(StichdatenWerkzeugTest, TheStitchListCommandFollowsTheModeAndTheBarsCloseBox) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    CTestCmdUI ui;
    ui.m_nID = CMainFrame::kCmdStichanzeige;
    frame->SendMessage(WM_COMMAND, 32835, 0);
    ui.DoUpdate(frame, FALSE);
    EXPECT_FALSE(ui.m_bEnabled) << "block mode";
    frame->SendMessage(WM_COMMAND, 32836, 0);
    ui.m_bEnabled = FALSE;
    ui.DoUpdate(frame, FALSE);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 0);
    Klicke(view, CPoint(100, 100));
    Klicke(view, CPoint(140, 120));
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    ui.DoUpdate(frame, FALSE);
    EXPECT_EQ(ui.m_nCheck, 1);
    CStichanzeigeBar* bar = frame->GetStichanzeigeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    // The close box of the docked bar: the command again.
    bar->SendMessage(WM_NCLBUTTONUP, HTCLOSE, 0);
    EXPECT_FALSE(frame->IsStichanzeigeSichtbar());
    EXPECT_FALSE(bar->IsWindowVisible());
    // Hidden, the bar's state is saved; at closing it is not saved again.
    EXPECT_EQ(Profilwert("Stichanzeige-SCBar-1618", "sizeVertCX"), "160");
    bar->m_szVert.cx = 210;
    frame->SaveStichanzeigeState();
    EXPECT_EQ(Profilwert("Stichanzeige-SCBar-1618", "sizeVertCX"), "160") << "hidden: not saved";
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    ASSERT_TRUE(bar->IsWindowVisible());
    bar->m_szVert.cx = 210;
    frame->SaveStichanzeigeState();
    EXPECT_EQ(Profilwert("Stichanzeige-SCBar-1618", "sizeVertCX"), "210") << "shown and wanted: saved";
    // Floating and hidden in stitch mode: the wish goes.
    frame->FloatControlBar(bar, CPoint(50, 50));
    frame->ShowControlBar(bar, FALSE, FALSE);
    EXPECT_FALSE(frame->IsStichanzeigeSichtbar());
    // Shown again, then hidden floating in block mode: the wish stays.
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    ASSERT_TRUE(frame->IsStichanzeigeSichtbar());
    frame->SendMessage(WM_COMMAND, 32835, 0);
    frame->ShowControlBar(bar, FALSE, FALSE);
    EXPECT_TRUE(frame->IsStichanzeigeSichtbar());
}

// The listing from records: a stitch of dx 25, dy -13 lists as 2.5, -1.3
// and its length 2.8; at the design's start the first entry is the
// marked start, the first stitch the next one.
TEST(StichanzeigeListeTest, StitchesListInMillimetresAndTheStartIsMarked) {
    CLDatenArray saetze;
    saetze.Add(LStichDaten());
    saetze.Add(LStichDaten(25, -13));
    saetze.Add(LStichDaten(10, 0));
    const StichanzeigeListe amAnfang = ListeStichanzeige(saetze, 0, 2, 3, StichanzeigeRand{});
    EXPECT_EQ(amAnfang.ersterIndex, -1);
    const std::string text(amAnfang.text);
    EXPECT_EQ(text.rfind("[+]  ", 0), 0u) << text;
    EXPECT_NE(text.find("\v2.5\t\v-1.3\t2.8\t->\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Musterende"), std::string::npos) << text;
    const StichanzeigeListe mitte = ListeStichanzeige(saetze, 1, 2, 3, StichanzeigeRand{});
    const std::string m(mitte.text);
    EXPECT_NE(m.find("\v2.5\t\v-1.3\t2.8\t[+]\n"), std::string::npos) << m;
    EXPECT_NE(m.find("\v1.0\t\v0.0\t1.0\t->\n"), std::string::npos) << m;
    // Outside the records: a stitch of length 0.
    EXPECT_EQ(std::string(StichanzeigeZeile(0, 0)), "\v0.0\t\v0.0\t0.0");
}

}  // namespace
}  // namespace progtest
