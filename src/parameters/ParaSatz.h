#pragma once
// The stitch parameter set of one element (`CParaSatz`): every parameter that
// decides how the stitches of a fill area, a satin segment or a running line
// are computed, with their underlay, the interlocking of colour-gradient
// areas, the special stitches of manual lines, relative percentages and the
// apply flags that say which parameter groups the set carries.
//
// A set that describes an element or the defaults has every parameter
// defined; a set that describes a change is built with nothing defined, takes
// the entered values, and MergeDefined applies exactly those to a target.
// Lengths are in 0.1 mm and angles in degrees unless a field says otherwise.

#include <array>
#include <cstdint>

#include "parameters/ParamValue.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// The element kind that chooses the per-kind defaults; the values are stored.
enum Elementart : int {
    kElementRunning = 0,
    kElementFlaeche = 1,
    kElementSegment = 2,
};

// The element kind of an input command: the outer-contour and structured-area
// inputs give a fill area, the line input a running line, every other command
// (the segment inputs among them) a satin segment.
int GetElementArtFromCommand(UINT command);

// The underlay flag values: each of the eight one-byte underlay fields holds
// its bit or 0, and their OR is the underlay mask.
enum UnterlegerBit : uint8_t {
    kULKonturNach = 0x01,
    kULFlaecheEinfach = 0x02,
    kULFlaecheDoppelt = 0x04,
    kULKonturVor = 0x08,
    kULFlaecheOhneTeilung = 0x10,
    kULKonturMittellinie = 0x20,
    kULKonturAnzahlOptimiert = 0x40,
    kOhneBeiholstiche = 0x80,
};

// Bit of the stencil and macro flags: the stencil or macro is not used.
constexpr uint8_t kNichtBenutzt = 0x80;

// The part selection of the element input context (its point index and the
// numbers of the part being edited). The set only zeroes and copies it.
struct EditAuswahl {
    int32_t m_PunktIndex = 0;
    int32_t m_Teilungslinie = 0;
    int32_t m_Loch = 0;
    int32_t m_Lagelinie = 0;
    int32_t m_Insel = 0;
    int32_t m_Nebenkontur = 0;
    int32_t m_Stichlage = 0;
    int16_t m_Schnitt = 0;
    int32_t m_Verzahnungslinie = 0;
};

class CParaSatz {
public:
    // The apply flags in their order: which parameter groups the set carries
    // when it is applied to existing objects. SonderlageSeiteZeigen and
    // AlleSonderlagen are options of the property sheet, not groups.
    enum Uebernahme : int {
        UebStichdichte,
        UebStichdichteRelativ,
        UebRand,
        UebTeilung,
        UebSchablone,
        UebMakro,
        UebBreite,
        UebStichlageWinkel,
        UebBreiteRelativ,
        UebVerkuerzung,
        UebOverlapAbs,
        UebPullRel,
        UebPullAbs,
        UebDeckstichSwing,
        UebRampeNr,
        UebStichlageFlaeche,
        UebKurzLangRegel,
        UebInselOhneEinstich,
        UebULKonturVor,
        UebULKonturNach,
        UebULKonturMittellinie,
        UebULKonturAnzahlOptimiert,
        UebRunAbst,
        UebULKonturAbstandEndlage,
        UebRunMinMax,
        UebULKonturSwing,
        UebULKonturMindestRandAbstand,
        UebULKonturAnzahl,
        UebULKonturReihenfolge,
        UebBeiholstiche,
        UebULFlaecheEinfach,
        UebULFlaecheDoppelt,
        UebULFlaecheOhneTeilung,
        UebULFlaecheRandAbstand,
        UebULFlaecheAbstandEndlage,
        UebULFlaecheStichlaenge,
        UebULFlaecheWinkel,
        UebULFlaecheMitdrehend,
        UebUnterlegerDichte,
        UebULFlaecheSwing,
        UebULFlaecheEckenSonder,
        SonderlageSeiteZeigen,
        AlleSonderlagen,
        UebSonderlage,
        UebRunLaenge,
        UebRunLaengeRelativ,
        UebRunVerkuerzung,
        UebUeberstechFaktor,
        UebStichRepeat,
        UebLinienRepeat,
        UebQuerstichWinkel,
        UebQuerstichBreite,
        UebSwingShift,
        UebRunningMakro,
        UebBohnenstich,
        UebBohnenstichBreite,
        kUebernahmeAnzahl
    };

