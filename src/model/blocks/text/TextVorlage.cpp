// The text attributes and their ".bpf" form.

#include "model/blocks/text/TextVorlage.h"

#include <algorithm>
#include <utility>

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "parameters/IniAccess.h"

namespace {

constexpr const char* kSektionVorlage = "Textvorlage";
constexpr const char* kSektionFuellung = "Punchpara";
constexpr const char* kSektionRand = "PunchparaRand";

// One attribute of the section "Textvorlage": its key, field and range.
struct Attribut {
    const char* key;
    int CTextVorlage::*field;
    int minimum;
    int maximum;
    unsigned bit;
};

// The ranges are those the text bar's fields accept; a file may hold anything.
constexpr Attribut kAttribute[] = {
    {"Groesse", &CTextVorlage::m_nGroesse, 10, 9999, kAttrGroesse},
    {"Nadel", &CTextVorlage::m_nNadel, 1, 100, kAttrNadel},
    {"Breite", &CTextVorlage::m_nBreite, 10, 1000, kAttrBreite},
    {"Verdickung", &CTextVorlage::m_nVerdickung, 0, 1000, kAttrVerdickung},
    {"Zeichenabstand", &CTextVorlage::m_nZeichenAbstand, -1000, 1000, kAttrZeichenabstand},
    {"Wortabstand", &CTextVorlage::m_nWortAbstand, 0, 1000, kAttrWortabstand},
    {"Zeilenabstand", &CTextVorlage::m_nZeilenAbstand, -1000, 1000, kAttrZeilenabstand},
    {"Spaltenabstand", &CTextVorlage::m_nSpaltenAbstand, 0, 1000, kAttrSpaltenabstand},
    {"Kursiv", &CTextVorlage::m_nKursiv, -80, 80, kAttrKursiv},
    {"Drehwinkel", &CTextVorlage::m_nDrehwinkel, -360, 360, kAttrDrehwinkel},
    {"Stichlage", &CTextVorlage::m_nStichlage, -360, 360, kAttrStichlage},
    {"Randart", &CTextVorlage::m_nRandart, 0, 1, kAttrRandart},
    {"Ausrichtung", &CTextVorlage::m_nAusrichtung, 1, 4, kAttrAusrichtung},
    {"Uebergang", &CTextVorlage::m_nUebergang, 0, 15, kAttrUebergang},
    {"VerstechenAb", &CTextVorlage::m_nVerstechenAb, 0, 32767, kAttrVerstechenAb},
    {"FadenschneidenAb", &CTextVorlage::m_nFadenschneidenAb, 0, 32767, kAttrFadenschneidenAb},
    {"VerstechTyp", &CTextVorlage::m_nVerstechTyp, 0, 9, kAttrVerstechTyp},
    {"EinstichImUebergang", &CTextVorlage::m_nEinstichImUebergang, 0, 1, kAttrEinstichImUebergang},
    {"MaxTextLaenge", &CTextVorlage::m_nMaxTextLaenge, 0, 65535, kAttrMaxTextLaenge},
};

// The text bar's underlay flags onto a set: 0x01 and 0x02 count as contour
// and zigzag too; the centre line brings its contour underlay along, without
// it the contour flag decides alone.
void SetzeUnterleger(CParaSatz& satz, int flags) {
    satz.SetZickzackUnterleger((flags & (kUnterlegerZickzack | 0x02)) != 0);
    const bool mitte = (flags & kUnterlegerMittellinie) != 0;
    satz.SetMittellinienUnterleger(mitte);
    if (!mitte) {
        satz.SetKonturUnterleger((flags & (kUnterlegerKontur | 0x01)) != 0);
    }
}

}  // namespace

CTextVorlage::CTextVorlage() : m_Fuellung(TRUE), m_Rand(TRUE) {}

