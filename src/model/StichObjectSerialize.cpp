// The stitch object's record, after the design object's part.
#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "model/StichObject.h"
#include "platform/core/Archive.h"

namespace {

// Version 1 holds its first stitch at (0, 0); version 2 stores it.
constexpr WORD kVersionErsterStichNull = 1;
constexpr WORD kVersionErsterStich = 2;

// The packed flag word of the record.
namespace Gepackt {
constexpr WORD NadelAn = 0x0001;
constexpr WORD Bohrer = 0x0004;
constexpr WORD Verbindungen = 0x0030;  // the two generated-connection bits
constexpr int StichStatusShift = 8;    // bits 8-11: the low bits of the stitch state
constexpr WORD StichStatus = 0x0F00;
constexpr WORD Verstickung = 0x4000;
constexpr WORD Farbcode = 0x8000;
}  // namespace Gepackt

}  // namespace

void CStichObject::Serialize(CArchive& ar) {
    CDataObject::Serialize(ar);
    if (ar.IsStoring()) {
        const bool ersterNull = m_Stiche.GetSize() == 0 || m_Stiche.GetAt(0).IsAt(0.0f, 0.0f);
        const WORD version = ersterNull ? kVersionErsterStichNull : kVersionErsterStich;
        WORD gepackt = WORD(m_wFlags & Gepackt::Verbindungen);
        gepackt |= (m_wFlags & ObjektFlag::NadelStatus) != 0 ? Gepackt::NadelAn : 0;
        gepackt |= (m_wFlags & ObjektFlag::Bohrer) != 0 ? Gepackt::Bohrer : 0;
        gepackt |= WORD((m_nStichStatus << Gepackt::StichStatusShift) & Gepackt::StichStatus);
        gepackt |= m_bVerstickenFaellig != 0 ? Gepackt::Verstickung : 0;
        gepackt |= (m_wFlags & ObjektFlag::Farbcode) != 0 ? Gepackt::Farbcode : 0;
        ar << version << m_nErsterSatz << m_nSatzAnzahl << m_nNadel << gepackt;
        if (version == kVersionErsterStich) {
            const CSFloatVect erster = m_Stiche.GetAt(0);
            ar << erster.x << erster.y;
        }
        if (IsDesignMitStichen(ar)) {
            // The point list's own record, whose first point carries the
            // list's closed flag in bit 0x2000: a sequin flag on the first
            // stitch, which has no previous needle position to drop it at,
            // does not survive.
            m_Stiche.Serialize(ar);
        }
        return;
    }

    WORD version = kVersionErsterStichNull;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    WORD gepackt = 0;
    ar >> m_nErsterSatz >> m_nSatzAnzahl >> m_nNadel >> gepackt;
    WORD flags = WORD(m_wFlags & ~ObjektFlag::Objektbits);
    flags |= (gepackt & Gepackt::NadelAn) != 0 ? 1 : 0;
    flags |= gepackt & (Gepackt::Bohrer | Gepackt::Verbindungen);
    flags |= (gepackt & Gepackt::Farbcode) != 0 ? ObjektFlag::Farbcode : 0;
    m_wFlags = flags;
    m_nStichStatus = int16_t((gepackt & Gepackt::StichStatus) >> Gepackt::StichStatusShift);
    m_bVerstickenFaellig = (gepackt & Gepackt::Verstickung) != 0 ? 1 : 0;

    CSFloatVect erster(0.0, 0.0, 0);
    if (version == kVersionErsterStich) {
        ar >> erster.x >> erster.y;
        PruefeDesignBereich(IsDesignPunkt(CFloatVect(erster.x, erster.y)));
    }
    if (m_Stiche.GetSize() == 0) {
        m_Stiche.Add(erster);
    } else {
        m_Stiche.SetAt(0, erster);
    }
    if (IsDesignMitStichen(ar)) {
        m_Stiche.Serialize(ar);
        PruefeDesignBereich(IsDesignLinie(m_Stiche));
        UpdateFunktionsAnzahl();
        UpdateExtent(0);
    }
}
