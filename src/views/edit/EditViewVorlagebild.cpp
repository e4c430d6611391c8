// The design view's template-picture commands: a picture from a file or the
// scanner, its display, contrast, colours, scaling and properties, the
// reduction to 256 colours, the automatic digitizing on it, and tracing its
// contours by click into result lines, which are applied to the element,
// taken into the drawing or offered to the line-use tool.

#include "views/edit/EditView.h"

#include "controls/bilder/PictureFileDialog.h"
#include "controls/bilder/VorlagebildDlg.h"
#include "document/EditDoc.h"
#include "document/bild/BildBaustein.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/liste/BausteinList.h"
#include "pictures/DibImage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/basis/MausWerkzeug.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/undo/KivoCommands.h"
#include "views/undo/bild/Bild256FarbenCommand.h"
#include "views/undo/bild/BildCommandTexte.h"
#include "views/undo/bild/BildFarbenAusblendenCommand.h"
#include "views/undo/bild/BildKontrastCommand.h"
#include "views/undo/bild/BildLadenCommand.h"
#include "views/undo/bild/BildSkalierenCommand.h"
#include "views/undo/punch/VektorisierenCommand.h"

namespace {

// Bit 0x100 of the coordinate display: coordinates shown.
constexpr DWORD kKoordinatenSichtbar = 0x100;

// The input commands of reference-point input that take traced contours:
// outer contour, structured, line and centre line.
bool EditBildIstKonturEingabe(CEingabeKontext* kontext) {
    if (kontext == nullptr) {
        return false;
    }
    switch (kontext->GetEingabeArt()) {
    case 32801:
    case 33077:
    case 32826:
    case 32820:
        return true;
    default:
        return false;
    }
}

// The input context holds an element whose current object belongs to it.
bool EditBildHatElement(CEingabeKontext* kontext) {
    return kontext != nullptr && kontext->GetBlock() != nullptr &&
           kontext->GetCurrentObject() != nullptr && kontext->IsObjectInBlock();
}

void EditBildZeigeLeerlauf() {
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
}

// The picture of the contrast, colour and colour-reduction rows: the only
// one, else at the picture level the one marked block.
CBildBaustein* EditBildDerZeile(CEdit_View& view) {
    CBausteinList* bilder = view.GetVorlagebilder();
    if (bilder != nullptr && bilder->GetCount() == 1) {
        return dynamic_cast<CBildBaustein*>(bilder->GetHead());
    }
    CBausteinList* markiert = view.GetMarkierteBausteine();
    if (view.GetEditLevel() == kEbeneVorlagebilder && markiert != nullptr &&
        markiert->GetCount() == 1) {
        return dynamic_cast<CBildBaustein*>(markiert->GetHead());
    }
    return nullptr;
}

}  // namespace

// ---- bringing a picture in

void CEdit_View::OnVorlagebildLaden() {
    SetBearbeitungsart(kArtKeine);
    CPictureFileDialog dialog(AfxGetMainWnd());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    if (CWnd* main = AfxGetMainWnd()) {
        main->UpdateWindow();
    }
    const BYTE einbetten = dialog.GetSaveInDesign() != 0 ? 1 : 0;
    const BYTE reduzieren = dialog.GetReduceColors() != 0 ? 1 : 0;
    ExecuteCommand(new BildLadenCommand(dialog.GetPathName(), einbetten, reduzieren));
    // The digitizing wizard starts on the new picture once this command is done.
    PostMessage(WM_COMMAND, kCmdKivoBild, 0);
}

void CEdit_View::OnVorlagebildScannen() {
    SetBearbeitungsart(kArtKeine);
    if (!LoadSourceManager(m_hWnd)) {
        return;
    }
    if (!IsSourceSelected() && !ChooseSource()) {
        return;
    }
    StartAcquire(-1);
}

void CEdit_View::ReceiveImage(HANDLE hDib, const TW_IMAGEINFO&) {
    // The link frees the block when this returns: the command keeps a copy.
    const void* gepackt = ::GlobalLock(hDib);
    const size_t groesse = ::GlobalSize(hDib);
    CDibImage bild;
    const BOOL gelesen = gepackt != nullptr && bild.LoadPackedDib(gepackt, groesse);
    if (gepackt != nullptr) {
        ::GlobalUnlock(hDib);
    }
    if (gelesen) {
        ExecuteCommand(new BildScannenCommand(bild));
    }
}

// ---- tracing

