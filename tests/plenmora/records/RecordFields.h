/*
 * Builds one table per record type, in which a row couples a member's name and expected default
 * with two small functions that read and write it as a double. RECORD_FIELD creates a row, and the
 * short macro F, redefined before each table, fixes the record type. Code that walks a table needs
 * no knowledge of the members: SetDistinct writes through the set functions, and comparisons read
 * through get. A member without a row is invisible to such code, so a new field needs a row here
 * as well.
 */
#pragma once
// The scalar fields of the call records as tables: name, type and default as
// the exchange format gives them, with an accessor pair. The defaults test
// reads them; the copy tests write a distinct value into every field of a
// source and check that the copy carries each of them.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plenmora/records/FillStructs.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/records/RunningStructs.h"
#include "plenmora/records/VerlaufsRandRecord.h"

namespace record_fields {

// Names the type the compiler sees for a member, to be held against the name written by hand in
// the table.
template <class T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, uint8_t>) {
        return "u8";
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return "i16";
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return "u16";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "i32";
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return "u32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "f32";
    } else if constexpr (std::is_same_v<T, double>) {
        return "f64";
    } else {
        // is_same compares types and not sizes, so a bool does not count as u8 and ends here. No
        // table uses "?" as a type, so such a member cannot match its row.
        return "?";
    }
}

// A plain aggregate, so that a table can be written as a braced list. The function pointers
// suffice because the accessors capture nothing.
template <class R>
struct Field {
    const char* name;
    const char* type;  // as the exchange format gives it
    double expected;   // default of a new record
    // Derived from the member's declaration, while `type` is typed in by hand; the two differ when
    // the declaration changes and the table does not.
    const char* actualType;
    // A double holds every type TypeName knows without loss, so values read through this can be
    // compared exactly.
    double (*get)(const R&);
    // Converts the double to the member's type. The caller must pick a value that fits, for
    // instance no more than 255 for a u8.
    void (*set)(R&, double);
};

}  // namespace record_fields

// The member may be a path such as m_StartPunkt.x or m_Rampe[2]; its text becomes the name of the
// row. decltype of an indexed element is a reference, so remove_cvref_t is needed before TypeName
// can recognise the type and before the setter can convert to it. Names are fully qualified
// because a macro belongs to no namespace.
#define RECORD_FIELD(R, member, type, expected)                                      \
    record_fields::Field<R> {                                                        \
#member, type, expected,                                                           \
            record_fields::TypeName<std::remove_cvref_t<decltype(std::declval<R&>().member)>>(), \
            [](const R& r) { return double(r.member); },                                   \
            [](R& r, double v) { r.member = std::remove_cvref_t<decltype(r.member)>(v); } \
    }

