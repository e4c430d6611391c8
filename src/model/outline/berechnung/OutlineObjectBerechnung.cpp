// The complex fill's stitch calculation: the colour gradient, the plain fill
// through the outline export, or the structured fill with its contour
// records.

#include "geometry/Spline.h"
#include "model/berechnung/BerechnungsSchritte.h"
#include "model/outline/OutlineBibliothek.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/CxOutlineStructBau.h"
#include "model/outline/berechnung/OutlineStructBau.h"
#include "plenmora/records/FillStructs.h"

namespace {

// Bits of the calculation flags: a fill macro, a template shape.
constexpr int kMitMakro = 0x01;
constexpr int kMitSchablone = 0x02;
constexpr int kStructFlags = 0xFFFF;
// Densities below the floor are raised to the replacement, in the fill.
constexpr int16_t kDichteMin = 100;
constexpr int16_t kDichteErsatz = 200;
// The library call failed without a status of its own.
constexpr int kFehlerOhneStatus = 1;
// The most raster lines the structured fill keeps in each list of the
// start-and-end record.
constexpr unsigned char kRasterlinienJeListe = 30;

}  // namespace

BOOL COutlineObject::CalcStiche(CDatenBaustein* block, int, CFloatVect) {
    if (BerechnungUeberspringen(*this)) {
        return TRUE;
    }
    if (m_Aussenkurve.GetSize() == 0) {
        return FALSE;
    }
    if (!m_Lochkurven.IsEmpty() && HasLagenOrSchnitte()) {
        SetFehlerSchnitteFehlen();
        return FALSE;
    }
    BereinigeVerzahnungslinien();
    const CBerechnungsWarten warten(CBerechnungsWarten::kMitPunkt);
    int flags = 0;
    if (GetStichlagekurvenAnzahl() == 0 && GetSchnittAnzahl() == 0 && LoadMakro()) {
        flags |= kMitMakro;
    } else {
        MakroForm.RemoveAll();
        if (LoadSchablone(SchabloneForm, SchabloneUrsprung, SchabloneGroesse)) {
            flags |= kMitSchablone;
        }
    }
    BerechnungsErgebnis e;
    if (!m_Verzahnungslinien.IsEmpty() && (flags & kMitMakro) == 0) {
        e = BerechneFarbverlauf(flags);
    } else if (!HasLagenOrSchnitte()) {
        e = BerechneEinfach(flags);
    } else {
        e = BerechneGegliedert(flags);
    }
    if (e.r == 0 || e.status != 0) {
        m_Stiche.FreeExtra();
        FehlerPunkt = e.punkt;
        FehlerKontur = e.kontur;
        SetFehlerCode(e.status != 0 ? e.status : kFehlerOhneStatus);
        return FALSE;
    }
    BerechnungErfolgreich(*this, StichLaengen::Mit);
    FehlerPunkt = 0;
    FehlerKontur = 0;
    SetFehlerCode(0);
    BausteinFolgenAusfuehren(*this, block, BausteinFolgen::MitVerbindungen);
    ResetGeometrieAenderung();
    return TRUE;
}

COutlineObject::BerechnungsErgebnis COutlineObject::BerechneEinfach(int flags) {
    for (int i = 0; i < m_Stichdichten.GetSize(); ++i) {
        if (m_Stichdichten.GetAt(i) < kDichteMin) {
            m_Stichdichten.SetAt(i, kDichteErsatz);
        }
    }
    BerechnungsErgebnis e;
    Outlinestruct record;
    BuildOutlinestruct(*this, record, flags & kStructFlags, FALSE);
    m_RasterlinienStartEnde.Reset();
    e.r = BerechneOutline(record, m_Stiche, flags);
    e.status = record.m_Status;
    e.kontur = record.m_FehlerKontur;
    e.punkt = record.m_FehlerPunkt;
    return e;
}

COutlineObject::BerechnungsErgebnis COutlineObject::BerechneGegliedert(int flags) {
    CloseKonturen();
    CxOutlineStruct record;
    BuildCxOutlineStruct(*this, record, flags & kStructFlags);
    // What the stitch-layer computation left in the struct before the call.
    BerechnungsErgebnis e;
    e.status = record.m_Status;
    e.kontur = record.m_FehlerKontur;
    e.punkt = record.m_FehlerPunkt;
    e.r =
        BerechneCxOutline(record, flags, m_Stiche, &m_RasterlinienStartEnde, kRasterlinienJeListe);
    // A negative code of the stitch-layer computation outlives the library's
    // status; a positive one gives way to it.
    if (record.m_Status != 0 && e.status >= 0) {
        e.status = record.m_Status;
        e.kontur = record.m_FehlerKontur;
        e.punkt = record.m_FehlerPunkt;
    }
    return e;
}

COutlineObject::BerechnungsErgebnis COutlineObject::BerechneFarbverlauf(int flags) {
    BerechnungsErgebnis e;
    e.r = CalcFarbverlauf(flags, &e.punkt, &e.kontur, &e.status);
    return e;
}
