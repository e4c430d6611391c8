#include "model/flaechen/FlaechenObject.h"

#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "parameters/ParaSatz.h"
#include "platform/core/StringList.h"

IMPLEMENT_SERIAL(CFlaechenObject, CStichObject, 1)

namespace {

// The separator of an old name and a new one in a rename list.
constexpr char kUmbenennTrenner = '|';

void AddName(const CString& name, CStringList* names) {
    if (names == nullptr || name.IsEmpty() || names->Find(name) != nullptr) {
        return;
    }
    names->AddTail(name);
}

void RenameName(CString& name, const CStringList* pairs) {
    if (pairs == nullptr || name.IsEmpty()) {
        return;
    }
    POSITION pos = pairs->GetHeadPosition();
    while (pos != nullptr) {
        const CString& eintrag = pairs->GetNext(pos);
        const int trenner = eintrag.Find(kUmbenennTrenner);
        if (trenner <= 0) {
            continue;
        }
        if (eintrag.Left(trenner) == name) {
            name = eintrag.Mid(trenner + 1);
            return;
        }
    }
}

}  // namespace

CFlaechenObject::CFlaechenObject(int32_t kind) : CStichObject(kind) {}

CFlaechenObject::CFlaechenObject(const CParaSatz& set, int32_t kind) : CStichObject(kind) {
    UebernehmeParameter(set, false);
    // A fill or satin entered in the element input sews with the needle and
    // needle status the input is at, as a running line does: else the
    // design window's first draw hands the object that state, and a design
    // saved from there differs from the one opened without any edit.
    if (const auto* kontext = dynamic_cast<const CEingabeKontext*>(&set)) {
        UebernehmeNadel(kontext->m_Zustand);
    }
}

CFlaechenObject::~CFlaechenObject() {
    Teilungslinien.DeleteAll();
}

void CFlaechenObject::SetCoordEditState(int16_t state) {
    if (state == 2 && KoordStatus != 1) {
        return;
    }
    KoordStatus = state;
    if (KoordStatus != 0) {
        Berechnet = 0;
    }
}

BOOL CFlaechenObject::SetCalculated(BOOL calculated) {
    const BOOL vorher = Berechnet != 0 ? TRUE : FALSE;
    Berechnet = calculated != 0 ? 1 : 0;
    return vorher;
}

void CFlaechenObject::ResetFehler() {
    FehlerCode = 0;
    FehlerKontur = 0;
    FehlerPunkt = 0;
}

void CFlaechenObject::Markiere() {
    SetModified(1);
    SetCoordEditState(1);
}

BOOL CFlaechenObject::SetTeilung(uint8_t teilung) {
    if (teilung == Teilung) {
        return FALSE;
    }
    SetCoordEditState(1);
    Teilung = teilung;
    return TRUE;
}

BOOL CFlaechenObject::GetTeilungsLaengen(int16_t& min, int16_t& max) const {
    min = int16_t(MinLaenge);
    max = int16_t(MaxLaenge);
    return Teilung == kTeilungIrregulaer ? TRUE : FALSE;
}

BOOL CFlaechenObject::SetTeilungsLaengen(int16_t min, int16_t max) {
    if (uint16_t(min) == MinLaenge && uint16_t(max) == MaxLaenge) {
        return FALSE;
    }
    SetCoordEditState(1);
    MinLaenge = uint16_t(min);
    MaxLaenge = uint16_t(max);
    return TRUE;
}

BOOL CFlaechenObject::GetRandIrreg(int16_t& a, int16_t& b, CString& fringe) const {
    const bool mitRand = RandArt == 1 || RandArt == 2;
    a = mitRand ? Rand0Irreg : 0;
    b = RandArt == 2 ? Rand1Irreg : 0;
    if (mitRand) {
        fringe = RandFransenReihe;
    }
    return mitRand ? TRUE : FALSE;
}

BOOL CFlaechenObject::SetRandIrreg(int16_t a, int16_t b, const CString& fringe) {
    if (a == Rand0Irreg && b == Rand1Irreg && fringe == RandFransenReihe) {
        return FALSE;
    }
    SetCoordEditState(1);
    Rand0Irreg = a;
    Rand1Irreg = b;
    RandFransenReihe = fringe;
    return TRUE;
}

