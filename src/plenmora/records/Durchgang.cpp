// Pass points, the length and the copy of a pass, and the pass list.

#include "plenmora/records/Durchgang.h"

// Sets no flag bits: m_Flags stays 0, so a new pass point is no break point until its bits are
// set.
CDurchgangPunkt::CDurchgangPunkt(const CULVerlaufPunkt& p, CSubBlockOutl* block)
    : m_Punkt(p.m_Punkt),
      m_Ende1(p.m_Ende1),
      m_Ende2(p.m_Ende2),
      m_Pos1(p.m_Pos1),
      m_Pos2(p.m_Pos2),
      m_ZeilenNr(p.m_ZeilenNr),
      m_KnotenIndex(p.m_KnotenIndex),
      m_Abstand(p.m_Abstand),
      m_pBlock(block) {}

double CDurchgang::GetLaenge(int32_t a, int32_t b) const {
    const INT_PTR letzter = m_Punkte.GetUpperBound();
    const INT_PTR von = a < 0 ? 0 : a;
    const INT_PTR bis = b < 0 ? letzter : b;
    // An empty pass has upper bound -1, so GetLaenge(-1, -1) gets von 0 and bis -1 and ends here
    // before a point is read.
    if (bis < von || bis > letzter) {
        return 0.0;
    }
    double summe = 0.0;
    // Each step reads point k + 1, so k stops before bis: a = 1, b = 3 adds the stretches 1-2 and
    // 2-3, and a equal to b gives 0.0.
    for (INT_PTR k = von; k < bis; ++k) {
        summe += (P(k + 1) - P(k)).GetLength();
    }
    return summe;
}

void CDurchgang::Kopiere(const CDurchgang& source) {
    if (&source == this) {
        return;
    }
    m_Punkte.Copy(source.m_Punkte);
    m_Querkante = source.m_Querkante;
    m_Richtung = source.m_Richtung;
    m_IndexPunkte.Copy(source.m_IndexPunkte);
    m_Anlauf.Copy(source.m_Anlauf);
    m_Uebergang.Copy(source.m_Uebergang);
    // Curve and blocks are shared, not cloned: both passes then point at the same objects, which
    // must outlive both.
    m_pKurve = source.m_pKurve;
    m_pStartBlock = source.m_pStartBlock;
    m_StartKante = source.m_StartKante;
    m_StartEcke = source.m_StartEcke;
    m_pEndBlock = source.m_pEndBlock;
    m_EndKante = source.m_EndKante;
    m_EndEcke = source.m_EndEcke;
    m_Elemente.Kopiere(source.m_Elemente);
    m_Vorlauf = source.m_Vorlauf;
    m_Nachlauf = source.m_Nachlauf;
    m_bStartAnschluss = source.m_bStartAnschluss;
    m_bEndAnschluss = source.m_bEndAnschluss;
    m_bWendung = source.m_bWendung;
    m_bFlag4 = source.m_bFlag4;
    m_bFlag5 = source.m_bFlag5;
}

void CDurchgangListe::DeleteAll() {
    while (!IsEmpty()) {
        // The pass leaves the list before it is deleted, so the list holds no dangling entry.
        delete RemoveTail();
    }
}
