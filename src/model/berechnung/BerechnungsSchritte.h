#pragma once
// The steps that the calculating objects (complex fill, running line, satin)
// share around their library call: whether a calculation is due, the wait
// indication while it runs, the bookkeeping of a success and the follow-ups
// in the data block that holds the object.

#include "platform/core/Types.h"
#include "platform/ui/CmdTarget.h"

class CDataObject;
class CDatenBaustein;
class CStichObject;

// TRUE when the calculation has nothing to do: the stitches were edited by
// hand (stitch state not 0) or are up to date (calculated flag set).
BOOL BerechnungUeberspringen(const CDataObject& object);

// The wait indication from the moment an object is known to be calculable
// until the calculation returns: the application's wait cursor for the
// lifetime of this object and, when asked, one progress dot on the
// please-wait window.
class CBerechnungsWarten {
public:
    enum Fortschritt : int { kOhnePunkt = 0, kMitPunkt = 1 };
    explicit CBerechnungsWarten(Fortschritt fortschritt);
    CBerechnungsWarten(const CBerechnungsWarten&) = delete;
    CBerechnungsWarten& operator=(const CBerechnungsWarten&) = delete;

private:
    CWaitCursor m_WaitCursor;
};

// Whether the success bookkeeping updates the longest and shortest stitch
// itself (the complex fill) or leaves it to the caller (the running line
// does it after the block follow-ups, the satin not at all).
enum class StichLaengen : int { Ohne = 0, Mit = 1 };

// After a successful library call: the tie-off at trims becomes due, the
// object counts as calculated with generated stitches, and its extent
// follows the new stitches.
void BerechnungErfolgreich(CStichObject& object, StichLaengen laengen);

// Which follow-ups in the block a calculation runs: the tie-off at trims
// only (the satin), or also the rebuilding of the connection objects the
// block generated before and after the object (complex fill, running line).
enum class BausteinFolgen : int { NurVerstich = 1, MitVerbindungen = 3 };

// The follow-ups in the block that holds the object; nothing without a
// block. The results of the block's operations are not used.
void BausteinFolgenAusfuehren(CStichObject& object, CDatenBaustein* block,
                              BausteinFolgen folgen);