void CTextVorlage::AusBuchstabe(const CBuchstabe& letter) {
    m_sSchrift = letter.GetFontName();
    m_nGroesse = letter.m_nGroesse;
    m_nNadel = letter.m_nNeedle;
    m_nBreite = letter.m_nBreite;
    m_nVerdickung = letter.m_nVerdickung;
    m_nZeichenAbstand = letter.m_nZeichenAbstand;
    m_nWortAbstand = letter.m_nLeerzeichenBreite;
    m_nZeilenAbstand = letter.m_nZeilenAbstand;
    m_nSpaltenAbstand = letter.m_nSpaltenAbstand;
    m_nKursiv = letter.m_nKursiv;
    m_nDrehwinkel = letter.m_nDrehwinkel;
    m_nStichlage = letter.m_nStichlage;
    m_nRandart = letter.m_nLetterFlags & kBuchstabeRand;
    m_nPaar = letter.m_nLetterFlags & (kBuchstabeZweitRolle | kBuchstabeZweitFuellung | kBuchstabeZweitUmriss);
    m_nAusrichtung = letter.m_nLayoutMode;
    m_nUebergang = letter.m_nConnectMode;
    m_nVerstechenAb = letter.m_nVerstickGrenze;
    m_nFadenschneidenAb = letter.m_nFadenschneidGrenze;
    m_nVerstechTyp = letter.GetStartMode();
    m_nEinstichImUebergang = letter.IsConnectStitchAllowed() ? 1 : 0;
    const CParaSatz& satz = letter.GetParaSatz();
    m_nTeilung = satz.m_Teilung.Get();
    m_nUnterleger = (satz.HasZickzackUnterleger() ? kUnterlegerZickzack : 0) |
                    (satz.HasKonturUnterleger() ? kUnterlegerKontur : 0) |
                    (satz.HasMittellinienUnterleger() ? kUnterlegerMittellinie : 0);
    // A letter has one set, whichever its role: both read as it.
    m_Fuellung = satz;
    m_Rand = satz;
}

void CTextVorlage::InParameter(CTextParameter& params) const {
    params.SetDefaults();
    CTextVorlage alle(*this);
    alle.m_nMaske = kAttrAlle;
    alle.UebertrageAuf(params);
}

void CTextVorlage::UebertrageAuf(CTextParameter& params) const {
    const auto hat = [this](unsigned bit) { return (m_nMaske & bit) != 0; };
    if (hat(kAttrSchrift)) {
        params.m_bSchriftDefiniert = !m_sSchrift.IsEmpty();
    }
    if (hat(kAttrNadel)) {
        params.m_nNadel1 = WORD(m_nNadel);
        params.m_nNadel2 = WORD(m_nNadel);
    }
    const std::pair<unsigned, std::pair<ParamValue<int16_t>*, int>> werte[] = {
        {kAttrGroesse, {&params.m_Groesse, m_nGroesse}},
        {kAttrBreite, {&params.m_Breite, m_nBreite}},
        {kAttrVerdickung, {&params.m_Verdickung, m_nVerdickung}},
        {kAttrZeichenabstand, {&params.m_ZeichenAbstand, m_nZeichenAbstand}},
        {kAttrWortabstand, {&params.m_WortAbstand, m_nWortAbstand}},
        {kAttrZeilenabstand, {&params.m_ZeilenAbstand, m_nZeilenAbstand}},
        {kAttrSpaltenabstand, {&params.m_SpaltenAbstand, m_nSpaltenAbstand}},
        {kAttrKursiv, {&params.m_Kursiv, m_nKursiv}},
        {kAttrDrehwinkel, {&params.m_Drehwinkel, m_nDrehwinkel}},
        {kAttrStichlage, {&params.m_Stichlage, m_nStichlage}},
    };
    for (const auto& [bit, wert] : werte) {
        if (hat(bit)) {
            *wert.first = int16_t(wert.second);
        }
    }
    if (hat(kAttrFuellung)) {
        params.m_ParaSatz1 = m_Fuellung;
    }
    if (hat(kAttrRand)) {
        params.m_ParaSatz2 = m_Rand;
    }
    if (hat(kAttrRandart)) {
        params.m_FlagA = BYTE(m_nRandart & kBuchstabeRand);
    }
    if (hat(kAttrUebergang)) {
        params.m_ConnectMode = BYTE(m_nUebergang);
    }
    if (hat(kAttrAusrichtung)) {
        params.m_LayoutMode = BYTE(m_nAusrichtung);
    }
    if (hat(kAttrVerstechenAb)) {
        params.m_VerstickGrenze = int32_t(m_nVerstechenAb);
    }
    if (hat(kAttrFadenschneidenAb)) {
        params.m_FadenschneidGrenze = int32_t(m_nFadenschneidenAb);
    }
    if (hat(kAttrVerstechTyp)) {
        params.m_StartMode = int32_t(m_nVerstechTyp);
    }
    if (hat(kAttrEinstichImUebergang)) {
        params.m_Verbindungsstich = int32_t(m_nEinstichImUebergang);
    }
    for (CParaSatz* satz : {&params.m_ParaSatz1, &params.m_ParaSatz2}) {
        if (hat(kAttrTeilung)) {
            satz->m_Teilung = int8_t(m_nTeilung);
        }
        if (hat(kAttrUnterleger)) {
            SetzeUnterleger(*satz, m_nUnterleger);
        }
    }
}

