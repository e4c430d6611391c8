#pragma once
// The call records of the fill calculations. "Quillet" builds a record from a
// stitch object, passes it by reference to an exported calculation and reads
// the result fields back; the gradient fill builds further records for its
// bands. The records travel only between our own deliverables, built
// together, so they are plain classes: the fields keep the widths and the
// signedness of the exchange format and, within each class that declares
// them, its order, but no byte offset or packing is reproduced. Unused filler
// bytes have no member. Other code names a field by
// its offset in the exchange format; the tables below give its member.
//
// FlaechenStruct, the head of Outlinestruct, CxOutlineStruct and SegmentStruct.
// W: declared in FlaechenKopfWerte, the values the fill parameter holds too;
// L: a list or array, FlaechenStruct's own; the other fields: FlaechenKopf.
//   0x000   m_StartPunkt                 0x0C8 W m_SchabloneName
//   0x008   m_EndPunkt                   0x0CC W m_SchabloneBreite
//   0x010   m_MinimalerStich             0x0CE W m_SchabloneVerschub
//   0x014   m_FehlerKontur   (result)    0x0CF W m_SchabloneFlags
//   0x018   m_FehlerPunkt    (result)    0x0D0 W m_RandArt
//   0x01C L m_Teilungslinien             0x0D1 W m_RandStichLaenge
//   0x038 L m_MakroKurve                 0x0D2 W m_Rand0Irreg
//   0x052 W m_MakroEcke1                 0x0D4 W m_Rand1Irreg
//   0x05A W m_MakroEcke2                 0x0D6 L m_RandFransenReihe
//   0x062 W m_MakroBreite                0x0EA W m_bMitKurzLangRegel
//   0x066 W m_MakroHoehe                 0x0EB W m_bInselOhneEinstich
//   0x06A   m_MakroAbstandBreite         0x0EC W m_OverlapAbs
//   0x06E W m_MakroVerschub              0x0EE W m_PullRel
//   0x072 W m_MakroFlags                 0x0F0 W m_PullAbs
//   0x074 L m_SchabloneKurve             0x0F2 W m_RampeNr
//   0x08E W m_SchablonePunkt1            0x0F4 W m_UnterlegerArt (underlay bits)
//   0x096 W m_SchablonePunkt2            0x0F6 W m_RunAbst
//   0x09E   m_Dichte (row density)       0x0F8 W m_RunMax
//   0x0A6   m_Status         (result)    0x0FA W m_RunMin
//   0x0AA   m_ReserveLong[2]             0x0FC W m_UnterlegerSwing1
//   0x0B2   m_ReserveShort[2]            0x0FE W m_ULKonturMindestRandAbstand
//   0x0B6   m_DeckstichSwing             0x100   m_ULKonturAbstandEndlage
//   0x0BA W m_Teilung (division kind)    0x102 W m_ULKonturAnzahl
//   0x0BC W m_MinLaenge                  0x104   m_HolRunAufMitte
//   0x0BE W m_MaxLaenge                  0x106 W m_UnterlegerWinkel
//   0x0C0 W m_TeilungWert                0x108 W m_ULFlaecheMitdrehend
//   0x0C2 W m_Stichlaenge                0x10A W m_UnterlegerDichte
//   0x0C4 W m_Rhythmus                   0x10C W m_UnterlegerSwing2
//   0x0C6 W m_AbstechWinkel              0x10E W m_UnterlegerFlaeche1
//                                        0x110 W m_UnterlegerFlaeche2
//                                        0x112   m_ULFlaecheAbstandEndlage
//                                        0x114   m_ULFlaecheEckenSonder
//                                        0x116   m_Verkuerzlaenge
//                                        0x118   m_Verschub
//                                        0x11A   m_Verkuerzung
//                                        0x11C W m_Rampe[5]
//
// Outlinestruct (head, then):
//   0x130 m_AussenKontur                 0x1EC m_ReferenzPunkt
//   0x14A m_NebenKonturen                0x1F4 m_ReferenzWert
//   0x166 m_Loecher                      0x1F8 m_FesteReferenz
//   0x182 m_Richtungslinien              0x1F9 m_FVRasterlinienGesamt
//   0x19E m_Inseln                       0x1FA m_FVStichWegfallenErlaubt
//   0x1BA m_InselWerte                   0x1FC m_FVErsatzStichLaenge
//   0x1CE m_Stichdichten                 0x204 m_FVUeberlapp (gradient overlap)
//   0x1E4 m_FuellOption                  0x20C m_ZeilenUmriss (row outline)
//   0x1E8 m_FuellOptionByte              0x226 m_VerlaufsRaender (gradient records)
//   0x1EA m_StartAmStartpunkt
//   0x1EB m_StartByte
//
// CxOutlineStruct (head, then):
//   0x130 m_LagenKurven   0x14C m_AussenKontur   0x166 m_NebenKonturen   0x182 m_Loecher
// CLagenKurve:     0x00 m_Punkte   0x1A m_Abschnitte   0x2E m_Wert
// CLagenAbschnitt: 0x00 m_Start    0x0C m_Ende   0x18 m_Dichte   0x1A m_Art   0x1C m_Wort1
//                  0x1E m_Wort2
//
// SegmentStruct (head, then):
//   0x130 m_Schiene1   0x164 m_Mittellinie              0x194 m_DichteProSegment
//   0x14A m_Schiene2   0x17E m_VerkuerzungProSegment    0x1AA m_StichlageWinkel
//                                                       0x1AC m_Breite
//                                                       0x1AE m_SegmentOption
//
// RASTERLINIEN_START_ENDE:
//   0x00 m_StartLinien   0x1C m_StartBlockLinien   0x38 m_EndeLinien   0x54 m_EndeBlockLinien
//   0x70 m_EndeFlag
//
// Ownership: a record owns the arrays and records in its lists. The reset
// operations and the destructors delete them; a reset leaves every scalar
// field alone.

