// The reorder and stacking-order commands.

#include "views/undo/ReihenfolgeCommand.h"

#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {

UINT StapelName(int richtung) {
    switch (richtung) {
    case kStapelEinsZurueck:
        return kNameStapelZurueck;
    case kStapelAnfang:
        return kNameStapelAnfang;
    case kStapelEinsVor:
        return kNameStapelVor;
    case kStapelEnde:
        return kNameStapelEnde;
    default:
        return 0;
    }
}

}  // namespace

ReihenfolgeCommand::ReihenfolgeCommand(const CDWordArray& neueReihenfolge, BYTE stichfolge)
    : m_bStichfolge(stichfolge) {
    m_Name = LoadCommandName(kNameReihenfolge);
    layout::KopiereIds(neueReihenfolge, m_Neu);
}

bool ReihenfolgeCommand::Ordne(CVuqView* view, const CDWordArray& reihenfolge) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CBausteinList& liste = *edit->GetBearbeitungsListe(m_bStichfolge != 0);
    CBausteinList gesammelt;
    CollectByIds(reihenfolge, liste, gesammelt);
    if (gesammelt.GetCount() != liste.GetCount()) {
        return false;
    }
    POSITION ziel = liste.GetHeadPosition();
    for (POSITION pos = gesammelt.GetHeadPosition(); pos != nullptr;) {
        liste.SetAt(ziel, gesammelt.GetNext(pos));
        liste.GetNext(ziel);
    }
    if (m_bStichfolge != 0) {
        liste.NumberDataBlocks();
        liste.Normalize();
        view->QueueUpdates(view->GetBausteine());
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

bool ReihenfolgeCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::IdsVon(*edit->GetBearbeitungsListe(m_bStichfolge != 0), m_Alt);
    return Ordne(view, m_Neu);
}

bool ReihenfolgeCommand::Undo(CVuqView* view) {
    return Ordne(view, m_Alt);
}

bool ReihenfolgeCommand::Redo(CVuqView* view) {
    return Ordne(view, m_Neu);
}

StapelCommand::StapelCommand(int bausteinId, int richtung)
    : m_nBausteinId(bausteinId), m_nRichtung(richtung) {
    const UINT name = StapelName(richtung);
    if (name != 0) {
        m_Name = LoadCommandName(name);
    }
}

bool StapelCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::AuswahlIds(edit, m_Ids);
    CBausteinList& liste = *edit->GetBearbeitungsListe(false);
    POSITION pos = liste.FindPosById(m_nBausteinId);
    if (pos == nullptr) {
        return false;
    }
    CBaustein* block = liste.GetBaustein(pos);
    POSITION vorher = pos;
    liste.GetPrev(vorher);
    POSITION nachher = pos;
    liste.GetNext(nachher);
    m_nAlterVorgaenger = liste.GetIdAt(vorher);
    const int nachfolger = liste.GetIdAt(nachher);
    const int letzter = liste.GetIdAt(liste.GetTailPosition());
    switch (m_nRichtung) {
    case kStapelAnfang:
        m_nNeuerVorgaenger = 0;
        break;
    case kStapelEinsZurueck: {
        // Before the element that preceded it: after that one's predecessor.
        POSITION vorVorher = vorher;
        if (vorVorher != nullptr) {
            liste.GetPrev(vorVorher);
        }
        m_nNeuerVorgaenger = liste.GetIdAt(vorVorher);
        break;
    }
    case kStapelEinsVor:
        m_nNeuerVorgaenger = nachfolger != 0 ? nachfolger : m_nAlterVorgaenger;
        break;
    case kStapelEnde:
        m_nNeuerVorgaenger = letzter != m_nBausteinId ? letzter : m_nAlterVorgaenger;
        break;
    default:
        // An unknown direction leaves the block where it is.
        m_nNeuerVorgaenger = m_nAlterVorgaenger;
        break;
    }
    SetzeNach(view, m_nNeuerVorgaenger);
    if (edit->GetEditLevel() != 0) {
        layout::Hinweis(view, kHinweisEinBaustein, block);
    }
    return true;
}

bool StapelCommand::SetzeNach(CVuqView* view, int vorgaengerId) {
    CBausteinList& liste = *layout::AlsEditView(view)->GetBearbeitungsListe(false);
    POSITION pos = liste.FindPosById(m_nBausteinId);
    if (pos == nullptr) {
        return false;
    }
    CBaustein* block = liste.GetBaustein(pos);
    liste.RemoveAt(pos);
    POSITION vorgaenger = liste.FindPosById(vorgaengerId);
    if (vorgaenger == nullptr) {
        liste.AddHead(block);
    } else {
        liste.CObList::InsertAfter(vorgaenger, block);
    }
    return true;
}

bool StapelCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || !SetzeNach(view, m_nAlterVorgaenger)) {
        return false;
    }
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool StapelCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || !SetzeNach(view, m_nNeuerVorgaenger)) {
        return false;
    }
    layout::WaehleIds(edit, m_Ids);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}
