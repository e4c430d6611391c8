#pragma once
// The document of one embroidery design or template design. It holds the
// header blocks that travel with the design and with the machine files, the
// initial machine state, the sequin and start/end settings, and writes the
// machine stitch file. Byte blocks keep their fixed layouts; multi-byte
// values in them are little-endian.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/KopfSelektion.h"
#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "document/schablone/SchablonenPara.h"
#include "document/undo/UndoManager.h"
#include "geometry/TypedArrays.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextSchablone.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/ui/docview/Document.h"

class CArchive;
class CBaustein;
class CCmdUI;
class CDWordArray;
class CDatenArray;
class CDatenBaustein;
class CDarstellungsKontext;
class CTextBaustein;
class CBaustein;
class CDC;
class CEingabeKontext;
class CMaschinenDatei;
class CPalette;
class CStringList;
class CVuqView;
struct PALETTEENTRY;
// The settings of the four sequin kinds at once, as the drawing context
// takes them (model/DarstellungsKontext.h).
struct PaillettenDarstellung;
struct PaillettenEintrag;

// Sequin kinds: the two devices in two sizes each, and the combined kinds
// that stand for the larger of two.
enum DesignPaillettenArt : int {
    kPaillette1 = 0,
    kPaillette2 = 1,
    kPaillette1b = 2,
    kPaillette2b = 3,
    kPaillette1Groesser = 4,  // the larger of kinds 0 and 2
    kPaillette2Groesser = 5,  // the larger of kinds 1 and 3
};

// The entry of a kind 0-3 in the settings record, whose entries run kind
// 0, kind 2, kind 1, kind 3.
PaillettenEintrag& PaillettenEintragDerArt(PaillettenDarstellung& einstellungen, int art);
const PaillettenEintrag& PaillettenEintragDerArt(const PaillettenDarstellung& einstellungen,
                                                 int art);

class CEdit_Doc : public CDocument, public CDesignInfo, public ITextSchablone {
    DECLARE_DYNCREATE(CEdit_Doc)

public:
    // Sizes of the header blocks.
    static constexpr int kKopfGGroesse = kopfabschnitt::kKopfGGroesse;
    static constexpr int kKopfKlGroesse = kopfabschnitt::kKopfKlGroesse;
    static constexpr int kKopfMaGroesse = kopfabschnitt::kKopfMaGroesse;
    static constexpr int kKopfFarbeGroesse = kopfabschnitt::kKopfFarbeGroesse;
    static constexpr int kKopfFarbeExGroesse = kopfabschnitt::kKopfFarbeExGroesse;
    static constexpr int kSchablonenBlockGroesse = kopfabschnitt::kSchablonenBlockGroesse;

    CEdit_Doc();
    ~CEdit_Doc() override;

    // --- the design interface -----------------------------------------------------------
    WORD GetFileVersion() const override;
    BOOL IsSticheGespeichert() const override { return IsMitStichdaten() != 0 ? TRUE : FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_Anfangszustand; }
    BOOL SetAnfangsNadel(int needle) override {
        m_Anfangszustand.SetNadel(needle);
        return TRUE;
    }
    // The stitch-data flag that the file-level reading sets.
    BYTE IsMitStichdaten() const { return m_bMitStichdaten; }

    // --- header blocks -------------------------------------------------------------------
    BYTE* GetKopfG() { return m_KopfG.data(); }
    BYTE* GetKopfKl() { return m_KopfKl.data(); }
    BYTE* GetKopfMa() { return m_KopfMa.data(); }
    BYTE* GetKopfFarbe() { return m_KopfFarbe.data(); }
    BYTE* GetKopfFarbeEx() { return m_KopfFarbeEx.data(); }
    BYTE* GetSchablonenBlock() { return m_Schablonenblock.data(); }
    // The operating mode word of KopfKl unless it is 0 or 168; then the
    // machine flag that the statistics set (1 or 0).
    int GetBetriebsart() const;
    void SetBetriebsart(WORD art);

    // --- stitch data and the machine stitch file -----------------------------------------
    // Appends an end function.
    static void AnhaengenEnde(CDatenArray& daten);
    // The header from KopfG's extents, then every record after the leading
    // machine header up to the end function. File errors raise
    // CFileException. TRUE.
    BOOL SchreibeMaschinenDatei(CMaschinenDatei& datei, const CDatenArray& daten);
    // The same into the file at `pfad`, written under a temporary name and put
    // in its place whole; FALSE (the old file unchanged) when that fails.
    BOOL SchreibeMaschinenDatei(const char* pfad, const CDatenArray& daten);

