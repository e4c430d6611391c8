#include "controls/FolgenVorlagen.h"

#include <string>

#include "platform/core/Profile.h"

namespace folgenvorlagen {

CString Schluessel(const char* praefix, int k) {
    CString key;
    key.Format("%s%d", praefix, k);
    return key;
}

void Lesen(const char* sektion, const char* praefix, CVorlagenTexte& texte) {
    texte.RemoveAll();
    for (int k = 0;; ++k) {
        const std::string text = GetProfileString(sektion, Schluessel(praefix, k), "");
        if (text.empty()) {
            return;
        }
        texte.Add(CString(text.c_str()));
    }
}

void Hinzufuegen(CVorlagenTexte& texte, const CString& text, int index, int& auswahl) {
    if (index >= 0 && index < int(texte.GetSize())) {
        texte[index] = text;
        return;
    }
    for (int k = 0; k < int(texte.GetSize()); ++k) {
        if (texte[k] == text) {
            auswahl = k;
            return;
        }
    }
    auswahl = int(texte.Add(text));
}

bool Loeschen(CVorlagenTexte& texte, int& auswahl) {
    if (auswahl < 0 || auswahl >= int(texte.GetSize())) {
        return false;
    }
    texte.RemoveAt(auswahl);
    if (auswahl > int(texte.GetUpperBound())) {
        auswahl = int(texte.GetUpperBound());
    }
    return true;
}

bool ErsetzeSektion(const char* sektion, const char* praefix, const CVorlagenTexte& texte) {
    const std::string profil = GetProgramProfileName();
    if (profil.empty()) {
        return false;
    }
    std::string eintraege;
    for (int k = 0; k < int(texte.GetSize()); ++k) {
        eintraege += std::string(Schluessel(praefix, k)) + "=" + std::string(texte[k]);
        eintraege.push_back('\0');
    }
    eintraege.push_back('\0');
    // Without texts the section goes entirely.
    return WritePrivateProfileSection(sektion, texte.GetSize() > 0 ? eintraege.c_str() : nullptr, profil.c_str()) !=
           FALSE;
}

}  // namespace folgenvorlagen