void CTextVorlage::UebertrageAuf(CTextVorlage& other) const {
    for (const Attribut& a : kAttribute) {
        if ((m_nMaske & a.bit) != 0) {
            other.*a.field = this->*a.field;
        }
    }
    for (CParaSatz* satz : {&other.m_Fuellung, &other.m_Rand}) {
        if ((m_nMaske & kAttrTeilung) != 0) {
            other.m_nTeilung = m_nTeilung;
            satz->m_Teilung = int8_t(m_nTeilung);
        }
        if ((m_nMaske & kAttrUnterleger) != 0) {
            other.m_nUnterleger = m_nUnterleger;
            SetzeUnterleger(*satz, m_nUnterleger);
        }
    }
    if ((m_nMaske & kAttrSchrift) != 0) {
        other.m_sSchrift = m_sSchrift;
    }
    if ((m_nMaske & kAttrPaar) != 0) {
        other.m_nPaar = m_nPaar;
    }
    if ((m_nMaske & kAttrFuellung) != 0) {
        other.m_Fuellung = m_Fuellung;
    }
    if ((m_nMaske & kAttrRand) != 0) {
        other.m_Rand = m_Rand;
    }
}

void CTextVorlage::Begrenze() {
    for (const Attribut& a : kAttribute) {
        this->*a.field = std::clamp(this->*a.field, a.minimum, a.maximum);
    }
}

bool CTextVorlage::LadeDatei(const char* path) {
    CTextVorlage gelesen(*this);
    gelesen.m_sSchrift = GetIniString(kSektionVorlage, "Schrift", "", path);
    for (const Attribut& a : kAttribute) {
        gelesen.*a.field = GetIniInt(kSektionVorlage, a.key, this->*a.field, path);
    }
    gelesen.Begrenze();
    // A set without its density is no set: the current one stays.
    gelesen.m_Fuellung.ReadIni(kSektionFuellung, path, CParaSatz::kIniAlles);
    gelesen.m_Rand.ReadIni(kSektionRand, path, CParaSatz::kIniAlles);
    *this = gelesen;
    return true;
}

bool CTextVorlage::SpeichereDatei(const char* path) const {
    bool ok = WriteIniString(kSektionVorlage, "Schrift", m_sSchrift, path);
    for (const Attribut& a : kAttribute) {
        ok = ok && WriteIniInt(kSektionVorlage, a.key, this->*a.field, path);
    }
    CParaSatz fuellung(m_Fuellung);
    CParaSatz rand(m_Rand);
    ok = ok && fuellung.WriteIni(kSektionFuellung, path, CParaSatz::kIniAlles);
    ok = ok && rand.WriteIni(kSektionRand, path, CParaSatz::kIniAlles);
    return ok;
}

bool CTextVorlage::operator==(const CTextVorlage& other) const {
    for (const Attribut& a : kAttribute) {
        if (this->*a.field != other.*a.field) {
            return false;
        }
    }
    return m_sSchrift == other.m_sSchrift && m_Fuellung == other.m_Fuellung &&
           m_Rand == other.m_Rand;
}

