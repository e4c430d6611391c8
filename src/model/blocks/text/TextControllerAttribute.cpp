// The text controller's attributes: each getter answers the value common to
// the selected letters (the letter at the caret when nothing is selected;
// the current attributes when there is no letter) and false when they
// differ; each setter hands one change to the view's command runner, so
// that it is one undo step, and changes nothing when nothing would change.

#include <cmath>

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"

namespace {

// Text sizes are kept in 0.1 mm.
constexpr double kZehntelProMm = 10.0;

// The mask names the one attribute the caller is about to fill in. A setter must write the field
// that belongs to this bit, since the other fields hold only defaults.
CTextVorlage Aenderung(unsigned bit) {
    CTextVorlage neu;
    neu.m_nMaske = bit;
    return neu;
}

// An unknown command gives 0, which SetAusrichtung takes as a refusal, so 0 must not become the
// code of a real alignment.
int AusrichtungVonBefehl(int command) {
    switch (command) {
    case kBefehlMitte:
        return kAusrichtungMitte;
    case kBefehlRechts:
        return kAusrichtungRechts;
    case kBefehlVertikal:
        return kAusrichtungVertikal;
    case kBefehlLinks:
        return kAusrichtungLinks;
    default:
        return 0;
    }
}

// Unlike the way back, this has no failure value: an unknown code, and also the 0 that
// GetAusrichtung starts from, is reported as kBefehlLinks.
int BefehlVonAusrichtung(int code) {
    switch (code) {
    case kAusrichtungMitte:
        return kBefehlMitte;
    case kAusrichtungRechts:
        return kBefehlRechts;
    case kAusrichtungVertikal:
        return kBefehlVertikal;
    default:
        return kBefehlLinks;
    }
}

}  // namespace

// The caret letter counts only when the selection yields no letter at all. Ids that no longer lead
// to a letter are dropped by GetSelectedLetters, so a selection made up of such ids also falls
// back to the caret. The result is empty when the caret stands at a line start.
std::vector<CBuchstabe*> CTextController::Betroffene() const {
    std::vector<CBuchstabe*> letters = GetSelectedLetters();
    if (letters.empty()) {
        if (auto* letter = dynamic_cast<CBuchstabe*>(m_pLetter)) {
            letters.push_back(letter);
        }
    }
    return letters;
}

// Letters and template go through the same accessor, because each letter's attributes are first
// read into a CTextVorlage. The value is written even when the answer is false: for letters with
// 40, 40 and 35 it stays at 40, so callers must look at the result before using it.
template <class Get>
bool CTextController::Gemeinsam(Get get, int& value) const {
    const std::vector<CBuchstabe*> letters = Betroffene();
    if (letters.empty()) {
        CTextVorlage eigene(m_Vorlage);
        value = get(eigene);
        return true;
    }
    bool first = true;
    for (CBuchstabe* letter : letters) {
        CTextVorlage eigene;
        eigene.AusBuchstabe(*letter);
        const int v = get(eigene);
        // The first letter has nothing to be compared with; without the flag it would be checked
        // against whatever the caller had left in value.
        if (!first && v != value) {
            return false;
        }
        value = v;
        first = false;
    }
    return true;
}

// A dry run decides whether there is anything to do: the change is applied to copies of the
// template and of each letter's attributes, and the copies are compared with the originals. The
// template counts too, so a value the letters already have is still a change when the template
// holds another one.
bool CTextController::Aendere(const CTextVorlage& neu) {
    bool change = false;
    CTextVorlage vorlage(m_Vorlage);
    neu.UebertrageAuf(vorlage);
    change = vorlage != m_Vorlage;
    for (CBuchstabe* letter : Betroffene()) {
        CTextVorlage eigene;
        eigene.AusBuchstabe(*letter);
        CTextVorlage danach(eigene);
        neu.UebertrageAuf(danach);
        change = change || danach != eigene;
        // The pair bits are not among the compared attributes; a first
        // letter's bits are the ones asked for (a second letter keeps its
        // role bit).
        if ((neu.m_nMaske & kAttrPaar) != 0 && !IsAttachedLetter(letter)) {
            change = change || (eigene.m_nPaar & ~int(kBuchstabeZweitRolle)) != neu.m_nPaar;
        }
    }
    if (!change) {
        return false;
    }
    // With a runner its answer is passed on, so true is not certain even though a difference was
    // found. Without one the change is applied here directly.
    if (m_pBefehle != nullptr) {
        return m_pBefehle->Parameter(neu);
    }
    ApplyParams(neu);
    return true;
}

