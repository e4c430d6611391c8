// The complex fill's record, after the fill-area part. The object writes the
// lowest version that holds its content (versions 7 and 8 are only read);
// the gradient block travels only with interlock lines.
#include "model/DesignBereich.h"
#include "model/DesignInfo.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

// The version numbers work as thresholds: blocks are tested with >=, so a higher version also
// carries the blocks of the lower ones. A new block therefore needs a new highest number, and the
// limit check in SerializeLesen must move with it.
constexpr WORD kVersionAlt = 1;
constexpr WORD kVersionInseln = 2;        // islands and their division words
constexpr WORD kVersionNeben = 3;         // secondary contours
constexpr WORD kVersionDichten = 4;       // one density per direction line
constexpr WORD kVersionLagen = 5;         // stitch-direction curves
constexpr WORD kVersionVerkuerzung = 6;   // shortening and distance compensation
constexpr WORD kVersionVerzahnung = 7;    // interlock lines
constexpr WORD kVersionVerlauf = 8;       // gradient block (with two row strings)
constexpr WORD kVersionVerlaufNeu = 9;    // gradient block with one row string
// Appends m_FVMindestBreite to the end of the gradient block; version 11 appends three more values
// behind it.
constexpr WORD kVersionMindestBreite = 10;
constexpr WORD kVersionLinienAuto = 11;

// A shortening of 100 together with no distance compensation counts as the default and needs no
// version 6 word.
constexpr int16_t kVerkuerzungOhne = 100;
constexpr BYTE kVerkuerzungMaske = 0xFF;
constexpr WORD kDistanzBit = 0x0100;
constexpr int kDistanzShift = 8;

// Bits of the gradient flag word.
constexpr WORD kFlagStarkeVerzahnung = 0x01;
constexpr WORD kFlagWegfallen = 0x02;
constexpr WORD kFlagRasterGesamt = 0x04;
constexpr WORD kFlagUnterlegerGruppe = 0x08;
constexpr WORD kFlagLinienAuto = 0x10;

// Written in the reserved place of the gradient block, skipped on reading.
constexpr double kReserviert = 1.15;

// Single densities of old records are brought into range.
constexpr int16_t kDichteMin = 100;
// The substitutes are not the limits themselves: 99 becomes 200, not 100, and 30001 becomes 1000,
// while 100 and 30000 stay.
constexpr int16_t kDichteMinErsatz = 200;
constexpr int16_t kDichteMax = 30000;
constexpr int16_t kDichteMaxErsatz = 1000;

// With more lines than this the line order mark is kept on the first line.
constexpr int kLinienOhneOrdnung = 2;

// Reduces a flag to 0 or 1 whatever its position: Bit(0x14, 0x10) gives 1, not 0x10.
BYTE Bit(WORD flags, WORD bit) {
    return (flags & bit) != 0 ? 1 : 0;
}

}  // namespace

void COutlineObject::Serialize(CArchive& ar) {
    CFlaechenObject::Serialize(ar);
    if (ar.IsStoring()) {
        SerializeSchreiben(ar);
    } else {
        SerializeLesen(ar);
    }
}

// Starts at the highest version and steps down while the content allows it. With interlock lines
// the result is 9, 10 or 11; without them it is 1 to 6. The call may also shorten m_Stichdichten,
// so it has to run before the densities are written.
WORD COutlineObject::SchreibVersion() {
    const bool verzahnung = GetVerzahnungslinienAnzahl() > 0;
    WORD version = kVersionLinienAuto;
    if (!verzahnung || m_bFVLinienAuto == 0) {
        version = kVersionMindestBreite;
    }
    if (version == kVersionMindestBreite && (!verzahnung || m_FVMindestBreite == 0.0)) {
        version = kVersionVerlaufNeu;
    }
    if (!verzahnung) {
        version = kVersionVerkuerzung;
        if (m_Verkuerzung == kVerkuerzungOhne && m_Distanzkompensation == 0) {
            version = m_LagenListen.IsEmpty() ? kVersionDichten : kVersionLagen;
        }
    }
    const int linien = int(m_Lagelinien.GetCount());
    // Surplus densities are cut before the comparison below, or they could force version 4. Two
    // lines with 400, 400, 500 leave 400, 400, which count as equal. Without direction lines
    // nothing is cut.
    if (linien > 0 && linien < m_Stichdichten.GetSize()) {
        m_Stichdichten.SetSize(linien);
    }
    bool gleich = true;
    for (int i = 1; i < m_Stichdichten.GetSize(); ++i) {
        gleich = gleich && m_Stichdichten.GetAt(i) == m_Stichdichten.GetAt(0);
    }
    // The steps down form a chain, each starting from the result of the one before. Version 5 or
    // higher does not enter it, so equal densities are then still written as an array.
    if (version == kVersionDichten && gleich) {
        version = kVersionNeben;
    }
    if (version == kVersionNeben && m_Nebenkonturen.IsEmpty()) {
        version = kVersionInseln;
    }
    if (version == kVersionInseln && m_Inseln.IsEmpty()) {
        version = kVersionAlt;
    }
    return version;
}

