/*
 * Lets the user enter size, rotation, tilt and offset, and previews the result on a small figure.
 * Each size exists twice, as a percentage and in millimetres, tied together by a base size at 100
 * %; typing in one edit rewrites the other through the EN_CHANGE handlers. DoDataExchange derives
 * that base when loading, and when saving it limits and cuts the values. While it runs,
 * m_bAustausch silences the handlers. The preview class only stores four numbers and draws the
 * figure from them.
 */
#include "dialogs/transform/DehnenDrehenDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/Transform2D.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"
#include "shell/helpers/StringHelpers.h"
#include "views/basis/VuqView.h"

IMPLEMENT_DYNAMIC(CDehnenDrehenDlg, CDialog)

BEGIN_MESSAGE_MAP(CDehnenDrehenVorschau, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDehnenDrehenDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_DD_DREHWINKEL, &CDehnenDrehenDlg::OnWinkelOderProzent)
ON_CONTROL(EN_CHANGE, IDC_DD_BREITE, &CDehnenDrehenDlg::OnWinkelOderProzent)
ON_CONTROL(EN_CHANGE, IDC_DD_HOEHE, &CDehnenDrehenDlg::OnWinkelOderProzent)
ON_CONTROL(EN_CHANGE, IDC_DD_KIPPWINKEL, &CDehnenDrehenDlg::OnWinkelOderProzent)
ON_CONTROL(EN_CHANGE, IDC_DD_BREITE_MM, &CDehnenDrehenDlg::OnBreiteMm)
ON_CONTROL(EN_CHANGE, IDC_DD_HOEHE_MM, &CDehnenDrehenDlg::OnHoeheMm)
END_MESSAGE_MAP()

const POINT CDehnenDrehenVorschau::kFigur[kPunkte] = {{0, 0},   {0, -40},  {15, -40}, {20, -35},
                                                      {20, -25}, {15, -20}, {0, -20}};

namespace {

constexpr double kMaxWinkel = 359;
constexpr double kMaxProzent = 500;
constexpr double kMaxKippung = 80;
constexpr double kMaxVerschiebung = 3000;
constexpr double kVollkreis = 360;
constexpr double kProzent = 100;
// LiesZahl looks at no more characters than this: "1234567.891" is read as 1234567.8.
constexpr int kMaxZeichen = 9;
constexpr double kZehntelProMm = 10;
constexpr COLORREF kGrund = RGB(192, 192, 192);
constexpr COLORREF kSchatten = RGB(128, 128, 128);
constexpr COLORREF kLicht = RGB(255, 255, 255);
constexpr COLORREF kVorher = RGB(0, 0, 255);
constexpr COLORREF kNachher = RGB(255, 0, 0);

long Runde(double v) {
    return std::lround(v);  // half away from zero
}

// To 0.1 mm, half up.
double AufZehntel(double mm) {
    // Adding 0.5 before floor sends halves upwards for negative values too: 12.25 gives 12.3, but
    // -12.25 gives -12.2.
    return std::floor(mm * 10 + 0.5) / 10;
}

// A size at 100 % from a size at `prozent`; a percentage of 0 counts as
// 100, so the base is never infinite or not a number.
double Basis(double mm, double prozent) {
    // 50 mm at 200 % gives a base of 25 mm.
    return mm * kProzent / (prozent == 0 ? kProzent : prozent);
}

// Cuts to 1/schritte by rounding down, not towards zero: with 100 steps 12.345 becomes 12.34, but
// -12.345 becomes -12.35.
double Abschneiden(double wert, double schritte) {
    return std::floor(wert * schritte) / schritte;
}

CString Format(const char* format, double wert) {
    CString text;
    FormatString(text, format, wert);
    return text;
}

}  // namespace

