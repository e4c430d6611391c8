#pragma once
// The census of what a person can reach: every command id found in the
// program's menus, key tables, bars, palettes, flyouts and quick-start
// tiles is looked up through the real main frame's command routing and,
// where it is enabled, sent to the frame as a menu click sends it. After
// each command the program must still run with its fixture document open
// and whole (it writes and reads back), and a command that left an undo
// step must give the document's bytes back on undo.

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "app/PalettenSaetze.h"
#include "app/QuilletApp.h"
#include "bars/ParaBar.h"
#include "document/EditDoc.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/docview/DocTemplate.h"

namespace progtest {

// Commands without a handler because what they drive cannot exist on this
// machine; each with the reason.
inline const std::map<UINT, const char*> kHierNichtVorhanden = {};

// Bar buttons that only label the field beside them: no command by design.
inline const std::set<UINT> kNurBeschriftung = {32969, 33305, 33158, 33263};

// Commands that end the program: their routing is checked, they are not run.
inline bool ZensusNurRouten(UINT id) {
    return id == ID_APP_EXIT;
}

// Where a command id was found, for the failure message.
struct Fundstelle {
    UINT id = 0;
    std::string wo;
};

// Every question and dialog answered as a person who cancels: message
// boxes, questions, file choosers and popup menus at once with their
// cancel answer; dialogs and property sheets come up first (their
// initialisation runs) and are then cancelled.
class ZensusAntworten : public ui::ModalHook {
public:
    ZensusAntworten() : m_previous(ui::SetModalHook(this)) {}
    ~ZensusAntworten() override { ui::SetModalHook(m_previous); }
    ZensusAntworten(const ZensusAntworten&) = delete;
    ZensusAntworten& operator=(const ZensusAntworten&) = delete;

    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        m_gesehen.push_back(std::string(ui::ModalKindName(request.kind)) + " \"" +
                            std::string(static_cast<LPCTSTR>(request.caption)) + "\"");
        if (request.kind == ui::ModalKind::Dialog || request.kind == ui::ModalKind::PropertySheet) {
            return false;
        }
        answer = request.cancelAnswer;
        return true;
    }
    void WindowUp(const ui::ModalRequest& request, HWND, std::function<void(INT_PTR)> end) override {
        const INT_PTR cancel = request.cancelAnswer;
        QTimer::singleShot(0, [end, cancel] { end(cancel); });
    }
    void Finished(const ui::ModalRequest&, INT_PTR) override {}

    // The modals since the last call, for a failure message.
    std::string Nimm() {
        std::string text;
        for (const std::string& s : m_gesehen) {
            text += (text.empty() ? "" : ", ") + s;
        }
        m_gesehen.clear();
        return text;
    }

private:
    ui::ModalHook* m_previous;
    std::vector<std::string> m_gesehen;
};

// The command items of a menu at any depth, with their path.
inline void SammleMenue(HMENU menu, const std::string& pfad, std::vector<Fundstelle>& aus) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        const std::string hier = pfad + " > " + text;
        if (HMENU sub = GetSubMenu(menu, i); sub != nullptr) {
            SammleMenue(sub, hier, aus);
        } else if (const UINT id = GetMenuItemID(menu, i); id != 0 && id != UINT(-1)) {
            aus.push_back({id, hier});
        }
    }
}

// The menu resource's commands.
inline std::vector<Fundstelle> MenueBefehle(UINT resource) {
    std::vector<Fundstelle> aus;
    HMENU leiste = LoadMenu(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(resource));
    if (leiste == nullptr) {
        ADD_FAILURE() << "no menu resource " << resource;
        return aus;
    }
    SammleMenue(leiste, "menu " + std::to_string(resource), aus);
    DestroyMenu(leiste);
    return aus;
}

// The key table's commands.
inline std::vector<Fundstelle> TastenBefehle(UINT resource) {
    std::vector<Fundstelle> aus;
    HACCEL tabelle = ::LoadAccelerators(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(resource));
    if (tabelle == nullptr) {
        ADD_FAILURE() << "no key table " << resource;
        return aus;
    }
    std::vector<ACCEL> tasten(size_t(::CopyAcceleratorTable(tabelle, nullptr, 0)));
    ::CopyAcceleratorTable(tabelle, tasten.data(), int(tasten.size()));
    ::DestroyAcceleratorTable(tabelle);
    for (const ACCEL& taste : tasten) {
        std::ostringstream wo;
        wo << "key table " << resource << ": key " << taste.key << " flags " << int(taste.fVirt);
        aus.push_back({taste.cmd, wo.str()});
    }
    return aus;
}

// The buttons of a bar as it stands; separators, the controls on them and
// the placeholders without a command are left out.
inline void SammleLeiste(CToolBar& leiste, const std::string& name, std::vector<Fundstelle>& aus) {
    if (leiste.m_hWnd == nullptr) {
        return;
    }
    for (int i = 0; i < leiste.GetCount(); ++i) {
        UINT id = 0;
        UINT style = 0;
        int bild = 0;
        leiste.GetButtonInfo(i, id, style, bild);
        if (id == 0 || (style & TBBS_SEPARATOR) != 0 || id == kPlatzhalter1 || id == kPlatzhalter2 ||
            id == kPlatzhalter3) {
            continue;
        }
        aus.push_back({id, name + " button " + std::to_string(i)});
    }
}

