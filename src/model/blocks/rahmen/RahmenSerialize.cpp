// The frame block's record: the data block's record, then library and frame
// name as one string, a count of the words that follow, the words and the
// contour. The reader counts the words down: an older record with fewer
// words loads with defaults for the rest, and words a newer writer added are
// skipped. The border set's values in the record are written for older
// readers only; the objects carry the values the frame was built with.

#include <cstdint>

#include "model/DataList.h"
#include "model/DataObject.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "platform/core/Archive.h"

namespace {

// The words this writer stores after the names.
constexpr WORD kWortAnzahl = 14;
// The words of the two corners, and those of the border set that are not
// read back.
constexpr int kEckenWorte = 4;
constexpr int kUngenutzteWorte = 5;
// Defaults of what an older record lacks.
constexpr int16_t kVorgabeX0 = -50;
constexpr int16_t kVorgabeY0 = -250;
constexpr int16_t kVorgabeX1 = 450;
constexpr int16_t kVorgabeY1 = 250;
constexpr int kVorgabeSchnittGrenze = 127;
constexpr BYTE kVorgabeElemente = kRahmenSatinRand;

constexpr WORD kNibble = 0x0F;
constexpr int kElementShift = 4;
constexpr int kByteShift = 8;
constexpr WORD kByte = 0xFF;
constexpr char kTrenner = '\\';

}  // namespace

void CRahmenBaustein::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The record keeps the stitches: a frame is calculated before it is
        // stored.
        if (m_bCalculated == 0) {
            Calculate(nullptr);
        }
        CDatenBaustein::Serialize(ar);
        StoreFrame(ar);
    } else {
        CDatenBaustein::Serialize(ar);
        LoadFrame(ar);
    }
    m_Kontur.Serialize(ar);
    if (!ar.IsStoring()) {
        m_strFrameName.TrimRight();
        m_bCalculated = 1;
        ParameterAusObjekten();
    }
}

void CRahmenBaustein::StoreFrame(CArchive& ar) {
    CString namen = m_strLibName;
    namen += kTrenner;
    namen += m_strFrameName;
    ar << namen << kWortAnzahl;
    ar << m_nNeedleWord << m_nBorderWidth;
    ar << WORD(m_RandPara.m_Stichdichte.Get()) << WORD(m_RandPara.m_UnterlegerDichte.Get());
    ar << WORD(m_RandPara.GetUnterlegerAuswahl(FALSE));
    ar << WORD(BYTE(m_RandPara.m_Teilung.Get()));
    ar << WORD(((m_RandPara.GetRunVerkuerzung() & kByte) << kByteShift) |
              (m_RandPara.GetRunMax() & kByte));
    ar << WORD(m_nTieOffLimit);
    ar << m_x0 << m_y0 << m_x1 << m_y1;
    ar << WORD(m_nTrimLimit);
    ar << WORD(((m_nElementFlags & kNibble) << kElementShift) | (m_nEndFunctions & kNibble));
}

void CRahmenBaustein::LoadFrame(CArchive& ar) {
    CString namen;
    ar >> namen;
    const int trenner = namen.Find(kTrenner);
    if (trenner >= 0) {
        m_strLibName = namen.Left(trenner);
        m_strFrameName = namen.Mid(trenner + 1);
    } else {
        m_strFrameName = namen;
    }
    WORD count = 0;
    ar >> count;
    // Every word read is counted off; what is left decides what follows.
    int rest = count;
    const auto wort = [&ar, &rest]() {
        WORD w = 0;
        ar >> w;
        --rest;
        return w;
    };
    m_nNeedleWord = wort();
    m_nBorderWidth = wort();
    // The border set's density, underlay density, underlay code, division
    // and running values: the objects bring them.
    for (int i = 0; i < kUngenutzteWorte; ++i) {
        wort();
    }
    m_nTieOffLimit = wort();
    if (rest >= kEckenWorte) {
        m_x0 = int16_t(wort());
        m_y0 = int16_t(wort());
        m_x1 = int16_t(wort());
        m_y1 = int16_t(wort());
    } else {
        m_x0 = kVorgabeX0;
        m_y0 = kVorgabeY0;
        m_x1 = kVorgabeX1;
        m_y1 = kVorgabeY1;
    }
    m_nTrimLimit = rest > 0 ? int(wort()) : kVorgabeSchnittGrenze;
    m_nEndFunctions = 0;
    m_nElementFlags = kVorgabeElemente;
    if (rest > 0) {
        const WORD w = wort();
        m_nEndFunctions = WORD(w & kNibble);
        const BYTE elemente = BYTE((w >> kElementShift) & kNibble);
        if (elemente != 0) {
            m_nElementFlags = elemente;
        }
    }
    while (rest > 0) {
        wort();
    }
}

void CRahmenBaustein::ParameterAusObjekten() {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        const int typ = object->GetTyp();
        if (typ == kObjektSegment || typ == kObjektRunning) {
            object->GetParameter(&m_RandPara);
        } else if (typ == kObjektOutline) {
            object->GetParameter(&m_FuellPara);
        }
    }
}
