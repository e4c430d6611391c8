// The satin's stitch calculation through the stitch-calculation library.
#include "model/berechnung/BerechnungsSchritte.h"
#include "model/flaechen/FlaechenStructBau.h"
#include "model/segment/SegmentObject.h"
#include "plenmora/exports/SegmentExport.h"
#include "plenmora/records/FillStructs.h"

namespace {

// The calculation flag of a loaded template shape.
constexpr int kMitSchablone = 0x02;

bool Definiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Definiert) != 0;
}

}  // namespace

BOOL CSegmentObject::CalcStiche(CDatenBaustein* block, int, CFloatVect) {
    if (BerechnungUeberspringen(*this)) {
        return TRUE;
    }
    const int n = m_Schiene0.GetSize();
    if (n == 0) {
        return FALSE;
    }
    if (n == 1 && ((m_Mittellinie.GetAt(0).kind & SegmentPunkt::Mittelmarke) != 0 ||
                   !Definiert(m_Schiene0.GetAt(0)) || !Definiert(m_Schiene1.GetAt(0)))) {
        return FALSE;
    }
    const CBerechnungsWarten warten(CBerechnungsWarten::kMitPunkt);
    int flags = 0;
    m_Schiene0.FreeExtra();
    m_Schiene1.FreeExtra();
    m_Mittellinie.FreeExtra();
    m_Verkuerzungen.FreeExtra();
    m_SegStichdichten.FreeExtra();
    for (int i = 0; i < m_SegStichdichten.GetSize(); ++i) {
        if (m_SegStichdichten.GetAt(i) < kSegmentDichteMin) {
            m_SegStichdichten.SetAt(i, kSegmentDichteErsatz);
        }
    }
    LeseRampenWerte(*this);
    CalcRailsFromMittelLinie();

    int teilFlag = 0;
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        if (!Definiert(m_Schiene0.GetAt(i)) || !Definiert(m_Schiene1.GetAt(i))) {
            return FALSE;
        }
        if ((m_Schiene0.GetAt(i).kind & SegmentPunkt::Zweiganfang) != 0) {
            teilFlag = 1;
        }
    }
    const int k = GetTeilEnde(0);
    const uint16_t anker = uint16_t((m_Schiene0.GetAt(k).kind | m_Schiene1.GetAt(k).kind |
                                     m_Mittellinie.GetAt(k).kind) &
                                    SegmentPunkt::Endanker);
    if (anker == 0) {
        teilFlag = 1;
    }
    if (LoadSchablone(SchabloneForm, SchabloneUrsprung, SchabloneGroesse)) {
        flags |= kMitSchablone;
    }

    int r = 0;
    int status = 0;
    {
        SegmentStruct record;
        ResetFehler();
        BuildSegmentStruct(*this, record, teilFlag);
        r = SegmentBerechnen(record, m_Stiche, flags);
        status = record.m_Status;
    }
    FehlerPunkt = 0;
    FehlerKontur = 0;
    SetFehlerCode(status);
    if (r != 0) {
        BerechnungErfolgreich(*this, StichLaengen::Ohne);
        BausteinFolgenAusfuehren(*this, block, BausteinFolgen::NurVerstich);
    }
    return r;
}
