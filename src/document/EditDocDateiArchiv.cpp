// The archive section of a design file: an identification with the layout
// version, the header section, the macro, stencil and template sections, the
// initial machine state, the text-function and repeat records, guide lines,
// marker points and template offsets, the drawing-line colour, the template
// frame block and the three block lists. Loading reads into a fresh document;
// the caller swaps it in only when the whole file was read.

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "geometry/TypedObList.h"
#include "model/DesignBereich.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

constexpr char kKennung[] = "QLTDOC";
constexpr size_t kKennungLaenge = sizeof(kKennung) - 1;
constexpr int kSchablonenFormatWort = 4;
constexpr WORD kFormatWort = 1;
constexpr WORD kArtMuster = 0;
constexpr WORD kArtSchablone = 1;
// The smallest element of each record list: a number and an empty text.
constexpr ULONGLONG kKleinsterTextEintrag = 3;
constexpr ULONGLONG kKleinsterRapportEintrag = 4;

template <class T>
void ArchivWert(CArchive& ar, T& wert) {
    if (ar.IsStoring()) {
        ar << wert;
    } else {
        ar >> wert;
    }
}

void ArchivWert(CArchive& ar, int8_t& wert) {
    BYTE roh = BYTE(wert);
    ArchivWert(ar, roh);
    wert = int8_t(roh);
}

// An array record: i32 count, u16 element size, the elements field by
// field. Loading refuses another element size and a count the archive
// cannot hold.
void PruefeArrayKopf(CArchive& ar, int32_t anzahl, WORD groesse, WORD erwartet) {
    if (anzahl < 0 || groesse != erwartet) {
        throw CArchiveException(CArchiveException::badSchema);
    }
    ar.EnsureRemaining(ULONGLONG(anzahl) * groesse);
}

void SerialisiereZahlen(CArchive& ar, std::vector<int>& werte) {
    constexpr WORD kGroesse = sizeof(int32_t);
    int32_t anzahl = int32_t(werte.size());
    WORD groesse = kGroesse;
    ar.IsStoring() ? (ar << anzahl << groesse) : (ar >> anzahl >> groesse);
    if (ar.IsLoading()) {
        PruefeArrayKopf(ar, anzahl, groesse, kGroesse);
        werte.assign(size_t(anzahl), 0);
    }
    for (int& wert : werte) {
        int32_t feld = wert;
        ArchivWert(ar, feld);
        wert = feld;
    }
}

void SerialisierePunkte(CArchive& ar, std::vector<CEdit_Doc::MarkierungsPunkt>& punkte) {
    constexpr WORD kGroesse = 2 * sizeof(int16_t);
    int32_t anzahl = int32_t(punkte.size());
    WORD groesse = kGroesse;
    ar.IsStoring() ? (ar << anzahl << groesse) : (ar >> anzahl >> groesse);
    if (ar.IsLoading()) {
        PruefeArrayKopf(ar, anzahl, groesse, kGroesse);
        punkte.assign(size_t(anzahl), {});
    }
    for (CEdit_Doc::MarkierungsPunkt& punkt : punkte) {
        ArchivWert(ar, punkt.x);
        ArchivWert(ar, punkt.y);
    }
}

void SerialisiereVersaetze(CArchive& ar, CFloatVectArray& versaetze) {
    constexpr WORD kGroesse = 2 * sizeof(float);
    int32_t anzahl = versaetze.GetSize();
    WORD groesse = kGroesse;
    ar.IsStoring() ? (ar << anzahl << groesse) : (ar >> anzahl >> groesse);
    if (ar.IsLoading()) {
        PruefeArrayKopf(ar, anzahl, groesse, kGroesse);
        versaetze.RemoveAll();
        for (int32_t i = 0; i < anzahl; ++i) {
            float x = 0;
            float y = 0;
            ar >> x >> y;
            versaetze.Add(CFloatVect(x, y));
        }
        return;
    }
    for (int32_t i = 0; i < anzahl; ++i) {
        const CFloatVect v = versaetze.GetAt(i);
        ar << v.x << v.y;
    }
}

// The macro or stencil section as it stands, copied out for placing the
// files once the whole design was read: each length is checked against the
// archive before anything is allocated. The writer puts each name in once;
// a name met twice is damage.
std::vector<BYTE> KopiereDateiAbschnitt(CArchive& ar) {
    CMemFile kopie;
    std::set<std::string> namen;
    {
        CArchive aus(&kopie, CArchive::store);
        for (;;) {
            CString name;
            ar >> name;
            aus << name;
            if (name.IsEmpty()) {
                break;
            }
            if (!namen.insert(std::string(name)).second) {
                throw CArchiveException(CArchiveException::badSchema);
            }
            uint32_t laenge = 0;
            ar >> laenge;
            ar.EnsureRemaining(laenge);
            std::vector<BYTE> inhalt(laenge);
            ar.ReadExact(inhalt.data(), inhalt.size());
            aus << laenge;
            aus.Write(inhalt.data(), UINT(inhalt.size()));
        }
        aus.Close();
    }
    return kopie.GetBytes();
}

