#pragma once
// Lettering in a design. A text block (CTextBaustein) is a group whose
// children are text lines; a text line (CZeile) is a group whose children
// are letter blocks. A text block is laid out plainly (lines stacked, letters
// side by side), along a help line (kind 2) or bent into an envelope between
// two curves (kind 7).
//
// Invariants: the block owns its lines and a line its letters; a block on a
// help line is in that help line's attached list, and only then; both
// envelope curves are rebuilt from their point lists whenever a list with at
// least two points changes.

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/blocks/gruppe/Gruppe.h"

class CBuchstabe;
class CEingabeView;
class CHelplineBaustein;
class CTextController;
class ITextSchablone;
class CSchrift;

// Bits of the layout flags of a text on a help line.
enum TextLayoutFlag : WORD {
    kTextAnpassungMaske = 0x000F,  // fit mode (TextAnpassung)
    kTextAnkerStart = 0x0010,      // one-shot: the text starts at the middle
    kTextAnkerEnde = 0x0020,       // one-shot: the text ends at the middle
    kTextWinkelAlt = 0x0080,       // positions are still angles (old archive)
    kTextRueckwaerts = 0x0100,     // against the direction of the help line
    kTextAufrecht = 0x0200,        // letters stay upright
    kTextVertikalMaske = 0x0C00,   // vertical position, bits 10-11
    kTextVorgabeMaske = 0x0F0F,    // the bits kept as the user's defaults
};
constexpr int kTextVertikalShift = 10;

// Fit modes: which value a changed range adapts.
enum TextAnpassung : int {
    kAnpassungGroesse = 0,
    kAnpassungBreite = 1,
    kAnpassungAbstand = 2,
};

// Alignment codes of letters.
enum TextAusrichtung : int {
    kAusrichtungLinks = 1,
    kAusrichtungMitte = 2,
    kAusrichtungRechts = 3,
    kAusrichtungVertikal = 4,
};

// Handle codes of a text on a help line.
enum TextGriff : int {
    kTextGriffStart = 2,
    kTextGriffEnde = 3,
    kTextGriffMitte = 6,
    kTextGriffBuchstabe = 10,  // + the letter's 0-based running index
};

// Selection state of an envelope text with its envelope handles.
constexpr int kAuswahlHuelle = 3;

// Whether the block is a letter whose attached flag is set (a second part of
// the letter before it).
bool IsAttachedLetter(const CBaustein* block);

// Empties both lists, then reads the envelope of the name (its part after
// the last '.') from the section "ENVELOPE" + that part of the library file:
// the upper curve's points, then the lower curve's, in percent of the frame.
void LoadEnvelopePoints(const char* name, const char* library, CSFloatVectArray& first,
                        CSFloatVectArray& second);

class CZeile : public CGruppe {
    DECLARE_SERIAL(CZeile)

public:
    CZeile();
    ~CZeile() override;
    void CopyFrom(const CZeile& source);
    using CGruppe::CopyFrom;

    // ---- block interface ---------------------------------------------------
    // The group part, then a version word (written as 1, read only with a
    // nonzero format word and ignored).
    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    CBaustein* CloneWithId() const override;
    void GetText(CString& text) const override;
    int GetLetterCount() const override;
    bool IsBlank() const override;
    CFloatVect SetRefPoint(const CFloatVect& point) override;
    short GetTyp() const override { return kTypZeile; }
    bool Calculate(CEingabeKontext* context) override;
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;

    // ---- letters -----------------------------------------------------------
    CBaustein* GetNextLetter(const CBaustein* letter, bool skip) const;
    CBaustein* GetPrevLetter(const CBaustein* letter, bool skip) const;
    CBaustein* GetLastLetter(bool skip) const;
    CBaustein* GetLastChild() const;
    CBaustein* GetAttachedAfter(const CBaustein* letter) const;
    // 1-based among letters that are not attached; 0 for none, -1 when the
    // letter is no child.
    int GetLetterIndex(const CBaustein* letter) const;
    CBaustein* GetLetterAt(int n) const;
    void SetOwner(CBaustein* owner);
    bool HasLetterWith(bool askAlways) const;
    void GetCommonFontName(CString& name) const;
    bool ApplyFont(const CSchrift& font);
    // Unlinks and deletes every child that is not a letter, removing it from
    // the stitch order first.
    void RemoveForeignChildren(CBausteinList* stitchOrder);

