#pragma once
// Undo and redo, twice over: each undo gives back the design before, each
// redo the design after, with no serial id twice.

#include <string>

#include <gtest/gtest.h>

#include "LayoutDesign.h"

namespace layout_test {

inline void UndoRedoRunden(LayoutDesign& d, const Abdruck& vorher, const Abdruck& nachher,
                           const std::string& fall = std::string()) {
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo()) << fall;
        EXPECT_EQ(d.Nimm(), vorher) << fall;
        EXPECT_TRUE(d.IdsEindeutig()) << fall;
        ASSERT_TRUE(d.Redo()) << fall;
        EXPECT_EQ(d.Nimm(), nachher) << fall;
        EXPECT_TRUE(d.IdsEindeutig()) << fall;
    }
}

}  // namespace layout_test
