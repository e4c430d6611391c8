#pragma once
// The frame block: a monogram frame. A data block whose objects are never
// edited as such but rebuilt from the frame's centre line and its two
// parameter sets: a complex fill inside, a satin border and a running-stitch
// border, each when its element flag is set. Every change of scale, rotation
// or slant rebuilds the objects so that the frame changes size while the
// satin border keeps its width. The frame library fills the contour, the
// names and the rectangle through IRahmenBlock.
//
// Invariants: the object list is the one BuildFrame makes (fill, needle
// change, satin, needle change, running line, each only when needed), plus
// the needle change and needle status at the head that AdjustHeadFunctions
// puts there for the machine state before the frame, plus the connection
// objects of the block list; the needle word's low byte is the border
// needle, its high byte the fill needle (0: the border needle).

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/KopfAnpassung.h"
#include "parameters/ParaSatz.h"
#include "parameters/RahmenLib.h"
#include "platform/core/String.h"

class CMaschinenZustand;
class COutlineObject;
class CSegmentObject;

// Bits of the element flags (m_nElementFlags).
enum RahmenElement : BYTE {
    kRahmenSatinRand = 0x01,
    kRahmenLaufRand = 0x02,
    kRahmenFuellung = 0x04,
};

// The element kinds whose stitch types the two parameter sets load.
enum RahmenStichart : int {
    kStichartRahmenRand = 6,
    kStichartRahmenFuellung = 7,
};

// The answers of ConfirmKeepEdits.
enum RahmenBehalten : int {
    kRahmenNeuBauen = 0,
    kRahmenBehalten = 1,
};

class CRahmenBaustein : public CDatenBaustein, public IRahmenBlock, public IKopfAnpassung {
    DECLARE_SERIAL(CRahmenBaustein)

public:
    // ---- construction and copy (RahmenBaustein.cpp) ------------------------
    // Needle word 1, border width 100, both limits 10, no end functions, a
    // satin border only, the stitch types of kinds 6 and 7, corners (0, 0).
    CRahmenBaustein();
    ~CRahmenBaustein() override;
    void CopyFrom(const CRahmenBaustein& source);
    using CDatenBaustein::CopyFrom;
    CBaustein* Clone() const override;

    // ---- needles and elements ---------------------------------------------
    // The needle the frame starts with: the fill's when it has a fill and a
    // fill needle of its own, else the border's.
    int GetNeedle() const;
    // Assigns a needle from the object on (null or the head: the needle the
    // frame starts with) and retargets the needle changes that lead into the
    // assigned run; 0 when nothing changed.
    int SetNeedle(int needle, CDataObject* object = nullptr);
    int GetBorderNeedle() const { return m_nNeedleWord & 0xFF; }
    void SetBorderNeedle(int needle);
    int GetFillNeedle() const;
    void SetFillNeedle(int needle);
    WORD GetNeedleWord() const { return m_nNeedleWord; }
    bool HasSatinBorder() const { return (m_nElementFlags & kRahmenSatinRand) != 0; }
    bool HasRunningBorder() const { return (m_nElementFlags & kRahmenLaufRand) != 0; }
    bool HasFill() const { return (m_nElementFlags & kRahmenFuellung) != 0; }
    BYTE GetElementFlags() const { return m_nElementFlags; }
    void SetElementFlags(BYTE flags) { m_nElementFlags = flags; }
    // The satin border's width, 0 without a satin border.
    int GetBorderWidth() const;
    void SetBorderWidth(WORD width) { m_nBorderWidth = width; }
    WORD GetEndFunctions() const { return m_nEndFunctions; }
    void SetEndFunctions(WORD functions) { m_nEndFunctions = functions; }
    void SetTieOffLimit(int limit) { m_nTieOffLimit = limit; }
    void SetTrimLimit(int limit) { m_nTrimLimit = limit; }
    CParaSatz& GetBorderParameters() { return m_RandPara; }
    CParaSatz& GetFillParameters() { return m_FuellPara; }
    const CParaSatz& GetBorderParameters() const { return m_RandPara; }
    const CParaSatz& GetFillParameters() const { return m_FuellPara; }

