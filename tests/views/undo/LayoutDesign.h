#pragma once
// The layout commands' test design: a design view over a real document
// whose design-block list and stitch order hold data blocks of raw
// stitches, with the operations the fake leaves out (centring, cleaning,
// converting, importing) done plainly, and a fingerprint of the design
// (ids, list places, stitch-order numbers, archive bytes) to compare states.

#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "../../document/DesignBloecke.h"
#include "FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "views/undo/BausteinTransformRecord.h"
#include "views/undo/CommandName.h"

namespace layout_test {

// A view with the operations the commands need beyond the shared fake.
class LayoutView : public undo_test::FakeEditView {
public:
    ~LayoutView() override {
        for (CBaustein* block : importe) {
            delete block;
        }
    }

    // Zentrieren moves every selected block by this offset.
    CFloatVect zentrierWeg{10, 0};
    // Blocks the import appends, one per file (taken over by the design).
    std::vector<CBaustein*> importe;
    int importAufrufe = 0;
    // TransformMarked answers with a new transformed copy beside the block.
    bool zerrenNeu = false;
    // SaeubereLinien cleans nothing.
    bool saeubereNichts = false;

    bool CenterBlocks(int, const std::array<int32_t, 4>&,
                    std::vector<std::unique_ptr<BausteinTransformRecord>>& records) override {
        records.clear();
        CBausteinList* auswahl = GetMarkierteBausteine();
        for (POSITION pos = auswahl->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = auswahl->GetNextBaustein(pos);
            auto record = std::make_unique<BausteinTransformRecord>();
            record->RecordBefore(*block);
            block->ClearMoved();
            block->MoveBy(zentrierWeg);
            record->RecordAfter(*block);
            records.push_back(std::move(record));
        }
        return !records.empty();
    }
    // The selected blocks are "cleaned" by a move of (1, 1); all count.
    bool SaeubereLinien(int, int, CDWordArray* ids) override {
        return VerschiebeAuswahl(ids);
    }
    // Each selected block is replaced by a moved clone (a new id).
    bool WandleInLinien(CDWordArray* converted, CDWordArray* neu) override {
        CBausteinList* auswahl = GetMarkierteBausteine();
        if (auswahl->IsEmpty()) {
            return false;
        }
        converted->RemoveAll();
        neu->RemoveAll();
        CBausteinList neue;
        while (!auswahl->IsEmpty()) {
            auto* alt = static_cast<CBaustein*>(auswahl->RemoveHead());
            CBaustein* linie = alt->Clone();
            linie->ClearMoved();
            linie->MoveBy(CFloatVect(0, 1));
            CBausteinList* liste = FindListOf(alt->GetId());
            liste->InsertBeforePos(liste->Find(alt), linie);
            if (POSITION ort = GetStickreihenfolge()->Find(alt)) {
                GetStickreihenfolge()->InsertBeforePos(ort, linie);
            }
            Herausnehmen(alt);
            converted->Add(DWORD(alt->GetId()));
            neu->Add(DWORD(linie->GetId()));
            delete alt;
            neue.AddTail(linie);
        }
        auswahl->AddTail(&neue);
        return true;
    }
    CBaustein* TransformMarked() override {
        if (!zerrenNeu) {
            return FakeEditView::TransformMarked();
        }
        CBausteinList* auswahl = GetMarkierteBausteine();
        if (auswahl->GetCount() != 1) {
            return nullptr;
        }
        CBaustein* kopie = Einsetzen(auswahl->GetBaustein(auswahl->GetHeadPosition())->Clone());
        kopie->SetTransform(zerrenSkalierung, zerrenSkalierung, 0.0, 0.0);
        SelectBaustein(kopie, false);
        return kopie;
    }
    // The transform about the centre, done as the command redoes it.
    CTransform2D TransformAll(CFloatVect& centre) override {
        centre = zerrenAlleZentrum;
        CBausteinList* list = GetBearbeitungsListe(false);
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = list->GetNextBaustein(pos);
            const CFloatVect alt = block->SetRefPoint(centre);
            block->ApplyTransform(zerrenAlle);
            block->SetRefPoint(centre + zerrenAlle.Transform(alt - centre));
        }
        return zerrenAlle;
    }
    bool ImportiereMuster(const CString&, CDWordArray& ids) override {
        ++importAufrufe;
        if (importe.empty()) {
            return false;
        }
        CBaustein* block = importe.front();
        importe.erase(importe.begin());
        Einsetzen(block);
        ids.Add(DWORD(block->GetId()));
        return true;
    }

private:
    bool VerschiebeAuswahl(CDWordArray* ids) {
        CBausteinList* auswahl = GetMarkierteBausteine();
        if (auswahl->IsEmpty() || saeubereNichts) {
            return false;
        }
        ids->RemoveAll();
        for (POSITION pos = auswahl->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = auswahl->GetNextBaustein(pos);
            block->ClearMoved();
            block->MoveBy(CFloatVect(1, 1));
            ids->Add(DWORD(block->GetId()));
        }
        return true;
    }
};

