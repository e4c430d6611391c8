// Which conversion a command id or a function key issues.

#include <functional>
#include <iterator>

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/UmwandlungCommand.h"

namespace {

using Erzeuger = std::function<UmwandlungCommand*(BYTE, BYTE)>;

template <class Klasse>
Erzeuger Erzeuge() {
    return [](BYTE davor, BYTE danach) { return new Klasse(davor, danach); };
}

struct Befehle {
    UINT ids[6];
    Erzeuger erzeuge;
};

// The plain command, the insert-before and the insert-after variants; the
// segmented fill's own entries issue the classes of the standard ones.
const Befehle kBefehle[] = {
    {{33075, 33320, 33330}, Erzeuge<MittellinieZuPaarenCommand>()},
    {{33311, 33321, 33331}, Erzeuge<MittellinieZuStepplinieCommand>()},
    {{33312, 33322, 33332}, Erzeuge<MittellinieZuAussenkonturCommand>()},
    {{33308, 33317, 33327}, Erzeuge<PaareZuMittellinieCommand>()},
    {{33309, 33318, 33328}, Erzeuge<PaareZuStepplinieCommand>()},
    {{33310, 33319, 33329}, Erzeuge<PaareZuGegliedertCommand>()},
    {{33313, 33323, 33333}, Erzeuge<StepplinieZuMittellinieCommand>()},
    {{33314, 33324, 33334}, Erzeuge<StepplinieZuAussenkonturCommand>()},
    {{33337, 33339, 33340}, Erzeuge<StandardZuGegliedertCommand>()},
    {{33315, 33326, 33336, 33344, 33347, 33348}, Erzeuge<AussenkonturZuStepplinieCommand>()},
    {{33316, 33325, 33335, 33343, 33345, 33346}, Erzeuge<AussenkonturZuMittellinieCommand>()},
    {{33338, 33341, 33342}, Erzeuge<GegliedertZuStandardCommand>()},
};
constexpr UINT kStepplinienfuellung = 33358;

// A complex fill is converted only while one of its contours is edited:
// no division, stitch-direction or interlock line is current.
bool AnKontur(const CEingabeKontext& context) {
    const EditAuswahl& teil = context.m_EditAuswahl;
    return teil.m_Teilungslinie == 0 && teil.m_Lagelinie == 0 && teil.m_Verzahnungslinie == 0;
}

// What a command asks of the current object before it may convert it.
enum class Bedingung {
    SatinMittellinie,     // a satin by centre line
    Satin,                // any satin
    SatinRingOhneTrenn,   // a satin without split points, centre line closed
    SatinOhneTrenn,       // a satin without split points
    Running,              // a running object
    RunningRing,          // a running object of one closed polyline
    FillAnKontur,         // a complex fill edited at one of its contours
    Fill,                 // any complex fill
    FillBerechnet,        // a complex fill with calculated stitches
};

// The command's condition, and the one its menu item and button are
// offered under where the two differ.
struct Freigabe {
    UINT ids[6];
    Bedingung bedingung;
    Bedingung anzeige;
};

const Freigabe kFreigaben[] = {
    {{33075, 33320, 33330}, Bedingung::SatinMittellinie, Bedingung::SatinMittellinie},
    {{33311, 33321, 33331, 33308, 33317, 33327}, Bedingung::Satin, Bedingung::Satin},
    {{33310, 33319, 33329}, Bedingung::Satin, Bedingung::Satin},
    // Offered only for a closed centre line without split points, though the
    // command itself takes any satin.
    {{33312, 33322, 33332}, Bedingung::Satin, Bedingung::SatinRingOhneTrenn},
    {{33309, 33318, 33328}, Bedingung::SatinOhneTrenn, Bedingung::SatinOhneTrenn},
    {{33313, 33323, 33333}, Bedingung::Running, Bedingung::Running},
    {{33314, 33324, 33334}, Bedingung::RunningRing, Bedingung::RunningRing},
    {{33337, 33339, 33340}, Bedingung::FillAnKontur, Bedingung::FillAnKontur},
    // Shown for any complex fill; the command asks the fill conditions.
    {{33338, 33341, 33342}, Bedingung::FillAnKontur, Bedingung::Fill},
    {{33315, 33326, 33336, 33344, 33347, 33348}, Bedingung::FillAnKontur, Bedingung::FillAnKontur},
    {{33316, 33325, 33335, 33343, 33345, 33346}, Bedingung::FillAnKontur, Bedingung::FillAnKontur},
    {{kStepplinienfuellung}, Bedingung::FillBerechnet, Bedingung::FillBerechnet},
};

const Freigabe* FreigabeVon(UINT commandId) {
    for (const Freigabe& f : kFreigaben) {
        for (UINT id : f.ids) {
            if (id != 0 && id == commandId) {
                return &f;
            }
        }
    }
    return nullptr;
}

bool IsRingOhneKurven(CRunningObject& running) {
    return running.GetKurvenAnzahl() == 0 &&
           running.GetKurve(0)->IsClosedWithin(kGeschlossenToleranz);
}

}  // namespace

