#include "model/segment/SegmentObject.h"

#include <algorithm>

#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/segment/SegmentTexte.h"
#include "parameters/ParaSatz.h"
#include "platform/core/Archive.h"
#include "platform/ui/MessageBox.h"

IMPLEMENT_SERIAL(CSegmentObject, CFlaechenObject, 1)

namespace {

constexpr WORD kVersionOhneUnterleger = 1;
constexpr WORD kSegmentVersion = 2;
constexpr WORD kWinkelMin = 45;
constexpr WORD kWinkelMax = 135;
constexpr WORD kBreiteMin = 5;
constexpr WORD kBreiteMax = 999;
constexpr int16_t kUnterlegerWinkelAlt = 45;

// Where the error report says it comes from.
constexpr const char* kQuellName = "Ob_segme";
constexpr const char* kSupportAdresse = "support@quillet.example";

bool Definiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Definiert) != 0;
}

}  // namespace

CSegmentObject::CSegmentObject() : CFlaechenObject(kObjektSegment) {}

CSegmentObject::CSegmentObject(const CParaSatz& set)
    : CFlaechenObject(set, kObjektSegment),
      m_StichlageWinkel(int16_t(set.m_StichlageWinkel.Get())),
      m_Breite(int16_t(set.m_Breite.Get())) {}

CSegmentObject::~CSegmentObject() {
    m_Schiene0.RemoveAll();
    m_Schiene1.RemoveAll();
    m_Mittellinie.RemoveAll();
    m_Verkuerzungen.RemoveAll();
    m_SegStichdichten.RemoveAll();
}

CSFloatVectArray* CSegmentObject::GetLinie(int i) {
    switch (i) {
    case 0:
        return &m_Schiene0;
    case 1:
        return &m_Schiene1;
    case 2:
        return &m_Mittellinie;
    default:
        return nullptr;
    }
}

void CSegmentObject::AddIndex(const CSFloatVect& p0, const CSFloatVect& p1,
                              const CSFloatVect& mitte, int16_t verkuerzung, int16_t dichte) {
    m_Schiene0.Add(p0);
    m_Schiene1.Add(p1);
    m_Mittellinie.Add(mitte);
    m_Verkuerzungen.Add(verkuerzung);
    m_SegStichdichten.Add(dichte);
}

void CSegmentObject::RemoveIndex(int i) {
    if (i < 0 || i >= m_Schiene0.GetSize()) {
        return;
    }
    m_Schiene0.RemoveAt(i);
    m_Schiene1.RemoveAt(i);
    m_Mittellinie.RemoveAt(i);
    m_Verkuerzungen.RemoveAt(i);
    m_SegStichdichten.RemoveAt(i);
}

void CSegmentObject::Markiere() {
    SetCoordEditState(1);
}

// ---- per-index values

int16_t CSegmentObject::GetStichdichte(int n) const {
    return n >= 0 && n < m_SegStichdichten.GetSize() ? m_SegStichdichten.GetAt(n)
                                                     : kSegmentDichteVorgabe;
}

void CSegmentObject::SetStichdichte(int n, int16_t v) {
    if (n < 0 || n >= m_SegStichdichten.GetSize() || m_SegStichdichten.GetAt(n) == v) {
        return;
    }
    m_SegStichdichten.SetAt(n, v);
    Markiere();
}

int16_t CSegmentObject::GetVerkuerzung(int n) const {
    return n >= 0 && n < m_Verkuerzungen.GetSize() ? m_Verkuerzungen.GetAt(n)
                                                   : kSegmentVerkuerzungVorgabe;
}

void CSegmentObject::SetStichdichteAll(int16_t v) {
    m_SegStichdichten.RemoveAll();
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        m_SegStichdichten.Add(v);
    }
}

void CSegmentObject::SetVerkuerzungAll(int16_t v) {
    m_Verkuerzungen.RemoveAll();
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        m_Verkuerzungen.Add(v);
    }
}

void CSegmentObject::SetStichdichteAbschnitt(int n, int16_t v) {
    if (n < 0 || n >= m_SegStichdichten.GetSize()) {
        return;
    }
    const int16_t alt = m_SegStichdichten.GetAt(n);
    if (alt == v) {
        return;
    }
    for (int i = n; i < m_SegStichdichten.GetSize() && m_SegStichdichten.GetAt(i) == alt; ++i) {
        m_SegStichdichten.SetAt(i, v);
    }
    Markiere();
}

int CSegmentObject::SetVerkuerzungAb(int n, int16_t v) {
    if (n < 0 || n >= m_Verkuerzungen.GetSize() || m_Verkuerzungen.GetAt(n) == v) {
        return 0;
    }
    for (int i = n; i < m_Verkuerzungen.GetSize(); ++i) {
        m_Verkuerzungen.SetAt(i, v);
    }
    Markiere();
    return 1;
}

// ---- branches

BOOL CSegmentObject::HasTrennpunkt() const {
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        if ((m_Schiene0.GetAt(i).kind & SegmentPunkt::Zweiganfang) != 0) {
            return TRUE;
        }
    }
    return FALSE;
}

