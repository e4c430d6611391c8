#pragma once
// The letter block: one character of lettering in a design. A data block
// whose objects are never drawn by hand but rebuilt from a glyph of a
// lettering font (stitch data) or of a stitch alphabet (contours with stitch
// layers), sized, slanted, rotated and placed by its lettering values.
//
// Invariants: the letter owns its stitch data, both contour lists, the
// second glyph part and its parameter set; the owner is a back pointer. The
// placement values (offsets, transform values, frame) are derived from the
// lettering values and the glyph by UpdatePlacement and stored so that a
// loaded letter is placed without its font.

#include <memory>

#include "model/blocks/buchstabe/ZusatzGlyph.h"
#include "model/blocks/liste/BuchstabenAnschluss.h"
#include "model/blocks/liste/KopfAnpassung.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichdaten/DatenArray.h"
#include "parameters/ParaSatz.h"

class CLagenBuchstabe;
class CStichObject;
class COutlineObject;
class CListeKonturenMitLagen;
class CSchrift;
struct CTextParameter;

// Bits of m_nLetterFlags.
enum BuchstabeFlag : BYTE {
    kBuchstabeRand = 0x01,           // an alphabet letter stitched as a border
    kBuchstabeZweitRolle = 0x02,     // the letter itself is the second letter
    kBuchstabeZweitFuellung = 0x04,  // second letter: fill of the second list
    kBuchstabeZweitUmriss = 0x08,    // second letter: outline of the first list
};

// Bits of m_nEndFlags (those of CDatenBaustein::UpdateEndFunctions).
enum BuchstabeEndFlag : WORD {
    kBuchstabeEndeStop = 0x01,
    kBuchstabeEndeFunktion5 = 0x02,
};

// The edit states of the objects (GetStitchEditState, GetCoordEditState).
enum BuchstabeEditZustand : short {
    kEditUnveraendert = 0,
    kEditVeraendert = 1,
    kEditBehalten = 2,  // the user chose to keep the edits
};

// The scale and correction values of a glyph's size (CalcGlyphScale).
struct GlyphSkala {
    double sx = 100.0;  // horizontal scale in percent, times l
    double sy = 100.0;  // vertical scale in percent, times l
    double t = 1.0;     // thickening
    double l = 1.0;     // compensation of the thickening
};

// The factors a glyph's curve points are corrected with: the glyph scale
// pair as factors, the thickening, the ratio of the font's value A and the
// running and satin distances of the parameter set.
struct GlyphFaktoren {
    double sx = 1.0;
    double sy = 1.0;
    double verdickung = 1.0;
    double verhaeltnis = 1.0;
    double runAbstand = 0.0;
    double satinAbstand = 0.0;
};
// The ratio of a font whose value A is 0.
constexpr double kVerhaeltnisOhneWertA = 1.3;
// The correction factor of a curve control offset (glyph units) for the
// distance: ratio x thickening - distance / scaled length, at least 0.2; 0
// for a zero offset.
double KurvenFaktor(const GlyphFaktoren& factors, CFloatVect offset, double distance);

class CBuchstabe : public CDatenBaustein, public IBuchstabenAnschluss, public IKopfAnpassung {
    DECLARE_SERIAL(CBuchstabe)

public:
    // ---- construction and copy (Buchstabe.cpp) -----------------------------
    CBuchstabe();
    ~CBuchstabe() override;
    // The data block's copy, then every field but the loaded flag.
    void CopyFrom(const CBuchstabe& source);
    using CDatenBaustein::CopyFrom;
    CBaustein* Clone() const override;
    // A clone marked as the second letter of a pair, rebuilt.
    CBuchstabe* CloneAsPartner() const;
    void SetOwner(CBaustein* owner) { m_pOwner = owner; }
    CBaustein* GetOwner() const { return m_pOwner; }
    // The letter the owner pairs with this one; null without an owner (the
    // owner's lookup belongs to the text block) or in the second-letter role.
    CBuchstabe* GetPartner() const;
    const CString& GetFontName() const { return m_sFontName; }

    // ---- font kind predicates ----------------------------------------------
    bool IsVFont() const;
    bool IsSFont() const;
    bool IsPFont() const;
    bool IsParaFontKind() const;
    bool IsOFont() const;
    bool IsAlphabetKind() const;
    bool IsRFont() const;
    bool IsSpace() const { return m_nCharCode == 32; }

