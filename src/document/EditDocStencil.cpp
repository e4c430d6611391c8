// The stencil and frame commands of the document: the design's drawing lines
// are the geometry of a stencil (between the design's guide lines) or of a
// monogram frame; saving writes them out, opening makes them the drawing
// lines of the document, whose title then names the editor and the stencil
// or frame.

#include <algorithm>
#include <cstring>

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "document/NamenDialoge.h"
#include "document/StencilDatei.h"
#include "geometry/GeoMath.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "parameters/RahmenLib.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/dialogs/FileDialog.h"

namespace {

constexpr char kStencilTitel[] = "Stencil Editor - ";
constexpr char kRahmenTitel[] = "Rahmen Editor - ";
// The stencil rectangle of a stencil opened without a name.
constexpr int kLeererStencilGroesse = 400;
// Where the design name starts in the file-state area.
constexpr int kDateiZustandNameOffset = 6;

// The name part of an editor title: after the last "-" and the blank after it.
CString NameAusTitel(const CString& titel) {
    const int strich = titel.ReverseFind('-');
    if (strich < 0) {
        return CString();
    }
    CString name = titel.Mid(strich + 1);
    if (!name.IsEmpty() && name[0] == ' ') {
        name = name.Mid(1);
    }
    return name;
}

// The points of every help line of the list, in list order and into groups,
// each line's last point marked as the end of its line.
void SammleStencilPunkte(const CBausteinList& liste, CSVectArray& punkte) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CObject* objekt = liste.GetNext(pos);
        if (auto* gruppe = dynamic_cast<CGruppe*>(objekt)) {
            SammleStencilPunkte(gruppe->GetChildren(), punkte);
            continue;
        }
        auto* linie = dynamic_cast<CHelplineBaustein*>(objekt);
        CSFloatVectArray umriss;
        if (linie == nullptr) {
            continue;
        }
        linie->GetOutline(umriss);
        const int anzahl = umriss.GetSize();
        for (int i = 0; i < anzahl; ++i) {
            CSVect punkt(umriss.GetAt(i));
            if (i == anzahl - 1) {
                punkt.kind |= kStencilLinienEnde;
            }
            punkte.SetAtGrow(punkte.GetSize(), punkt);
        }
    }
}

}  // namespace

BOOL CEdit_Doc::IsStencilSpeicherbar() const {
    return !m_Zeichenlinien.IsEmpty() && m_VerHilfslinien.size() == 2 &&
           m_HorHilfslinien.size() == 2;
}

BOOL CEdit_Doc::IsRahmenSpeicherbar() const {
    if (m_Zeichenlinien.GetCount() != 1) {
        return FALSE;
    }
    CObject* einzige = m_Zeichenlinien.GetHead();
    return dynamic_cast<CGruppe*>(einzige) == nullptr &&
           dynamic_cast<CHelplineBaustein*>(einzige) != nullptr;
}

void CEdit_Doc::OnUpdateStencilSpeichern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsStencilSpeicherbar());
}

void CEdit_Doc::OnUpdateRahmenSpeichern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsRahmenSpeicherbar());
}

