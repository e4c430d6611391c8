// Reading and changing machine functions at the element input context's
// position: the special objects of the element's block, or the machine
// state (and pending changes) while there is no element.

#include "common/KopfSelektion.h"
#include "model/DataObject.h"
#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/StichDaten.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/ObList.h"
#include "platform/ui/ModalHook.h"

namespace {

// The dialogs of the value functions and their end codes.
constexpr UINT kDialogKopfselektion = 109;
constexpr UINT kDialogTextbausteine = 820;
constexpr UINT kDialogRapportmuster = 212;
constexpr INT_PTR kEndeOk = 1;
constexpr INT_PTR kEndeAbbrechen = 2;
constexpr INT_PTR kEndeKopfEntfernen = 5;
constexpr INT_PTR kEndeKopfAus = 6;
// The value that asks the user.
constexpr int kFragen = -1;
// Codes whose records are 16-bit group records (text function, repeat).
constexpr int kWert16Bit = 0x1000;
constexpr int kFunktionText = kWert16Bit | 1;
constexpr int kFunktionRapportNr = kWert16Bit | 2;
// The update hint that rescales and redraws every view.
constexpr int kHintAlleNeu = 5;
// The sequin state that switches the sequins off at the end of a run.
constexpr int kPaillettenAus = 3;

struct Bereich {
    int code;
    int min;
    int max;
};
// The value functions whose record byte holds only this range.
constexpr Bereich kBereiche[] = {
    {kFunktionRapportsprung, -63, 63},      {kFunktionKopfart, 0, 2},
    {kFunktionBohrtiefe, 0, 13},            {kFunktionBremswalze, -12, 12},
    {kFunktionKleineFadenleiter, 1, 4},     {kFunktionRapportSprung16, -127, 127},
    {kFunktionGrosseFadenleiter, 1, 13},    {kFunktionTourenaenderung, -10, 10},
};

CEingabeKontext::FunktionsDialogFn s_Dialog = nullptr;

// A sequin code: device bits 4-7, size bits 2-3 (0 counts as 1), state bits 0-1.
struct Paillette {
    int d;
    int s;
    int t;
    explicit Paillette(int code)
        : d((code >> 4) & 0x0F), s(((code >> 2) & 0x03) == 0 ? 1 : (code >> 2) & 0x03),
          t(code & 0x03) {}
    static int Code(int d, int s, int t) { return (d << 4) | (s << 2) | t; }
};

}  // namespace

void CEingabeKontext::SetFunktionsDialog(FunktionsDialogFn fn) {
    s_Dialog = fn;
}

bool CEingabeKontext::IsImBereich(int code, int value) {
    for (const Bereich& b : kBereiche) {
        if (b.code == code) {
            return value >= b.min && value <= b.max;
        }
    }
    return true;
}

StichDaten CEingabeKontext::FunktionsSatz(int code, int value, int previous) {
    StichDaten satz(0, 0);
    if ((code & kWert16Bit) != 0) {
        satz.SetFunktion16(code & 0xFF, value);
    } else if (code == kFunktionMaxStich) {
        satz.SetFunktion2(kGruppe2MaxStich, value, previous);
    } else if (code == kFunktionDrehzahl) {
        satz.SetFunktion2(kGruppe2Drehzahl, value, previous);
    } else {
        satz.SetFunktion(code, value, previous);
    }
    return satz;
}

INT_PTR CEingabeKontext::FrageDialog(FunktionsDialog& dialog, int& wahl) const {
    dialog.design = Design();
    if (s_Dialog != nullptr) {
        return s_Dialog(dialog, wahl);
    }
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.id = dialog.id;
    request.cancelAnswer = kEndeAbbrechen;
    // Without the shell's dialog nothing can be chosen but the end code.
    return ui::AskUser(request, [] { return kEndeAbbrechen; });
}

BOOL CEingabeKontext::QueryMaschinenFunktion(int code, int* value, int* previous) {
    PruefeElement();
    int wert = GetMaschinenFunktion(code);
    int vorher = previous != nullptr ? *previous : 0;
    const bool element = HatElement();
    if (element) {
        m_pBlock->QueryFunctionAtCurrent(this, code, &wert, &vorher);
    }
    if (value != nullptr) {
        *value = wert;
    }
    if (previous != nullptr) {
        *previous = vorher;
    }
    return element ? TRUE : FALSE;
}

void CEingabeKontext::InsertSonderObjekt(const StichDaten& record) {
    PruefeElement();
    if (!HatElement() || m_pView == nullptr) {
        return;
    }
    m_pBlock->SetFunctionAtCurrent(this, record);
    if (BlockHaelt(m_pObject) || BlockHaelt(m_pGemerktesObject)) {
        UpdateElementBlock();
    } else {
        m_pObject = nullptr;
        m_pGemerktesObject = nullptr;
        if (m_pBlock->GetFirstObject() == nullptr) {
            VerlasseLeerenBlock();
        }
    }
    SetModified(TRUE);
    m_pView->RefreshGummiband();
}

