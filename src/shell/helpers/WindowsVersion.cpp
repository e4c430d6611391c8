#include "shell/helpers/WindowsVersion.h"

int WindowsVersionCode(int platform, int major, int minor)
{
    switch (static_cast<WindowsPlattform>(platform)) {
    case WindowsPlattform::Win32s:
        return 1;
    case WindowsPlattform::Windows9x:
        if (major != 4)
            return 4;
        if (minor == 0)
            return 2;
        return minor == 10 ? 3 : 4;
    case WindowsPlattform::NT:
        if (major <= 4)
            return 5;
        if (major == 5)
            return minor == 0 ? 6 : (minor == 2 ? 8 : 7);
        if (major == 6 && minor == 0)
            return 9;
        return 10;
    }
    return 1;
}

int GetWindowsVersion()
{
    // The platform layer stands in for the newest NT release: no 16-bit
    // coordinate limits apply anywhere.
    static const int code = WindowsVersionCode(static_cast<int>(WindowsPlattform::NT), 10, 0);
    return code;
}