// The census over one document window of the running program.
class BefehlsZensus {
public:
    BefehlsZensus(CQuilletApp& app, CMainFrame& frame, CEdit_Doc* doc) : m_app(app), m_frame(frame), m_doc(doc) {
        m_kind = frame.MDIGetActive();
    }

    // Called after each command: the bars as they stand now, whose new
    // buttons join the census.
    std::function<std::vector<Fundstelle>()> m_leisten;

    // Each id's routing is asked once, when it is first found, in the state
    // that shows it. It runs once, the first time its turn comes while it
    // is enabled: after each command the bars are read again (m_leisten),
    // and their buttons not yet run that are enabled now run next, so the
    // palette sets, parameter bars and flyouts of every mode and input
    // tool that a command opens are walked through.
    void Pruefe(const std::vector<Fundstelle>& befehle) {
        std::vector<Fundstelle> lauf;
        Finde(befehle, lauf);
        for (size_t i = 0; i < lauf.size(); ++i) {
            const Fundstelle f = lauf[i];
            SCOPED_TRACE(f.wo);
            AFX_CMDHANDLERINFO info;
            if (m_gelaufen.count(f.id) != 0 || ZensusNurRouten(f.id) ||
                m_frame.OnCmdMsg(f.id, CN_COMMAND, nullptr, &info) == FALSE || !Aktiv(f.id)) {
                continue;
            }
            m_gelaufen.insert(f.id);
            if (!Ausfuehren(f)) {
                m_offen.clear();
                return;
            }
            if (m_leisten) {
                std::vector<Fundstelle> jetzt = m_leisten();
                std::vector<Fundstelle> neu;
                Finde(jetzt, neu);
                std::vector<Fundstelle> gleich;
                for (const Fundstelle& knopf : jetzt) {
                    m_leistenOrte.insert(knopf.wo.substr(0, knopf.wo.find(" button ")));
                    AFX_CMDHANDLERINFO knopfInfo;
                    if (m_gelaufen.count(knopf.id) == 0 && !ZensusNurRouten(knopf.id) &&
                        m_frame.OnCmdMsg(knopf.id, CN_COMMAND, nullptr, &knopfInfo) != FALSE && Aktiv(knopf.id)) {
                        gleich.push_back(knopf);
                    }
                }
                lauf.insert(lauf.begin() + std::ptrdiff_t(i + 1), gleich.begin(), gleich.end());
            }
        }
        // Disabled by their update handler all the way (a state that needs
        // input the walk does not make): reported, not failed.
        for (const auto& [id, f] : m_offen) {
            m_gesehen.insert(id);
            CTestCmdUI zustand;
            zustand.m_nID = id;
            if (m_frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &zustand, nullptr) != FALSE && !zustand.m_bEnabled) {
                m_nieAktiv.push_back(id);
            } else {
                Geroutet(f);
            }
        }
        m_offen.clear();
    }

    // The bars whose buttons the census met (main tool bar, each palette,
    // each parameter bar class, flyout).
    const std::set<std::string>& GetLeistenOrte() const { return m_leistenOrte; }

    // With it, a command that reaches no handler here is kept for another
    // window (the design window offers the fullest routing) instead of
    // failing.
    bool m_anderswo = false;
    const std::vector<Fundstelle>& GetAnderswo() const { return m_zurueck; }

    int GetGeprueft() const { return int(m_gesehen.size()); }
    int GetAusgefuehrt() const { return int(m_gelaufen.size()); }
    // How many of them left an undo step that the census undid.
    int GetRueckgaengig() const { return m_rueckgaengig; }
    const std::vector<UINT>& GetNieAktiv() const { return m_nieAktiv; }

