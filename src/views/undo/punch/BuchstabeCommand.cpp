#include "views/undo/punch/BuchstabeCommand.h"

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchCommandName.h"

BuchstabeBasis::BuchstabeBasis(UINT name) {
    m_Name = LoadCommandName(name);
    m_Ansichten = kNurAlphabet;
}

AktuellerBuchstabe* BuchstabeBasis::Buchstabe(CVuqView* view) {
    auto* doc = dynamic_cast<CAlphEditDoc*>(view->GetEditDoc());
    return doc == nullptr ? nullptr : doc->GetAktuellerBuchstabe();
}

bool BuchstabeBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurAlphabet);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    AktuellerBuchstabe* buchstabe = Buchstabe(view);
    if (buchstabe == nullptr) {
        return false;
    }
    Wende(*buchstabe, 1.0);
    NimmNachher(context);
    VollUpdate(view);
    return true;
}

bool BuchstabeBasis::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurAlphabet);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    AktuellerBuchstabe* buchstabe = Buchstabe(view);
    if (buchstabe == nullptr) {
        return false;
    }
    Wende(*buchstabe, -1.0);
    SetzeVorher(context);
    VollUpdate(view);
    Gummiband(view);
    return true;
}

bool BuchstabeBasis::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurAlphabet);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    AktuellerBuchstabe* buchstabe = Buchstabe(view);
    if (buchstabe == nullptr) {
        return false;
    }
    Wende(*buchstabe, 1.0);
    SetzeNachher(context);
    VollUpdate(view);
    Gummiband(view);
    return true;
}

BuchstabeVerschiebenCommand::BuchstabeVerschiebenCommand(CFloatVect weg)
    : BuchstabeBasis(kNamePunktVerschieben), m_Weg(weg) {}

void BuchstabeVerschiebenCommand::Wende(AktuellerBuchstabe& buchstabe, double vorzeichen) {
    const auto s = float(vorzeichen);
    buchstabe.Verschieben(CFloatVect(m_Weg.x * s, m_Weg.y * s), TRUE);
}

void BuchstabeDistanzBasis::Wende(AktuellerBuchstabe& buchstabe, double vorzeichen) {
    (buchstabe.*m_Operation)(m_Distanz * vorzeichen, TRUE);
}

VorbreiteCommand::VorbreiteCommand(double distanz)
    : BuchstabeDistanzBasis(kNameVorbreite, distanz, &AktuellerBuchstabe::AddVorbreite) {}

NachbreiteCommand::NachbreiteCommand(double distanz)
    : BuchstabeDistanzBasis(kNameNachbreite, distanz, &AktuellerBuchstabe::AddNachbreite) {}

GrundlinieCommand::GrundlinieCommand(double distanz)
    : BuchstabeDistanzBasis(kNameGrundlinie, distanz, &AktuellerBuchstabe::AddGrundlinie) {}

OberlaengeCommand::OberlaengeCommand(double distanz)
    : BuchstabeDistanzBasis(kNameOberlaenge, distanz, &AktuellerBuchstabe::AddOberlaenge) {}

OberlaengeStreckenCommand::OberlaengeStreckenCommand(double distanz)
    : BuchstabeDistanzBasis(kNameOberlaenge, distanz, &AktuellerBuchstabe::StreckeOberlaenge) {}

GrundlinieStreckenCommand::GrundlinieStreckenCommand(double distanz)
    : BuchstabeDistanzBasis(kNameGrundlinie, distanz, &AktuellerBuchstabe::StreckeGrundlinie) {}

VerzerrenObenCommand::VerzerrenObenCommand(double distanz)
    : BuchstabeDistanzBasis(kNameVerzerrenOben, distanz, &AktuellerBuchstabe::VerzerreOben) {}

VerzerrenUntenCommand::VerzerrenUntenCommand(double distanz)
    : BuchstabeDistanzBasis(kNameVerzerrenUnten, distanz, &AktuellerBuchstabe::VerzerreUnten) {}

VerzerrenLinksCommand::VerzerrenLinksCommand(double distanz)
    : BuchstabeDistanzBasis(kNameVerzerrenLinks, distanz, &AktuellerBuchstabe::VerzerreLinks) {}

VerzerrenRechtsCommand::VerzerrenRechtsCommand(double distanz)
    : BuchstabeDistanzBasis(kNameVerzerrenRechts, distanz, &AktuellerBuchstabe::VerzerreRechts) {}
