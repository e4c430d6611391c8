// The design document's stitch order: rebuilding it from the block tree,
// removing empty blocks, joining neighbouring data blocks and stepping the
// edit context through it.

#include <cstdlib>

#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"

namespace {

// Navigation modes of the edit context's search record.
constexpr int kSchrittSprung = 2;
constexpr int kSchrittStichnummer = 3;
constexpr int kSchrittBloecke = 4;
// What a block's function search answers when it stopped at a stop.
constexpr int kGefundenStopp = 2000;

// Gives null for other kinds of block, which the callers use to skip or refuse them.
CDatenBaustein* AlsDatenBaustein(CBaustein* block) {
    return IsDatenBaustein(block) ? static_cast<CDatenBaustein*>(block) : nullptr;
}

// JoinAll's test for both neighbours. It also turns away the null predecessor at the first step.
bool IsPlainDatenBaustein(CBaustein* block) {
    return block != nullptr && block->GetTyp() == kTypNormal && IsDatenBaustein(block);
}

}  // namespace

// ---- rebuilding -------------------------------------------------------------

void CEdit_Doc::BaueStichfolgeNeu() {
    m_Stichfolge.RemoveAll();
    CObList gesammelt;
    m_Bausteine.CollectDataBlocks(&gesammelt);
    // Blocks numbered 0, 1, 2 ... keep their places; one pass per number
    // keeps the rebuild linear in the common case of an ordered tree.
    short gesucht = 0;
    bool gefunden = true;
    // Each pass starts at the head again and looks for one number; the first number missing ends
    // the loop. Tree order 0, 2, 1, 1 gives 0, the first 1, then 2. The second 1 is left over,
    // because 3 is sought next.
    while (gefunden && !gesammelt.IsEmpty()) {
        gefunden = false;
        for (POSITION pos = gesammelt.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            auto* block = dynamic_cast<CDatenBaustein*>(gesammelt.GetNext(pos));
            if (block != nullptr && block->GetNumber() == gesucht) {
                m_Stichfolge.AddTail(block);
                gesammelt.RemoveAt(hier);
                ++gesucht;
                gefunden = true;
                break;
            }
        }
    }
    // The length of the placed run, 3 in that example, must be taken before the leftovers are
    // appended. It tells SortDataBlocks where the run ends and the rest begins.
    const int geordnet = int(m_Stichfolge.GetCount());
    m_Stichfolge.AddTail(&gesammelt);
    m_Stichfolge.SortDataBlocks(geordnet);
}

BOOL CEdit_Doc::RemoveLeereDatenbausteine() {
    bool entfernt = false;
    for (POSITION pos = m_Stichfolge.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CBaustein* block = m_Stichfolge.GetNextBaustein(pos);
        CDatenBaustein* daten = AlsDatenBaustein(block);
        // Space letters stay even without objects; only other data blocks count as empty.
        if (daten == nullptr || daten->GetFirstObject() != nullptr || IsSpaceLetter(block)) {
            continue;
        }
        // The block must leave both the stitch order and the block tree before it is deleted, or a
        // list would keep a dangling pointer. The position has already moved on, so removing this
        // entry does not disturb the walk.
        m_Stichfolge.RemoveAt(hier);
        block->RemoveFromList(m_Bausteine);
        delete block;
        entfernt = true;
    }
    // Removal leaves gaps in the numbering, closed once at the end instead of after every block.
    if (entfernt) {
        m_Stichfolge.NumberDataBlocks();
    }
    return entfernt ? TRUE : FALSE;
}

void CEdit_Doc::RemoveLeereZeichenlinien() {
    // Null entries only: the drawing lines' point lists are not reachable
    // through the block interface.
    for (POSITION pos = m_Zeichenlinien.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        if (m_Zeichenlinien.GetNext(pos) == nullptr) {
            m_Zeichenlinien.RemoveAt(hier);
        }
    }
}

// ---- joining ----------------------------------------------------------------

