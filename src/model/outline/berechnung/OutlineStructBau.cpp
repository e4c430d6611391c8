/*
 * Copies a fill's settings and geometry into a calculation record, replacing the contents of the
 * record's lists with new heap copies so that it shares no arrays with the fill. The fill is
 * changed on the way: its contours and lines are trimmed, and an empty density array receives a
 * default. An outline of two points or fewer switches off direction lines and islands, and admits
 * secondary contours and holes only when alleKonturen is set.
 */
#include "model/outline/berechnung/OutlineStructBau.h"

#include "model/flaechen/FlaechenStructBau.h"
#include "model/outline/OutlineObject.h"

namespace {

constexpr int16_t kDichteVorgabe = 500;
// Contours of at most this many points take no part in the fill; nor do
// three-point contours whose ends lie within the closing tolerance.
constexpr int kKurzPunkte = 2;
constexpr int kDreiPunkte = 3;
constexpr double kSchliessToleranz = 1.0;
// A band overlaps its neighbour by half the stitch overlap plus this.
constexpr double kUeberlappZuschlag = 2.0;

// Trims the contour to its point count and tells whether it encloses an area.
bool IstFlaeche(CSFloatVectArray& kontur) {
    kontur.FreeExtra();
    const int n = kontur.GetSize();
    // A closed three-point contour runs out and back along one line, so it encloses nothing
    // although it passes the point count.
    return n > kKurzPunkte && !(n == kDreiPunkte && kontur.IsClosedWithin(kSchliessToleranz));
}

}  // namespace

void BuildOutlinestruct(COutlineObject& fill, Outlinestruct& record, int /*flags*/,
                        BOOL alleKonturen) {
    BuildFlaechenStruct(fill, record);
    record.m_FuellOption = fill.GetDistanzkompensation();
    record.m_FuellOptionByte = 0;
    record.m_StartAmStartpunkt = alleKonturen != 0 ? 1 : 0;
    record.m_StartByte = 0;
    record.m_ReferenzPunkt = CFloatVect(0.0f, 0.0f);
    record.m_ReferenzWert = -1;
    record.m_FesteReferenz = 0;
    record.m_FVRasterlinienGesamt = fill.m_FVRasterlinienGesamt;
    record.m_FVStichWegfallenErlaubt = fill.m_FVStichWegfallenErlaubt;
    record.m_FVErsatzStichLaenge = fill.m_FVErsatzStichLaenge;
    // With a stitch overlap of 10 and m_FVMindestDiffGraben of 3 this gives 5 + 3 + 2 = 10; an
    // extra overlap of 4 raises it to 14, but only while m_FVMethodeStarkeVerzahnung is 0.
    record.m_FVUeberlapp =
        fill.m_FVStichUeberlapp * 0.5 + fill.m_FVMindestDiffGraben + kUeberlappZuschlag +
        (fill.m_FVMethodeStarkeVerzahnung == 0 ? fill.m_FVStichUeberlappExtra : 0.0);
    record.m_ZeilenUmriss.RemoveAll();

    CSFloatVectArray& aussen = fill.GetAussenkurve();
    aussen.FreeExtra();
    record.m_AussenKontur.Copy(aussen);
    const bool kurz = aussen.GetSize() <= kKurzPunkte;
    record.m_DeckstichSwing = fill.DeckstichSwing;

    // This must come before the lines are read, because the fallback further down takes entry 0.
    CShortArray& dichten = fill.GetStichdichten();
    if (dichten.GetSize() == 0) {
        dichten.Add(kDichteVorgabe);
    }

    const auto uebernimm = [&](CSFloatVectArrayList& quelle, CSFloatVectArrayList& ziel) {
        ziel.DeleteAll();
        for (int i = 0; i < quelle.GetCount(); ++i) {
            CSFloatVectArray& kontur = *quelle.GetAt(i);
            // Tested outside the condition, so that a contour is trimmed even when alleKonturen
            // admits it untested.
            const bool flaeche = IstFlaeche(kontur);
            if (alleKonturen != 0 || (!kurz && flaeche)) {
                ziel.AddTail(new CSFloatVectArray(kontur));
            }
        }
    };
    uebernimm(fill.GetNebenkonturen(), record.m_NebenKonturen);
    uebernimm(fill.GetLochkurven(), record.m_Loecher);

    record.m_Stichdichten.RemoveAll();
    record.m_Richtungslinien.DeleteAll();
    CSFloatVectArrayList& linien = fill.GetLagelinien();
    for (int q = 0; q < linien.GetCount(); ++q) {
        CSFloatVectArray& linie = *linien.GetAt(q);
        linie.FreeExtra();
        if (linie.GetSize() < 2) {
            continue;
        }
        record.m_Stichdichten.Add(dichten.GetAt(q));
        if (!kurz) {
            record.m_Richtungslinien.AddTail(new CSFloatVectArray(linie));
        }
    }
    if (record.m_Stichdichten.GetSize() == 0) {
        record.m_Stichdichten.Add(dichten.GetAt(0));
    }

    // Emptied before the early return, so that a reused record keeps no islands from an earlier
    // fill.
    record.m_Inseln.DeleteAll();
    record.m_InselWerte.RemoveAll();
    if (kurz) {
        return;
    }
    CSFloatVectArrayList& inseln = fill.GetInseln();
    const CDWordArray& teilungen = fill.GetInselTeilungen();
    for (int q = 0; q < inseln.GetCount(); ++q) {
        CSFloatVectArray& insel = *inseln.GetAt(q);
        if (!IstFlaeche(insel)) {
            continue;
        }
        record.m_Inseln.AddTail(new CSFloatVectArray(insel));
        // Added in the same pass as the island, which keeps both lists parallel; an island without
        // an entry gets 0.
        record.m_InselWerte.Add(q < teilungen.GetSize() ? teilungen.GetAt(q) : 0);
    }
}
