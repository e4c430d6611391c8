#pragma once
// A machine beside the test's program folder: "Kesto/MUSTER" with the
// machine INI "Kesto/Kesto.INI", the profile's current target on it, and a
// private runtime folder for the tracer's socket.
#include <stdlib.h>

#include <optional>
#include <string>

#include "../../common/AppUmgebung.h"
#include "document/maschine/LockedIniFile.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/RingbufferPfad.h"
#include "document/maschine/TraceMessage.h"

class MaschinenUmgebung : public AppUmgebung {
protected:
    void SetUp() override {
        AppUmgebung::SetUp();
        const char* alt = std::getenv("XDG_RUNTIME_DIR");
        m_altesRuntime = alt != nullptr ? std::optional<std::string>(alt) : std::nullopt;
        char vorlage[] = "/tmp/kestotestXXXXXX";
        ASSERT_NE(::mkdtemp(vorlage), nullptr);
        m_runtime = vorlage;
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        SetTracerPeerUidForTests(std::nullopt);
        LockedIniFile::ResetLongestHold();
        CRingbufVerwaltung::ResetShared();
        std::filesystem::create_directories(m_folder / "Kesto" / "MUSTER");
        m_ring = (m_folder / "Kesto" / "MUSTER").string();
        m_ini = (m_folder / "Kesto" / "Kesto.INI").string();
        WriteProfileString(kPelmarkSektion, kRbPfad, m_ring.c_str());
    }
    void TearDown() override {
        SetTracerPeerUidForTests(std::nullopt);
        LockedIniFile::ResetLongestHold();
        CRingbufVerwaltung::ResetShared();
        std::filesystem::remove_all(m_runtime);
        if (m_altesRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_altesRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        AppUmgebung::TearDown();
    }
    // The machine's ring keys: switched on, its indexes and slot count.
    void Ring(int wn, int rn, int buf, int timeout = 1) {
        Maschine(kMiRingOn, 1);
        Maschine(kMiRingWn, wn);
        Maschine(kMiRingRn, rn);
        Maschine(kMiRingBuf, buf);
        Maschine(kMiRingTimeout, timeout);
    }
    void Maschine(const char* key, int value) {
        WritePrivateProfileString(kMaschinenSektion, key, std::to_string(value).c_str(), m_ini.c_str());
    }
    int MaschinenWert(const char* key) {
        return int(GetPrivateProfileInt(kMaschinenSektion, key, -99, m_ini.c_str()));
    }
    std::string Slot(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "/ZAVI1_%02d.K00", n);
        return m_ring + name;
    }

    std::string m_runtime;
    std::optional<std::string> m_altesRuntime;
    std::string m_ring;
    std::string m_ini;
};
