#include "dialogs/macros/MakroVorschau.h"

#include <cmath>
#include <vector>

#include "model/MakroDatei.h"
#include "model/ObjektTyp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CMakroVorschau, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kFlaeche = RGB(192, 192, 192);
constexpr COLORREF kSchatten = RGB(128, 128, 128);
constexpr COLORREF kLicht = RGB(255, 255, 255);
constexpr COLORREF kStiche = RGB(128, 128, 128);
// Pixels between the sunken border and the picture.
constexpr int kInnenRand = 3;
// Copies left and right of (and rows above and below) the centre copy.
constexpr int kKopienJeSeite = 5;
// Logical units of one base length: a copy at 100 % is 100 units wide.
constexpr double kEinheit = 100.0;
// The window shows five times the macro's box.
constexpr double kFensterFaktor = 5.0 * kEinheit;
// Longer macros are treated as this long (design units).
constexpr double kLaengeMax = 10000.0;

int Gerundet(double v) {
    return int(std::lround(v));
}

int AusdehnungOderEins(double v) {
    const int r = Gerundet(v);
    return r == 0 ? 1 : r;
}

}  // namespace

void MakroAbbildung(CDC& dc, const CRect& rect, double extentX, double extentY, double originX,
                    double originY) {
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(AusdehnungOderEins(extentX), -AusdehnungOderEins(extentY));
    dc.SetViewportExt(rect.Width(), rect.Height());
    dc.SetWindowOrg(Gerundet(originX), Gerundet(originY));
    // The isotropic mapping shortens one axis: centre the picture in the other.
    const CSize actual = dc.GetViewportExt();
    dc.SetViewportOrg(rect.left + (rect.Width() - std::abs(actual.cx)) / 2,
                      rect.bottom - (rect.Height() - std::abs(actual.cy)) / 2);
}

void CMakroVorschau::SetMakro(CString name) {
    CWaitCursor wait;
    CFloatVect p1;
    CFloatVect p2;
    m_Laenge = LoadMakroDatei(name, &m_Stiche, &p1, &p2);
    if (m_Laenge > 0.0) {
        m_Name = name;
        m_P1 = p1;
        m_P2 = p2;
        // Centred on the x axis, so that mirrored rows stay in their row.
        const float mitte = float((p1.y + p2.y) / 2.0);
        for (int i = 0; i < m_Stiche.GetSize(); ++i) {
            m_Stiche.ElementAt(i).y -= mitte;
        }
    } else {
        m_Name.Empty();
    }
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CMakroVorschau::SetParameter(double widthPct, double heightPct, double distXPct,
                                  double distYPct, double shiftPct, int mirrorH, int mirrorV,
                                  int trim) {
    m_BreiteProzent = widthPct;
    m_HoeheProzent = heightPct;
    m_AbstandXProzent = distXPct;
    m_AbstandYProzent = distYPct;
    m_VerschubProzent = shiftPct;
    m_SpiegelH = mirrorH;
    m_SpiegelV = mirrorV;
    m_Beschneiden = trim;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

double CMakroVorschau::GetLaenge() const {
    if (m_Name.IsEmpty() || m_Laenge == 0.0) {
        return 1.0;
    }
    return m_Laenge > kLaengeMax ? kLaengeMax : m_Laenge;
}

double CMakroVorschau::GetHoehe() const {
    if (m_Name.IsEmpty()) {
        return 1.0;
    }
    const double hoehe = (double(m_P2.y) - double(m_P1.y)) * m_Laenge;
    return hoehe == 0.0 ? 1.0 : hoehe;
}

double CMakroVorschau::Stichlaenge(bool shortest) const {
    if (m_Stiche.GetSize() < 2) {
        return 0.0;
    }
    const double sx = m_BreiteProzent * m_Laenge / 100.0;
    const double sy = m_HoeheProzent * m_Laenge / 100.0;
    double result = -1.0;
    for (int i = 1; i < m_Stiche.GetSize(); ++i) {
        const CSFloatVect& a = m_Stiche.GetAt(i - 1);
        const CSFloatVect& b = m_Stiche.GetAt(i);
        const double d = std::hypot((double(b.x) - a.x) * sx, (double(b.y) - a.y) * sy);
        if (shortest ? d > 0.0 && (result < 0.0 || d < result) : d > result) {
            result = d;
        }
    }
    return result;
}

double CMakroVorschau::GetKuerzesterStich() const {
    return Stichlaenge(true);
}

double CMakroVorschau::GetLaengsterStich() const {
    return Stichlaenge(false);
}

BOOL CMakroVorschau::HasPailletten() const {
    if (m_Stiche.GetSize() < 2) {
        return FALSE;
    }
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        if ((m_Stiche.GetAt(i).kind & StichFlag::Paillette) != 0) {
            return TRUE;
        }
    }
    return FALSE;
}

void CMakroVorschau::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Zeichnen(dc, client);
}

