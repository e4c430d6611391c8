// The records of a centred run: construction from a centre-course point,
// the archive form of the point arrays and the deletion of the lists.

#include "plenmora/complexfill/MittelWegRecords.h"

#include "platform/core/Archive.h"

namespace {

template <class T>
void LoescheVonHinten(CTypedObList<T>& liste) {
    while (!liste.IsEmpty()) {
        delete liste.RemoveTail();
    }
}

void Schreibe(CArchive& ar, const CFloatVect& v) {
    ar << v.x << v.y;
}

void Lies(CArchive& ar, CFloatVect& v) {
    ar >> v.x >> v.y;
}

void Schreibe(CArchive& ar, const CSplinePos& p) {
    ar << p.t << p.segment << p.tag;
}

void Lies(CArchive& ar, CSplinePos& p) {
    // Read through locals: the position's fields need not be aligned.
    double t = 0.0;
    int16_t segment = 0;
    int16_t tag = 0;
    ar >> t >> segment >> tag;
    p = CSplinePos(t, segment, tag);
}

void Schreibe(CArchive& ar, const CMittelWegPunkt& p) {
    Schreibe(ar, p.m_Punkt);
    Schreibe(ar, p.m_ZeilenStart);
    Schreibe(ar, p.m_ZeilenEnde);
    Schreibe(ar, p.m_PosStart);
    Schreibe(ar, p.m_PosEnde);
    // The sub-block reference has no meaning outside the run: stored as 0.
    ar << p.m_ZeilenNr << p.m_KnotenIndex << p.m_Abstand << uint32_t(0) << p.m_Marken
       << p.m_EndMarke;
}

void Lies(CArchive& ar, CMittelWegPunkt& p) {
    Lies(ar, p.m_Punkt);
    Lies(ar, p.m_ZeilenStart);
    Lies(ar, p.m_ZeilenEnde);
    Lies(ar, p.m_PosStart);
    Lies(ar, p.m_PosEnde);
    uint32_t zeiger = 0;
    ar >> p.m_ZeilenNr >> p.m_KnotenIndex >> p.m_Abstand >> zeiger >> p.m_Marken >> p.m_EndMarke;
    p.m_pBlock = nullptr;
}

void Schreibe(CArchive& ar, const CHolRunPunkt& p) {
    Schreibe(ar, static_cast<const CMittelWegPunkt&>(p));
    ar << p.m_QuellIndex;
    Schreibe(ar, p.m_Referenz);
    ar << p.m_ReferenzAbstand;
}

void Lies(CArchive& ar, CHolRunPunkt& p) {
    Lies(ar, static_cast<CMittelWegPunkt&>(p));
    ar >> p.m_QuellIndex;
    Lies(ar, p.m_Referenz);
    ar >> p.m_ReferenzAbstand;
}

// The count, then the records; a count is checked against the bytes left
// before the array grows to it.
template <class A>
void SerialisiereArray(CArchive& ar, A& array, int groesse) {
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(array.GetSize()));
        for (INT_PTR i = 0; i < array.GetSize(); ++i) {
            Schreibe(ar, array.GetAt(i));
        }
        return;
    }
    const DWORD_PTR anzahl = ar.ReadCount();
    ar.EnsureRemaining(ULONGLONG(anzahl) * ULONGLONG(groesse));
    array.SetSize(INT_PTR(anzahl));
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        Lies(ar, array.ElementAt(i));
    }
}

}  // namespace

CMittelWegPunkt::CMittelWegPunkt(const CULVerlaufPunkt& punkt, CSubBlockOutl* block,
                                 int16_t marken)
    : m_Punkt(punkt.m_Punkt),
      m_ZeilenStart(punkt.m_Ende1),
      m_ZeilenEnde(punkt.m_Ende2),
      m_PosStart(punkt.m_Pos1),
      m_PosEnde(punkt.m_Pos2),
      m_ZeilenNr(punkt.m_ZeilenNr),
      m_KnotenIndex(punkt.m_KnotenIndex),
      m_Abstand(punkt.m_Abstand),
      m_pBlock(block),
      m_Marken(marken),
      m_EndMarke(punkt.m_Marke) {}

void CMittelWegPunktArray::Serialize(CArchive& ar) {
    SerialisiereArray(ar, *this, CMittelWegPunkt::kArchivGroesse);
}

void CHolRunPunktArray::Serialize(CArchive& ar) {
    SerialisiereArray(ar, *this, CHolRunPunkt::kArchivGroesse);
}

void CHolRunAbschnittListe::DeleteAll() {
    LoescheVonHinten(*this);
}

void CHolRunBuendelListe::DeleteAll() {
    LoescheVonHinten(*this);
}

void CHolRunBuendelGruppenListe::DeleteAll() {
    LoescheVonHinten(*this);
}
