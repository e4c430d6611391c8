#pragma once
// The document of one embroidery design or template design. It holds the
// header blocks that travel with the design and with the machine files, the
// initial machine state, the sequin and start/end settings, and writes the
// machine stitch file. Byte blocks keep their fixed layouts; multi-byte
// values in them are little-endian.

#include <array>

#include "model/DesignInfo.h"
#include "model/MaschinenZustand.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "platform/ui/docview/Document.h"

class CDatenArray;
class CMaschinenDatei;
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
