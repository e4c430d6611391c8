#pragma once
// The list of every needle change and stop of a design, in stitch order,
// with the needle found and the needle the user assigns (0 = stop). The
// design's block list fills it with the three appends; the dialogs of the
// needle and stop assignment edit and apply it.

#include <cstdint>

#include "platform/core/PtrList.h"

class CBaustein;
class CDataObject;
class CDesignInfo;
class CObList;

struct NadelStopEintrag {
    CBaustein* block = nullptr;
    CDataObject* object = nullptr;  // null for the needle a block starts with
    int32_t neueNadel = 0;
    int32_t alteNadel = 0;
    int32_t stichNummer = 0;
    int32_t stichIndex = 0;  // inside a raw stitch object; 0 otherwise
};

class CNadelStopListe : public CPtrList {
public:
    CNadelStopListe() : CPtrList(10) {}
    ~CNadelStopListe() override;
    CNadelStopListe(const CNadelStopListe&) = delete;
    CNadelStopListe& operator=(const CNadelStopListe&) = delete;

    void SetDocument(CDesignInfo* document) { m_pDocument = document; }
    CDesignInfo* GetDocument() const { return m_pDocument; }
    // The block whose objects are being asked to enter their positions.
    void SetAktuellerBlock(CBaustein* block) { m_pAktuellerBlock = block; }
    CBaustein* GetAktuellerBlock() const { return m_pAktuellerBlock; }

    // A machine-function object: a needle change gives its needle as old
    // and new needle, any other function 0.
    void AddFunktion(int stichNummer, CBaustein* block, CDataObject* function);
    // A flagged stitch inside a raw stitch object (needle 0 for a stop).
    void AddStich(int stichNummer, int index, CBaustein* block, CDataObject* object, int nadel);
    // The needle a block starts with.
    void AddStartNadel(int stichNummer, CBaustein* block, int nadel);
    // Deletes every entry.
    void RemoveAll();

    // Null outside the list.
    const NadelStopEintrag* GetEintrag(int index) const;

    // ---- reading, assigning and applying
    using CPtrList::GetNext;
    // The iteration on the first entry; FALSE when the list is empty.
    BOOL Begin();
    // The entry at the iteration position, then advances; FALSE at the end.
    // The old needle of a machine function is read from the function itself.
    BOOL GetNext(int* stichNummer, int* alteNadel, int* neueNadel);
    // The new needle of the entry at the 0-based index; FALSE without one.
    BOOL SetNeedle(int index, int nadel);
    // The new needle of every entry whose old needle is alteNadel.
    void ReplaceNeedle(int alteNadel, int neueNadel);
    // Writes every assignment into the blocks of the document's stitch
    // order and recomputes their machine states; TRUE.
    BOOL Apply();
    POSITION GetIterationPosition() const { return m_Iteration; }

private:
    // Apply's steps.
    int AlteNadelVon(const NadelStopEintrag& eintrag) const;
    CBaustein* ApplyObjekt(NadelStopEintrag& eintrag, const CObList* folge, int& aktuell,
                           int& alteNadel);
    static void Propagate(const CObList* folge, CBaustein* start, int alteNadel, int nadel);

    void Add(const NadelStopEintrag& eintrag);

    POSITION m_Iteration = nullptr;
    CDesignInfo* m_pDocument = nullptr;
    CBaustein* m_pAktuellerBlock = nullptr;
};
