#pragma once
// The text parameter record of the lettering: what the text controller, the
// text parameter bar and the templates hand a letter (and take back from
// it). Every value carries a defined mark, so that a record describing a
// change applies only the values the user entered.

#include "geometry/FloatVect.h"
#include "parameters/ParaSatz.h"
#include "parameters/ParamValue.h"

class CBaustein;
class CBausteinList;
class CDesignInfo;
class CSchrift;

struct CTextParameter {
    // The font; its name counts as defined when m_bSchriftDefiniert is set.
    CSchrift* m_pSchrift = nullptr;  // not owned
    bool m_bSchriftDefiniert = false;
    // The font the record held before its font was switched: what the
    // letter's slant and space width were chosen for.
    const CSchrift* m_pVorherigeSchrift = nullptr;  // not owned
    ParamValue<WORD> m_nNadel1;                     // needle of the first letter of a pair
    ParamValue<WORD> m_nNadel2;                     // needle of the second letter
    // The ten lettering values, in this order.
    ParamValue<int16_t> m_Groesse;
    ParamValue<int16_t> m_Breite;
    ParamValue<int16_t> m_Verdickung;
    ParamValue<int16_t> m_ZeichenAbstand;
    ParamValue<int16_t> m_WortAbstand;
    ParamValue<int16_t> m_ZeilenAbstand;
    ParamValue<int16_t> m_SpaltenAbstand;
    ParamValue<int16_t> m_Kursiv;
    ParamValue<int16_t> m_Drehwinkel;
    ParamValue<int16_t> m_Stichlage;
    // The two parameter sets start with nothing defined.
    CParaSatz m_ParaSatz2{FALSE};  // second letter of a pair
    CParaSatz m_ParaSatz1{FALSE};  // first letter
    ParamValue<BYTE> m_FlagA;      // bit 0: border mode
    ParamValue<BYTE> m_FlagB;      // bits 1-3: pair roles
    ParamValue<BYTE> m_ConnectMode;
    ParamValue<BYTE> m_LayoutMode;
    ParamValue<int32_t> m_VerstickGrenze;
    ParamValue<int32_t> m_FadenschneidGrenze;
    ParamValue<int32_t> m_StartMode;
    ParamValue<int32_t> m_Verbindungsstich;
    ParamValue<float> m_ScaleX;
    ParamValue<float> m_ScaleY;
    CFloatVect m_Position;  // where the letter goes
    bool m_bPositionBehalten = false;
    CBaustein* m_pOwner = nullptr;  // the owning text block, not owned
    // The list the text controller keeps the letters in (the stitch order):
    // a partner made for a letter goes in right after it. Null: the
    // partner goes only into the letter's line.
    CBausteinList* m_pListe = nullptr;  // not owned
    // The template design the record is applied in: its first letter
    // carries the design's starting needle. Null outside a template design.
    CDesignInfo* m_pSchablonenDokument = nullptr;  // not owned

    // Every value defined, with the letter defaults of a new text and the
    // sets' values.
    void SetDefaults();
};
