// The example designs, each built as punching builds it: the element's
// outlines and the parameter set of an input context, the object's own
// calculation, one data block per element in the stitch order, and the
// document's save.

#include "app/beispiele/BeispielMuster.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "bars/kivo/KivoPunchen.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/text/TextBaustein.h"
#include "document/EditDoc.h"
#include "geometry/FloatVect.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// Straight points, as a click with the straight-point form enters them.
constexpr uint16_t kGerade = PointKind::Straight;
constexpr uint16_t kSchieneDefiniert = SegmentPunkt::Definiert | PointKind::Straight;
constexpr int16_t kFuellDichte = 40;
// Sequin codes: right device, size A, on and off.
constexpr BYTE kPaillettenEin = 0x05;
constexpr BYTE kPaillettenAus = 0x04;

// n points on an ellipse round the centre, counter-clockwise from the
// right, the first repeated to close it.
CSFloatVectArray Ellipse(CFloatVect mitte, float rx, float ry, int n) {
    CSFloatVectArray a;
    for (int i = 0; i <= n; ++i) {
        const double w = 2.0 * std::numbers::pi * (i % n) / n;
        a.Add(CSFloatVect(CFloatVect(float(mitte.x + rx * std::cos(w)), float(mitte.y + ry * std::sin(w))),
                          PointKind::Curved));
    }
    return a;
}

CSFloatVectArray Linie(std::initializer_list<CFloatVect> punkte, uint16_t art = kGerade) {
    CSFloatVectArray a;
    for (const CFloatVect& p : punkte) {
        a.Add(CSFloatVect(p, art));
    }
    return a;
}

// The element in a data block of its own at the first point of its line,
// calculated, appended to the design and its stitch order.
CDatenBaustein* Haenge(CEdit_Doc& doc, CDataObject* objekt, CFloatVect ursprung,
                       std::vector<CDataObject*> davor = {}) {
    auto* block = new CDatenBaustein();
    block->SetOrigin(ursprung);
    block->SetFlagB1(TRUE);
    for (CDataObject* funktion : davor) {
        block->NormalizeObject(&funktion, CFloatVect(0.0, 0.0), 0, 0, 0);
    }
    objekt->SetCalculated(0);
    block->NormalizeObject(&objekt, CFloatVect(0.0, 0.0), 1, 0, 0);
    block->RecalcExtents();
    block->SetNumber(short(doc.GetStichfolgeListe().GetCount()));
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    return block;
}

// A fill (complex fill of one area).
COutlineObject* Fuellung(const CEingabeKontext& kontext, const CSFloatVectArray& aussen,
                         const CSFloatVectArrayList& loecher, CFloatVect ursprung) {
    const CSFloatVectArrayList nebenkonturen;
    auto* fuellung = new COutlineObject(kontext);
    fuellung->SetKonturen(aussen, nebenkonturen, loecher, kFuellDichte, false);
    fuellung->MoveKonturen(ursprung, false);
    return fuellung;
}

// An oval with two round holes.
void FuellungMitLoechern(CEdit_Doc& doc, CEingabeKontext& kontext) {
    CSFloatVectArray aussen = Ellipse(CFloatVect(0, 0), 400, 260, 24);
    CSFloatVectArrayList loecher;
    for (const CFloatVect mitte : {CFloatVect(-170, 0), CFloatVect(170, 0)}) {
        auto* loch = new CSFloatVectArray(Ellipse(mitte, 80, 80, 12));
        loch->Reverse();
        loecher.AddTail(loch);
    }
    const CFloatVect ursprung = aussen.GetAt(0);
    COutlineObject* fuellung = Fuellung(kontext, aussen, loecher, ursprung);
    SetzeFuellRichtung(*fuellung, fuellung->GetAussenkurve(), 30.0);
    Haenge(doc, fuellung, ursprung);
    loecher.DeleteAll();
}

