#include "views/undo/punch/ElementEinstellungCommand.h"

#include <cmath>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

constexpr double kHundertstel = 100.0;

}  // namespace

// ---- corner and closed flags

EckeCommand::EckeCommand(BOOL ecke) : EckeCommand(ecke, kNameEcke) {}

EckeCommand::EckeCommand(BOOL flag, UINT name) : m_bFlag(flag != FALSE ? 1 : 0) {
    m_Name = LoadCommandName(name);
}

EckeCommand::~EckeCommand() {
    delete m_pObjektVorher;
}

BOOL EckeCommand::Lies(CEingabeKontext* context) {
    return context->GetEcke();
}

void EckeCommand::Setze(CEingabeKontext* context, BOOL flag) {
    context->SetEcke(flag);
}

bool EckeCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    m_bAlt = Lies(context) != FALSE ? 1 : 0;
    delete m_pObjektVorher;
    m_pObjektVorher = nullptr;
    if (const CDataObject* object = Objekt(context)) {
        m_pObjektVorher = object->Clone();
    }
    Setze(context, m_bFlag);
    Gummiband(view);
    NimmNachher(context);
    return true;
}

bool EckeCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    CDataObject* object = Objekt(context);
    if (m_pObjektVorher != nullptr && object != nullptr) {
        object->CopyFrom(m_pObjektVorher);
    } else {
        Setze(context, m_bAlt);
    }
    SetzeVorher(context);
    context->InvalidateElement();
    Gummiband(view);
    return true;
}

bool EckeCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    Setze(context, m_bFlag);
    SetzeNachher(context);
    context->InvalidateElement();
    Gummiband(view);
    return true;
}

GeschlossenCommand::GeschlossenCommand(BOOL geschlossen)
    : EckeCommand(geschlossen, kNameGeschlossen) {}

BOOL GeschlossenCommand::Lies(CEingabeKontext* context) {
    return context->GetGeschlossen();
}

void GeschlossenCommand::Setze(CEingabeKontext* context, BOOL flag) {
    context->SetGeschlossen(flag);
}

// ---- point form

FormCommand::FormCommand(int form) : m_nAlt(form), m_nNeu(form) {
    m_Name = LoadCommandName(kNameForm);
}

bool FormCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    m_nAlt = context->GetPunktTyp();
    context->SetForm(m_nNeu);
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool FormCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    context->SetForm(m_nAlt);
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool FormCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    context->SetForm(m_nNeu);
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- satin width

BreiteCommand::BreiteCommand(double breite) : m_Alt(breite), m_Neu(breite) {
    m_Name = LoadCommandName(kNameBreite);
}

bool BreiteCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    m_Alt = context->GetBreite();
    context->SetBreite(uint16_t(std::trunc(m_Neu)));
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool BreiteCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    context->SetBreite(uint16_t(std::trunc(m_Alt)));
    SetzeVorher(context);
    BlockUpdate(view, context);
    Gummiband(view);
    return true;
}

bool BreiteCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    context->SetBreite(uint16_t(std::trunc(m_Neu)));
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- input kind

EingabeArtCommand::EingabeArtCommand(int befehl) : m_nBefehl(befehl) {}

void EingabeArtCommand::Zuruecknehmen(CVuqView* view, CEingabeKontext* context) {
    if (m_pBausteinVorher != nullptr) {
        ReplaceBaustein(view, m_pBausteinVorher);
        delete m_pBausteinVorher;
        m_pBausteinVorher = nullptr;
    }
    SetzeVorher(context);
}

bool EingabeArtCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    delete m_pBausteinVorher;
    m_pBausteinVorher = nullptr;
    if (!context->SwitchEingabeArt(uint16_t(m_nBefehl), &m_pBausteinVorher)) {
        Zuruecknehmen(view, context);
        return false;
    }
    Gummiband(view);
    view->InvalidateView();
    NimmNachher(context);
    return true;
}