void COutlineObject::SerializeSchreiben(CArchive& ar) {
    const WORD version = SchreibVersion();
    ar << version;
    if (version >= kVersionDichten) {
        m_Stichdichten.Serialize(ar);
    } else {
        // Below version 4 the first density stands for all, so the array must hold at least one
        // entry.
        ar << m_Stichdichten.GetAt(0);
    }
    if (version >= kVersionVerkuerzung) {
        // Low byte shortening, high byte distance compensation: 80 and 1 give 0x0150. Only the low
        // 8 bits of the shortening survive, and reading tests just the lowest bit of the high
        // byte.
        ar << WORD((WORD(m_Verkuerzung) & kVerkuerzungMaske) |
                   ((WORD(m_Distanzkompensation) << kDistanzShift) & 0xFF00));
    }
    if (version >= kVersionVerlauf) {
        SchreibeVerlaufsBlock(ar, version);
    }
    SchreibeKonturen(ar, version);
}

void COutlineObject::SchreibeVerlaufsBlock(CArchive& ar, WORD version) const {
    WORD flags = 0;
    flags |= m_FVMethodeStarkeVerzahnung != 0 ? kFlagStarkeVerzahnung : 0;
    flags |= m_FVStichWegfallenErlaubt != 0 ? kFlagWegfallen : 0;
    flags |= m_FVRasterlinienGesamt != 0 ? kFlagRasterGesamt : 0;
    flags |= m_FVUnterlegerUeberGruppe != 0 ? kFlagUnterlegerGruppe : 0;
    // This bit is set only in version 11 records, because SchreibVersion picks 9 or 10 only when
    // m_bFVLinienAuto is 0.
    flags |= m_bFVLinienAuto != 0 ? kFlagLinienAuto : 0;
    ar << flags << m_FVStichUeberlapp << m_FVStichUeberlappExtra << m_FVErsatzStichLaenge;
    ar << m_FVReihe;
    ar << m_FVMindestDiffGraben << kReserviert << m_FVMindestRandAbstand;
    if (version >= kVersionMindestBreite) {
        ar << m_FVMindestBreite;
    }
    if (version >= kVersionLinienAuto) {
        ar << m_FVBasisLinie << m_FVVerzahnBreite << m_FVUnverzahnBreite;
    }
}

void COutlineObject::SchreibeKonturen(CArchive& ar, WORD version) {
    m_Aussenkurve.Serialize(ar);
    m_Lochkurven.Serialize(ar);
    CSFloatVectArray* erste = m_Lagelinien.GetAt(0);
    // The mark has to be set before the lines are written; it tells LagelinienNachLaden that they
    // need no aligning and sorting. An empty first line has no point to carry it.
    if (m_Lagelinien.GetCount() > kLinienOhneOrdnung && erste->GetSize() > 0) {
        erste->ElementAt(0).kind |= kLagelinienOrdnung;
    }
    m_Lagelinien.Serialize(ar);
    // The densities are already in the archive here, so this affects only the object in memory;
    // LeseKonturen makes the same call after loading.
    DichtenNachLagelinien();
    if (version >= kVersionInseln) {
        m_Inseln.Serialize(ar);
        m_InselTeilungen.Serialize(ar);
    }
    if (version >= kVersionNeben) {
        m_Nebenkonturen.Serialize(ar);
    }
    if (version >= kVersionLagen) {
        m_LagenListen.Serialize(ar);
    }
    if (version >= kVersionVerzahnung) {
        m_Verzahnungslinien.Serialize(ar);
    }
}

void COutlineObject::SerializeLesen(CArchive& ar) {
    WORD version = kVersionAlt;
    // With file version 0 the record has no version word, and reading one would consume the
    // density that comes first.
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    if (version == 0 || version > kVersionLinienAuto) {
        // A record of an unknown layout cannot be read past.
        throw CArchiveException(CArchiveException::badSchema, ar.GetFile()->GetFilePath());
    }
    if (version >= kVersionDichten) {
        m_Stichdichten.RemoveAll();
        m_Stichdichten.Serialize(ar);
    } else {
        int16_t dichte = 0;
        ar >> dichte;
        if (dichte < kDichteMin) {
            dichte = kDichteMinErsatz;
        } else if (dichte > kDichteMax) {
            dichte = kDichteMaxErsatz;
        }
        m_Stichdichten.RemoveAll();
        m_Stichdichten.Add(dichte);
    }
    // Records below version 6 lack this word, so the defaults are set first and values from before
    // the load do not remain.
    m_Verkuerzung = kVerkuerzungOhne;
    m_Distanzkompensation = 0;
    if (version >= kVersionVerkuerzung) {
        WORD w = 0;
        ar >> w;
        m_Verkuerzung = int16_t(w & kVerkuerzungMaske);
        m_Distanzkompensation = (w & kDistanzBit) != 0 ? 1 : 0;
    }
    if (version >= kVersionVerlauf) {
        LeseVerlaufsBlock(ar, version);
    }
    LeseKonturen(ar, version);
    UpdateSchnittListe();
}

