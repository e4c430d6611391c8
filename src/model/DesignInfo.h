#pragma once
// What the design objects need to know of the design they belong to, as an
// interface the design document implements. The serialisers reach it through
// the archive's document; the element input context through its view.

#include "platform/core/Types.h"

class CArchive;
class CMaschinenZustand;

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
};

// The design behind the archive's document, or null when the archive has no
// document or its document is not a design.
const CDesignInfo* GetDesignInfo(const CArchive& ar);
// The design's format word; 0 without a design.
WORD GetDesignFileVersion(const CArchive& ar);
// The design's stitches-stored flag; FALSE without a design.
BOOL IsDesignMitStichen(const CArchive& ar);
