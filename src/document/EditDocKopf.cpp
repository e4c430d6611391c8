// The header blocks as one archive section, their defaults, the head
// distance and the template descriptor's place in the document.

#include <algorithm>
#include <cstring>

#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Archive.h"
#include "platform/core/Profile.h"

namespace {

// KopfG
constexpr int kKopfGMaschinenwert = 0;
constexpr int kKopfGProzente[] = {20, 22, 28, 30, 32};
constexpr int kKopfGStartnadel = 36;
constexpr int kKopfGMinimalerStich = 37;
constexpr int kMaschinenwertVorgabe = 127;
constexpr int kProzentVorgabe = 100;
constexpr int kMinimalerStichVorgabe = 5;
// KopfKl
constexpr int kKopfKlVorgabeByte = 443;
constexpr int kKopfKlAbstandRest = 759;
constexpr int kKopfKlAbstandHunderter = 760;
// Template block
constexpr int kSchablonenWort = 6;
constexpr int kSchablonenBit = 0x8000;
constexpr int kSchablonenArtMaske = 0x7FFF;
// The drawing-area origin of a template design.
constexpr int kSchablonenUrsprungX = -100;
constexpr int kSchablonenUrsprungY = 100;

// The program setting; a header byte of 0 would make every stitch too short.
int MinimalerStich() {
    const int wert = GetMinimalerStichEinstellung();
    return wert > 0 ? wert : kMinimalerStichVorgabe;
}

}  // namespace

void CEdit_Doc::VergissMinimalerStich() {
    ResetMinimalerStich();
}

int CEdit_Doc::GetMinimalerStichDesign() const {
    return m_KopfG[kKopfGMinimalerStich];
}

BOOL CEdit_Doc::SetMinimalerStichDesign(int wert) {
    if (wert < 1 || wert > 255) {
        return FALSE;
    }
    m_KopfG[kKopfGMinimalerStich] = BYTE(wert);
    return TRUE;
}

void CEdit_Doc::SerializeKopf(CArchive& ar) {
    SerialisiereBlock(ar, m_KopfG.data(), kKopfGGroesse);
    SerialisiereBlock(ar, m_KopfKl.data(), kKopfKlGroesse);
    SerialisiereBlock(ar, m_ZweiterMaschinenblock.data(), kZweiterMaschinenblockGroesse);
    SerialisiereBlock(ar, m_KopfMa.data(), kKopfMaGroesse);
    SerialisiereBlock(ar, m_Kurzblock.data(), kKurzblockGroesse);
    if (ar.IsLoading() && m_pZusatzblock == nullptr) {
        m_pZusatzblock = std::make_unique<std::array<BYTE, kZusatzblockGroesse>>();
    }
    if (!SerialisiereBlock(ar, m_pZusatzblock != nullptr ? m_pZusatzblock->data() : nullptr,
                           kZusatzblockGroesse)) {
        m_pZusatzblock.reset();
    }
    SerialisiereBlock(ar, m_KopfFarbe.data(), kKopfFarbeGroesse);
    // The size follows the template word as it stands before the block is
    // read; the block is read in full length whatever the stored length
    // says, so a template design read into a fresh document keeps its data.
    const bool schablone = LeseKopfU16(m_Schablonenblock.data(), kSchablonenWort) != 0;
    if (ar.IsLoading()) {
        SerialisiereBlock(ar, m_Schablonenblock.data(), kSchablonenBlockGroesse);
    } else {
        SerialisiereBlock(ar, m_Schablonenblock.data(),
                          schablone ? kSchablonenBlockGroesse : kSchablonenBlockKurz);
    }
    SerialisiereKopfSelektionen(ar, m_KopfSelektionen);
    SerialisiereBlock(ar, m_KopfFarbeEx.data(), kKopfFarbeExGroesse);
    // The descriptor follows exactly when the template word is set, in both
    // directions, so that a reader never takes other bytes for it: a
    // template design without one yet writes an empty one, a descriptor of
    // a design that is no template stays out.
    const bool mitSchablone = LeseKopfU16(m_Schablonenblock.data(), kSchablonenWort) != 0;
    if (ar.IsLoading() && !mitSchablone) {
        m_pSchablone.reset();
    }
    if (mitSchablone) {
        GetSchablone()->Serialize(ar);
    }
}

void CEdit_Doc::SetzeKopfVorgaben() {
    m_KopfG.fill(0);
    SchreibeKopfU16(m_KopfG.data(), kKopfGMaschinenwert, kMaschinenwertVorgabe);
    for (int offset : kKopfGProzente) {
        SchreibeKopfU16(m_KopfG.data(), offset, kProzentVorgabe);
    }
    m_KopfG[kKopfGStartnadel] = 1;
    m_KopfG[kKopfGMinimalerStich] = BYTE(MinimalerStich());
    m_KopfKl.fill(0);
    m_KopfKl[kKopfKlVorgabeByte] = 1;
    m_ZweiterMaschinenblock.fill(0);
    m_KopfMa.fill(0);
    m_Kurzblock.fill(0);
    m_KopfFarbe.fill(0);
    m_KopfFarbeEx.fill(0);
    m_pZusatzblock.reset();
}

int CEdit_Doc::GetKopfabstand() const {
    return m_KopfKl[kKopfKlAbstandRest] + 100 * LeseKopfU16(m_KopfKl.data(), kKopfKlAbstandHunderter);
}

void CEdit_Doc::SetKopfabstand(int abstand) {
    if (abstand != GetKopfabstand()) {
        SetModifiedFlag(TRUE);
    }
    SchreibeKopfU16(m_KopfKl.data(), kKopfKlAbstandHunderter, abstand / 100);
    m_KopfKl[kKopfKlAbstandRest] = BYTE(abstand % 100);
}

CSchablonenPara* CEdit_Doc::GetSchablone() {
    if (m_pSchablone == nullptr) {
        m_pSchablone = std::make_unique<CSchablonenPara>();
    }
    return m_pSchablone.get();
}

void CEdit_Doc::SetSchablone(const CSchablonenPara& schablone) {
    CSchablonenPara* ziel = GetSchablone();
    if (ziel != &schablone) {
        ziel->CopyFrom(schablone);
    }
    SetSchablonenArt(ziel->m_nLayoutTyp + 1);
}

CPoint CEdit_Doc::GetSchablonenUrsprung() {
    return CPoint(kSchablonenUrsprungX, kSchablonenUrsprungY);
}

void CEdit_Doc::SetSchablonenArt(int art) {
    SchreibeKopfU16(m_Schablonenblock.data(), kSchablonenWort, kSchablonenBit | art);
    if (art != 0) {
        m_Ursprung = GetSchablonenUrsprung();
    }
}

int CEdit_Doc::GetSchablonenArt() const {
    if (m_pSchablone == nullptr) {
        return 0;
    }
    return LeseKopfU16(m_Schablonenblock.data(), kSchablonenWort) & kSchablonenArtMaske;
}
