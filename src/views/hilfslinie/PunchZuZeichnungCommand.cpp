// Copies the line the punch editor works on (a running curve, a fill's
// contours or chosen line, a satin's rails or centre line) into the
// drawing as new drawing lines.

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentAuswahl.h"
#include "model/segment/SegmentObject.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineUndoCommand.h"

namespace {

constexpr const char* kNamePunch = "Punch ==> Zeichnung";

struct Linie {
    const CSFloatVectArray* punkte;
    bool geschlossen;
};

void AlleKonturen(COutlineObject& copy, std::vector<Linie>& out) {
    out.push_back({&copy.GetAussenkurve(), true});
    for (CSFloatVectArrayList* list : {&copy.GetNebenkonturen(), &copy.GetLochkurven()}) {
        for (INT_PTR i = 0; i < list->GetCount(); ++i) {
            out.push_back({list->GetAt(i), true});
        }
    }
}

}  // namespace

PunchZuZeichnungCommand::PunchZuZeichnungCommand() {
    m_Name = kNamePunch;
}

PunchZuZeichnungCommand::~PunchZuZeichnungCommand() {
    m_Kept.DeleteAll();
}

bool PunchZuZeichnungCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    m_Ids.RemoveAll();
    m_Kept.DeleteAll();
    if (edit == nullptr || edit->IsKoordinatenModus() == FALSE) {
        return false;
    }
    CEingabeKontext* kontext = edit->GetEingabeKontext();
    CDatenBaustein* block = kontext != nullptr ? kontext->GetBlock() : nullptr;
    CDataObject* object = kontext != nullptr ? kontext->GetCurrentObject() : nullptr;
    if (block == nullptr || object == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().GetState(m_Before);
    const EditAuswahl& wahl = kontext->m_EditAuswahl;
    std::vector<Linie> linien;
    std::unique_ptr<CDataObject> kopie;
    const int32_t typ = object->GetTyp();
    if (typ == kObjektRunning) {
        if (const CSFloatVectArray* kurve =
                static_cast<CRunningObject*>(object)->GetKurve(wahl.m_Loch)) {
            linien.push_back({kurve, false});
        }
    } else if (typ == kObjektOutline) {
        auto* fill = static_cast<COutlineObject*>(object);
        if (const CSFloatVectArray* teilung = fill->GetTeilungslinie(wahl.m_Teilungslinie)) {
            linien.push_back({teilung, false});
        } else if (wahl.m_Verzahnungslinie > 0) {
            linien.push_back({fill->GetKontur(0, 0, 0, 0, wahl.m_Verzahnungslinie), false});
        } else if (wahl.m_Lagelinie > 0) {
            linien.push_back({fill->GetKontur(0, 0, wahl.m_Lagelinie, 0, 0), false});
        } else if (wahl.m_Insel > 0) {
            linien.push_back({fill->GetKontur(0, wahl.m_Insel, 0, 0, 0), true});
        } else {
            kopie.reset(fill->Clone());
            auto* copy = static_cast<COutlineObject*>(kopie.get());
            copy->GetLagelinien().DeleteAll();
            if (copy->HasLagenListenOrSchnitte()) {
                copy->ClearLagenAndApplySchnitte();
            }
            AlleKonturen(*copy, linien);
        }
    } else if (typ == kObjektSegment) {
        auto* satin = static_cast<CSegmentObject*>(object);
        const int linie = wahl.m_Loch;
        if (const CSFloatVectArray* teilung = satin->GetTeilungslinie(wahl.m_Teilungslinie)) {
            linien.push_back({teilung, false});
        } else if (const CSFloatVectArray* schiene = satin->GetLinie(linie)) {
            linien.push_back({schiene, false});
            if (linie == segmentauswahl::kLinieSchiene0 || linie == segmentauswahl::kLinieSchiene1) {
                const int andere = linie == segmentauswahl::kLinieSchiene0 ? segmentauswahl::kLinieSchiene1
                                                                     : segmentauswahl::kLinieSchiene0;
                if (const CSFloatVectArray* zweite = satin->GetLinie(andere)) {
                    linien.push_back({zweite, false});
                }
            }
        }
    }
    const CFloatVect versatz = block->GetOrigin() + object->GetStartpunkt();
    CBausteinList* zeichnung = edit->GetZeichnung();
    for (const Linie& l : linien) {
        if (l.punkte == nullptr || l.punkte->GetSize() == 0) {
            continue;
        }
        CSFloatVectArray punkte;
        punkte.SetSize(0, l.punkte->GetSize() + 1);
        for (INT_PTR i = 0; i < l.punkte->GetSize(); ++i) {
            const CSFloatVect& p = l.punkte->GetAt(i);
            punkte.Add(CSFloatVect(CFloatVect(p) + versatz, p.kind));
        }
        const CSFloatVect first = punkte.GetAt(0);
        const CSFloatVect last = punkte.GetAt(punkte.GetSize() - 1);
        if (l.geschlossen &&
            std::hypot(double(last.x) - first.x, double(last.y) - first.y) > kSchliessAbstand) {
            punkte.Add(first);
        }
        auto* line = new CHelplineBaustein();
        line->SetPolyline(punkte);
        line->ResetTransform();
        zeichnung->AddTail(line);
        m_Ids.Add(DWORD(line->GetId()));
        CVuqView::BroadcastUpdate(edit, kHinweisEinBaustein, line);
    }
    edit->ShowZeichnung(true);
    return m_Ids.GetSize() > 0;
}

bool PunchZuZeichnungCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    for (INT_PTR i = 0; i < m_Ids.GetSize(); ++i) {
        CBaustein* line = edit->FindInZeichnung(int(m_Ids[i]));
        if (line == nullptr) {
            continue;
        }
        editor.ForgetBaustein(line);
        line->RemoveFromList(*edit->GetZeichnung());
        m_Kept.AddTail(line);
    }
    editor.Clear();
    return true;
}

bool PunchZuZeichnungCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    while (!m_Kept.IsEmpty()) {
        auto* line = static_cast<CBaustein*>(m_Kept.RemoveHead());
        edit->GetZeichnung()->AddTail(line);
        if (CHelplineBaustein* help = AlsHelpline(line)) {
            help->DrawInWindow(edit, true);
        }
    }
    edit->GetHelplineEditor().Clear();
    return true;
}