// ---- font and template -----------------------------------------------------------

bool CTextController::GetSchriftName(CString& name) const {
    // Font names are strings, so Gemeinsam, which compares ints, cannot serve here. When the
    // letters differ, name is left holding the font of the first one.
    const std::vector<CBuchstabe*> letters = Betroffene();
    if (letters.empty()) {
        name = m_Vorlage.m_sSchrift;
        return !name.IsEmpty();
    }
    name = letters.front()->GetFontName();
    for (CBuchstabe* letter : letters) {
        if (letter->GetFontName() != name) {
            return false;
        }
    }
    return true;
}

// The font is loaded into a local probe first, so a name that is empty or cannot be loaded is
// refused before letters, template or current font are touched.
bool CTextController::SetSchriftName(const CString& name) {
    CSchrift probe;
    if (name.IsEmpty() || probe.Load(name) == 0) {
        return false;
    }
    CTextVorlage neu = Aenderung(kAttrSchrift);
    // The name stored is the one the loaded font carries, not the string passed in; the comparison
    // with m_pSchrift below relies on the same name.
    neu.m_sSchrift = probe.m_sName;
    if (Aendere(neu)) {
        return true;
    }
    // Nothing to change on letters: the font for the next letters.
    return m_pSchrift->m_sName != probe.m_sName && LadeSchrift(probe.m_sName);
}

bool CTextController::GetVorlagenName(CString& name) const {
    name = m_Vorlage.m_sName;
    return !name.IsEmpty();
}

// The caller's mask is ignored: the copy asks for all attributes, less the font if that cannot be
// loaded. The result speaks only of the attributes; the template's name is taken over even when it
// is false.
bool CTextController::ApplyVorlage(const CTextVorlage& vorlage) {
    CTextVorlage neu(vorlage);
    neu.m_nMaske = kAttrAlle;
    if (!neu.m_sSchrift.IsEmpty()) {
        CSchrift probe;
        if (probe.Load(neu.m_sSchrift) == 0) {
            // A template naming a font that is not there keeps the current one.
            neu.m_nMaske &= ~kAttrSchrift;
        }
    }
    const bool done = Aendere(neu);
    m_Vorlage.m_sName = vorlage.m_sName;
    return done;
}

// ---- letter values ---------------------------------------------------------------

#define TEXT_ATTRIBUT(Name, field, bit)                                              \
    bool CTextController::Get##Name(int& value) const {                             \
        return Gemeinsam([](const CTextVorlage& v) { return v.field; }, value);      \
    }                                                                                \
    bool CTextController::Set##Name(int value) {                                    \
        CTextVorlage neu = Aenderung(bit);                                           \
        neu.field = value;                                                           \
        return Aendere(neu);                                                         \
    }

// Each line produces a getter and a setter. Field and bit must belong together: the setter writes
// the field but announces the bit, so a mismatched pair would announce an attribute whose field
// still holds its default.
TEXT_ATTRIBUT(Nadel, m_nNadel, kAttrNadel)
TEXT_ATTRIBUT(Breite, m_nBreite, kAttrBreite)
TEXT_ATTRIBUT(Verdickung, m_nVerdickung, kAttrVerdickung)
TEXT_ATTRIBUT(Zeichenabstand, m_nZeichenAbstand, kAttrZeichenabstand)
TEXT_ATTRIBUT(Wortabstand, m_nWortAbstand, kAttrWortabstand)
TEXT_ATTRIBUT(Zeilenabstand, m_nZeilenAbstand, kAttrZeilenabstand)
TEXT_ATTRIBUT(Spaltenabstand, m_nSpaltenAbstand, kAttrSpaltenabstand)
TEXT_ATTRIBUT(Kursiv, m_nKursiv, kAttrKursiv)
TEXT_ATTRIBUT(Drehwinkel, m_nDrehwinkel, kAttrDrehwinkel)
TEXT_ATTRIBUT(Stichlage, m_nStichlage, kAttrStichlage)
TEXT_ATTRIBUT(Unterleger, m_nUnterleger, kAttrUnterleger)
TEXT_ATTRIBUT(Uebergang, m_nUebergang, kAttrUebergang)
TEXT_ATTRIBUT(VerstechenAb, m_nVerstechenAb, kAttrVerstechenAb)
TEXT_ATTRIBUT(FadenschneidenAb, m_nFadenschneidenAb, kAttrFadenschneidenAb)
TEXT_ATTRIBUT(VerstechTyp, m_nVerstechTyp, kAttrVerstechTyp)
TEXT_ATTRIBUT(EinstichImUebergang, m_nEinstichImUebergang, kAttrEinstichImUebergang)
TEXT_ATTRIBUT(Teilung, m_nTeilung, kAttrTeilung)

