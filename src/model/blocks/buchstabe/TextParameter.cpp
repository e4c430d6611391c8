/*
 * Resets the lettering values, flags, limits and scales to fixed starting values; font, position,
 * owner, list and template pointers stay untouched.
 */
#include "model/blocks/buchstabe/TextParameter.h"

void CTextParameter::SetDefaults() {
    m_nNadel1 = WORD(1);
    m_nNadel2 = WORD(1);
    m_Groesse = int16_t(300);
    m_Breite = int16_t(100);
    m_Verdickung = int16_t(100);
    m_ZeichenAbstand = int16_t(0);
    m_WortAbstand = int16_t(50);
    m_ZeilenAbstand = int16_t(0);
    m_SpaltenAbstand = int16_t(100);
    m_Kursiv = int16_t(0);
    m_Drehwinkel = int16_t(0);
    m_Stichlage = int16_t(45);
    // Bit 0 set: border mode starts switched on.
    m_FlagA = BYTE(1);
    m_FlagB = BYTE(0);
    m_ConnectMode = BYTE(0);
    m_LayoutMode = BYTE(1);
    m_VerstickGrenze = int32_t(0);
    m_FadenschneidGrenze = int32_t(0);
    m_StartMode = int32_t(0);
    m_Verbindungsstich = int32_t(0);
    m_ScaleX = 1.0F;
    m_ScaleY = 1.0F;
    // Both sets are constructed with nothing defined, so these calls must mark them.
    m_ParaSatz1.SetAllDefined(TRUE);
    m_ParaSatz2.SetAllDefined(TRUE);
}
