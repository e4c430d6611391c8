#pragma once
// The design object: the base of every element of a data block (raw
// stitches, running lines, fills, satins, machine functions, markers). It
// holds the object kind, the absolute start point, the end point and extent
// relative to it, and three change flags, and it defines the one interface of
// operations through which blocks, edit commands, the element input and the
// views handle any object. The base behaviours here answer "not applicable";
// each derived class replaces what it supports.
//
// Design coordinates are float units of 0.1 mm. Two points are near within a
// tolerance when both coordinate differences are strictly below it.

#include <cstdint>

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "model/ModelDecl.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

// A point counts as moved when it leaves the near box of this half width
// around its old value; a move by MoveBy counts when it is longer.
constexpr double kBewegungsToleranz = 0.5;

class CDataObject : public CObject {
    DECLARE_SERIAL(CDataObject)

public:
    // A plain object (kind 0): everything at (0, 0), no change flag set.
    CDataObject() : CDataObject(kObjektPlain) {}
    explicit CDataObject(int32_t kind);
    // The start point is the context's current drawing position.
    CDataObject(const CEingabeKontext* context, int32_t kind);
    ~CDataObject() override = default;
    CDataObject(const CDataObject&) = delete;
    CDataObject& operator=(const CDataObject&) = delete;

    // ---- non-virtual operations

    int32_t GetTyp() const { return m_nTyp; }
    // The kind of a possibly missing object: 0 for null, which callers test
    // for (calling the member through null would be undefined).
    static int32_t GetTyp(const CDataObject* object) {
        return object == nullptr ? kObjektPlain : object->m_nTyp;
    }
    CFloatVect GetStartpunkt() const { return m_Startpunkt; }
    // Marks the start moved when p is not near the old start.
    void SetStartpunkt(const CFloatVect& p);
    CFloatVect GetEndOffset() const { return m_EndOffset; }
    // Marks the end changed when d is not near the old end offset.
    void SetEndOffset(const CFloatVect& d);
    // Moves only the reference point: the absolute end point and extent stay.
    void MoveBy(const CFloatVect& d);
    // Widens the extent by a point relative to the start.
    void ExtendBounds(float x, float y);
    void ExtendBounds(const CFloatVect& p) { ExtendBounds(p.x, p.y); }
    CFloatVect GetExtentMax() const { return m_ExtentMax; }
    CFloatVect GetExtentMin() const { return m_ExtentMin; }
    // Extent maximum and minimum back to (0, 0), the start point.
    void ResetExtent();
    // Puts back an extent taken before.
    void SetExtent(const CFloatVect& min, const CFloatVect& max) {
        m_ExtentMin = min;
        m_ExtentMax = max;
    }
    // The extent in design coordinates, rounded; a degenerate side grows by 1.
    CRect GetRect() const;
    // The extent in design coordinates, unrounded.
    CFloatRect GetExtentRect() const;
    CFloatVect GetRoundedPos(const CFloatVect& origin) const;
    CFloatVect GetRoundedEnd(const CFloatVect& origin) const;
    void SetModified(int32_t modified) { m_nModified = modified; }
    int32_t IsModified() const { return m_nModified; }
    // The change flags the calculation reads and clears.
    BOOL IsEndGeaendert() const { return m_bEndGeaendert; }
    BOOL IsStartVerschoben() const { return m_bStartVerschoben; }
    void ResetGeometrieAenderung();

    // Storing writes version 3 with float points; loading reads the version
    // only when the design's format word is not 0 (version 1 otherwise), and
    // versions below 3 hold 16-bit points. Raises CArchiveException.
    void Serialize(CArchive& ar) override;

    // ---- drawing the object's ends (darstellung/ObjektZeichnen.cpp)
    // The start marker at origin + start, the end marker at origin + start +
    // end offset, both mapped by the transform when one is given: the symbol
    // strip's start and end cells with bitmaps, else crosses (and rings at
    // the end) in device pixels with the current pen and brush.
    void DrawStartEnde(CDC* dc, CFloatVect origin, const CTransform2D* transform,
                       BOOL bitmaps) const;

    // ---- the object interface, in slot order

