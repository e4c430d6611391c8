#pragma once
// The program with the test design open in a maximised design window, for
// tests that drive the frame's commands on it and ask what the frame's
// update routing offers.

#include <QCoreApplication>

#include <string>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "platform/ui/app/CmdUI.h"
#include "views/zoom/ZoomWerte.h"

namespace progtest {

// What the frame's update routing offers for a command.
struct Angebot : CCmdUI {
    void Enable(BOOL on) override { an = on != FALSE; }
    bool an = false;
};

class MusterFensterUmgebung : public ProgrammUmgebung {
protected:
    void TearDown() override {
        zoomwerte::Reset();
        ProgrammUmgebung::TearDown();
    }
    // The profile's lines go into section "Einstellungen" after the main
    // window's size.
    CEdit_View* OeffneMuster(const std::string& profil = "") {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n" + profil);
        frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        return OeffneImFenster(*m_app, frame, pfad);
    }
    void Befehl(UINT id) {
        frame->SendMessage(WM_COMMAND, id, 0);
        QCoreApplication::processEvents();
    }
    bool Aktiv(UINT id) {
        Angebot angebot;
        angebot.m_nID = id;
        angebot.DoUpdate(frame, TRUE);
        return angebot.an;
    }

    CMainFrame* frame = nullptr;
};

}  // namespace progtest
