#include "shell/helpers/WindowsVersion.h"

#include <gtest/gtest.h>

TEST(WindowsVersion, CodesOfEveryFamily)
{
    struct Fall {
        WindowsPlattform plattform;
        int major, minor, code;
    };
    const Fall faelle[] = {
        {WindowsPlattform::Win32s, 3, 10, 1},
        {WindowsPlattform::Windows9x, 4, 0, 2},
        {WindowsPlattform::Windows9x, 4, 10, 3},
        {WindowsPlattform::Windows9x, 4, 90, 4},
        {WindowsPlattform::Windows9x, 5, 0, 4},
        {WindowsPlattform::NT, 4, 0, 5},
        {WindowsPlattform::NT, 3, 51, 5},
        {WindowsPlattform::NT, 5, 0, 6},
        {WindowsPlattform::NT, 5, 1, 7},
        {WindowsPlattform::NT, 5, 2, 8},
        {WindowsPlattform::NT, 6, 0, 9},
        {WindowsPlattform::NT, 6, 1, 10},
        {WindowsPlattform::NT, 10, 0, 10},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WindowsVersionCode(static_cast<int>(f.plattform), f.major, f.minor), f.code)
            << f.major << "." << f.minor;
    EXPECT_EQ(WindowsVersionCode(7, 10, 0), 1);  // unknown platform
}

TEST(WindowsVersion, RunningSystemIsCurrentNt)
{
    EXPECT_EQ(GetWindowsVersion(), 10);
    EXPECT_GE(GetWindowsVersion(), 5);  // no 16-bit coordinate limits
}
