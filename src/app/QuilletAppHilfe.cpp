// The help trace and the tutorial launcher.

#include "app/QuilletApp.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/Profile.h"
#include "platform/core/Prozess.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/dialogs/FileDialog.h"

namespace {

bool DirektStarten(const CString& programm, const CString& argument, const CString& ordner) {
    return StarteProgramm(programm, argument, ordner);
}

CQuilletApp::ProgrammStarter g_Starter = &DirektStarten;

const char* HilfeBefehl(UINT cmd, char* unbekannt, size_t groesse) {
    switch (cmd) {
    case 1: return "HELP_CONTEXT     ";
    case 2: return "HELP_QUIT        ";
    case 3: return "HELP_CONTENTS or INDEX   ";
    case 4: return "HELP_HELPONHELP  ";
    case 5: return "HELP_SETCONTENTS ";
    case 8: return "HELP_CONTEXTPOPUP";
    case 9: return "HELP_FORCEFILE   ";
    case 10: return "HELP_CONTEXTMENU ";
    case 11: return "HELP_FINDER      ";
    case 12: return "HELP_WM_HELP     ";
    case 13: return "HELP_SETPOPUP_POS";
    case 257: return "HELP_KEY         ";
    case 258: return "HELP_COMMAND     ";
    case 261: return "HELP_PARTIALKEY  ";
    case 513: return "HELP_MULTIKEY    ";
    case 515: return "HELP_SETWINPOS   ";
    case 0x8000: return "HELP_TCARD       ";
    default:
        std::snprintf(unbekannt, groesse, "Unknown %d", int(cmd));
        return unbekannt;
    }
}

struct VelmoraSprache {
    const char* schluessel;
    const char* unterordner;
    const char* datenbank;
};

constexpr VelmoraSprache kEnglisch{"VelmoraEnglish", "English", "Velmora Main english.dbd"};
constexpr VelmoraSprache kDeutsch{"VelmoraDeutsch", "Deutsch", "Velmora Main deutsch.dbd"};

bool IstDatei(const std::filesystem::path& pfad) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(pfad, fehler);
}

}  // namespace

void CQuilletApp::SetProgrammStarter(ProgrammStarter starter) {
    g_Starter = starter != nullptr ? starter : &DirektStarten;
}

void CQuilletApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    if (::GetProfileInt("VERSION", "HelpCmd", 0) == 1) {
        char unbekannt[32];
        char text[128];
        std::snprintf(text, sizeof(text), "WinHelp: %lx Command %s", static_cast<unsigned long>(dwData),
                      HilfeBefehl(nCmd, unbekannt, sizeof(unbekannt)));
        if (AfxMessageBox(text, MB_OKCANCEL) == IDCANCEL) {
            return;
        }
    }
    CBasisApp::WinHelp(dwData, nCmd);
}

void CQuilletApp::OnHilfethemen() {
    WinHelp(0, HELP_FINDER);
}

void CQuilletApp::OnVelmoraEnglisch() {
    StarteVelmora(false);
}

void CQuilletApp::OnVelmoraDeutsch() {
    StarteVelmora(true);
}

void CQuilletApp::OnUpdateVelmoraEnglisch(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!::GetProfileString("Version", kEnglisch.schluessel, "").empty());
}

void CQuilletApp::OnUpdateVelmoraDeutsch(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!::GetProfileString("Version", kDeutsch.schluessel, "").empty());
}

void CQuilletApp::StarteVelmora(bool deutsch) {
    const VelmoraSprache& sprache = deutsch ? kDeutsch : kEnglisch;
    // Only the folder the user gave (in the profile or the dialog) is
    // trusted with a program to start.
    std::filesystem::path ordner = ::GetProfileString("Version", sprache.schluessel, "");
    if (ordner.empty()) {
        return;
    }
    while (!IstDatei(ordner / kVelmoraPlayer)) {
        const std::string start = ordner.string();
        CFileDialog dialog(TRUE, "exe", kVelmoraPlayer, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                           nullptr, m_pMainWnd);
        dialog.m_ofn.lpstrInitialDir = start.c_str();
        if (dialog.DoModal() != IDOK) {
            return;
        }
        ordner = std::filesystem::path(std::string(dialog.GetPathName())).parent_path();
        ::WriteProfileString("Version", sprache.schluessel, ordner.string().c_str());
        if (std::filesystem::path(std::string(dialog.GetPathName())).filename() != kVelmoraPlayer) {
            // Another file was picked: the player is what is started, so ask again.
            continue;
        }
    }
    const std::filesystem::path spieler = ordner / kVelmoraPlayer;
    std::filesystem::path datenbank = ordner / sprache.unterordner / sprache.datenbank;
    if (!IstDatei(datenbank)) {
        const std::string start = (ordner / sprache.unterordner).string();
        CFileDialog dialog(TRUE, "dbd", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                           "Velmora|*.dbd||", m_pMainWnd);
        dialog.m_ofn.lpstrInitialDir = start.c_str();
        if (dialog.DoModal() != IDOK) {
            return;
        }
        datenbank = std::string(dialog.GetPathName());
    }
    g_Starter(spieler.string().c_str(), datenbank.string().c_str(), ordner.string().c_str());
}
