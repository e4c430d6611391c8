#pragma once
// The base every vector importer shares: the design view it works for and
// the group its help lines are collected in. One importer serves one
// import: construct, Import, GetResult, destroy.

class CGruppe;
class CWnd;

class CVektorImport {
public:
    explicit CVektorImport(CWnd* view);
    virtual ~CVektorImport();
    CVektorImport(const CVektorImport&) = delete;
    CVektorImport& operator=(const CVektorImport&) = delete;

    // Null when nothing was imported; else a deep copy of the group, which
    // the caller owns.
    CGruppe* GetResult() const;

protected:
    CWnd* m_pView;
    CGruppe* m_pGruppe;
};
