#include "parameters/StichartBibliothek.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "parameters/IniAccess.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

// The name dialog's template and the overwrite question.
constexpr UINT kIddStichartSpeichern = 157;
constexpr UINT kIdsStichartUeberschreiben = 2282;
constexpr const char* kTextStichartUeberschreiben =
    "Es ist eine Stichart mit diesem Namen vorhanden! Einstellung \xfc"
    "berschreiben?";

constexpr const char* kWortLinien = "Linien";
constexpr const char* kWortFlaechen = "Flaechen";
constexpr const char* kSektionMonogramm = "Monogramm";
constexpr const char* kSektionRahmen = "Rahmen";
constexpr const char* kKeyAnzahl = "Anzahl";
constexpr const char* kKeyName = "Name";
constexpr std::array<const char*, 5> kParaKeys = {"Para", "Para2", "Para3", "Para4", "Para5"};

// The fixed entries of the monogram and frame parts, kinds 3 to 8.
constexpr std::array<const char*, 6> kFesteNamen = {
    "Monogramm", "MonogrammRand", "MonogrammRandLinie",
    "RahmenRand", "RahmenFuellung", "RahmenRandLinie"};

bool IsFesteArt(int kind) {
    return kind >= 3 && kind <= 8;
}

// "Anzahl" of a section, held to the slots the two-digit keys can address,
// so that a wild count in a file cannot walk millions of keys.
int SlotAnzahl(const CString& section, const char* iniFile) {
    return std::clamp(GetIniInt(section, kKeyAnzahl, 0, iniFile), 0, kStichartSlotsMax);
}

// The first slot whose name equals the name without regard to case; 0 when
// none does.
int FindeSlot(const CString& section, const CString& name, int anzahl, const char* iniFile) {
    for (int slot = 1; slot <= anzahl; ++slot) {
        const CString slotName = GetIniString(section, StichartIndexKey(slot, kKeyName), "", iniFile);
        if (slotName.CompareNoCase(name) == 0) {
            return slot;
        }
    }
    return 0;
}

// The first slot without a name, 0 when every slot is used.
int FindeFreienSlot(const CString& section, int anzahl, const char* iniFile) {
    for (int slot = 1; slot <= anzahl; ++slot) {
        if (GetIniString(section, StichartIndexKey(slot, kKeyName), "", iniFile).IsEmpty()) {
            return slot;
        }
    }
    return 0;
}

// Writes the text, or deletes the key when the text is empty.
bool SchreibeOderLoesche(const CString& section, const CString& key, const CString& text,
                         const char* iniFile) {
    return WriteIniString(section, key, text.IsEmpty() ? nullptr : static_cast<const char*>(text),
                          iniFile);
}

bool LoescheSlot(const CString& section, int slot, const char* iniFile) {
    bool ok = WriteIniString(section, StichartIndexKey(slot, kKeyName), nullptr, iniFile);
    for (const char* key : kParaKeys) {
        ok = WriteIniString(section, StichartIndexKey(slot, key), nullptr, iniFile) && ok;
    }
    return ok;
}

std::vector<CString> LiesGruppen(bool areas, const char* iniFile) {
    CStringList names;
    GetSectionNames(names, areas ? kWortFlaechen : kWortLinien, iniFile);
    std::vector<CString> groups;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        groups.push_back(names.GetNext(pos));
    }
    return groups;
}

StichartNamensDialog& NamensDialog() {
    static StichartNamensDialog dialog;
    return dialog;
}

// Without the dialogs layer the name dialog is asked through the modal hook;
// a confirmed dialog keeps the proposed group and name.
bool FrageNamen(StichartNamensAbfrage& abfrage) {
    if (NamensDialog()) {
        return NamensDialog()(abfrage);
    }
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.id = kIddStichartSpeichern;
    request.caption = "Stichart Speichern";
    request.text = abfrage.name;
    request.cancelAnswer = IDCANCEL;
    return ui::AskUser(request, nullptr) == IDOK;
}

}  // namespace

CString GetStichartSection(int kind, const CString& group) {
    if (kind == 0) {
        return group + kWortLinien;
    }
    if (kind >= 3 && kind <= 5) {
        return kSektionMonogramm;
    }
    if (kind >= 6 && kind <= 8) {
        return kSektionRahmen;
    }
    return group + kWortFlaechen;
}

CString StichartIndexKey(int slot, const char* key) {
    CString text;
    text += char('0' + slot / 10);
    text += char('0' + slot % 10);
    text += key;
    return text;
}

