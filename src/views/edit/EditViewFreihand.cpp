// Freehand input of the design view: the cursor positions of a stroke are
// collected while the button is held, shown as they come, and on release
// thinned, smoothed and input as the points of a drawing line or of the
// element being punched. A stroke too short in time or length is a click.

#include <cmath>
#include <vector>

#include "document/EditDoc.h"
#include "geometry/ContourAnalysis.h"
#include "model/EingabeKontext.h"
#include "model/FreihandEinstellungen.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"

namespace {

// Every stroke point is a curve point of a freehand line.
constexpr WORD kFreihandArt = 0x402;
// Positions closer than this to the last one add nothing.
constexpr double kFreihandNaehe = 1.0;
// The corner parameter of the smoothing; no final loop pass.
constexpr double kFreihandEckParameter = 10.0;
constexpr double kFreihandSchleifen = -1.0;
constexpr UINT kFreihandManuell = 32865;
constexpr UINT kFreihandPaarweise = 32798;
constexpr UINT kFreihandGegliedert = 33077;

double FreihandAbstand(const CSFloatVect& a, const CSFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Half away from zero, as the stroke's points become device points.
int FreihandRunde(float v) {
    return int(v < 0 ? std::ceil(v - 0.5f) : std::floor(v + 0.5f));
}

}  // namespace

BOOL CEdit_View::CanFreihand() {
    if (IsZeichnungsModus(false)) {
        return GetHelplineEditor().IsShapeKind() ? FALSE : TRUE;
    }
    if (!IsKoordinatenModus(false)) {
        return FALSE;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    const UINT art = kontext == nullptr ? 0 : kontext->GetEingabeArtFeld();
    if (art == kFreihandManuell || art == kFreihandPaarweise) {
        return FALSE;
    }
    if (art == kFreihandGegliedert && GetStichlagenModus() != 0) {
        return FALSE;
    }
    return TRUE;
}

BOOL CEdit_View::IsFreihand() {
    return m_bFreihand != 0 && CanFreihand() ? TRUE : FALSE;
}

BOOL CEdit_View::IsFreihandEingabe() const {
    return const_cast<CEdit_View*>(this)->IsFreihand();
}

void CEdit_View::SetFreihand(BOOL on) {
    m_bFreihand = on ? 1 : 0;
    m_Freihandlinie.RemoveAll();
    // The cross-hair's icon shows the mode; it is drawn anew.
    MeldeFadenkreuzWerkzeug();
    if (m_hWnd != nullptr) {
        InvalidateRect(nullptr, FALSE);
    }
}

BOOL CEdit_View::StartFreihandlinie(const CFloatVect& punkt, bool geschlossen) {
    m_Freihandlinie.RemoveAll();
    m_Freihandlinie.Add(CSFloatVect(punkt, kFreihandArt));
    m_nFreihandStart = GetTickZeit();
    m_bFreihandGeschlossen = geschlossen ? 1 : 0;
    return TRUE;
}

BOOL CEdit_View::AddFreihandpunkt(const CFloatVect& punkt) {
    const CSFloatVect neu(punkt, kFreihandArt);
    const INT_PTR n = m_Freihandlinie.GetSize();
    if (n > 0 && FreihandAbstand(m_Freihandlinie.GetAt(n - 1), neu) < kFreihandNaehe) {
        return TRUE;
    }
    m_Freihandlinie.Add(neu);
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        DrawFreihandlinie(&dc, false);
    }
    return TRUE;
}

void CEdit_View::DrawFreihandlinie(CDC* dc, bool lastOnly) {
    const int n = int(m_Freihandlinie.GetSize());
    if (dc == nullptr || n == 0) {
        return;
    }
    const int erster = lastOnly && n > 2 ? n - 3 : 0;
    std::vector<POINT> punkte;
    punkte.reserve(size_t(n - erster));
    for (int i = erster; i < n; ++i) {
        const CSFloatVect& p = m_Freihandlinie.GetAt(i);
        punkte.push_back(POINT{FreihandRunde(p.x), FreihandRunde(p.y)});
    }
    CPen stift(PS_SOLID, 0, GetKontrastFarbe());
    CPen* alt = dc->SelectObject(&stift);
    dc->Polyline(punkte.data(), int(punkte.size()));
    dc->SelectObject(alt);
}

bool CEdit_View::EndeFreihandlinie() {
    const double zoom = GetZoomFactor() > 0 ? GetZoomFactor() : 1.0;
    const double d1 = GetFreihandPunktabstand() * 10.0 / zoom;
    const double d2 = GetFreihandKurvenglaettung() / zoom;
    const DWORD dauer = DWORD(GetFreihandMindestdauer());

    bool geglaettet = false;
    if (GetTickZeit() - m_nFreihandStart < dauer) {
        // Too quick for a line: only where it began counts.
        while (m_Freihandlinie.GetSize() > 1) {
            m_Freihandlinie.RemoveAt(m_Freihandlinie.GetSize() - 1);
        }
    } else if (m_Freihandlinie.GetSize() > 3) {
        m_Freihandlinie.RemoveNearPoints(kFreihandNaehe);
        for (INT_PTR vorher = m_Freihandlinie.GetSize();;) {
            SimplifyContour(m_Freihandlinie, d1, d2, kFreihandEckParameter, kFreihandSchleifen,
                            nullptr);
            const INT_PTR nachher = m_Freihandlinie.GetSize();
            if (nachher >= vorher) {
                break;
            }
            vorher = nachher;
        }
        geglaettet = true;
    }

    const INT_PTR n = m_Freihandlinie.GetSize();
    const bool linie =
        geglaettet && (n >= 3 || (n == 2 && FreihandAbstand(m_Freihandlinie.GetAt(0),
                                                            m_Freihandlinie.GetAt(1)) > d1));
    if (n == 0) {
        return true;
    }
    const CSFloatVect& erster = m_Freihandlinie.GetAt(0);
    const CFloatVect anfang(erster.x, erster.y);
    if (linie) {
        if (IsZeichnungsModus(false)) {
            if (GetHelplineEditor().GetCurrent() == nullptr) {
                ExecuteCommand(new LinieErstellenCommand(anfang));
                m_Freihandlinie.RemoveAt(0);
            }
            ExecuteCommand(new LinienStrichEinfuegenCommand(m_Freihandlinie));
        } else if (IsKoordinatenModus(false) || IsStichModus(false)) {
            ExecuteCommand(new PunkteEinfuegenCommand(m_Freihandlinie));
            if (IsStichModus(false)) {
                if (CEdit_Doc* doc = GetEditDoc()) {
                    doc->SetModifiedFlag(TRUE);
                }
            }
        }
    } else {
        if (m_bFreihandGeschlossen != 0) {
            m_Freihandlinie.RemoveAll();
            return false;
        }
        if (IsZeichnungsModus(false)) {
            // Without a line in work the click begins one, as a plain click does.
            if (GetHelplineEditor().GetCurrent() == nullptr) {
                ExecuteCommand(new LinieErstellenCommand(anfang));
            } else {
                ExecuteCommand(new LinienPunktEinfuegenCommand(anfang));
            }
        } else if (IsKoordinatenModus(false) || IsStichModus(false)) {
            ExecuteCommand(new PunktEinfuegenCommand(anfang));
        }
    }
    m_Freihandlinie.RemoveAll();
    return true;
}