    // --- initial machine state -----------------------------------------------------------
    CMaschinenZustand& GetAnfangszustand() { return m_Anfangszustand; }
    BOOL IsOhneAnfangszustand() const { return m_Anfangszustand.m_Art == kZustandOhne; }
    // Appends the leading machine header for the design's initial state.
    void SchreibeAnfangszustand(CDatenArray& daten) const;
    // Fills the design's initial state from the leading machine header.
    void LeseAnfangszustand(const CDatenArray& daten);

    // --- sequin settings -----------------------------------------------------------------
    // Kinds 0-3: the design's size; a missing x (or y) is taken from the
    // program profile (or from x) and stored. Combined kinds: the larger by
    // x, the second on equal x.
    CSize GetPaillettenGroesseAussen(int art);
    CSize GetPaillettenGroesseInnen(int art);
    int GetPaillettenLochAbstand(int art) const;
    BOOL IsPaillettenLochAbstandNull(int art) const;
    int GetPaillettenForm(int art) const;
    BOOL IsPaillettenTwin1() const;
    void GetPaillettenEinstellungen(PaillettenDarstellung& einstellungen);
    // Stores every value; TRUE when a size, form, hole distance or twin byte
    // changed (colours are stored but do not count).
    BOOL SetPaillettenEinstellungen(const PaillettenDarstellung& einstellungen);
    // A design without sequin sizes takes those of the program profile.
    void PruefePaillettenGroessen();

    // --- start and end points ------------------------------------------------------------
    void GetStartEndPunkt(int& startModus, int& endModus, CPoint& startPunkt,
                          CPoint& endOffset) const;
    // TRUE (and the design modified) when anything but the show flag changed.
    BOOL SetStartEnde(int startModus, int endModus, const CPoint& startPunkt,
                      const CPoint& endOffset);

    // --- header section, further archive sections, template descriptor, colours ---------
    static constexpr int kZweiterMaschinenblockGroesse = kopfabschnitt::kZweiterMaschinenblockGroesse;
    static constexpr int kKurzblockGroesse = kopfabschnitt::kKurzblockGroesse;
    static constexpr int kZusatzblockGroesse = kopfabschnitt::kZusatzblockGroesse;
    static constexpr int kSchablonenBlockKurz = kopfabschnitt::kSchablonenBlockKurz;
    // Colour table: background, needles 1-99, light needles at 101-199,
    // sequin colours Ra, La, Rb, Lb at 200-203.
    static constexpr int kFarbtabelleGroesse = 205;
    static constexpr int kFarbeHell = 100;
    static constexpr int kFarbePailletten = 200;
    static constexpr int kNadelnMax = 99;
    // One colour entry: number (i16), letter, red, green, blue.
    struct Farbeintrag {
        int16_t nummer = 0;
        char buchstabe = '@';
        BYTE rot = 0;
        BYTE gruen = 0;
        BYTE blau = 0;
    };

    // The header blocks as one section, in both directions, through the
    // reader shared with the display library (KopfAbschnitt.h); archive
    // errors raise. Sizes differing from the blocks' are tolerated.
    virtual void SerializeKopf(CArchive& ar);
    // The defaults a cleared design's header blocks take; the template block
    // stays. The minimum stitch length comes from the profile once per process.
    void SetzeKopfVorgaben();
    static void VergissMinimalerStich();
    // The design's own minimum stitch of the automatic programs (0.1 mm,
    // 1 to 255), kept in its header; a value outside is refused.
    int GetMinimalerStichDesign() const;
    BOOL SetMinimalerStichDesign(int wert);
    const CKopfSelektionArray* GetKopfSelektionen() const override { return &m_KopfSelektionen; }
    CKopfSelektionArray& GetKopfSelektionen() { return m_KopfSelektionen; }
    void SetKopfSelektionen(const CKopfSelektionArray& table) override { m_KopfSelektionen.Copy(table); }
    BOOL HasZusatzblock() const { return m_pZusatzblock != nullptr; }
    BYTE* GetZweiterMaschinenblock() { return m_ZweiterMaschinenblock.data(); }
    BYTE* GetKurzblock() { return m_Kurzblock.data(); }
    int GetKopfabstand() const;
    void SetKopfabstand(int abstand);
    // Stops, used-needle masks, the KopfMa flags and KopfG's extents from
    // the stitch data (positions relative to its first record).
    void AktualisiereKopfStatistik(const CDatenArray& daten);

