/*
 * Keeps a process-wide list of font builders by title and fills fonts from it, or from a font file
 * when no builder has the title. One mutex guards the list, and it is held only for the lookup or
 * change itself, not while a builder runs or the folder is searched. Load empties the font first,
 * so nothing of an earlier font remains.
 */
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "model/blocks/buchstabe/Schrift.h"

namespace {

struct RegistrierteSchrift {
    CString titel;
    CSchrift::Aufbau aufbau;
    bool rechtsNachLinks = false;
};

std::mutex g_registerSperre;
std::vector<RegistrierteSchrift> g_register;

// Titles compare as the file system of the font folder does on the
// original platform: without regard to letter case.
std::vector<RegistrierteSchrift>::iterator Finde(const CString& title) {
    // The caller must hold g_registerSperre, and for as long as it uses the iterator, since
    // another thread could change the list.
    for (auto it = g_register.begin(); it != g_register.end(); ++it) {
        if (it->titel.CompareNoCase(title) == 0) {
            return it;
        }
    }
    return g_register.end();
}


}  // namespace

void CSchrift::RegisterFont(const CString& title, Aufbau builder, bool rightToLeft) {
    // Empty builders are kept out because Load takes an empty one to mean that the title is not
    // registered.
    if (title.IsEmpty() || !builder) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_registerSperre);
    auto it = Finde(title);
    if (it == g_register.end()) {
        g_register.push_back({title, std::move(builder), rightToLeft});
    } else {
        // Registering a title again swaps builder and direction but keeps the spelling of the
        // first registration.
        it->aufbau = std::move(builder);
        it->rechtsNachLinks = rightToLeft;
    }
}

void CSchrift::UnregisterFont(const CString& title) {
    std::lock_guard<std::mutex> lock(g_registerSperre);
    auto it = Finde(title);
    if (it != g_register.end()) {
        g_register.erase(it);
    }
}

void CSchrift::ResetFontRegistry() {
    std::lock_guard<std::mutex> lock(g_registerSperre);
    g_register.clear();
}

bool CSchrift::IsFontRegistered(const CString& title) {
    {
        std::lock_guard<std::mutex> lock(g_registerSperre);
        if (Finde(title) != g_register.end()) {
            return true;
        }
    }
    return !FindFontFile(title).IsEmpty();
}

void CSchrift::Clear() {
    m_sName.Empty();
    m_nArt = kSchriftVFont;
    m_Kopf.clear();
    m_Glyphen.clear();
    m_GlyphDaten.RemoveAll();
    m_Alphabet.clear();
    m_nKursiv = 0;
    // These values repeat the member defaults in the class and must change along with them.
    m_nLeerzeichenWert = 50;
    m_nGroesse = 0;
    m_bRechtsNachLinks = false;
    m_sDatei.Empty();
}

int CSchrift::Load(const CString& name, int /*flag*/) {
    Clear();
    Aufbau aufbau;
    bool rechtsNachLinks = false;
    CString titel;
    {
        std::lock_guard<std::mutex> lock(g_registerSperre);
        auto it = Finde(name);
        if (it != g_register.end()) {
            // Copied, so the builder stays usable after the lock is released, even if the title is
            // unregistered meanwhile.
            aufbau = it->aufbau;
            rechtsNachLinks = it->rechtsNachLinks;
            titel = it->titel;
        }
    }
    if (!aufbau) {
        // Not one the program builds: the font folder's file of that title.
        const CString datei = FindFontFile(name);
        return !datei.IsEmpty() && ReadFontFile(datei) ? 1 : 0;
    }
    // The builder runs unlocked: it may itself ask the registry.
    aufbau(*this);
    // Set after the builder has run, so they override whatever it set. The name takes the
    // registered spelling, not the letter case asked for.
    m_sName = titel;
    m_bRechtsNachLinks = rechtsNachLinks;
    return 1;
}

BOOL CSchrift::IsDBCS() const {
    const WORD art = WORD(m_nArt & kSchriftArtMaske);
    const bool alphabet = art == kSchriftTFont || art == kSchriftRFont;
    // 0x4C gives TRUE; 0x0C lacks the double-byte bit and 0x45 is a VFont, so both give FALSE.
    return alphabet && (m_nArt & kSchriftDoppelbyte) != 0 ? TRUE : FALSE;
}

BOOL CSchrift::SaveFontFile() {
    // The path is set by ReadFontFile and emptied by Clear.
    return !m_sDatei.IsEmpty() && WriteFontFile(m_sDatei) ? TRUE : FALSE;
}

int CSchrift::GetStandardLage() const {
    return m_Kopf.empty() ? 0 : int(m_nKursiv);
}
