// The block-mode stitch-data commands: one block operation on every target.

#include "views/undo/stichdaten/StichdatenBlockCommands.h"

#include <algorithm>
#include <iterator>

#include "model/BitteWartenDlg.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"
#include "views/undo/stichdaten/DialogCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

template <class Op>
void JederBaustein(CBausteinList& target, Op op) {
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
        op(*target.GetNextBaustein(pos));
    }
}

// Errors of a stitch calculation are told once and forgotten.
void MeldeRechenfehler(const CBausteinList& gezaehlt, CBausteinList* stichfolge) {
    if (gezaehlt.CountCalcErrors() != 0) {
        AfxMessageBox(LoadResString(kTextFehlerBerechnung), MB_OK);
        if (stichfolge != nullptr) {
            stichfolge->ClearCalcErrors();
        }
    }
}

CString Text(UINT id) {
    return LoadResString(id);
}

// The module the error box names for these commands.
constexpr const char* kModul = "BSModusStichdatenUndo";
constexpr WORD kZeileKoordinatenprozessor = 626;
constexpr WORD kZeileDistanzAnpassung = 681;

// The first block whose operation answers a code other than 0 is reported
// through the error box; the blocks after it are left out.
template <class Op>
void JederBausteinBisFehler(CBausteinList& target, UINT titel, UINT text, WORD zeile, Op op) {
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
        const int code = op(*target.GetNextBaustein(pos));
        if (code != 0) {
            if (StichdatenDialoge* dialoge = GetStichdatenDialoge()) {
                dialoge->FehlerMelden(Text(titel), code, kModul, zeile, __DATE__, Text(text));
            }
            return;
        }
    }
}

}  // namespace

RueckwaertsStickenCommand::RueckwaertsStickenCommand() : SelectionUndoCommand(0) {
    m_Name = LoadCommandName(kNameRueckwaerts);
}