// What a test compares between two states of the design.
struct Abdruck {
    std::vector<int> ids;                        // design-block list, in order
    std::vector<std::vector<BYTE>> bytes;        // each block's archive record
    std::vector<int> stichfolge;                 // stitch order ids, in order
    std::vector<int> nummern;                    // their sequence numbers
    bool operator==(const Abdruck&) const = default;
};

// Readable failure messages: ids, stitch order and each record's bytes.
inline void PrintTo(const Abdruck& a, std::ostream* os) {
    *os << "ids";
    for (int id : a.ids) {
        *os << ' ' << id;
    }
    *os << " | stitch order";
    for (size_t i = 0; i < a.stichfolge.size(); ++i) {
        *os << ' ' << a.stichfolge[i] << '#' << a.nummern[i];
    }
    for (const auto& bytes : a.bytes) {
        *os << "\n ";
        for (BYTE b : bytes) {
            *os << ' ' << int(b);
        }
    }
}

inline std::vector<BYTE> ArchivBytes(const CBaustein* block) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar.WriteObject(block);
        ar.Close();
    }
    return datei.GetBytes();
}

// A design of `anzahl` data blocks at integral places (so that moves there
// and back are exact), each of three stitches, numbered in stitch order.
struct LayoutDesign {
    explicit LayoutDesign(int anzahl = 6) {
        AddCommandTexte();
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        doc.GetUndoManager().Clear();
        for (int i = 0; i < anzahl; ++i) {
            const float x = float(100 * i);
            CDatenBaustein* block = design_test::Block(
                CFloatVect(x, float(10 * (i % 3))), {{10, 0}, {10, 20}, {0, 20}}, short(i));
            // Size handles, so that handle drags have something to drag.
            block->CycleSelection(-2);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        // A design as the editor keeps it: calculated, its stitch order normalised.
        doc.GetStichfolgeListe().CalcStitches(kBerechneMitAnschluss, nullptr, nullptr);
        doc.GetStichfolgeListe().Normalize();
        view.RenumberLists();
    }
    ~LayoutDesign() {
        doc.GetUndoManager().Clear();
        view.GetMarkierteBausteine()->RemoveAll();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.GetZeichenlinien().DeleteAll();
    }

    CBaustein* At(int index) { return doc.GetBausteine().GetAt(index); }
    int IdAt(int index) { return At(index)->GetId(); }
    void Waehle(std::initializer_list<int> indizes) {
        view.DeselectBaustein(nullptr);
        for (int i : indizes) {
            view.SelectBaustein(At(i), true);
        }
    }
    bool Fuehre(UndoCommand* command) { return view.ExecuteCommand(command); }
    bool Undo() { return doc.GetUndoManager().Undo(&view); }
    bool Redo() { return doc.GetUndoManager().Redo(&view); }

    Abdruck Nimm() {
        view.RenumberLists();
        Abdruck a;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            a.ids.push_back(block->GetId());
            a.bytes.push_back(ArchivBytes(block));
        }
        CBausteinList& folge = doc.GetStichfolgeListe();
        for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = folge.GetNextBaustein(pos);
            a.stichfolge.push_back(block->GetId());
            auto* daten = dynamic_cast<CDatenBaustein*>(block);
            a.nummern.push_back(daten == nullptr ? -2 : daten->GetNumber());
        }
        return a;
    }

    // Every serial id in the design's lists (groups searched) appears once,
    // and every stitch-order block is a block of the design.
    bool IdsEindeutig() {
        std::multiset<int> ids;
        CObList blaetter;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            SammleIds(block, ids);
            block->CollectDataBlocks(blaetter);
        }
        for (int id : ids) {
            if (ids.count(id) != 1) {
                return false;
            }
        }
        CBausteinList& folge = doc.GetStichfolgeListe();
        std::set<int> gesehen;
        for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
            CObject* block = folge.GetNext(pos);
            if (blaetter.Find(block) == nullptr ||
                !gesehen.insert(static_cast<CBaustein*>(block)->GetId()).second) {
                return false;
            }
        }
        return int(gesehen.size()) == int(blaetter.GetCount());
    }

    // The block's id and, for a group, those of all its descendants.
    static void SammleIds(CBaustein* block, std::multiset<int>& ids) {
        ids.insert(block->GetId());
        if (auto* gruppe = dynamic_cast<CGruppe*>(block)) {
            for (POSITION pos = gruppe->GetChildren().GetHeadPosition(); pos != nullptr;) {
                SammleIds(gruppe->GetChildren().GetNextBaustein(pos), ids);
            }
        }
    }

    CEdit_Doc doc;
    LayoutView view;
};

}  // namespace layout_test