    // Macro and stencil files named by the design's objects, from their
    // folders; and the template descriptor.
    void SchreibeMakros(CArchive& ar);
    void SchreibeStencils(CArchive& ar);
    void SchreibeSchablone(CArchive& ar);
    // TRUE when any file had to take a new name (the objects then use it).
    BOOL LeseMakros(CArchive& ar);
    BOOL LeseStencils(CArchive& ar);
    BOOL LeseSchablone(CArchive& ar);
    CSchablonenPara* GetSchablone();
    BOOL HasSchablone() const { return m_pSchablone != nullptr; }
    BOOL IsSchablonenDokument() const override { return HasSchablone(); }
    void SetSchablone(const CSchablonenPara& schablone);
    void SetSchablonenArt(int art);
    int GetSchablonenArt() const;
    // The top-left corner of a template design's drawing area: its cells
    // are laid out from (0, 0), so the page keeps a margin of 10 mm above
    // and left of them, where the cells' numbers stand.
    static CPoint GetSchablonenUrsprung();

    void BaueFarbtabelle();
    void GetFarben(COLORREF* farben, int erster, int anzahl) const;
    void SetFarben(const COLORREF* farben, int erster, int anzahl);
    COLORREF GetFarbe(int index, BOOL erzwingen = FALSE) const;
    COLORREF GetHintergrundfarbe(BOOL erzwingen = FALSE) const;
    void GetPaletteEintraege(PALETTEENTRY* eintraege) const;
    void CreatePalette(CPalette& palette) const;
    void GetFarbEintrag(int nadel, Farbeintrag& eintrag) const;
    void SetFarbEintrag(int nadel, const Farbeintrag& eintrag);
    int GetFarbEintraege(Farbeintrag* eintraege, int anzahl) const;
    void SetFarbEintraege(const Farbeintrag* eintraege, int anzahl);
    BOOL IsNadelBenutzt(int nadel);
    int GetAnzahlBenutzterNadeln();
    void ReduziereFarben(CDWordArray& farben);
    int GetNadelFuerFarbe(COLORREF farbe);
    // Forgets which needles the blocks use; they are counted anew when next
    // asked (after a colour table was put back).
    void VergissBenutzteNadeln() { m_bNadelCacheGueltig = false; }

private:
    void SerialisiereFarbeintrag(BYTE* ort, Farbeintrag& eintrag, bool lesen) const;
    BYTE* FarbeintragOrt(int nadel);
    int AktiveSammlung() const;
    void FarbenAusSammlung();
    void FarbenAusProzenten();
    void FarbenAltForm();
    void FuelleBenutzteNadeln();
    void SchreibeDateien(CArchive& ar, unsigned pfadArt, bool makros);
    BOOL LeseDateien(CArchive& ar, unsigned pfadArt, bool makros);

