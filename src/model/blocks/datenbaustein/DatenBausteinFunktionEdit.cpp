// The punch editor's machine-function edits on a data block: needle changes,
// borer functions and the other functions of the stitch data put in, changed,
// queried and removed at the context's position. A function inside raw
// stitches splits them; removing one between raw stitches of one needle
// joins them again, so that the stitch path never breaks.
#include <cstdlib>

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "platform/core/ObList.h"

namespace {

// These codes are compared with the code of a function object or record. A needle change and a
// borer function split raw stitches at the current stitch, while a head selection (15) takes a
// companion with code 16 along with it.
constexpr BYTE kCodeNadelwechsel = 3;
constexpr BYTE kCodeBohren = 4;
constexpr BYTE kCodeKopfselektion = 15;
constexpr BYTE kCodeKopfWerte = 16;
// A colour marker answers a query for this machine-function code.
constexpr int kCodeFarbe = 138;
constexpr BYTE kMarkeFarbe = 2;
// Query codes: bits 12-15 tell machine functions (0) from markers (1).
constexpr int kAbfrageArtMaske = 0xF000;
// Example: 0x1002 has marker bits and low byte 2, so it asks for a colour marker; 138 is 0x008A,
// has zero in bits 12-15 and asks for a machine function.
constexpr int kAbfrageMarke = 0x1000;
// Two positions count as one within this square half width.
constexpr double kGleichePosition = 1.0;

// Answers of IsSameFunktion.
enum FunktionsAntwort : int {
    // The searches in SetFunctionAtCurrent stop at this answer and step over kAndereFunktion. The
    // remaining answers mean a hit and decide whether the found object is deleted, overwritten or
    // replaced.
    kKeineFunktion = 0,
    kAndereFunktion = 1,
    kGleicheWerte = 2,
    kAndereWerte = 3,
    kFarbmarkeFuer138 = 4,
    kFunktion138FuerMarke = 5,
};

// Returns a reference, so assigning to Index(context) moves the edit position. -1 stands for the
// place before an object's first point, 0 for the first point.
int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

// Callers pass in neighbours that may be null at the end of the list, so the kind has to be asked
// through the static function and not through the object.
bool IsFunktionOderMarke(const CDataObject* object) {
    const int kind = CDataObject::GetTyp(object);
    return kind == kObjektSonder || kind == kObjektDataStruct;
}

// Matches the one kind kObjektStich only. Kinds above it are stitch objects too, and the edits
// below treat them differently, so they must not pass as raw stitches.
CStichObject* AlsRohstiche(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

CSonderObject* AlsFunktion(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektSonder ? static_cast<CSonderObject*>(object)
                                                        : nullptr;
}

CDataStructObject* AlsMarke(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektDataStruct
               ? static_cast<CDataStructObject*>(object)
               : nullptr;
}

bool IsFunktionsSatz(const StichDaten& record) {
    return record.GetGruppe() == kGruppeFunktion || record.GetGruppe() == kGruppeStichlaenge;
}

// The function object of a record at the position; null for records that
// make none. A colour marker carries the new colour code, the one in effect
// before (the context's) and the jump between their needles.
CDataObject* FunktionAusSatz(const StichDaten& record, CFloatVect position,
                             const CEingabeKontext* context = nullptr) {
    // The caller owns the result until it is put into the object list, and has to delete it on
    // every path that does not insert it.
    CDataObject* neu = nullptr;
    if (IsFunktionsSatz(record)) {
        neu = new CSonderObject(record);
    } else if (record.GetGruppe() == kGruppeWert16 && record.GetFunktion16() == kMarkeFarbe &&
               context != nullptr) {
        // The jump is the new needle number minus the old one: a code on needle 5 after a code on
        // needle 2 gives 3. Without a context the old code is unknown, and the record is taken
        // over as it is in the branch below.
        auto* marke = new CDataStructObject();
        const WORD code = record.w0;
        const WORD vorher = WORD(context->m_Zustand.m_Rapport);
        marke->Set(kStructRapport, code, vorher,
                   int8_t(GetNadelNummer(code) - GetNadelNummer(vorher)));
        neu = marke;
    } else if (record.GetGruppe() == kGruppeWert16) {
        neu = new CDataStructObject(record);
    }
    if (neu != nullptr) {
        neu->SetStartpunkt(position);
    }
    return neu;
}

StichDaten NadelwechselSatz(int needle, int before) {
    StichDaten satz(0, 0);
    satz.SetNadelwechsel(needle, before);
    return satz;
}

// Both coordinates must differ by less than 1.0, so the test is a square: an offset of (0.9, 0.9)
// is near, (1.0, 0) is not.
bool IsNahe(CFloatVect a, CFloatVect b) {
    return std::abs(a.x - b.x) < kGleichePosition && std::abs(a.y - b.y) < kGleichePosition;
}

}  // namespace

// ---- inserting and deleting function objects ---------------------------------

int CDatenBaustein::InsertFunctionRecord(CEingabeKontext* context, StichDaten record) {
    // The answer is 1 when the function was set, 0 when nothing could be done, or the kind of the
    // current object when that object refuses it. The companion is therefore added on exactly 1,
    // when m_pObject is the object that was set.
    const int ergebnis = FuegeFunktionEin(context, record);
    if (ergebnis == 1) {
        BringeKopfWerte(context->m_pObject);
    }
    return ergebnis;
}

// Gives a head selection the function with code 16 directly behind it. Anything other than a head
// selection in this block's list is left alone, and an existing companion is kept, so calling it
// repeatedly adds nothing.
void CDatenBaustein::BringeKopfWerte(CDataObject* object) {
    CSonderObject* kopf = AlsFunktion(object);
    if (kopf == nullptr || kopf->GetFunktion() != kCodeKopfselektion ||
        m_Objects.Find(kopf) == nullptr) {
        return;
    }
    const CSonderObject* folger = AlsFunktion(m_Objects.GetNextObject(kopf));
    if (folger != nullptr && folger->GetFunktion() == kCodeKopfWerte) {
        return;
    }
    // No setting defines the values the head selection brings: a repeat
    // jump of 0 moves no head image.
    StichDaten werte(0, 0);
    werte.SetFunktion(kCodeKopfWerte, 0, 0);
    auto* begleiter = new CSonderObject(werte);
    // The companion stands at the same point as the head selection, so the searches that compare
    // positions see both as one group.
    begleiter->SetStartpunkt(kopf->GetStartpunkt());
    m_Objects.InsertAfter(m_Objects.Find(kopf), begleiter);
}

// Finds the object to insert after (nach) and the point (lage), depending on what is current, and
// inserts once at the end. Paths that overwrite a function of the same code, insert before the
// object or refuse return early.
int CDatenBaustein::FuegeFunktionEin(CEingabeKontext* context, StichDaten record) {
    if (context == nullptr) {
        return 0;
    }
    // Created first with a provisional position, because a record that makes no object must leave
    // the list untouched. The real position is set just before the insertion.
    CDataObject* neu = FunktionAusSatz(record, CFloatVect(), context);
    if (neu == nullptr) {
        return 0;
    }
    CDataObject* current = EditObjekt(context);
    POSITION nach = nullptr;
    CFloatVect lage;
    if (current == nullptr) {
        // With nothing current, the object remembered by an earlier input takes its place. It must
        // still be in this block's list, otherwise there is no place for the function.
        CDataObject* pending = context->m_pGemerktesObject;
        nach = pending != nullptr ? m_Objects.Find(pending) : nullptr;
        if (nach == nullptr) {
            delete neu;
            return 0;
        }
        lage = pending->GetEndpunkt();
    } else if (AlsFunktion(current) != nullptr && IsFunktionsSatz(record)) {
        // Records of the stitch length group are compared under code 255. If the current function
        // has the same code, it takes over the new values and no second one is inserted at that
        // place.
        const int code = record.GetGruppe() == kGruppeFunktion ? record.GetFunktion() : 255;
        if (AlsFunktion(current)->GetFunktion() == code) {
            AlsFunktion(current)->SetFromStichDaten(record);
            delete neu;
            m_bModified = 1;
            return 1;
        }
        nach = m_Objects.Find(current);
        lage = current->GetStartpunkt();
    } else if (AlsMarke(current) != nullptr && record.GetGruppe() == kGruppeWert16) {
        if (AlsMarke(current)->GetTyp() == record.GetFunktion16()) {
            AlsMarke(current)->SetFromStichDaten(record);
            delete neu;
            m_bModified = 1;
            return 1;
        }
        nach = m_Objects.Find(current);
        lage = current->GetStartpunkt();
    } else if (current->GetTyp() >= kObjektStich && Index(context) == -1) {
        // At index -1 the position is before the object, so the function belongs to the end of the
        // previous one. An object at the head of the list has no such place, and the function is
        // refused.
        CDataObject* vor = m_Objects.GetPrevObject(current);
        if (vor == nullptr) {
            delete neu;
            return 0;
        }
        nach = m_Objects.Find(vor);
        lage = vor->GetEndpunkt();
    } else if (current->GetTyp() >= kObjektStich && Index(context) == 0 &&
               (m_Objects.GetPrevObject(current) == nullptr ||
                !(m_Objects.GetPrevObject(current)->GetEndpunkt() == current->GetStartpunkt()))) {
        // The function goes before the object and takes its first point.
        lage = current->GetStartpunkt();
        neu->SetStartpunkt(lage);
        const POSITION pos = m_Objects.Find(current);
        m_Objects.InsertBeforeOrHead(pos, neu);
        // The function now stands at the first point, so raw stitches give up their own first
        // point. If no stitches remain, the object has to leave the list before it is deleted.
        const bool weg = current->GetTyp() == kObjektStich
                             ? current->DeletePunkt(context, 1) == FALSE
                             : current->IsEmpty() != FALSE;
        if (weg) {
            m_Objects.RemoveAt(m_Objects.Find(current));
            delete current;
        }
        // Must be set again here, since the object that was current may just have been deleted.
        context->m_pObject = neu;
        Index(context) = 0;
        m_bModified = 1;
        return 1;
    } else if (current->GetTyp() > kObjektStich) {
        // An object above raw stitches cannot be split here, so its kind is returned instead of 1
        // and the new function is discarded.
        delete neu;
        return current->GetTyp();
    } else {
        nach = m_Objects.Find(current);
        lage = current->GetEndpunkt();
        CStichObject* roh = AlsRohstiche(current);
        // Needle change, borer function and colour marker take effect at the current stitch; other
        // functions take effect behind it. With 10 stitches and index 4, the first group splits at
        // 4 and the others at 5.
        const bool amStich =
            (record.GetGruppe() == kGruppeFunktion &&
             (record.GetFunktion() == kCodeNadelwechsel || record.GetFunktion() == kCodeBohren)) ||
            (record.GetGruppe() == kGruppeWert16 && record.GetFunktion16() == kMarkeFarbe);
        CStichObject* teil = nullptr;
        if (roh != nullptr) {
            const int i = Index(context);
            if (amStich) {
                CFloatVect schnitt;
                // Only inner stitches are split. With 10 stitches that is index 1 to 8 here, and
                // up to index 7 in the other branch, which cuts one further on. Beyond that the
                // function goes behind the whole object.
                if (i > 0 && i < roh->GetStichAnzahl() - 1) {
                    teil = roh->TeileAnStich(i, &schnitt);
                    lage = schnitt;
                }
            } else if (i + 1 < roh->GetStichAnzahl() - 1) {
                teil = roh->TeileAnStich(i + 1, nullptr);
                lage = roh->GetEndpunkt();
            }
        }
        if (teil != nullptr) {
            roh->UpdateExtent(0);
            // The split-off part goes in first, behind the raw stitches. The function is then
            // inserted after the same position and so ends up between the two halves.
            m_Objects.InsertAfter(nach, teil);
        } else {
            // Past the functions that stand at the same place.
            const CFloatVect gerundet = RundeVect(lage + m_Origin);
            // GetNext moves p on, so the first call skips the current object itself. The walk ends
            // at the first object that is no function or marker, or that would need a jump from
            // the end point, which keeps the order of functions already standing there.
            POSITION p = nach;
            m_Objects.GetNext(p);
            while (p != nullptr) {
                CDataObject* folger = m_Objects.GetAt(p);
                if (!IsFunktionOderMarke(folger) || folger->NeedsSprung(m_Origin, gerundet)) {
                    break;
                }
                context->m_pObject = folger;
                folger->GetAktuellerStich(context);
                nach = p;
                m_Objects.GetNext(p);
            }
        }
    }
    // Every path that gets here has set both nach and lage.
    neu->SetStartpunkt(lage);
    m_Objects.InsertAfter(nach, neu);
    context->m_pObject = neu;
    Index(context) = 0;
    m_bModified = 1;
    return 1;
}

// Removes the current function or marker and makes a neighbour current. With insertPoint the
// function's position is kept as a stitch point, so the path still passes through it.
int CDatenBaustein::DeleteCurrentFunction(CEingabeKontext* context, BOOL insertPoint) {
    CDataObject* current = EditObjekt(context);
    if (!IsFunktionOderMarke(current)) {
        return 0;
    }
    context->InvalidateElement();
    // Position, neighbours and start point have to be read before the object leaves the list and
    // is deleted.
    const POSITION pos = m_Objects.Find(current);
    CDataObject* vor = m_Objects.GetPrevObject(current);
    CDataObject* nach = m_Objects.GetNextObject(current);
    const CFloatVect q = current->GetStartpunkt();
    m_Objects.RemoveAt(pos);
    delete current;
    m_bModified = 1;
    // The context still points to the deleted object; each branch below picks a new one, and an
    // emptied block leaves it null.
    context->m_pObject = nullptr;
    if (CStichObject* roh = AlsRohstiche(vor)) {
        context->m_pObject = roh;
        roh->GotoLetzterStich(context);
        // The point is added only if the raw stitches do not already end there, which avoids a
        // doubled stitch.
        if (insertPoint && !(roh->GetEndpunkt() == q)) {
            roh->InsertPunkt(context, q);
        }
        if (CStichObject* rohNach = AlsRohstiche(nach)) {
            // With the function gone, two raw stitch objects touch and are merged. The second one
            // is deleted once its stitches are appended.
            const int fuge = roh->AppendStiche(rohNach);
            roh->UpdateExtent(0);
            m_Objects.RemoveAt(m_Objects.Find(rohNach));
            delete rohNach;
            // The stitch at the seam is read first, then the index is left one before it: a seam
            // at 6 leaves index 5.
            Index(context) = fuge;
            roh->GetAktuellerStich(context);
            Index(context) = fuge - 1;
        }
        BoxUmObjekt(roh);
        context->InvalidateElement();
        return 1;
    }
    if (vor == nullptr && !m_Objects.IsEmpty()) {
        nach = m_Objects.GetHead();
    }
    if (nach != nullptr) {
        if (CStichObject* rohNach = AlsRohstiche(nach)) {
            context->m_pObject = rohNach;
            if (insertPoint) {
                // Index -1 names the place before the first point, so the function's position goes
                // in ahead of the stitches that follow.
                Index(context) = -1;
                rohNach->InsertPunkt(context, q);
            } else {
                rohNach->GotoErsterStich(context);
            }
        } else if (insertPoint) {
            // The following object is not raw stitches and cannot take the point, so the point
            // gets a raw stitch object of its own in front of it.
            CStichObject* neu = NeueRohstiche(context, q);
            m_Objects.InsertBeforeOrHead(m_Objects.Find(nach), neu);
            context->m_pObject = neu;
            Index(context) = 0;
        } else {
            context->m_pObject = nach;
            nach->GotoErsterStich(context);
        }
    } else if (vor != nullptr) {
        // Nothing follows, and the object before is not raw stitches. If it already ends at the
        // removed function's place, no point is needed and the index stays at -1.
        context->m_pObject = vor;
        Index(context) = -1;
        if (!(vor->GetEndpunkt() == q)) {
            if (insertPoint) {
                CStichObject* neu = NeueRohstiche(context, q);
                m_Objects.AddTail(neu);
                context->m_pObject = neu;
                Index(context) = 0;
            } else {
                vor->GotoLetzterStich(context);
            }
        }
    }
    BoxUmObjekt(context->m_pObject);
    context->InvalidateElement();
    return 1;
}

// ---- setting and querying -----------------------------------------------------

int CDatenBaustein::SetFunctionAtCurrent(CEingabeKontext* context, StichDaten record) {
    // Works as a switch: a function with the same values at this place is removed, one with other
    // values is overwritten, and if none is found the record is inserted.
    if (context == nullptr) {
        return 0;
    }
    CDataObject* current = EditObjekt(context);
    // Runs after the insertion whatever that returned, and only blocks of kTypNormal have their
    // connections switched off.
    const auto verbindungAus = [&] {
        if (GetTyp() == kTypNormal) {
            SetConnectionsEnabled(false);
        }
    };
    if (current == nullptr) {
        if (context->m_pGemerktesObject == nullptr ||
            m_Objects.Find(context->m_pGemerktesObject) == nullptr) {
            return 0;
        }
        const int r = InsertFunctionRecord(context, record);
        verbindungAus();
        return r;
    }
    const auto einfuegen = [&] {
        const int r = InsertFunctionRecord(context, record);
        verbindungAus();
        return r;
    };
    if (current->GetTyp() > kObjektStich) {
        // At index 0 the function becomes an object of its own in front. FuegeFunktionEin may
        // still refuse it with the object's kind, namely when the previous object ends exactly
        // where this one starts. At other indices the function is toggled in the object's
        // stitches.
        if (Index(context) == 0) {
            return einfuegen();
        }
        const BOOL changed = static_cast<CStichObject*>(current)->ToggleFunktion(context, record);
        if (changed) {
            m_bModified = 1;
            verbindungAus();
        }
        return changed ? 1 : 0;
    }
    CDataObject* start = nullptr;
    if (CStichObject* roh = AlsRohstiche(current)) {
        // Function objects can only follow the last stitch. Before it there is nothing to search,
        // and the insertion splits the stitches.
        if (Index(context) < roh->GetStichAnzahl() - 1) {
            return einfuegen();
        }
        start = m_Objects.GetNextObject(roh);
        if (start == nullptr) {
            return einfuegen();
        }
    } else if (IsFunktionOderMarke(current)) {
        start = current;
    } else {
        return 0;
    }
    const CFloatVect ende = current->GetRoundedEnd(m_Origin);
    CDataObject* gefunden = nullptr;
    int antwort = kKeineFunktion;
    // Searches forward through the functions at the same place. The first object that is no
    // function for this comparison, or that needs a jump, ends the group; the current object
    // itself is exempt from the jump test.
    for (CDataObject* o = start; o != nullptr; o = m_Objects.GetNextObject(o)) {
        const int a = o->IsSameFunktion(record);
        if (a == kKeineFunktion || (o != current && o->NeedsSprung(m_Origin, ende))) {
            break;
        }
        if (a != kAndereFunktion) {
            gefunden = o;
            antwort = a;
            break;
        }
    }
    // A current function may stand in the middle of its group, so the part before it is searched
    // as well. From raw stitches this is not needed, since their group begins behind them.
    if (gefunden == nullptr && start == current) {
        const CFloatVect eigenesEnde = current->GetEndpunkt();
        for (CDataObject* o = m_Objects.GetPrevObject(current); o != nullptr;
             o = m_Objects.GetPrevObject(o)) {
            const int a = o->IsSameFunktion(record);
            if (a == kKeineFunktion || !(o->GetEndpunkt() == eigenesEnde)) {
                break;
            }
            if (a != kAndereFunktion) {
                gefunden = o;
                antwort = a;
                break;
            }
        }
    }
    if (gefunden == nullptr) {
        return einfuegen();
    }
    context->InvalidateElement();
    switch (antwort) {
    case kGleicheWerte: {
        CDataObject* kopfWerte = nullptr;
        if (CSonderObject* f = AlsFunktion(gefunden);
            f != nullptr && f->GetFunktion() == kCodeKopfselektion) {
            CSonderObject* folger = AlsFunktion(m_Objects.GetNextObject(f));
            if (folger != nullptr && folger->GetFunktion() == kCodeKopfWerte) {
                kopfWerte = folger;
            }
        }
        // The companion with code 16 must go before its head selection: afterwards the head
        // selection is deleted and its neighbour could no longer be found through it.
        if (kopfWerte != nullptr) {
            m_Objects.RemoveAt(m_Objects.Find(kopfWerte));
            delete kopfWerte;
        }
        context->m_pObject = gefunden;
        // FALSE, because switching a function off should leave no extra stitch at its place.
        DeleteCurrentFunction(context, FALSE);
        verbindungAus();
        break;
    }
    case kAndereWerte:
        if (CSonderObject* f = AlsFunktion(gefunden)) {
            f->SetFromStichDaten(record);
            // The overwritten function may be a head selection without a companion, which is then
            // supplied.
            BringeKopfWerte(f);
        } else if (CDataStructObject* m = AlsMarke(gefunden)) {
            m->SetFromStichDaten(record);
        }
        verbindungAus();
        break;
    case kFarbmarkeFuer138:
        if (CDataStructObject* m = AlsMarke(gefunden)) {
            StichDaten satz = record;
            // Works on a copy of the record. For parameter 128 only the low byte of w0 is cleared
            // and the high byte stays, as in 0x0580 becoming 0x0500.
            if (satz.GetParameter() == 128) {
                satz.w0 = WORD(satz.w0 & 0xFF00);
            }
            m->SetFromStichDaten(satz);
        }
        break;
    case kFunktion138FuerMarke: {
        // The replacement takes its position from the found object and so has to be built before
        // that one is deleted. If the record makes no object, the marker stays as it is.
        CDataObject* ersatz = FunktionAusSatz(record, gefunden->GetStartpunkt(), context);
        if (ersatz != nullptr) {
            ReplaceObject(gefunden, ersatz);
            delete gefunden;
            context->m_pObject = ersatz;
            Index(context) = 0;
        }
        break;
    }
    default:
        break;
    }
    m_bModified = 1;
    context->InvalidateElement();
    return 1;
}

// Returns 1 if the asked function stands at the current place, else 0. Both output pointers may be
// null, and they are written only on a hit that carries values; stop and thread trim inside an
// object leave them untouched.
int CDatenBaustein::QueryFunctionAtCurrent(CEingabeKontext* context, int code, int* subCode,
                                           int* value) {
    CDataObject* current = EditObjekt(context);
    if (current == nullptr) {
        return 0;
    }
    const auto liefere = [&](int s, int v) {
        if (subCode != nullptr) {
            *subCode = s;
        }
        if (value != nullptr) {
            *value = v;
        }
        return 1;
    };
    const int i = Index(context);
    if (current->GetTyp() > kObjektStich) {
        const auto* stiche = static_cast<const CStichObject*>(current);
        if (i < 0 || i >= stiche->GetStichAnzahl() - 1) {
            return 0;
        }
        // A function at the current stitch is kept in the flags of the next one. With 10 stitches,
        // index 8 reads stitch 9, and index 9 has no successor and answers 0.
        const WORD flags = stiche->GetStiche().GetAt(i + 1).kind;
        const int s = flags & StichFlag::NadelMaske;
        const int v = (flags & StichFlag::AlteNadelMaske) >> StichFlag::AlteNadelShift;
        if ((code == kFunktionStop && (flags & StichFlag::Stop) != 0) ||
            (code == kFunktionFadenschneiden && (flags & StichFlag::Fadenschneiden) != 0)) {
            return 1;
        }
        if ((code == 11 && (flags & StichFlag::Paillette) != 0) ||
            (code == kFunktionNadelwechsel && (flags & StichFlag::Nadelwechsel) != 0)) {
            return liefere(s, v);
        }
        return 0;
    }
    CDataObject* start = nullptr;
    if (CStichObject* roh = AlsRohstiche(current)) {
        if (i != roh->GetStichAnzahl() - 1) {
            return 0;
        }
        start = m_Objects.GetNextObject(roh);
    } else if (IsFunktionOderMarke(current)) {
        start = current;
    }
    if (start == nullptr) {
        return 0;
    }
    // Codes with other bits in 12-15 match neither, so their search ends at the first function or
    // marker.
    const bool nachMarke = (code & kAbfrageArtMaske) == kAbfrageMarke;
    const bool nachFunktion = (code & kAbfrageArtMaske) == 0;
    // 1 found, 0 passed, -1 ends the search.
    const auto pruefe = [&](CDataObject* o) {
        if (CSonderObject* f = AlsFunktion(o)) {
            // The two kinds are not passed over alike: a function ends a search for a marker,
            // while a marker is skipped in a search for a function.
            if (!nachFunktion) {
                return -1;
            }
            if (f->GetFunktion() != code) {
                return 0;
            }
            // For these three codes the bytes count as 0 to 255, otherwise as signed: a stored 255
            // is delivered as 255 here and as -1 for the rest.
            const bool ohneVorzeichen = code == kCodeKopfselektion || code == 254 || code == 255;
            const int s = ohneVorzeichen ? int(f->GetParameter()) : int(int8_t(f->GetParameter()));
            const int v = ohneVorzeichen ? int(f->GetWert()) : int(int8_t(f->GetWert()));
            return liefere(s, v);
        }
        if (CDataStructObject* m = AlsMarke(o)) {
            if (nachMarke) {
                if (m->GetTyp() != (code & 0xFF)) {
                    return 0;
                }
                return liefere(int(m->GetNummer()), int(m->GetEndNummer()));
            }
            // The colour marker stands in for code 138 and delivers its needle jump, with 0 as the
            // second value.
            if (nachFunktion && code == kCodeFarbe && m->GetTyp() == kMarkeFarbe) {
                return liefere(int(m->GetSprung()), 0);
            }
            return nachFunktion ? 0 : -1;
        }
        return -1;
    };
    const CFloatVect ende = current->GetEndpunkt();
    for (CDataObject* o = start; o != nullptr; o = m_Objects.GetNextObject(o)) {
        // Unlike SetFunctionAtCurrent, the query compares positions with a tolerance and does not
        // ask for a jump.
        if (!IsNahe(o->GetStartpunkt(), ende)) {
            break;
        }
        const int r = pruefe(o);
        if (r != 0) {
            return r > 0 ? 1 : 0;
        }
    }
    // Functions before the current one at the same place count too. Raw stitches or any kind above
    // them end the search without a hit.
    if (IsFunktionOderMarke(current)) {
        for (CDataObject* o = m_Objects.GetPrevObject(current); o != nullptr;
             o = m_Objects.GetPrevObject(o)) {
            if (o->GetTyp() >= kObjektStich || !IsNahe(o->GetEndpunkt(), ende)) {
                return 0;
            }
            const int r = pruefe(o);
            if (r != 0) {
                return r > 0 ? 1 : 0;
            }
        }
    }
    return 0;
}

// ---- needle and borer ---------------------------------------------------------

int CDatenBaustein::SetNeedleAtCurrent(CEingabeKontext* context, int needle) {
    // Needle 0 never inserts a change; it can only remove the one that is current. For other
    // needles the current object decides whether the change becomes design state, a function
    // object, a stitch flag or a pending change.
    if (context == nullptr) {
        return 0;
    }
    CMaschinenZustand& zustand = context->m_Zustand;
    // Nothing is inserted yet: the change is only noted in the context. The needle in effect has
    // to be saved before the new one overwrites it.
    const auto ausstehend = [&] {
        context->m_nNadelVorWechsel = context->GetNadel();
        zustand.SetNadel(needle);
        context->m_bNadelwechselAusstehend = 1;
        return 1;
    };
    CDataObject* current = EditObjekt(context);
    if (current == nullptr) {
        CDataObject* pending = context->m_pGemerktesObject;
        return needle != 0 && pending != nullptr ? ausstehend() : 0;
    }
    // A needle change that is current changes or goes.
    const auto aendereWechsel = [&](CSonderObject* wechsel) {
        // Asking for 0 or for the change's own GetWert() makes the change pointless, so it is
        // deleted and the state goes back to that value. Its point stays as a stitch.
        if (needle == 0 || needle == wechsel->GetWert()) {
            // The value is read before DeleteCurrentFunction, which frees this object.
            zustand.SetNadel(wechsel->GetWert());
            context->m_pObject = wechsel;
            DeleteCurrentFunction(context, TRUE);
        } else {
            wechsel->SetFunktion(kCodeNadelwechsel, BYTE(needle), BYTE(context->GetNadel()));
            zustand.SetNadel(needle);
            m_bModified = 1;
        }
        return 1;
    };
    CSonderObject* funktion = AlsFunktion(current);
    if (funktion != nullptr && funktion->GetFunktion() == kCodeNadelwechsel) {
        return aendereWechsel(funktion);
    }
    // The initial state is written into the design the view lets the input
    // change; a view that lends none gets the needle change as a function.
    CEingabeView* view = context->GetView();
    CDesignInfo* design = view != nullptr ? view->GetDesignZumAendern() : nullptr;
    const CObList* folge = design != nullptr ? design->GetStichfolge() : nullptr;
    // True only for the first position of the first object in the block that heads the stitch
    // sequence. There, no stitch comes before the needle.
    const bool designAnfang = m_Objects.GetHead() == current && Index(context) == 0 &&
                              folge != nullptr && !folge->IsEmpty() && folge->GetHead() == this;
    if (designAnfang && needle != 0) {
        // The design starts with the needle: no function, the initial state.
        design->SetAnfangsNadel(needle);
        zustand.SetNadel(needle);
        // The new needle applies up to the next needle change; objects behind that one keep their
        // own.
        for (CDataObject* o = current; o != nullptr; o = m_Objects.GetNextObject(o)) {
            if (CSonderObject* f = AlsFunktion(o);
                f != nullptr && f->GetFunktion() == kCodeNadelwechsel) {
                break;
            }
            if (o->GetTyp() >= kObjektStich) {
                static_cast<CStichObject*>(o)->SetNadel(int16_t(needle));
            }
        }
        return 1;
    }
    if (needle == 0) {
        return current->GetTyp() < kObjektStich ? 1 : 0;
    }
    // Built while the context still gives the old needle, since the record holds both. The
    // branches below change the state afterwards.
    const StichDaten satz = NadelwechselSatz(needle, context->GetNadel());
    if (current->GetTyp() < kObjektStich) {
        // At the end of the block in insert mode there is no following stitch yet, so the object
        // is remembered and the change waits for the next input.
        if (m_Objects.GetTail() == current && context->IsEinfuegen()) {
            context->m_pGemerktesObject = current;
            context->m_pObject = nullptr;
            return ausstehend();
        }
        CDataObject* neu = FunktionAusSatz(satz, current->GetStartpunkt());
        m_Objects.InsertAfter(m_Objects.Find(current), neu);
        context->m_pObject = neu;
        Index(context) = 0;
        zustand.SetNadel(needle);
        m_bModified = 1;
        return 1;
    }
    if (current->GetTyp() > kObjektStich) {
        // With a stitch mode set, the change goes into the object's own stitches. Otherwise the
        // whole object changes needle, and the function goes in front of it.
        if (context->m_nStichModus != 0) {
            if (static_cast<CStichObject*>(current)->ToggleFunktion(context, satz)) {
                m_bModified = 1;
            }
            return 1;
        }
        // A needle change directly before the object is reused, so that two never stand in a row.
        // If the wanted needle is the one it would return to, it is removed altogether.
        CSonderObject* vorher = AlsFunktion(m_Objects.GetPrevObject(current));
        if (vorher != nullptr && vorher->GetFunktion() == kCodeNadelwechsel) {
            if (needle == vorher->GetWert()) {
                zustand.SetNadel(vorher->GetWert());
                m_Objects.RemoveAt(m_Objects.Find(vorher));
                delete vorher;
            } else {
                vorher->SetFunktion(kCodeNadelwechsel, BYTE(needle), BYTE(context->GetNadel()));
                zustand.SetNadel(needle);
            }
        } else {
            m_Objects.InsertBeforeOrHead(m_Objects.Find(current),
                                   FunktionAusSatz(satz, current->GetStartpunkt()));
            zustand.SetNadel(needle);
        }
        // Takes the needle from the context and so has to come after the state was updated in the
        // branches above.
        static_cast<CStichObject*>(current)->SetNadel(int16_t(context->GetNadel()));
        m_bModified = 1;
        return 1;
    }
    // Raw stitches.
    CStichObject* roh = AlsRohstiche(current);
    const int i = Index(context);
    const int letzter = roh->GetStichAnzahl() - 1;
    const auto davor = [&] {
        CDataObject* neu = FunktionAusSatz(satz, roh->GetStartpunkt());
        m_Objects.InsertBeforeOrHead(m_Objects.Find(roh), neu);
        zustand.SetNadel(needle);
        m_bModified = 1;
        return neu;
    };
    // Splits at stitch k and gives the second part the new needle. The part goes in behind the raw
    // stitches and the function before the part, which gives the order first part, change, second
    // part. A failed split changes nothing.
    const auto teileBei = [&](int k) {
        CFloatVect schnitt;
        CStichObject* teil = roh->TeileAnStich(k, &schnitt);
        if (teil == nullptr) {
            return 0;
        }
        roh->UpdateExtent(0);
        teil->SetNadel(int16_t(needle));
        const POSITION pos = m_Objects.InsertAfter(m_Objects.Find(roh), teil);
        CDataObject* neu = FunktionAusSatz(satz, schnitt);
        m_Objects.InsertBeforeOrHead(pos, neu);
        context->m_pObject = neu;
        Index(context) = 0;
        zustand.SetNadel(needle);
        m_bModified = 1;
        return 1;
    };
    if (!context->IsEinfuegen()) {
        // Outside insert mode the function takes the place of the first stitch. That point is
        // deleted, and with it the object if nothing remains, so the context is set to the
        // function afterwards.
        if (i < 1) {
            CDataObject* neu = davor();
            if (roh->DeletePunkt(context, 1) == FALSE) {
                m_Objects.RemoveAt(m_Objects.Find(roh));
                delete roh;
            }
            context->m_pObject = neu;
            Index(context) = 0;
            return 1;
        }
        return teileBei(i) != 0 ? 1 : 1;
    }
    // In insert mode no stitch is given up. An object with one stitch at index 0 is already at its
    // last stitch and is handled further down.
    if (i < 1 && i < letzter) {
        davor();
        return 1;
    }
    if (i < letzter) {
        // Cuts behind the current stitch: at index 4 the split is at 5, while outside insert mode
        // it would be at 4.
        teileBei(i + 1);
        return 1;
    }
    // At the last stitch: behind the functions standing there.
    const CFloatVect ende = roh->GetRoundedEnd(m_Origin);
    // Remembers the last object standing at the end point, because the change goes behind all
    // functions there and its being the tail decides whether the change has to wait.
    CDataObject* letzterPassiert = roh;
    for (CDataObject* o = m_Objects.GetNextObject(roh);
         IsFunktionOderMarke(o) && o->NeedsSprung(m_Origin, ende) == FALSE;
         o = m_Objects.GetNextObject(o)) {
        context->m_pObject = o;
        o->GetAktuellerStich(context);
        letzterPassiert = o;
    }
    if (m_Objects.GetTail() == letzterPassiert) {
        // The raw stitches keep their last stitch: the change waits for the
        // next input, which starts from there.
        context->m_pGemerktesObject = letzterPassiert;
        context->m_pObject = nullptr;
        return ausstehend();
    }
    // The last stitch is cut off and deleted, and the function takes over its point, which
    // therefore has to be read before the cut.
    const CFloatVect punkt = roh->GetEndpunkt();
    CStichObject* einzel = roh->TeileAnStich(letzter, nullptr, true);
    delete einzel;
    roh->UpdateExtent(0);
    CDataObject* neu = FunktionAusSatz(satz, punkt);
    m_Objects.InsertAfter(m_Objects.Find(letzterPassiert), neu);
    context->m_pObject = neu;
    Index(context) = 0;
    zustand.SetNadel(needle);
    m_bModified = 1;
    return 1;
}

// Works on functions, markers and raw stitches; kinds above raw stitches are refused. The steps
// follow those for the needle, with the borer state in its place.
int CDatenBaustein::SetBorerAtCurrent(CEingabeKontext* context, BOOL on) {
    CDataObject* current = EditObjekt(context);
    if (current == nullptr || current->GetTyp() > kObjektStich) {
        return 0;
    }
    CMaschinenZustand& zustand = context->m_Zustand;
    // Read before the state changes, since the record and a pending change both need the earlier
    // value.
    const BYTE vorher = zustand.m_Bohren;
    StichDaten satz(0, 0);
    satz.SetBohren(on ? 1 : 0, vorher);
    CSonderObject* funktion = AlsFunktion(current);
    if (funktion != nullptr && funktion->GetFunktion() == kCodeBohren) {
        zustand.m_Bohren = on ? 1 : 0;
        // A current borer function is removed whatever the new state is, and its point stays as a
        // stitch.
        DeleteCurrentFunction(context, TRUE);
        return 1;
    }
    zustand.m_Bohren = on ? 1 : 0;
    m_bModified = 1;
    if (current->GetTyp() < kObjektStich) {
        // The function goes before the current one here, while a needle change goes behind it, and
        // the current object stays current.
        m_Objects.InsertBeforeOrHead(m_Objects.Find(current),
                               FunktionAusSatz(satz, current->GetStartpunkt()));
        return 1;
    }
    CStichObject* roh = AlsRohstiche(current);
    const int i = Index(context);
    const int letzter = roh->GetStichAnzahl() - 1;
    // As with the needle, the order becomes first part, function, second part, and only the second
    // part gets the new borer mode.
    const auto teileBei = [&](int k) {
        CFloatVect schnitt;
        CStichObject* teil = roh->TeileAnStich(k, &schnitt);
        if (teil == nullptr) {
            return;
        }
        roh->UpdateExtent(0);
        teil->SetModeBit2(on);
        const POSITION pos = m_Objects.InsertAfter(m_Objects.Find(roh), teil);
        CDataObject* neu = FunktionAusSatz(satz, schnitt);
        m_Objects.InsertBeforeOrHead(pos, neu);
        context->m_pObject = neu;
        Index(context) = 0;
    };
    if (context->IsEinfuegen()) {
        if (i < 1) {
            m_Objects.InsertBeforeOrHead(m_Objects.Find(roh), FunktionAusSatz(satz, roh->GetStartpunkt()));
        } else if (i < letzter) {
            teileBei(i + 1);
        } else if (m_Objects.GetTail() == roh) {
            // Nothing follows the raw stitches, so the change is noted with the earlier borer
            // state and waits for the next input.
            context->m_pGemerktesObject = roh;
            context->m_pObject = nullptr;
            context->m_bBohrenVorWechsel = vorher;
            context->m_bBohrwechselAusstehend = 1;
        } else {
            // Something follows, so the function replaces the last stitch at its point and goes
            // directly behind the raw stitches, ahead of functions already there.
            const CFloatVect punkt = roh->GetEndpunkt();
            delete roh->TeileAnStich(letzter, nullptr, true);
            roh->UpdateExtent(0);
            CDataObject* neu = FunktionAusSatz(satz, punkt);
            m_Objects.InsertAfter(m_Objects.Find(roh), neu);
            context->m_pObject = neu;
            Index(context) = 0;
        }
        return 1;
    }
    if (i < 1) {
        CDataObject* vor = m_Objects.GetPrevObject(roh);
        // Index -1 with a predecessor means the place between two objects: the function takes the
        // predecessor's end point and the stitches keep their first point.
        if (i == -1 && vor != nullptr) {
            m_Objects.InsertBeforeOrHead(m_Objects.Find(roh), FunktionAusSatz(satz, vor->GetEndpunkt()));
            return 1;
        }
        CDataObject* neu = FunktionAusSatz(satz, roh->GetStartpunkt());
        m_Objects.InsertBeforeOrHead(m_Objects.Find(roh), neu);
        // The function stands at the first stitch's point and replaces it; raw stitches left empty
        // by this are removed and deleted.
        if (roh->DeletePunkt(context, 1) == FALSE) {
            m_Objects.RemoveAt(m_Objects.Find(roh));
            delete roh;
        }
        context->m_pObject = neu;
        Index(context) = 0;
        return 1;
    }
    teileBei(i);
    return 1;
}
