#pragma once
// The document of one embroidery design or template design. It holds the
// header blocks that travel with the design and with the machine files, the
// initial machine state, the sequin and start/end settings, and writes the
// machine stitch file. Byte blocks keep their fixed layouts; multi-byte
// values in them are little-endian.

#include <array>
#include <memory>

#include "document/schablone/SchablonenPara.h"
#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "model/darstellung/KopfSelektion.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "platform/ui/docview/Document.h"

class CArchive;
class CDWordArray;
class CDatenArray;
class CMaschinenDatei;
class CPalette;
class CStringList;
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

class CEdit_Doc : public CDocument, public CDesignInfo {
    DECLARE_DYNCREATE(CEdit_Doc)

public:
    // Sizes of the header blocks.
    static constexpr int kKopfGGroesse = 52;
    static constexpr int kKopfKlGroesse = 800;
    static constexpr int kKopfMaGroesse = 24;
    static constexpr int kKopfFarbeGroesse = 2114;
    static constexpr int kKopfFarbeExGroesse = 7872;
    static constexpr int kSchablonenBlockGroesse = 1154;

    CEdit_Doc();
    ~CEdit_Doc() override;

    // --- the design interface -----------------------------------------------------------
    WORD GetFileVersion() const override;
    BOOL IsSticheGespeichert() const override { return IsMitStichdaten() != 0 ? TRUE : FALSE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return m_Anfangszustand; }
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
    static constexpr int kZweiterMaschinenblockGroesse = 46;
    static constexpr int kKurzblockGroesse = 2;
    static constexpr int kZusatzblockGroesse = 434;
    static constexpr int kSchablonenBlockKurz = 28;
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

    // The header blocks as one section, in both directions; archive errors
    // raise. Sizes differing from the blocks' are tolerated.
    virtual void SerializeKopf(CArchive& ar);
    // One block as u16 length and its bytes; loading fills `groesse` bytes
    // (zero past what was stored) and skips a surplus. Loading: TRUE when
    // the stored length is not 0.
    static BOOL SerialisiereBlock(CArchive& ar, BYTE* puffer, int groesse);
    // The defaults a cleared design's header blocks take; the template block
    // stays. The minimum stitch length comes from the profile once per process.
    void SetzeKopfVorgaben();
    static void VergissMinimalerStich();
    const CKopfSelektionArray* GetKopfSelektionen() const override { return &m_KopfSelektionen; }
    CKopfSelektionArray& GetKopfSelektionen() { return m_KopfSelektionen; }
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
    void SetSchablone(const CSchablonenPara& schablone);
    void SetSchablonenArt(int art);
    int GetSchablonenArt() const;
    // Where the template origin of a template design puts the drawing area.
    CPoint GetSchablonenUrsprung() const { return m_SchablonenUrsprung; }

    void SetModifiedFlag(BOOL bModified = TRUE) override;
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
    CPoint m_SchablonenUrsprung;
    CKopfSelektionArray m_KopfSelektionen;
    std::array<COLORREF, kFarbtabelleGroesse> m_Farbtabelle{};
    bool m_bNadelCacheGueltig = false;
    std::array<BYTE, kNadelnMax + 1> m_NadelBenutzt{};
    // --- end of header section, template descriptor and colours --------------------------

private:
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
    BYTE m_bMitStichdaten = 0;
};