    std::array<BYTE, kZweiterMaschinenblockGroesse> m_ZweiterMaschinenblock{};
    std::array<BYTE, kKurzblockGroesse> m_Kurzblock{};
    std::unique_ptr<std::array<BYTE, kZusatzblockGroesse>> m_pZusatzblock;
    std::unique_ptr<CSchablonenPara> m_pSchablone;
    CKopfSelektionArray m_KopfSelektionen;
    std::array<COLORREF, kFarbtabelleGroesse> m_Farbtabelle{};
    static uint64_t NeuerAenderungsStand();
    bool m_bNadelCacheGueltig = false;
    uint64_t m_nAenderungsStand = NeuerAenderungsStand();
    std::array<BYTE, kNadelnMax + 1> m_NadelBenutzt{};
    // The order the designs were opened in, which numbers windows of equal titles.
    uint64_t m_nOeffnungsFolge = NeuerAenderungsStand();
    static void NummeriereGleicheTitel(const CEdit_Doc* ohne);
    // --- end of header section, template descriptor and colours --------------------------

public:
    // --- block lists, guide lines, records, stitch order, start/end computation ----------
    // Drawing-area size of a design without template (0.1 mm): well inside
    // 16-bit device coordinates at every zoom the views offer.
    static constexpr int kZeichenflaecheBreite = 20000;
    static constexpr int kZeichenflaecheHoehe = 20000;
    static constexpr int kDateiZustandGroesse = 76;
    // IsLeer flags: what the test leaves out.
    enum LeerFlag : int {
        kLeerOhneHilfslinien = 1,
        kLeerOhneZeichenlinien = 2,
        kLeerOhneVorlagen = 4,
    };
    // View hints the document sends.
    enum DokumentHinweis : int {
        kHinweisAlles = 5,
        kHinweisBereich = 6,
    };
    // The hint object of a zero-point move: the offset the content moved by.
    struct NullpunktHinweis : public CObject {
        CPoint offset;
    };
    struct MarkierungsPunkt {
        int16_t x = 0;
        int16_t y = 0;
    };
    // When a record was last changed in its dialog (local time; the year
    // as year - 1980, kept modulo 256). Not part of the design file.
    struct AenderungsDatum {
        BYTE tag = 0;
        BYTE monat = 0;
        BYTE jahr = 0;
        BYTE sekunde = 0;
        BYTE minute = 0;
        BYTE stunde = 0;
    };
    // A text module: text up to 800 characters, its first line the name.
    struct TextfunktionEintrag {
        WORD nummer = 0;
        CString text;
        AenderungsDatum datum;
    };
    // A repeat pattern: text1 the name, text2 the needle sequence; anzahl
    // the needles available (65535 unlimited, not part of the design file).
    struct RapportEintrag {
        WORD nummer = 0;
        CString text1;
        CString text2;
        WORD anzahl = 0;
        AenderungsDatum datum;
    };
    // Told with 1 whenever the modified state changes (caption and bars).
    using HauptfensterAktualisierenFn = void (*)(int);
    static void SetHauptfensterAktualisieren(HauptfensterAktualisierenFn fn);
    // The folder of the current ring-buffer or machine-path target, quoted
    // by the ring-buffer save texts; installed by the program (null: none).
    using RingpufferOrdnerFn = CString (*)();
    static void SetRingpufferOrdner(RingpufferOrdnerFn fn);
    // The machine link that takes a design's machine stitch file: given the
    // design name and a writer (FALSE when the file at the path could not be
    // written), it puts the file into the current target; the result is 0
    // or a save status code. Installed by the program (null: no machine
    // link, status 4101).
    using MaschinenDateiSchreiber = BOOL (*)(void* kontext, const char* pfad);
    using MaschinenSenderFn = int (*)(const CString& name, MaschinenDateiSchreiber schreibe, void* kontext);
    static void SetMaschinenSender(MaschinenSenderFn fn);

    BOOL OnNewDocument() override;
    void DeleteContents() override;
    // Tells the main frame when the state changes and forgets the used
    // needles of the colour table.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // A number that every change of the design makes new (every command,
    // undo and redo marks the design modified), unique across documents:
    // what the stitch list keeps is valid while it stays the same.
    uint64_t GetAenderungsStand() const { return m_nAenderungsStand; }
    // The whole path is the title; "@" paths never go on the recent list.
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;
    virtual BOOL IsMusterDokument() const { return TRUE; }
    virtual void GetZeichenflaeche(CRect& out) const;
    virtual BOOL IsLeer(int flags) const;
    virtual BOOL IsAlphabetDokument() const { return FALSE; }
    virtual void InitNeuesMuster();

    CBausteinList& GetBausteine() { return m_Bausteine; }
    CBausteinList& GetStichfolgeListe() { return m_Stichfolge; }
    CBausteinList& GetVorlagenBilder() { return m_VorlagenBilder; }
    CBausteinList& GetZeichenlinien() { return m_Zeichenlinien; }
    std::vector<int>& GetHorizontaleHilfslinien() { return m_HorHilfslinien; }
    std::vector<int>& GetVertikaleHilfslinien() { return m_VerHilfslinien; }
    const std::vector<MarkierungsPunkt>& GetMarkierungspunkte() const { return m_Markierungspunkte; }
    std::vector<TextfunktionEintrag>& GetTextfunktionen() { return m_Textfunktionen; }
    std::vector<RapportEintrag>& GetRapporte() { return m_Rapporte; }
    BYTE* GetDateiZustand() { return m_DateiZustand.data(); }
    const CPoint& GetUrsprung() const { return m_Ursprung; }
    void SetUrsprung(const CPoint& ursprung) { m_Ursprung = ursprung; }
    BOOL IsBearbeitet() const { return m_bBearbeitet; }
    COLORREF GetZeichenlinienFarbe() const { return m_ZeichenlinienFarbe; }
    void SetZeichenlinienFarbe(COLORREF farbe) { m_ZeichenlinienFarbe = farbe; }
    const CString& GetZielDatei() const { return m_ZielDatei; }
    int GetZielSlot() const { return m_nZielSlot; }
    void SetZielDatei(const CString& pfad, int slot);
    void ResetZielDatei();
    // A file of this document, deleted with it.
    void SetTempDatei(const CString& pfad) { m_TempDatei = pfad; }
    // TRUE when the folder exists or could be made.
    static BOOL LegeOrdnerAn(const char* pfad);

