#pragma once
// Blocks for the block list's and the group's tests: a plain block with a
// box at a place, and a data block that records what the calculation pass
// does to it (calculation, connections, end functions, start securing)
// instead of changing its objects, optionally of a letter kind with the
// letter's stop and trim flags.

#include <string>
#include <vector>

#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BuchstabenAnschluss.h"

namespace listen_test {

// A plain block whose box runs from (0, 0) to size, placed at origin.
inline CBaustein* Kasten(CFloatVect origin, CFloatVect size = CFloatVect(10, 10)) {
    auto* b = new CBaustein();
    b->SetBox(CFloatVect(0, 0), size);
    b->SetOrigin(origin);
    b->ResetTransform();
    return b;
}

// The calls the pass made, in order, e.g. "A calc", "A connect 0 (1.5,0)".
using Protokoll = std::vector<std::string>;

class MerkBlock : public CDatenBaustein, public IBuchstabenAnschluss {
public:
    MerkBlock(std::string name, Protokoll* log, CFloatVect at, short typ = kTypNormal)
        : m_name(std::move(name)), m_log(log), m_typ(typ) {
        SetOrigin(at);
        SetConnectionsEnabled(true);
    }
    short GetTyp() const override { return m_typ; }
    void GetText(CString& text) const override { text = m_text.c_str(); }
    bool Calculate(CEingabeKontext*) override {
        Log("calc");
        return m_rechnet;
    }
    int ConnectTo(int mode, CFloatVect vec, CDataList*) override {
        Log("connect " + std::to_string(mode) + " (" + Zahl(vec.x) + "," + Zahl(vec.y) + ")");
        return 1;
    }
    int UpdateEndFunctions(int flags) override {
        Log("end " + std::to_string(flags));
        return 1;
    }
    int UpdateConnectionObjects(bool wantTieIn) override {
        Log(wantTieIn ? "fresh 1" : "fresh 0");
        return 1;
    }
    bool GetStop() const override { return m_stop; }
    bool GetTrim() const override { return m_trim; }
    bool JoinWithPrevious(CBausteinList&, bool) override {
        Log("join");
        return false;
    }

    std::string m_text;
    bool m_rechnet = false;
    bool m_stop = false;
    bool m_trim = false;

private:
    static std::string Zahl(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') {
            s.pop_back();
        }
        return s;
    }
    void Log(const std::string& what) {
        if (m_log != nullptr) {
            m_log->push_back(m_name + " " + what);
        }
    }
    std::string m_name;
    Protokoll* m_log;
    short m_typ;
};

// A group that answers a text block's kind, for the text-block stepping.
class TextGruppe : public CGruppe {
public:
    explicit TextGruppe(short typ = kTypText) : m_typ(typ) {}
    short GetTyp() const override { return m_typ; }

private:
    short m_typ;
};

}  // namespace listen_test
