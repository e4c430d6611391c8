#pragma once
// The machine stitch file: a 2048-byte header followed by 4-byte move
// records (dx, minus dy as signed bytes, a 16-bit flag word). Moves longer
// than the current maximum step are split into jumps, so every record's move
// fits a signed byte.
//
// The writer either owns its file, opened with Open under a temporary name
// beside the target and put in the target's place by Close (a crash leaves
// the old file), or writes into a caller's open file. Records are collected
// in a buffer and reach the file in large chunks; file errors raise
// CFileException as the class library's files do.

#include <array>
#include <vector>

#include "platform/core/File.h"
#include "platform/core/Types.h"

// Flag words of the move records.
enum MaschinenSatzFlags : WORD {
    kSatzStich = 0x0000,
    kSatzSprung = 0x8000,
    kSatzStop = 0x8400,  // OR a needle number: needle change
    kSatzBohrenEin = 0x8110,
    kSatzBohrenAus = 0x8111,
    kSatzFadenschneiden = 0x8210,
    kSatzEnde = 0x8001,
};

class CMaschinenDatei {
public:
    static constexpr int kKopfGroesse = 2048;
    // A step must fit a signed byte.
    static constexpr int kSchrittGrenze = 127;
    // Header offsets the writer fills.
    static constexpr int kKopfBreite = 10;
    static constexpr int kKopfHoehe = 12;
    static constexpr int kKopfMinX = 14;
    static constexpr int kKopfMinusMaxY = 16;
    static constexpr int kKopfAnzahl = 19;
    static constexpr int kKopfKennung = 2032;
    static constexpr int kKennungLaenge = 12;

    using Kopf = std::array<BYTE, kKopfGroesse>;

    // Writes into a file of its own, opened with Open.
    CMaschinenDatei();
    // Writes into the caller's open file, whose start takes the header.
    explicit CMaschinenDatei(CFile& ziel);
    // A file of its own that was not closed is dropped: the target stays.
    ~CMaschinenDatei();
    CMaschinenDatei(const CMaschinenDatei&) = delete;
    CMaschinenDatei& operator=(const CMaschinenDatei&) = delete;

    // Opens the own file under a temporary name beside `pfad`; false when
    // that cannot be done (nothing is left behind then).
    bool Open(const char* pfad);
    // Writes what is buffered and puts the own file in the target's place;
    // raises CFileException when that fails (the target then unchanged).
    void Close();
    // Drops the own file; the target stays as it was.
    void Abort();

    // current maximum step := min(n, step limit). A value below 1 keeps the
    // current maximum: with 0 a long move could never be split.
    void SetMaxSchritt(int n);
    int GetMaxSchritt() const { return m_nMaxSchritt; }
    int GetAnzahl() const { return m_nAnzahl; }

    // One move record; dx and dy must fit a signed byte. TRUE.
    BOOL SchreibeSatz(int dx, int dy, WORD flags);
    // Splits a move longer than the maximum step into jumps and writes the
    // rest with `flags`; the number of records written.
    int SchreibeSchritt(int dx, int dy, WORD flags);

    // The header of a design with the given extents: the fixed marks, the
    // program's identification and a record count of 0.
    static Kopf BaueKopf(int minX, int minY, int maxX, int maxY);
    // Writes the header at the start of the file, with the records counted
    // so far at its count field, and returns to the end.
    void SchreibeKopf(Kopf& kopf);

private:
    // Hands the buffered records to the file.
    void Leere();
    CFile& Datei() { return m_pZiel != nullptr ? *m_pZiel : m_eigeneDatei; }

    CAtomicFile m_eigeneDatei;
    CFile* m_pZiel = nullptr;
    std::vector<BYTE> m_puffer;
    int m_nMaxSchritt = kSchrittGrenze;
    int m_nSchrittGrenze = kSchrittGrenze;
    int m_nAnzahl = 0;
};