    const CObList* GetBausteinListe() const override { return &m_Bausteine; }
    const CObList* GetStichfolge() const override { return &m_Stichfolge; }
    // 2 with an initial machine state, 1 for a machine with head selection, else 0.
    int GetMaschinenArt() const override;
    int GetStartWahl() const override;
    CFloatVect GetStartPunkt() const override;
    int GetEndWahl() const override;
    CFloatVect GetEndPunkt() const override;

    BOOL IsKopfSelektiert(WORD key) const;
    int GetErsterKopf(WORD key) const;
    BOOL IsTextfunktion(WORD nummer) const;
    BOOL IsRapport(WORD nummer) const;
    BOOL HasLetterBit5() const;
    // The guide lines of the program profile ("Helplines").
    void LadeHilfslinien();
    BOOL AddMarkierungspunkt(const CPoint& punkt);
    int RemoveLetztenMarkierungspunkt();
    // Makes the point the design's zero point.
    void VerschiebeNullpunkt(const CPoint& offset);
    // Moves the drawing area over content that left it.
    void ZentriereZeichenflaeche();
    // The text of a save status code; empty when there is nothing to report.
    CString GetSpeicherStatusText(int code) const;

    // Stitch order (EditDocStichfolge.cpp).
    BOOL RemoveLeereDatenbausteine();
    void RemoveLeereZeichenlinien();
    BOOL JoinAll();
    // Moves the edit context through the stitch order; direction 1 forward.
    // 0 nothing to move to, 1 moved, 2 stopped at a stop.
    int StepStitches(CEingabeKontext* context, int direction);

    // The design check and the check for VOMAG machines
    // (EditDocPruefung.cpp). Each walks the stitch order, keeps the stitch
    // numbers of the errors it found in stitch order, one per error, and
    // returns their number; F5 and Shift+F5 visit them.
    struct VomagWerte {
        int rapportzahl = 5;      // fewest stitches between two repeat jumps
        int schnellNachAus = 2;   // fewest stitches from needle off to fast run on
        int schnellNachEin = 2;   // fewest stitches from needle on to fast run on
    };
    int PruefeMuster();
    int PruefeVomag(const VomagWerte& werte);
    int GetFehlerAnzahl() const { return int(m_Fehler.size()); }
    // The stitch number of the first error after (vorwaerts) or before the
    // stitch number; 0 when there is none.
    int GetFehlerStich(int stich, bool vorwaerts) const;
    // Clears the stitch order and collects it from the block tree: first the
    // blocks numbered 0, 1, 2 ... without gap, then the rest by number.
    void BaueStichfolgeNeu();

    // Start and end computation (EditDocStartEndeBerechnung.cpp).
    CPoint BerechneStartpunkt();
    CPoint BerechneEndpunkt();
    CPoint GetStartweg() const;
    CPoint GetEndweg() const;
    void AktualisiereStartEnde();
    const CPoint& GetStartpunktCache() const { return m_StartPunkt; }
    const CPoint& GetEndpunktCache() const { return m_EndPunkt; }
    const CRect& GetMusterRechteck() const { return m_MusterRechteck; }

private:
    void SendeBereich(const CPoint& punkt);
    int StepBloecke(CEingabeKontext* context, bool vorwaerts);
    int StepZuStichnummer(CEingabeKontext* context);
    int StepObjekte(CEingabeKontext* context, bool vorwaerts);
    CRect BerechneMusterRechteck();
    CDatenBaustein* ErsterStichBlock(bool letzter) const;
    int GetStartEndModus(bool ende) const;
    // The first (last) stitch of the stitch order as rule 0 sees it.
    CPoint RegelBlockPunkt(bool ende) const;

    CPoint m_Ursprung{-kZeichenflaecheBreite / 2, kZeichenflaecheHoehe / 2};
    CPoint m_StartPunkt;
    CPoint m_EndPunkt;
    CRect m_MusterRechteck{0, 0, 0, 0};
    BOOL m_bBearbeitet = FALSE;
    std::array<BYTE, kDateiZustandGroesse> m_DateiZustand{};
    CString m_ZielDatei;
    int m_nZielSlot = -1;
    CString m_TempDatei;
    CBausteinList m_Bausteine;
    CBausteinList m_Stichfolge;
    CBausteinList m_VorlagenBilder;
    CBausteinList m_Zeichenlinien;
    std::vector<int> m_HorHilfslinien;
    std::vector<int> m_VerHilfslinien;
    std::vector<MarkierungsPunkt> m_Markierungspunkte;
    std::vector<TextfunktionEintrag> m_Textfunktionen;
    std::vector<RapportEintrag> m_Rapporte;
    COLORREF m_ZeichenlinienFarbe = LeseZeichenlinienFarbe();
    static COLORREF LeseZeichenlinienFarbe();

public:
private:
    // Template designs of kinds 1 and 3 compute their letters' stitches
    // before they are written, with the please-wait window shown.
    void BerechneSchablonenBuchstaben();