// Origin and box of a block inside the design's coordinate range.
bool IsBlockImBereich(const CBaustein* block) {
    if (block == nullptr) {
        return true;
    }
    const CFloatVect ursprung = block->GetOrigin();
    if (!IsDesignPunkt(ursprung)) {
        return false;
    }
    CRect box;
    block->GetBoundRect(box);
    return IsDesignKoordinate(box.left) && IsDesignKoordinate(box.right) && IsDesignKoordinate(box.top) &&
           IsDesignKoordinate(box.bottom);
}

bool IsListeImBereich(CBausteinList& liste) {
    CObList datenBloecke;
    liste.CollectDataBlocks(&datenBloecke);
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        if (!IsBlockImBereich(liste.GetNextBaustein(pos))) {
            return false;
        }
    }
    for (POSITION pos = datenBloecke.GetHeadPosition(); pos != nullptr;) {
        if (!IsBlockImBereich(static_cast<const CBaustein*>(datenBloecke.GetNext(pos)))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void CEdit_Doc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.Write(kKennung, UINT(kKennungLaenge));
        const WORD art = HasSchablone() && GetSchablonenArt() != 0 ? kArtSchablone : kArtMuster;
        ar << kDateiLayout << art << BYTE(1) << BYTE(0);
        SchreibeKopfU16(m_Schablonenblock.data(), kSchablonenFormatWort, kFormatWort);
        SerializeKopf(ar);
        SchreibeMakros(ar);
        SchreibeStencils(ar);
        SchreibeSchablone(ar);
    } else {
        char kennung[kKennungLaenge] = {};
        ar.ReadExact(kennung, kKennungLaenge);
        WORD layout = 0;
        WORD art = 0;
        BYTE mitStichdaten = 0;
        BYTE frei = 0;
        ar >> layout >> art >> mitStichdaten >> frei;
        if (std::memcmp(kennung, kKennung, kKennungLaenge) != 0 || layout != kDateiLayout ||
            art > kArtSchablone || mitStichdaten > 1 || frei != 0) {
            throw CArchiveException(CArchiveException::badSchema);
        }
        m_bMitStichdaten = mitStichdaten;
        SerializeKopf(ar);
        // The block records that follow are read in the form the format word names.
        if (GetFileVersion() != kFormatWort) {
            throw CArchiveException(CArchiveException::badSchema);
        }
        m_GeleseneMakros = KopiereDateiAbschnitt(ar);
        m_GeleseneStencils = KopiereDateiAbschnitt(ar);
        LeseSchablone(ar);
    }
    SerialisiereAnfangszustand(ar);
    SerialisiereEintraege(ar);
    SerialisiereFelder(ar);
    uint32_t farbe = m_ZeichenlinienFarbe;
    ArchivWert(ar, farbe);
    m_ZeichenlinienFarbe = COLORREF(farbe);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pSchablonenRahmen);
        m_Bausteine.Serialize(ar);
        m_VorlagenBilder.Serialize(ar);
        m_Zeichenlinien.Serialize(ar);
    } else {
        LeseBausteinListen(ar);
    }
}

void CEdit_Doc::SerialisiereAnfangszustand(CArchive& ar) {
    CMaschinenZustand& z = m_Anfangszustand;
    ArchivWert(ar, z.m_Art);
    ArchivWert(ar, z.m_Praesenz1);
    ArchivWert(ar, z.m_Praesenz2);
    ArchivWert(ar, z.m_Nadel);
    ArchivWert(ar, z.m_NadelStatus);
    ArchivWert(ar, z.m_Bohren);
    ArchivWert(ar, z.m_Paillette);
    ArchivWert(ar, z.m_PaillettenEinrichtung);
    ArchivWert(ar, z.m_PaillettenVariante);
    ArchivWert(ar, z.m_Langsamgang);
    ArchivWert(ar, z.m_Moos);
    ArchivWert(ar, z.m_Kopfselektion);
    ArchivWert(ar, z.m_Drehzahl);
    ArchivWert(ar, z.m_Kopfart);
    ArchivWert(ar, z.m_Startzustand);
    ArchivWert(ar, z.m_Wert);
    ArchivWert(ar, z.m_MaxStich);
    ArchivWert(ar, z.m_Schnellgang);
    ArchivWert(ar, z.m_Sperrzeug);
    ArchivWert(ar, z.m_Bohrer2);
    ArchivWert(ar, z.m_Schnurhebel);
    ArchivWert(ar, z.m_Bohrrolle);
    ArchivWert(ar, z.m_Einstellung137);
    ArchivWert(ar, z.m_Rapport);
    ArchivWert(ar, z.m_Bohrtiefe);
    ArchivWert(ar, z.m_Bremswalze);
    ArchivWert(ar, z.m_KleineFadenleiter);
    ArchivWert(ar, z.m_GrosseFadenleiter);
    ArchivWert(ar, z.m_Tourenaenderung);
    ArchivWert(ar, z.m_Byte4);
    ArchivWert(ar, z.m_LaserModus);
    ArchivWert(ar, z.m_LaserStrahl);
    ArchivWert(ar, z.m_LaserLayer);
}

