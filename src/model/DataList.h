#pragma once
// The owning list of the design objects of a data block. The list owns its
// objects, but only DeleteAll deletes them; destroying or emptying the list
// leaves them to whoever holds them (moving objects between lists hands them
// over). Its record is the class library's object list: the count, then each
// object with its class.

#include "geometry/TypedObList.h"
#include "model/DataObject.h"

struct LStichDaten;
class CStichObject;

class CDataList : public CTypedObList<CDataObject> {
    DECLARE_SERIAL(CDataList)

public:
    explicit CDataList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}

    // Removes every object from the head and deletes it.
    void DeleteAll();
    // Clones of the source's objects, in its order, before the n-th element
    // from the head (at the tail when the list is shorter). The source may be
    // this list.
    void InsertClones(int n, const CDataList* source);
    // Moves the source's objects behind the position (to the tail for null),
    // keeping their order; returns the position of the first one moved, null
    // when the source was empty. The source ends empty.
    POSITION InsertListAfter(POSITION position, CDataList* source);
    // Inserts the object before the position, at the head for null; its
    // position.
    POSITION InsertBeforeOrHead(POSITION position, CDataObject* object);
    // The union of the objects' rectangles; (0, 0, 0, 0) when empty.
    CRect GetBoundingRect() const;
    BOOL HasMittelLinienMarke() const;
    void ClearMittelLinienMarken(CDatenBaustein* block);
    // TRUE when any object changed.
    BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value);
    // Neighbours of an object; null at the ends and for an object not here.
    CDataObject* GetNextObject(const CDataObject* object) const;
    CDataObject* GetPrevObject(const CDataObject* object) const;
    // 1-based: null for 0, an empty list and beyond the end.
    CDataObject* GetObjectAt(int n) const;
    // 1-based; 0 when absent.
    int GetObjectIndex(const CDataObject* object) const;

    // Loading takes only design objects; an archive holding anything else
    // raises CArchiveException and leaves nothing behind.
    void Serialize(CArchive& ar) override;

    // Stitch-data conversion of every object in list order with one context
    // (stichdaten/DataListStichdaten.cpp).
    int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context);
    int AppendStichListe(CLDatenArray* out, CFloatVect origin, CEingabeKontext* context);
    // With a context, inserts the needle-status, borer and needle-change
    // function objects a stitch object needs against the state before it.
    int ReadStichdaten(const CDatenArray* data, CEingabeKontext* context);
    // The records of the objects before the stop object (all without it).
    int CountStichdaten(CFloatVect origin, CEingabeKontext* context, const CDataObject* stop);
    // The 12-byte record with the 1-based index; a move (0, 0) when no object
    // holds it.
    void GetStichRecord(LStichDaten* out, int index, CFloatVect origin, CEingabeKontext* context);
    // Every record of the list in order, handed over with its 1-based index
    // as GetStichRecord and CountStichdaten count them (a temporary context
    // set up as for counting); one walk instead of one search per record.
    using StichRecordFn = void (*)(void* ziel, int index, const LStichDaten& record);
    void ForEachStichRecord(CFloatVect origin, StichRecordFn fn, void* ziel);

private:
    // The function objects a stitch object at `at` needs so that the state
    // has its needle status, borer and needle.
    void GleicheZustandAn(POSITION at, CStichObject* stich, CEingabeKontext* context);
};