void CDehnenDrehenVorschau::Set(double breite, double hoehe, double drehung, double kippung) {
    m_dBreite = breite;
    m_dHoehe = hoehe;
    m_dDrehung = drehung;
    m_dKippung = kippung;
    // Values may be set before the control has a window; they are kept, and the first paint uses
    // them.
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CDehnenDrehenVorschau::OnPaint() {
    // The paint context has to be created even if little is drawn, since it validates the window;
    // otherwise WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Zeichne(dc, client);
}

void CDehnenDrehenVorschau::Zeichne(CDC& dc, const CRect& client) {
    m_nMitteX = int16_t(Runde((client.left + client.right) / 2.0));
    m_nMitteY = int16_t(Runde((client.top + client.bottom) / 2.0));
    dc.FillSolidRect(&client, kGrund);
    // The frame is one pixel smaller than the client area so that the light copy, shifted by one
    // pixel right and down, still fits. Together the two look like an engraved line.
    CRect rand(client.left, client.top, client.right - 1, client.bottom - 1);
    CBrush schatten(kSchatten);
    CBrush licht(kLicht);
    dc.FrameRect(&rand, &schatten);
    rand.OffsetRect(1, 1);
    dc.FrameRect(&rand, &licht);

    // When a percentage exceeds 100, both figures shrink by the same factor, which keeps their
    // proportion and limits the drawing's size. Width 200 and height 100 give m = 2: the old
    // figure is drawn at 50 %, the new one at 100 % by 50 %.
    const double m = std::max(m_dBreite / kProzent, m_dHoehe / kProzent);
    CTransform2D vorher;
    CTransform2D nachher;
    if (m > 1) {
        vorher.SetScale(kProzent / m, kProzent / m);
        nachher.Set(m_dBreite / m, m_dHoehe / m, m_dDrehung, m_dKippung);
    } else {
        nachher.Set(m_dBreite, m_dHoehe, m_dDrehung, m_dKippung);
    }
    const auto linie = [&](const CTransform2D& t, COLORREF farbe) {
        CPen stift(PS_SOLID, 1, farbe);
        CPen* alt = dc.SelectObject(&stift);
        for (int i = 0; i < kPunkte; ++i) {
            const CFloatVect p = t.Transform(CFloatVect(float(kFigur[i].x), float(kFigur[i].y)));
            const int x = int(Runde(p.x)) + m_nMitteX;
            const int y = int(Runde(p.y)) + m_nMitteY;
            if (i == 0) {
                dc.MoveTo(x, y);
            } else {
                dc.LineTo(x, y);
            }
        }
        // The old pen goes back in before stift is destroyed, because a GDI pen must not be
        // deleted while it is selected.
        dc.SelectObject(alt);
    };
    linie(vorher, kVorher);
    // Drawn second, so red covers blue where both outlines coincide; with no transformation only
    // red is seen.
    linie(nachher, kNachher);
}

CDehnenDrehenDlg::CDehnenDrehenDlg(CWnd* parentView, uint16_t modus)
    : CDialog(IDD_DEHNEN_DREHEN, parentView), m_nModus(modus), m_pView(dynamic_cast<CVuqView*>(parentView)) {
    // A parent that is null or not a CVuqView leaves m_pView null, and the offsets are then not
    // limited to the design area.
    AddTransformResources();
}

BOOL CDehnenDrehenDlg::OnInitDialog() {
    // Subclassing comes before the base call because that runs the first data exchange, which ends
    // by passing its values to the preview.
    m_Vorschau.SubclassDlgItem(IDC_DD_VORSCHAU, this);
    CDialog::OnInitDialog();
    CenterWindow();
    if (m_nModus != kBaustein) {
        GetDlgItem(IDC_DD_DISTANZ)->ShowWindow(SW_HIDE);
    }
    if (m_nModus == kHilfslinienKreis) {
        for (int id : {IDC_DD_BREITE, IDC_DD_HOEHE, IDC_DD_BREITE_MM, IDC_DD_HOEHE_MM, IDC_DD_DREHWINKEL,
                       IDC_DD_KIPPWINKEL}) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
        // The label ids are walked as a range, and numbers without a control are skipped.
        for (int id = IDC_DD_ERSTES_LABEL; id <= IDC_DD_LETZTES_LABEL; ++id) {
            if (CWnd* label = GetDlgItem(id)) {
                label->EnableWindow(FALSE);
            }
        }
    }
    return TRUE;
}

void CDehnenDrehenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Writing an edit sends EN_CHANGE at once. Without this flag the handlers would recalculate
    // sizes from half-filled controls, so it has to be reset on every way out.
    m_bAustausch = true;
    if (!pDX->m_bSaveAndValidate) {
        // On entry the base members hold the caller's current size, which belongs to the current
        // percentage; they are then replaced by the size at 100 %. With 50 mm and 200 %, the
        // millimetre edit shows 50 and the base becomes 25. This expects a single loading pass per
        // dialog, as a second one would take 25 for the current size.
        m_dBreiteMm = AufZehntel(m_dBasisBreite);
        m_dHoeheMm = AufZehntel(m_dBasisHoehe);
        m_dBasisBreite = Basis(m_dBreiteMm, m_dBreite);
        m_dBasisHoehe = Basis(m_dHoeheMm, m_dHoehe);
    }
    DDX_Text(pDX, IDC_DD_DREHWINKEL, m_dDrehung);
    DDV_MinMaxDouble(pDX, m_dDrehung, -kMaxWinkel, kMaxWinkel);
    DDX_Text(pDX, IDC_DD_BREITE, m_dBreite);
    DDV_MinMaxDouble(pDX, m_dBreite, -kMaxProzent, kMaxProzent);
    DDX_Text(pDX, IDC_DD_HOEHE, m_dHoehe);
    DDV_MinMaxDouble(pDX, m_dHoehe, -kMaxProzent, kMaxProzent);
    DDX_Text(pDX, IDC_DD_KIPPWINKEL, m_dKippung);
    DDV_MinMaxDouble(pDX, m_dKippung, -kMaxKippung, kMaxKippung);
    int kopie = m_bKopie;
    DDX_Check(pDX, IDC_DD_KOPIE, kopie);
    DDX_Text(pDX, IDC_DD_VERSCHIEBUNG_X, m_dVerschiebungX);
    DDV_MinMaxDouble(pDX, m_dVerschiebungX, -kMaxVerschiebung, kMaxVerschiebung);
    DDX_Text(pDX, IDC_DD_VERSCHIEBUNG_Y, m_dVerschiebungY);
    DDV_MinMaxDouble(pDX, m_dVerschiebungY, -kMaxVerschiebung, kMaxVerschiebung);
    int distanz = m_bDistanz;
    DDX_Check(pDX, IDC_DD_DISTANZ, distanz);
    DDX_Text(pDX, IDC_DD_BREITE_MM, m_dBreiteMm);
    DDX_Text(pDX, IDC_DD_HOEHE_MM, m_dHoeheMm);
    // After a refused entry the two check box members keep their old values, and neither limiting
    // nor rounding takes place.
    if (pDX->Failed()) {
        m_bAustausch = false;
        return;
    }
    m_bKopie = kopie;
    m_bDistanz = distanz;
    if (pDX->m_bSaveAndValidate) {
        // Too small a size would collapse the block.
        for (double* prozent : {&m_dBreite, &m_dHoehe}) {
            // The sign is kept: 3 becomes 5, -3 becomes -5, and 0 becomes 5.
            if (*prozent > -kMinProzent && *prozent < kMinProzent) {
                *prozent = *prozent < 0 ? -kMinProzent : kMinProzent;
            }
        }
        BegrenzeVerschiebung();
    } else if (m_bKeineVerschiebung != 0) {
        for (int id : {IDC_DD_VERSCHIEBUNG_X, IDC_DD_VERSCHIEBUNG_Y, IDC_DD_KOPIE}) {
            GetDlgItem(id)->EnableWindow(FALSE);
        }
    }
    Gemeinsam();
    m_bAustausch = false;
}