    // Which comparison and merge rules a parameter follows (ForEachParam).
    enum class ParamGruppe {
        Name,         // the four stitch-type names: merged, but never count as a change
        Wert,         // every other parameter
        MakroFlags,   // compared only when the first set has a macro name
        Verzahnung,   // compared by IsEqual only in mode 1
        Sonderlinie,  // compared by IsEqual only in mode 0
    };

    // Every field at its default, every parameter defined; apply flags false.
    CParaSatz();
    // The same defaults, then SetAllDefined(bDefined): a set built with false
    // carries no parameter until values are stored into it.
    explicit CParaSatz(BOOL bDefined);
    CParaSatz(const CParaSatz&) = default;
    virtual ~CParaSatz() = default;

    // ---- whole sets (ParaSatzOperations.cpp)

    // Everything but IniDatei, IniSektion, SwingShiftAnzahl and
    // UebInselOhneEinstich.
    void Copy(const CParaSatz& source);
    CParaSatz& operator=(const CParaSatz& source);
    void CopyEditAuswahl(const CParaSatz& source);

    // Values only, never the defined flags; not SwingShiftAnzahl, the
    // bookkeeping, the apply flags or the options. MakroFlags counts only
    // when this set's MakroName is not empty; reals compare exactly.
    bool operator==(const CParaSatz& other) const;
    bool operator!=(const CParaSatz& other) const { return !(*this == other); }
    // As operator==, but the interlocking counts only in mode 1 and the
    // special line values only in mode 0 (mode 3: neither).
    bool IsEqual(const CParaSatz& other, int mode) const;

    // Copies every defined parameter of the source (value and flags) except
    // SwingShiftAnzahl. Returns whether any parameter other than the four
    // stitch-type names was copied.
    bool MergeDefined(const CParaSatz& source);

    // The defined flag of every parameter but SwingShiftAnzahl, and every
    // apply flag but UebInselOhneEinstich, UebBohnenstich and
    // UebBohnenstichBreite; the options stay.
    void SetAllDefined(BOOL b);
    // The apply flags of the area part (not UebStichdichte and the relative
    // flags, not UebInselOhneEinstich).
    void SetFlaechenUebernahme(BOOL b);
    // UebRunLaenge and UebRunVerkuerzung to UebRunningMakro.
    void SetRunUebernahme(BOOL b);

    // Switches off the area part's stencil and macro when its file is missing
    // from the stencil or macro folder; a name that is not plain counts as a
    // missing file. Nothing is checked while the folder is not set.
    void CheckSchabloneMakro();

    // The default texts of a stitch type's two parameter keys, by its kind.
    static CString GetDefaultPara(int kind);
    static CString GetDefaultPara2(int kind);

    // Stores the per-kind defaults (Elementart); other kinds change nothing.
    void SetDefaults(int elementArt);

    // ---- underlay rules (ParaSatzUnterleger.cpp)

    uint8_t GetUnterlegerArt() const;
    void SetUnterlegerArt(uint8_t mask);
    // The five flags of the short form: single and double area underlay,
    // line underlay before and after, centre line.
    uint8_t GetUnterlegerArtKurz() const;
    void SetUnterlegerArtKurz(uint8_t mask);
    bool HasKonturUnterleger() const;
    bool IsULKonturVor() const;
    bool IsULKonturNach() const;
    bool HasZickzackUnterleger() const;
    bool HasMittellinienUnterleger() const;
    // 4 centre line | 2 area | 1 line underlay.
    int GetUnterlegerTyp() const;
    // 0 (only without bAlle) for forms the simple choice cannot show, else
    // 1 none, 2 line only, 3 area only, 4 both.
    int GetUnterlegerAuswahl(BOOL bAlle) const;
    void SetKonturUnterleger(BOOL on);
    void SetULKonturVor(BOOL on);
    void SetULKonturNach(BOOL on);
    // On keeps an area underlay already set; otherwise a double one.
    void SetZickzackUnterleger(BOOL on);
    void SetMittellinienUnterleger(BOOL on);

