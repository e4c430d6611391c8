#include "bars/kivo/KivoPunchen.h"

#include "bars/kivo/KivoParaSatz.h"
#include "bars/kivo/VuzevedurdContour.h"
#include "document/EditDoc.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/OffsetContour.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/controls/RangeControls.h"
#include "vaskort/exports/VaskortExports.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

constexpr BYTE kFunktionNadel = 3;
// The complex fill's single density.
constexpr int16_t kDichte = 500;
// What the punching library gets (its tolerance and the layer distance).
constexpr double kPunchToleranz = 2.0;
constexpr double kPunchAbstand = 3.0;
constexpr int kOffsetFlags = 0x04;
constexpr double kWinkelSchritt = 15.0;

struct Vereinfachung {
    double mindestabstand;
    double begradigung;
    double geradeMindestlaenge;
};

// The simplification grows with the contour: fractions of the smaller side
// of its box, with floors for small contours.
Vereinfachung VereinfachungFuer(const CSFloatVectArrayList& listen) {
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    for (POSITION pos = listen.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* liste = listen.GetNext(pos);
        for (int i = 0; i < liste->GetSize(); ++i) {
            const CSFloatVect p = liste->GetAt(i);
            x0 = std::min(x0, double(p.x));
            y0 = std::min(y0, double(p.y));
            x1 = std::max(x1, double(p.x));
            y1 = std::max(y1, double(p.y));
        }
    }
    const double m = x1 >= x0 ? std::min(x1 - x0, y1 - y0) : 0.0;
    return {std::max(m * 0.005, 2.0), std::max(m * 0.003, 1.0), std::max(m * 0.02, 30.0)};
}

void Vereinfache(CSFloatVectArray& liste, const Vereinfachung& v) {
    SimplifyContour(liste, v.mindestabstand, v.begradigung, v.geradeMindestlaenge, 1.0, nullptr);
}

// A list that cannot bound an area: 2 points or fewer, or 3 whose first and
// third are the same point.
bool IstEntartet(const CSFloatVectArray& liste) {
    if (liste.GetSize() <= 2) {
        return true;
    }
    if (liste.GetSize() != 3) {
        return false;
    }
    const CSFloatVect a = liste.GetAt(0);
    const CSFloatVect c = liste.GetAt(2);
    return a.x == c.x && a.y == c.y && a.kind == c.kind;
}

// Satin and fill outlines move outward by half the overlap.
void Ueberlappe(CSFloatVectArray& liste, float abstand, const Vereinfachung& v) {
    OffsetContour(liste, abstand, kOffsetFlags, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    Vereinfache(liste, v);
    bool geschnitten = false;
    RemoveContourLoops(liste, 1.0, &geschnitten, nullptr);
}

void Schritt(CProgressCtrl* progress) {
    if (progress != nullptr && progress->m_hWnd != nullptr) {
        progress->StepIt();
    }
}

// One punching: the state that runs from contour to contour (the needle and
// the fill angle) and the steps each contour takes.
class PunchLauf {
public:
    PunchLauf(CEdit_Doc* doc, const CKivoParaSatz& satz, const KivoPunchGrenzen& grenzen)
        : m_pDoc(doc),
          m_Satz(satz),
          m_Grenzen(grenzen),
          m_fUeberlappung(-float(grenzen.ueberlappung * 0.5)) {}

    // The region colours, reduced to what the design can still give needles.
    void VereinheitlicheFarben(CObList& konturen) const {
        CDWordArray farben;
        for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
            farben.Add(static_cast<CVuzevedurdContour*>(konturen.GetNext(pos))->m_Farbe);
        }
        if (m_pDoc != nullptr) {
            m_pDoc->ReduziereFarben(farben);
        }
        int index = 0;
        for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr; ++index) {
            static_cast<CVuzevedurdContour*>(konturen.GetNext(pos))->m_Farbe =
                COLORREF(farben.GetAt(index));
        }
    }

    // The contour's block, or null when its outer contour collapses.
    CDatenBaustein* Punche(const CVuzevedurdContour& kontur, CProgressCtrl* progress) {
        if (kontur.m_Konturen.IsEmpty()) {
            return nullptr;
        }
        const Vereinfachung v = VereinfachungFuer(kontur.m_Konturen);
        const bool ueberlappen = m_Grenzen.plattstichAb < kontur.m_dBreite;
        CSFloatVectArray a;
        if (!Aussenkontur(kontur, v, ueberlappen, a)) {
            return nullptr;
        }
        const CFloatVect p0 = a.GetAt(0);
        CDatenBaustein* block = NeuerBlock(p0, kontur.m_Farbe);
        CSFloatVectArrayList loecher;
        Loecher(kontur, v, ueberlappen, loecher);
        Schritt(progress);
        CDataObject* objekt = kontur.m_dBreite <= m_Grenzen.plattstichAb
                                  ? Laufstich(a, loecher, p0)
                                  : Flaeche(a, loecher, p0, kontur.m_dBreite);
        loecher.DeleteAll();
        objekt->SetCalculated(0);
        block->NormalizeObject(&objekt, CFloatVect(0.0, 0.0), 0, 0, 0);
        block->RecalcExtents();
        Schritt(progress);
        block->ResetTransform();
        block->CycleSelection(0);
        return block;
    }

