#include "document/maschine/RingbufferPfad.h"

#include <cstdio>
#include <iterator>

#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "shell/settings/IniFile.h"

namespace {

constexpr int kRbDrehenVorgabe = 0;
constexpr int kRbSaeubernVorgabe = 3;

const StringResource kMaschinenTexte[] = {
    {1616,
     "Dies ist kein g\xFCltiger Pfad f\xFCr eine Kesto Maschine!\nDer Pfad muss mit \"Muster\" enden\n"
     "Auswahl wiederholen?"},
    {1617, "Es muss mindestens die Verbindung zu einer Maschine eingestellt sein!"},
    {1632, "Keine Verbindung zur Kesto Maschine!"},
    {1633, "%d Muster zum L\xF6schen markiert!\n Alle l\xF6schen?"},
    {2138, "Nr."},
    {2139, "Name"},
    {2140, "Maschinen Verzeichnis"},
    {2141, "unbenannt"},
    {2142, "Ausw\xE4hlen"},
    {2144, "Kesto Ringbuffer / Maschinenpfad ausw\xE4hlen"},
    {2145, "Kesto Ringbuffer / Maschinenpfad einstellen"},
    {2261, "Mustername"},
    {2262, "Datum"},
    {2265, "Vorschub"},
    {2266, "Breite"},
    {2267, "Schablone"},
    {33169, "Ringbufferzugriff nicht m\xF6glich"},
    {33170, "Timeout 1 beim L\xF6schen im Ringbuffer"},
    {33171, "Timeout 2 beim L\xF6schen im Ringbuffer "},
};

CString RbProfilText(const CString& key, const char* def) {
    return CString(GetProfileString(kPelmarkSektion, key, def).c_str());
}

int RbProfilZahl(const CString& key, int def) {
    return int(GetProfileInt(kPelmarkSektion, key, def));
}

void RbSchreibeZahl(const CString& key, int value) {
    WriteProfileInt(kPelmarkSektion, key, value);
}

}  // namespace

void AddMaschinenTexte() {
    static bool s_added = false;
    if (!s_added) {
        s_added = true;
        gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kMaschinenTexte,
                                std::size(kMaschinenTexte));
    }
}

int RingbufferTypGueltig(int type) {
    return type >= kRingbuffer && type <= kPfadTC ? type : kRingbuffer;
}

CString CRingbufferPfad::Key(const char* key, int number) {
    CString result(key);
    if (number >= 1) {
        result.AppendFormat("%d", number);
    }
    return result;
}

CRingbufferPfad::CRingbufferPfad(int number, bool machineTypes) : m_bMachineTypes(machineTypes) {
    LoadFromProfile(number);
}

void CRingbufferPfad::ApplyTypeRule() {
    if (m_bMachineTypes) {
        m_nType = RingbufferTypGueltig(m_nType);
    } else {
        m_nType = kRingbuffer;
        m_nAutoName = 0;
    }
}

void CRingbufferPfad::LoadFromProfile(int number) {
    AddMaschinenTexte();
    m_nNumber = number;
    const CString value = RbProfilText(Key(kRbPfad, number), "");
    if (!value.IsEmpty()) {
        const int bar = value.Find('|');
        if (bar < 0) {
            m_strFolder = value;
            m_strName = LoadResourceString(IDS_RB_UNBENANNT);
        } else {
            m_strFolder = value.Left(bar);
            m_strName = value.Mid(bar + 1);
            if (m_strName.IsEmpty()) {
                m_strName = LoadResourceString(IDS_RB_UNBENANNT);
            }
        }
    }
    m_nRotation = RbProfilZahl(Key(kRbDrehen, number), kRbDrehenVorgabe);
    m_bCleaning = RbProfilZahl(Key(kRbSaeubernAktiv, number), 1) != 0;
    m_nCleaningLength = RbProfilZahl(Key(kRbSaeubern, number), kRbSaeubernVorgabe);
    m_nType = RbProfilZahl(Key(kRbTyp, number), kRingbuffer);
    m_nAutoName = RbProfilZahl(Key(kRbNameAutomatisch, number), 1);
    ApplyTypeRule();
    m_dwLoaded = kAllesGeladen;
    m_bFromProfile = true;
}