    void SetUnterleger(uint16_t runAbst, uint16_t runMax, uint16_t runMin,
                       uint16_t ulKonturAbstandEndlage, uint8_t unterlegerArt,
                       uint16_t ulKonturSwing, uint16_t ulKonturMindestRandAbstand,
                       uint16_t ulFlaecheSwing, int16_t unterlegerDichte, int16_t deckstichSwing,
                       uint16_t ulFlaecheStichlaenge, uint16_t ulFlaecheRandAbstand,
                       int16_t ulFlaecheWinkel, uint16_t ulKonturAnzahl,
                       uint16_t ulFlaecheAbstandEndlage, uint8_t ulFlaecheEckenSonder,
                       int32_t bMitKurzLangRegel, int32_t holRunAufMitte,
                       int32_t ulFlaecheMitdrehend, int32_t bInselOhneEinstich);
    void GetUnterleger(uint16_t& runAbst, uint16_t& runMax, uint16_t& runMin,
                       uint16_t& ulKonturAbstandEndlage, uint8_t& unterlegerArt,
                       uint16_t& ulKonturSwing, uint16_t& ulKonturMindestRandAbstand,
                       uint16_t& ulFlaecheSwing, int16_t& unterlegerDichte, int16_t& deckstichSwing,
                       uint16_t& ulFlaecheStichlaenge, uint16_t& ulFlaecheRandAbstand,
                       int16_t& ulFlaecheWinkel, uint16_t& ulKonturAnzahl,
                       uint16_t& ulFlaecheAbstandEndlage, uint8_t& ulFlaecheEckenSonder,
                       int32_t& bMitKurzLangRegel, int32_t& holRunAufMitte,
                       int32_t& ulFlaecheMitdrehend, int32_t& bInselOhneEinstich) const;

    // ---- accessors (ParaSatzAccessors.cpp); every setter makes its field defined