#include <cstdint>

#include "geometry/DoubleArray.h"
#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"
#include "platform/core/Array.h"
#include "platform/core/String.h"
#include "platform/core/WordArrays.h"
#include "plenmora/records/FlaechenKopfWerte.h"
#include "plenmora/records/VerlaufsRandRecord.h"

// The scalar fields of the record head: the values the fill parameter shares,
// then the record's own, each group in the order of the exchange format. The
// record copy takes them in one assignment.
struct FlaechenKopf : FlaechenKopfWerte {
    CFloatVect m_StartPunkt;
    CFloatVect m_EndPunkt;
    int32_t m_MinimalerStich = 5;
    int32_t m_FehlerKontur = 0;
    int32_t m_FehlerPunkt = 0;
    float m_MakroAbstandBreite = 0.0f;
    double m_Dichte = 0.0;  // row step = density x 0.005
    int32_t m_Status = 0;
    // Written as 0 by "Quillet", read by nothing, copied with the head.
    int32_t m_ReserveLong[2] = {0, 0};
    int16_t m_ReserveShort[2] = {0, 0};
    int32_t m_DeckstichSwing = 0;
    uint16_t m_ULKonturAbstandEndlage = 2;
    uint8_t m_HolRunAufMitte = 1;
    uint16_t m_ULFlaecheAbstandEndlage = 2;
    uint8_t m_ULFlaecheEckenSonder = 100;
    int16_t m_Verkuerzlaenge = 80;  // percent
    int16_t m_Verschub = 50;        // percent
    uint16_t m_Verkuerzung = 0;     // percent
};

struct FlaechenStruct : FlaechenKopf {
    // The values of a newly created fill object before a parameter set is
    // applied.
    FlaechenStruct() = default;
    ~FlaechenStruct();
    FlaechenStruct(const FlaechenStruct&) = delete;
    // Copies every field of the head, the result fields included; the lists
    // and arrays become deep copies.
    FlaechenStruct& operator=(const FlaechenStruct& source);

    CSFloatVectArrayList m_Teilungslinien;
    CSFloatVectArray m_MakroKurve;
    CSFloatVectArray m_SchabloneKurve;
    CDoubleArray m_RandFransenReihe;  // empty: random fringe fractions
};

struct Outlinestruct : FlaechenStruct {
    Outlinestruct() = default;
    ~Outlinestruct();
    Outlinestruct(const Outlinestruct&) = delete;
    // The head, then the outline fields. The row outline m_ZeilenUmriss keeps
    // the receiver's points.
    Outlinestruct& operator=(const Outlinestruct& source);

