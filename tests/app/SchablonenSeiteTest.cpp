// The page of a template design in the program's own template window:
// the numbers stand above their cells, and a user who scrolls to the top
// and to the left sees every one of them, at every zoom step: the window's
// scroll area holds the whole page with its margin, not only the stitches.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/basis/MausWerkzeug.h"
#include "views/schablone/SchabloneView.h"

namespace progtest {
namespace {

class SchablonenSeiteTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        OhneSpeichern([this] { Beende(); });
        ProgrammUmgebung::TearDown();
    }
    static void Warte() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }
    // Scrolled to the top-left corner as a user does it with the bars.
    static void ZumAnfang(CSchabloneView* view) {
        view->SendMessage(WM_VSCROLL, SB_TOP, 0);
        view->SendMessage(WM_HSCROLL, SB_LEFT, 0);
        view->UpdateWindow();
        Warte();
    }
    // The box a cell's number covers, in client pixels: it stands on the
    // cell's upper edge at its left end, as the view writes it.
    static CRect NummernBox(CSchabloneView* view, int zelle) {
        const CRect r = view->GetFeldRect(zelle);
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d", zelle + 1);
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CFont schrift;
        CFont* alte = CSchabloneView::SelectNummernSchrift(&dc, schrift);
        const CSize text = dc.GetTextExtent(CString(nummer));
        if (alte != nullptr) {
            dc.SelectObject(alte);
        }
        CPoint links(r.left, r.bottom + text.cy);
        CPoint rechts(r.left + text.cx, r.bottom);
        dc.LPtoDP(&links);
        dc.LPtoDP(&rechts);
        CRect box(links, rechts);
        box.NormalizeRect();
        return box;
    }
    // The dark pixels of the picture inside the box: the number's strokes.
    static int Dunkle(const QImage& bild, const CRect& box) {
        int n = 0;
        for (int y = std::max(0, int(box.top)); y < std::min(bild.height(), int(box.bottom)); ++y) {
            for (int x = std::max(0, int(box.left)); x < std::min(bild.width(), int(box.right)); ++x) {
                n += qGray(bild.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        return n;
    }
};

// A template design file of eight 40 x 25 mm cells of the layout type,
// with 5 mm between them.
bool SchreibeSchablone(const std::string& pfad, int layoutTyp) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnNewDocument()) {
        return false;
    }
    CSchablonenPara schablone;
    schablone.m_nLayoutTyp = layoutTyp;
    schablone.m_nZellen = 8;
    schablone.m_nSpalten = 4;
    schablone.m_nZeilen = 2;
    schablone.m_nZellenBreite = 400;
    schablone.m_nZellenHoehe = 250;
    schablone.m_nSpaltenAbstand = 50;
    schablone.m_nZeilenAbstand = 50;
    schablone.m_nLayoutFlags = 1;
    doc.SetSchablone(schablone);
    return doc.OnSaveDocument(pfad.c_str()) != FALSE;
}

TEST_F(SchablonenSeiteTest, UnderXEveryCellNumberLiesInsideTheScrollAreaAndShowsAtTheTop) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/schablone";
    QDir().mkpath(ordner);
    // Ribbon labels, a border over an area and single motifs.
    const struct {
        const char* name;
        int layoutTyp;
    } arten[] = {{"baendchen", 0}, {"borduere", 1}, {"einzelmotiv", 2}};
    for (const auto& art : arten) {
        SCOPED_TRACE(art.name);
        const std::string pfad = Pfad(std::string(art.name) + ".NC");
        ASSERT_TRUE(SchreibeSchablone(pfad, art.layoutTyp));
        CDocument* geoeffnet = m_app->OpenDocumentFile(pfad.c_str());
        ASSERT_NE(geoeffnet, nullptr);
        CMDIChildWnd* kind = frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame->RecalcLayout();
        Warte();
        auto* view = dynamic_cast<CSchabloneView*>(kind->GetActiveView());
        ASSERT_NE(view, nullptr);
        auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(view->GetFeldAnzahl(), 8);
        // An empty page has no stitches to span: the cells alone make it.
        ASSERT_TRUE(doc->GetStichfolgeListe().IsEmpty());
        // From the page's own zoom step down twice: the margin stays in scale.
        for (int stufe = 0; stufe < 3; ++stufe) {
            if (stufe > 0) {
                frame->SendMessage(WM_COMMAND, kCmdZoomKleiner, 0);
            }
            ZumAnfang(view);
            CRect client;
            view->GetClientRect(&client);
            const CPoint scroll = view->GetDeviceScrollPosition();
            EXPECT_EQ(scroll, CPoint(0, 0)) << "step " << stufe;
            const CSize gesamt = view->GetTotalSize();
            const QImage bild = view->GetWidget()->grab().toImage();
            EXPECT_TRUE(bild.save(ordner + "/" + art.name + "_" + QString::number(stufe) + ".png"));
            int sichtbar = 0;
            for (int zelle = 0; zelle < view->GetFeldAnzahl(); ++zelle) {
                const CRect box = NummernBox(view, zelle);
                // Inside the area the scroll bars reach, seen from its corner.
                EXPECT_GE(box.left + scroll.x, 0) << "step " << stufe << " cell " << zelle;
                EXPECT_GE(box.top + scroll.y, 0) << "step " << stufe << " cell " << zelle;
                EXPECT_LE(box.right + scroll.x, gesamt.cx) << "step " << stufe << " cell " << zelle;
                EXPECT_LE(box.bottom + scroll.y, gesamt.cy) << "step " << stufe << " cell " << zelle;
                // A number the window reaches is drawn inside it, and at
                // the page's own zoom its pixels are there to see (smaller,
                // a number of 1.6 mm is a few pixels that smoothing greys).
                if (box.bottom <= client.bottom && box.right <= client.right) {
                    EXPECT_GE(box.top, client.top) << "step " << stufe << " cell " << zelle;
                    EXPECT_GE(box.left, client.left) << "step " << stufe << " cell " << zelle;
                    if (stufe == 0) {
                        EXPECT_GT(Dunkle(bild, box), 0) << "cell " << zelle;
                    }
                    ++sichtbar;
                }
            }
            // The first cell's number at least: the page starts at the corner.
            EXPECT_GT(sichtbar, 0) << "step " << stufe;
        }
        OhneSpeichern([geoeffnet] { geoeffnet->OnCloseDocument(); });
    }
}

}  // namespace
}  // namespace progtest