BOOL CFlaechenObject::SetUnterleger(
    uint16_t runAbst, uint16_t runMax, uint16_t runMin, int16_t ulKonturAbstandEndlage,
    uint16_t unterlegerArtFlags, uint8_t unterlegerSwing1, int16_t ulKonturMindestRandAbstand,
    uint8_t unterlegerSwing2, int16_t unterlegerDichte, int16_t deckstichSwing,
    uint8_t unterlegerFlaeche2, uint8_t unterlegerFlaeche1, int16_t unterlegerWinkel,
    uint8_t ulKonturAnzahl, int16_t ulFlaecheAbstandEndlage, uint8_t ulFlaecheEckenSonder,
    int32_t bMitKurzLangRegelIn, int32_t holRunAufMitte, int32_t ulFlaecheMitdrehend,
    int32_t bInselOhneEinstichIn) {
    const bool gleich =
        runAbst == RunAbst && runMax == RunMax && runMin == RunMin &&
        ulKonturAbstandEndlage == ULKonturAbstandEndlage &&
        unterlegerArtFlags == UnterlegerArtFlags && unterlegerSwing1 == UnterlegerSwing1 &&
        ulKonturMindestRandAbstand == ULKonturMindestRandAbstand &&
        unterlegerSwing2 == UnterlegerSwing2 && unterlegerDichte == UnterlegerDichte &&
        deckstichSwing == DeckstichSwing && unterlegerFlaeche2 == UnterlegerFlaeche2 &&
        unterlegerFlaeche1 == UnterlegerFlaeche1 && unterlegerWinkel == UnterlegerWinkel &&
        ulKonturAnzahl == ULKonturAnzahl && ulFlaecheAbstandEndlage == ULFlaecheAbstandEndlage &&
        ulFlaecheEckenSonder == ULFlaecheEckenSonder && bMitKurzLangRegelIn == bMitKurzLangRegel &&
        holRunAufMitte == HolRunAufMitte && ulFlaecheMitdrehend == ULFlaecheMitdrehend &&
        bInselOhneEinstichIn == bInselOhneEinstich;
    if (gleich) {
        return FALSE;
    }
    SetCoordEditState(1);
    RunAbst = runAbst;
    RunMax = runMax;
    RunMin = runMin;
    ULKonturAbstandEndlage = ulKonturAbstandEndlage;
    UnterlegerArtFlags = unterlegerArtFlags;
    UnterlegerSwing1 = unterlegerSwing1;
    ULKonturMindestRandAbstand = ulKonturMindestRandAbstand;
    UnterlegerSwing2 = unterlegerSwing2;
    UnterlegerDichte = unterlegerDichte;
    DeckstichSwing = deckstichSwing;
    UnterlegerFlaeche2 = unterlegerFlaeche2;
    UnterlegerFlaeche1 = unterlegerFlaeche1;
    UnterlegerWinkel = unterlegerWinkel;
    ULKonturAnzahl = ulKonturAnzahl;
    ULFlaecheAbstandEndlage = ulFlaecheAbstandEndlage;
    ULFlaecheEckenSonder = ulFlaecheEckenSonder;
    bMitKurzLangRegel = bMitKurzLangRegelIn;
    HolRunAufMitte = holRunAufMitte;
    ULFlaecheMitdrehend = ulFlaecheMitdrehend;
    bInselOhneEinstich = bInselOhneEinstichIn;
    return TRUE;
}

BOOL CFlaechenObject::GetUnterleger(
    uint16_t* runAbst, uint16_t* runMax, uint16_t* runMin, int16_t* ulKonturAbstandEndlage,
    uint16_t* unterlegerArtFlags, uint8_t* unterlegerSwing1, int16_t* ulKonturMindestRandAbstand,
    uint8_t* unterlegerSwing2, int16_t* unterlegerDichte, int16_t* deckstichSwing,
    uint8_t* unterlegerFlaeche2, uint8_t* unterlegerFlaeche1, int16_t* unterlegerWinkel,
    uint8_t* ulKonturAnzahl, int16_t* ulFlaecheAbstandEndlage, uint8_t* ulFlaecheEckenSonder,
    int32_t* bMitKurzLangRegelOut, int32_t* holRunAufMitte, int32_t* ulFlaecheMitdrehend,
    int32_t* bInselOhneEinstichOut) const {
    *runAbst = RunAbst;
    *runMax = RunMax;
    *runMin = RunMin;
    *ulKonturAbstandEndlage = ULKonturAbstandEndlage;
    *unterlegerArtFlags = UnterlegerArtFlags;
    *unterlegerSwing1 = UnterlegerSwing1;
    *ulKonturMindestRandAbstand = ULKonturMindestRandAbstand;
    *unterlegerSwing2 = UnterlegerSwing2;
    *unterlegerDichte = UnterlegerDichte;
    *deckstichSwing = DeckstichSwing;
    *unterlegerFlaeche2 = UnterlegerFlaeche2;
    *unterlegerFlaeche1 = UnterlegerFlaeche1;
    *unterlegerWinkel = UnterlegerWinkel;
    *ulKonturAnzahl = ULKonturAnzahl;
    *ulFlaecheAbstandEndlage = ULFlaecheAbstandEndlage;
    *ulFlaecheEckenSonder = ULFlaecheEckenSonder;
    *bMitKurzLangRegelOut = bMitKurzLangRegel;
    *holRunAufMitte = HolRunAufMitte;
    *ulFlaecheMitdrehend = ULFlaecheMitdrehend;
    *bInselOhneEinstichOut = bInselOhneEinstich;
    return TRUE;
}

BOOL CFlaechenObject::SetMakroReihenWert(double value) {
    if (value == MakroReihenWert) {
        return FALSE;
    }
    MakroReihenWert = value;
    return TRUE;
}