void CEdit_Doc::SerialisiereEintraege(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(m_Textfunktionen.size());
        for (TextfunktionEintrag& eintrag : m_Textfunktionen) {
            ar << eintrag.nummer << eintrag.text;
        }
        ar.WriteCount(m_Rapporte.size());
        for (RapportEintrag& eintrag : m_Rapporte) {
            ar << eintrag.nummer << eintrag.text1 << eintrag.text2;
        }
        return;
    }
    // The records grow with what is read, never with the count alone.
    m_Textfunktionen.clear();
    const DWORD_PTR texte = ar.ReadCount();
    ar.EnsureRemaining(ULONGLONG(texte) * kKleinsterTextEintrag);
    for (DWORD_PTR i = 0; i < texte; ++i) {
        TextfunktionEintrag eintrag;
        ar >> eintrag.nummer >> eintrag.text;
        m_Textfunktionen.push_back(std::move(eintrag));
    }
    m_Rapporte.clear();
    const DWORD_PTR rapporte = ar.ReadCount();
    ar.EnsureRemaining(ULONGLONG(rapporte) * kKleinsterRapportEintrag);
    for (DWORD_PTR i = 0; i < rapporte; ++i) {
        RapportEintrag eintrag;
        ar >> eintrag.nummer >> eintrag.text1 >> eintrag.text2;
        m_Rapporte.push_back(std::move(eintrag));
    }
}

void CEdit_Doc::SerialisiereFelder(CArchive& ar) {
    SerialisiereZahlen(ar, m_HorHilfslinien);
    SerialisiereZahlen(ar, m_VerHilfslinien);
    SerialisierePunkte(ar, m_Markierungspunkte);
    SerialisiereVersaetze(ar, m_ZellenVersaetze);
}

void CEdit_Doc::LeseBausteinListen(CArchive& ar) {
    // One reading session over the frame block and the three lists: a block
    // met a second time anywhere (its owners would delete it twice) is
    // refused, whichever list or group it turns up in.
    CGruppenLadeRahmen sitzung(nullptr);
    // So are the stitch objects of the blocks of all three lists.
    CListLoadSitzung objekte(ar);
    auto* rahmen = static_cast<CBaustein*>(ar.ReadObject(RUNTIME_CLASS(CBaustein)));
    SetSchablonenRahmen(rahmen);
    // Registers the frame block as read, so that no list takes it again.
    CGruppenLadeRahmen rahmenGelesen(rahmen);
    m_Bausteine.Serialize(ar);
    m_VorlagenBilder.Serialize(ar);
    m_Zeichenlinien.Serialize(ar);
    // Coordinates no design has are damage: the extents of the design and
    // the moves to and between its blocks must stay computable.
    // The start point and end offset of the header are such coordinates too.
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    GetStartEndPunkt(startModus, endModus, startPunkt, endOffset);
    if (!IsBlockImBereich(m_pSchablonenRahmen) || !IsListeImBereich(m_Bausteine) ||
        !IsListeImBereich(m_VorlagenBilder) || !IsListeImBereich(m_Zeichenlinien) ||
        !IsDesignPunkt(CFloatVect(startPunkt.x, startPunkt.y)) ||
        !IsDesignPunkt(CFloatVect(endOffset.x, endOffset.y))) {
        throw CArchiveException(CArchiveException::badSchema);
    }
    // Texts on help lines were read with their lines' indices only.
    m_Bausteine.RelinkTextBlocks(m_Zeichenlinien);
}

void CEdit_Doc::SetSchablonenRahmen(CBaustein* rahmen) {
    if (rahmen != m_pSchablonenRahmen) {
        LoescheSchablonenRahmen();
        m_pSchablonenRahmen = rahmen;
    }
}

void CEdit_Doc::LoescheSchablonenRahmen() {
    delete m_pSchablonenRahmen;
    m_pSchablonenRahmen = nullptr;
}