    CString GetStichGruppe() const { return m_StichGruppe; }
    void SetStichGruppe(const CString& value) { m_StichGruppe = value; }
    CString GetStichName() const { return m_StichName; }
    // A new name is stored and its type loaded from the library; the current
    // one changes nothing.
    void SetStichName(const CString& name);
    CString GetRunGruppe() const { return m_RunGruppe; }
    void SetRunGruppe(const CString& value) { m_RunGruppe = value; }
    CString GetRunName() const { return m_RunName; }
    void SetRunName(const CString& name);
    int8_t GetRandArt() const { return m_RandArt; }
    void SetRandArt(int8_t value) { m_RandArt = value; }
    uint8_t GetRandStichLaenge() const { return m_RandStichLaenge; }
    void SetRandStichLaenge(uint8_t value) { m_RandStichLaenge = value; }
    int16_t GetTeilungWert() const { return m_TeilungWert; }
    void SetTeilungWert(int16_t value) { m_TeilungWert = value; }
    int16_t GetRhythmus() const { return m_Rhythmus; }
    void SetRhythmus(int16_t value) { m_Rhythmus = value; }
    uint16_t GetAbstechWinkel() const { return m_AbstechWinkel; }
    void SetAbstechWinkel(uint16_t value) { m_AbstechWinkel = value; }
    uint16_t GetStichlaenge() const { return m_Stichlaenge; }
    void SetStichlaenge(uint16_t value) { m_Stichlaenge = value; }
    int32_t GetBreite() const { return m_Breite; }
    void SetBreite(uint16_t value) { m_Breite = int32_t(value); }
    int32_t GetStichlageWinkel() const { return m_StichlageWinkel; }
    void SetStichlageWinkel(uint16_t value) { m_StichlageWinkel = int32_t(value); }
    int16_t GetStichlageFlaeche() const { return m_StichlageFlaeche; }
    void SetStichlageFlaeche(int16_t value) { m_StichlageFlaeche = value; }
    int16_t GetVerkuerzung() const { return m_Verkuerzung; }
    void SetVerkuerzung(int16_t value) { m_Verkuerzung = value; }
    int16_t GetVerkuerzlaenge() const { return m_Verkuerzlaenge; }
    void SetVerkuerzlaenge(int16_t value) { m_Verkuerzlaenge = value; }
    int16_t GetVerschub() const { return m_Verschub; }
    void SetVerschub(int16_t value) { m_Verschub = value; }
    uint16_t GetRunLaenge() const { return m_RunLaenge; }
    void SetRunLaenge(uint16_t value) { m_RunLaenge = value; }
    int16_t GetRunVerkuerzung() const { return m_RunVerkuerzung; }
    void SetRunVerkuerzung(int16_t value) { m_RunVerkuerzung = value; }
    uint16_t GetRunMax() const { return m_RunMax; }
    uint16_t GetLinienRepeat() const { return m_LinienRepeat; }
    void SetLinienRepeat(uint16_t value) { m_LinienRepeat = value; }
    uint16_t GetUeberstechFaktor() const { return m_UeberstechFaktor; }
    void SetUeberstechFaktor(uint16_t value) { m_UeberstechFaktor = value; }
    int16_t GetQuerstichBreite() const { return m_QuerstichBreite; }
    void SetQuerstichBreite(int16_t value) { m_QuerstichBreite = value; }
    uint16_t GetQuerstichWinkel() const { return m_QuerstichWinkel; }
    void SetQuerstichWinkel(uint16_t value) { m_QuerstichWinkel = value; }
    uint16_t GetBohnenstichBreite() const { return m_BohnenstichBreite; }
    void SetBohnenstichBreite(uint16_t value) { m_BohnenstichBreite = value; }
    int16_t GetSonderlageTyp() const { return m_SonderlageTyp; }
    void SetSonderlageTyp(int16_t value) { m_SonderlageTyp = value; }
    int16_t GetGehrungEckenrundung() const { return m_GehrungEckenrundung; }
    void SetGehrungEckenrundung(int16_t value) { m_GehrungEckenrundung = value; }
    int16_t GetGehrungUeberlappung() const { return m_GehrungUeberlappung; }
    void SetGehrungUeberlappung(int16_t value) { m_GehrungUeberlappung = value; }
    uint16_t GetStichRepeat() const { return m_StichRepeat; }
    // Stores count | 1: the stitch repetition is always odd.
    void SetStichRepeat(uint16_t count);
    int16_t GetSonderstichArt() const { return m_SonderstichArt; }
    // SonderstichAktiv follows: true exactly for a form above 0.
    void SetSonderstichArt(int16_t form);
    bool GetSonderstichAktiv() const { return m_SonderstichAktiv; }
    bool GetSonderlageAktiv() const { return m_SonderlageAktiv; }
    // The defined flag of SonderlageTyp follows b.
    void SetSonderlageAktiv(BOOL b);

    BOOL GetFlaechenoptimiert() const { return m_Flaechenoptimiert ? TRUE : FALSE; }
    void SetFlaechenoptimiert(BOOL b) { m_Flaechenoptimiert = b != 0; }
    BOOL GetRunStichlaengeIrreg() const { return m_RunStichlaengeIrreg ? TRUE : FALSE; }
    void SetRunStichlaengeIrreg(BOOL b) { m_RunStichlaengeIrreg = b != 0; }
    BOOL GetRunSwingIrreg() const { return m_RunSwingIrreg ? TRUE : FALSE; }
    void SetRunSwingIrreg(BOOL b) { m_RunSwingIrreg = b != 0; }
    BOOL GetBohnenstich() const { return m_Bohnenstich ? TRUE : FALSE; }
    void SetBohnenstich(BOOL b) { m_Bohnenstich = b != 0; }

