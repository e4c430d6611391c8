#pragma once

// The running system's version as the code the views and edit boxes test:
// the 9x family (2 to 4) limits device coordinates to 16 bits, so zoom and
// scroll limits shrink there; every NT code (5 and up) lifts that limit.

enum class WindowsPlattform : int {
    Win32s = 0,
    Windows9x = 1,
    NT = 2,
};

// Code of one version report: 1 Win32s, 2 Windows 95, 3 Windows 98, 4 another
// 9x version, 5 NT 4 or older, 6 NT 5.0, 7 NT 5.1 (and other NT 5 minors),
// 8 NT 5.2, 9 NT 6.0, 10 any newer NT version. Unknown platforms give 1.
int WindowsVersionCode(int platform, int major, int minor);

// The cached code of the running system. We always run as a current member
// of the NT family, so the code is 10.
int GetWindowsVersion();