    // ---- layout (TextZeileLayout.cpp) --------------------------------------
    void RecalcLineExtents();
    CRect GetCellRect();
    CRect GetLettersRect() const;
    void MoveContents(const CFloatVect& offset);
    CFloatVect InsertLetter(CBuchstabe* after, CBuchstabe* letter, CBuchstabe* attached);
    CFloatVect RemoveLetter(CBuchstabe* letter);
    void AppendLine(CZeile* other);
    const CRect& GetStoredCellRect() const { return m_CellRect; }

private:
    CRect m_CellRect;  // relative to the line's origin
};

class CTextBaustein : public CGruppe {
    DECLARE_SERIAL(CTextBaustein)

public:
    // The stored form's newest version.
    static constexpr WORD kVersion = 5;
    // A middle position at or above this asks for the default.
    static constexpr float kMitteVorgabe = 1e6F;
    // Curve distances are millimetres; design units are 0.1 mm.
    static constexpr double kMmZuEinheiten = 10.0;
    // A range shorter than this is no range.
    static constexpr double kMinSpanne = 0.1;
    // The gap that keeps start and end apart while dragging.
    static constexpr float kMinAbstand = 0.1F;
    // 2 pi as the archives' single precision.
    static constexpr double kZweiPiFloat = 6.2831854820251465;
    static constexpr double kHalbPi = 1.570796326795;

    CTextBaustein();
    ~CTextBaustein() override;

    // ---- copies (TextBaustein.cpp) -----------------------------------------
    void CopyFrom(const CTextBaustein& source);
    using CGruppe::CopyFrom;
    void CopyTextValues(const CTextBaustein& source, bool keepIds);
    CTextBaustein* CloneForTemplate() const;

    // ---- block interface (TextBaustein.cpp) --------------------------------
    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    CBaustein* CloneWithId() const override;
    void GetTransformValues(double& scaleX, double& scaleY, double& angle,
                            double& slant) const override;
    void GetTransform(CTransform2D& matrix) const override;
    void GetFrame(CTransformFrame& frame, int which) const override;
    int CycleSelection(int mode) override;
    int HitTest(const CFloatVect& point, CNeedleSet needles) const override;
    int HitTestHandle(const CFloatVect& point) const override;
    UINT GetHandleCursor(int code) const override;
    void DrawHandles(CDC* dc) const override;
    int GetLetterCount() const override;
    bool IsBlank() const override;
    CFloatVect SetRefPoint(const CFloatVect& point) override;
    bool ClearMoved() override;
    bool MoveBy(const CFloatVect& offset) override;
    void ResetTransform() override {}
    int DragHandle(int code, const CFloatVect& offset) override;
    short GetTyp() const override;
    bool Calculate(CEingabeKontext* context) override;
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;

    // ---- lines and letters (TextBausteinNavigation.cpp) --------------------
    CZeile* GetFirstLine() const;
    CZeile* GetNextLine(const CZeile* line) const;
    CZeile* GetPrevLine(const CZeile* line) const;
    void InsertLineAfter(CZeile* after, CZeile* line, const CFloatVect& shift);
    void RemoveLine(CZeile* line);
    CZeile* FindLineOfLetter(const CBaustein* letter) const;
    CZeile* FindLineById(int id) const;
    CTextBaustein* SplitOffSecondLine();
    // Takes the second letter (the only one of a single-letter text) out of
    // the first line into a new text block, or deletes it when it is a
    // space (null then); null for a first line without letters.
    CTextBaustein* SplitOffLetter(CBausteinList& stitchOrder);
    void RemoveForeignChildren(CBausteinList* stitchOrder);
    CBaustein* GetNextLetterInText(const CBaustein* letter, bool skip) const;
    CBaustein* GetLetterAt(int index) const;
    CBuchstabe* GetFirstLetter() const;
    CBaustein* GetAttachedLetter(const CBaustein* letter) const;
    int GetAlignment() const;
    void SetAlignment(int code);
    bool HasLetterWith(bool askAlways) const;
    void RecalcTextExtents();