    // RunMax = length, RunMin = RunVerkuerzung percent of it, RunLaenge = length.
    void SetRunLaengeMinMax(uint16_t length);
    // RunVerkuerzung = percent, RunMin = percent of RunMax.
    void SetRunVerkuerzungMin(int16_t percent);
    // RunVerkuerzung from RunMin and RunMax; nothing while RunMax is 0.
    void UpdateRunVerkuerzung();
    void GetRunMinMax(uint16_t& runMin, uint16_t& runMax) const;
    void SetMinMaxLaenge(uint16_t minLaenge, uint16_t maxLaenge);
    void GetMinMaxLaenge(uint16_t& minLaenge, uint16_t& maxLaenge) const;
    void SetRand(int16_t rand0Irreg, int16_t rand1Irreg, const CString& fransenReihe);
    void GetRand(int16_t& rand0Irreg, int16_t& rand1Irreg, CString& fransenReihe) const;
    void SetPull(int16_t overlapAbs, int16_t pullRel, int16_t pullAbs, int16_t rampeNr);
    void GetPull(int16_t& overlapAbs, int16_t& pullRel, int16_t& pullAbs, int16_t& rampeNr) const;
    // An absolute pull compensation is marked by PullRel 99 (outwards) or -99
    // (inwards) and stored halved in PullAbs. False for a relative one.
    bool GetPullAbs(int& value) const;
    void SetPullAbs(int value);

    void SetMakro(const CString& name, uint16_t breite, uint16_t hoehe, uint16_t abstandBreite,
                  uint16_t abstand, uint8_t verschub, uint8_t flags);
    // The flags without kNichtBenutzt; true when a macro is named and used.
    bool GetMakro(CString& name, uint16_t& breite, uint16_t& hoehe, uint16_t& abstandBreite,
                  uint16_t& abstand, uint8_t& verschub, uint8_t& flags) const;
    void SetMakroAktiv(BOOL on);
    // SchabloneFlags keeps its kNichtBenutzt bit and takes the others.
    void SetSchablone(const CString& name, uint16_t breite, uint8_t verschub, uint8_t flags);
    bool GetSchablone(CString& name, uint16_t& breite, uint8_t& verschub, uint8_t& flags) const;
    void SetSchabloneAktiv(BOOL on);
    void SetRunningMakro(const CString& name, uint16_t breite, uint16_t hoehe, uint16_t abstand,
                         uint8_t flags);
    bool GetRunningMakro(CString& name, uint16_t& breite, uint16_t& hoehe, uint16_t& abstand,
                         uint8_t& flags) const;
    void SetRunMakroAktiv(BOOL on);

    // Also writes FVReihe and FVMindestDiffGraben to the program profile and
    // keeps them as the defaults of new sets (VerzahnungDefaults.h).
    void SetVerzahnung(bool methodeStarkeVerzahnung, double stichUeberlapp,
                       double stichUeberlappExtra, bool stichWegfallenErlaubt,
                       double ersatzStichLaenge, bool rasterlinienGesamt,
                       bool unterlegerUeberGruppe, const CString& reihe, double mindestDiffGraben,
                       double mindestBreite);
    void GetVerzahnung(bool& methodeStarkeVerzahnung, double& stichUeberlapp,
                       double& stichUeberlappExtra, bool& stichWegfallenErlaubt,
                       double& ersatzStichLaenge, bool& rasterlinienGesamt,
                       bool& unterlegerUeberGruppe, CString& reihe, double& mindestDiffGraben,
                       double& mindestBreite) const;

    // Five swing and five shift values; the low 16 bits are stored.
    void SetSwingShift(const int swing[5], const int shift[5]);
    void GetSwingShift(int swing[5], int shift[5]) const;

    void SetSonderlinie(bool ohneRest, bool eckeAnfahren, bool verdeckt, bool gespiegelt,
                        bool einmalUeberstechen, bool anderesBandZurueck, bool keinZwischenstich,
                        int16_t mehrStiche, int16_t aufteilungAbstand, int16_t ueberstechwert,
                        int16_t maxSteppstichLaenge, int16_t zwischenstichanzahl,
                        int16_t minStichLaenge, int16_t holstichLaenge, int16_t stichwinkel,
                        int16_t toleranzwinkel, int16_t zugausgleich);
    void GetSonderlinie(bool& ohneRest, bool& eckeAnfahren, bool& verdeckt, bool& gespiegelt,
                        bool& einmalUeberstechen, bool& anderesBandZurueck, bool& keinZwischenstich,
                        int16_t& mehrStiche, int16_t& aufteilungAbstand, int16_t& ueberstechwert,
                        int16_t& maxSteppstichLaenge, int16_t& zwischenstichanzahl,
                        int16_t& minStichLaenge, int16_t& holstichLaenge, int16_t& stichwinkel,
                        int16_t& toleranzwinkel, int16_t& zugausgleich) const;