CString StichartPrefix(int position) {
    static constexpr char kZiffern[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string digits;
    unsigned value = unsigned(std::max(position, 0));
    do {
        digits.insert(digits.begin(), kZiffern[value % 36]);
        value /= 36;
    } while (value != 0);
    digits += ':';
    return CString(digits.c_str());
}

CString OhneStichartPrefix(const CString& entry) {
    const int colon = entry.Find(':');
    return colon < 0 ? entry : entry.Mid(colon + 1);
}

void LoadStichartListe(CStringList& names, const CString& group, int kind,
                       CStringList* parameters, const char* iniFile) {
    names.RemoveAll();
    if (parameters != nullptr) {
        parameters->RemoveAll();
    }
    const CString section = GetStichartSection(kind, group);
    const int anzahl = SlotAnzahl(section, iniFile);
    for (int slot = 1; slot <= anzahl; ++slot) {
        const CString name = GetIniString(section, StichartIndexKey(slot, kKeyName), "", iniFile);
        if (name.IsEmpty()) {
            continue;
        }
        names.AddTail(StichartPrefix(slot) + name);
        if (parameters != nullptr) {
            CString joined;
            for (size_t k = 0; k < kParaKeys.size(); ++k) {
                if (k > 0) {
                    joined += '\t';
                }
                joined += GetIniString(section, StichartIndexKey(slot, kParaKeys[k]), "", iniFile);
            }
            parameters->AddTail(joined);
        }
    }
}

bool SaveStichartListe(const CStringList& names, const CString& group, int kind,
                       const CStringList& parameters, const char* iniFile) {
    const CString section = GetStichartSection(kind, group);
    // The index keys address 99 slots; a longer list keeps its first 99.
    const int anzahl = int(std::min<INT_PTR>(names.GetCount(), kStichartSlotsMax));
    bool ok = WriteIniInt(section, kKeyAnzahl, anzahl, iniFile);
    POSITION namePos = names.GetHeadPosition();
    POSITION paraPos = parameters.GetHeadPosition();
    for (int slot = 1; slot <= anzahl; ++slot) {
        const CString name = OhneStichartPrefix(names.GetNext(namePos));
        ok = SchreibeOderLoesche(section, StichartIndexKey(slot, kKeyName), name, iniFile) && ok;
        CString rest = paraPos != nullptr ? parameters.GetNext(paraPos) : CString();
        for (size_t k = 0; k < kParaKeys.size(); ++k) {
            CString text = rest;
            if (k + 1 < kParaKeys.size()) {
                const int tab = rest.Find('\t');
                text = tab < 0 ? rest : rest.Left(tab);
                rest = tab < 0 ? CString() : rest.Mid(tab + 1);
            }
            ok = SchreibeOderLoesche(section, StichartIndexKey(slot, kParaKeys[k]), text, iniFile) &&
                 ok;
        }
    }
    for (int slot = anzahl + 1; slot <= kStichartSlotsMax; ++slot) {
        ok = LoescheSlot(section, slot, iniFile) && ok;
    }
    return ok;
}

void LoadStichartGruppen(CStringList& groups, bool areas, bool numbered, const char* iniFile) {
    groups.RemoveAll();
    int position = 0;
    for (const CString& group : LiesGruppen(areas, iniFile)) {
        groups.AddTail(numbered ? StichartPrefix(++position) + group : group);
    }
}

bool SaveStichartGruppen(const CStringList& groups, bool areas, const char* iniFile) {
    std::vector<CString> wanted;
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;) {
        wanted.push_back(OhneStichartPrefix(groups.GetNext(pos)));
    }
    const std::vector<CString> existing = LiesGruppen(areas, iniFile);
    const char* wort = areas ? kWortFlaechen : kWortLinien;
    bool ok = true;
    for (const CString& group : existing) {
        if (std::find(wanted.begin(), wanted.end(), group) == wanted.end()) {
            ok = WriteIniString(group + wort, nullptr, nullptr, iniFile) && ok;
        }
    }
    for (const CString& group : wanted) {
        if (std::find(existing.begin(), existing.end(), group) == existing.end()) {
            ok = WriteIniInt(group + wort, kKeyAnzahl, 0, iniFile) && ok;
        }
    }
    return ok;
}

StichartNamensDialog SetStichartNamensDialog(StichartNamensDialog dialog) {
    return std::exchange(NamensDialog(), std::move(dialog));
}

// ---- the set's side