bool RueckwaertsStickenCommand::Apply(CEdit_View* view, CBausteinList& target) {
    if (target.IsEmpty()) {
        return false;
    }
    CWaitCursor warten;
    JederBaustein(target, [](CBaustein& b) { b.Reverse(); });
    if (CBausteinList* folge = view->GetStickreihenfolge()) {
        folge->Normalize();
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

void RueckwaertsStickenCommand::NachDemTausch(CEdit_View* view) {
    if (CBausteinList* folge = view->GetStickreihenfolge()) {
        folge->Normalize();
    }
}

TextInKoordinatenCommand::TextInKoordinatenCommand() : SelectionUndoCommand(0) {
    m_Name = LoadCommandName(kNameTextInKoordinaten);
}

namespace {

// The plain block for a letter, frame or other data block, or for a group;
// null for any other kind.
CBaustein* AlsKoordinaten(CBaustein& alt, CBausteinList& folge, CBausteinList& bausteine) {
    if (auto* daten = dynamic_cast<CDatenBaustein*>(&alt)) {
        auto* neu = new CDatenBaustein();
        neu->CopyFrom(*daten);
        neu->SetConnectionsEnabled(false);
        return neu;
    }
    if (auto* gruppe = dynamic_cast<CGruppe*>(&alt)) {
        auto* neu = new CGruppe();
        neu->ConvertToPlainBlocks(*gruppe, folge, bausteine);
        return neu;
    }
    return nullptr;
}

}  // namespace

bool TextInKoordinatenCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBausteinList* folge = view->GetStickreihenfolge();
    CBausteinList* bausteine = view->GetBausteine();
    if (folge == nullptr || bausteine == nullptr) {
        return false;
    }
    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    bitteWarten.Show(nullptr);
    folge->CalcStitches(kBerechneNurBuchstaben, nullptr, nullptr);
    MeldeRechenfehler(*folge, folge);
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CBaustein* alt = target.GetNextBaustein(pos);
        if (alt->GetTyp() == kTypNormal) {
            continue;
        }
        CBaustein* neu = AlsKoordinaten(*alt, *folge, *bausteine);
        if (neu == nullptr) {
            continue;
        }
        target.SetAt(hier, neu);
        folge->Replace(alt, neu);
        bausteine->Replace(alt, neu);
        delete alt;
        auto* gruppe = dynamic_cast<CGruppe*>(neu);
        if (gruppe != nullptr && gruppe->GetChildren().GetCount() == 1) {
            // A group of one member gives way to it.
            auto* einzig = static_cast<CBaustein*>(gruppe->GetChildren().RemoveHead());
            bausteine->Replace(gruppe, einzig);
            target.SetAt(hier, einzig);
            einzig->CycleSelection(1);
            delete gruppe;
        }
    }
    bitteWarten.Hide();
    view->SelectBaustein(nullptr, true);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

KoordinatenInSticheCommand::KoordinatenInSticheCommand() : SelectionUndoCommand(0) {
    m_Name = LoadCommandName(kNameKoordinatenInStiche);
}

bool KoordinatenInSticheCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CWaitCursor warten;
    JederBaustein(target, [](CBaustein& b) { b.ConvertToStitches(); });
    // The parameter bars follow the changed blocks.
    view->SelectBaustein(nullptr, true);
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

PlattstichkorrekturCommand::PlattstichkorrekturCommand(int32_t flag1, int32_t flag2, int32_t wert1,
                                                       int32_t wert2)
    : SelectionUndoCommand(1), m_nFlag1(flag1), m_nFlag2(flag2), m_nWert1(wert1), m_nWert2(wert2) {
    m_Name = LoadCommandName(kNamePlattstichkorrektur);
}

bool PlattstichkorrekturCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBitteWartenDlg bitteWarten;
    const CString text = Text(kTextPlattstichkorrekturAktiv);
    bitteWarten.Show(&text);
    const int flags = int(m_nFlag1 + 256 * m_nFlag2);
    JederBaustein(target,
                  [&](CBaustein& b) { b.PlattstichKorrektur(flags, int(m_nWert1), int(m_nWert2)); });
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

SaeubernCommand::SaeubernCommand(int16_t minimum, int16_t maximum)
    : SelectionUndoCommand(1), m_nMinimum(minimum), m_nMaximum(maximum) {
    m_Name = LoadCommandName(kNameSaeubern);
}

bool SaeubernCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBitteWartenDlg bitteWarten;
    const CString text = Text(kTextSaeubernAktiv);
    bitteWarten.Show(&text);
    JederBaustein(target, [this](CBaustein& b) { b.RemoveStitchesInRange(m_nMinimum, m_nMaximum); });
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

KoordinatenprozessorCommand::KoordinatenprozessorCommand() : SelectionUndoCommand(1) {
    m_Name = LoadCommandName(kNameKoordinatenprozessor);
}

bool KoordinatenprozessorCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    const CString text = Text(kTextKoordinatenprozessorAktiv);
    bitteWarten.Show(&text);
    JederBausteinBisFehler(target, kTitelKoordinatenprozessor, kFehlerKoordinatenprozessor,
                           kZeileKoordinatenprozessor,
                           [](CBaustein& b) { return b.KoordinatenProzessor(); });
    bitteWarten.Hide();
    bitteWarten.Show(nullptr);
    JederBaustein(target, [](CBaustein& b) { b.Calculate(nullptr); });
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

DistanzAnpassungCommand::DistanzAnpassungCommand(const int32_t (&werte)[5])
    : SelectionUndoCommand(1) {
    std::copy(std::begin(werte), std::end(werte), std::begin(m_Werte));
    m_Name = LoadCommandName(kNameDistanzAnpassung);
}

bool DistanzAnpassungCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    const CString text = Text(kTextDistanzAnpassungAktiv);
    bitteWarten.Show(&text);
    JederBausteinBisFehler(target, kTitelDistanzAnpassung, kFehlerDistanzAnpassung,
                           kZeileDistanzAnpassung,
                           [this](CBaustein& b) { return b.DistanzAnpassung(m_Werte); });
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

OptimierenCommand::OptimierenCommand() : SelectionUndoCommand(1) {
    m_Name = LoadCommandName(kNameOptimieren);
}

bool OptimierenCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    const CString text = Text(kTextOptimierungAktiv);
    bitteWarten.Show(&text);
    CBausteinList* folge = view->GetStickreihenfolge();
    CBausteinList* bausteine = view->GetBausteine();
    if (folge == nullptr || bausteine == nullptr) {
        return false;
    }
    folge->NumberDataBlocks();
    auto entferne = [&](CBaustein* block) {
        if (POSITION pos = target.Find(block)) {
            target.RemoveAt(pos);
        }
        RemoveBaustein(view, block);
    };
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = target.GetNextBaustein(pos);
        if (block->StripObjects() == 0) {
            entferne(block);
        }
    }
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        auto* daten = dynamic_cast<CDatenBaustein*>(folge->GetNextBaustein(pos));
        const short typ = daten != nullptr ? daten->GetTyp() : 0;
        if (daten != nullptr && typ != kTypBuchstabe && typ != kTypLeerzeichen &&
            typ != kTypRahmen && daten->GetDataList()->IsEmpty()) {
            // A block outside the targets has no snapshot yet: undo must
            // bring it back too, and redo remove it again.
            if (target.Find(daten) == nullptr && bausteine->Find(daten) != nullptr &&
                !ContainsId(m_Ids, daten->GetId())) {
                m_Before.AddTail(daten->CloneWithId());
                m_Ids.Add(DWORD(daten->GetId()));
            }
            entferne(daten);
        }
    }
    folge->NumberDataBlocks();
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