    // ---- frame geometry ---------------------------------------------------
    // The library rectangle (W, H).
    CFloatVect GetSize() const;
    // The outer size, border allowance included, under the block's scale.
    CFloatVect GetScaledSize() const;
    const CString& GetFrameName() const { return m_strFrameName; }
    const CString& GetLibraryName() const { return m_strLibName; }
    const CSFloatVectArray& GetContour() const { return m_Kontur; }
    CPoint GetFirstCorner() const { return CPoint(m_x0, m_y0); }
    CPoint GetSecondCorner() const { return CPoint(m_x1, m_y1); }
    // The four frame corners and the reference point from the outer size;
    // 1.
    int UpdateFrameCorners();

    // ---- rebuilding (RahmenAufbau.cpp) -------------------------------------
    // Makes the objects anew from the contour for the block's scale,
    // rotation and slant; 1.
    int BuildFrame();
    // Whether hand edits stay (kRahmenBehalten) instead of a rebuild; asks
    // the questions 2280 and 2281 where they were made.
    int ConfirmKeepEdits(int flag);

    // ---- the machine functions at the head (RahmenKopf.cpp) ----------------
    // Puts a needle change to the frame's needle and a needle status "on"
    // at the head where the state before the frame needs them, and removes
    // those it does not need; whether the list changed. The block list's
    // normalisation runs it, and so does writing the stitch data.
    bool AdjustHeadFunctions(const CMaschinenZustand& state) override;
    void WriteStitchData(CLDatenArray* target, int* counter, CEingabeKontext* context) override;
    int* WriteStitchData2(CDatenArray* target, int* counter, CEingabeKontext* context) override;
    // Draws what the head holds; changes nothing in the block.
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    int GetOwnNeedle() const override { return GetNeedle(); }
    DWORD GetOwnDrawFlags(DWORD flags) const override;
    DWORD GetHandedBackFlags() const override;

    // ---- block interface (RahmenBaustein.cpp) -------------------------------
    void Serialize(CArchive& ar) override;
    void ResetTransform() override {}
    bool TestLetterFlags() const override;
    bool IsCalculated(CEingabeKontext* context) const override;
    short GetTyp() const override { return kTypRahmen; }
    bool Calculate(CEingabeKontext* context) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;
    int GetTieOffLimit() const override { return m_nTieOffLimit; }
    int GetTrimLimit() const override { return m_nTrimLimit; }
    int UpdateEndFunctions(int flags) override;

    // ---- what the frame library reads and writes ---------------------------
    CSFloatVectArray& GetRahmenKontur() override { return m_Kontur; }
    CString GetRahmenLibName() const override { return m_strLibName; }
    void SetRahmenLibName(const CString& name) override { m_strLibName = name; }
    CString GetRahmenName() const override { return m_strFrameName; }
    void SetRahmenName(const CString& name) override { m_strFrameName = name; }
    void SetRahmenRect(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
    void UpdateFrameBox() override { UpdateFrameCorners(); }

private:
    // ---- record steps (RahmenSerialize.cpp)
    void StoreFrame(CArchive& ar);
    void LoadFrame(CArchive& ar);
    // The parameter sets from the objects the record brought.
    void ParameterAusObjekten();
    // ---- rebuild steps (RahmenAufbau.cpp)
    struct Platzierung;
    Platzierung BerechnePlatzierung() const;
    COutlineObject* BaueFuellung(const CSFloatVectArray& kontur, int& vorNadel);
    CSegmentObject* BaueSatin(CSFloatVectArray& kontur, int& vorNadel);
    void BaueLauflinie(const CSFloatVectArray& kontur, int& vorNadel);
    // A needle change into the needle when it differs from the one before.
    void NadelwechselVor(int nadel, int& vorNadel, CFloatVect position);
    void Platziere(const Platzierung& p);
    void SatinAbschluss(CSegmentObject& satin);
    void FuellRichtung(COutlineObject& fill) const;
    void BoxAusObjekten();
    // The walk of SetNeedle from the position on.
    void NadelLauf(POSITION pos, int needle, bool fromHead);

    CSFloatVectArray m_Kontur;
    CString m_strLibName;
    CString m_strFrameName;
    WORD m_nNeedleWord = 1;
    WORD m_nBorderWidth = 100;
    int32_t m_nTieOffLimit = 10;
    int32_t m_nTrimLimit = 10;
    WORD m_nEndFunctions = 0;
    BYTE m_nElementFlags = kRahmenSatinRand;
    CParaSatz m_RandPara;
    CParaSatz m_FuellPara;
    int16_t m_x0 = 0;
    int16_t m_y0 = 0;
    int16_t m_x1 = 0;
    int16_t m_y1 = 0;
};