int CEingabeKontext::ToggleMaschinenFunktion(int code) {
    int wert = 0;
    int vorher = kKeinWert;
    QueryMaschinenFunktion(code, &wert, &vorher);
    if (vorher == kKeinWert) {
        vorher = wert;
    }
    const int neu = wert == 0 ? 1 : 0;
    InsertSonderObjekt(FunktionsSatz(code, neu, vorher));
    return neu;
}

// The head selection the dialog chose; kFragen when nothing is to be inserted.
int CEingabeKontext::FrageKopfselektion(int aktuell) {
    PruefeElement();
    int traegt = 0;
    const bool hat = HatElement() && m_pBlock->QueryFunctionAtCurrent(
                                         this, kFunktionKopfselektion, &traegt, nullptr) != 0;
    const CDesignInfo* design = Design();
    CKopfSelektionArray koepfe;
    if (design != nullptr && design->GetKopfSelektionen() != nullptr) {
        koepfe.Copy(*design->GetKopfSelektionen());
    }
    FunktionsDialog dialog;
    dialog.id = kDialogKopfselektion;
    dialog.koepfe = &koepfe;
    dialog.aktuell = hat ? traegt : aktuell;
    dialog.elementHat = hat ? TRUE : FALSE;
    int wahl = dialog.aktuell;
    const INT_PTR ende = FrageDialog(dialog, wahl);
    if (ende == kEndeAbbrechen) {
        return kFragen;
    }
    if (CDesignInfo* aendern = DesignZumAendern()) {
        aendern->SetKopfSelektionen(koepfe);
    }
    SetModified(TRUE);
    switch (ende) {
    case kEndeOk: return wahl;
    case kEndeKopfEntfernen: return hat ? kKeinWert : kFragen;  // 0xFFFF removes it
    case kEndeKopfAus: return 0;
    default: return kFragen;
    }
}

int CEingabeKontext::SetMaschinenFunktion(int code, int value) {
    if (value != kFragen && !IsImBereich(code, value)) {
        return kKeinWert;  // the record's byte cannot hold it
    }
    const int aktuell = GetMaschinenFunktion(code);
    int wert = value;
    if (code == kFunktionRapportsprung || code == kFunktionRapportSprung16) {
        InsertSonderObjekt(FunktionsSatz(code, wert, 0));
        return wert;
    }
    PruefeElement();
    const bool traegt = HatElement() && m_pBlock->QueryFunctionAtCurrent(this, code, nullptr, nullptr) != 0;
    const bool designView = m_pView != nullptr && m_pView->GetDesign() != nullptr;
    if (code == kFunktionKopfselektion && value == kFragen && designView) {
        // 0xFFFF as the dialog's answer removes the element's head selection.
        const int r = FrageKopfselektion(aktuell);
        if (r == kFragen) {
            return kKeinWert;
        }
        if (r == aktuell) {
            return r;
        }
        wert = r;
    } else if ((code == kFunktionText || code == kFunktionRapportNr) && value == kFragen &&
               designView) {
        FunktionsDialog dialog;
        dialog.id = code == kFunktionText ? kDialogTextbausteine : kDialogRapportmuster;
        int gewaehlt = aktuell;
        if (traegt) {
            m_pBlock->QueryFunctionAtCurrent(this, code, &gewaehlt, nullptr);
        }
        dialog.aktuell = gewaehlt;
        dialog.elementHat = traegt ? TRUE : FALSE;
        int wahl = 0;
        if (FrageDialog(dialog, wahl) != kEndeOk || wahl <= 0) {
            return kKeinWert;
        }
        wert = wahl & 0xFFFF;
    } else if (code == kFunktionText && value == 0 && traegt) {
        wert = kKeinWert;  // removes the element's text function
    } else if (code == kFunktionMaxStich) {
        if (wert == aktuell && designView) {
            wert = int(m_pView->GetDesign()->GetAnfangszustand().m_MaxStich);
        }
        m_nMaxStichWert = int(m_Zustand.m_MaxStich);
        if (wert == aktuell) {
            return wert;
        }
    } else if (value == kFragen) {
        return kKeinWert;  // only the dialog functions ask
    }
    if (!traegt && wert == aktuell) {
        return wert;
    }
    InsertSonderObjekt(FunktionsSatz(code, wert, aktuell));
    return wert;
}

void CEingabeKontext::InsertStop() {
    StichDaten satz(0, 0);
    satz.SetStop(0, 0);
    InsertSonderObjekt(satz);
}

void CEingabeKontext::InsertFadenschneiden() {
    StichDaten satz(0, 0);
    satz.SetFadenschneiden();
    InsertSonderObjekt(satz);
}

void CEingabeKontext::SetNadelstatus(int status) {
    PruefeElement();
    if (m_pBlock == nullptr) {
        m_Zustand.m_NadelStatus = BYTE(status);
        return;
    }
    StichDaten satz(0, 0);
    satz.SetNadelstatus(status, m_Zustand.m_NadelStatus);
    m_pBlock->SetFunctionAtCurrent(this, satz);
    SetModified(TRUE);
    // The block is redrawn without the element's own feedback.
    CDataObject* element = m_pObject;
    m_pObject = nullptr;
    UpdateElementBlock();
    m_pObject = element;
}

