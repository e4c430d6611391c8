// The list-wide stitch-data conversions of a data block's object list.
#include <memory>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// What the conversions advance in a context, kept aside so that an object
// can be counted ahead and then looked up from the state before it.
struct KontextStand {
    // Must be taken before CountStichdaten runs on the object, because counting advances the
    // context.
    explicit KontextStand(const CEingabeKontext& context)
        : zustand(context.m_Zustand),
          position(context.m_Position),
          schreibPosition(context.m_StichdatenPosition),
          ersterStich(context.m_nErsterStich) {}
    void ZurueckIn(CEingabeKontext& context) const {
        context.m_Zustand = zustand;
        context.m_Position = position;
        context.m_StichdatenPosition = schreibPosition;
        context.m_nErsterStich = ersterStich;
    }
    CMaschinenZustand zustand;
    CFloatVect position;
    CFloatVect schreibPosition;
    int32_t ersterStich;
};

CStichObject* AlsStichObjekt(CDataObject* object) {
    // The type number is only a first filter and the cast decides, so callers have to expect null.
    return object->GetTyp() >= kObjektStich ? dynamic_cast<CStichObject*>(object) : nullptr;
}

// A temporary context for counting: the design's initial state matched to
// the first object.
void RichteEin(CEingabeKontext& context, CDataObject* first, const CFloatVect& origin) {
    // The initial state comes first, since the values of a first stitch object then replace its
    // needle, needle status and drill state. With any other first object the initial state stands.
    context.InitMaschinenZustand();
    context.m_Position = first->GetRoundedPos(origin);
    if (const CStichObject* stich = AlsStichObjekt(first)) {
        context.m_Zustand.SetNadel(stich->GetGespeicherteNadel());
        context.m_Zustand.m_NadelStatus = BYTE(stich->GetModeBits());
        context.m_Zustand.m_Bohren = stich->GetModeBit2() ? 1 : 0;
    }
}

// Record `lokal` (1 to count) of one object, the context standing before it.
void LeseObjektSatz(CDataObject* object, int lokal, int count, const CFloatVect& origin,
                    CEingabeKontext& context, LStichDaten* out) {
    // A stitch object finds its own record. For the others the function records come last and what
    // precedes them is the move: a marker with count 3 gives the move at 1, its FALSE record at 2
    // and its TRUE record at 3; with count 2 it gives the move and then the TRUE record.
    if (CStichObject* stich = AlsStichObjekt(object)) {
        stich->GetStichRecord(&context, lokal, origin, out);
    } else if (auto* sonder = dynamic_cast<CSonderObject*>(object); sonder && lokal == count) {
        out->SetFromStichDaten(sonder->GetStichDaten());
    } else if (auto* marke = dynamic_cast<CDataStructObject*>(object);
               marke && (lokal == count || (count >= 3 && lokal == count - 1))) {
        out->SetFromStichDaten(marke->GetStichDaten(lokal == count ? TRUE : FALSE));
    } else {
        // Measured from the context's position, which is why the context has to stand before the
        // object and not after its count.
        out->SetBewegung(object->GetRoundedPos(origin) - RundeVect(context.m_Position));
    }
}

}  // namespace

// The objects write in list order through one shared context, so each starts from the position and
// machine state its predecessor left.
int CDataList::WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->WriteStichdaten(out, origin, context);
    }
    return 1;
}

int CDataList::AppendStichListe(CLDatenArray* out, CFloatVect origin, CEingabeKontext* context) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->AppendStichListe(out, origin, context);
    }
    return 1;
}

// Rebuilds the objects from the records in two passes: the first drops null entries, so that the
// second can use every pointer unchecked. With a context, the second also inserts the function
// objects that bring the machine to the state each stitch object expects.
int CDataList::ReadStichdaten(const CDatenArray* data, CEingabeKontext* context) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on, so the entry's own position is kept for removing it or inserting
        // before it.
        const POSITION at = pos;
        if (GetNext(pos) == nullptr) {
            RemoveAt(at);
        }
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        CDataObject* object = GetNext(pos);
        if (context != nullptr) {
            // Objects below the stitch types advance the context themselves; for a stitch object
            // the state is matched before its records are read. Functions inserted there lie
            // behind pos, so this loop does not visit them.
            if (object->GetTyp() < kObjektStich) {
                object->GotoNaechsterStich(context);
            } else if (CStichObject* stich = AlsStichObjekt(object)) {
                GleicheZustandAn(at, stich, context);
            }
        }
        object->ReadStichdaten(data);
        if (context != nullptr) {
            context->m_Position = object->GetEndpunkt();
        }
        // A segment left empty after reading is taken out of the list and destroyed. Its end point
        // has already gone into the context, so the next object still starts from there.
        if (object->GetTyp() == kObjektSegment && object->IsEmpty()) {
            RemoveAt(at);
            delete object;
        }
    }
    return 1;
}