BOOL CEdit_Doc::JoinAll() {
    bool verbunden = false;
    CEingabeKontext kontext(&m_Anfangszustand);
    CBaustein* vorher = nullptr;
    CBaustein* aktuell = nullptr;
    // The loop looks at neighbours in stitch order. Of three plain blocks A, B and C, B is joined
    // to A and then C to A, since A remains the predecessor after each join.
    while (m_Stichfolge.StepNext(aktuell, aktuell == nullptr) != 0) {
        if (IsPlainDatenBaustein(vorher) && IsPlainDatenBaustein(aktuell)) {
            auto* ziel = static_cast<CDatenBaustein*>(vorher);
            auto* quelle = static_cast<CDatenBaustein*>(aktuell);
            ziel->JoinBlock(quelle, &kontext);
            // The source leaves the order and the tree while its pointer is still valid; deleting
            // it comes last.
            m_Stichfolge.RemoveAt(m_Stichfolge.Find(quelle));
            m_Stichfolge.NumberDataBlocks();
            quelle->RemoveFromList(m_Bausteine);
            delete quelle;
            kontext.Reset(TRUE);
            // The source no longer exists, so the next step has to start from the block that
            // absorbed it.
            aktuell = ziel;
            verbunden = true;
            continue;
        }
        // A block that cannot be joined becomes the predecessor too, so plain blocks on either
        // side of it stay separate.
        vorher = aktuell;
    }
    // Groups left with one member give way to it.
    for (POSITION pos = m_Bausteine.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        auto* gruppe = dynamic_cast<CGruppe*>(m_Bausteine.GetNextBaustein(pos));
        if (gruppe == nullptr || gruppe->GetTyp() != kTypNormal || gruppe->GetCount() != 1) {
            continue;
        }
        CBaustein* mitglied = gruppe->GetFirstBaustein();
        // The member is detached first so that the group no longer holds it when deleted. SetAt
        // then puts it in the group's place, which keeps the order of the top-level blocks.
        gruppe->RemoveChild(mitglied);
        m_Bausteine.SetAt(hier, mitglied);
        delete gruppe;
    }
    return verbunden ? TRUE : FALSE;
}

// ---- stepping ---------------------------------------------------------------

int CEdit_Doc::StepStitches(CEingabeKontext* context, int direction) {
    // Any direction other than 1 walks backwards. The result is 0 when nothing was found; only
    // StepObjekte can also answer 2, for a stop.
    const bool vorwaerts = direction == 1;
    switch (context->m_Suche.art) {
    case kSchrittBloecke: return StepBloecke(context, vorwaerts);
    case kSchrittStichnummer: return StepZuStichnummer(context);
    default: return StepObjekte(context, vorwaerts);
    }
}

int CEdit_Doc::StepBloecke(CEingabeKontext* context, bool vorwaerts) {
    CDatenBaustein* aktuell = context->GetBlock();
    CBaustein* ziel = aktuell;
    const bool genug = m_Stichfolge.GetCount() >= 2;
    if (vorwaerts) {
        if (aktuell == nullptr) {
            // Without a current block the forward step goes to the second block and the backward
            // step to the last. An order of fewer than two blocks gives no target.
            ziel = genug ? m_Stichfolge.GetAt(int(1)) : nullptr;
        } else if (m_Stichfolge.StepNext(ziel, false) == 0) {
            return 0;
        }
    } else if (aktuell == nullptr) {
        ziel = genug ? static_cast<CBaustein*>(m_Stichfolge.GetTail()) : nullptr;
    } else {
        // Away from its first point, a backward step returns to the start of the current block;
        // only from there does it go to the one before.
        const bool amAnfang = context->GetCurrentObject() == aktuell->GetFirstObject() &&
                              context->m_EditAuswahl.m_PunktIndex == 0;
        if (amAnfang) {
            // The head of the order is not a target: with A, B and C, a step back from the start
            // of C reaches B, but one from the start of B answers 0.
            if (m_Stichfolge.StepPrev(ziel, false) == 0 || ziel == m_Stichfolge.GetHead()) {
                return 0;
            }
        }
    }
    CDatenBaustein* block = AlsDatenBaustein(ziel);
    if (block == nullptr) {
        return 0;
    }
    // The context is changed only from here on, so the refusals above leave the selection as it
    // was.
    context->SetElement(block);
    return block->SelectFirstObject(context) != 0 ? 1 : 0;
}

int CEdit_Doc::StepZuStichnummer(CEingabeKontext* context) {
    // The count runs from the start of the design, so the context's earlier place is dropped and
    // its position set to the first block's start point.
    context->Reset(FALSE);
    context->InitMaschinenZustand();
    context->m_nErsterStich = 1;
    if (CDatenBaustein* erster = AlsDatenBaustein(m_Stichfolge.GetAt(int(0)))) {
        CFloatVect start;
        erster->GetStartPoint(start);
        context->m_Position = start;
    }
    int nummer = context->m_Suche.stichNummer;
    for (POSITION pos = m_Stichfolge.GetHeadPosition(); pos != nullptr;) {
        CDatenBaustein* block = AlsDatenBaustein(m_Stichfolge.GetNextBaustein(pos));
        // The first block that accepts the number ends the search.
        if (block != nullptr && block->GotoStitchNumber(context, nummer) != 0) {
            return 1;
        }
    }
    return 0;
}