void CRingbufferPfad::SaveToProfile(int number) {
    m_nNumber = number;
    WriteProfileString(kPelmarkSektion, Key(kRbPfad, number),
                       number < 1 ? m_strFolder : m_strFolder + "|" + m_strName);
    RbSchreibeZahl(Key(kRbDrehen, number), m_nRotation);
    RbSchreibeZahl(Key(kRbSaeubernAktiv, number), m_bCleaning ? 1 : 0);
    RbSchreibeZahl(Key(kRbSaeubern, number), m_nCleaningLength);
    RbSchreibeZahl(Key(kRbTyp, number), m_nType);
    RbSchreibeZahl(Key(kRbNameAutomatisch, number), m_nAutoName);
}

void CRingbufferPfad::LoadFromIni(const char* file, const char* section) {
    AddMaschinenTexte();
    IniFile ini(file != nullptr ? file : "");
    m_strFolder = ini.GetString(section, kRbPfad, "");
    m_strName = ini.GetString(section, kRbName, LoadResourceString(IDS_RB_UNBENANNT));
    m_nRotation = ini.GetInt(section, kRbDrehen, kRbDrehenVorgabe);
    const int cleaning = ini.GetInt(section, kRbSaeubern, kRbSaeubernVorgabe);
    m_bCleaning = cleaning != -1;
    m_nCleaningLength = m_bCleaning ? cleaning : kRbSaeubernVorgabe;
    m_nType = ini.GetInt(section, kRbTyp, kRingbuffer);
    m_nAutoName = ini.GetInt(section, kRbNameAutomatisch, 1);
    ApplyTypeRule();
    m_dwLoaded = kAllesGeladen;
    m_bFromProfile = false;
}

void CRingbufferPfad::SaveToIni(const char* file, const char* section) const {
    IniFile ini(file != nullptr ? file : "");
    ini.WriteString(section, kRbPfad, m_strFolder);
    ini.WriteString(section, kRbName, m_strName);
    ini.WriteInt(section, kRbDrehen, m_nRotation);
    ini.WriteInt(section, kRbSaeubern, m_bCleaning ? m_nCleaningLength : -1);
    ini.WriteInt(section, kRbTyp, m_nType);
    ini.WriteInt(section, kRbNameAutomatisch, m_nAutoName);
}

CString CRingbufferPfad::GetTempFolder() const {
    const CString temp = RbProfilText(kRbTempPfad, kRbTempPfadVorgabe);
    // A name from a job file must not lead out of the temporary folder.
    if (m_bFromProfile || m_strName.IsEmpty() || m_strName.FindOneOf("\\/:") >= 0 ||
        m_strName.Find("..") >= 0) {
        return temp;
    }
    return temp + "\\" + m_strName;
}

int CRingbufferPfad::GetType() {
    if ((m_dwLoaded & kTypBekannt) == 0) {
        const int type = RbProfilZahl(kRbTyp, kRingbuffer);
        m_nType = type > kPfadDSB ? kPfadTC : (type < 0 ? kRingbuffer : type);
        m_dwLoaded |= kTypBekannt;
    }
    return m_nType;
}

void CRingbufferPfad::CopyTo(RingbufferZielTexte& out) const {
    std::snprintf(out.name, sizeof out.name, "%s", static_cast<const char*>(m_strName));
    std::snprintf(out.folder, sizeof out.folder, "%s", static_cast<const char*>(m_strFolder));
    out.rotation = m_nRotation;
    out.cleaning = m_bCleaning ? m_nCleaningLength : -1;
}