void CDehnenDrehenDlg::BegrenzeVerschiebung() {
    if (m_pView == nullptr) {
        return;
    }
    CRect flaeche;
    m_pView->GetDesignRect(&flaeche);
    // The design rectangle is in tenths of a millimetre and its edges may come in either order.
    // Sorting them matters because std::clamp requires the lower bound first. Edges at -1000 and
    // 2000 allow -100 to 200 mm, so an offset of 250 becomes 200.
    const double links = std::min(flaeche.left, flaeche.right) / kZehntelProMm;
    const double rechts = std::max(flaeche.left, flaeche.right) / kZehntelProMm;
    const double unten = std::min(flaeche.top, flaeche.bottom) / kZehntelProMm;
    const double oben = std::max(flaeche.top, flaeche.bottom) / kZehntelProMm;
    m_dVerschiebungX = std::clamp(m_dVerschiebungX, links, rechts);
    m_dVerschiebungY = std::clamp(m_dVerschiebungY, unten, oben);
}

// Ends a successful exchange in both directions: the members are cut to the decimals shown, then
// written back, so that edits, members and preview agree. It relies on m_bAustausch still being
// set.
void CDehnenDrehenDlg::Gemeinsam() {
    m_dDrehung = Abschneiden(m_dDrehung, 100);
    m_dBreite = Abschneiden(m_dBreite, 100);
    m_dHoehe = Abschneiden(m_dHoehe, 100);
    m_dKippung = Abschneiden(m_dKippung, 100);
    m_dVerschiebungX = Abschneiden(m_dVerschiebungX, 10);
    m_dVerschiebungY = Abschneiden(m_dVerschiebungY, 10);
    SetDlgItemText(IDC_DD_DREHWINKEL, Format("%.2f", m_dDrehung));
    SetDlgItemText(IDC_DD_BREITE, Format("%.2f", m_dBreite));
    SetDlgItemText(IDC_DD_HOEHE, Format("%.2f", m_dHoehe));
    SetDlgItemText(IDC_DD_KIPPWINKEL, Format("%.2f", m_dKippung));
    SetDlgItemText(IDC_DD_VERSCHIEBUNG_X, Format("%.1f", m_dVerschiebungX));
    SetDlgItemText(IDC_DD_VERSCHIEBUNG_Y, Format("%.1f", m_dVerschiebungY));
    // The preview's y axis points downwards, which reverses the sense of an angle, hence the minus
    // signs.
    m_Vorschau.Set(m_dBreite, m_dHoehe, -m_dDrehung, -m_dKippung);
}