StichteilungCommand::StichteilungCommand(int32_t art, int32_t laenger, int32_t kuerzer)
    : SelectionUndoCommand(1), m_nArt(art), m_nLaenger(laenger), m_nKuerzer(kuerzer) {
    m_Name = LoadCommandName(kNameStichteilung);
}

bool StichteilungCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBitteWartenDlg bitteWarten;
    bitteWarten.Show(nullptr);
    JederBaustein(target, [this](CBaustein& b) { b.ProcessRawStitches(m_nArt, m_nLaenger, m_nKuerzer); });
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

NeukalkulationCommand::NeukalkulationCommand(const CParaSatz& parameter)
    : SelectionUndoCommand(1), m_Parameter(parameter) {
    m_Name = LoadCommandName(kNameNeukalkulation);
}

bool NeukalkulationCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBitteWartenDlg bitteWarten;
    bitteWarten.Show(nullptr);
    JederBaustein(target, [this](CBaustein& b) { b.ApplyParameters(&m_Parameter); });
    if (CBausteinList* folge = view->GetStickreihenfolge()) {
        folge->CalcStitches(0, nullptr, nullptr);
    }
    bitteWarten.Hide();
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

MittellinieInPaareCommand::MittellinieInPaareCommand() : SelectionUndoCommand(0) {
    m_Name = LoadCommandName(kNameMittellinieInPaare);
}

bool MittellinieInPaareCommand::Apply(CEdit_View* view, CBausteinList& target) {
    JederBaustein(target, [](CBaustein& b) { b.ClearMittelLinienMarken(); });
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

BlockKoordinatenSaeubernCommand::BlockKoordinatenSaeubernCommand(int16_t optionen, int16_t mindestabstand,
                                                                 int16_t stichdistanz)
    : SelectionUndoCommand(0), m_nOptionen(optionen), m_nMindestabstand(mindestabstand),
      m_nStichdistanz(stichdistanz) {
    m_Name = LoadCommandName(kNameBlockKoordinatenSaeubern);
}

bool BlockKoordinatenSaeubernCommand::Apply(CEdit_View* view, CBausteinList& target) {
    JederBaustein(target, [this](CBaustein& b) {
        b.CleanupKonturen(WORD(uint16_t(m_nOptionen)), WORD(uint16_t(m_nMindestabstand)),
                          WORD(uint16_t(m_nStichdistanz)));
    });
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

NeuberechnenCommand::NeuberechnenCommand() : SelectionUndoCommand(0) {
    m_Name = LoadCommandName(kNameNeuberechnen);
}

bool NeuberechnenCommand::Apply(CEdit_View* view, CBausteinList& target) {
    CBausteinList* folge = view->GetStickreihenfolge();
    if (folge == nullptr) {
        return false;
    }
    for (POSITION pos = target.GetHeadPosition(); pos != nullptr;) {
        if (target.GetNextBaustein(pos)->GetTyp() != kTypNormal) {
            folge->CalcStitches(kBerechneNurBuchstaben, nullptr, nullptr);
            layout::Hinweis(view, kHinweisAusdehnung);
            MeldeRechenfehler(*folge, folge);
            return true;
        }
    }
    layout::Hinweis(view, kHinweisAuswahl);
    target.CalcStitches(0, nullptr, nullptr);
    layout::Hinweis(view, kHinweisAuswahl);
    MeldeRechenfehler(target, folge);
    return true;
}
