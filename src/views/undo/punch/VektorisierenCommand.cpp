/*
 * Feeds the helplines a view supplies into the context's current object, one after another, as a
 * single command. Do brackets the transfer between two context snapshots and keeps the object
 * beforehand; the mode given at construction goes along with each line.
 */
#include "views/undo/punch/VektorisierenCommand.h"

#include "model/EingabeKontext.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// Input kinds whose element takes each further line as a contour of its own.
bool NeueKonturJeLinie(uint16_t art) {
    return art == kEingabeAussenkontur || art == kEingabeGegliedert || art == kEingabeLinie;
}

}  // namespace

VektorisierenCommand::VektorisierenCommand(bool vektorisieren, BYTE modus) : m_nModus(modus) {
    m_Name = LoadCommandName(vektorisieren ? kNameVektorisieren : kNameLinieVerwenden);
}

bool VektorisierenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    // The view must also be a PunchLinienQuelle; for another view the command fails before any
    // snapshot is taken.
    auto* quelle = dynamic_cast<PunchLinienQuelle*>(view);
    if (context == nullptr || quelle == nullptr) {
        return false;
    }
    NimmVorher(context);
    if (Objekt(context) == nullptr) {
        return false;
    }
    MerkeObjekt(context);
    CBausteinList* linien = quelle->GetUebernahmeLinien();
    bool erste = true;
    // A null or empty list skips the loop, and the command still succeeds.
    for (POSITION pos = linien == nullptr ? nullptr : linien->GetHeadPosition(); pos != nullptr;) {
        auto* linie = dynamic_cast<CHelplineBaustein*>(linien->GetNextBaustein(pos));
        if (linie == nullptr) {
            continue;
        }
        // The first helpline goes to the current curve; for these kinds each later one raises the
        // curve index first, with no point selected. Skipped blocks don't count, since erste falls
        // only after a transfer.
        if (!erste && NeueKonturJeLinie(context->GetEingabeArtFeld())) {
            context->m_EditAuswahl.m_PunktIndex = -1;
            ++context->m_nAktuelleKurve;
        }
        context->UebernehmeZeichnungslinie(linie, m_nModus);
        erste = false;
    }
    quelle->SetBearbeitungsart(0);
    NimmNachher(context);
    BlockUpdate(view, context);
    return true;
}
