#pragma once
// What the design objects need to know of the design they belong to, as an
// interface the design document implements. The serialisers reach it through
// the archive's document; the element input context through its view.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

// The bits of the end choice that give the design an end point.
constexpr int kEndeMitPunkt = 0x200F;

class CArchive;
class CBaustein;
class CBausteinList;
class CKopfSelektionArray;
class CMaschinenZustand;
class CObList;

class CDesignInfo {
public:
    virtual ~CDesignInfo() = default;

    // The design's file-format word. Object records carry a version word only
    // in designs whose format word is not 0; older designs hold version 1.
    virtual WORD GetFileVersion() const = 0;
    // Whether the design file holds the objects' stitch lists; without them
    // the stitches are rebuilt from the design's stitch data.
    virtual BOOL IsSticheGespeichert() const = 0;
    // The design's initial machine state.
    virtual const CMaschinenZustand& GetAnfangszustand() const = 0;
    // The punch editor sets the needle the design starts with; FALSE when
    // the design keeps no initial state.
    virtual BOOL SetAnfangsNadel(int /*needle*/) { return FALSE; }
    // A template design: one made from a template descriptor.
    virtual BOOL IsSchablonenDokument() const { return FALSE; }

    // ---- what the element input context asks of the design
    // The top level of the block list (data blocks, groups, pictures ...);
    // null for a design without one.
    virtual const CObList* GetBausteinListe() const { return nullptr; }
    // The data blocks in stitch order.
    virtual const CObList* GetStichfolge() const { return nullptr; }
    // The machine kind (1: multi-head) and the head-selection table.
    virtual int GetMaschinenArt() const { return 0; }
    virtual const CKopfSelektionArray* GetKopfSelektionen() const { return nullptr; }
    // The start choice (0: none) and the end choice (an end point when
    // kEndeMitPunkt is set in it), with their points.
    virtual int GetStartWahl() const { return 0; }
    virtual CFloatVect GetStartPunkt() const { return CFloatVect(); }
    virtual int GetEndWahl() const { return 0; }
    virtual CFloatVect GetEndPunkt() const { return CFloatVect(); }

    // ---- what the element input context changes in the design
    // Takes a block that input emptied out of the stitch order and the
    // design-block tree and renumbers the data blocks; the caller deletes
    // it. FALSE (nothing done) when neither list holds it.
    virtual BOOL EntferneBaustein(CBaustein* block);
    // The head-selection dialog's table goes back into the design.
    virtual void SetKopfSelektionen(const CKopfSelektionArray& /*table*/) {}

    // ---- what the text blocks ask of the design
    // The help-line list whose indices the stored links of texts on help
    // lines name; null for a design without one.
    virtual const CBausteinList* GetHilfslinienListe() const { return nullptr; }
};

// The design behind the archive's document, or null when the archive has no
// document or its document is not a design.
const CDesignInfo* GetDesignInfo(const CArchive& ar);
// The design's format word; 0 without a design.
WORD GetDesignFileVersion(const CArchive& ar);
// The design's stitches-stored flag; FALSE without a design.
BOOL IsDesignMitStichen(const CArchive& ar);
