/*
 * Lets the user match two drawn millimetre scales to a ruler and stores the screen size that
 * follows. Each scroll position is a scale in pixels per metre, and boxes and bars are converted
 * into each other with the screen's pixel count. Typing goes through SyncFromEdits, which sets
 * both bars and rewrites both boxes, while Scroll changes one bar and its box. Both then
 * invalidate the scale areas and refresh the size text, and OnPaint redraws from the bar
 * positions. Nothing reaches the profile before OK.
 */
#include "views/kalibrierung/MonitorSkalierungDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "controls/ControlNotices.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "views/zoom/ZoomWerte.h"

namespace {

constexpr int kZeilen = 20;       // line step of the scroll bars
constexpr int kSeite = 400;       // page step
constexpr UINT kLetzterCode = 5;  // SB_THUMBTRACK; later codes are ignored
constexpr COLORREF kGrund = 0xC0C0C0;
// A negative height asks for the character height instead of the cell height.
constexpr int kSchriftHoehe = -9;
// Font angles count in tenths of a degree, so this is a quarter turn anticlockwise.
constexpr int kDrehungLinks = 900;
constexpr int kZentimeterStrich = 15;
constexpr int kHalbStrich = 10;
constexpr int kMillimeterStrich = 5;
constexpr int kRand = 2;
constexpr double kZoomOhneWert = 5.0;
// The coordinate budget is in design units (0.1 mm); the text shows mm.
constexpr double kEinheitenProMillimeter = 10.0;

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const StringResource kTexte[] = {
    {IDS_MS_GROESSE, "Mustergr\xF6sse bis\n%.1f x %.1f mm m\xF6glich"},
};

}  // namespace

void AddKalibrierungResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    ui::AddDialogResource(
        program, IDD_MONITOR_SKALIERUNG,
        {"Abmessungen einstellen",
         kModal,
         0,
         0,
         300,
         236,
         "MS Sans Serif",
         8,
         {{IDC_MS_BILDSCHIRM, "BUTTON", BS_GROUPBOX, "Bildschirm", 7, 7, 130, 48},
          {-1, "STATIC", SS_LEFT, "Breite:", 13, 20, 40, 8},
          {IDC_MS_BREITE, "EDIT", kEdit, "", 60, 18, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 104, 20, 20, 8},
          {-1, "STATIC", SS_LEFT, "H\xF6he:", 13, 37, 40, 8},
          {IDC_MS_HOEHE, "EDIT", kEdit, "", 60, 35, 40, 12},
          {-1, "STATIC", SS_LEFT, "mm", 104, 37, 20, 8},
          {-1, "BUTTON", BS_GROUPBOX, "Zoomfaktor", 143, 7, 94, 50},
          {-1, "STATIC", SS_LEFT, "Maximal :", 149, 20, 36, 8},
          {IDC_MS_MAXZOOM, "EDIT", kEdit, "", 188, 18, 30, 12},
          {IDC_MS_GROESSE, "STATIC", SS_LEFT, "", 149, 33, 82, 21},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 243, 7, 50, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 243, 25, 50, 14},
          {IDC_MS_SKALA_H, "BUTTON", BS_GROUPBOX, "", 7, 60, 250, 40},
          {IDC_MS_SCROLL_H, "SCROLLBAR", SBS_HORZ | WS_TABSTOP, "", 7, 102, 250, 10},
          {IDC_MS_SKALA_V, "BUTTON", BS_GROUPBOX, "", 7, 116, 60, 113},
          {IDC_MS_SCROLL_V, "SCROLLBAR", SBS_VERT | WS_TABSTOP, "", 70, 116, 10, 113}}});
}

BEGIN_MESSAGE_MAP(CMonitorSkalierungDlg, CDialog)
ON_WM_PAINT()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_MESSAGE(UM_CTRL_ESCAPE, &CMonitorSkalierungDlg::OnBoxEscape)
ON_MESSAGE(UM_CTRL_ENTER, &CMonitorSkalierungDlg::OnBoxSync)
ON_MESSAGE(UM_CTRL_FOCUS_LOST, &CMonitorSkalierungDlg::OnBoxSync)
END_MESSAGE_MAP()

CMonitorSkalierungDlg::CMonitorSkalierungDlg(CWnd* parent)
    : CDialog(IDD_MONITOR_SKALIERUNG, parent), m_Werte(LadeKalibrierung()) {
    // The template has to be registered before the dialog window is created from it.
    AddKalibrierungResources();
}