void CMakroVorschau::Abbildung(CDC& dc, const CRect& work) const {
    const double ex = (double(m_P2.x) - m_P1.x) * kFensterFaktor;
    const double ey = (double(m_P2.y) - m_P1.y) * kFensterFaktor;
    // The origin at the centre of the window: half the extent to the left
    // and below it.
    MakroAbbildung(dc, work, ex, ey, -double(Gerundet(ex / 2.0)), -double(Gerundet(ey / 2.0)));
}

void CMakroVorschau::KopienSammeln(std::vector<Kopie>& kopien) const {
    const double a = m_BreiteProzent;
    const double b = m_HoeheProzent;
    const double c = m_AbstandXProzent;
    const double d = m_AbstandYProzent;
    const double e = m_VerschubProzent;
    const double hoehe = double(m_P2.y) - m_P1.y;
    const double gerade = kEinheit * b / a;
    if (d != 0.0) {
        const double zeile = hoehe * b * d / a;
        // A sequin would turn over with its row: sequin macros mirror in x.
        const double ungeradeX = m_SpiegelV && !HasPailletten() ? kEinheit : -kEinheit;
        const double ungeradeY = m_SpiegelH ? -gerade : gerade;
        kopien.reserve(size_t((2 * kKopienJeSeite + 1) * (2 * kKopienJeSeite + 1)));
        for (int i = -kKopienJeSeite; i <= kKopienJeSeite; ++i) {
            const bool ungerade = (i % 2) != 0;
            for (int j = -kKopienJeSeite; j <= kKopienJeSeite; ++j) {
                kopien.push_back({ungerade ? ungeradeX : kEinheit, ungerade ? ungeradeY : gerade,
                                  j * c - i * e * c / 100.0, i * zeile});
            }
        }
    } else if (!m_bEinzeln) {
        for (int j = -kKopienJeSeite; j <= kKopienJeSeite; ++j) {
            kopien.push_back({kEinheit, gerade, j * c, 0.0});
        }
    } else {
        kopien.push_back({kEinheit, gerade, 0.0, 0.0});
    }
}

void CMakroVorschau::DrawKopie(CDC& dc, const Kopie& m) const {
    auto punkt = [&m](double x, double y) {
        return CPoint(Gerundet(m.m0 * x + m.m4), Gerundet(m.m3 * y + m.m5));
    };
    if (!m_Beschneiden &&
        (!dc.PtVisible(punkt(m_P1.x, m_P1.y)) || !dc.PtVisible(punkt(m_P2.x, m_P2.y)))) {
        return;
    }
    // One polyline from the macro's start through every stitch.
    m_Punkte.clear();
    m_Punkte.push_back(punkt(0.0, -(double(m_P1.y) + m_P2.y) / 2.0));
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        const CSFloatVect& s = m_Stiche.GetAt(i);
        // Stitches closer than a logical unit add nothing to the line.
        const CPoint p = punkt(s.x, s.y);
        if (p.x != m_Punkte.back().x || p.y != m_Punkte.back().y) {
            m_Punkte.push_back(p);
        }
    }
    if (m_Punkte.size() >= 2) {
        dc.Polyline(m_Punkte.data(), int(m_Punkte.size()));
    }
}

void CMakroVorschau::Zeichnen(CDC& dc, const CRect& client) {
    dc.FillSolidRect(&client, kFlaeche);
    CRect rahmen = client;
    rahmen.right -= 1;
    rahmen.bottom -= 1;
    dc.Draw3dRect(&rahmen, kSchatten, kSchatten);
    rahmen.OffsetRect(1, 1);
    dc.Draw3dRect(&rahmen, kLicht, kLicht);
    if (m_Name.IsEmpty() || m_Laenge == 0.0 || m_BreiteProzent == 0.0 || m_HoeheProzent == 0.0) {
        return;
    }
    const int saved = dc.SaveDC();
    CRect work = rahmen;
    work.OffsetRect(-1, -1);
    work.DeflateRect(kInnenRand, kInnenRand);
    dc.IntersectClipRect(&work);
    Abbildung(dc, work);
    CPen pen(PS_SOLID, 1, kStiche);
    CPen* vorher = dc.SelectObject(&pen);
    CWaitCursor wait;
    std::vector<Kopie> kopien;
    KopienSammeln(kopien);
    m_Punkte.reserve(size_t(m_Stiche.GetSize()) + 1);
    for (const Kopie& kopie : kopien) {
        DrawKopie(dc, kopie);
        // Typing in the dialog's fields must not wait for 121 copies.
        MSG msg;
        if (::PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) {
            break;
        }
    }
    dc.SelectObject(vorher);
    dc.RestoreDC(saved);
}