    virtual CDataObject* Clone() const;
    // Geometry (start, end offset, extent); modified := 0. Kind and change
    // flags are not copied.
    virtual void CopyFrom(const CDataObject* other);
    virtual void SetEndpunkt(CFloatVect punkt);
    virtual CFloatVect GetEndpunkt() const;
    virtual int AppendStichListe(CLDatenArray* out, CFloatVect origin, CEingabeKontext* context);
    virtual int WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context);
    virtual int ReadStichdaten(const CDatenArray* data);
    virtual BOOL IsEmpty() const;
    virtual int CountStichdaten(CFloatVect origin, CEingabeKontext* context);
    virtual void UpdateNadelStatus(CEingabeKontext* context);
    virtual BOOL HasMittelLinienMarke() const;
    virtual void ClearMittelLinienMarken(CDatenBaustein* block);
    virtual BOOL CleanupKonturen(CDatenBaustein* block, int flags, int minDistance, int value);
    virtual int DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect cursor);
    virtual int DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing);
    virtual void TransformRelativ(CBaustein* block, const CTransform2D* envelope,
                                  CFloatVect origin);
    virtual int Transform(CDatenBaustein* block, const CTransform2D* transform);
    virtual BOOL CalcStiche(CDatenBaustein* block, int mode, CFloatVect origin);
    virtual int16_t GetStichStatus() const;
    virtual void SetStichStatus(int16_t state);
    virtual int16_t GetKoordStatus() const;
    virtual BOOL SetCalculated(BOOL calculated);
    virtual BOOL IsCalculated() const;
    virtual BOOL IsComplete() const;
    // Kinds 9, 1 and 2: the start point snaps to whole units about the
    // reference.
    virtual void RoundKoordinaten(CFloatVect reference);
    // Lays the object out after the previous one: an object without geometry
    // of its own moves to the position unless it needs a jump; the position
    // becomes its end.
    virtual void ChainFrom(CFloatVect origin, CFloatVect* position);
    virtual int UpdateExtent(int unused);
    virtual BOOL GetBoundingRect(CEingabeKontext* context, CFloatRect* out);
    virtual BOOL InsertPunkt(CEingabeKontext* context, CFloatVect punkt);
    virtual BOOL InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte);
    virtual BOOL DeletePunkt(CEingabeKontext* context, int mode);
    virtual CFloatVect SetPunkt(CEingabeKontext* context, CFloatVect punkt);
    virtual CFloatVect MoveAll(CEingabeKontext* context, CFloatVect offset);
    virtual BOOL SetEckpunkt(CEingabeKontext* context, BOOL corner);
    virtual BOOL SetVerbindungsart(CEingabeKontext* context, int art);
    virtual BOOL SetKonturClosed(CEingabeKontext* context, BOOL closed);
    virtual BOOL IsEckpunkt(CEingabeKontext* context);
    virtual BOOL IsKurvenpunkt(CEingabeKontext* context);
    virtual BOOL IsKonturClosed(CEingabeKontext* context);
    virtual CFloatVect GetAktuellerStich(CEingabeKontext* context);
    virtual BOOL GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current);
    virtual BOOL GetNaechsterStich(CEingabeKontext* context, CFloatVect* out);
    virtual CSFloatVectArray* GetAktuelleKontur(CEingabeKontext* context);
    virtual BOOL GotoErsterStich(CEingabeKontext* context);
    virtual BOOL GotoNaechsterStich(CEingabeKontext* context);
    virtual BOOL GotoVorherigerStich(CEingabeKontext* context);
    virtual BOOL GotoLetzterStich(CEingabeKontext* context);
    virtual int16_t GotoNaechsteFunktion(CEingabeKontext* context);
    virtual int16_t GotoVorherigeFunktion(CEingabeKontext* context);
    virtual int ReportFehler(CEingabeKontext* context);
    virtual BOOL NeedsSprung(CFloatVect origin, CFloatVect previous);
    virtual CFloatVect GetStartStich(CFloatVect origin);
    virtual BOOL IsSameFunktion(StichDaten record);
    // Appends the object's info line; the text grows as needed.
    virtual int AppendInfoText(CEingabeKontext* context, int kind, CString& text);
    virtual int DrawStichCursor(CEingabeKontext* context, int mode, CGummiband* gummiband);
    virtual BOOL FindStichInRect(CEingabeKontext* context, const CRect* rect);
    virtual void GetParameter(CParaSatz* set);
    virtual void SetParameter(const CParaSatz* set);
    virtual void SetDefinedParameter(const CParaSatz* set);
    virtual void Reverse();
    virtual void AddMakroName(CStringList* names);
    virtual void RenameMakro(const CStringList* pairs);
    virtual void AddSchabloneName(CStringList* names);
    virtual void RenameSchablone(const CStringList* pairs);
    virtual int MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                                 BYTE swapRight);

protected:
    // The record version this class writes.
    static constexpr WORD kVersion = 3;

    int32_t m_nTyp;
    CFloatVect m_Startpunkt;
    CFloatVect m_EndOffset;
    CFloatVect m_ExtentMax;
    CFloatVect m_ExtentMin;
    int32_t m_nModified = 0;
    BYTE m_bEndGeaendert = 0;
    BYTE m_bStartVerschoben = 0;
};

// A design value rounded to whole units, halves away from zero, per
// coordinate.
CFloatVect RundeVect(const CFloatVect& v);