private:
    // The outer contour simplified, clockwise, and grown by the overlap for
    // satin and fill; false when it cannot bound an area.
    bool Aussenkontur(const CVuzevedurdContour& kontur, const Vereinfachung& v, bool ueberlappen,
                      CSFloatVectArray& a) const {
        a.Copy(*kontur.m_Konturen.GetHead());
        Vereinfache(a, v);
        if (IstEntartet(a)) {
            return false;
        }
        if (a.ComputeOrientation() < 0) {
            a.Reverse();
        }
        if (ueberlappen) {
            Ueberlappe(a, m_fUeberlappung, v);
        }
        return a.GetSize() > 0;
    }

    // A tied-off block at p0, with a needle change in front when the
    // colour's needle is another than the current one.
    CDatenBaustein* NeuerBlock(const CFloatVect& p0, COLORREF farbe) {
        auto* block = new CDatenBaustein();
        block->SetOrigin(p0);
        block->SetFlagB1(TRUE);
        const int neueNadel = m_pDoc != nullptr ? m_pDoc->GetNadelFuerFarbe(farbe) : 1;
        if (neueNadel != m_nNadel) {
            FuegeNadelwechselEin(*block, m_Kontext, neueNadel, m_nNadel);
            m_nNadel = neueNadel;
        }
        return block;
    }

    // The holes simplified, counter-clockwise and shrunk like the outer
    // contour; degenerate ones are left out.
    void Loecher(const CVuzevedurdContour& kontur, const Vereinfachung& v, bool ueberlappen,
                 CSFloatVectArrayList& loecher) const {
        POSITION l = kontur.m_Konturen.GetHeadPosition();
        kontur.m_Konturen.GetNext(l);
        while (l != nullptr) {
            auto* loch = new CSFloatVectArray();
            loch->Copy(*kontur.m_Konturen.GetNext(l));
            Vereinfache(*loch, v);
            if (loch->ComputeOrientation() > 0) {
                loch->Reverse();
            }
            if (ueberlappen) {
                Ueberlappe(*loch, m_fUeberlappung, v);
            }
            if (loch->GetSize() > 2 && !IstEntartet(*loch)) {
                loecher.AddTail(loch);
            } else {
                delete loch;
            }
        }
    }

    // A narrow region: a running line along the outer contour and the holes.
    CDataObject* Laufstich(const CSFloatVectArray& a, const CSFloatVectArrayList& loecher,
                           const CFloatVect& p0) {
        auto* run = new CRunningObject(&m_Kontext);
        run->SetNadel(int16_t(m_nNadel));
        run->SetParameter(&m_Satz.m_RunPara);
        run->GetKurve(0)->Copy(a);
        for (POSITION h = loecher.GetHeadPosition(); h != nullptr;) {
            run->AddKurve(*loecher.GetNext(h));
        }
        run->MoveKurven(p0, FALSE);
        return run;
    }

    // Up to the satin-to limit a punched satin-like area (a plain complex
    // fill when the punching fails), wider a fill whose direction turns.
    CDataObject* Flaeche(const CSFloatVectArray& a, const CSFloatVectArrayList& loecher,
                         const CFloatVect& p0, double breite) {
        const CSFloatVectArrayList nebenkonturen;
        const bool platt = breite <= m_Grenzen.plattstichBis;
        auto* fuellung = new COutlineObject(m_Kontext);
        fuellung->SetNadel(int16_t(m_nNadel));
        bool gepuncht = false;
        if (platt) {
            CListeKonturenMitLagen ergebnis;
            if (AutomatischPunchen(a, nebenkonturen, loecher, kPunchToleranz,
                                   fuellung->GetSchnittOption() != 0, false, kPunchAbstand,
                                   ergebnis, nullptr)) {
                fuellung->SetFromKonturenMitLagen(ergebnis, kDichte);
                gepuncht = true;
            }
            ergebnis.DeleteAll();
        }
        if (!gepuncht) {
            fuellung->SetKonturen(a, nebenkonturen, loecher, kDichte, false);
        }
        fuellung->MoveKonturen(p0, false);
        if (platt) {
            fuellung->SetParameter(&m_Satz.m_PlattPara);
        } else {
            fuellung->SetParameter(&m_Satz.m_SteppPara);
            const double winkel = std::fmod(m_dFuellWinkel, 360.0);
            m_dFuellWinkel += kWinkelSchritt;
            SetzeFuellRichtung(*fuellung, fuellung->GetAussenkurve(), winkel);
        }
        return fuellung;
    }

    CEdit_Doc* m_pDoc;
    const CKivoParaSatz& m_Satz;
    const KivoPunchGrenzen& m_Grenzen;
    const float m_fUeberlappung;
    CEingabeKontext m_Kontext;
    int m_nNadel = 1;
    double m_dFuellWinkel = 0.0;
};

}  // namespace