void COutlineObject::LeseVerlaufsBlock(CArchive& ar, WORD version) {
    WORD flags = 0;
    ar >> flags >> m_FVStichUeberlapp >> m_FVStichUeberlappExtra >> m_FVErsatzStichLaenge;
    m_FVMethodeStarkeVerzahnung = Bit(flags, kFlagStarkeVerzahnung);
    m_FVStichWegfallenErlaubt = Bit(flags, kFlagWegfallen);
    m_FVRasterlinienGesamt = Bit(flags, kFlagRasterGesamt);
    m_FVUnterlegerUeberGruppe = Bit(flags, kFlagUnterlegerGruppe);
    m_bFVLinienAuto = Bit(flags, kFlagLinienAuto);
    ar >> m_FVReihe;
    if (version == kVersionVerlauf) {
        // Version 8 kept a row for each interlocking method.
        CString zweite;
        // The second string must be read even when it is not used, or the following numbers would
        // be taken from the wrong place. The choice relies on the method flag decoded above.
        ar >> zweite;
        if (m_FVMethodeStarkeVerzahnung != 0) {
            m_FVReihe = zweite;
        }
    }
    double reserviert = 0.0;
    ar >> m_FVMindestDiffGraben >> reserviert >> m_FVMindestRandAbstand;
    if (version >= kVersionMindestBreite) {
        ar >> m_FVMindestBreite;
    }
    if (version >= kVersionLinienAuto) {
        ar >> m_FVBasisLinie >> m_FVVerzahnBreite >> m_FVUnverzahnBreite;
    }
}

void COutlineObject::LeseKonturen(CArchive& ar, WORD version) {
    m_Aussenkurve.Serialize(ar);
    m_Lochkurven.DeleteAll();
    m_Lochkurven.Serialize(ar);
    m_Lagelinien.DeleteAll();
    m_Lagelinien.Serialize(ar);
    PruefeDesignBereich(IsDesignLinie(m_Aussenkurve) && IsDesignLinien(m_Lochkurven) &&
                        IsDesignLinien(m_Lagelinien));
    // Sorting gets the densities as well, so they must have been read before this point. Filling
    // up missing densities comes afterwards.
    LagelinienNachLaden();
    DichtenNachLagelinien();
    // Cleared before the version test, so that a record without islands leaves none from earlier
    // content.
    m_Inseln.DeleteAll();
    m_InselTeilungen.RemoveAll();
    if (version >= kVersionInseln) {
        m_Inseln.Serialize(ar);
        m_InselTeilungen.Serialize(ar);
        PruefeDesignBereich(IsDesignLinien(m_Inseln));
    }
    m_Nebenkonturen.DeleteAll();
    if (version >= kVersionNeben) {
        m_Nebenkonturen.Serialize(ar);
        PruefeDesignBereich(IsDesignLinien(m_Nebenkonturen));
    }
    m_LagenListen.DeleteAll();
    if (version >= kVersionLagen) {
        m_LagenListen.Serialize(ar);
    }
    if (version >= kVersionVerzahnung) {
        m_Verzahnungslinien.DeleteAll();
        m_Verzahnungslinien.Serialize(ar);
    }
}

void COutlineObject::LagelinienNachLaden() {
    if (m_Lagelinien.GetCount() <= kLinienOhneOrdnung) {
        return;
    }
    CSFloatVectArray* erste = m_Lagelinien.GetAt(0);
    if (erste->GetSize() > 0 && (erste->GetAt(0).kind & kLagelinienOrdnung) != 0) {
        // The mark is removed again so that the point's kind holds only its own bits; the cast
        // narrows the int result of ~ back to 16 bits.
        erste->ElementAt(0).kind &= uint16_t(~kLagelinienOrdnung);
        return;
    }
    // Reached when the mark is absent or the first line is empty: the lines are aligned first,
    // then sorted together with their densities.
    RichteLagelinienAus(m_Lagelinien);
    SortiereLagelinien(m_Lagelinien, m_Stichdichten);
}

void COutlineObject::DichtenNachLagelinien() {
    // Acts only when densities are missing: three lines with 400, 500 lead to a call with 400,
    // while one line with one density changes nothing. At least one density must exist.
    if (m_Lagelinien.GetCount() > m_Stichdichten.GetSize()) {
        SetAlleStichdichten(m_Stichdichten.GetAt(0));
    }
}
