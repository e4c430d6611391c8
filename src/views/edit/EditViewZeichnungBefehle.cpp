// The drawing-line commands of the design view: vector import and DXF
// export, the drawing's block mode, splitting, joining, reversing,
// cleaning and converting lines, automatic design creation and the line
// colour, line use, taking the punch line into the drawing, and the
// freehand settings. Each handler decides whether and on what it acts; the
// change is an undoable command of the document.

#include <string>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/undo/CommandName.h"
#include "views/undo/InLinieCommand.h"
#include "views/undo/KivoCommands.h"
#include "views/undo/LinieSaeubernCommand.h"

namespace {

CEdit_View::ZeichnungDialoge g_ZeichnungDialoge;

constexpr const char* kImportSektion = "Import_Files";
constexpr const char* kImportOrdner = "Path";
constexpr const char* kImportStandardOrdner = "c:\\";
constexpr UINT kMeldungNichtImportierbar = 33100;
constexpr UINT kCmdLinienFarbe = 33039;
// The cleaning's option bits the drawing-line form offers.
constexpr WORD kSaeubernOptionen = 0x2F;
// "no colour" as the editor and the lines keep it.
constexpr int kZeichnungKeineFarbe = -1;

// The folder of a path: up to and including its last separator.
std::string ZeichnungOrdnerVon(const std::string& pfad) {
    const size_t trenner = pfad.find_last_of("/\\");
    return trenner == std::string::npos ? std::string() : pfad.substr(0, trenner + 1);
}

COLORREF ZeichnungAlsPopupFarbe(int farbe) {
    return farbe == kZeichnungKeineFarbe ? CLR_DEFAULT : COLORREF(farbe);
}

}  // namespace

void CEdit_View::SetZeichnungDialoge(const ZeichnungDialoge& dialoge) {
    g_ZeichnungDialoge = dialoge;
}

const CEdit_View::ZeichnungDialoge& CEdit_View::GetZeichnungDialoge() {
    return g_ZeichnungDialoge;
}

// ---- import and export

void CEdit_View::OnVektordatenImportieren() {
    const std::string ordner = GetProfileString(kImportSektion, kImportOrdner, kImportStandardOrdner);
    const CString filter = LoadResString(kTextImportFilter);
    for (;;) {
        CFileDialog dlg(TRUE, nullptr, nullptr,
                        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY,
                        filter, this);
        dlg.m_ofn.lpstrInitialDir = ordner.c_str();
        if (dlg.DoModal() != IDOK) {
            return;
        }
        const CString pfad = dlg.GetPathName();
        if (CHelplineEditor::IsVectorFileExtension(dlg.GetFileExt())) {
            WriteProfileString(kImportSektion, kImportOrdner,
                               ZeichnungOrdnerVon(std::string(pfad)).c_str());
            ExecuteCommand(new VektordatenImportierenCommand(pfad));
            return;
        }
        AfxMessageBox(kMeldungNichtImportierbar, MB_OK);
    }
}

void CEdit_View::OnDxfExportieren() {
    CBausteinList* zeichnung = GetZeichnung();
    if (zeichnung == nullptr || zeichnung->IsEmpty() || g_ZeichnungDialoge.dxfExport == nullptr) {
        return;
    }
    g_ZeichnungDialoge.dxfExport(zeichnung, this);
}

void CEdit_View::OnUpdateDxfExportieren(CCmdUI* pCmdUI) {
    CBausteinList* zeichnung = GetZeichnung();
    pCmdUI->Enable(zeichnung != nullptr && !zeichnung->IsEmpty());
}

// ---- the drawing's block mode

void CEdit_View::OnZeichnungBausteinModus() {
    SetBearbeitungsart(kArtKeine);
    if (m_nToolCmd == kWerkzeugBaustein && m_nEditLevel == kEbeneZeichnung) {
        return;
    }
    DeselectBaustein(nullptr);
    InvalidateView();
    CBausteinList* zeichnung = GetZeichnung();
    if (zeichnung != nullptr && !zeichnung->IsEmpty()) {
        ShowZeichnung(true);
        SwitchEditMode(kWerkzeugBaustein, kEbeneZeichnung);
    }
}

