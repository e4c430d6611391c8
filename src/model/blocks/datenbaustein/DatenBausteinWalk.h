#pragma once
// The steps that the data block's walks, searches and stitch picking share:
// making an object current, leaving the current object (with its deferred
// calculation) and the tests of the move search and the shown record range.

#include "geometry/FloatVect.h"

class CDataObject;
class CDatenBaustein;
class CEingabeKontext;
struct SuchKriterien;

struct DatenBausteinWalk {
    // The object becomes current; the context is told its block.
    static void MacheAktuell(CDatenBaustein* block, CEingabeKontext* context, CDataObject* object);
    // Calculates the current object before another one becomes current,
    // unless the context is locked, nothing asks for it or it is calculated.
    // False when the calculation failed and the error was shown: the walk
    // then ends on that object. A failing empty object is removed instead.
    static bool Verlasse(CDatenBaustein* block, CEingabeKontext* context, bool berechnen);
    // The record number lies in the block's shown range (limits below 1 are
    // open).
    static bool ImBereich(const CDatenBaustein& block, int satz);
    // A move the move search looks for: within the maximum on both axes and
    // at least the minimum on one.
    static bool IsGesuchterSprung(const CFloatVect& d, const SuchKriterien& suche);
};