void CEdit_Doc::OnStencilSpeichern() {
    if (!IsStencilSpeicherbar()) {
        return;
    }
    CString name = NameAusTitel(GetTitle());
    if (FuehreStencilNameDialog(name) != IDOK) {
        return;
    }
    // The name is a whole file name in the stencil folder: nothing else may
    // be reached through it.
    const CString pfad = JoinPfad(GetPfad(kPfadSchablonen), name);
    if (pfad.IsEmpty()) {
        AfxMessageBox(GetDateiFehlerText(kDateiNichtSchreibbar, name), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SetTitle(CString(kStencilTitel) + name);

    StencilDatei stencil;
    stencil.ecke1 = CPoint(std::min(m_VerHilfslinien[0], m_VerHilfslinien[1]),
                           std::min(m_HorHilfslinien[0], m_HorHilfslinien[1]));
    stencil.ecke2 = CPoint(std::max(m_VerHilfslinien[0], m_VerHilfslinien[1]),
                           std::max(m_HorHilfslinien[0], m_HorHilfslinien[1]));
    SammleStencilPunkte(m_Zeichenlinien, stencil.punkte);
    stencil.BerechneBox();

    CWaitCursor warten;
    CAtomicFile datei;
    if (!datei.Open(pfad, CFile::modeCreate | CFile::modeWrite)) {
        AfxMessageBox(GetDateiFehlerText(kDateiNichtSchreibbar, pfad), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    try {
        CArchive ar(&datei, CArchive::store);
        stencil.Serialize(ar);
        ar.Close();
        datei.Close();
    } catch (const CException&) {
        datei.Abort();
        AfxMessageBox(GetDateiFehlerText(kDateiNichtSchreibbar, pfad), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SetModifiedFlag(FALSE);
}

BOOL CEdit_Doc::LadeStencil(const CString& name) {
    StencilDatei stencil;
    stencil.ecke2 = CPoint(kLeererStencilGroesse, kLeererStencilGroesse);
    if (!name.IsEmpty()) {
        // The whole file is read before the document changes: a damaged or
        // missing stencil leaves it as it was.
        const CString pfad = JoinPfad(GetPfad(kPfadSchablonen), name);
        CFile datei;
        if (pfad.IsEmpty() || !datei.Open(pfad, CFile::modeRead)) {
            AfxMessageBox(GetDateiFehlerText(kDateiNichtLesbar, pfad.IsEmpty() ? name : pfad),
                          MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        try {
            CWaitCursor warten;
            CArchive ar(&datei, CArchive::load);
            stencil.Serialize(ar);
            ar.Close();
        } catch (const CException&) {
            AfxMessageBox(GetDateiFehlerText(kDateiBeschaedigt, pfad), MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    SetTitle(CString(kStencilTitel) + name);
    CWaitCursor warten;
    m_VerHilfslinien = {int(stencil.ecke1.x), int(stencil.ecke2.x)};
    m_HorHilfslinien = {int(stencil.ecke1.y), int(stencil.ecke2.y)};
    stencil.BaueLinien(m_Zeichenlinien);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CEdit_Doc::OnRahmenSpeichern() {
    if (!IsRahmenSpeicherbar()) {
        return;
    }
    CRahmenLib bibliothek;
    RahmenNameWerte werte;
    werte.bibliothek = bibliothek.GetLibName();
    werte.name = NameAusTitel(GetTitle());
    if (GetTitle().ReverseFind('-') < 0) {
        const BYTE* name = m_DateiZustand.data() + kDateiZustandNameOffset;
        werte.name = CString(reinterpret_cast<const char*>(name),
                             int(strnlen(reinterpret_cast<const char*>(name),
                                         m_DateiZustand.size() - kDateiZustandNameOffset)));
    }
    werte.name.TrimRight(' ');
    if (FuehreRahmenNameDialog(werte) != IDOK ||
        !bibliothek.SetRahmenLib(werte.bibliothek, CString())) {
        return;
    }
    auto* linie = static_cast<CHelplineBaustein*>(m_Zeichenlinien.GetHead());
    linie->RecalcExtents();
    CSFloatVectArray punkte;
    linie->GetOutline(punkte);
    if (punkte.GetSize() == 0) {
        return;
    }
    // The frame is stored with its first point at the origin.
    const CFloatVect erster = punkte.GetAt(0);
    CRect rechteck;
    linie->GetBoundRect(rechteck);  // about the line's origin
    const CFloatVect ursprung = linie->GetOrigin();
    rechteck.OffsetRect(RoundToInt(ursprung.x) - RoundToInt(erster.x),
                        RoundToInt(ursprung.y) - RoundToInt(erster.y));
    for (int i = punkte.GetSize() - 1; i >= 0; --i) {
        CSFloatVect& punkt = punkte.ElementAt(i);
        punkt.x -= erster.x;
        punkt.y -= erster.y;
    }
    if (bibliothek.SaveRahmen(werte.name, punkte, rechteck)) {
        SetTitle(CString(kRahmenTitel) + werte.name);
        SetModifiedFlag(FALSE);
    }
}

BOOL CEdit_Doc::LadeRahmen(const CString& bibliothekPfad, const CString& name) {
    SetTitle(CString(kRahmenTitel) + name);
    CWaitCursor warten;
    if (!name.IsEmpty()) {
        // The library is the path's last folder under the frame data folder.
        CString bibliothekName = bibliothekPfad;
        bibliothekName.TrimRight("\\/");
        const int trenner = std::max(bibliothekName.ReverseFind('\\'), bibliothekName.ReverseFind('/'));
        bibliothekName = bibliothekName.Mid(trenner + 1);
        CRahmenLib bibliothek;
        CSFloatVectArray punkte;
        CRect rechteck;
        if (bibliothek.SetRahmenLib(bibliothekName, name) &&
            bibliothek.LoadRahmen(name, punkte, rechteck)) {
            auto* linie = new CHelplineBaustein;
            linie->SetPolyline(punkte);
            linie->ResetTransform();
            m_Zeichenlinien.AddTail(linie);
        }
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CEdit_Doc::OnStencilOeffnen() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    const CString ordner = GetPfad(kPfadSchablonen);
    dialog.m_ofn.lpstrInitialDir = ordner;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    LadeStencil(dialog.GetFileName());
}