void CEingabeKontext::SetBohren(BOOL on) {
    const BYTE neu = on ? 1 : 0;
    if (m_Zustand.m_Bohren == neu) {
        return;
    }
    PruefeElement();
    if (m_pBlock == nullptr || m_pObject == nullptr) {
        m_Zustand.m_Bohren = neu;
        return;
    }
    if (m_pBlock->SetBorerAtCurrent(this, on) != 0) {
        SetModified(TRUE);
        UpdateElementBlock();
    }
}

void CEingabeKontext::SetMoos(int value) {
    if (value != m_Zustand.m_Moos) {
        StichDaten satz(0, 0);
        satz.SetFunktion(kFunktionMoos, value, m_Zustand.m_Moos);
        InsertSonderObjekt(satz);
    }
    m_Zustand.m_Moos = BYTE(value);
}

void CEingabeKontext::SetNadel(int needle) {
    if (needle == GetNadel()) {
        return;
    }
    PruefeElement();
    if (m_pBlock == nullptr) {
        m_nNadelVorWechsel = GetNadel();
        m_Zustand.SetNadel(needle);
        const CDesignInfo* design = Design();
        if (design == nullptr) {
            return;
        }
        const CObList* bausteine = design->GetBausteinListe();
        if (bausteine != nullptr && !bausteine->IsEmpty()) {
            m_bNadelwechselAusstehend = 1;  // the next element starts with it
        } else if (CDesignInfo* aendern = DesignZumAendern()) {
            aendern->SetAnfangsNadel(needle);
        }
        return;
    }
    if (m_pBlock->SetNeedleAtCurrent(this, needle) != 0) {
        SetModified(TRUE);
        UpdateElementBlock();
        if (m_pView != nullptr) {
            m_pView->RefreshGummiband();
        }
    }
}

int CEingabeKontext::PaillettenCode(int requested, int inEffect, BOOL carries, BOOL* redrawAll) {
    const Paillette a(requested);
    const Paillette c(inEffect);
    bool alleNeu = false;
    int neu = 0;
    if (carries) {
        if (c.t == 0) {
            neu = Paillette::Code(a.d, a.s, 1);
        } else if (c.d == a.d && c.s == a.s) {
            neu = Paillette::Code(a.d, a.s, 0);
        } else {
            neu = Paillette::Code(a.d, a.s, c.d == a.d ? c.t : 1);
            alleNeu = true;
        }
    } else if (c.d == a.d) {
        neu = Paillette::Code(a.d, a.s, c.t != 0 && c.s == a.s ? 0 : 1);
    } else {
        neu = c.t != 0 ? Paillette::Code(c.d, c.s, 0) : Paillette::Code(a.d, a.s, 1);
        alleNeu = true;
    }
    if (redrawAll != nullptr) {
        *redrawAll = alleNeu ? TRUE : FALSE;
    }
    return neu;
}

void CEingabeKontext::SetPaillette(int code, CBaustein** blockKopie) {
    PruefeElement();
    int traegt = 0;
    const bool hat = HatElement() && m_pBlock->QueryFunctionAtCurrent(this, kFunktionPaillette,
                                                                       &traegt, nullptr) != 0;
    const int vorher = hat ? traegt : m_Zustand.GetPaillettenCode();
    BOOL alleNeu = FALSE;
    const int neu = PaillettenCode(code, vorher, hat ? TRUE : FALSE, &alleNeu);
    if (blockKopie != nullptr && *blockKopie == nullptr && m_pBlock != nullptr) {
        *blockKopie = CBaustein::CloneWithId(m_pBlock);
    }
    StichDaten satz(0, 0);
    satz.SetFunktion(kFunktionPaillette, neu, vorher);
    InsertSonderObjekt(satz);
    if (alleNeu) {
        UpdateViews(kHintAlleNeu, nullptr);
    }
}

void CEingabeKontext::ResetPaillette(BOOL mitFunktionen) {
    if (m_Zustand.m_Paillette == 0) {
        return;
    }
    const int alt = m_Zustand.GetPaillettenCode();
    m_Zustand.m_Paillette = kPaillettenAus;
    StichDaten satz(0, 0);
    satz.SetFunktion(kFunktionPaillette, m_Zustand.GetPaillettenCode(), alt);
    PruefeElement();
    if (!HatElement()) {
        return;
    }
    DrawElement(2);
    if (mitFunktionen) {
        m_pBlock->InsertFunctionRecord(this, satz);
    } else if (CDataObject::GetTyp(m_pObject) == kObjektSonder) {
        m_pBlock->DeleteCurrentFunction(this, FALSE);
    }
    SetModified(TRUE);
    if (m_pView != nullptr) {
        m_pView->RefreshGummiband();
    }
    DrawElement(0);
}