    // ---- stitch-type library (ParaSatzStichart.cpp, StichartBibliothek.cpp)

    // The five parameter strings of a stored stitch type: Para, Para2 ... Para5.
    using StichartStrings = std::array<CString, 5>;
    // The strings of the set's part for the element kind; those the kind does
    // not store stay empty.
    StichartStrings BuildStichartStrings(int kind) const;
    // Takes a stored type's strings into the set, with the clamps and
    // defaults of their layout. An empty Para or Para2 stands for a missing
    // one (the library puts the kind's default text in its place first); an
    // empty Para3 to Para5 keeps its fields.
    void ParseStichartStrings(int kind, const StichartStrings& strings);

    // The section of the set's own group and the type name for the kind.
    CString GetStichartSection(int kind) const;
    CString GetStichartName(int kind) const;
    // Loads the type the set names for the kind from the program profile;
    // an unknown area or running type changes nothing, an unknown monogram or
    // frame part loads the kind's default texts.
    void LoadStichart(int kind);
    // Asks for group and name where the kind needs it and stores the set as
    // a type; false when nothing was stored.
    bool SaveStichart(int kind);
    void LoadLastStichartNames();
    void SaveLastStichartName(int kind);
    // The parameters of the last used area and running types; the set keeps
    // its own names.
    void LoadLastStichart();

    // ---- INI form (ParaSatzIni.cpp)

    // Bits of the parts mask of ReadIni and WriteIni.
    enum IniTeil : int {
        kIniRunning = 1,
        kIniFlaeche = 2,
        kIniAlles = 255,
    };

    // Fills the selected parts from the section. With the area part, false
    // and nothing changed when "Stichdichte" is missing or 0 (so also for a
    // missing file or section). Values are read whole. The file and section
    // are remembered either way.
    bool ReadIni(const char* section, const char* fileName, int mask);
    // Writes the selected parts into the section in one rewrite of the file.
    // Returns whether every key was written; a file that cannot be written
    // stays as it was.
    bool WriteIni(const char* section, const char* fileName, int mask);

    // Single keys of the remembered file and section.
    CString ReadKeyString(const char* key, const char* defaultText) const;
    double ReadKeyDouble(const char* key, double defaultValue) const;
    int ReadKeyInt(const char* key, int defaultValue) const;
    bool ReadKeyBool(const char* key, bool defaultValue) const;
    bool WriteKeyString(const char* key, const char* text) const;
    bool WriteKeyDouble(const char* key, double value) const;
    bool WriteKeyInt(const char* key, int value) const;
    bool WriteKeyBool(const char* key, bool value) const;

    // ---- every parameter with its group, in field order

    // Calls visit(group, field of each set...) for every ParamValue but
    // SwingShiftAnzahl, on one set or in step on several.
    template <typename Visit, typename... Sets>
    static void ForEachParam(Visit&& visit, Sets&... sets);

    // ---- the fields

    // Bookkeeping: not parameters.
    CString m_IniDatei;
    CString m_IniSektion;
    EditAuswahl m_EditAuswahl;

