#include "parameters/ParamValue.h"

#include <gtest/gtest.h>

TEST(ParamValue, DefaultIsUndefinedAndEnabledAStoredValueIsDefined) {
    const ParamValue<int16_t> leer;
    EXPECT_FALSE(leer.IsDefined());
    EXPECT_TRUE(leer.IsEnabled());
    EXPECT_EQ(leer.Get(), 0);

    ParamValue<int16_t> wert;
    wert.SetShort(-7);
    EXPECT_TRUE(wert.IsDefined());
    EXPECT_EQ(wert.GetShortValue(), -7);
    ParamValue<int16_t> kopie;
    kopie = wert;
    EXPECT_TRUE(kopie.IsDefined());
    EXPECT_EQ(kopie.Get(), -7);
}

TEST(ParamValue, TakeIfDefinedAndDiffersLookOnlyAtDefinedValues) {
    ParamValue<CString> ziel(CString("alt"));
    ziel.TakeIfDefined(ParamValue<CString>());
    EXPECT_EQ(ziel.GetString(), "alt");
    ziel.TakeIfDefined(ParamValue<CString>(CString("neu")));
    EXPECT_EQ(ziel.GetString(), "neu");

    EXPECT_TRUE(ParamValue<int32_t>(1).Differs(ParamValue<int32_t>(2)));
    EXPECT_FALSE(ParamValue<int32_t>(1).Differs(ParamValue<int32_t>(1)));
    EXPECT_FALSE(ParamValue<int32_t>(1).Differs(ParamValue<int32_t>()));
    // Strings compare with their letter case.
    EXPECT_TRUE(ParamValue<CString>(CString("a")).Differs(ParamValue<CString>(CString("A"))));
}

TEST(ParamValue, ByteOperatorsCombineAndDefine) {
    ParamValue<uint8_t> flags;
    EXPECT_EQ(flags.OrChar(0x81), 0x81);
    EXPECT_TRUE(flags.IsCharDefined());
    flags.SetDefined(false);
    EXPECT_EQ(flags &= uint8_t(0x0F), 0x01);
    EXPECT_TRUE(flags.IsDefined());
    EXPECT_EQ(ParamValue<uint8_t>(0xFF).GetCharValue(), -1);
}