#undef TEXT_ATTRIBUT

bool CTextController::GetGroesse(double& mm) const {
    int size = 0;
    const bool common = Gemeinsam([](const CTextVorlage& v) { return v.m_nGroesse; }, size);
    // The conversion also runs when the letters differ, so mm then shows the last value that was
    // still common. A stored 125 gives 12.5 mm.
    mm = size / kZehntelProMm;
    return common;
}

bool CTextController::SetGroesse(double mm) {
    CTextVorlage neu = Aenderung(kAttrGroesse);
    // Rounded, not cut off: 12.37 mm becomes 123.7 and is stored as 124. Anything finer than 0.1
    // mm is lost, so asking for 12.34 mm where 12.3 mm is already set compares as 123 against 123
    // and changes nothing.
    neu.m_nGroesse = int(std::lround(mm * kZehntelProMm));
    return Aendere(neu);
}

bool CTextController::GetAusrichtung(int& command) const {
    int code = 0;
    const bool common = Gemeinsam([](const CTextVorlage& v) { return v.m_nAusrichtung; }, code);
    command = BefehlVonAusrichtung(code);
    return common;
}

// Alignment is set on the text as a whole, so this does not go through Aendere but makes its own
// comparison and has its own call on the runner. With no text, only the template is changed, for
// which true is returned even if the code was the same.
bool CTextController::SetAusrichtung(int command) {
    const int code = AusrichtungVonBefehl(command);
    if (code == 0) {
        return false;
    }
    if (m_pText == nullptr) {
        m_Vorlage.m_nAusrichtung = code;
        return true;
    }
    if (m_pText->GetAlignment() == code) {
        return false;
    }
    if (m_pBefehle != nullptr) {
        return m_pBefehle->Textausrichtung(code);
    }
    SetTextausrichtung(code);
    return true;
}

// ---- satin and border ------------------------------------------------------------

bool CTextController::ErlaubtMittellinie() const {
    if (m_pSchrift == nullptr) {
        return false;
    }
    // The kind is only part of m_nArt; without the mask, other bits set there would make both
    // comparisons fail.
    const WORD kind = WORD(m_pSchrift->m_nArt & kSchriftArtMaske);
    return kind == kSchriftTFont || kind == kSchriftRFont;
}

bool CTextController::GetPlattstich(BYTE& satin) const {
    int value = 0;
    // The mask is applied before the comparison, so letters that differ only in other bits of
    // m_nRandart still count as having a common value.
    const bool common = Gemeinsam([](const CTextVorlage& v) { return v.m_nRandart & kBuchstabeRand; }, value);
    satin = BYTE(value);
    return common;
}

bool CTextController::SetPlattstich(BYTE satin) {
    CTextVorlage neu = Aenderung(kAttrRandart);
    neu.m_nRandart = satin & kBuchstabeRand;
    return Aendere(neu);
}

// This travels under kAttrPaar, not under the kAttrRandart that SetPlattstich uses. Bits of kind
// other than the two named here are dropped.
bool CTextController::SetRandart(BYTE kind) {
    CTextVorlage neu = Aenderung(kAttrPaar);
    neu.m_nPaar = kind & (kBuchstabeZweitFuellung | kBuchstabeZweitUmriss);
    return Aendere(neu);
}

// The bits are read straight from the letter flags instead of through a template. With no letter
// affected the answer is kind 0 and true, not the template's value.
bool CTextController::GetRandart(BYTE& kind) const {
    constexpr int kPaarBits = kBuchstabeZweitFuellung | kBuchstabeZweitUmriss;
    const std::vector<CBuchstabe*> letters = Betroffene();
    kind = 0;
    bool first = true;
    for (CBuchstabe* letter : letters) {
        const BYTE v = BYTE(letter->GetLetterFlags() & kPaarBits);
        if (!first && v != kind) {
            return false;
        }
        kind = v;
        first = false;
    }
    return true;
}

