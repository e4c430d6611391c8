/*
 * Sets machine functions, the needle and sequins at the current place in the punching context, as
 * undoable steps. Each command changes the context between two snapshots but reverses the change
 * differently: MaschinenfunktionCommand goes back through kept copies, NadelwechselCommand sets
 * the old needle again, PailletteCommand puts back the block it was handed, and
 * PaillettenObjektCommand takes its object out. Undo generally returns to the after snapshot
 * first, so that the reversal meets the state the change left.
 */
#include "views/undo/punch/MaschinenfunktionCommand.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// The function codes the command sets.
enum FunktionsCode : int {
    kStop = 1,
    kNadelstatus = 2,
    kBohren = 4,
    kFadenschneiden = 5,
    kMoos = 12,
    kKopftyp = 17,
};

struct CodeName {
    int code;
    const char* name;
};

// Searched from the top by NameFuer; a code without an entry gets an empty name. Code 17 is not
// listed because its name depends on the value.
const CodeName kNamen[] = {
    {1, "Stop (S)"},
    {2, "Nadelstatus (O)"},
    {4, "Bohren"},
    {5, "Fadenschneiden (T)"},
    {7, "Langsamgang"},
    {12, "Moos"},
    {15, "Kopfselektion"},
    {16, "Rapportsprung"},
    {32, "Laser"},
    {33, "Laserstrahl ein/aus (L)"},
    {34, "Laserlayer"},
    {128, "Bohrtiefe"},
    {129, "Bremswalze"},
    {130, "Schnellgang"},
    {131, "Schnurhebel"},
    {132, "Sperrzeug"},
    {135, "Bohrer 2"},
    {136, "kl. Fadenleiter"},
    {138, "Rapportsprung"},
    {141, "gr. Fadenleiter"},
    {142, "Touren\xE4" "nderung"},
    {143, "Bohrrolle"},
    {254, "Drehzahl"},
    {255, "max. Stich"},
    {4097, "Textfunktion"},
    {4098, "Rapport"},
};

// Indexed by the value of the head type function. The range test in NameFuer must match the number
// of entries.
const char* const kKopftypen[] = {"F-Kopf", "K-Kopf", "W-Kopf"};

// On/off functions: the value is the negated value in effect.
bool IstSchalter(int code) {
    // Setze asks this before IstWertfunktion, so a code put in both lists would be toggled and its
    // value ignored.
    switch (code) {
    case 2: case 7: case 32: case 33: case 130: case 131: case 132: case 135: case 143:
        return true;
    default:
        return false;
    }
}