int CMonitorSkalierungDlg::PositionFuer(int pixel, int millimeter) {
    if (millimeter == 0) {
        return kMinPosition;
    }
    // Pixels per millimetre times 1000, rounded by MulDiv, which also keeps the product from
    // overflowing an int. 1920 pixels on 480 mm give 4000. On 260 mm they give 7385, which is cut
    // to 5000.
    const int v = MulDiv(pixel, 1000, millimeter);
    return std::clamp(v, kMinPosition, kMaxPosition);
}

BOOL CMonitorSkalierungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // The pixel counts come first because SyncFromEdits, called below, computes both positions and
    // both sizes from them.
    m_nBildschirmX = GetSystemMetrics(SM_CXSCREEN);
    m_nBildschirmY = GetSystemMetrics(SM_CYSCREEN);
    m_Breite.SubclassDlgItem(IDC_MS_BREITE, this);
    m_Hoehe.SubclassDlgItem(IDC_MS_HOEHE, this);
    m_MaxZoom.SubclassDlgItem(IDC_MS_MAXZOOM, this);
    m_Abbrechen.SubclassDlgItem(IDCANCEL, this);
    m_ScrollH.SubclassDlgItem(IDC_MS_SCROLL_H, this);
    m_ScrollV.SubclassDlgItem(IDC_MS_SCROLL_V, this);
    // The ranges are set before any position, since a scroll bar limits a position to its current
    // range.
    m_ScrollH.SetScrollRange(kMinPosition, kMaxPosition, FALSE);
    m_ScrollV.SetScrollRange(kMinPosition, kMaxPosition, FALSE);

    const double absMax = zoomwerte::GetAbsMaxZoom();
    m_Breite.SetParams(4, 0, 0, 10000, TRUE, FALSE);
    m_Hoehe.SetParams(4, 0, 0, 10000, TRUE, FALSE);
    m_MaxZoom.SetParams(absMax > 99 ? 3 : 2, 0, 1, absMax, TRUE, FALSE);
    m_Breite.SetValue(m_Werte.breite);
    m_Hoehe.SetValue(m_Werte.hoehe);
    m_MaxZoom.SetValue(m_Werte.maxZoom);

    // The scales lie inside their group boxes.
    GetDlgItem(IDC_MS_SKALA_H)->GetWindowRect(&m_SkalaH);
    // GetWindowRect delivers screen coordinates, while painting and invalidating use client
    // coordinates.
    ScreenToClient(&m_SkalaH);
    m_SkalaH.DeflateRect(kRand, kRand);
    m_SkalaH.top -= 5;
    GetDlgItem(IDC_MS_SKALA_V)->GetWindowRect(&m_SkalaV);
    ScreenToClient(&m_SkalaV);
    m_SkalaV.DeflateRect(kRand, kRand);
    m_SkalaV.top += 10;

    // Run once at the start, so that the bars leave their initial position and loaded sizes
    // outside the bars' range are adjusted like typed ones.
    SyncFromEdits();
    m_Breite.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager choose the control.
    return FALSE;
}

// The bars from the boxes, then the boxes from the bars, so a typed value
// becomes the nearest one a scroll position gives.
void CMonitorSkalierungDlg::SyncFromEdits() {
    // A size of 0 goes to position 1000, so on a screen 1920 pixels wide the width box then shows
    // 1920 mm.
    const int h = PositionFuer(m_nBildschirmX, m_Breite.GetInt());
    const int v = PositionFuer(m_nBildschirmY, m_Hoehe.GetInt());
    m_ScrollH.SetScrollPos(h);
    m_ScrollV.SetScrollPos(v);
    // The positions are clamped to 1000 or more, so neither division meets a zero. With 1920
    // pixels the width box cannot go below 384 mm, which belongs to position 5000.
    m_Breite.SetValue(MulDiv(m_nBildschirmX, 1000, h));
    m_Hoehe.SetValue(MulDiv(m_nBildschirmY, 1000, v));
    InvalidateRect(&m_SkalaH, FALSE);
    InvalidateRect(&m_SkalaV, FALSE);
    UpdateSizeText();
}