CSFloatVectArray* CFlaechenObject::GetTeilungslinie(int n) const {
    if (n < 1 || n > Teilungslinien.GetCount()) {
        return nullptr;
    }
    return Teilungslinien.GetAt(n - 1);
}

void CFlaechenObject::MoveTeilungslinien(CFloatVect offset) {
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        *Teilungslinien.GetAt(k) -= offset;
    }
}

int CFlaechenObject::GetMinimalerStich() {
    return ::GetMinimalerStich();
}

CDataObject* CFlaechenObject::Clone() const {
    auto* kopie = new CFlaechenObject(kObjektFlaeche);
    kopie->CopyFrom(this);
    return kopie;
}

void CFlaechenObject::CopyFrom(const CDataObject* other) {
    CStichObject::CopyFrom(other);
    const auto* f = dynamic_cast<const CFlaechenObject*>(other);
    if (f == nullptr || f == this) {
        return;
    }
    Teilungslinien.DeleteAll();
    f->Teilungslinien.CopyTo(Teilungslinien);
    KoordStatus = f->KoordStatus;
    Berechnet = f->Berechnet;
    MakroMin = f->MakroMin;
    MakroMax = f->MakroMax;
    MakroBreiteWert = f->MakroBreiteWert;
    MakroHoeheWert = f->MakroHoeheWert;
    MakroAbstandWert = f->MakroAbstandWert;
    MakroVerschubWert = f->MakroVerschubWert;
    SchabloneUrsprung = f->SchabloneUrsprung;
    SchabloneGroesse = f->SchabloneGroesse;
    MakroReihenWert = f->MakroReihenWert;
    StichGruppe = f->StichGruppe;
    StichName = f->StichName;
    Teilung = f->Teilung;
    MinLaenge = f->MinLaenge;
    MaxLaenge = f->MaxLaenge;
    TeilungWert = f->TeilungWert;
    Stichlaenge = f->Stichlaenge;
    Rhythmus = f->Rhythmus;
    AbstechWinkel = f->AbstechWinkel;
    SchabloneName = f->SchabloneName;
    SchabloneBreite = f->SchabloneBreite;
    SchabloneVerschub = f->SchabloneVerschub;
    SchabloneFlags = f->SchabloneFlags;
    MakroName = f->MakroName;
    MakroBreite = f->MakroBreite;
    MakroHoehe = f->MakroHoehe;
    MakroAbstand = f->MakroAbstand;
    MakroAbstandBreite = f->MakroAbstandBreite;
    MakroVerschub = f->MakroVerschub;
    MakroFlags = f->MakroFlags;
    RandArt = f->RandArt;
    RandStichLaenge = f->RandStichLaenge;
    Rand0Irreg = f->Rand0Irreg;
    Rand1Irreg = f->Rand1Irreg;
    RandFransenReihe = f->RandFransenReihe;
    bMitKurzLangRegel = f->bMitKurzLangRegel;
    bInselOhneEinstich = f->bInselOhneEinstich;
    Verschub = f->Verschub;
    Verkuerzlaenge = f->Verkuerzlaenge;
    OverlapAbs = f->OverlapAbs;
    PullRel = f->PullRel;
    PullAbs = f->PullAbs;
    RampeNr = f->RampeNr;
    DeckstichSwing = f->DeckstichSwing;
    UnterlegerArtFlags = f->UnterlegerArtFlags;
    RunAbst = f->RunAbst;
    RunMax = f->RunMax;
    RunMin = f->RunMin;
    ULKonturAnzahl = f->ULKonturAnzahl;
    UnterlegerSwing1 = f->UnterlegerSwing1;
    ULKonturMindestRandAbstand = f->ULKonturMindestRandAbstand;
    ULKonturAbstandEndlage = f->ULKonturAbstandEndlage;
    HolRunAufMitte = f->HolRunAufMitte;
    UnterlegerDichte = f->UnterlegerDichte;
    UnterlegerSwing2 = f->UnterlegerSwing2;
    UnterlegerFlaeche1 = f->UnterlegerFlaeche1;
    UnterlegerFlaeche2 = f->UnterlegerFlaeche2;
    ULFlaecheEckenSonder = f->ULFlaecheEckenSonder;
    ULFlaecheAbstandEndlage = f->ULFlaecheAbstandEndlage;
    UnterlegerWinkel = f->UnterlegerWinkel;
    ULFlaecheMitdrehend = f->ULFlaecheMitdrehend;
}

BOOL CFlaechenObject::IsEmpty() const {
    return Teilungslinien.GetCount() == 0 ? TRUE : FALSE;
}

void CFlaechenObject::AddMakroName(CStringList* names) {
    AddName(MakroName, names);
}

void CFlaechenObject::RenameMakro(const CStringList* pairs) {
    RenameName(MakroName, pairs);
}

void CFlaechenObject::AddSchabloneName(CStringList* names) {
    AddName(SchabloneName, names);
}

void CFlaechenObject::RenameSchablone(const CStringList* pairs) {
    RenameName(SchabloneName, pairs);
}