bool EingabeArtCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    // The copy exists only when the switch changed the block; it goes back
    // also when the switch emptied the block and it left the design, so
    // that no block was current afterwards.
    if (m_pBausteinVorher != nullptr) {
        ReplaceBaustein(view, m_pBausteinVorher);
    }
    delete m_pBausteinVorher;
    m_pBausteinVorher = nullptr;
    SetzeVorher(context);
    Gummiband(view);
    view->InvalidateView();
    return true;
}

bool EingabeArtCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (!context->SwitchEingabeArt(uint16_t(m_nBefehl), &m_pBausteinVorher)) {
        Zuruecknehmen(view, context);
        return false;
    }
    SetzeNachher(context);
    Gummiband(view);
    view->InvalidateView();
    return true;
}

// ---- stitch settings by object copy

EinstellungBasis::~EinstellungBasis() {
    delete m_pObjektVorher;
    delete m_pObjektNachher;
}

bool EinstellungBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    delete m_pObjektVorher;
    CDataObject* object = Objekt(context);
    m_pObjektVorher = object == nullptr ? nullptr : object->Clone();
    Aendere(context);
    if (MitUpdate()) {
        BlockUpdate(view, context);
    }
    NimmNachher(context);
    return true;
}

bool EinstellungBasis::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    CDataObject* object = Objekt(context);
    delete m_pObjektNachher;
    m_pObjektNachher = object == nullptr ? nullptr : object->Clone();
    if (object != nullptr && m_pObjektVorher != nullptr) {
        object->CopyFrom(m_pObjektVorher);
    }
    SetzeVorher(context);
    BlockUpdate(view, context);
    Gummiband(view);
    return true;
}

bool EinstellungBasis::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    CDataObject* object = Objekt(context);
    if (object != nullptr && m_pObjektNachher != nullptr) {
        object->CopyFrom(m_pObjektNachher);
    }
    SetzeNachher(context);
    delete m_pObjektNachher;
    m_pObjektNachher = nullptr;
    BlockUpdate(view, context);
    Gummiband(view);
    return true;
}

PunchStichteilungCommand::PunchStichteilungCommand(UINT befehl) : m_nBefehl(int32_t(befehl)) {
    m_Name = LoadCommandName(befehl);
}

void PunchStichteilungCommand::Aendere(CEingabeKontext* context) {
    context->OnStichteilung(UINT(m_nBefehl));
}

RandartCommand::RandartCommand(UINT befehl) : m_nBefehl(int32_t(befehl)) {
    m_Name = LoadCommandName(befehl);
}

void RandartCommand::Aendere(CEingabeKontext* context) {
    context->OnRandArt(UINT(m_nBefehl));
}

StichartCommand::StichartCommand(const CString& name) : m_Stichart(name) {
    m_Name = LoadCommandName(kNameStichart);
}

void StichartCommand::Aendere(CEingabeKontext* context) {
    context->SetStichName(m_Stichart);
}

StichartgruppeCommand::StichartgruppeCommand(const CString& gruppe) : m_Gruppe(gruppe) {
    m_Name = LoadCommandName(kNameStichartgruppe);
}

void StichartgruppeCommand::Aendere(CEingabeKontext* context) {
    context->SetStichGruppe(m_Gruppe);
}

StichdistanzCommand::StichdistanzCommand(double distanz) : m_Distanz(distanz) {
    m_Name = LoadCommandName(kNameStichdistanz);
}

void StichdistanzCommand::Aendere(CEingabeKontext* context) {
    // The bar's distance is cut to hundredths, not rounded.
    context->SetStichdichte(std::trunc(m_Distanz * kHundertstel) / kHundertstel);
}

ParameterCommand::ParameterCommand(const CParaSatz& satz) : m_Satz(satz) {
    m_Name = LoadCommandName(kNameParameter);
}

void ParameterCommand::Aendere(CEingabeKontext* context) {
    m_Satz.m_EditAuswahl = context->m_EditAuswahl;
    context->ApplyParameter(m_Satz);
}