bool IsUmwandlungBefehl(UINT commandId) {
    return FreigabeVon(commandId) != nullptr;
}

bool IsUmwandlungMoeglich(UINT commandId, const CEingabeKontext& context, bool anzeige) {
    const Freigabe* freigabe = FreigabeVon(commandId);
    CDataObject* object = context.GetCurrentObject();
    if (freigabe == nullptr || object == nullptr) {
        return false;
    }
    auto* satin = object->GetTyp() == kObjektSegment ? dynamic_cast<CSegmentObject*>(object) : nullptr;
    auto* running = dynamic_cast<CRunningObject*>(object);
    auto* fill = object->GetTyp() == kObjektOutline ? dynamic_cast<COutlineObject*>(object) : nullptr;
    switch (anzeige ? freigabe->anzeige : freigabe->bedingung) {
    case Bedingung::SatinMittellinie:
        return satin != nullptr && satin->HasMittelLinienMarke();
    case Bedingung::Satin:
        return satin != nullptr;
    case Bedingung::SatinRingOhneTrenn:
        return satin != nullptr && !satin->HasTrennpunkt() &&
               satin->Mittellinie().IsClosedWithin(kGeschlossenToleranz);
    case Bedingung::SatinOhneTrenn:
        return satin != nullptr && !satin->HasTrennpunkt();
    case Bedingung::Running:
        return running != nullptr;
    case Bedingung::RunningRing:
        return running != nullptr && IsRingOhneKurven(*running);
    case Bedingung::FillAnKontur:
        return fill != nullptr && AnKontur(context);
    case Bedingung::Fill:
        return fill != nullptr;
    case Bedingung::FillBerechnet:
        return fill != nullptr && fill->IsCalculated();
    }
    return false;
}

UmwandlungCommand* CreateUmwandlung(UINT commandId, bool shift, bool ctrl) {
    if (commandId == kStepplinienfuellung) {
        return new AussenkonturZuStepplinienfuellungCommand(0, 0);
    }
    const UmwandlungFlags flags = GetUmwandlungFlags(commandId, shift, ctrl);
    for (const Befehle& b : kBefehle) {
        for (UINT id : b.ids) {
            if (id != 0 && id == commandId) {
                return b.erzeuge(flags.davor, flags.danach);
            }
        }
    }
    return nullptr;
}

UmwandlungCommand* CreateUmwandlungFuerTaste(CEdit_View* view, UINT command) {
    CEingabeKontext* context = view == nullptr ? nullptr : view->GetEingabeKontext();
    CDataObject* object = context == nullptr ? nullptr : context->GetCurrentObject();
    if (object == nullptr || !view->IsKoordinatenModus()) {
        return nullptr;
    }
    const bool f7 = command == kCmdTasteF7;
    const bool f8 = command == kCmdTasteF8;
    const bool f9 = command == kCmdTasteF9;
    if (auto* running = dynamic_cast<CRunningObject*>(object)) {
        if (f7 && IsRingOhneKurven(*running)) {
            return new StepplinieZuAussenkonturCommand(0, 0);
        }
        return f8 ? new StepplinieZuMittellinieCommand(0, 0) : nullptr;
    }
    if (object->GetTyp() == kObjektOutline) {
        auto* fill = dynamic_cast<COutlineObject*>(object);
        if (fill == nullptr || !AnKontur(*context)) {
            return nullptr;
        }
        if (f7) {
            return fill->HasLagenListenOrSchnitte()
                       ? static_cast<UmwandlungCommand*>(new GegliedertZuStandardCommand(0, 0))
                       : new StandardZuGegliedertCommand(0, 0);
        }
        if (f8) {
            return new AussenkonturZuMittellinieCommand(0, 0);
        }
        return f9 ? new AussenkonturZuStepplinieCommand(0, 0) : nullptr;
    }
    if (object->GetTyp() == kObjektSegment) {
        auto* satin = dynamic_cast<CSegmentObject*>(object);
        if (satin == nullptr) {
            return nullptr;
        }
        if (satin->HasMittelLinienMarke()) {
            if (f7) {
                return new MittellinieZuPaarenCommand(0, 0);
            }
            if (f8) {
                return new MittellinieZuAussenkonturCommand(0, 0);
            }
            return f9 ? new MittellinieZuStepplinieCommand(0, 0) : nullptr;
        }
        if (f7) {
            return new PaareZuMittellinieCommand(0, 0);
        }
        if (f8) {
            return new PaareZuGegliedertCommand(0, 0);
        }
        return f9 && !satin->HasTrennpunkt() ? new PaareZuStepplinieCommand(0, 0) : nullptr;
    }
    return nullptr;
}
