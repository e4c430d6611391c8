// The data block and the machine state: the functions at its end that the
// block list's connection pass keeps, the functions a stitch object needs
// against the state before it, and the state replays and function lists of
// the design's passes.
#include <memory>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// Machine-function codes.
constexpr BYTE kCodeStop = 1;
// Needle status, needle change and drill also travel through the state: InsertStateFunctions
// compares each with the running machine state before it writes one.
constexpr BYTE kCodeNadelStatus = 2;
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kCodeBohrer = 4;
constexpr BYTE kCodeFunktion5 = 5;

CSonderObject* AlsFunktion(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektSonder ? static_cast<CSonderObject*>(object)
                                                        : nullptr;
}

// Every type code from kObjektStich upward counts as a stitch object, so the order of the type
// codes matters here. Code that needs the raw kind alone compares with kObjektStich exactly.
CStichObject* AlsStiche(CDataObject* object) {
    return CDataObject::GetTyp(object) >= kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

// The caller owns the new object and puts it into a list. For needle status, needle change and
// drill, InsertStateFunctions passes the new value as parameter and the value it replaces as wert.
CSonderObject* NeueFunktion(BYTE code, BYTE parameter, BYTE wert, const CFloatVect& position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(code, parameter, wert);
    funktion->SetStartpunkt(position);
    return funktion;
}

// The end-function flag a function answers, 0 for the others.
int EndFlag(const CSonderObject& funktion) {
    // Needle changes and drills land in the default branch. With the answer 0 they are passed over
    // by the scan at the block's end and stay in the list.
    switch (funktion.GetFunktion()) {
        case kCodeStop:
            return kEndeStop;
        case kCodeFunktion5:
            return kEndeFunktion5;
        case kCodeNadelStatus:
            return kEndeNadelStatus;
        default:
            return 0;
    }
}

// The needle changes, trims and stops of the stitches go into the state.
void SpieleStiche(const CStichObject& stiche, CMaschinenZustand& zustand) {
    const CSFloatVectArray& s = stiche.GetStiche();
    for (int i = 0; i < s.GetSize(); ++i) {
        const uint16_t flags = s.GetAt(i).kind;
        // The needle number sits in the same word as the marker bits, so it has to be masked out.
        // The trim is tested on its own, because one stitch can carry both marks.
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            zustand.SetNadel(flags & StichFlag::NadelMaske);
        }
        if ((flags & StichFlag::Fadenschneiden) != 0) {
            zustand.SetSchnittMarke(TRUE);
        }
    }
}

// A function 5 goes where the move to the stitch object after it is
// shorter than the trim limit; a stitch object of at most one stitch after
// a move below the tie-off limit goes, with a like raw stitch object
// directly after it. Every other stitch object gets its tie-offs at trims.
void SichereVerstiche(CDatenBaustein& block) {
    CDataList& objects = *block.GetDataList();
    const int verstich = block.GetTieOffLimit();
    const int schnitt = block.GetTrimLimit();
    CDataObject* davor = nullptr;
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = objects.GetNext(pos);
        CSonderObject* funktion = AlsFunktion(object);
        // pos already points behind the current object, so this looks one object ahead. A function
        // 5 at the tail has no stitch object after it and is therefore kept.
        CStichObject* stiche = pos == nullptr ? nullptr : AlsStiche(objects.GetAt(pos));
        if (funktion == nullptr || funktion->GetFunktion() != kCodeFunktion5 || stiche == nullptr) {
            if (CStichObject* s = AlsStiche(object)) {
                s->ApplyVerstickGrenzen(verstich, schnitt);
            }
            // Holds the last object that stayed in the list; the next move is measured from its
            // end.
            davor = object;
            continue;
        }
        // With nothing before it, the function's own start point stands in for the end of the
        // previous object.
        const CFloatVect vorEnde =
            davor == nullptr ? funktion->GetStartpunkt() : davor->GetEndpunkt();
        const double abstand = RundeVect(stiche->GetStartpunkt() - vorEnde).GetLength();
        // Step over the stitch object; it is handled here.
        const POSITION stichPos = pos;
        objects.GetNext(pos);
        // With a trim limit of 30 and a tie-off limit of 10, a move of 20 removes the function and
        // keeps the stitches. A move of 5 removes the function and also a stitch object of one
        // stitch. A move of exactly 30 keeps both.
        if (abstand < schnitt) {
            objects.RemoveAt(hier);
            delete funktion;
        }
        if (stiche->GetStichAnzahl() <= 1 && abstand < verstich) {
            objects.RemoveAt(stichPos);
            delete stiche;
            // The follower must be of the raw kind and hold at most one stitch. It is removed
            // without measuring its own distance.
            CStichObject* folgend = pos == nullptr ? nullptr : AlsStiche(objects.GetAt(pos));
            if (folgend != nullptr && folgend->GetTyp() == kObjektStich &&
                folgend->GetStichAnzahl() <= 1) {
                const POSITION weg = pos;
                objects.GetNext(pos);
                objects.RemoveAt(weg);
                delete folgend;
            }
            // davor is left unchanged on this path, because the stitch object is deleted and must
            // not serve as the start of the next move.
            continue;
        }
        // The loop has already stepped over this object, so the call in the branch above will not
        // reach it.
        stiche->ApplyVerstickGrenzen(verstich, schnitt);
        davor = stiche;
    }
}

}  // namespace