// ---- stop and trim after the letter at the caret ----------------------------------

bool CTextController::GetStopAn(bool& on) const {
    on = GetStop() != 0;
    return m_pLetter != nullptr;
}

// Only the letter at the caret is changed, even when others are selected. At a line start there is
// no such letter and the call is refused, as it is when the stop already has the wanted state.
bool CTextController::SetStop(bool on) {
    if (dynamic_cast<CBuchstabe*>(m_pLetter) == nullptr || (GetStop() != 0) == on) {
        return false;
    }
    if (m_pBefehle != nullptr) {
        return m_pBefehle->StopTrim(1, on ? 1 : 0);
    }
    // The dynamic_cast at the top has already shown that this is a CBuchstabe, so the static_cast
    // needs no further test.
    static_cast<CBuchstabe*>(m_pLetter)->SetEndFlag0(on);
    return true;
}

bool CTextController::GetFadenschneiden(bool& on) const {
    on = GetTrim() != 0;
    return m_pLetter != nullptr;
}

bool CTextController::SetFadenschneiden(bool on) {
    if (dynamic_cast<CBuchstabe*>(m_pLetter) == nullptr || (GetTrim() != 0) == on) {
        return false;
    }
    if (m_pBefehle != nullptr) {
        return m_pBefehle->StopTrim(5, on ? 1 : 0);
    }
    static_cast<CBuchstabe*>(m_pLetter)->SetEndFlag1(on);
    return true;
}

// ---- maximum text length -------------------------------------------------------------

bool CTextController::GetMaxTextLaenge(double& mm) const {
    // The limit is read from the template alone, never from letters; 0 stands for no limit and
    // makes the result false.
    mm = m_Vorlage.m_nMaxTextLaenge / kZehntelProMm;
    return m_Vorlage.m_nMaxTextLaenge > 0;
}

bool CTextController::SetMaxTextLaenge(double mm) {
    // Negative lengths are raised to 0 and so switch the limit off: -3.0 mm becomes -30, then 0.
    const int value = std::max(0, int(std::lround(mm * kZehntelProMm)));
    if (value == m_Vorlage.m_nMaxTextLaenge) {
        return false;
    }
    CTextVorlage neu = Aenderung(kAttrMaxTextLaenge);
    neu.m_nMaxTextLaenge = value;
    return Aendere(neu);
}

bool CTextController::ToggleMaxTextLaenge() {
    if (m_Vorlage.m_nMaxTextLaenge > 0) {
        return SetMaxTextLaenge(0.0);
    }
    // Switched on, the limit starts at the text's present width.
    CRect box(0, 0, 0, 0);
    if (m_pText != nullptr) {
        m_pText->GetBoundRect(box);
        box.NormalizeRect();
    }
    // The width is kept at 1 or more, because 0 would mean switching off. A width of 853 gives
    // 85.3 mm and is stored as 853 again; no text or an empty box gives 0.1 mm.
    return SetMaxTextLaenge(std::max<LONG>(1, box.Width()) / kZehntelProMm);
}

// ---- parameter sets ------------------------------------------------------------------

void CTextController::PrepareParaSaetze() {
    bool fuellung = false;
    bool rand = false;
    // The first letter with the flag supplies the border set and the first without it the fill
    // set; later ones are passed over. First means the order of selection, not of the text. A set
    // for which no letter is found stays as it was.
    for (CBuchstabe* letter : Betroffene()) {
        if (letter->TestLetterFlags() && !rand) {
            m_Vorlage.m_Rand = letter->GetParaSatz();
            rand = true;
        } else if (!letter->TestLetterFlags() && !fuellung) {
            m_Vorlage.m_Fuellung = letter->GetParaSatz();
            fuellung = true;
        }
    }
}

bool CTextController::ApplyParaSatz(const CParaSatz& set, int which) {
    // Any which other than 0 means the border. The mask here and the field below must be chosen by
    // the same test.
    CTextVorlage neu = Aenderung(which == 0 ? kAttrFuellung : kAttrRand);
    (which == 0 ? neu.m_Fuellung : neu.m_Rand) = set;
    return Aendere(neu);
}