int CSegmentObject::GetTeilAnfang(int n) const {
    if (n == 0) {
        return 0;
    }
    if (n < 0) {
        return -1;
    }
    int gefunden = 0;
    for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
        if ((m_Schiene0.GetAt(i).kind & SegmentPunkt::Zweiganfang) != 0 && ++gefunden == n) {
            return i;
        }
    }
    return -1;
}

int CSegmentObject::GetTeilEnde(int n) const {
    const int anfang = GetTeilAnfang(n);
    if (anfang < 0 || anfang >= m_Schiene0.GetSize()) {
        return -1;
    }
    const int naechster = GetTeilAnfang(n + 1);
    return naechster < 0 ? m_Schiene0.GetSize() - 1 : naechster - 1;
}

int CSegmentObject::GetTeilNummer(int i) const {
    if (i < 0 || i >= m_Schiene0.GetSize()) {
        return -1;
    }
    int nummer = 0;
    for (int j = 1; j <= i; ++j) {
        if ((m_Schiene0.GetAt(j).kind & SegmentPunkt::Zweiganfang) != 0) {
            ++nummer;
        }
    }
    return nummer;
}

// ---- copying and storing

CDataObject* CSegmentObject::Clone() const {
    auto* kopie = new CSegmentObject();
    kopie->CopyFrom(this);
    return kopie;
}

void CSegmentObject::CopyFrom(const CDataObject* other) {
    CFlaechenObject::CopyFrom(other);
    const auto* s = dynamic_cast<const CSegmentObject*>(other);
    if (s == nullptr || s == this) {
        return;
    }
    m_Schiene0.Copy(s->m_Schiene0);
    m_Schiene1.Copy(s->m_Schiene1);
    m_Mittellinie.Copy(s->m_Mittellinie);
    s->m_Verkuerzungen.CopyTo(m_Verkuerzungen);
    s->m_SegStichdichten.CopyTo(m_SegStichdichten);
    m_StichlageWinkel = s->m_StichlageWinkel;
    m_Breite = s->m_Breite;
}

void CSegmentObject::GleicheAnzahlen() {
    const int n =
        std::min({m_Schiene0.GetSize(), m_Schiene1.GetSize(), m_Mittellinie.GetSize()});
    m_Schiene0.SetSize(n);
    m_Schiene1.SetSize(n);
    m_Mittellinie.SetSize(n);
    while (m_Verkuerzungen.GetSize() > n) {
        m_Verkuerzungen.RemoveAt(m_Verkuerzungen.GetSize() - 1);
    }
    while (m_Verkuerzungen.GetSize() < n) {
        m_Verkuerzungen.Add(kSegmentVerkuerzungVorgabe);
    }
    while (m_SegStichdichten.GetSize() > n) {
        m_SegStichdichten.RemoveAt(m_SegStichdichten.GetSize() - 1);
    }
    while (m_SegStichdichten.GetSize() < n) {
        m_SegStichdichten.Add(kSegmentDichteVorgabe);
    }
}

void CSegmentObject::Serialize(CArchive& ar) {
    CFlaechenObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kSegmentVersion << WORD(m_StichlageWinkel) << WORD(m_Breite);
        m_Mittellinie.Serialize(ar);
        m_Schiene0.Serialize(ar);
        m_Schiene1.Serialize(ar);
        m_Verkuerzungen.Serialize(ar);
        m_SegStichdichten.Serialize(ar);
        return;
    }
    WORD version = kVersionOhneUnterleger;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    WORD winkel = 0;
    WORD breite = 0;
    ar >> winkel >> breite;
    m_StichlageWinkel = int16_t(std::clamp(winkel, kWinkelMin, kWinkelMax));
    m_Breite = int16_t(std::clamp(breite, kBreiteMin, kBreiteMax));
    m_Mittellinie.Serialize(ar);
    m_Schiene0.Serialize(ar);
    m_Schiene1.Serialize(ar);
    m_Verkuerzungen.Serialize(ar);
    m_SegStichdichten.Serialize(ar);
    PruefeDesignBereich(IsDesignLinie(m_Mittellinie) && IsDesignLinie(m_Schiene0) &&
                        IsDesignLinie(m_Schiene1));
    if (version < kSegmentVersion) {
        UnterlegerArtFlags = 0;
        UnterlegerWinkel = kUnterlegerWinkelAlt;
    }
    GleicheAnzahlen();
    if (m_Schiene0.GetSize() == 0) {
        return;
    }
    CFloatVect anker = m_Schiene0.GetAt(0);
    const CSFloatVect mitte = m_Mittellinie.GetAt(0);
    if ((mitte.kind & SegmentPunkt::Mittelmarke) != 0 &&
        CFloatVect(mitte).GetLength() < anker.GetLength()) {
        anker = mitte;
    }
    if (!anker.IsAt(0.0f, 0.0f)) {
        VerankereNeu(anker, FALSE);
    }
}

// ---- simple queries