// Compares the running machine state with what the stitch object stores and inserts a function
// object for each difference found. With the machine on needle 3 and the object on needle 5, one
// needle change with new 5 and old 3 goes in before the object, and the state then holds 5.
void CDataList::GleicheZustandAn(POSITION at, CStichObject* stich, CEingabeKontext* context) {
    CMaschinenZustand& zustand = context->m_Zustand;
    const auto einfuegen = [&](int code, int alt, int neu) {
        StichDaten record;
        record.SetFunktion(code, neu, alt);
        auto* funktion = new CSonderObject(record);
        funktion->SetStartpunkt(context->m_Position);
        funktion->SetAusStichdaten(0);
        // Inserting directly before the stitch object keeps the order of the calls: needle status
        // first, then the drill or needle change.
        InsertBefore(at, funktion);
        // The next inserted function starts where this one ends.
        context->m_Position = funktion->GetEndpunkt();
    };
    const int status = stich->GetModeBits();
    if (status != zustand.m_NadelStatus) {
        einfuegen(kFunktionNadelstatus, zustand.m_NadelStatus, status);
        zustand.m_NadelStatus = BYTE(status);
    }
    const int nadel = stich->GetGespeicherteNadel();
    const int maschine = zustand.GetNadelOderFarbcode();
    // The drill state is compared only while the needle stays the same; a needle change leaves
    // m_Bohren as it was.
    if (nadel == maschine) {
        const int bohrer = stich->GetModeBit2() ? 1 : 0;
        if (bohrer != zustand.m_Bohren) {
            einfuegen(kFunktionBohren, zustand.m_Bohren, bohrer);
            zustand.m_Bohren = BYTE(bohrer);
        }
    } else {
        einfuegen(kFunktionNadelwechsel, maschine, nadel);
        zustand.SetNadel(nadel);
    }
}

// Adds up the records of the objects before stop, or of the whole list when stop is not met. A
// context passed in is advanced by the count; without one, a temporary context is used and
// discarded.
int CDataList::CountStichdaten(CFloatVect origin, CEingabeKontext* context,
                               const CDataObject* stop) {
    if (IsEmpty()) {
        return 0;
    }
    // Declared outside the if, since context points into it until the loop is done.
    std::unique_ptr<CEingabeKontext> temporaer;
    if (context == nullptr) {
        temporaer = std::make_unique<CEingabeKontext>();
        RichteEin(*temporaer, GetHead(), origin);
        context = temporaer.get();
    }
    int n = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = GetNext(pos);
        if (object == stop) {
            break;
        }
        n += object->CountStichdaten(origin, context);
    }
    return n;
}

// Finds a record by its number in the whole list, counting from 1. With counts 4, 0 and 3, index 6
// passes the first two objects and becomes record 2 of the third (6 - 4). An index beyond the last
// record leaves the zero move set at the start.
void CDataList::GetStichRecord(LStichDaten* out, int index, CFloatVect origin,
                               CEingabeKontext* context) {
    *out = LStichDaten(0, 0);
    if (IsEmpty()) {
        return;
    }
    std::unique_ptr<CEingabeKontext> temporaer;
    if (context == nullptr) {
        temporaer = std::make_unique<CEingabeKontext>();
        RichteEin(*temporaer, GetHead(), origin);
        context = temporaer.get();
    }
    int summe = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = GetNext(pos);
        const KontextStand vorher(*context);
        const int count = object->CountStichdaten(origin, context);
        if (count <= 0 || summe + count < index) {
            summe += count;
            continue;
        }
        // The count has already moved the context past this object, while its records are worked
        // out from the state before it.
        vorher.ZurueckIn(*context);
        LeseObjektSatz(object, index - summe, count, origin, *context, out);
        return;
    }
}

// Hands every record to fn with its running number from 1. One pass counts each object once, where
// calling GetStichRecord for each number would count from the head again every time.
void CDataList::ForEachStichRecord(CFloatVect origin, StichRecordFn fn, void* ziel) {
    if (IsEmpty()) {
        return;
    }
    CEingabeKontext context;
    RichteEin(context, GetHead(), origin);
    int summe = 0;
    LStichDaten satz;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = GetNext(pos);
        const KontextStand vorher(context);
        const int count = object->CountStichdaten(origin, &context);
        if (count <= 0) {
            // The context keeps whatever the count changed, even for an object without records.
            continue;
        }
        // Two states are needed: the records are read from the one before the object, and the next
        // object continues from the one after it.
        const KontextStand nachher(context);
        vorher.ZurueckIn(context);
        for (int lokal = 1; lokal <= count; ++lokal) {
            // Each record starts as a zero move, as in GetStichRecord, so nothing carries over
            // from the one before.
            satz = LStichDaten(0, 0);
            LeseObjektSatz(object, lokal, count, origin, context, &satz);
            fn(ziel, summe + lokal, satz);
        }
        nachher.ZurueckIn(context);
        summe += count;
    }
}
