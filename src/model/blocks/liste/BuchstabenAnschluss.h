#pragma once
// What the block list's calculation pass asks of a letter beyond the data
// block: its 'stop after' and 'trim after' flags, which keep it from being
// joined closely to the next block, and its join step with the letters
// before it. The letter block implements it; a letter-kind block without it
// has neither flag set and joins like a plain data block.

class CBausteinList;

class IBuchstabenAnschluss {
public:
    virtual ~IBuchstabenAnschluss() = default;

    virtual bool GetStop() const = 0;
    virtual bool GetTrim() const = 0;
    // The join with the letters before it in the list; whether it changed.
    virtual bool JoinWithPrevious(CBausteinList& list, bool flag) = 0;

protected:
    IBuchstabenAnschluss() = default;
    IBuchstabenAnschluss(const IBuchstabenAnschluss&) = default;
    IBuchstabenAnschluss& operator=(const IBuchstabenAnschluss&) = default;
};