BOOL CSegmentObject::IsEmpty() const {
    const int n = m_Schiene0.GetSize();
    if (n == 0) {
        return TRUE;
    }
    if (n >= 2) {
        return FALSE;
    }
    const bool leer = (m_Mittellinie.GetAt(0).kind & SegmentPunkt::Mittelmarke) != 0 ||
                      !Definiert(m_Schiene0.GetAt(0)) || !Definiert(m_Schiene1.GetAt(0));
    return leer ? TRUE : FALSE;
}

BOOL CSegmentObject::IsComplete() const {
    const int n = m_Schiene0.GetSize();
    if (n == 0) {
        return FALSE;
    }
    for (int i = 0; i < n; ++i) {
        if (!Definiert(m_Schiene0.GetAt(i)) || !Definiert(m_Schiene1.GetAt(i))) {
            return FALSE;
        }
    }
    if (n == 1 && (m_Mittellinie.GetAt(0).kind & SegmentPunkt::Mittelmarke) != 0) {
        return FALSE;
    }
    return TRUE;
}

BOOL CSegmentObject::HasMittelLinienMarke() const {
    for (int i = 0; i < m_Mittellinie.GetSize(); ++i) {
        if ((m_Mittellinie.GetAt(i).kind & SegmentPunkt::Mittelmarke) != 0) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CSegmentObject::NeedsSprung(CFloatVect origin, CFloatVect previous) {
    const CFloatVect erster = m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(0))
                                                     : CFloatVect();
    const CFloatVect p = RundeVect(m_Startpunkt + erster) + origin;
    return p.IsNear(previous, 1.0) ? FALSE : TRUE;
}

int CSegmentObject::AppendInfoText(CEingabeKontext* context, int kind, CString& text) {
    if (context != nullptr && context->m_nStichModus != 0) {
        return CStichObject::AppendInfoText(context, kind, text);
    }
    return 0;
}

int CSegmentObject::ReportFehler(CEingabeKontext*) {
    if (FehlerCode != 0) {
        CString text;
        text.Format("Fehler %d\n%s %d %s\n\n", -FehlerCode, kQuellName, __LINE__, __DATE__);
        text += LoadResString(kTextSegmentFehlerHinweis);
        text += kSupportAdresse;
        const CString titel = LoadResString(kTextSegmentFehlerTitel);
        MessageBox(nullptr, text, titel, MB_OK | MB_ICONEXCLAMATION);
    }
    FehlerCode = 0;
    return 0;
}

// ---- parameters

void CSegmentObject::GetParameter(CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    CFlaechenObject::GetParameter(set);
    const int index = set->m_EditAuswahl.m_PunktIndex;
    set->m_StichlageWinkel.Set(m_StichlageWinkel);
    set->m_Breite.Set(m_Breite);
    set->m_Stichdichte.Set(GetStichdichte(index));
    set->m_Verkuerzung.Set(GetVerkuerzung(index));
}

void CSegmentObject::ParameterUebernehmen(const CParaSatz& set, bool onlyDefined) {
    const int index = set.m_EditAuswahl.m_PunktIndex;
    const int16_t winkel = m_StichlageWinkel;
    const int16_t breite = m_Breite;
    const int16_t dichte = GetStichdichte(index);
    const int16_t verkuerzung = GetVerkuerzung(index);
    if (onlyDefined) {
        CFlaechenObject::SetDefinedParameter(&set);
    } else {
        CFlaechenObject::SetParameter(&set);
    }
    auto gilt = [onlyDefined](const auto& feld) { return !onlyDefined || feld.IsDefined(); };
    bool schienen = false;
    if (gilt(set.m_StichlageWinkel) && int16_t(set.m_StichlageWinkel.Get()) != winkel) {
        m_StichlageWinkel = int16_t(set.m_StichlageWinkel.Get());
        schienen = true;
    }
    if (gilt(set.m_Breite) && int16_t(set.m_Breite.Get()) != breite) {
        m_Breite = int16_t(set.m_Breite.Get());
        schienen = true;
    }
    if (gilt(set.m_Stichdichte) && set.m_Stichdichte.Get() != dichte) {
        if (index != 0) {
            SetStichdichteAbschnitt(index, set.m_Stichdichte.Get());
        } else {
            SetStichdichteAll(set.m_Stichdichte.Get());
        }
    }
    if (gilt(set.m_Verkuerzung) && set.m_Verkuerzung.Get() != verkuerzung) {
        if (index != 0) {
            SetVerkuerzungAb(index, set.m_Verkuerzung.Get());
        } else {
            SetVerkuerzungAll(set.m_Verkuerzung.Get());
        }
    }
    if (schienen) {
        CalcRailsFromMittelLinie();
    }
    SetModified(1);
    Markiere();
}

void CSegmentObject::SetParameter(const CParaSatz* set) {
    if (set != nullptr) {
        ParameterUebernehmen(*set, false);
    }
}

void CSegmentObject::SetDefinedParameter(const CParaSatz* set) {
    if (set != nullptr) {
        ParameterUebernehmen(*set, true);
    }
}