// ---- the functions at the block's end ----------------------------------------------------

int CDatenBaustein::UpdateEndFunctions(int flags) {
    // A block that is not calculated or has no objects is left untouched and answers 0; every
    // other run answers 1.
    if (m_bCalculated == 0 || m_Objects.IsEmpty()) {
        return 0;
    }
    // Holds the requested kinds that have not been found yet. Each match clears its bit, and what
    // is left after the scan is appended.
    int offen = flags & (kEndeStop | kEndeFunktion5 | kEndeNadelStatus);
    // Stands only if the block holds nothing but functions. Otherwise the scan replaces it with
    // the end of the last object that is not a function.
    CFloatVect ende = m_Objects.GetTail()->GetEndpunkt();
    const short typ = GetTyp();
    if (m_bConnection != 0 || typ == kTypBuchstabe || typ == kTypRahmen || typ == kTypLeerzeichen) {
        for (POSITION pos = m_Objects.GetTailPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CDataObject* object = m_Objects.GetPrev(pos);
            CSonderObject* funktion = AlsFunktion(object);
            if (funktion == nullptr) {
                ende = object->GetEndpunkt();
                break;
            }
            const int flag = EndFlag(*funktion);
            if (flag == 0) {
                continue;
            }
            // The scan runs from the tail, so the last function of a requested kind is kept and
            // clears its bit. With two stops at the end and kEndeStop requested, the rear one
            // stays and the front one is deleted. A kind that was not requested is deleted at
            // once.
            if ((offen & flag) != 0) {
                offen &= ~flag;
            } else {
                m_Objects.RemoveAt(hier);
                delete funktion;
            }
        }
    } else {
        // Without automatic connections the end functions are the user's:
        // all stay, and only kinds not there yet are added, so a block that
        // is calculated again does not collect one more stop each time.
        for (POSITION pos = m_Objects.GetTailPosition(); pos != nullptr;) {
            CDataObject* object = m_Objects.GetPrev(pos);
            CSonderObject* funktion = AlsFunktion(object);
            if (funktion == nullptr) {
                ende = object->GetEndpunkt();
                break;
            }
            // Clearing a bit that is already clear does nothing, so several functions of one kind
            // may stand here.
            offen &= ~EndFlag(*funktion);
        }
    }
    if (offen != 0) {
        // The tie-off goes before the block's end functions: they come off
        // while it is rebuilt and go back behind it.
        CDataList endfunktionen;
        while (AlsFunktion(m_Objects.GetTail()) != nullptr) {
            // Taking from the tail and adding at the head keeps the functions in their order: A, B
            // at the end arrive in the helper list as A, B.
            endfunktionen.AddHead(m_Objects.RemoveTail());
        }
        ConnectTo(1, CFloatVect(), nullptr);
        m_Objects.InsertListAfter(nullptr, &endfunktionen);
        // New functions are appended in a fixed order, needle status, function 5, stop, so a newly
        // added stop is the last object of the block.
        if ((offen & kEndeNadelStatus) != 0) {
            m_Objects.AddTail(NeueFunktion(kCodeNadelStatus, 0, 1, ende));
        }
        if ((offen & kEndeFunktion5) != 0) {
            m_Objects.AddTail(NeueFunktion(kCodeFunktion5, 0, 0, ende));
        }
        if ((offen & kEndeStop) != 0) {
            m_Objects.AddTail(NeueFunktion(kCodeStop, 0, 0, ende));
        }
    }
    // Runs even when nothing was added, since the tie-offs and short moves inside the block are
    // settled here as well.
    SichereVerstiche(*this);
    return 1;
}
// ---- the functions a stitch object needs ------------------------------------------------