// A satin column bending in an arc, 60 wide.
void Satinsaeule(CEdit_Doc& doc, CEingabeKontext& kontext) {
    auto* satin = new CSegmentObject(kontext);
    const CFloatVect ursprung(-400, 0);
    for (int i = 0; i <= 16; ++i) {
        const double w = std::numbers::pi * i / 16;
        const CFloatVect mitte(float(-400 * std::cos(w)), float(300 * std::sin(w)));
        const CFloatVect quer(float(-std::cos(w)), float(std::sin(w) * 0.75));
        const float halb = 30.0F / float(std::hypot(quer.x, quer.y));
        const CFloatVect innen = mitte - quer * halb - ursprung;
        const CFloatVect aussen = mitte + quer * halb - ursprung;
        satin->AddIndex(CSFloatVect(innen, kSchieneDefiniert), CSFloatVect(aussen, kSchieneDefiniert),
                        CSFloatVect(mitte - ursprung, PointKind::Straight));
    }
    Haenge(doc, satin, ursprung);
}

CRunningObject* Lauf(CEingabeKontext& kontext, const CSFloatVectArray& linie) {
    auto* lauf = new CRunningObject(&kontext);
    lauf->GetKurve(0)->Copy(linie);
    lauf->MoveKurven(linie.GetAt(0), FALSE);
    // An open line ends at its last point, where the next element joins.
    lauf->SetzeEndpunktNachRepeat();
    return lauf;
}

// A running line in a wave and a bean line (each stitch sewn three times)
// in a zigzag beside it.
void LaufUndBohne(CEdit_Doc& doc, CEingabeKontext& kontext) {
    CSFloatVectArray welle;
    for (int i = 0; i <= 12; ++i) {
        welle.Add(CSFloatVect(CFloatVect(float(-450 + 75 * i), float(200 + 80 * std::sin(i * 0.8))),
                              PointKind::Curved));
    }
    Haenge(doc, Lauf(kontext, welle), welle.GetAt(0));
    const CSFloatVectArray zickzack = Linie({CFloatVect(-450, -100), CFloatVect(-300, -250), CFloatVect(-150, -100),
                                             CFloatVect(0, -250), CFloatVect(150, -100), CFloatVect(300, -250),
                                             CFloatVect(450, -100)});
    CRunningObject* bohne = Lauf(kontext, zickzack);
    bohne->SetBohnenstich(1);
    Haenge(doc, bohne, zickzack.GetAt(0));
}

// A square fill cut in two by a cut line across it.
void KomplexMitSchnitt(CEdit_Doc& doc, CEingabeKontext& kontext, std::string& fehler) {
    const CSFloatVectArray aussen = Linie({CFloatVect(-350, -350), CFloatVect(350, -350), CFloatVect(350, 350),
                                           CFloatVect(-350, 350), CFloatVect(-350, -350)});
    const CSFloatVectArrayList loecher;
    const CFloatVect ursprung = aussen.GetAt(0);
    COutlineObject* fuellung = Fuellung(kontext, aussen, loecher, ursprung);
    // The cut runs from edge to edge, given in the element's own points;
    // each part takes its stitch direction from the cut.
    int16_t nummer = -1;
    if (!fuellung->SchnittEingeben(CFloatVect(-400, 250) - ursprung, CFloatVect(400, -250) - ursprung, nummer)) {
        fehler = "the cut line does not cross the complex fill";
        delete fuellung;
        return;
    }
    Haenge(doc, fuellung, ursprung);
}

// A running line that sews a sequin along its stitches: the sequin device
// switched on before it and off after it.
void Paillettenlinie(CEdit_Doc& doc, CEingabeKontext& kontext) {
    const BYTE vorher = kontext.m_Zustand.GetPaillettenCode();
    auto* ein = new CSonderObject(&kontext);
    ein->SetFunktion(kFunktionPaillette, kPaillettenEin, vorher);
    ein->SetStartpunkt(CFloatVect(0.0, 0.0));
    kontext.m_Zustand.SetPaillette(kPaillettenEin);
    const CSFloatVectArray bogen = Linie({CFloatVect(-400, 0), CFloatVect(-200, 150), CFloatVect(0, 200),
                                          CFloatVect(200, 150), CFloatVect(400, 0)},
                                         PointKind::Curved);
    CRunningObject* linie = Lauf(kontext, bogen);
    CDatenBaustein* block = Haenge(doc, linie, bogen.GetAt(0), {ein});
    kontext.m_Zustand.SetPaillette(kPaillettenAus);
    auto* aus = new CSonderObject(&kontext);
    aus->SetFunktion(kFunktionPaillette, kPaillettenAus, kPaillettenEin);
    aus->SetStartpunkt(CFloatVect(0.0, 0.0));
    CDataObject* funktion = aus;
    block->NormalizeObject(&funktion, CFloatVect(0.0, 0.0), 0, 0, 0);
    block->RecalcExtents();
}