    // Area part.
    ParamValue<CString> m_StichGruppe;
    ParamValue<CString> m_StichName;
    ParamValue<int16_t> m_Stichdichte;  // the pages show it divided by 100
    ParamValue<int16_t> m_Verkuerzung;
    ParamValue<int16_t> m_Verkuerzlaenge;
    ParamValue<int16_t> m_Verschub;
    ParamValue<bool> m_Flaechenoptimiert;
    ParamValue<int32_t> m_StichlageWinkel;
    ParamValue<int32_t> m_Breite;
    ParamValue<int8_t> m_Teilung;
    ParamValue<uint16_t> m_MinLaenge;
    ParamValue<uint16_t> m_MaxLaenge;
    ParamValue<int16_t> m_TeilungWert;
    ParamValue<uint16_t> m_Stichlaenge;
    ParamValue<int16_t> m_Rhythmus;  // negative: the rhythm is mirrored
    ParamValue<uint16_t> m_AbstechWinkel;
    ParamValue<int16_t> m_StichlageFlaeche;  // 0.1 degree
    ParamValue<int8_t> m_RandArt;
    ParamValue<uint8_t> m_RandStichLaenge;
    ParamValue<int16_t> m_Rand0Irreg;  // positive: percent; else -0.1 mm
    ParamValue<int16_t> m_Rand1Irreg;
    ParamValue<CString> m_RandFransenReihe;
    ParamValue<int32_t> m_bMitKurzLangRegel;
    ParamValue<int32_t> m_bInselOhneEinstich;
    ParamValue<CString> m_SchabloneName;
    ParamValue<uint16_t> m_SchabloneBreite;
    ParamValue<uint8_t> m_SchabloneVerschub;
    ParamValue<uint8_t> m_SchabloneFlags;
    ParamValue<CString> m_MakroName;
    ParamValue<uint16_t> m_MakroBreite;
    ParamValue<uint16_t> m_MakroHoehe;
    ParamValue<uint16_t> m_MakroAbstandBreite;
    ParamValue<uint16_t> m_MakroAbstand;
    ParamValue<uint8_t> m_MakroVerschub;
    ParamValue<uint8_t> m_MakroFlags;
    ParamValue<int16_t> m_OverlapAbs;
    ParamValue<int16_t> m_PullRel;  // percent; 99 and -99 mark an absolute one
    ParamValue<int16_t> m_PullAbs;
    ParamValue<int16_t> m_RampeNr;
    ParamValue<int16_t> m_DeckstichSwing;

    // Underlay flag values (UnterlegerBit).
    ParamValue<uint8_t> m_ULFlaecheEinfach;
    ParamValue<uint8_t> m_ULFlaecheDoppelt;
    ParamValue<uint8_t> m_ULKonturVor;
    ParamValue<uint8_t> m_ULKonturNach;
    ParamValue<uint8_t> m_ULFlaecheOhneTeilung;
    ParamValue<uint8_t> m_ULKonturMittellinie;
    ParamValue<uint8_t> m_ULKonturAnzahlOptimiert;
    ParamValue<uint8_t> m_OhneBeiholstiche;

    // Underlay and travel stitches.
    ParamValue<uint16_t> m_RunAbst;
    ParamValue<uint16_t> m_RunMax;
    ParamValue<uint16_t> m_RunMin;
    ParamValue<uint16_t> m_ULKonturAnzahl;
    ParamValue<uint16_t> m_ULKonturSwing;
    ParamValue<uint16_t> m_ULKonturMindestRandAbstand;
    ParamValue<uint16_t> m_ULKonturAbstandEndlage;
    ParamValue<int32_t> m_HolRunAufMitte;
    ParamValue<int16_t> m_UnterlegerDichte;  // the pages show it divided by 100
    ParamValue<uint16_t> m_ULFlaecheSwing;
    ParamValue<uint16_t> m_ULFlaecheRandAbstand;
    ParamValue<uint16_t> m_ULFlaecheStichlaenge;
    ParamValue<int16_t> m_ULFlaecheWinkel;
    ParamValue<int32_t> m_ULFlaecheMitdrehend;
    ParamValue<uint16_t> m_ULFlaecheAbstandEndlage;
    ParamValue<uint8_t> m_ULFlaecheEckenSonder;

    // Special layer.
    ParamValue<bool> m_SonderlageAktiv;
    ParamValue<int16_t> m_SonderlageTyp;  // 1 mitre
    ParamValue<int16_t> m_GehrungEckenrundung;
    ParamValue<int16_t> m_GehrungUeberlappung;