int CDatenBaustein::InsertStateFunctions(CMaschinenZustand& zustand) {
    // The replay works on the state inside this context. The caller's state is written once, after
    // the last object.
    auto lauf = std::make_unique<CEingabeKontext>(&zustand);
    CMaschinenZustand& z = lauf->m_Zustand;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        if (CSonderObject* funktion = AlsFunktion(object)) {
            // The test uses the state just before the function. A redundant function is deleted
            // without being replayed; a kept one advances the state through CountStichdaten below.
            if (funktion->IsRedundant(z)) {
                m_Objects.RemoveAt(hier);
                delete funktion;
                continue;
            }
        }
        CStichObject* stiche = AlsStiche(object);
        if (stiche == nullptr) {
            object->CountStichdaten(m_Origin, lauf.get());
            continue;
        }
        const CFloatVect start = stiche->GetStartpunkt();
        const BYTE status = BYTE(stiche->GetModeBits());
        if (status != z.m_NadelStatus) {
            m_Objects.InsertBefore(hier,
                                   NeueFunktion(kCodeNadelStatus, status, z.m_NadelStatus, start));
            // The new function stands before the current object and the loop does not visit it, so
            // its effect on the state is entered by hand. The same holds for the needle and the
            // drill below.
            z.m_NadelStatus = status;
        }
        const int nadel = stiche->GetNadelAtStich(-1);
        const int alteNadel = z.GetNadelOderFarbcode();
        const BYTE bohrer = stiche->GetModeBit2() ? 1 : 0;
        // An old value of 0 gives no needle to change from, so no change is written. With 3 in the
        // state and 5 on the object, a change with parameter 5 and wert 3 goes in at the object's
        // start. The drill is compared only when no needle change was written.
        if (alteNadel != 0 && nadel != alteNadel) {
            m_Objects.InsertBefore(
                hier, NeueFunktion(kCodeNadelwechsel, BYTE(nadel), BYTE(alteNadel), start));
            z.SetNadel(nadel);
        } else if (bohrer != z.m_Bohren) {
            m_Objects.InsertBefore(hier, NeueFunktion(kCodeBohrer, bohrer, z.m_Bohren, start));
            z.m_Bohren = bohrer;
        }
        // Changes inside the stitches must reach the state before the next object is compared with
        // it.
        SpieleStiche(*stiche, z);
    }
    zustand.CopyFrom(z);
    m_bModified = 1;
    return 1;
}

// ---- state replays ------------------------------------------------------------------------

bool CDatenBaustein::ReplaceObject(CDataObject* object, CDataObject* replacement) {
    const POSITION pos = m_Objects.Find(object);
    if (pos == nullptr || replacement == nullptr) {
        return false;
    }
    // The old object is only unlinked, not deleted; it is left to the caller.
    m_Objects.SetAt(pos, replacement);
    return true;
}

int CDatenBaustein::AdvanceState(CEingabeKontext* context) {
    CountStichdaten(context, context->m_pObject);
    return 1;
}

// Reads the list without changing it. An empty block answers false and leaves the caller's state
// as it was.
bool CDatenBaustein::ApplyFunctionsToState(CMaschinenZustand& zustand) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    auto lauf = std::make_unique<CEingabeKontext>(&zustand);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (CStichObject* stiche = AlsStiche(object)) {
            SpieleStiche(*stiche, lauf->m_Zustand);
        } else {
            object->CountStichdaten(m_Origin, lauf.get());
        }
    }
    zustand.CopyFrom(lauf->m_Zustand);
    return true;
}

void CDatenBaustein::ReplayNeedleStatus(CEingabeKontext* context) {
    // The context still points to this block after the call.
    context->m_pBlock = this;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->UpdateNadelStatus(context);
    }
}

bool CDatenBaustein::CollectFunctionMarks(CEingabeKontext* context, CNadelStopListe* collector) {
    if (m_Objects.IsEmpty()) {
        return false;
    }
    // A reference into the context, so the count runs on from whatever earlier blocks left there
    // and is still in the context after the return.
    int& satz = context->m_EditAuswahl.m_PunktIndex;
    collector->SetAktuellerBlock(this);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (CSonderObject* funktion = AlsFunktion(object)) {
            if (funktion->GetFunktion() == kCodeNadelwechsel) {
                // With a count of 100 a needle change is entered at 101 and a stop at 100. The
                // object's own records are added only afterwards.
                collector->AddFunktion(satz + 1, this, funktion);
            } else if (funktion->GetFunktion() == kCodeStop) {
                collector->AddFunktion(satz, this, funktion);
            }
        } else if (CStichObject* stiche = AlsStiche(object)) {
            stiche->AddToNadelStopListe(context, collector);
        }
        satz += object->CountStichdaten(m_Origin, context);
    }
    return true;
}

// ---- machine functions at the block boundaries ---------------------------------------------