// A word in the program's own font, laid out as one line.
void Schriftzug(CEdit_Doc& doc, CEingabeKontext&, std::string& fehler) {
    static CSchrift schrift;
    if (schrift.m_sName.IsEmpty()) {
        BaueStandardSchrift(schrift);
    }
    CTextParameter parameter;
    parameter.SetDefaults();
    parameter.m_pSchrift = &schrift;
    auto* text = new CTextBaustein;
    auto* zeile = new CZeile;
    for (const char zeichen : std::string("Quillet")) {
        auto* buchstabe = new CBuchstabe;
        if (buchstabe->ApplyTextParams(parameter, WORD(static_cast<unsigned char>(zeichen)), false) == 0) {
            delete buchstabe;
            fehler = std::string("the font has no letter ") + zeichen;
            break;
        }
        zeile->GetChildren().AddTail(buchstabe);
    }
    text->GetChildren().AddTail(zeile);
    doc.GetBausteine().AddTail(text);
    text->ArrangeLetters(nullptr, 0, nullptr, false);
    text->Relayout();
    doc.BaueStichfolgeNeu();
}

bool Schreibe(const std::string& pfad, const std::function<void(CEdit_Doc&, CEingabeKontext&, std::string&)>& baue,
              std::string& fehler) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    if (!doc.OnNewDocument()) {
        fehler = "no new design";
        return false;
    }
    // The input starts in the design's initial machine state: its needle
    // sews every element.
    CEingabeKontext kontext;
    kontext.m_Zustand = doc.GetAnfangszustand();
    baue(doc, kontext, fehler);
    bool ok = fehler.empty();
    if (ok && doc.GetStichfolgeListe().IsEmpty()) {
        fehler = "no element";
        ok = false;
    }
    if (ok && !doc.OnSaveDocument(pfad.c_str())) {
        fehler = "cannot be saved";
        ok = false;
    }
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
    // Opened and saved once more, as a user would: the shipped bytes are
    // what every later save of the design gives.
    if (ok) {
        CEdit_Doc wieder;
        wieder.m_bAutoDelete = FALSE;
        if (!wieder.OnOpenDocument(pfad.c_str()) || !wieder.OnSaveDocument(pfad.c_str())) {
            fehler = "does not open again";
            ok = false;
        }
        wieder.DeleteContents();
    }
    if (!ok) {
        fehler = pfad + ": " + fehler;
    }
    return ok;
}

}  // namespace

bool SchreibeBeispielMuster(const std::string& ordner, std::string& fehler) {
    using Baue = std::function<void(CEdit_Doc&, CEingabeKontext&, std::string&)>;
    const Baue bauer[] = {
        [](CEdit_Doc& d, CEingabeKontext& k, std::string&) { FuellungMitLoechern(d, k); },
        [](CEdit_Doc& d, CEingabeKontext& k, std::string&) { Satinsaeule(d, k); },
        [](CEdit_Doc& d, CEingabeKontext& k, std::string&) { LaufUndBohne(d, k); },
        [](CEdit_Doc& d, CEingabeKontext& k, std::string& f) { KomplexMitSchnitt(d, k, f); },
        [](CEdit_Doc& d, CEingabeKontext& k, std::string&) { Paillettenlinie(d, k); },
        Schriftzug,
    };
    static_assert(std::size(bauer) == kBeispielDateien.size());
    for (size_t i = 0; i < kBeispielDateien.size(); ++i) {
        if (!Schreibe(ordner + "/" + kBeispielDateien[i], bauer[i], fehler)) {
            return false;
        }
    }
    return true;
}
