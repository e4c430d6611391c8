#pragma once
// The design the program tests open: three blocks of short zigzag stitches.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/MainFrame.h"
#include "app/QuilletApp.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/edit/EditView.h"

namespace progtest {

// With a layout type >= 0 a template design.
inline void SchreibeMuster(const std::string& pfad, int layoutTyp = -1) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnNewDocument());
    if (layoutTyp >= 0) {
        CSchablonenPara schablone;
        schablone.m_nLayoutTyp = layoutTyp;
        doc.SetSchablone(schablone);
    }
    const CFloatVect orte[] = {{-300, -200}, {0, 0}, {200, -300}};
    short nummer = 0;
    for (const CFloatVect& ort : orte) {
        const std::initializer_list<CFloatVect> zickzack = {
            {20, 60},  {40, 0},  {60, 60},  {80, 0},  {100, 60}, {120, 0}, {140, 60}, {160, 0},
            {180, 60}, {200, 0}, {220, 60}, {240, 0}, {260, 60}, {280, 0}, {300, 60}};
        CDatenBaustein* block = design_test::Block(ort, zickzack, nummer++);
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
    }
    ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
}

// The colour the design's stitches are drawn in: its blocks all sew with
// the needle of a new design's initial machine state.
inline COLORREF MusterNadelFarbe() {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnNewDocument()) {
        return COLORREF(-1);
    }
    return doc.GetFarbe(doc.GetAnfangszustand().GetNadel());
}

// The design file chosen through Datei > Öffnen (32769) as a user chooses
// it; its design window maximised. Null when no window opened.
inline CMDIChildWnd* OeffneUeberDialog(CMainFrame& frame, const std::string& pfad) {
    ui::ModalScript script;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::CommonDialog;
    waehle.act = [&](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
    script.Then(waehle);
    frame.SendMessage(WM_COMMAND, 32769, 0);
    CMDIChildWnd* kind = frame.MDIGetActive();
    if (kind != nullptr) {
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame.RecalcLayout();
    }
    return kind;
}

// The design at the path opened in its window, maximised in the active
// main window (the view follows the mouse only then); null when it did not
// open.
inline CEdit_View* OeffneImFenster(CQuilletApp& app, CMainFrame* frame, const std::string& pfad) {
    if (app.OpenDocumentFile(pfad.c_str()) == nullptr) {
        return nullptr;
    }
    CMDIChildWnd* kind = frame->MDIGetActive();
    if (kind == nullptr) {
        return nullptr;
    }
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    frame->SetActiveWindow();
    QCoreApplication::processEvents();
    return dynamic_cast<CEdit_View*>(kind->GetActiveView());
}

// The client pixel of a design point in the view.
inline CPoint ProbePixel(CEdit_View* view, CFloatVect punkt) {
    return view->CDIBSectionView::LogicalToClient(
        CPoint(int(std::lround(punkt.x)), int(std::lround(punkt.y))));
}
inline LPARAM ProbeLParam(CEdit_View* view, CFloatVect punkt) {
    const CPoint p = ProbePixel(view, punkt);
    return MAKELPARAM(p.x, p.y);
}

}  // namespace progtest