double CDehnenDrehenDlg::LiesZahl(int id) const {
    CString text;
    GetDlgItemText(id, text);
    // Reads the leading number; empty text or text without one gives 0, which the size checks of
    // OnWinkelOderProzent then ignore.
    return std::atof(text.Left(kMaxZeichen));
}

void CDehnenDrehenDlg::SchreibeWennAnders(int id, const CString& text) {
    CWnd* edit = GetDlgItem(id);
    CString jetzt;
    edit->GetWindowText(jetzt);
    // These two tests end the mutual updates of percentage and millimetres: the edit being typed
    // in is never overwritten, and an equal text causes no further EN_CHANGE.
    if (jetzt != text && CWnd::GetFocus() != edit) {
        edit->SetWindowText(text);
    }
}

void CDehnenDrehenDlg::OnWinkelOderProzent() {
    // EN_CHANGE can arrive while the dialog is still being set up, before the preview has its
    // window.
    if (m_Vorschau.m_hWnd == nullptr || m_bAustausch) {
        return;
    }
    const double drehung = LiesZahl(IDC_DD_DREHWINKEL);
    const double breite = LiesZahl(IDC_DD_BREITE);
    const double hoehe = LiesZahl(IDC_DD_HOEHE);
    const double kippung = LiesZahl(IDC_DD_KIPPWINKEL);
    // Sizes below 5 % are taken as unfinished typing: on the way to 120, the "1" is ignored, then
    // 12 and 120 are used. With a base of 25 mm, 120 % writes 30.0 into the millimetre edit.
    if (std::fabs(breite) >= kMinProzent && breite != m_dBreite) {
        m_dBreite = breite;
        m_dBreiteMm = AufZehntel(breite * m_dBasisBreite / kProzent);
        SchreibeWennAnders(IDC_DD_BREITE_MM, Format("%.1f", m_dBreiteMm));
    }
    if (std::fabs(hoehe) >= kMinProzent && hoehe != m_dHoehe) {
        m_dHoehe = hoehe;
        m_dHoeheMm = AufZehntel(hoehe * m_dBasisHoehe / kProzent);
        SchreibeWennAnders(IDC_DD_HOEHE_MM, Format("%.1f", m_dHoeheMm));
    }
    // An angle outside its range leaves the last usable one in place, so the preview keeps showing
    // a valid state.
    if (drehung > -kVollkreis && drehung < kVollkreis) {
        m_dDrehung = drehung;
    }
    if (kippung > -kMaxKippung && kippung < kMaxKippung) {
        m_dKippung = kippung;
    }
    m_Vorschau.Set(m_dBreite, m_dHoehe, -m_dDrehung, -m_dKippung);
}

void CDehnenDrehenDlg::OnBreiteMm() {
    if (m_Vorschau.m_hWnd == nullptr || m_bAustausch || m_dBasisBreite == 0) {
        return;
    }
    m_dBreiteMm = LiesZahl(IDC_DD_BREITE_MM);
    const double breite = m_dBreiteMm / m_dBasisBreite * kProzent;
    // Only the percentage edit is written here. Its own EN_CHANGE brings in OnWinkelOderProzent,
    // which updates m_dBreite and the preview. With a base of 25 mm, 30 mm gives 120.00.
    SchreibeWennAnders(IDC_DD_BREITE, Format("%.2f", breite));
}

void CDehnenDrehenDlg::OnHoeheMm() {
    // A base of 0 has to be kept out, since the percentage is found by dividing by it.
    if (m_Vorschau.m_hWnd == nullptr || m_bAustausch || m_dBasisHoehe == 0) {
        return;
    }
    m_dHoeheMm = LiesZahl(IDC_DD_HOEHE_MM);
    const double hoehe = m_dHoeheMm / m_dBasisHoehe * kProzent;
    SchreibeWennAnders(IDC_DD_HOEHE, Format("%.2f", hoehe));
}