bool CEdit_View::IsVektorisierenMoeglich(bool withElement) {
    CBausteinList* bilder = GetVorlagebilder();
    if (bilder == nullptr || bilder->IsEmpty()) {
        return false;
    }
    if (IsZeichnungsModus(false)) {
        return true;
    }
    if (!IsKoordinatenModus(false)) {
        return false;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    return EditBildIstKonturEingabe(kontext) && (!withElement || EditBildHatElement(kontext));
}

void CEdit_View::OnVektorisierenUmschalten() {
    if (m_nBearbeitungsart == kArtVektorisieren && !m_Ergebnislinien.IsEmpty()) {
        const int antwort = AfxMessageBox(kFrageKonturenVerwenden, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (antwort == IDCANCEL) {
            return;
        }
        if (antwort == IDYES) {
            OnKonturenVerwenden();
            return;
        }
        m_Ergebnislinien.DeleteAll();
        InvalidateView();
    }
    if (IsVektorisierenMoeglich(false)) {
        SetBearbeitungsart(m_nBearbeitungsart != kArtVektorisieren ? kArtVektorisieren : kArtKeine);
    } else {
        SetBearbeitungsart(kArtKeine);
    }
    EditBildZeigeLeerlauf();
}

void CEdit_View::OnUpdateVektorisierenUmschalten(CCmdUI* pCmdUI) {
    const bool moeglich = IsVektorisierenMoeglich(IsKoordinatenModus(false) != FALSE);
    pCmdUI->Enable(moeglich);
    pCmdUI->SetCheck(moeglich && m_nBearbeitungsart == kArtVektorisieren ? 1 : 0);
}

int CEdit_View::VektorisiereAnPunkt(const CFloatVect& punkt) {
    if (!IsZeichnungsModus(false) &&
        !(IsKoordinatenModus(false) && EditBildIstKonturEingabe(GetEingabeKontext()))) {
        return 1;
    }
    CBausteinList* bilder = GetVorlagebilder();
    CNeedleSet alle;
    alle.SetAll();
    CBildBaustein* bild = nullptr;
    for (POSITION pos = bilder != nullptr ? bilder->GetHeadPosition() : nullptr; pos != nullptr;) {
        CBaustein* block = bilder->GetNextBaustein(pos);
        if (block->HitTest(punkt, alle) != 0) {
            bild = dynamic_cast<CBildBaustein*>(block);
            break;
        }
    }
    if (bild == nullptr) {
        return 1;
    }
    const bool hatteLinien = !m_Ergebnislinien.IsEmpty();
    m_Ergebnislinien.DeleteAll();
    const bool getroffen = bild->AutoTrace(punkt, m_Ergebnislinien);
    if (getroffen || hatteLinien) {
        InvalidateView();
        EditBildZeigeLeerlauf();
        m_LetzterKlick = punkt;
    }
    return 1;
}

void CEdit_View::OnVektorNeuBerechnen() {
    if (m_nBearbeitungsart == kArtVektorisieren) {
        VektorisiereAnPunkt(m_LetzterKlick);
    }
}

void CEdit_View::OnVektorFensterZu() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->OnDialogDone(this, 0);
    }
}

void CEdit_View::OnKonturenVerwenden() {
    if (m_Ergebnislinien.IsEmpty()) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    if (IsKoordinatenModus(false) && EditBildHatElement(kontext) &&
        EditBildIstKonturEingabe(kontext)) {
        ExecuteCommand(new VektorisierenCommand(true, 1));
    } else if (IsZeichnungsModus(false)) {
        ExecuteCommand(new LinieVektorisierenCommand());
    }
}

void CEdit_View::OnTeilkonturVerwenden() {
    InvalidateView();
    m_TempZeichnung.DeleteAll();
    for (POSITION pos = m_Ergebnislinien.GetHeadPosition(); pos != nullptr;) {
        m_TempZeichnung.AddTail(m_Ergebnislinien.GetNextBaustein(pos)->Clone());
    }
    // Line use picks among the traced contours from now on.
    SetBearbeitungsart(kArtLinieVerwenden);
    if (m_TempZeichnung.GetCount() == 1) {
        // The only contour is picked already.
        m_Ergebnislinien.AddTail(m_TempZeichnung.GetBaustein(m_TempZeichnung.GetHeadPosition())->Clone());
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->SetAktion(g_nAktion, 1, 0);
            EditBildZeigeLeerlauf();
            tool->SetCursor(this);
        }
    }
}

// ---- automatic digitizing, properties, colours

void CEdit_View::OnKivoBild() {
    SetBearbeitungsart(kArtKeine);
    if (ExecuteCommand(new KivoBildCommand())) {
        // The new stitches are seen without their coordinates.
        m_nKoordAnzeige &= ~kKoordinatenSichtbar;
        InvalidateView();
    }
}

void CEdit_View::OnUpdateGewaehltesBild(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FindeVorlagebild(nullptr) != nullptr);
}