    // Interlocking of colour-gradient areas.
    ParamValue<bool> m_FVMethodeStarkeVerzahnung;
    ParamValue<double> m_FVStichUeberlapp;
    ParamValue<double> m_FVStichUeberlappExtra;
    ParamValue<bool> m_FVStichWegfallenErlaubt;
    ParamValue<double> m_FVErsatzStichLaenge;
    ParamValue<bool> m_FVRasterlinienGesamt;
    ParamValue<bool> m_FVUnterlegerUeberGruppe;
    ParamValue<CString> m_FVReihe;  // comma-separated fractions between 0 and 1
    ParamValue<double> m_FVMindestDiffGraben;
    ParamValue<double> m_FVMindestRandAbstand;
    ParamValue<double> m_FVMindestBreite;

    // Running part.
    ParamValue<CString> m_RunGruppe;
    ParamValue<CString> m_RunName;
    ParamValue<uint16_t> m_RunLaenge;
    ParamValue<int16_t> m_RunVerkuerzung;
    ParamValue<bool> m_RunStichlaengeIrreg;
    ParamValue<bool> m_RunSwingIrreg;
    ParamValue<int16_t> m_QuerstichBreite;
    ParamValue<uint16_t> m_QuerstichWinkel;
    ParamValue<uint16_t> m_UeberstechFaktor;
    ParamValue<uint16_t> m_StichRepeat;  // always odd
    ParamValue<uint16_t> m_LinienRepeat;
    ParamValue<bool> m_Bohnenstich;
    ParamValue<uint16_t> m_BohnenstichBreite;
    ParamValue<CString> m_RunningMakro;
    ParamValue<uint16_t> m_RunMakroBreite;
    ParamValue<uint16_t> m_RunMakroAbstand;
    ParamValue<uint16_t> m_RunMakroHoehe;
    // Bit 0x10 is set in every new set; the running calculation reads it as
    // the macro mirror. The set stores and hands it on unchanged.
    ParamValue<uint8_t> m_RunMakroFlags;
    ParamValue<uint16_t> m_SwingShiftAnzahl;  // neither compared, merged nor copied
    std::array<ParamValue<uint16_t>, 5> m_Swing;
    std::array<ParamValue<uint16_t>, 5> m_Shift;

    // Special line parameters of manual lines with special stitches.
    ParamValue<bool> m_SonderstichAktiv;
    ParamValue<bool> m_OhneRest;
    ParamValue<bool> m_EckeAnfahren;
    ParamValue<bool> m_Verdeckt;
    ParamValue<bool> m_Gespiegelt;
    ParamValue<bool> m_EinmalUeberstechen;
    ParamValue<bool> m_AnderesBandZurueck;
    ParamValue<bool> m_KeinZwischenstich;
    ParamValue<int16_t> m_MehrStiche;
    ParamValue<int16_t> m_SonderstichArt;  // 0 none, 1 to 6 the special stitch forms
    ParamValue<int16_t> m_AufteilungAbstand;
    ParamValue<int16_t> m_Ueberstechwert;
    ParamValue<int16_t> m_MaxSteppstichLaenge;
    ParamValue<int16_t> m_Zwischenstichanzahl;
    ParamValue<int16_t> m_MinStichLaenge;
    ParamValue<int16_t> m_HolstichLaenge;
    ParamValue<int16_t> m_Stichwinkel;
    ParamValue<int16_t> m_Toleranzwinkel;
    ParamValue<int16_t> m_Zugausgleich;

    // Relative values, applied with the relative apply flags.
    ParamValue<int16_t> m_StichdichteProzent;
    ParamValue<int16_t> m_RunLaengeProzent;
    ParamValue<int16_t> m_BreiteProzent;

    // Apply flags and the two options, indexed by Uebernahme.
    std::array<bool, kUebernahmeAnzahl> m_Uebernahme{};

private:
    // The area part's per-kind defaults shared by fill areas and satin
    // segments (SetDefaults).
    void SetFlaechenDefaults(int elementArt);
    void SetRunningDefaults();
    void SetSonderlinienDefaults();
    void SetVerzahnungDefaults();
    // Area part, running part and the remaining parameters in their defaults,
    // every parameter defined.
    void SetConstructionDefaults();
};

#include "parameters/ParaSatzFields.h"
