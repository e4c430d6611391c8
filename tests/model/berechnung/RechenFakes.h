#pragma once
// Stand-ins for the calculation tests: a stitch object with a calculated
// flag of its own, a data block that records what the calculation asks of
// it, and a please-wait display that counts.

#include <string>
#include <vector>

#include "model/BitteWartenDlg.h"
#include "model/DataList.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

// A stitch object that keeps the calculated flag as a calculated object does.
class RechenObjekt : public CStichObject {
public:
    RechenObjekt() : CStichObject(kObjektRunning) {}
    BOOL SetCalculated(BOOL calculated) override {
        m_berechnet = calculated;
        return TRUE;
    }
    BOOL IsCalculated() const override { return m_berechnet; }
    void SetzeStiche(std::initializer_list<CSFloatVect> stitches) {
        m_Stiche.RemoveAll();
        for (const CSFloatVect& p : stitches) {
            m_Stiche.Add(p);
        }
        UpdateFunktionsAnzahl();
    }

    BOOL m_berechnet = FALSE;
};

// A data block with fixed limits that logs the connection rebuilds.
class FakeBaustein : public CDatenBaustein {
public:
    FakeBaustein(int tieOff, int trim) : m_tieOff(tieOff), m_trim(trim) {}
    ~FakeBaustein() override { m_list.DeleteAll(); }

    int GetTieOffLimit() const override { return m_tieOff; }
    int GetTrimLimit() const override { return m_trim; }
    int UpdateConnectionObjects(bool wantTieIn) override {
        m_log.push_back(wantTieIn ? "TieIn(1)" : "TieIn(0)");
        return 1;
    }
    int ConnectTo(int mode, CFloatVect, CDataList* functions) override {
        m_log.push_back("ConnectTo(" + std::to_string(mode) + ")");
        m_functionListGiven = functions != nullptr;
        if (functions != nullptr) {
            // The block hands function objects over through the list; the
            // calculation must delete what it is left with.
            functions->AddTail(new CStichObject());
        }
        return 1;
    }
    CDataList* GetDataList() override { return &m_list; }

    int m_tieOff;
    int m_trim;
    CDataList m_list;
    std::vector<std::string> m_log;
    bool m_functionListGiven = false;
};

// Counts what the please-wait window is asked to do while installed.
class ZaehlAnzeige : public CBitteWartenDlg::Anzeige {
public:
    ZaehlAnzeige() { m_previous = CBitteWartenDlg::SetAnzeige(this); }
    ~ZaehlAnzeige() override { CBitteWartenDlg::SetAnzeige(m_previous); }
    BOOL Oeffnen(const CString*) override {
        ++m_geoeffnet;
        return TRUE;
    }
    void Schliessen() override { ++m_geschlossen; }
    void Punkt() override { ++m_punkte; }

    int m_geoeffnet = 0;
    int m_geschlossen = 0;
    int m_punkte = 0;

private:
    CBitteWartenDlg::Anzeige* m_previous = nullptr;
};