    // ---- help line (TextBausteinHilfslinie.cpp) ----------------------------
    CHelplineBaustein* GetHelpline() const { return m_pHelpline; }
    WORD GetHelplineLink() const { return m_nHelplineLink; }
    void AttachToHelpline(CHelplineBaustein* helpline, int flags, float sizeFactor,
                          float widthFactor, float spacing, float middle);
    void RelinkHelpline(const CBausteinList& helplines);
    void ReplaceHelpline(CHelplineBaustein* oldLine, CHelplineBaustein* newLine);
    bool GetStartAngle(double& degrees) const;
    bool GetMiddleAngle(double& degrees) const;
    bool GetEndAngle(double& degrees) const;
    int SetStartAngle(double degrees, bool symmetric);
    int SetMiddleAngle(double degrees);
    int SetEndAngle(double degrees, bool symmetric);
    int SetStartPos(float length, bool symmetric);
    int SetMiddlePos(float length);
    int SetEndPos(float length, bool symmetric);
    bool GetCurveDistance(double& mm) const;
    int SetCurveDistance(double mm);
    int GetFitMode() const { return m_nLayoutFlags & kTextAnpassungMaske; }
    bool SetFitMode(int mode);
    int GetVerticalPosition() const;
    void SetVerticalPosition(int position);
    void SetUpright(bool upright);
    bool IsUpright() const { return (m_nLayoutFlags & kTextAufrecht) != 0; }
    void SetForward(bool forward);
    bool IsForward() const { return (m_nLayoutFlags & kTextRueckwaerts) == 0; }
    int GetDirection() const { return IsForward() ? 1 : -1; }
    bool GetFitFactors(float& size, float& width, float& spacing) const;
    bool GetFieldWidth(int& width) const;
    bool GetFieldHeight(int& height) const;
    void SetFieldWidth(int width) { m_nFieldWidth = WORD(width); }
    void SetFieldHeight(int height) { m_nFieldHeight = WORD(height); }
    float GetStartPos() const { return m_fStart; }
    float GetMiddlePos() const { return m_fMiddle; }
    float GetEndPos() const { return m_fEnd; }
    WORD GetLayoutFlags() const { return m_nLayoutFlags; }
    double GetReferenceLength() const { return m_dReferenceLength; }
    // The user's layout defaults ("Anpassung"), read once.
    static int GetLayoutDefaults();
    static void ForgetLayoutDefaults();

    // ---- layout (TextBausteinLayout.cpp) -----------------------------------
    CRect Relayout(CDC* preview = nullptr);
    // Lays the text out: its lines stacked, or along its help line; an
    // envelope text stays as it is. With the controller's template fields
    // (the template view) the lines are limited by and placed in the text
    // field `field` (-1: the block's own). Whether a line had to move to a
    // new distance from the line before it.
    bool ArrangeLetters(CTextController* controller, int alignment, CZeile* startLine,
                        bool compress, int field = -1);
    CRect LayoutOnHelpline(CDC* preview, double a, double b, bool compress);
    CRect MoveLetterOnHelpline(CDC* preview, int index, double position, bool moveFollowing);
    void AdjustStart(float s, bool symmetric, float& start, float& middle, float& end) const;
    void AdjustEnd(float s, bool symmetric, float& start, float& middle, float& end) const;
    void AdjustMiddle(float s, float& start, float& middle, float& end) const;
    bool CalcCaretFrame(CTextController& controller) const;
    // The view redraws the block when it next refreshes; nothing without a
    // view.
    void ForwardToView(CEingabeView* view);

    // ---- handles on a help line (TextBausteinGriffe.cpp) -------------------
    // Draws the letter frames where a drag of the handle would put them;
    // nothing changes. 1.
    int PreviewHandleDrag(CDC* dc, int code, const CFloatVect& offset);
    // The text angle (degrees) start (0), middle (1) or end (2) would take
    // after the drag; any other which: the would-be start position.
    double GetDraggedHandleAngle(int code, const CFloatVect& offset, int which) const;
    // Every letter joined to the one before it in the stitch order; the
    // please-wait window steps once per letter.
    void JoinLetters(CBausteinList& stitchOrder);