// Functions with a value of their own.
bool IstWertfunktion(int code) {
    switch (code) {
    case 15: case 16: case 17: case 34: case 128: case 129: case 136: case 138: case 141:
    case 142: case 254: case 255: case 4097: case 4098:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- one machine function

MaschinenfunktionCommand::MaschinenfunktionCommand(int code, int wert)
    : m_nCode(code), m_nWert(wert), m_nAlterWert(wert) {
    m_Name = NameFuer(code, wert);
}

CString MaschinenfunktionCommand::NameFuer(int code, int wert) {
    if (code == kKopftyp) {
        // Values 0 to 2 pick a head name; -1 or 3 gives an empty name instead of reading outside
        // the table.
        return wert >= 0 && wert < 3 ? CString(kKopftypen[wert]) : CString();
    }
    for (const CodeName& eintrag : kNamen) {
        if (eintrag.code == code) {
            return CString(eintrag.name);
        }
    }
    return CString();
}

// Picks the context call by code. A code that matches no branch, such as 3, leaves the context as
// it is.
void MaschinenfunktionCommand::Setze(CEingabeKontext* context) {
    int vorher = 0;
    if (m_nCode == kStop) {
        context->InsertStop();
    } else if (IstSchalter(m_nCode)) {
        // The new state follows from the one in effect, so m_nWert plays no part here.
        context->ToggleMaschinenFunktion(m_nCode);
    } else if (m_nCode == kBohren) {
        // Drilling is also reversed: a value of 0 switches it on, any other switches it off.
        context->SetBohren(context->GetMaschinenFunktion(kBohren) == 0);
    } else if (m_nCode == kFadenschneiden) {
        context->InsertFadenschneiden();
    } else if (m_nCode == kMoos) {
        // Queried before SetMoos, which would otherwise already have replaced the value in effect.
        context->QueryMaschinenFunktion(kMoos, &m_nAlterWert, &vorher);
        context->SetMoos(m_nWert);
    } else if (IstWertfunktion(m_nCode)) {
        context->QueryMaschinenFunktion(m_nCode, &m_nAlterWert, &vorher);
        context->SetMaschinenFunktion(m_nCode, m_nWert);
    }
}

bool MaschinenfunktionCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    // Must come before Setze, so that the copy holds the block without the function.
    MerkeBaustein(context);
    Setze(context);
    NimmNachher(context);
    Gummiband(view);
    return true;
}

// Without a current block no copies were kept: the snapshots alone.
bool MaschinenfunktionCommand::Undo(CVuqView* view) {
    return UndoMitKopie(view, true);
}

bool MaschinenfunktionCommand::Redo(CVuqView* view) {
    return RedoMitKopie(view, false);
}

// ---- needle change

NadelwechselCommand::NadelwechselCommand(int nadel) : m_nAlteNadel(nadel), m_nNeueNadel(nadel) {
    m_Name = CString("Nadelwechsel (N)");
}

bool NadelwechselCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    // Read before SetNadel, because Undo needs the needle that was in effect until then.
    m_nAlteNadel = context->GetNadel();
    CEdit_Doc* doc = view->GetEditDoc();
    if (doc != nullptr) {
        m_nAnfangsNadel = doc->GetAnfangszustand().GetNadel();
    }
    context->SetNadel(m_nNeueNadel);
    // SetNadel can also change the needle of the document's initial state, which shows only by
    // comparing before and after. If it was 1 and is now 4, the flag is set and Undo writes 1
    // back. Without a document the flag is false.
    m_bAnfangGeaendert = doc != nullptr && doc->GetAnfangszustand().GetNadel() != m_nAnfangsNadel;
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool NadelwechselCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    context->SetNadel(m_nAlteNadel);
    if (m_bAnfangGeaendert && view->GetEditDoc() != nullptr) {
        view->GetEditDoc()->SetAnfangsNadel(m_nAnfangsNadel);
    }
    // The before snapshot is taken anew, not restored: the context stays where setting the old
    // needle leaves it, and Redo starts from there.
    NimmVorher(context);
    Gummiband(view);
    return true;
}

bool NadelwechselCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    context->SetNadel(m_nNeueNadel);
    // Renewed as well, so a further Undo starts from the state this run produced. The old needle
    // and the initial-state flag remain those of Do.
    NimmNachher(context);
    Gummiband(view);
    return true;
}

// ---- sequin setting

PailletteCommand::PailletteCommand(int wert) : m_nWert(wert) {
    m_Name = LoadCommandName(kNamePaillette);
}

bool PailletteCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    // The command owns this block. Clearing the pointer before the call means that a non-null
    // value afterwards came from this run.
    delete m_pBausteinVorher;
    m_pBausteinVorher = nullptr;
    context->SetPaillette(m_nWert, &m_pBausteinVorher);
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool PailletteCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    // Needs both a block to put back and an after snapshot that names one; otherwise the snapshots
    // alone are restored.
    if (m_pBausteinVorher != nullptr && m_Nachher.m_nBlockId != 0) {
        ReplaceBaustein(view, m_pBausteinVorher);
    }
    delete m_pBausteinVorher;
    // Redo hands this pointer to SetPaillette without clearing it first, so it has to be null from
    // here on.
    m_pBausteinVorher = nullptr;
    SetzeVorher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}

bool PailletteCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    context->SetPaillette(m_nWert, &m_pBausteinVorher);
    // Goes back to the after snapshot from Do, while the block just handed over serves the next
    // Undo.
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- sequin function object

PaillettenObjektCommand::PaillettenObjektCommand() {
    m_Name = LoadCommandName(kNamePaillette);
}

bool PaillettenObjektCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    // Remembers whether an object really went in, since Undo may remove one only in that case.
    m_bEingefuegt = context->SetPaillettenObjekt(TRUE) != FALSE;
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool PaillettenObjektCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    if (m_bEingefuegt) {
        // The same call with FALSE takes the object out, at the place the after snapshot has made
        // current.
        context->SetPaillettenObjekt(FALSE);
    }
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

// The context stays where the insertion leaves it.
bool PaillettenObjektCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    // The flag is set afresh, as this insertion may turn out differently from the first. No after
    // snapshot is taken, so the next Undo uses the one from Do.
    m_bEingefuegt = context->SetPaillettenObjekt(TRUE) != FALSE;
    Gummiband(view);
    return true;
}