    // --- sequin steps
    // Whether the stitch data holds sequin functions of either device.
    bool IsMitPailletten() const;
    CSize HoleGroesse(int art, bool aussen);
    CSize SpeichereFehlendeGroesse(int art, bool aussen);
    BYTE LochAbstandByte(int art) const;
    COLORREF GetPaillettenFarbe(int art) const;
    void SetPaillettenFarbe(int art, COLORREF farbe);

    // Header blocks, zero after construction.
    std::array<BYTE, kKopfGGroesse> m_KopfG{};
    std::array<BYTE, kKopfKlGroesse> m_KopfKl{};
    std::array<BYTE, kKopfMaGroesse> m_KopfMa{};
    std::array<BYTE, kKopfFarbeGroesse> m_KopfFarbe{};
    std::array<BYTE, kKopfFarbeExGroesse> m_KopfFarbeEx{};
    std::array<BYTE, kSchablonenBlockGroesse> m_Schablonenblock{};
    CMaschinenZustand m_Anfangszustand;
    std::vector<int> m_Fehler;  // stitch numbers of the last check's errors, ascending
    BYTE m_bMitStichdaten = 0;

public:
    // --- undo history and design views
    CUndoManager& GetUndoManager() { return m_UndoManager; }
    // The document's first view when it is a design view (CVuqView), else null.
    CVuqView* GetVuqView() const;

private:
    CUndoManager m_UndoManager;

public:
    // --- the start-and-end dialog before saving
    // TRUE at once while "Save ShowNever" is set; FALSE when the dialog is
    // cancelled; a change goes through the undo manager when the document
    // has a design view, else straight into the template block.
    BOOL BearbeiteStartEnde();
    // Forgets the process-wide "Save ShowNever" value (tests, a changed setting).
    static void VergissStartEndeNieZeigen();
    // "Save ShowNever", read once and kept for the process; the setter
    // writes the cache and the profile (the start-and-end dialog's setting).
    static BOOL IsStartEndeNieZeigen();
    static void SetStartEndeNieZeigen(BOOL nieZeigen);
    // --- design file: stitch section, archive section, trailer; open and save -----------
public:
    // Layout of the design files written here; a file of a later layout is refused.
    static constexpr WORD kDateiLayout = 1;
    static constexpr int kDateiTrailerGroesse = 16;
    // Why a design file could not be read or written.
    enum DateiFehler : int {
        kDateiOk = 0,
        kDateiNichtLesbar = 1,
        kDateiZuKurz = 2,
        kDateiKeineDesignDatei = 3,
        kDateiPruefsumme = 4,
        kDateiBeschaedigt = 5,
        kDateiLayoutNeuer = 6,
        kDateiNichtSchreibbar = 7,
    };
    // Reads a design file into a fresh document; this one changes only when
    // the whole file was read. FALSE (with a message) otherwise.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Brings calculation and statistics up to date and writes the whole file
    // under a temporary name put in the target's place; on failure the old
    // file stays, the design stays modified and the error is shown.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    // The archive section (storing and, into a fresh document, loading).
    void Serialize(CArchive& ar) override;
    // A modified design asks whether to save it, its window brought to the
    // front first and named in the question: Yes saves (FALSE when that
    // fails), No drops the changes, Cancel answers FALSE.
    BOOL SaveModified() override;
    // While another open design has the same title (two new designs are
    // both "0.00"), the design's window is numbered as a further window of
    // one design is ("0.00:2"), so that captions and questions tell them
    // apart; the title itself stays.
    void UpdateFrameCounts() override;
    void OnCloseDocument() override;
    // The name the design's window shows: the title, with the window's
    // number when it has one.
    CString GetFensterName();
    // Makes the design's first window the active one, on top of the others.
    void ZeigeFenster();
    // Saves under the document's path, else the last save target, and
    // remembers it as the last target with slot n; FALSE without either.
    virtual BOOL SpeichereMuster(int n);
    // "Speichern": under the document's path; a new design asks for one.
    BOOL SpeichereDatei();
    // Command ids of the file menu that the document answers.
    static constexpr UINT kBefehlSpeichern = 32771;
    static constexpr UINT kBefehlSpeichernUnter = 32772;
    // Writes the design's machine stitch file into the current ring-buffer
    // slot or machine folder through the machine link; FALSE with a save status code when the design is empty,
    // there is no machine link or the target refuses (nothing changed then).
    BOOL SpeichereInRingpuffer(int& status);
    // The name a design is sent to the machine under: its file title, else
    // its document title.
    CString GetMaschinenName() const;
    BOOL PruefeUndSpeichere(int n, int& status);
    // Appends the blocks of a design file to this design (the imported data
    // blocks sewn after the design's) and their serial ids to `ids`; FALSE
    // (with a message, the design unchanged) when the file cannot be read.
    BOOL ImportiereMuster(const char* pfad, CDWordArray& ids);
    // The text of a save status code; codes 4098 to 4101 quote the ring
    // buffer's path.
    CString GetSpeicherStatusText(int code, const CString& ringpufferPfad) const;
    // The whole file: stitch section, archive section, trailer.
    DateiFehler SchreibeDesignBytes(std::vector<BYTE>& bytes);
    // Reads the whole file into this document, which must be fresh.
    DateiFehler LeseDesignBytes(const std::vector<BYTE>& bytes);
    static CString GetDateiFehlerText(DateiFehler fehler, const char* pfad);
    DateiFehler GetLetzterDateiFehler() const { return m_nDateiFehler; }
    // The stitch section's records: the leading header, the start move, the
    // data blocks in stitch order, the end move, the end record.
    void BaueDateiStichdaten(CDatenArray& daten);
    // The content offset of each template cell.
    CFloatVectArray& GetZellenVersaetze() { return m_ZellenVersaetze; }
    // The frame block of a template design; the document owns it.
    CBaustein* GetSchablonenRahmen() const { return m_pSchablonenRahmen; }
    void SetSchablonenRahmen(CBaustein* rahmen);