    // ---- envelope (TextBausteinHuellkurve.cpp) -----------------------------
    const CString& GetEnvelopeName() const { return m_sEnvelope; }
    const CSFloatVectArray& GetEnvelopePoints1() const { return m_Points1; }
    const CSFloatVectArray& GetEnvelopePoints2() const { return m_Points2; }
    const CSpline& GetEnvelopeCurve1() const { return m_Curve1; }
    const CSpline& GetEnvelopeCurve2() const { return m_Curve2; }
    // Sets the envelope from the library (an INI file given by the
    // caller), "*" for a straight one, empty or null to remove it.
    void SetEnvelope(const char* name, const char* library);
    void SetEnvelopeFromFrame(const CTransformFrame& letterFrame);
    void SetEnvelopePoints(const CSFloatVectArray& first, const CSFloatVectArray& second);
    void RebuildEnvelopeSplines();
    void ApplyEnvelope(bool reset);
    void MoveEnvelope(const CFloatVect& offset);
    void MoveEnvelopeNode(int code, const CFloatVect& offset, bool keep);
    void MoveEnvelopeNodes(int code, const CFloatVect& offset, bool keep);
    // The node lists as a drag of the code by the offset would leave them.
    void GetDraggedEnvelope(int code, const CFloatVect& offset, CSFloatVectArray& first,
                            CSFloatVectArray& second) const;
    int HitTestEnvelopeArea(const CFloatVect& point) const;
    // The curves, their end joins and the node handles; during a node drag
    // (code 2 and above) from dragged copies, the whole block (code 1)
    // moved by the offset. The letters are never mapped here.
    void DrawEnvelope(CDC* dc, int code, const CFloatVect& offset) const;
    void DrawEnvelopeHandle(CDC* dc, const CFloatVect& point) const;
    // Every letter's frame moved by the offset; 0.
    int DrawLetterFrames(CDC* dc, const CFloatVect& offset) const;

private:
    // ---- steps
    void DetachCarryingPlacement();
    // Start, middle and end around the letter's place on the curve.
    void RangeAroundLetter(const CBuchstabe& letter);
    void StoreLayoutDefaults() const;
    // The curve of the help line and its length; false without one.
    bool HelplineCurve(CSpline& curve) const;
    bool HelplineHasEnds() const;
    // The position a handle drag by the offset projects onto the curve.
    float DraggedPosition(const CSpline& curve, double position, const CFloatVect& offset) const;
    void DrawHelplineHandles(CDC& dc) const;
    // A size x size cell of the handle bitmap centred on the point in the
    // brush colour.
    void DrawGlyph(CDC& dc, const CFloatVect& point, int column, int row, int size,
                   COLORREF colour) const;
    void DragRange(int code, const CFloatVect& offset, float& start, float& middle,
                   float& end) const;
    void ShiftIntoCurve(float& a, float& b, bool byEnd, double length) const;
    void ConvertOldAngles();
    void ArrangeOnHelpline(int alignment, bool compress);
    // The template field a text is laid out into; none outside the
    // template view.
    struct TextFeld {
        ITextSchablone* schablone = nullptr;
        int index = -1;
    };
    bool ArrangeLines(int alignment, CZeile* startLine, const TextFeld& feld, float& widthRatio,
                      float& heightRatio);
    // A line squeezed below the field's limit in the field's font takes the
    // alternative font; whether a letter changed.
    static bool TakeAlternativeFont(CZeile& line, const TextFeld& feld, float widthRatio);
    // The block scaled into its field's width and moved inside the field.
    void FitIntoField(const TextFeld& feld);
    void EnvelopeFrame(CTransformFrame& frame) const;

    CString m_sEnvelope;
    CSpline m_Curve1;
    CSpline m_Curve2;
    CSFloatVectArray m_Points1;
    CSFloatVectArray m_Points2;
    double m_dEnvScaleX = 100.0;
    double m_dEnvScaleY = 100.0;
    double m_dEnvAngle = 0.0;
    double m_dEnvSlant = 0.0;
    CHelplineBaustein* m_pHelpline = nullptr;  // not owned
    WORD m_nHelplineLink = 0;
    double m_dReferenceLength = 0.0;
    float m_fStart = 0.0F;
    float m_fMiddle = 0.0F;
    float m_fEnd = 0.0F;
    WORD m_nLayoutFlags = 0;
    float m_fSizeFactor = 1.0F;
    float m_fWidthFactor = 1.0F;
    float m_fSpacing = 0.0F;
    float m_fCurveDistance = 0.0F;
    WORD m_nFieldWidth = 0;
    WORD m_nFieldHeight = 0;

    friend class TextLayoutSchritte;
};