// Estimates the largest design size from the boxes as they stand, without saving. The coordinate
// budget in millimetres is divided by pixels per centimetre times zoom, so a higher zoom or a
// finer screen lowers the result.
void CMonitorSkalierungDlg::UpdateSizeText() {
    const int breite = m_Breite.GetInt();
    const int hoehe = m_Hoehe.GetInt();
    // The integer division happens before the conversion to double, so the value is truncated just
    // as in PixelProZentimeter: 19200 / 500 counts as 38, not 38.4.
    const double cx = breite == 0 ? 30.0 : double(m_nBildschirmX * 10 / breite);
    const double cy = hoehe == 0 ? 30.0 : double(m_nBildschirmY * 10 / hoehe);
    double z = m_MaxZoom.GetDouble();
    // Zero is tested before the clamp, otherwise it would count as zoom 1 instead of 5.
    z = z == 0 ? kZoomOhneWert : std::clamp(z, 1.0, zoomwerte::GetAbsMaxZoom());
    const double b = zoomwerte::GetKoordinatenBudget() / kEinheitenProMillimeter;
    char format[96] = "";
    // A replacement for this string has to keep two floating-point conversions, width first and
    // height second, because it is used directly as the format.
    LoadString(gdi::ModuleHandle(gdi::kProgramModule), IDS_MS_GROESSE, format, sizeof format);
    char text[160];
    // A calibration of 0 (a width above ten times the pixels) counts as 30.
    std::snprintf(text, sizeof text, format, b / ((cx < 1 ? 30 : cx) * z),
                  b / (z * (cy < 1 ? 30 : cy)));
    SetDlgItemText(IDC_MS_GROESSE, text);
}

// Moves one bar and derives only that direction's box from it. The other box keeps its value,
// which a full SyncFromEdits might round anew.
void CMonitorSkalierungDlg::Scroll(bool horizontal, UINT code, UINT pos) {
    // SB_ENDSCROLL arrives after each scroll action and carries no position. Without this check it
    // would reach the default branch and throw the bar to its minimum.
    if (code > kLetzterCode) {
        return;
    }
    CScrollBar& bar = horizontal ? m_ScrollH : m_ScrollV;
    const int alt = bar.GetScrollPos();
    int neu = alt;
    switch (code) {
        case SB_LINELEFT:
            neu = alt - kZeilen;
            break;
        case SB_LINERIGHT:
            neu = alt + kZeilen;
            break;
        case SB_PAGELEFT:
            neu = alt - kSeite;
            break;
        case SB_PAGERIGHT:
            neu = alt + kSeite;
            break;
        default:
            // Left over here are SB_THUMBPOSITION and SB_THUMBTRACK, the two codes whose pos is
            // meaningful.
            neu = int(pos);
            break;
    }
    neu = std::clamp(neu, kMinPosition, kMaxPosition);
    // At either end of the range, or on a repeated thumb message, nothing changes and no repaint
    // is needed.
    if (neu == alt) {
        return;
    }
    bar.SetScrollPos(neu);
    if (horizontal) {
        m_Breite.SetValue(MulDiv(m_nBildschirmX, 1000, neu));
        // Marks and figures stand at the lower edge of the horizontal scale, so its top strip is
        // plain ground and can stay as it is.
        CRect unten = m_SkalaH;
        unten.top += 15;
        InvalidateRect(&unten, FALSE);
    } else {
        m_Hoehe.SetValue(MulDiv(m_nBildschirmY, 1000, neu));
        InvalidateRect(&m_SkalaV, FALSE);
    }
    UpdateSizeText();
}

void CMonitorSkalierungDlg::OnHScroll(UINT code, UINT pos, CScrollBar* /*bar*/) {
    Scroll(true, code, pos);
}

void CMonitorSkalierungDlg::OnVScroll(UINT code, UINT pos, CScrollBar* /*bar*/) {
    Scroll(false, code, pos);
}

LRESULT CMonitorSkalierungDlg::OnBoxEscape(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    // Leaves without touching m_Werte or the profile.
    EndDialog(IDCANCEL);
    return 0;
}

LRESULT CMonitorSkalierungDlg::OnBoxSync(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    SyncFromEdits();
    return 0;
}

// Reads the live bar, so a scale drawn after a move shows the new position even before OK.
int CMonitorSkalierungDlg::GetPosition(bool horizontal) const {
    return (horizontal ? m_ScrollH : m_ScrollV).GetScrollPos();
}