    // --- printing and new versions (EditDocDrucken.cpp, EditDocNeueVersion.cpp)
    static constexpr UINT kBefehlDrucken = 32774;
    static constexpr UINT kBefehlNeueVersion = 32793;
    static constexpr UINT kBefehlMusterkopf = 32795;
    // The path of the next version of a design file: the name with "_" and
    // the number one above the one it ends in (1 when it ends in none),
    // counted on past names already taken; its extension is kept.
    static CString NaechsteVersion(const CString& pfad);

    // --- stencils, frames and the design colours (EditDocStencil.cpp, EditDocMusterfarben.cpp)
    static constexpr UINT kBefehlMusterfarben = 33401;
    static constexpr UINT kBefehlStencilSpeichern = 33402;
    static constexpr UINT kBefehlRahmenSpeichern = 33403;
    static constexpr UINT kBefehlStencilOeffnen = 33404;
    // Opens the stencil file of that name in the stencil folder into the
    // document (an empty name: an empty stencil 400 x 400). FALSE, with a
    // message and the document unchanged, when the name is not a plain file
    // name or the file cannot be read whole.
    BOOL LadeStencil(const CString& name);
    // Opens the frame of the library (its last path component names it
    // under the frame data folder) as the document's drawing line.
    BOOL LadeRahmen(const CString& bibliothekPfad, const CString& name);
    // Puts a printer standard table that the colour command left aside back
    // in place; the program calls it when it starts.
    static void StelleDruckerfarbenWiederHer();
    BOOL IsStencilSpeicherbar() const;
    BOOL IsRahmenSpeicherbar() const;
    // "Musterfarben einstellen": the colour dialog on the design's colours.
    void OnMusterfarben();
    void OnStencilSpeichern();
    void OnRahmenSpeichern();
    // The file-open dialog of the stencil folder, then LadeStencil.
    void OnStencilOeffnen();

protected:
    // "&Speichern" (SpeichereDatei) and "Speichern &unter..." (asks for the
    // path, then saves there and takes it as the document's).
    void OnDateiSpeichern();
    void OnDateiSpeichernUnter();
    // "&Drucken": the print dialog, then the design's page (MusterDruck);
    // where no printer exists the dialog offers a PDF beside the design.
    void OnDrucken();
    void OnUpdateDrucken(CCmdUI* pCmdUI);
    // "Neue &Version": saves the design as its next version and goes on in
    // that file; the file before stays as it was. A design without a file
    // asks for a name as "Speichern unter" does.
    void OnNeueVersion();
    // "Muster&kopf": the design header dialog (MusterkopfDialog.h).
    void OnMusterkopf();
    void OnUpdateStencilSpeichern(CCmdUI* pCmdUI);
    void OnUpdateRahmenSpeichern(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void SerialisiereAnfangszustand(CArchive& ar);
    void SerialisiereEintraege(CArchive& ar);
    void SerialisiereFelder(CArchive& ar);
    void LeseBausteinListen(CArchive& ar);
    void TauscheDateiInhalt(CEdit_Doc& andere);
    // The file read into a new document; none (with a message) when it fails.
    std::unique_ptr<CEdit_Doc> LeseFrischesDokument(const char* pfad);
    void NachDemLesen();
    // Places the macro and stencil files the file read carried.
    void PlatziereDateien();
    void SetzeDateiTitel(const char* pfad);
public:
    // The file name without folder and extension.
    static CString DateiTitel(const char* pfad);
    // The design's name as the user knows it: its file's title, a new
    // design's document title.
    // A new design's title ("0.00") is no file name: its dot begins no extension.
    CString GetAnzeigeName() const { return GetPathName().IsEmpty() ? GetTitle() : DateiTitel(GetPathName()); }
private:
    void LoescheSchablonenRahmen();

    CFloatVectArray m_ZellenVersaetze;
    CBaustein* m_pSchablonenRahmen = nullptr;
    DateiFehler m_nDateiFehler = kDateiOk;
    // The macro and stencil sections of the file being read, placed only
    // once the whole file was read.
    std::vector<BYTE> m_GeleseneMakros;
    std::vector<BYTE> m_GeleseneStencils;
    // --- end of design file ----------------------------------------------------------------
public:
    // --- template layout: cells, text fields, content offsets, drawing ------------------
    // The text-field queries answer the text layout of the template view
    // (ITextSchablone).
    // The help lines of the design (the drawing-line list) for the text blocks' links.
    const CBausteinList* GetHilfslinienListe() const override { return &m_Zeichenlinien; }
    BOOL IsSchablonenDesign() const { return GetSchablonenArt() != 0; }
    CString GetSchablonenName() const;
    int GetFeldAnzahl() const;
    int GetSpalten() const;
    int GetZeilen() const;
    // Column pitch: cell width + 100 for kind 3, else + column gap; row
    // pitch: cell height + 100 for kinds 1 and 3, else + row gap.
    int GetSpaltenRaster() const;
    int GetZeilenRaster() const;
    // Kinds 1 and 3: columns and rows for the width-to-height ratio.
    void SetzeRaster(double verhaeltnis);
    int GetZellenIndex(CBaustein* block);
    int GetSchablonenIndex(CBaustein* block) override;
    // Empty beyond the cell count; else (0, -height) - (width, 0) moved to
    // the cell's place.
    CRect GetZellenRechteck(int zelle) const;
    int GetZelleBeiPunkt(const CPoint& punkt) const;
    CRect GetFeldRechteck(int zelle, int feld) const;
    CRect GetTextFieldRect(CBaustein* block, int feld) override;
    BOOL IsTextFieldCentred(int feld) const override;
    CString GetFieldFontName(int feld) const override;
    double GetAlternativeLimit(int feld) const override;
    CString GetAlternativeFontName(int feld) const override;
    CPoint GetFeldPunkt(int feld, int ausrichtung) const override;
    BOOL IsSchablonenFeldText(int feld) const;
    void FitTextToSchablonenFeld(int zelle, int feld, CTextBaustein* text);
    void SetZellenVersatz(int zelle, const CFloatVect& versatz);
    CFloatVect GetZellenVersatz(int zelle) const;
    void BerechneZellenVersaetze();
    int GetGesamtStichzahl();
    // Draws every cell's content and the frame block in each cell; the
    // frame block itself stays where it is.
    void ZeichneSchablone(CDC* dc, CDarstellungsKontext* kontext);

private:
    const SchablonenFeld* SchablonenFeldAn(int feld) const;
    // --- end of template layout ---------------------------------------------------------

public:
    // --- the template page of the template view ------------------------------------------
    // The page extent: the union of all cell rectangles; without cells the
    // extent of the design's blocks (empty for no block).
    CRect GetGesamtRect() const;
    // The rectangle of the cell whose top-level block holds the block;
    // empty when none does.
    CRect GetFeldRectOf(CBaustein* block) const;
    // The text lines of a cell: those of all its text fields, at least 1.
    int GetZeilenProZelle() const;
    // --- end of the template page ---------------------------------------------------------
};