private:
    // A command that nothing handles in the state that shows it (a button
    // of another mode or input kind) is asked again when it shows up next;
    // only what never finds a handler on the whole walk is reported.
    void Finde(const std::vector<Fundstelle>& befehle, std::vector<Fundstelle>& lauf) {
        for (const Fundstelle& f : befehle) {
            if (m_gesehen.count(f.id) != 0) {
                continue;
            }
            AFX_CMDHANDLERINFO info;
            if (m_frame.OnCmdMsg(f.id, CN_COMMAND, nullptr, &info) != FALSE) {
                m_gesehen.insert(f.id);
                m_offen.erase(f.id);
                lauf.push_back(f);
            } else {
                m_offen.emplace(f.id, f);
            }
        }
    }

    bool Geroutet(const Fundstelle& f) {
        AFX_CMDHANDLERINFO info;
        if (m_frame.OnCmdMsg(f.id, CN_COMMAND, nullptr, &info) != FALSE) {
            return true;
        }
        if (kHierNichtVorhanden.count(f.id) != 0 || kNurBeschriftung.count(f.id) != 0) {
            return false;
        }
        if (m_anderswo) {
            m_zurueck.push_back(f);
            return false;
        }
        CParaBar* bar = m_frame.GetParaBar();
        ADD_FAILURE() << "command " << f.id << " (" << f.wo << ") reaches no handler (parameter bar "
                      << (bar != nullptr ? bar->GetRuntimeClass()->m_lpszClassName : "none") << ")";
        return false;
    }

    bool Aktiv(UINT id) {
        CTestCmdUI zustand;
        zustand.m_nID = id;
        m_frame.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &zustand, nullptr);
        return zustand.m_bEnabled != FALSE;
    }

    bool Ausfuehren(const Fundstelle& f) {
        std::vector<BYTE> vorher;
        if (m_doc != nullptr) {
            EXPECT_EQ(m_doc->SchreibeDesignBytes(vorher), CEdit_Doc::kDateiOk);
        }
        UndoCommand* schrittVorher = m_doc != nullptr ? m_doc->GetUndoManager().GetCurrent() : nullptr;
        m_frame.SendMessage(WM_COMMAND, f.id, 0);
        QCoreApplication::processEvents();
        const std::string modale = m_antworten.Nimm();
        if (GetMainFrame() != &m_frame || ::IsWindow(m_frame.m_hWnd) == FALSE) {
            ADD_FAILURE() << "command " << f.id << " (" << f.wo << ") ended the program; modals: " << modale;
            return false;
        }
        if (m_doc == nullptr) {
            SchliesseAndere();
            return true;
        }
        if (!IstOffen(m_doc)) {
            ADD_FAILURE() << "command " << f.id << " (" << f.wo << ") closed the document; modals: " << modale;
            return false;
        }
        std::vector<BYTE> nachher;
        EXPECT_EQ(m_doc->SchreibeDesignBytes(nachher), CEdit_Doc::kDateiOk)
            << "command " << f.id << " (" << f.wo << ") left a document that cannot be written";
        CEdit_Doc wieder;
        wieder.m_bAutoDelete = FALSE;
        EXPECT_EQ(wieder.LeseDesignBytes(nachher), CEdit_Doc::kDateiOk)
            << "command " << f.id << " (" << f.wo << ") left a document that does not read back";
        UndoCommand* schritt = m_doc->GetUndoManager().GetCurrent();
        if (schritt != nullptr && schritt != schrittVorher && f.id != ID_EDIT_UNDO && f.id != ID_EDIT_REDO) {
            m_frame.SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
            QCoreApplication::processEvents();
            ++m_rueckgaengig;
            std::vector<BYTE> zurueck;
            EXPECT_EQ(m_doc->SchreibeDesignBytes(zurueck), CEdit_Doc::kDateiOk);
            EXPECT_TRUE(zurueck == vorher) << "undo after command " << f.id << " (" << f.wo
                                           << ") does not give the document's bytes back";
        }
        SchliesseAndere();
        return true;
    }

    bool IstOffen(CDocument* gesucht) const {
        bool offen = false;
        JedesDokument([&](CDocument* doc) { offen = offen || doc == gesucht; });
        return offen;
    }
    void JedesDokument(const std::function<void(CDocument*)>& tue) const {
        for (POSITION t = m_app.GetFirstDocTemplatePosition(); t != nullptr;) {
            CDocTemplate* vorlage = m_app.GetNextDocTemplate(t);
            for (POSITION d = vorlage->GetFirstDocPosition(); d != nullptr;) {
                tue(vorlage->GetNextDoc(d));
            }
        }
    }
    // A command that opened a further document or window leaves it for the
    // next: the fixture's window is active again.
    void SchliesseAndere() {
        std::vector<CDocument*> andere;
        JedesDokument([&](CDocument* doc) {
            if (doc != m_doc) {
                andere.push_back(doc);
            }
        });
        for (CDocument* doc : andere) {
            doc->OnCloseDocument();
        }
        if (m_kind != nullptr && ::IsWindow(m_kind->m_hWnd) != FALSE && m_frame.MDIGetActive() != m_kind) {
            m_frame.MDIActivate(m_kind);
        }
        QCoreApplication::processEvents();
    }

    CQuilletApp& m_app;
    CMainFrame& m_frame;
    CEdit_Doc* m_doc;
    CMDIChildWnd* m_kind = nullptr;
    ZensusAntworten m_antworten;
    std::set<UINT> m_gesehen;
    std::set<UINT> m_gelaufen;
    std::map<UINT, Fundstelle> m_offen;
    std::vector<UINT> m_nieAktiv;
    int m_rueckgaengig = 0;
    std::set<std::string> m_leistenOrte;
    std::vector<Fundstelle> m_zurueck;
};

// The program with the three-block design open in its maximised window.
class ProbeUmgebung : public ProgrammUmgebung {
protected:
    CEdit_View* StarteMitProbe() {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n");
        CMainFrame* frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        return OeffneImFenster(*m_app, frame, pfad);
    }
};

}  // namespace progtest
