// What the design view's window paint lays over the off-screen bitmap
// (stitch marks, the drawing-line editor's line, the point marks and the
// tool's feedback), and the areas the view shows and hit-tests.

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"

namespace {

// A point mark is a circle this many pixels around its pixel.
constexpr int kPunktMarkeRadius = 4;

FadenkreuzFabrik g_FadenkreuzFabrik = nullptr;

int Gerundet(double wert) {
    return int(std::lround(wert));
}

}  // namespace

void CEdit_View::DrawPunktMarke(CDC* dc, CPoint punkt) {
    if (dc == nullptr) {
        return;
    }
    dc->LPtoDP(&punkt);
    CRect marke(punkt.x, punkt.y, punkt.x + 1, punkt.y + 1);
    marke.InflateRect(kPunktMarkeRadius, kPunktMarkeRadius);
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    if (dc->RectVisible(&marke)) {
        dc->Ellipse(&marke);
    }
    dc->RestoreDC(gespeichert);
}

void CEdit_View::ZeichneUeberlagerungen(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    // Stitch marks: the function symbols of the shown needles.
    if (m_bMarkierungen) {
        if (CBausteinList* liste = GetStickreihenfolge()) {
            const CNeedleSet nadeln =
                GetEingabeKontext() != nullptr ? GetEingabeKontext()->m_Nadeln : CNeedleSet();
            liste->DrawFunctionSymbols(dc, nadeln, int(m_nMarkierungen));
        }
    }
    if (m_bStartEndMarke) {
        doc->AktualisiereStartEnde();
        DrawStartEndMarke(dc);
    }
    // The line being edited is not in the bitmap in drawing mode.
    if (GetAnsichtZustand().toolCmd == kWerkzeugZeichnung) {
        GetHelplineEditor().DrawEditing(dc);
    }
    if (m_nBearbeitungsart == kArtLinieVerwenden) {
        if (CBausteinList* linien = GetZeichnung(); linien != nullptr && !linien->IsEmpty()) {
            for (POSITION pos = linien->GetHeadPosition(); pos != nullptr;) {
                linien->GetNextBaustein(pos)->DrawHelpline(dc, GetLinienfarbeInaktiv(), 0, 0);
            }
        }
    }
    DrawEingabeMarken(dc);
    if (CMausWerkzeug* werkzeug = GetCurrentTool()) {
        werkzeug->Draw(this, dc);
    }
}

// The two point marks of a line being taken over: with the paint's other
// overlays, and again over the tool's rubber band, which may cross them.
void CEdit_View::DrawEingabeMarken(CDC* dc) {
    if (dc == nullptr || (m_bStartpunktGesetzt == 0 && m_bEndpunktGesetzt == 0)) {
        return;
    }
    CPen stift(PS_SOLID, 1, GetLinienfarbeAktiv());
    CBrush pinsel(GetLinienfarbeAktiv());
    CPen* alterStift = dc->SelectObject(&stift);
    CBrush* alterPinsel = dc->SelectObject(&pinsel);
    if (m_bStartpunktGesetzt) {
        DrawPunktMarke(dc, CPoint(Gerundet(m_Startpunkt.x), Gerundet(m_Startpunkt.y)));
    }
    if (m_bEndpunktGesetzt) {
        DrawPunktMarke(dc, CPoint(Gerundet(m_Endpunkt.x), Gerundet(m_Endpunkt.y)));
    }
    dc->SelectObject(alterPinsel);
    dc->SelectObject(alterStift);
}

void CEdit_View::SetPunktMarke(bool ende, const CFloatVect* punkt) {
    BYTE& gesetzt = ende ? m_bEndpunktGesetzt : m_bStartpunktGesetzt;
    CFloatVect& marke = ende ? m_Endpunkt : m_Startpunkt;
    gesetzt = punkt != nullptr ? 1 : 0;
    if (punkt != nullptr) {
        marke = *punkt;
    }
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
}

void CEdit_View::GetVisibleRect(CRect* rect) {
    const int werkzeug = GetAnsichtZustand().toolCmd;
    CEingabeKontext* eingabe = GetEingabeKontext();
    if ((werkzeug == kWerkzeugStich || werkzeug == kWerkzeugKoordinaten) && eingabe != nullptr &&
        eingabe->GetBlock() != nullptr && eingabe->GetCurrentObject() != nullptr) {
        CFloatVect stich;
        eingabe->GetCurrentObject()->GetStichPos(eingabe, &stich, TRUE);
        stich = stich + eingabe->GetBlock()->GetOrigin();
        rect->SetRect(Gerundet(stich.x), Gerundet(stich.y), Gerundet(stich.x) + 1,
                      Gerundet(stich.y) + 1);
        return;
    }
    if (werkzeug == kWerkzeugBaustein && !m_Markiert.IsEmpty()) {
        m_Markiert.GetBoundRect(*rect, false);
        return;
    }
    if (werkzeug == kWerkzeugText) {
        CFloatVect caret;
        if (CTextController* text = GetTextController();
            text != nullptr && text->GetCaretPos(caret)) {
            rect->SetRect(Gerundet(caret.x), Gerundet(caret.y), Gerundet(caret.x) + 1,
                          Gerundet(caret.y) + 1);
            return;
        }
    }
    CVuqView::GetVisibleRect(rect);
}

// ---- the cross-hair -------------------------------------------------------

void CEdit_View::SetFadenkreuzFabrik(FadenkreuzFabrik fabrik) {
    g_FadenkreuzFabrik = fabrik;
}

void CEdit_View::ErzeugeFadenkreuz() {
    if (g_FadenkreuzFabrik == nullptr) {
        return;
    }
    m_pFadenkreuz = g_FadenkreuzFabrik();
    if (m_pFadenkreuz) {
        m_pFadenkreuz->SetWindow(this);
        m_pFadenkreuz->SetEnabled(m_bFadenkreuz);
        // Drawn once the pointer is over the view.
        m_pFadenkreuz->SetShown(0);
        MeldeFadenkreuzWerkzeug();
    }
}

void CEdit_View::DrawFadenkreuz(CDC* dc) {
    if (m_pFadenkreuz && !IsZoomTool()) {
        m_pFadenkreuz->Draw(dc);
    }
}

// The cross-hair's icons: the tablet while it delivers, the measuring tool.
BOOL CEdit_View::IsTablettEingabe() const {
    return m_bTablettVerwenden && m_pTablett && m_pTablett->GetState() != 0 ? TRUE : FALSE;
}

BOOL CEdit_View::IsLaengeMessen() const {
    return m_nBearbeitungsart == kArtLaengenmessung ? TRUE : FALSE;
}

void CEdit_View::MeldeFadenkreuzWerkzeug() {
    if (!m_pFadenkreuz) {
        return;
    }
    // The playing stitch-out is no tool of the mouse.
    if (m_pStickAblauf) {
        m_pFadenkreuz->SetTool(0);
        return;
    }
    m_pFadenkreuz->SetTool(m_nBearbeitungsart == kArtLaengenmessung ? kWerkzeugLaengenmessung
                                                                    : m_nToolCmd);
}
