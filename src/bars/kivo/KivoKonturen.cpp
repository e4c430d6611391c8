// Page 2's conversion of the traced and fitted edges into the sheet's
// contours, and of the contours into drawing lines.
#include "bars/kivo/KivoConversion.h"

#include "bars/kivo/VuzevedurdContour.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/Transform2D.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/controls/RangeControls.h"
#include "vuzevedur/Vuzevedur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Regions up to this area (square design units) make no contour; holes up
// to kLochMindestflaeche are filled over and count to the region's area.
constexpr double kKonturMindestflaeche = 50.0;
constexpr double kLochMindestflaeche = 200.0;
// Bits every traced point gets: the closed-contour bit and 0x0400.
constexpr uint16_t kPunktBits = 0x0004 | 0x0400;
// SimplifyContour on the converted lists.
constexpr double kMindestabstand = 5.0;
constexpr double kBegradigung = 0.1;
constexpr double kGeradeMindestlaenge = 50.0;
constexpr double kSchleifenToleranz = 1.0;
// A list must keep more points than this to stay.
constexpr int kMindestpunkte = 3;

CSFloatVectArray* PunktListe(const CEDGE_RGBA& kante, const CTransform2D& t,
                             CProgressCtrl* fortschritt) {
    auto* liste = new CSFloatVectArray();
    int n = 0;
    for (const CEDGE_POINT* p = kante.m_pFirst; p != nullptr && n < kante.m_PointCount;
         p = p->m_pNext, ++n) {
        const double x = p->m_X + 0.5;
        const double y = -(p->m_Y + 0.5);
        liste->Add(CSFloatVect(x * t.m11 + y * t.m21 + t.dx, x * t.m12 + y * t.m22 + t.dy,
                               uint16_t(p->m_Flags | kPunktBits)));
        if (fortschritt != nullptr && fortschritt->m_hWnd != nullptr) {
            fortschritt->StepIt();
        }
    }
    if (liste->GetSize() > 0) {
        liste->Add(liste->GetAt(0));
    }
    SimplifyContour(*liste, kMindestabstand, kBegradigung, kGeradeMindestlaenge, kSchleifenToleranz,
                    nullptr);
    if (liste->GetSize() <= kMindestpunkte) {
        delete liste;
        return nullptr;
    }
    return liste;
}

}  // namespace

int CKivoConversion::CountEdgeNodes(const CEDGE_RGBA_List& list) {
    int n = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const auto* kante = static_cast<const CEDGE_RGBA*>(list.GetNext(pos));
        int k = 0;
        for (const CEDGE_POINT* p = kante->m_pFirst; p != nullptr && k < kante->m_PointCount;
             p = p->m_pNext) {
            ++k;
        }
        n += k;
    }
    return n;
}

void CKivoConversion::CollectHoleEdges(const CEDGE_RGBA_List& list, const CEDGE_RGBA* edge,
                                       CObList& work) {
    work.RemoveAll();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CObject* element = list.GetNext(pos);
        const auto* kante = static_cast<const CEDGE_RGBA*>(element);
        if (kante->m_Hole != 0 && kante->m_Region == edge->m_Region) {
            work.AddTail(element);
        }
    }
}

bool CKivoConversion::ConvertEdgeList(const CEDGE_RGBA_List& list, const CTransform2D& t,
                                      CProgressCtrl* progress) {
    DeleteContours();
    // The transform's scale along the diagonal converts lengths; its square
    // converts pixel areas.
    const double vx = t.m11 + t.m21;
    const double vy = t.m12 + t.m22;
    const double s = std::sqrt((vx * vx + vy * vy) / 2.0);
    const double s2 = s * s;
    std::vector<CVuzevedurdContour*> konturen;
    CObList loecher(10);
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const auto* kante = static_cast<const CEDGE_RGBA*>(list.GetNext(pos));
        if (kante->m_Hole != 0) {
            continue;
        }
        auto* kontur = new CVuzevedurdContour();
        kontur->m_Farbe = RGB(kante->m_Colour.m_R, kante->m_Colour.m_G, kante->m_Colour.m_B);
        kontur->m_dBreite = kante->m_InnerDistance * s * 2.0;
        kontur->m_dFlaeche = kante->m_RegionPixels * s2;
        CollectHoleEdges(list, kante, loecher);
        if (kontur->m_dFlaeche > kKonturMindestflaeche) {
            if (CSFloatVectArray* aussen = PunktListe(*kante, t, progress)) {
                kontur->m_Konturen.AddTail(aussen);
            }
            for (POSITION l = loecher.GetHeadPosition(); l != nullptr;) {
                const auto* loch = static_cast<const CEDGE_RGBA*>(loecher.GetNext(l));
                const double flaeche = loch->m_RegionPixels * s2;
                if (flaeche <= kLochMindestflaeche) {
                    kontur->m_dFlaeche += flaeche;
                } else if (CSFloatVectArray* liste = PunktListe(*loch, t, progress)) {
                    kontur->m_Konturen.AddTail(liste);
                }
            }
        }
        if (kontur->m_Konturen.IsEmpty()) {
            delete kontur;
        } else {
            konturen.push_back(kontur);
        }
    }
    loecher.RemoveAll();
    // Largest width first; equal widths keep the order of their edges.
    std::stable_sort(konturen.begin(), konturen.end(),
                     [](const CVuzevedurdContour* a, const CVuzevedurdContour* b) {
                         return a->m_dBreite > b->m_dBreite;
                     });
    for (CVuzevedurdContour* kontur : konturen) {
        m_Konturen.AddTail(kontur);
    }
    return true;
}

bool CKivoConversion::BuildDrawingLines() {
    m_Zeichnung.DeleteAll();
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        const auto* kontur = static_cast<const CVuzevedurdContour*>(m_Konturen.GetNext(pos));
        for (POSITION l = kontur->m_Konturen.GetHeadPosition(); l != nullptr;) {
            const CSFloatVectArray* liste = kontur->m_Konturen.GetNext(l);
            auto* linie = new CHelplineBaustein();
            linie->SetPolyline(*liste);
            linie->SetLineColor(kontur->m_Farbe);
            linie->ResetTransform();
            m_Zeichnung.AddTail(linie);
        }
    }
    return true;
}
