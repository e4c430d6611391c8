#include "document/schablone/SchablonenPara.h"

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"

namespace {

void SerialisiereFeld(CArchive& ar, SchablonenFeld& feld) {
    int32_t* werte[] = {&feld.art,     &feld.xOffset,     &feld.breite,     &feld.obenOffset,
                        &feld.untenOffset, &feld.ausrichtung, &feld.zeilen, &feld.groesse,
                        &feld.winkel,  &feld.kreis,       &feld.kreisRadius, &feld.zentrierung,
                        &feld.alternativGrenze};
    for (int32_t* wert : werte) {
        if (ar.IsStoring()) {
            ar << *wert;
        } else {
            ar >> *wert;
        }
    }
    if (ar.IsStoring()) {
        ar << feld.schrift << feld.text << feld.alternativSchrift;
    } else {
        ar >> feld.schrift >> feld.text >> feld.alternativSchrift;
    }
}

}  // namespace

int32_t* CSchablonenPara::Wert(int index) {
    int32_t* werte[kWertAnzahl] = {
        &m_nLayoutTyp,     &m_nZellen,          &m_nSpalten,       &m_nZeilen,
        &m_nZellenBreite,  &m_nZellenHoehe,     &m_nSpaltenAbstand, &m_nZeilenAbstand,
        &m_nLayoutFlags,   &m_bVariableZeilenAbstaende, &m_nStartAnker, &m_nEndAnker,
        &m_nStartOffsetX,  &m_nStartOffsetY,    &m_nEndOffsetX,    &m_nEndOffsetY,
        &m_bHorizontalAusrichten, &m_bVertikalAusrichten, &m_nRahmenSkalaX, &m_nRahmenSkalaY};
    return werte[index];
}

void CSchablonenPara::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kVersion << m_strName;
        for (int i = 0; i < kWertAnzahl; ++i) {
            ar << *Wert(i);
        }
        ar.WriteCount(DWORD_PTR(m_ZeilenAbstaende.GetSize()));
        for (INT_PTR i = 0; i < m_ZeilenAbstaende.GetSize(); ++i) {
            ar << m_ZeilenAbstaende[i];
        }
        ar << BYTE(m_nFelder);
        for (int i = 0; i < m_nFelder; ++i) {
            SerialisiereFeld(ar, m_Felder[size_t(i)]);
        }
        return;
    }
    WORD version = 0;
    ar >> version;
    if (version != kVersion) {
        throw CArchiveException(CArchiveException::badSchema);
    }
    // Read into a copy, so that a refused record leaves this one whole.
    CSchablonenPara neu;
    ar >> neu.m_strName;
    for (int i = 0; i < kWertAnzahl; ++i) {
        ar >> *neu.Wert(i);
    }
    const DWORD_PTR abstaende = ar.ReadCount();
    ar.EnsureRemaining(ULONGLONG(abstaende) * sizeof(int16_t));
    neu.m_ZeilenAbstaende.SetSize(INT_PTR(abstaende));
    for (DWORD_PTR i = 0; i < abstaende; ++i) {
        ar >> neu.m_ZeilenAbstaende[INT_PTR(i)];
    }
    BYTE felder = 0;
    ar >> felder;
    if (felder > kMaxFelder) {
        throw CArchiveException(CArchiveException::badSchema);
    }
    neu.m_nFelder = felder;
    for (int i = 0; i < neu.m_nFelder; ++i) {
        SerialisiereFeld(ar, neu.m_Felder[size_t(i)]);
    }
    CopyFrom(neu);
}

void CSchablonenPara::CopyFrom(const CSchablonenPara& quelle) {
    m_strName = quelle.m_strName;
    for (int i = 0; i < kWertAnzahl; ++i) {
        *Wert(i) = *quelle.Wert(i);
    }
    m_ZeilenAbstaende.Copy(quelle.m_ZeilenAbstaende);
    m_nFelder = quelle.m_nFelder;
    m_Felder = quelle.m_Felder;
}
