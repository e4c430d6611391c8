// The element input context's point form (straight, curve, corner, closed)
// for the element's current point and for the next input point, the current
// point and its hit test.

#include <cmath>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

// Bits of a form word.
constexpr uint16_t kFormGerade = 0x0001;
constexpr uint16_t kFormKurve = 0x0002;
constexpr uint16_t kFormGeschlossen = 0x0004;

// Point form codes as the stitch-programming bar shows them for satin input.
enum SatinPunktTyp : int {
    kSatinGerade = 2,
    kSatinKurve = 3,
    kSatinKurveGerade = 4,
    kSatinGeradeKurve = 5,
};

void SetzeVerbindung(uint16_t& wort, bool kurve) {
    wort = uint16_t((wort & ~(kFormGerade | kFormKurve)) | (kurve ? kFormKurve : kFormGerade));
}

void SetzeGeschlossen(uint16_t& wort, bool an) {
    wort = an ? uint16_t(wort | kFormGeschlossen) : uint16_t(wort & ~kFormGeschlossen);
}

bool IstKurve(uint16_t wort) {
    return (wort & kFormKurve) != 0;
}

}  // namespace

BOOL CEingabeKontext::IsTeilungslinieGewaehlt() const {
    return CDataObject::GetTyp(m_pObject) >= kObjektFlaeche && m_EditAuswahl.m_Teilungslinie != 0
               ? TRUE
               : FALSE;
}

BOOL CEingabeKontext::CanContinue() const {
    if (m_pBlock == nullptr || m_pObject == nullptr || m_nStichModus != 0) {
        return FALSE;
    }
    const int typ = m_pObject->GetTyp();
    return typ == kObjektRunning || typ >= kObjektOutline ? TRUE : FALSE;
}

void CEingabeKontext::SetForm(int code) {
    if (m_pBlock != nullptr && m_pObject != nullptr && m_nStichModus == 0) {
        DrawElement(1);
        if (m_pObject->SetVerbindungsart(this, code)) {
            SetModified(TRUE);
        }
        DrawElement(0);
    }
    SetzeFormWoerter(code);
}

void CEingabeKontext::SetzeFormWoerter(int code) {
    const bool kurve = (code & 1) != 0;
    if (m_nEingabeArt == kEingabeLinie) {
        SetzeVerbindung(m_wRunningForm, kurve);
    } else if (!IsFlaechenEingabe() && !IsTeilungslinieGewaehlt()) {
        SetzeVerbindung(m_wSchiene1Form, kurve);
    } else if (m_EditAuswahl.m_Lagelinie == 0 || m_EditAuswahl.m_Verzahnungslinie != 0) {
        SetzeVerbindung(m_wFlaechenForm, kurve);
    }
    if (IsSatinEingabe()) {
        SetzeVerbindung(m_wSchiene2Form, (code & 2) != 0);
    }
}

int CEingabeKontext::GetPunktTyp() {
    if (m_pBlock != nullptr && m_pObject != nullptr && m_nStichModus == 0) {
        return m_pObject->IsKurvenpunkt(this) ? 1 : 0;
    }
    if (m_nEingabeArt == kEingabeLinie) {
        return IstKurve(m_wRunningForm) ? 1 : 0;
    }
    if (IsFlaechenEingabe() || IsTeilungslinieGewaehlt()) {
        return IstKurve(m_wFlaechenForm) ? 1 : 0;
    }
    if (!IsSatinEingabe()) {
        return IstKurve(m_wSchiene1Form) ? 1 : 0;
    }
    const bool erste = IstKurve(m_wSchiene1Form);
    const bool zweite = IstKurve(m_wSchiene2Form);
    if (erste == zweite) {
        return erste ? kSatinKurve : kSatinGerade;
    }
    return erste ? kSatinKurveGerade : kSatinGeradeKurve;
}

void CEingabeKontext::SetEcke(BOOL corner) {
    if (m_pBlock == nullptr || m_pObject == nullptr || m_nStichModus != 0) {
        return;
    }
    DrawElement(1);
    if (m_pObject->SetEckpunkt(this, corner)) {
        SetModified(TRUE);
    }
    DrawElement(0);
}

BOOL CEingabeKontext::GetEcke() {
    if (m_pBlock == nullptr || m_pObject == nullptr || m_nStichModus != 0) {
        return FALSE;
    }
    return m_pObject->IsEckpunkt(this);
}

void CEingabeKontext::SetGeschlossen(BOOL closed) {
    if (m_pBlock != nullptr && m_pObject != nullptr && m_nStichModus == 0) {
        DrawElement(1);
        if (m_pObject->SetKonturClosed(this, closed)) {
            SetModified(TRUE);
            UpdateElementBlock();
        }
        DrawElement(0);
    }
    m_bGeschlossen = closed ? 1 : 0;
    SetzeGeschlossenWoerter(closed);
}

void CEingabeKontext::SetzeGeschlossenWoerter(BOOL closed) {
    const bool an = closed != 0;
    if (m_nEingabeArt == kEingabeLinie) {
        SetzeGeschlossen(m_wRunningForm, an);
    } else if (IsFlaechenEingabe() || IsTeilungslinieGewaehlt()) {
        SetzeGeschlossen(m_wFlaechenForm, an);
    } else {
        SetzeGeschlossen(m_wSchiene1Form, an);
        SetzeGeschlossen(m_wSchiene2Form, an);
    }
}

BOOL CEingabeKontext::GetGeschlossen() {
    if (m_pBlock != nullptr && m_pObject != nullptr && m_nStichModus == 0) {
        return m_pObject->IsKonturClosed(this);
    }
    uint16_t wort = m_wSchiene1Form;
    if (m_nEingabeArt == kEingabeLinie) {
        wort = m_wRunningForm;
    } else if (IsFlaechenEingabe() || IsTeilungslinieGewaehlt()) {
        wort = m_wFlaechenForm;
    } else if (m_nEingabeArt == kEingabePaarweise && m_EditAuswahl.m_Loch == 1) {
        wort = m_wSchiene2Form;
    }
    return (wort & kFormGeschlossen) != 0 ? TRUE : FALSE;
}

void CEingabeKontext::GetPunkt(CFloatVect& out) {
    CFloatVect punkt;
    if (m_pBlock != nullptr && m_pObject != nullptr &&
        m_pObject->GetStichPos(this, &punkt, TRUE)) {
        out = punkt + m_pBlock->GetOrigin();
        return;
    }
    out = m_Position;
}

BOOL CEingabeKontext::HitCurrentPoint(const CRect& rect) {
    if (m_pBlock == nullptr || m_pObject == nullptr || m_nStichModus != 0) {
        return FALSE;
    }
    const int typ = m_pObject->GetTyp();
    if (typ != kObjektRunning && typ < kObjektOutline) {
        return FALSE;
    }
    if (typ >= kObjektOutline &&
        (GetStichlagenModus() != kModusPunkte ||
         (m_EditAuswahl.m_Lagelinie != 0 && m_EditAuswahl.m_Verzahnungslinie == 0))) {
        return FALSE;
    }
    const CFloatVect p = RundeVect(m_pObject->GetAktuellerStich(this) + m_pBlock->GetOrigin());
    const int x = int(p.x);
    const int y = int(p.y);
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom ? TRUE : FALSE;
}
