#include "bars/kivo/KivoConversion.h"

#include "bars/kivo/KivoStep1.h"
#include "bars/kivo/KivoStep2.h"
#include "bars/kivo/KivoStep3.h"
#include "bars/kivo/VuzevedurdContour.h"
#include "document/EditDoc.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CKivoConversion, CPropertySheet)
IMPLEMENT_DYNAMIC(CVuzevedurdContour, CObject)

CKivoConversion::CKivoConversion(CEdit_Doc* doc) : m_pDoc(doc) {}

CKivoConversion::~CKivoConversion() {
    m_PunchBausteine.DeleteAll();
    m_Zeichnung.DeleteAll();
    DeleteContours();
}

void CKivoConversion::DeleteContours() {
    while (!m_Konturen.IsEmpty()) {
        auto* kontur = static_cast<CVuzevedurdContour*>(m_Konturen.RemoveHead());
        kontur->m_Konturen.DeleteAll();
        delete kontur;
    }
}

bool CKivoConversion::GetOptimizedImage(CDibImage& picture) const {
    if (!m_OptimiertesBild.IsValid()) {
        return false;
    }
    picture.Assign(m_OptimiertesBild);
    return true;
}

int CKivoConversion::ErgebnisFuerEnde(INT_PTR ende) {
    switch (ende) {
        case kEndeOriginalbild:
            return kOriginalbild;
        case kEndeOptimiertesBild:
            return kOptimiertesBild;
        case kEndeZeichnung:
            return kZeichnung;
        case ID_WIZFINISH:
            return kPunchdaten;
        default:
            return kAbgebrochen;
    }
}

CKivoConversion::Farbstand CKivoConversion::SichereFarben() const {
    Farbstand stand;
    if (m_pDoc == nullptr) {
        return stand;
    }
    const BYTE* kopf = m_pDoc->GetKopfFarbe();
    const BYTE* kopfEx = m_pDoc->GetKopfFarbeEx();
    stand.kopfFarbe.assign(kopf, kopf + CEdit_Doc::kKopfFarbeGroesse);
    stand.kopfFarbeEx.assign(kopfEx, kopfEx + CEdit_Doc::kKopfFarbeExGroesse);
    stand.tabelle.resize(CEdit_Doc::kFarbtabelleGroesse);
    m_pDoc->GetFarben(stand.tabelle.data(), 0, CEdit_Doc::kFarbtabelleGroesse);
    return stand;
}

void CKivoConversion::StelleFarbenHer(const Farbstand& stand) {
    if (m_pDoc == nullptr || stand.tabelle.empty()) {
        return;
    }
    std::memcpy(m_pDoc->GetKopfFarbe(), stand.kopfFarbe.data(), stand.kopfFarbe.size());
    std::memcpy(m_pDoc->GetKopfFarbeEx(), stand.kopfFarbeEx.data(), stand.kopfFarbeEx.size());
    m_pDoc->SetFarben(stand.tabelle.data(), 0, int(stand.tabelle.size()));
    m_pDoc->VergissBenutzteNadeln();
}

int CKivoConversion::DoWizard() {
    // Punching assigns needles to new colours in the design's table before
    // the user has decided; every end but Finish puts the table back.
    const Farbstand vorher = SichereFarben();
    auto* eins = new CKivoStep1;
    auto* zwei = new CKivoStep2;
    auto* drei = new CKivoStep3;
    eins->m_pSheet = this;
    zwei->m_pSheet = this;
    drei->m_pSheet = this;
    m_psh.dwFlags |= PSH_WIZARDCONTEXTHELP;
    AddPage(eins);
    AddPage(zwei);
    AddPage(drei);
    SetWizardMode();
    const int ergebnis = ErgebnisFuerEnde(DoModal());
    RemovePage(drei);
    RemovePage(zwei);
    RemovePage(eins);
    delete drei;
    delete zwei;
    delete eins;
    if (ergebnis != kPunchdaten) {
        StelleFarbenHer(vorher);
    }
    return ergebnis;
}