int CEdit_Doc::StepObjekte(CEingabeKontext* context, bool vorwaerts) {
    CBaustein* block = context->GetBlock();
    // Enters a block at the side the walk comes from: its first object going forwards, its last
    // going backwards. The context is already set to the block when the selection fails.
    const auto waehleEnde = [&](CBaustein* b) {
        CDatenBaustein* daten = AlsDatenBaustein(b);
        if (daten == nullptr) {
            return false;
        }
        context->SetElement(daten);
        return (vorwaerts ? daten->SelectFirstObject(context) : daten->SelectLastObject(context)) != 0;
    };
    // Moves the caller's pointer to the neighbour in walking direction and answers 0 at the end of
    // the order.
    const auto schritt = [&](CBaustein*& b) {
        return vorwaerts ? m_Stichfolge.StepNext(b, false) : m_Stichfolge.StepPrev(b, false);
    };
    if (block == nullptr) {
        context->Reset(FALSE);
        context->InitMaschinenZustand();
        CBaustein* ende = m_Stichfolge.IsEmpty()
                              ? nullptr
                              : static_cast<CBaustein*>(vorwaerts ? m_Stichfolge.GetHead()
                                                                  : m_Stichfolge.GetTail());
        if (!waehleEnde(ende)) {
            return 0;
        }
        block = ende;
    } else {
        auto* daten = static_cast<CDatenBaustein*>(block);
        const int weiter = vorwaerts ? daten->SelectNextObject(context, TRUE)
                                     : daten->SelectPreviousObject(context, TRUE);
        // The current block has no further object, so the walk tries the following blocks until
        // one can be entered.
        if (weiter == 0) {
            bool angenommen = false;
            while (!angenommen && schritt(block) != 0) {
                angenommen = waehleEnde(block);
            }
            if (!angenommen) {
                return 0;
            }
        }
    }
    if (CDataObject* objekt = context->GetCurrentObject()) {
        // Stitches are relative to their block, so the origin is added to get the position in the
        // design.
        context->m_Position = objekt->GetAktuellerStich(context) + block->GetOrigin();
    }
    // Each round searches one block from the context's place and, if it finds nothing there,
    // enters the next. The loop ends with a find or at the end of the order.
    for (;;) {
        auto* daten = static_cast<CDatenBaustein*>(block);
        const int antwort = vorwaerts ? daten->FindNextFunction(context)
                                      : daten->FindPreviousFunction(context);
        if (antwort != 0) {
            return antwort == kGefundenStopp ? 2 : 1;
        }
        // The block is passed: on to the next one that takes the walk.
        CBaustein* naechster = block;
        bool angenommen = false;
        while (!angenommen && schritt(naechster) != 0) {
            // Space letters and blocks without stitch data are passed over, so a jump is measured
            // across them.
            if (naechster->GetTyp() == kTypLeerzeichen || AlsDatenBaustein(naechster) == nullptr) {
                continue;
            }
            if (context->m_Suche.art == kSchrittSprung) {
                CFloatVect von;
                CFloatVect bis;
                // The jump is taken in sewing order in both directions, from the end of the
                // earlier block to the start of the later one.
                if (vorwaerts) {
                    daten->GetEndPoint(von);
                    static_cast<CDatenBaustein*>(naechster)->GetStartPoint(bis);
                } else {
                    static_cast<CDatenBaustein*>(naechster)->GetEndPoint(von);
                    daten->GetStartPoint(bis);
                }
                const CFloatVect d = bis - von;
                const double dx = std::abs(d.x);
                const double dy = std::abs(d.y);
                const bool nullSprung = dx == 0 && dy == 0;
                // Both axes must stay within the maximum, but one reaching the minimum is enough.
                // With limits 50 and 100, a jump of (60, 10) matches, while (60, 120) and (40, 40)
                // do not.
                const bool gesucht = dx <= context->m_Suche.maxLaenge &&
                                     dy <= context->m_Suche.maxLaenge &&
                                     (dx >= context->m_Suche.minLaenge ||
                                      dy >= context->m_Suche.minLaenge);
                if (!nullSprung && gesucht && waehleEnde(naechster)) {
                    return 1;
                }
            }
            // Without a matching jump the block is still entered, and the next round searches
            // inside it.
            angenommen = waehleEnde(naechster);
        }
        if (!angenommen) {
            return 0;
        }
        block = naechster;
    }
}
