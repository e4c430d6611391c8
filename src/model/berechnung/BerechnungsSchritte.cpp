#include "model/berechnung/BerechnungsSchritte.h"

#include "model/BitteWartenDlg.h"
#include "model/DataList.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

BOOL BerechnungUeberspringen(const CDataObject& object) {
    return object.GetStichStatus() != 0 || object.IsCalculated();
}

CBerechnungsWarten::CBerechnungsWarten(Fortschritt fortschritt) {
    if (fortschritt == kMitPunkt) {
        CBitteWartenDlg::Step();
    }
}

void BerechnungErfolgreich(CStichObject& object, StichLaengen laengen) {
    object.SetVerstickenFaellig(1);
    if (laengen == StichLaengen::Mit) {
        object.UpdateStichLaengen();
    }
    object.SetCalculated(TRUE);
    object.SetStichStatus(0);
    object.UpdateExtent(0);
}

namespace {

// A raw stitch object that the block generated with the given connection bit.
bool IstVerbindung(const CDataObject* neighbour, WORD bit) {
    if (CDataObject::GetTyp(neighbour) != kObjektStich) {
        return false;
    }
    const auto* stitches = static_cast<const CStichObject*>(neighbour);
    return (stitches->GetFlags() & bit) != 0;
}

// The tie-in before a moved start is made again for the new start.
void ErneuereStartVerbindung(CStichObject& object, IBerechnungsBaustein& block) {
    CDataList* list = block.GetDataList();
    if (!object.IsStartVerschoben() || list == nullptr ||
        !IstVerbindung(list->GetPrevObject(&object), ObjektFlag::StartVerbindung)) {
        return;
    }
    block.UpdateConnectionObjects(false);
    block.UpdateConnectionObjects(true);
}

// The tie-off or connection after a changed end is made again for the new
// end; function objects the block hands over meanwhile are not kept.
void ErneuereEndVerbindung(CStichObject& object, IBerechnungsBaustein& block) {
    CDataList* list = block.GetDataList();
    if (!object.IsEndGeaendert() || list == nullptr ||
        !IstVerbindung(list->GetNextObject(&object), ObjektFlag::NaechsteVerbindung)) {
        return;
    }
    CDataList functions(10);
    block.ConnectTo(0, CFloatVect(0.0, 0.0), &functions);
    block.ConnectTo(1, CFloatVect(0.0, 0.0), &functions);
    functions.DeleteAll();
}

}  // namespace

void BausteinFolgenAusfuehren(CStichObject& object, CDatenBaustein* block, BausteinFolgen folgen) {
    if (block == nullptr) {
        return;
    }
    IBerechnungsBaustein& baustein = *block;
    object.ApplyVerstickGrenzen(baustein.GetTieOffLimit(), baustein.GetTrimLimit());
    if (folgen == BausteinFolgen::MitVerbindungen) {
        ErneuereStartVerbindung(object, baustein);
        ErneuereEndVerbindung(object, baustein);
    }
}