void FuegeNadelwechselEin(CDatenBaustein& block, const CEingabeKontext& kontext, int neu, int alt) {
    auto* sonder = new CSonderObject(&kontext);
    sonder->SetFunktion(kFunktionNadel, BYTE(neu), BYTE(alt));
    sonder->SetStartpunkt(CFloatVect(0.0, 0.0));
    sonder->SetStichStatus(0);
    CDataObject* wechsel = sonder;
    block.NormalizeObject(&wechsel, CFloatVect(0.0, 0.0), 0, 0, 0);
}

void SetzeFuellRichtung(COutlineObject& objekt, const CSFloatVectArray& kontur, double grad) {
    const CFloatRect box = GetContourBoundingRect(kontur, 1);
    const double l = (box.Right() - box.Left()) * 0.5;
    const double a = grad * std::numbers::pi / 180.0;
    const CFloatVect c((box.Left() + box.Right()) * 0.5, (box.Top() + box.Bottom()) * 0.5);
    const CFloatVect v(l * std::cos(a), -l * std::sin(a));
    objekt.SetStichlageLinie(c - v * 0.5, c + v * 0.5);
}

void PunchKivoKonturen(CEdit_Doc* doc, CObList& konturen, const CKivoParaSatz& satz,
                       const KivoPunchGrenzen& grenzen, CBausteinList& bausteine,
                       CProgressCtrl* progress, const std::function<void()>& nachBlock) {
    PunchLauf lauf(doc, satz, grenzen);
    lauf.VereinheitlicheFarben(konturen);
    for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
        if (CDatenBaustein* block =
                lauf.Punche(*static_cast<CVuzevedurdContour*>(konturen.GetNext(pos)), progress)) {
            bausteine.AddTail(block);
            if (nachBlock) {
                nachBlock();
            }
        }
    }
}
