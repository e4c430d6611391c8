#pragma once
// The settings of one ring-buffer or machine-path target: the current target
// (number 0) and the machine list (numbers 1, 2, ...) live in the program
// profile, section "Pelmark"; template and job files hold a record in an INI
// section of their choice. A plain record, copied by value.
#include "platform/core/String.h"
#include "platform/core/Types.h"

constexpr const char* kPelmarkSektion = "Pelmark";
constexpr const char* kRbPfad = "KestoRingbufferPath";
constexpr const char* kRbName = "KestoRingbufferName";
constexpr const char* kRbDrehen = "KestoRingbufferDrehen";
constexpr const char* kRbSaeubernAktiv = "KestoRingbufferSaeubernAktiv";
constexpr const char* kRbSaeubern = "KestoRingbufferSaeubern";
constexpr const char* kRbTyp = "KestoRingbufferTyp";
constexpr const char* kRbNameAutomatisch = "KestoRingbufferNameAutomatisch";
constexpr const char* kRbAuswahlAnzeigen = "KestoRingbufferAuswahlAnzeigen";
constexpr const char* kRbAktiv = "KestoRingbufferAktiv";
constexpr const char* kRbTempPfad = "TempPath";
constexpr const char* kRbTempPfadVorgabe = "C:\\Vuqstart\\TEMP";
constexpr UINT IDS_RB_UNBENANNT = 2141;

// How a design reaches the machine.
enum RingbufferTyp : int {
    kRingbuffer = 0,  // slot files of the machine's ring buffer
    kPfadDST = 1,     // design files in a machine folder, by format
    kPfadDSK = 2,
    kPfadDSB = 3,
    kPfadTC = 4,
};

// What CRingbufferPfad::CopyTo fills.
struct RingbufferZielTexte {
    char name[260];
    char folder[260];
    int rotation;
    int cleaning;  // length in 0.1 mm, -1 when cleaning is off
};

class CRingbufferPfad {
public:
    static constexpr DWORD kAllesGeladen = 31;
    static constexpr DWORD kTypBekannt = 8;

    CRingbufferPfad() = default;
    CRingbufferPfad(int number, bool machineTypes);

    void LoadFromProfile(int number);
    void SaveToProfile(int number);
    // The INI-file form: a cleaning length of -1 is cleaning off (length 3).
    void LoadFromIni(const char* file, const char* section);
    void SaveToIni(const char* file, const char* section) const;
    CString GetTempFolder() const;
    // The loaded type, else the current target's from the profile.
    int GetType();
    void CopyTo(RingbufferZielTexte& out) const;

    // The key of a number: the bare key for n < 1, else the key and n.
    static CString Key(const char* key, int number);

    bool m_bFromProfile = true;
    bool m_bMachineTypes = true;
    DWORD m_dwLoaded = 0;
    CString m_strFolder;
    CString m_strName;
    int m_nNumber = 0;
    int m_nRotation = 0;
    bool m_bCleaning = true;
    int m_nCleaningLength = 3;
    int m_nType = kRingbuffer;
    int m_nAutoName = 1;

private:
    void ApplyTypeRule();
};

// The type rule of the profile form: 0 to 4, anything else 0.
int RingbufferTypGueltig(int type);
// The strings of the machine link (names, captions, messages), added once.
void AddMaschinenTexte();