void CEdit_View::OnBildEigenschaften() {
    SetBearbeitungsart(kArtKeine);
    CBildBaustein* bild = FindeVorlagebild(nullptr);
    if (bild == nullptr) {
        return;
    }
    CVorlagebildDlg dialog(this);
    dialog.m_strPath = bild->GetFileName();
    dialog.m_bSaveInDesign = bild->IsEmbedded() ? 1 : 0;
    dialog.m_bReadOnly = bild->IsFromImage() ? 1 : 0;
    dialog.m_bReduceColors = bild->IsReduced() ? 1 : 0;
    if (bild->GetOriginalImage() != nullptr && bild->GetOriginalImage()->IsValid()) {
        dialog.m_preview.SetImageCopy(*bild->GetOriginalImage());
    }
    if (dialog.DoModal() == IDOK) {
        if (dialog.m_bChanged != 0) {
            SetModifiedFlag(TRUE);
        }
        if (!bild->IsFromImage()) {
            bild->SetDatei(dialog.m_strPath, dialog.m_bSaveInDesign != 0);
            CDibImage* geladen = dialog.m_preview.GetImage();
            if (dialog.m_bChanged != 0 && geladen != nullptr && geladen->IsValid()) {
                bild->SetSourceImage(*geladen);
            }
        }
        BroadcastUpdate(this, kHinweisEinBaustein, bild);
    }
    InvalidateView();
}

void CEdit_View::OnAuf256Farben() {
    CBildBaustein* bild = EditBildDerZeile(*this);
    if (bild != nullptr && !bild->IsIndexedColor()) {
        ExecuteCommand(new Bild256FarbenCommand());
    }
}

void CEdit_View::OnUpdateAuf256Farben(CCmdUI* pCmdUI) {
    CBildBaustein* bild = EditBildDerZeile(*this);
    pCmdUI->Enable(bild != nullptr && !bild->IsIndexedColor());
}

// ---- the picture rows of the block commands

void CEdit_View::OnVorlagebildModus() {
    SetBearbeitungsart(kArtKeine);
    CBausteinList* bilder = GetVorlagebilder();
    if (GetEditLevel() != kEbeneVorlagebilder && bilder != nullptr && !bilder->IsEmpty()) {
        SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
        DeselectBaustein(nullptr);
        InvalidateView();
        m_bVorlagebilderAnzeigen = TRUE;
    }
}

void CEdit_View::OnUpdateVorlagebildModus(CCmdUI* pCmdUI) {
    CBausteinList* bilder = GetVorlagebilder();
    if (bilder == nullptr || bilder->IsEmpty()) {
        if (GetEditLevel() == kEbeneVorlagebilder) {
            // The last picture went: the level goes back to the design.
            if (CMausWerkzeug* tool = GetCurrentTool()) {
                tool->Cancel(this);
            }
            m_nEditLevel = kEbeneBausteine;
        }
        pCmdUI->Enable(FALSE);
    } else {
        pCmdUI->Enable(TRUE);
    }
    pCmdUI->SetCheck(
        GetAnsichtZustand().toolCmd == kWerkzeugBaustein && GetEditLevel() == kEbeneVorlagebilder ? 1
                                                                                                  : 0);
}

void CEdit_View::OnVorlagebildAnzeigen() {
    m_bVorlagebilderAnzeigen = m_bVorlagebilderAnzeigen ? FALSE : TRUE;
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CEdit_View::OnUpdateVorlagebildAnzeigen(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bVorlagebilderAnzeigen ? 1 : 0);
}

void CEdit_View::OnKontrast() {
    ExecuteCommand(new BildKontrastCommand());
}

void CEdit_View::OnUpdateKontrast(CCmdUI* pCmdUI) {
    pCmdUI->Enable(EditBildDerZeile(*this) != nullptr);
}

void CEdit_View::OnFarbenAusblenden() {
    SetBearbeitungsart(kArtKeine);
    CBildBaustein* bild = EditBildDerZeile(*this);
    if (bild != nullptr && bild->IsIndexedColor()) {
        ExecuteCommand(new BildFarbenAusblendenCommand());
    }
}

void CEdit_View::OnUpdateFarbenAusblenden(CCmdUI* pCmdUI) {
    CBildBaustein* bild = EditBildDerZeile(*this);
    pCmdUI->Enable(bild != nullptr && bild->IsIndexedColor());
}

void CEdit_View::OnBildSkalieren() {
    SetBearbeitungsart(kArtKeine);
    if (IsBausteinModus(false) && GetEditLevel() == kEbeneVorlagebilder &&
        m_Markiert.GetCount() == 1) {
        ExecuteCommand(new BildSkalierenCommand());
    }
}

void CEdit_View::OnUpdateBildSkalieren(CCmdUI* pCmdUI) {
    // Shared state 8: a tool drag is running.
    pCmdUI->Enable(IsBausteinModus(false) && GetEditLevel() == kEbeneVorlagebilder &&
                   m_Markiert.GetCount() == 1 && g_nAktion != 8);
}
