#pragma once
// A fill whose contours are set up and whose scan rows are built, for the
// steps that work on the rows' crossings.

#include <vector>

#include "OutlineFixtures.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

namespace outline_fixtures {

// record is loaded, its contours set up and its rows built; the record must
// outlive the fill.
struct ZeilenFill {
    explicit ZeilenFill(Outlinestruct& record) {
        parameter.LoadOutline(record);
        ok = BereiteKonturenVor(parameter) && parameter.CalcZeilen(rows, &parameter.m_Kurven) == 1;
    }
    ~ZeilenFill() { rows.DeleteAll(); }

    COutlineParameter parameter;
    CHashList rows;
    bool ok = false;
};

// Every crossing of the rows, in row order and along each row.
inline std::vector<CHashElement*> AlleKreuzungen(const CHashList& rows) {
    std::vector<CHashElement*> out;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = rows.GetNext(pos);
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            out.push_back(row->m_Elemente.GetNext(p));
        }
    }
    return out;
}

// Removes and deletes every crossing of curve number nr from the rows.
inline void EntferneKreuzungen(CHashList& rows, int nr) {
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            const POSITION here = p;
            CHashElement* crossing = row->m_Elemente.GetNext(p);
            if (crossing->m_nKurve == nr) {
                row->m_Elemente.RemoveAt(here);
                delete crossing;
            }
        }
    }
}

}  // namespace outline_fixtures