// Millimetre, half-centimetre and labelled centimetre marks, pixel by
// pixel at the scroll bar's pixels per millimetre; fine marks only where
// they stay apart.
void CMonitorSkalierungDlg::ZeichneSkala(CDC* dc, CSize size, bool horizontal) const {
    const CRect r(0, 0, size.cx, size.cy);
    dc->FillSolidRect(&r, kGrund);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* altPen = dc->SelectObject(&pen);
    CFont font;
    font.CreateFont(kSchriftHoehe, 0, horizontal ? 0 : kDrehungLinks,
                    horizontal ? 0 : kDrehungLinks, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                    VARIABLE_PITCH | FF_SWISS, "Arial");
    CFont* altFont = dc->SelectObject(&font);
    dc->SetBkColor(kGrund);
    dc->SetTextAlign(horizontal ? (TA_BOTTOM | TA_CENTER) : TA_BOTTOM);
    const int halbeTexthoehe = dc->GetTextExtent("8").cy / 2;
    // Pixels per millimetre: position 3780 gives 3.78. The value is a divisor below and therefore
    // must not be 0, which the bar's minimum of 1000 ensures once OnInitDialog has set the range.
    const double g = GetPosition(horizontal) * 0.001;
    const int laenge = horizontal ? size.cx : size.cy;
    // Horizontal marks grow upwards from the bottom row, vertical ones to the right from the left
    // column.
    const int basis = horizontal ? size.cy - 1 : 0;
    const int richtung = horizontal ? -1 : 1;
    // The next centimetre, half-centimetre and millimetre mark still due, in millimetres from the
    // scale's start.
    double c10 = 0;
    double c5 = 5;
    double c1 = 1;
    auto strich = [&](int i, int l) {
        if (horizontal) {
            dc->MoveTo(i, basis);
            dc->LineTo(i, basis + richtung * l);
        } else {
            dc->MoveTo(basis, i);
            dc->LineTo(basis + l, i);
        }
    };
    // A pixel gets at most one mark, the coarsest one due, and drawing it moves the finer
    // thresholds past it. At 3 pixels per millimetre, pixel 3 gets a short mark, pixel 15 the half
    // mark in place of the fifth short one, and pixel 30 the long mark labelled 1.
    for (int n = 0; n < laenge; ++n) {
        const double m = n / g;
        if (m >= c10) {
            strich(n, kZentimeterStrich);
            char text[16];
            std::snprintf(text, sizeof text, "%d", int(std::lround(c10 / 10)));
            if (horizontal) {
                dc->TextOut(c10 == 0 ? n + 1 : n, basis - kZentimeterStrich - 1, text);
            } else {
                dc->TextOut(basis + kZentimeterStrich + 1, n + halbeTexthoehe, text);
            }
            c5 = c10 + 5;
            c1 = c10 + 1;
            c10 += 10;
        } else if (g >= 1 && m >= c5) {
            strich(n, kHalbStrich);
            c1 = c5 + 1;
            c5 += 10;
        } else if (g >= 2 && m >= c1) {
            strich(n, kMillimeterStrich);
            c1 += 1;
        }
    }
    // The old font and pen go back before the local ones are destroyed, as GDI objects must not be
    // deleted while selected.
    dc->SelectObject(altFont);
    dc->SelectObject(altPen);
}

// Each scale is composed in a memory bitmap and copied in one step, which avoids flicker while a
// bar is dragged. That is also why the invalidations ask for no background erase.
void CMonitorSkalierungDlg::OnPaint() {
    CPaintDC paint(this);
    for (const bool horizontal : {true, false}) {
        const CRect& ziel = horizontal ? m_SkalaH : m_SkalaV;
        if (ziel.IsRectEmpty()) {
            continue;
        }
        CDC speicher;
        CBitmap bild;
        if (!speicher.CreateCompatibleDC(&paint) ||
            !bild.CreateCompatibleBitmap(&paint, ziel.Width(), ziel.Height())) {
            // If the memory context or bitmap cannot be created, only this scale is left out.
            continue;
        }
        CBitmap* alt = speicher.SelectObject(&bild);
        ZeichneSkala(&speicher, ziel.Size(), horizontal);
        paint.BitBlt(ziel.left, ziel.top, ziel.Width(), ziel.Height(), &speicher, 0, 0, SRCCOPY);
        // Deselects the bitmap, which is destroyed before its context because it was declared
        // later.
        speicher.SelectObject(alt);
    }
}

void CMonitorSkalierungDlg::OnOK() {
    m_Werte.breite = m_Breite.GetInt();
    m_Werte.hoehe = m_Hoehe.GetInt();
    m_Werte.maxZoom = m_MaxZoom.GetDouble();
    // The profile has to be written before the dialog ends, because BearbeiteKalibrierung then
    // lets ApplyCalibration read it again.
    SpeichereKalibrierung(m_Werte);
    CDialog::OnOK();
}

BOOL BearbeiteKalibrierung(CWnd* parent) {
    CMonitorSkalierungDlg dlg(parent);
    // On any result but IDOK the right side is not evaluated, so a cancelled dialog returns FALSE
    // and leaves the shared calibration alone.
    return dlg.DoModal() == IDOK && ApplyCalibration();
}
