// The data block's stitch output: the design's stitch list with flag words,
// the stitch-data writers, the record count and lookup, and the forwarding
// of macro and template names.

#include "geometry/SFloatVectArray.h"
#include "model/blocks/DatenBaustein.h"

int CDatenBaustein::AppendStitches(CSFloatVectArray&) {
    return 0;
}

void CDatenBaustein::CollectMakroNames(CStringList&) const {}

void CDatenBaustein::RenameMakros(const CStringList&) {}

void CDatenBaustein::CollectSchabloneNames(CStringList&) const {}

void CDatenBaustein::RenameSchablonen(const CStringList&) {}

void CDatenBaustein::WriteStitchData(CLDatenArray*, int*, CEingabeKontext*) {}

int* CDatenBaustein::WriteStitchData2(CDatenArray*, int* counter, CEingabeKontext*) {
    return counter;
}

int CDatenBaustein::CountStichdaten(CEingabeKontext*, CDataObject*) {
    return 0;
}

bool CDatenBaustein::GetRecordInfo(int, CFloatVect&, bool&) {
    return false;
}