void CEdit_View::OnUpdateZeichnungBausteinModus(CCmdUI* pCmdUI) {
    CBausteinList* zeichnung = GetZeichnung();
    const bool imModus = m_nToolCmd == kWerkzeugBaustein && m_nEditLevel == kEbeneZeichnung;
    if (zeichnung != nullptr && !zeichnung->IsEmpty()) {
        pCmdUI->Enable(TRUE);
    } else if (imModus) {
        // The drawing was emptied under the mode: back to plain block mode.
        OnModusBefehl(kWerkzeugBaustein);
        return;
    } else {
        pCmdUI->Enable(FALSE);
    }
    pCmdUI->SetCheck(imModus ? 1 : 0);
}

// ---- the line operations of drawing mode

void CEdit_View::OnLinieAuftrennen() {
    if (IsZeichnungsModus(false)) {
        ExecuteCommand(new LinieAuftrennenCommand());
    }
}

void CEdit_View::OnUpdateLinieAuftrennen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsZeichnungsModus(false) && GetHelplineEditor().CanSplit());
}

void CEdit_View::OnLinienVerbinden() {
    if (IsZeichnungsModus(false)) {
        ExecuteCommand(new LinienVerbindenCommand());
    }
}

void CEdit_View::OnUpdateLinienVerbinden(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsZeichnungsModus(false) && GetHelplineEditor().CanConnect());
}

void CEdit_View::OnLinieRueckwaerts() {
    if (IsZeichnungsModus(false)) {
        ExecuteCommand(new LinieRueckwaertsCommand());
    }
}

void CEdit_View::OnUpdateLinieRueckwaerts(CCmdUI* pCmdUI) {
    CHelplineEditor& editor = GetHelplineEditor();
    const CHelplineBaustein* linie = AlsHelpline(editor.GetCurrentOrGroup());
    pCmdUI->Enable(IsZeichnungsModus(false) && editor.HasSelection() == 1 && linie != nullptr &&
                   linie->IsPolyline() && !linie->IsShape());
}

namespace {

// Block mode at the drawing level with a marked line that is no closed shape.
bool ZeichnungHatSaeuberbareMarke(CEdit_View* view) {
    if (!view->IsBausteinModus(false) || view->GetEditLevel() != kEbeneZeichnung) {
        return false;
    }
    CBausteinList* markiert = view->GetMarkierteBausteine();
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        if (!markiert->GetNextBaustein(pos)->IsClosedHelpline()) {
            return true;
        }
    }
    return false;
}

bool ZeichnungHatMarken(CEdit_View* view) {
    return view->IsBausteinModus(false) && view->GetEditLevel() == kEbeneZeichnung &&
           !view->GetMarkierteBausteine()->IsEmpty();
}

}  // namespace

void CEdit_View::OnLinienSaeubern() {
    const bool zeichnen = IsZeichnungsModus(false);
    if (!zeichnen && !IsBausteinModus(false)) {
        return;
    }
    WORD optionen = 0;
    short mindestabstand = 0;
    if (g_ZeichnungDialoge.saeubern == nullptr ||
        g_ZeichnungDialoge.saeubern(this, optionen, mindestabstand) != IDOK) {
        return;
    }
    if ((optionen & kSaeubernOptionen) == 0) {
        return;
    }
    BeginWaitCursor();
    if (zeichnen) {
        ExecuteCommand(new LinienSaeubernCommand(optionen, WORD(mindestabstand)));
    } else {
        ExecuteCommand(new LinieSaeubernCommand(optionen, WORD(mindestabstand)));
    }
    EndWaitCursor();
}

void CEdit_View::OnUpdateLinienSaeubern(CCmdUI* pCmdUI) {
    pCmdUI->Enable((IsZeichnungsModus(false) && GetHelplineEditor().CanClean()) ||
                   ZeichnungHatSaeuberbareMarke(this));
}

void CEdit_View::OnInKurvenUmwandeln() {
    if (IsZeichnungsModus(false)) {
        ExecuteCommand(new KreisInLinieCommand());
    } else if (ZeichnungHatMarken(this)) {
        ExecuteCommand(new InLinieCommand());
    }
}

void CEdit_View::OnUpdateInKurvenUmwandeln(CCmdUI* pCmdUI) {
    pCmdUI->Enable((IsZeichnungsModus(false) && GetHelplineEditor().CanConvertToLines()) ||
                   (IsBausteinModus(false) && CanConvertToCurve()));
}

void CEdit_View::OnKivoZeichnung() {
    ExecuteCommand(new KivoZeichnungCommand());
}