namespace {

// A raw stitch object that a function now stands before loses its first
// stitch: the function takes its place.
void LasseErstenStich(CDataObject* object) {
    // Only the raw kind is shortened; other stitch objects keep all their stitches.
    if (CDataObject::GetTyp(object) == kObjektStich) {
        auto* stiche = static_cast<CStichObject*>(object);
        if (stiche->GetStichAnzahl() > 0) {
            stiche->DeleteErsterStich();
            stiche->UpdateExtent(0);
        }
    }
}

}  // namespace

// Mode 0 asks for a stop and a mode above 0 for a change to that needle, while a negative mode
// deletes a given function. Without an object a stop goes to the block's tail and a needle change
// to its head. The two "Entfernt" answers tell the caller that a function at the block's edge was
// deleted instead of converted.
int CDatenBaustein::SetBlockFunction(const BlockFunktionsAnfrage& request) {
    CDataObject* object = request.object;
    const POSITION pos = object == nullptr ? nullptr : m_Objects.Find(object);
    if (object != nullptr && pos == nullptr) {
        return kBlockFunktionErledigt;
    }
    const int m = request.mode;
    // A stitch object carries stops and needle changes in its own stitches, so the position inside
    // it is passed on and the list stays as it is.
    if (object != nullptr && object->GetTyp() >= kObjektStich) {
        static_cast<CStichObject*>(object)->SetStopOderNadel(request.position, m);
        m_bModified = 1;
        return kBlockFunktionErledigt;
    }
    CSonderObject* funktion = AlsFunktion(object);
    if (object != nullptr && funktion == nullptr) {
        return kBlockFunktionErledigt;
    }
    if (funktion != nullptr && m < 0) {
        m_Objects.RemoveAt(pos);
        delete funktion;
        m_bModified = 1;
        return kBlockFunktionErledigt;
    }
    if (m_Objects.IsEmpty()) {
        return kBlockFunktionErledigt;
    }
    if (m == 0 && funktion == nullptr) {
        m_Objects.AddTail(NeueFunktion(kCodeStop, 0, 0, m_Objects.GetTail()->GetEndpunkt()));
        m_bModified = 1;
        return kBlockFunktionErledigt;
    }
    if (m == 0) {
        // Only a needle change is turned into a stop. Any other function, a stop included, stays
        // as it is and the block is not marked modified.
        if (funktion->GetFunktion() != kCodeNadelwechsel) {
            return kBlockFunktionErledigt;
        }
        m_bModified = 1;
        CDataObject* davor = m_Objects.GetPrevObject(funktion);
        // A needle change at the head has no object before it whose end a stop could take. Unless
        // request.first is set, it is removed.
        if (davor == nullptr && !request.first) {
            m_Objects.RemoveAt(pos);
            delete funktion;
            return kBlockFunktionAmAnfangEntfernt;
        }
        funktion->SetFunktion(kCodeStop, 0, 0);
        // A stop lies where the object before it ends, while a needle change lies where the object
        // after it starts.
        if (davor != nullptr) {
            funktion->SetStartpunkt(davor->GetEndpunkt());
        }
        return kBlockFunktionErledigt;
    }
    const BYTE nadel = BYTE(m);
    const BYTE wert = BYTE(request.needle);
    m_bModified = 1;
    if (funktion == nullptr) {
        // Fetched before AddHead, because afterwards the head is the new function. Its start point
        // is also read before its first stitch is deleted.
        CDataObject* kopf = m_Objects.GetHead();
        m_Objects.AddHead(NeueFunktion(kCodeNadelwechsel, nadel, wert, kopf->GetStartpunkt()));
        LasseErstenStich(kopf);
        return kBlockFunktionErledigt;
    }
    if (funktion->GetFunktion() == kCodeNadelwechsel) {
        // The previous needle is kept: a change from 2 to 4 asked for needle 6 becomes a change
        // from 2 to 6.
        funktion->SetFunktion(kCodeNadelwechsel, nadel, funktion->GetWert());
        return kBlockFunktionErledigt;
    }
    CDataObject* danach = m_Objects.GetNextObject(funktion);
    // The mirror of the stop case: with nothing behind it the function has no start point to take
    // over, and it is removed unless request.last is set.
    if (danach == nullptr && !request.last) {
        m_Objects.RemoveAt(pos);
        delete funktion;
        return kBlockFunktionAmEndeEntfernt;
    }
    funktion->SetFunktion(kCodeNadelwechsel, nadel, wert);
    if (danach != nullptr) {
        // The start point is taken before the first stitch goes, so the function stands where that
        // stitch was.
        funktion->SetStartpunkt(danach->GetStartpunkt());
        LasseErstenStich(danach);
    }
    return kBlockFunktionErledigt;
}