    // ---- block interface ---------------------------------------------------
    void Serialize(CArchive& ar) override;
    void GetFrame(CTransformFrame& frame, int which) const override;
    void GetText(CString& text) const override;
    void ResetTransform() override {}
    void CollectDataBlocks(CObList& list) override;
    bool TestLetterFlags() const override;
    bool IsCalculated(CEingabeKontext* context) const override;
    short GetTyp() const override;
    bool TestLetterBit5() const override;
    bool Calculate(CEingabeKontext* context) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;
    int GetTieOffLimit() const override { return m_nVerstickGrenze; }
    int GetTrimLimit() const override { return m_nFadenschneidGrenze; }
    int UpdateEndFunctions(int flags) override;
    // ---- head needle objects and drawing (BuchstabeKopf.cpp) ---------------
    // The head's needle object (a colour marker in colour-code mode, else a
    // needle change) and needle status brought up to the state before the
    // letter; whether the head changed.
    bool AdjustHeadFunctions(const CMaschinenZustand& state) override;
    int* WriteStitchData2(CDatenArray* target, int* counter, CEingabeKontext* context) override;
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    int GetOwnNeedle() const override { return m_nNeedle; }
    DWORD GetOwnDrawFlags(DWORD flags) const override;
    DWORD GetHandedBackFlags() const override;
    // The drawing context's flag word for this letter.
    DWORD DrawFlags(DWORD flags) const;
    // In colour-code mode the head's colour marker from the code before to
    // the letter's; the marker left at the head, or null.
    CDataObject* AdjustHeadColourMarker(const CMaschinenZustand& state, bool& changed);
    bool SetNumber(short number) override;

    // ---- glyph building (BuchstabeAufbau.cpp) ------------------------------
    // Builds the objects anew from the glyph and places them; 1.
    int Rebuild();
    // Appends the objects of glyph stitch data from a start point (glyph
    // units).
    void BuildFromStitchData(const CDatenArray& data, CFloatVect start);
    // Appends the objects of an alphabet glyph.
    void BuildFromAlphabet();
    // Takes over an alphabet letter; 0 when it is missing or has another
    // code.
    int SetAlphabetGlyph(const CLagenBuchstabe* letter);
    // Closes the element being built (a satin re-anchored at its first rail
    // point, stitch-edit state 0) and appends it; the pointer is cleared.
    void FinishElement(CDataObject** element, CFloatVect endPoint, bool finish, bool setEnd);
    GlyphFaktoren CalcGlyphFactors() const;
    // The block list's letter interface: the end flags, and the join with
    // the letters before it (connection mode, rebuild).
    bool GetStop() const override { return (m_nEndFlags & kBuchstabeEndeStop) != 0; }
    bool GetTrim() const override { return (m_nEndFlags & kBuchstabeEndeFunktion5) != 0; }
    bool JoinWithPrevious(CBausteinList& list, bool flag) override;
    using CDatenBaustein::JoinWithPrevious;
    // The first complex fill starts (the last one ends) at the glyph's entry
    // (exit) point in the design, recalculated; nothing for a space or when
    // the first (last) stitch object is no complex fill.
    void AdjustEntry() override;
    void AdjustExit() override;

    // ---- glyph size and placement (BuchstabePlatzierung.cpp) ---------------
    // Glyph height in size units; its divisor is the reference height of
    // the size mode (a zero one counts as the range itself).
    double GetGlyphHeight() const;
    double GetZusatzGlyphHeight() const;
    // The scale pair of the glyph with thickening and compensation; a zero
    // height or compensation divisor leaves that factor at 1.
    GlyphSkala CalcGlyphScale() const;
    GlyphSkala CalcZusatzGlyphScale() const;
    // Offsets, transform values and frame from the lettering values; an
    // owner of kind 1 or 2 becomes the owner.
    void UpdatePlacement(CBaustein* owner = nullptr);
    CFloatVect CalcPlacementOffset(bool withSpacing) const;
    CFloatVect CalcAdvanceOffset(bool withSpacing) const;
    CFloatVect GetPlacementPoint(bool withSpacing) const;
    CFloatVect GetPlacementPointAlt(bool withSpacing) const;
    CFloatVect GetAdvancePoint() const;
    CFloatVect GetBaselinePoint() const;
    CFloatVect GetLineOrigin(bool withSpacing) const;
    CFloatVect GetLineOriginFor(int lineSpacing, int size) const;
    int GetAdvanceWidth() const;
    int GetSpacingWidth() const;
    int GetBearingLeftWidth() const;
    int GetBearingRightWidth() const;
    CRect GetOwnerRect() const;
    CRect GetLineRect() const;
    // Moves the letter so that its start point (layout mode 4: its baseline
    // point) lies on the point; the reference point stays.
    void PlaceAt(const CFloatVect& point, bool withSpacing);
    void MoveFrameBy(const CFloatVect& offset);
    void PlaceInLine(const CTransform2D& line, const CFloatVect& target, const CFloatVect& base,
                     bool withObjects);
    void PlaceOnPath(const CFloatVect& point, float distance, float shift, float angle);
    void ScaleBy(double f, double g, double c);
    // 0 when both factors are unchanged or confirm refuses.
    int SetScale(float x, float y, bool confirm);
    // The pair values onto the partner; the partner or null.
    CBuchstabe* SyncPartner();
    // True when the change must not be made: asks 2280 and 2281 about edits
    // made by hand (only once the letter is calculated).
    bool ConfirmOverwriteEdits(bool flag);
    // The line an alphabet letter's entry and exit go onto in connection
    // modes 2 to 12; false for other modes.
    bool GetConnectLine(int mode, CFloatVect& a, CFloatVect& b) const;
    // The connection mode applied (only alphabet letters, only once after
    // loading unless forced); whether the loaded flag was clear.
    bool ApplyConnectMode(CObList* ownerList, bool force);