namespace record_fields {

#define F(member, type, expected) RECORD_FIELD(FlaechenStruct, member, type, expected)
// Returns a new table on each call. Its 72 rows also serve other record types that convert to
// FlaechenStruct: the copy test applies them to an Outlinestruct. The position of a row decides
// which value SetDistinct writes, so a row inserted in the middle shifts the values of those after
// it.
inline std::vector<Field<FlaechenStruct>> Head() {
    return {
        F(m_StartPunkt.x, "f32", 0),
        F(m_StartPunkt.y, "f32", 0),
        F(m_EndPunkt.x, "f32", 0),
        F(m_EndPunkt.y, "f32", 0),
        F(m_MinimalerStich, "i32", 5),
        F(m_FehlerKontur, "i32", 0),
        F(m_FehlerPunkt, "i32", 0),
        F(m_MakroEcke1.x, "f32", 0),
        F(m_MakroEcke1.y, "f32", 0),
        F(m_MakroEcke2.x, "f32", 0),
        F(m_MakroEcke2.y, "f32", 0),
        F(m_MakroBreite, "f32", 0),
        F(m_MakroHoehe, "f32", 0),
        F(m_MakroAbstandBreite, "f32", 0),
        F(m_MakroVerschub, "i32", 0),
        F(m_MakroFlags, "u8", 0),
        F(m_SchablonePunkt1.x, "f32", 0),
        F(m_SchablonePunkt1.y, "f32", 0),
        F(m_SchablonePunkt2.x, "f32", 0),
        F(m_SchablonePunkt2.y, "f32", 0),
        F(m_Dichte, "f64", 0),
        F(m_Status, "i32", 0),
        F(m_ReserveLong[0], "i32", 0),
        F(m_ReserveLong[1], "i32", 0),
        F(m_ReserveShort[0], "i16", 0),
        F(m_ReserveShort[1], "i16", 0),
        F(m_DeckstichSwing, "i32", 0),
        F(m_Teilung, "u8", 0),
        F(m_MinLaenge, "u16", 10),
        F(m_MaxLaenge, "u16", 40),
        F(m_TeilungWert, "i16", 50),
        F(m_Stichlaenge, "u16", 40),
        F(m_Rhythmus, "i16", 3),
        F(m_AbstechWinkel, "u16", 45),
        F(m_SchabloneBreite, "u16", 50),
        F(m_SchabloneVerschub, "u8", 0),
        F(m_SchabloneFlags, "u8", 0),
        F(m_RandArt, "u8", 0),
        F(m_RandStichLaenge, "u8", 10),
        F(m_Rand0Irreg, "i16", 0),
        F(m_Rand1Irreg, "i16", 0),
        F(m_bMitKurzLangRegel, "u8", 0),
        F(m_bInselOhneEinstich, "u8", 0),
        F(m_OverlapAbs, "i16", 0),
        F(m_PullRel, "i16", 0),
        F(m_PullAbs, "i16", 0),
        F(m_RampeNr, "i16", 0),
        F(m_UnterlegerArt, "u16", 0),
        F(m_RunAbst, "u16", 8),
        F(m_RunMax, "u16", 40),
        F(m_RunMin, "u16", 10),
        F(m_UnterlegerSwing1, "u16", 0),
        F(m_ULKonturMindestRandAbstand, "u16", 4),
        F(m_ULKonturAbstandEndlage, "u16", 2),
        F(m_ULKonturAnzahl, "u16", 1),
        F(m_HolRunAufMitte, "u8", 1),
        F(m_UnterlegerWinkel, "u16", 45),
        F(m_ULFlaecheMitdrehend, "u8", 1),
        F(m_UnterlegerDichte, "u16", 2000),
        F(m_UnterlegerSwing2, "u16", 0),
        F(m_UnterlegerFlaeche1, "u16", 40),
        F(m_UnterlegerFlaeche2, "u16", 5),
        F(m_ULFlaecheAbstandEndlage, "u16", 2),
        F(m_ULFlaecheEckenSonder, "u8", 100),
        F(m_Verkuerzlaenge, "i16", 80),
        F(m_Verschub, "i16", 50),
        F(m_Verkuerzung, "u16", 0),
        F(m_Rampe[0], "i32", 0),
        F(m_Rampe[1], "i32", 0),
        F(m_Rampe[2], "i32", 0),
        F(m_Rampe[3], "i32", 0),
        F(m_Rampe[4], "i32", 0),
    };
}
#undef F

// F was undefined after the previous table, because defining a macro again with a different body
// is an error.
#define F(member, type, expected) RECORD_FIELD(Outlinestruct, member, type, expected)
// Lists what Outlinestruct adds to the fields in Head(). A check of the whole record therefore
// runs both tables over the same object. Lists, arrays and the name string have no rows and need
// checks of their own.
inline std::vector<Field<Outlinestruct>> Outline() {
    return {
        F(m_FuellOption, "i32", 0),         F(m_FuellOptionByte, "u8", 0),
        F(m_StartAmStartpunkt, "u8", 0),    F(m_StartByte, "u8", 0),
        F(m_ReferenzPunkt.x, "f32", 0),     F(m_ReferenzPunkt.y, "f32", 0),
        F(m_ReferenzWert, "i32", -1),       F(m_FesteReferenz, "u8", 0),
        F(m_FVRasterlinienGesamt, "u8", 0), F(m_FVStichWegfallenErlaubt, "u8", 0),
        F(m_FVErsatzStichLaenge, "f64", 0), F(m_FVUeberlapp, "f64", 0),
    };
}
#undef F

#define F(member, type, expected) RECORD_FIELD(OutlineFarbverlaufStruct, member, type, expected)
// The two area numbers default to -1 and not to 0. The records' areas and curve lists are not
// scalar and are left to the tests.
inline std::vector<Field<OutlineFarbverlaufStruct>> Gradient() {
    return {
        F(m_AktuellesGebiet, "i32", -1),         F(m_VorherigesGebiet, "i32", -1),
        F(m_LetzterPunkt.x, "f32", 0),           F(m_LetzterPunkt.y, "f32", 0),
        F(m_FVMethodeStarkeVerzahnung, "u8", 0), F(m_FVStichUeberlapp, "f64", 0),
        F(m_FVStichUeberlappExtra, "f64", 0),    F(m_FVUnterlegerUeberGruppe, "u8", 0),
        F(m_FVMindestDiffGraben, "f64", 0),      F(m_FVMindestRandAbstand, "f64", 0),
    };
}
#undef F

#define F(member, type, expected) RECORD_FIELD(SegmentStruct, member, type, expected)
// Two of the three defaults are not zero, so a record that was merely zeroed does not meet this
// table.
inline std::vector<Field<SegmentStruct>> Segment() {
    return {
        F(m_StichlageWinkel, "i16", 90),
        F(m_Breite, "i16", 50),
        F(m_SegmentOption, "i32", 0),
    };
}
#undef F

#define F(member, type, expected) RECORD_FIELD(RunningStruct, member, type, expected)
// Of the longer arrays just two elements have rows, for example m_Swing[0] and m_Swing[4]; the
// elements between them are outside the table.
inline std::vector<Field<RunningStruct>> Running() {
    return {
        F(m_StartPunkt.x, "f32", 0),
        F(m_StartPunkt.y, "f32", 0),
        F(m_EndPunkt.x, "f32", 0),
        F(m_EndPunkt.y, "f32", 0),
        F(m_MinimalerStich, "i32", 5),
        F(m_RunLaenge, "u16", 40),
        F(m_RunLaengeVerkuerzt, "u16", 40),
        F(m_RunStichlaengeIrreg, "u8", 0),
        F(m_RunSwingIrreg, "u8", 0),
        F(m_QuerstichBreite, "i16", 0),
        F(m_QuerstichWinkel, "i16", 0),
        F(m_UeberstechFaktor, "i16", 0),
        F(m_StichRepeat, "i16", 1),
        F(m_LinienRepeat, "i16", 1),
        F(m_Bohnenstich, "u8", 0),
        F(m_BohnenstichBreite, "i16", 0),
        F(m_RunMakroBreite, "i16", 0),
        F(m_RunMakroHoehe, "i16", 0),
        F(m_RunMakroFlag, "u8", 0),
        F(m_MakroSkalierung, "f32", 0),
        F(m_RunMakroAbstand, "f32", 0),
        F(m_RunOption, "i16", 0),
        F(m_Swing[0], "i16", 0),
        F(m_Swing[4], "i16", 0),
        F(m_Shift[0], "i16", 0),
        F(m_Shift[4], "i16", 0),
        F(m_PaillettenModus, "u8", 0),
        F(m_PaillettenOptionen[0], "u8", 0),
        F(m_PaillettenOptionen[6], "u8", 0),
        F(m_PaillettenWert1, "i16", 0),
        F(m_PaillettenWerte[0], "i16", 0),
        F(m_PaillettenWerte[9], "i16", 0),
        F(m_PaillettenGroesseAussen[0], "i16", 0),
        F(m_PaillettenGroesseAussen[1], "i16", 0),
        F(m_PaillettenGroesseInnen[0], "i16", 0),
        F(m_PaillettenGroesseInnen[1], "i16", 0),
        F(m_PaillettenLochAbstand, "i16", 0),
        F(m_PaillettenLochZentrisch, "u8", 0),
        F(m_PaillettenForm, "i16", 0),
        F(m_PaillettenEinrichtung, "i16", 0),
    };
}
#undef F

#define F(member, type, expected) RECORD_FIELD(VerlaufsRandRecord, member, type, expected)
// The segment of a span defaults to -1 while its t and tag default to 0, so the three parts need
// separate rows.
inline std::vector<Field<VerlaufsRandRecord>> Rand() {
    return {
        F(m_KonturNr, "i32", -1),
        F(m_GanzeKontur, "u8", 0),
        F(m_Richtung, "i16", 0),
        F(m_SpanStart.t, "f64", 0),
        F(m_SpanStart.segment, "i16", -1),
        F(m_SpanStart.tag, "i16", 0),
        F(m_SpanEnde.t, "f64", 0),
        F(m_SpanEnde.segment, "i16", -1),
        F(m_SpanEnde.tag, "i16", 0),
        F(m_Wert, "i32", -1),
        F(m_Aktiv, "u8", 0),
    };
}
#undef F

#define F(member, type, expected) RECORD_FIELD(VerlaufsRandStueckRecord, member, type, expected)
// Expands to the three rows of one array element: PAIR(m_Paar1, 0) gives m_Paar1[0].t,
// m_Paar1[0].segment and m_Paar1[0].tag. It uses F at the place of expansion and so takes the
// record type set there.
#define PAIR(pair, i) \
    F(pair[i].t, "f64", 0), F(pair[i].segment, "i16", -1), F(pair[i].tag, "i16", 0)
// Six PAIR entries of three rows and six single fields make 24 rows. Values written from base 21
// on thus run from 21 to 44.
inline std::vector<Field<VerlaufsRandStueckRecord>> Stueck() {
    return {
        F(m_Art, "i32", 0),   F(m_Kontur1, "i32", -1), F(m_Kontur2, "i32", -1),
        PAIR(m_Paar1, 0),     PAIR(m_Paar1, 1),        PAIR(m_Paar2, 0),
        PAIR(m_Paar2, 1),     PAIR(m_Paar3, 0),        PAIR(m_Paar3, 1),
        F(m_Wert1, "i32", 0), F(m_Wert2, "i32", 0),    F(m_Richtung, "i16", 0),
    };
}
#undef PAIR
#undef F

// Writes a value into every field of the table that differs from the field's
// value in `other` (so that a field left uncopied shows), from base + row on.
template <class R, class D>
void SetDistinct(const std::vector<Field<R>>& table, D& record, const D& other, double base) {
    // `record` and `other` may be of a type derived from R, since the accessors take a reference
    // to R.
    for (size_t i = 0; i < table.size(); ++i) {
        double value = base + double(i);
        // Example: row 4 of Head() with base 1 gives 5, which is also the listed default of
        // m_MinimalerStich. A copy that forgot this field would go unnoticed, so the value has to
        // change.
        if (value == table[i].get(other)) {
            // Adding the row count moves the value above the range base to base + size - 1 that
            // the other rows use: 5 becomes 77 with 72 rows. The values in a table therefore stay
            // different from one another, and two swapped fields show too.
            value += double(table.size());
        }
        // The largest possible value is base + 2 * size - 1, which is 144 for Head() with base 1
        // and still fits a u8. A larger base or a much longer table could exceed that type, and
        // the stored value would no longer be the intended one.
        table[i].set(record, value);
    }
}

}  // namespace record_fields
