#pragma once
// The program with a three-letter stitch alphabet registered under the
// title "Fixture" and its alphabet file opened in an alphabet editor
// window: letters A, B and C, each a triangle with a near-double first
// point (the minimum-distance clean-up takes it), A with second contours;
// base line at -30, ascender line at 350, 20 before and 30 after the box.

#include <initializer_list>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>

#include "ProgrammUmgebung.h"
#include "dialogs/alphabet/ZeichenlisteBar.h"
#include "document/alphabet/AlphEditDoc.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/controls/ControlStyles.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "views/alphabet/AlphEditView.h"

namespace progtest {

constexpr const char* kFixtureTitel = "Fixture";

// A closed contour through the points, straight, with one point that lies
// half a unit behind its predecessor: the minimum distance clean-up takes it.
inline CKonturMitLagen* FixtureKontur(std::initializer_list<CFloatVect> ecken) {
    CSFloatVectArray punkte;
    bool erster = true;
    for (const CFloatVect& p : ecken) {
        punkte.Add(CSFloatVect(p, 1));
        if (erster) {
            punkte.Add(CSFloatVect(p + CFloatVect(0.5F, 0), 1));
            erster = false;
        }
    }
    punkte.Add(CSFloatVect(*ecken.begin(), 1));
    auto* kontur = new CKonturMitLagen;
    kontur->SetKontur(punkte);
    return kontur;
}

// Three letters A, B and C of a stitch alphabet; A also has second contours.
inline void BaueFixture(CSchrift& font) {
    font.m_sName = kFixtureTitel;
    font.m_nArt = kSchriftTFont;
    font.m_nGroesse = 300;
    const WORD codes[] = {'A', 'B', 'C'};
    for (int i = 0; i < 3; ++i) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = codes[i];
        const float breite = 200.0F + 50.0F * float(i);
        letter->m_Konturen.AddTail(FixtureKontur({{0, 0}, {breite, 0}, {breite * 0.5F, 300}}));
        if (i == 0) {
            letter->GetKonturen2().AddTail(FixtureKontur({{60, 40}, {140, 40}, {100, 120}}));
        }
        letter->m_BoxMin = CFloatVect(0, 0);
        letter->m_BoxMax = CFloatVect(breite, 300);
        letter->m_fAbstandLinks = 20;
        letter->m_fAbstandRechts = 30;
        letter->m_fUnten = -30;
        letter->m_fOben = 350;
        font.m_Alphabet.push_back(std::move(letter));
    }
}

inline QString AlphabetBilder() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/alphabet";
    QDir().mkpath(folder);
    return folder;
}

class AlphabetUmgebung : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        CSchrift::RegisterFont(kFixtureTitel, &BaueFixture);
    }
    void TearDown() override {
        CSchrift::UnregisterFont(kFixtureTitel);
        ProgrammUmgebung::TearDown();
    }
    // The program started with the fixture's alphabet file opened; its view.
    CAlphEditView* Oeffne() {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n");
        m_frame = Starte();
        if (m_frame == nullptr) {
            return nullptr;
        }
        m_pfad = Pfad("Fixture.TFont");
        SchreibeDatei(m_pfad, "alphabet");
        if (m_app->OpenDocumentFile(m_pfad.c_str()) == nullptr) {
            return nullptr;
        }
        return AktiveAnsicht();
    }
    CAlphEditView* AktiveAnsicht() {
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CAlphEditView*>(kind->GetActiveView());
    }
    // The character list's line chosen as a person clicks it.
    void WaehleZeile(int zeile) {
        CZeichenlisteBar* bar = m_frame->GetZeichenliste();
        ASSERT_NE(bar, nullptr);
        bar->GetListe().SetCurSel(zeile);
        bar->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZEICHENLISTE, LBN_SELCHANGE),
                         LPARAM(bar->GetListe().m_hWnd));
    }
    // The program closed, a changed alphabet's question answered No.
    void SchliesseOhneFrage() {
        ui::ModalScript schliessen;
        if (CAlphEditView* view = AktiveAnsicht(); view != nullptr && view->GetDocument()->IsModified()) {
            schliessen.AnswerMessageBox(IDNO, "speichern");
        }
        Beende();
        m_app.reset();
    }
    static int Punkte(COutlineObject* flaeche) {
        return flaeche != nullptr ? int(flaeche->GetAussenkurve().GetSize()) : -1;
    }

    CMainFrame* m_frame = nullptr;
    std::string m_pfad;
};

}  // namespace progtest