    // ---- lettering parameters (BuchstabeParameter.cpp) ---------------------
    int ApplyTextParams(const CTextParameter& params, WORD code, bool partner);
    int ReapplyTextParams(const CTextParameter& params);
    void WriteTextParams(CTextParameter& params) const;
    int ApplyDefinedTextParams(CTextParameter& params);
    // The partner a pair mode asks for: a copy of the letter in the second
    // role with the record's second parameter set, put right after the
    // letter in its line and in the record's letter list; null (nothing
    // made) for a letter that stands in no line of its text.
    CBuchstabe* MachePartner(const CTextParameter& params);
    // In the record's template design whose stitch order begins with this
    // letter, the design's starting needle follows the letter's needle.
    void NadelInsSchablonenDokument(const CTextParameter& params) const;
    int SetFont(const CSchrift& font);
    // Writes the letter's objects back into the font as its glyph, in glyph
    // units (the placement undone); the font is first switched to the
    // letter's font when it is another. 0 when the font does not take it.
    int StoreGlyphInFont(CSchrift& font);
    void SetParaSatz(const CParaSatz& set);
    void CopyParaSatzTo(CParaSatz& set) const { set = m_ParaSatz; }
    const CParaSatz& GetParaSatz() const { return m_ParaSatz; }

    int GetGroesse() const { return m_nGroesse; }
    int SetGroesse(int value);
    int GetNeedle() const { return m_nNeedle; }
    int SetNeedle(int value);
    int GetBreite() const { return m_nBreite; }
    int SetBreite(int value);
    // VFont letters: success with the thickening; others no value.
    bool GetVerdickung(int& value) const;
    int SetVerdickung(int value);
    bool GetPullThickening(int& value) const;
    int GetZeichenAbstand() const { return m_nZeichenAbstand; }
    int SetZeichenAbstand(int value);
    int GetLeerzeichenBreite() const { return m_nLeerzeichenBreite; }
    int SetLeerzeichenBreite(int value);
    int GetZeilenAbstand() const { return m_nZeilenAbstand; }
    int SetZeilenAbstand(int value);
    int GetSpaltenAbstand() const { return m_nSpaltenAbstand; }
    int SetSpaltenAbstand(int value);
    int GetKursiv() const { return m_nKursiv; }
    int SetKursiv(int value);
    int GetDrehwinkel() const { return m_nDrehwinkel; }
    int SetDrehwinkel(int value);
    int GetStichlage() const { return m_nStichlage; }
    int SetStichlage(int value);
    int GetStichdichte() const { return m_ParaSatz.m_Stichdichte; }
    int SetStichdichte(int value);
    int GetUnterlegerDichte() const { return m_ParaSatz.m_UnterlegerDichte; }
    int SetUnterlegerDichte(int value);
    bool HasUnterleger() const;
    bool HasKonturUnterleger() const { return m_ParaSatz.HasKonturUnterleger(); }
    int SetKonturUnterleger(bool on);
    bool HasZickzackUnterleger() const { return m_ParaSatz.HasZickzackUnterleger(); }
    int SetZickzackUnterleger(bool on);
    bool GetRandFlag() const;
    int GetLetterFlagBits() const;
    int SetLetterFlags(int value, int mask);
    int GetLetterFlags() const { return m_nLetterFlags; }
    int GetParaBreite() const { return m_ParaSatz.GetBreite(); }
    int SetParaBreite(int value);
    int GetRunLaenge() const { return m_ParaSatz.GetRunLaenge(); }
    int SetRunLaenge(int value);
    bool IsPartner() const { return m_bPartner != 0; }
    int GetPartnerMode() const;
    bool IsPlainPartner() const;
    int GetConnectMode() const { return m_nConnectMode; }
    int SetConnectMode(int value);
    int GetLayoutMode() const { return m_nLayoutMode; }
    int SetLayoutMode(int value);
    int GetRunMax() const { return m_ParaSatz.GetRunMax(); }
    int SetRunMax(int value);
    int GetRunVerkuerzung() const { return m_ParaSatz.GetRunVerkuerzung(); }
    int SetRunVerkuerzung(int value);
    int SetVerstickGrenze(int value);
    int SetFadenschneidGrenze(int value);
    bool GetEndFlag0() const { return (m_nEndFlags & kBuchstabeEndeStop) != 0; }
    int SetEndFlag0(bool on);
    bool GetEndFlag1() const { return (m_nEndFlags & kBuchstabeEndeFunktion5) != 0; }
    int SetEndFlag1(bool on);
    int GetTeilung() const { return m_ParaSatz.m_Teilung; }
    int SetTeilung(int value);
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }

    // ---- plain access for the font, the text layout and the tests ---------
    WORD GetCharCode() const { return m_nCharCode; }
    WORD GetFontKind() const { return m_nFontKind; }
    bool IsLoaded() const { return m_bLoaded != 0; }
    const CDatenArray& GetStitchData() const { return m_StitchData; }
    const CListeKonturenMitLagen* GetKonturen() const { return m_pKonturen; }
    const CListeKonturenMitLagen* GetKonturen2() const { return m_pKonturen2; }
    CZusatzGlyph* GetZusatzGlyph() const { return m_pZusatzGlyph; }
    const CTransformFrame& GetLetterFrame() const { return m_LetterFrame; }
    const CRect& GetLetterRect() const { return m_LetterRect; }
    float GetOffsetLeft() const { return m_fOffsetLeft; }
    float GetOffsetRight() const { return m_fOffsetRight; }
    float GetOffsetBaseline() const { return m_fOffsetBaseline; }

    // ---- fields (the font fills the glyph part) ---------------------------
    CBaustein* m_pOwner = nullptr;  // not owned
    short m_PathPointX = 0;         // point on the path relative to the origin
    short m_PathPointY = 0;
    float m_fPathDistance = 0.0F;
    float m_fPathShift = 0.0F;
    float m_fPathAngle = 0.0F;  // radians
    BYTE m_bOnPath = 0;
    CDatenArray m_StitchData;
    CListeKonturenMitLagen* m_pKonturen = nullptr;   // owned
    CListeKonturenMitLagen* m_pKonturen2 = nullptr;  // owned
    CZusatzGlyph* m_pZusatzGlyph = nullptr;          // owned
    CString m_sFontName;
    WORD m_nNeedle = 1;
    float m_fOffsetLeft = 0.0F;
    float m_fOffsetRight = 0.0F;
    float m_fOffsetBaseline = 0.0F;
    CRect m_LetterRect;
    CTransformFrame m_LetterFrame;
    WORD m_nFontValueA = 100;
    WORD m_nFontValueB = 100;
    WORD m_nRefHeight2 = 100;
    WORD m_nRefHeight4 = 100;
    WORD m_nRefHeight1 = 0;
    float m_fAlphabetValue = 5.0F;
    WORD m_nFontKind = 0;
    WORD m_nCharCode = 0;
    WORD m_nGroesse = 300;
    WORD m_nBreite = 100;
    WORD m_nVerdickung = 100;
    short m_nZeichenAbstand = 0;
    WORD m_nLeerzeichenBreite = 50;
    short m_nZeilenAbstand = 0;
    WORD m_nSpaltenAbstand = 100;
    short m_nKursiv = 0;
    short m_nDrehwinkel = 0;
    short m_nStichlage = 45;
    WORD m_nLayoutMode = 1;
    BYTE m_nLetterFlags = 1;
    BYTE m_bPartner = 0;
    BYTE m_nConnectMode = 0;
    BYTE m_bLoaded = 0;
    CParaSatz m_ParaSatz;
    short m_nVerstickGrenze = 0;
    short m_nFadenschneidGrenze = 0;
    WORD m_nEndFlags = 0;
    short m_GlyphMinX = 0;
    short m_GlyphMinY = 0;
    short m_GlyphMaxX = 0;
    short m_GlyphMaxY = 0;
    CFloatVect m_AlphaPoint1;
    CFloatVect m_AlphaPoint2;
    CFloatVect m_AlphaPoint3;
    CFloatVect m_AlphaPoint4;
    short m_nGlyphBottom = 0;
    short m_nGlyphTop = 0;
    short m_nSizeMode = 0;
    short m_nGlyphValue1 = 0;
    short m_nGlyphValue2 = 0;
    short m_nGlyphValue3 = 0;
    short m_nGlyphValue4 = 0;
    short m_nGlyphValue5 = 0;
    short m_nBearingLeft = 0;
    short m_nBearingRight = 0;
    DWORD m_nGlyphFlags = 0;
    short m_nExtraBelow = 0;
    short m_nExtraAbove = 0;
    float m_fScaleX = 1.0F;
    float m_fScaleY = 1.0F;