void CEdit_View::OnUpdateKivoZeichnung(CCmdUI* pCmdUI) {
    pCmdUI->Enable((IsZeichnungsModus(false) && GetHelplineEditor().HasSelection() > 0) ||
                   ZeichnungHatMarken(this));
}

// ---- the line colour

void CEdit_View::OnLinienFarbe() {
    CHelplineEditor& editor = GetHelplineEditor();
    CBaustein* objekt = nullptr;
    if (IsZeichnungsModus(false)) {
        if (editor.HasSelection() != 0) {
            objekt = editor.GetCurrent() != nullptr ? static_cast<CBaustein*>(editor.GetCurrent())
                                                    : static_cast<CBaustein*>(editor.GetGroup());
        }
    } else if (ZeichnungHatMarken(this)) {
        objekt = static_cast<CBaustein*>(GetMarkierteBausteine()->GetHead());
    }
    COLORREF start = CLR_DEFAULT;
    if (CGruppe* gruppe = objekt == nullptr ? nullptr : AlsGruppe(objekt)) {
        start = ZeichnungAlsPopupFarbe(gruppe->GetHelplineLineColor());
    } else if (CHelplineBaustein* linie = objekt == nullptr ? nullptr : AlsHelpline(objekt)) {
        start = ZeichnungAlsPopupFarbe(int(linie->GetLineColor()));
    } else if (IsZeichnungsModus(false)) {
        start = ZeichnungAlsPopupFarbe(int(editor.GetNewLineColor()));
    }
    CPoint punkt;
    ::GetCursorPos(&punkt);
    const CString erweitert = LoadResString(kTextFarbeErweitert);
    CColourPopup popup(punkt, start, this, kCmdLinienFarbe, "X", erweitert);
    COLORREF gewaehlt = start;
    popup.Run(gewaehlt);
}

void CEdit_View::OnUpdateLinienFarbe(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsZeichnungsModus(false) || ZeichnungHatMarken(this));
}

LRESULT CEdit_View::OnFarbeGewaehlt(WPARAM farbe, LPARAM id) {
    if (UINT(id) != kCmdLinienFarbe) {
        return 0;
    }
    const int wert = COLORREF(farbe) == CLR_DEFAULT ? kZeichnungKeineFarbe : int(COLORREF(farbe));
    ExecuteCommand(new LinienFarbeCommand(COLORREF(wert)));
    if (IsZeichnungsModus(false)) {
        GetHelplineEditor().SetNewLineColor(COLORREF(wert));
    }
    return 1;
}

// ---- line use and the punch line into the drawing

void CEdit_View::OnLinieVerwenden() {
    InvalidateView();
    CBausteinList* zeichnung = GetZeichnung();
    if (m_nBearbeitungsart != kArtLinieVerwenden && zeichnung != nullptr && !zeichnung->IsEmpty()) {
        SetBearbeitungsart(kArtLinieVerwenden);
    } else {
        SetBearbeitungsart(kArtKeine);
    }
}

void CEdit_View::OnUpdateLinieVerwenden(CCmdUI* pCmdUI) {
    CBausteinList* zeichnung = GetZeichnung();
    CEingabeKontext* kontext = GetEingabeKontext();
    pCmdUI->Enable(KannLinieAufnehmen() && zeichnung != nullptr && !zeichnung->IsEmpty() &&
                   kontext->GetBlock() != nullptr && kontext->GetObject() != nullptr);
    pCmdUI->SetCheck(m_nBearbeitungsart == kArtLinieVerwenden ? 1 : 0);
}

void CEdit_View::OnInZeichnungAufnehmen() {
    ExecuteCommand(new PunchZuZeichnungCommand());
}

void CEdit_View::OnUpdateInZeichnungAufnehmen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(KannLinieAufnehmen());
}

// ---- the freehand settings

void CEdit_View::OnFreihandEinstellungen() {
    if (!CanFreihand() || g_ZeichnungDialoge.freihand == nullptr) {
        return;
    }
    BOOL aktiv = IsFreihand();
    if (g_ZeichnungDialoge.freihand(this, aktiv) == IDOK) {
        SetFreihand(aktiv);
    }
}

void CEdit_View::OnUpdateFreihandEinstellungen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanFreihand());
    pCmdUI->SetCheck(IsFreihand() ? 1 : 0);
}