    CSFloatVectArray m_AussenKontur;
    CSFloatVectArrayList m_NebenKonturen;
    CSFloatVectArrayList m_Loecher;
    CSFloatVectArrayList m_Richtungslinien;
    CSFloatVectArrayList m_Inseln;
    CDWordArray m_InselWerte;   // one per island
    CIntArray m_Stichdichten;   // one row density per stitch-direction line
    int32_t m_FuellOption = 0;  // a byte option of the parameter set, 0-255
    uint8_t m_FuellOptionByte = 0;
    uint8_t m_StartAmStartpunkt = 0;  // 1 for the bands of a colour gradient
    uint8_t m_StartByte = 0;
    CFloatVect m_ReferenzPunkt;
    int32_t m_ReferenzWert = -1;
    uint8_t m_FesteReferenz = 0;
    uint8_t m_FVRasterlinienGesamt = 0;
    uint8_t m_FVStichWegfallenErlaubt = 0;
    double m_FVErsatzStichLaenge = 0.0;
    double m_FVUeberlapp = 0.0;
    CSFloatVectArray m_ZeilenUmriss;
    CVerlaufsRandListe m_VerlaufsRaender;  // owned
};

// One section of a stitch-direction curve; entries a section array gains are
// all zero.
struct CLagenAbschnitt {
    CSplinePos m_Start;  // segment -1: not set
    CSplinePos m_Ende;
    int16_t m_Dichte = 0;
    int16_t m_Art = 0;
    int16_t m_Wort1 = 0;
    int16_t m_Wort2 = 0;
};

class CLagenAbschnittArray : public CArray<CLagenAbschnitt, const CLagenAbschnitt&> {};

// A contour of the complex fill with its stitch-direction sections.
class CLagenKurve : public CObject {
public:
    CLagenKurve() = default;

    CSFloatVectArray m_Punkte;
    CLagenAbschnittArray m_Abschnitte;
    int16_t m_Wert = 0;  // handed on to the contour's curve element
};

// Owns its records.
class CLagenKurveList : public CTypedObList<CLagenKurve> {
public:
    CLagenKurveList() = default;
    ~CLagenKurveList() override;

    // Removes the records from the tail, empties each and deletes it.
    void DeleteAll();
};

struct CxOutlineStruct : FlaechenStruct {
    CxOutlineStruct() = default;
    ~CxOutlineStruct();
    CxOutlineStruct(const CxOutlineStruct&) = delete;
    CxOutlineStruct& operator=(const CxOutlineStruct&) = delete;

    CLagenKurveList m_LagenKurven;  // outer contour first, then the secondary contours
    CSFloatVectArray m_AussenKontur;
    CSFloatVectArrayList m_NebenKonturen;
    CSFloatVectArrayList m_Loecher;
};

struct SegmentStruct : FlaechenStruct {
    SegmentStruct() = default;
    ~SegmentStruct() = default;
    SegmentStruct(const SegmentStruct&) = delete;
    SegmentStruct& operator=(const SegmentStruct&) = delete;

    CSFloatVectArray m_Schiene1;
    CSFloatVectArray m_Schiene2;
    CSFloatVectArray m_Mittellinie;
    CShortArray m_VerkuerzungProSegment;  // per rail point
    CShortArray m_DichteProSegment;       // per rail point
    int16_t m_StichlageWinkel = 90;
    int16_t m_Breite = 50;
    int32_t m_SegmentOption = 0;
};

// The raster lines that the complex fill hands back at the start and end of
// its fill.
struct RASTERLINIEN_START_ENDE {
    RASTERLINIEN_START_ENDE() = default;
    ~RASTERLINIEN_START_ENDE();
    RASTERLINIEN_START_ENDE(const RASTERLINIEN_START_ENDE&) = delete;
    RASTERLINIEN_START_ENDE& operator=(const RASTERLINIEN_START_ENDE&) = delete;

    // Deletes the arrays of the four lists and clears the end flag.
    void Reset();
    // The four lists as deep copies, then the end flag.
    void CopyTo(RASTERLINIEN_START_ENDE& destination) const;

    CSFloatVectArrayList m_StartLinien;
    CSFloatVectArrayList m_StartBlockLinien;
    CSFloatVectArrayList m_EndeLinien;
    CSFloatVectArrayList m_EndeBlockLinien;
    uint8_t m_EndeFlag = 0;
};

// Empties the macro and template curves and deletes the division lines.
void ResetFlaechenStruct(FlaechenStruct& record);
// ResetFlaechenStruct, then empties the outer contour, the island values and
// the row densities and deletes the arrays of the four contour and line lists
// and the gradient records.
void ResetOutlinestruct(Outlinestruct& record);