private:
    // ---- record steps (BuchstabeSerialize.cpp)
    WORD CountRecordWords() const;
    void StoreLetter(CArchive& ar);
    void LoadLetter(CArchive& ar);
    int UnderlayCode() const;
    void ApplyStoredSetValues(int density, int underlayDensity, int underlayCode, int runWord,
                              int division);
    // ---- rebuild steps (BuchstabeAufbau.cpp)
    // The glyph transform G and the placement P (G undone, then the block's
    // transform, or on a path the path's turn); true on a path, whose shift
    // then moves the placed objects onto the path point.
    bool GlyphTransforms(CTransform2D& g, CTransform2D& p, CFloatVect* pathShift = nullptr) const;
    CFloatVect GlyphPunktImDesign(CFloatVect point) const;
    // The placed objects, the end point and the design rectangle moved by
    // the path shift.
    void ShiftOntoPath(const CFloatVect& shift, CFloatVect& designMin, CFloatVect& designMax);
    // Every object through the glyph transform, then the placement; the
    // extra glyph part after its function-5 mark with its own scale.
    void TransformObjects(const CTransform2D& g, const CTransform2D& p, CFloatVect& letterMin,
                          CFloatVect& letterMax, CFloatVect& designMin, CFloatVect& designMax);
    CDataObject* LetztesObjekt() const;
    // Single stitches around the first stitch object after each function-5
    // mark, while the connection switch is on.
    void InsertConnectionStitches();
    void VerbindeNachMarke(POSITION at, CStichObject& object, CFloatVect from);
    // ---- alphabet glyphs (BuchstabeAlphabet.cpp)
    // A complex fill of a contour list at a position, with the parameter
    // set's special layer on its special-layer curves.
    COutlineObject* NeueFlaeche(const CParaSatz& set, const CListeKonturenMitLagen& list,
                                CFloatVect position) const;
    // The running line along every contour of the fill.
    CDataObject* UmrissLinie(COutlineObject& fill) const;
    // The fills' contours simplified by the three tolerances of the size.
    void CleanFillContours();
    // ---- placement steps
    // The placement transform without the owner's part.
    CTransform2D BuildPlacementTransform(const GlyphSkala& skala, double e) const;
    CTransform2D OwnerTransform() const;
    // On a path: G undone, the block's scales and slant with the letter's
    // rotation, then the path's turn; `shift` brings the letter's baseline
    // point onto the path point.
    CTransform2D PathTransform(const CTransform2D& g, double s1, double s2,
                               CFloatVect& shift) const;
    // Whether the owner lays its letters along a path, with its size and
    // width factors there; without an owner on a path 1 and 1.
    bool OwnerPlacesOnPath(double& s1, double& s2) const;
    // The frame of a letter its owner lays along a path: the letter's own
    // corners turned by the path angle and scaled by the owner's factors,
    // then moved onto the path point.
    void PathFrame(CTransformFrame& frame, int which, double s1, double s2) const;
    // Corners 0 and 1 the letter's start and end in writing direction, 2 and
    // 3 one letter size above them.
    void SizeFrame(CTransformFrame& frame) const;
    // R (rotation and slant of the letter, or only the slant), then the
    // scale factors, then the owner's transform.
    CTransform2D RotationTransform(bool withRotation) const;
    void PlaceZusatzGlyph();
    // ---- parameter steps
    // The setter pattern: confirm, store, place, rebuild, partner.
    template <class T>
    int SetLetterValue(T& field, int value, bool confirm, bool place, bool rebuild,
                       int (CBuchstabe::*partnerSetter)(int));
    void DeleteKonturen();

    friend class CSchrift;
};

// The German texts of the letter's questions (string ids of the program's
// module), entered by the program at start and by the tests.
enum BuchstabeText : UINT {
    kTextSticheUeberschreiben = 2280,
    kTextKoordinatenUeberschreiben = 2281,
};
void AddBuchstabeTexte();