CString CParaSatz::GetStichartSection(int kind) const {
    return ::GetStichartSection(kind, kind == 0 ? m_RunGruppe.Get() : m_StichGruppe.Get());
}

CString CParaSatz::GetStichartName(int kind) const {
    if (kind == 0) {
        return m_RunName.Get();
    }
    if (IsFesteArt(kind)) {
        return kFesteNamen[size_t(kind - 3)];
    }
    return m_StichName.Get();
}

void CParaSatz::LoadStichart(int kind) {
    const CString section = GetStichartSection(kind);
    const int anzahl = SlotAnzahl(section, nullptr);
    int slot = FindeSlot(section, GetStichartName(kind), anzahl, nullptr);
    if (slot == 0) {
        if (!IsFesteArt(kind)) {
            return;
        }
        // The slot after the last has no keys: the kind's default texts apply.
        slot = anzahl + 1;
    }
    StichartStrings strings;
    for (size_t k = 0; k < strings.size(); ++k) {
        strings[k] = GetIniString(section, StichartIndexKey(slot, kParaKeys[k]), "", nullptr);
    }
    ParseStichartStrings(kind, strings);
}

bool CParaSatz::SaveStichart(int kind) {
    CString name;
    if (IsFesteArt(kind)) {
        name = kFesteNamen[size_t(kind - 3)];
    } else {
        StichartNamensAbfrage abfrage;
        abfrage.linien = kind == 0;
        abfrage.gruppe = kind == 0 ? m_RunGruppe.Get() : m_StichGruppe.Get();
        abfrage.name = kind == 0 ? m_RunName.Get() : m_StichName.Get();
        if (!FrageNamen(abfrage)) {
            return false;
        }
        (kind == 0 ? m_RunGruppe : m_StichGruppe) = abfrage.gruppe;
        name = abfrage.name;
    }
    name.TrimRight(' ');
    if (name.IsEmpty()) {
        return false;
    }

    const CString section = GetStichartSection(kind);
    const int anzahl = SlotAnzahl(section, nullptr);
    int slot = FindeSlot(section, name, anzahl, nullptr);
    if (slot != 0 && !IsFesteArt(kind)) {
        if (AfxMessageBox(kTextStichartUeberschreiben, MB_YESNO | MB_ICONQUESTION,
                          kIdsStichartUeberschreiben) != IDYES) {
            return false;
        }
    }
    bool ok = true;
    if (slot == 0) {
        // A full section takes a free slot; with none, the type is not stored.
        slot = anzahl < kStichartSlotsMax ? anzahl + 1 : FindeFreienSlot(section, anzahl, nullptr);
        if (slot == 0) {
            return false;
        }
        if (slot > anzahl) {
            ok = WriteIniInt(section, kKeyAnzahl, slot, nullptr);
        }
    }
    ok = WriteIniString(section, StichartIndexKey(slot, kKeyName), name, nullptr) && ok;
    (kind == 0 ? m_RunName : m_StichName) = name;

    const StichartStrings strings = BuildStichartStrings(kind);
    ok = WriteIniString(section, StichartIndexKey(slot, kParaKeys[0]), strings[0], nullptr) && ok;
    for (size_t k = 1; k < strings.size(); ++k) {
        ok = SchreibeOderLoesche(section, StichartIndexKey(slot, kParaKeys[k]), strings[k],
                                 nullptr) &&
             ok;
    }
    return ok;
}

void CParaSatz::LoadLastStichartNames() {
    m_RunName = GetIniString(m_RunGruppe.Get() + kWortLinien, kKeyName, "Running", nullptr);
    m_StichName =
        GetIniString(m_StichGruppe.Get() + kWortFlaechen, kKeyName, "Satin Stitch", nullptr);
}

void CParaSatz::SaveLastStichartName(int kind) {
    if (IsFesteArt(kind)) {
        return;
    }
    const CString& group = kind == 0 ? m_RunGruppe.Get() : m_StichGruppe.Get();
    const CString& name = kind == 0 ? m_RunName.Get() : m_StichName.Get();
    if (group.IsEmpty() || name.IsEmpty()) {
        return;
    }
    WriteIniString(group + (kind == 0 ? kWortLinien : kWortFlaechen), kKeyName, name, nullptr);
}

void CParaSatz::LoadLastStichart() {
    const ParamValue<CString> stichName = m_StichName;
    const ParamValue<CString> runName = m_RunName;
    LoadLastStichartNames();
    LoadStichart(kElementSegment);
    LoadStichart(kElementRunning);
    m_StichName = stichName;
    m_RunName = runName;
}
