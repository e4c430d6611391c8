#pragma once
// What the block list's normalisation asks of a block whose head holds
// machine functions that depend on the machine state before it (a frame
// block starts with its own needle and the needle on): it brings them up to
// that state. Blocks without it are normalised like plain data blocks.

class CMaschinenZustand;

class IKopfAnpassung {
public:
    virtual ~IKopfAnpassung() = default;

    // Whether the head changed.
    virtual bool AdjustHeadFunctions(const CMaschinenZustand& state) = 0;

protected:
    IKopfAnpassung() = default;
    IKopfAnpassung(const IKopfAnpassung&) = default;
    IKopfAnpassung& operator=(const IKopfAnpassung&) = default;
};
