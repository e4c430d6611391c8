/*
 * Decides whether the element under input can be finished, and registers the message for each
 * refusal. GrundNichtAbschliessbar yields an id, and AddEingabeAbschlussTexte puts the text for
 * that id into the program module, so it has to run before the id can be shown as text.
 */
#include "views/tools/EingabeAbschluss.h"

#include <algorithm>
#include <iterator>

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/segment/SegmentAuswahl.h"
#include "model/segment/SegmentObject.h"
#include "platform/gdi/Resources.h"

namespace {

// An outer contour needs this many points to enclose an area.
constexpr int kKonturMindestens = 3;

// A rung of the satin with one rail point entered and the other missing.
bool HatOffenenPunkt(const CSegmentObject& satin) {
    const int n = std::min(satin.Schiene0().GetSize(), satin.Schiene1().GetSize());
    // Only the indices both rails have are compared here, and a pair missing on both sides counts
    // as matched. Rails of 3 and 2 defined points pass the loop and are caught by the size
    // comparison after it.
    for (int i = 0; i < n; ++i) {
        if (segmentauswahl::Definiert(satin.Schiene0().GetAt(i)) !=
            segmentauswahl::Definiert(satin.Schiene1().GetAt(i))) {
            return true;
        }
    }
    return satin.Schiene0().GetSize() != satin.Schiene1().GetSize();
}

}  // namespace

UINT GrundNichtAbschliessbar(const CEingabeKontext& kontext) {
    CDataObject* element = kontext.GetCurrentObject();
    if (element == nullptr || kontext.m_nStichModus != 0 || element->IsEmpty()) {
        return 0;
    }
    // Outside pairwise input a satin is not tested for partners, so rails of unequal length give
    // no reason there.
    if (auto* satin = dynamic_cast<const CSegmentObject*>(element);
        satin != nullptr && kontext.GetEingabeArtFeld() == kEingabePaarweise && HatOffenenPunkt(*satin)) {
        return kTextSatinOhneGegenpunkt;
    }
    if (auto* fuellung = dynamic_cast<COutlineObject*>(element);
        fuellung != nullptr && fuellung->GetAussenkurve().GetSize() < kKonturMindestens) {
        return kTextKonturZuKurz;
    }
    return 0;
}

void AddEingabeAbschlussTexte() {
    // The literals are split after \xFC and \xE4 because a hex escape swallows all hex digits that
    // follow, and the next letter, c, is one.
    static const StringResource texte[] = {
        {kTextSatinOhneGegenpunkt,
         "Satin nicht abgeschlossen: der letzte Punkt hat kein Gegenst\xFC" "ck auf der anderen Seite"},
        {kTextKonturZuKurz, "Fl\xE4" "che nicht abgeschlossen: die Kontur braucht mindestens drei Punkte"},
    };
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), texte, std::size(texte));
}
