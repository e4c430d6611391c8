// The data block's data: construction, copying, destruction, storage, the
// number and the two connection limits of the program settings.

#include "model/blocks/datenbaustein/DatenBaustein.h"

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "platform/core/Archive.h"
#include "platform/core/Profile.h"

IMPLEMENT_SERIAL(CDatenBaustein, CBaustein, 1)

namespace {

// The record version this class writes.
constexpr WORD kDatenBausteinVersion = 2;
// The first version that carries the flag word.
constexpr WORD kVersionMitFlags = 2;

// Bits of the stored flag word.
namespace Flag {
constexpr WORD Berechnet = 0x0001;
constexpr WORD Verstickt = 0x0002;
constexpr WORD Anstich = 0x0004;
constexpr WORD Verbindung = 0x0008;
constexpr WORD StartModusMaske = 0x00F0;
constexpr int StartModusShift = 4;
constexpr WORD Verbindungsstich = 0x0100;
constexpr WORD VerbindungsstichErlaubt = 0x0200;
}  // namespace Flag

constexpr char kEinstellungen[] = "Einstellungen";
constexpr char kVerstickGrenze[] = "VerstickGrenze";
constexpr char kFadenschneidGrenze[] = "FadenschneidGrenze";
constexpr int kVerstickGrenzeVorgabe = 5;
constexpr int kFadenschneidGrenzeVorgabe = 127;

// The element input context asks the block model whether a block holds an
// object; linked as soon as there is a data block to ask.
BOOL EnthaeltObjekt(const CDatenBaustein* block, const CDataObject* object) {
    return block != nullptr && block->GetDataList()->GetObjectIndex(object) != 0 ? TRUE : FALSE;
}

// The needle at the start of an object that carries stitches; 0 otherwise.
int NadelAmStart(const CDataObject* object) {
    const auto* stich = dynamic_cast<const CStichObject*>(object);
    return stich == nullptr ? 0 : stich->GetNadelAtStich(0);
}

}  // namespace

CDatenBaustein::CDatenBaustein() {
    CEingabeKontext::SetBausteinEnthaelt(&EnthaeltObjekt);
}

CDatenBaustein::CDatenBaustein(CDataObject* object, const CFloatVect& position) {
    CEingabeKontext::SetBausteinEnthaelt(&EnthaeltObjekt);
    const CFloatVect origin = position + object->GetStartpunkt();
    m_Objects.AddTail(object);
    object->SetStartpunkt(CFloatVect(0, 0));
    SetOrigin(origin);
    ResetTransform();
}

CDatenBaustein::~CDatenBaustein() {
    m_Objects.DeleteAll();
}

void CDatenBaustein::CopyFrom(const CDatenBaustein& source) {
    if (&source == this) {
        return;
    }
    CBaustein::CopyFrom(source);
    m_Objects.DeleteAll();
    m_Objects.InsertClones(1, &source.m_Objects);
    m_nNumber = source.m_nNumber;
    m_bCalculated = source.m_bCalculated;
    m_bTiedOff = source.m_bTiedOff;
    m_bConnectStitch = source.m_bConnectStitch;
    m_bConnectStitchAllowed = source.m_bConnectStitchAllowed;
    m_bTieIn = source.m_bTieIn;
    m_bConnection = source.m_bConnection;
    m_nStartMode = source.m_nStartMode;
}

CBaustein* CDatenBaustein::Clone() const {
    auto* copy = new CDatenBaustein;
    copy->CopyFrom(*this);
    return copy;
}

void CDatenBaustein::Serialize(CArchive& ar) {
    CBaustein::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kDatenBausteinVersion << m_nNumber << PackFlags();
        m_Objects.Serialize(ar);
        return;
    }
    WORD version = 0;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    ar >> m_nNumber;
    if (version >= kVersionMitFlags) {
        WORD flags = 0;
        ar >> flags;
        UnpackFlags(flags);
    } else {
        // Designs from before the flag word were always stored calculated.
        UnpackFlags(Flag::Berechnet);
    }
    // A block is read once, but a list left over from a failed read must not
    // leak or mix with the new one.
    m_Objects.DeleteAll();
    m_Objects.Serialize(ar);
}

WORD CDatenBaustein::PackFlags() const {
    WORD flags = 0;
    const auto bit = [&flags](BYTE on, WORD mask) {
        if (on != 0) {
            flags |= mask;
        }
    };
    bit(m_bCalculated, Flag::Berechnet);
    bit(m_bTiedOff, Flag::Verstickt);
    bit(m_bTieIn, Flag::Anstich);
    bit(m_bConnection, Flag::Verbindung);
    bit(m_bConnectStitch, Flag::Verbindungsstich);
    bit(m_bConnectStitchAllowed, Flag::VerbindungsstichErlaubt);
    flags |= WORD((m_nStartMode << Flag::StartModusShift) & Flag::StartModusMaske);
    return flags;
}

void CDatenBaustein::UnpackFlags(WORD flags) {
    const auto bit = [flags](WORD mask) { return BYTE((flags & mask) != 0 ? 1 : 0); };
    m_bCalculated = bit(Flag::Berechnet);
    m_bTiedOff = bit(Flag::Verstickt);
    m_bTieIn = bit(Flag::Anstich);
    m_bConnection = bit(Flag::Verbindung);
    m_bConnectStitch = bit(Flag::Verbindungsstich);
    m_bConnectStitchAllowed = bit(Flag::VerbindungsstichErlaubt);
    m_nStartMode = BYTE((flags & Flag::StartModusMaske) >> Flag::StartModusShift);
}

int CDatenBaustein::GetFirstNeedle() const {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() >= kObjektStich) {
            return NadelAmStart(object);
        }
    }
    return 0;
}

int CDatenBaustein::GetLastNeedle() const {
    for (POSITION pos = m_Objects.GetTailPosition(); pos != nullptr;) {
        const CDataObject* object = m_Objects.GetPrev(pos);
        if (object->GetTyp() >= kObjektStich) {
            return NadelAmStart(object);
        }
    }
    return 0;
}

bool CDatenBaustein::SetNumber(short number) {
    if (number == m_nNumber) {
        return false;
    }
    m_nNumber = number;
    m_bJoined = 0;
    return true;
}

int CDatenBaustein::GetTieOffLimit() const {
    return GetTieOffLimitSetting();
}

int CDatenBaustein::GetTrimLimit() const {
    return GetTrimLimitSetting();
}

CDataObject* CDatenBaustein::GetFirstObject() const {
    return m_Objects.IsEmpty() ? nullptr : m_Objects.GetHead();
}

int GetTieOffLimitSetting() {
    return int(GetProfileInt(kEinstellungen, kVerstickGrenze, kVerstickGrenzeVorgabe));
}

void SetTieOffLimit(int limit) {
    WriteProfileInt(kEinstellungen, kVerstickGrenze, limit);
}

int GetTrimLimitSetting() {
    return int(GetProfileInt(kEinstellungen, kFadenschneidGrenze, kFadenschneidGrenzeVorgabe));
}

void SetTrimLimit(int limit) {
    WriteProfileInt(kEinstellungen, kFadenschneidGrenze, limit);
}
