#pragma once
// Keeps the please-wait window from showing for the lifetime of the scope
// (the job functions run many operations that would each show it). Only
// the scope that switched the suppression on switches it off again, so a
// scope inside another suppression leaves it as it found it.

#include "model/BitteWartenDlg.h"

class CWaitDialogSuppressor {
public:
    CWaitDialogSuppressor() : m_bGesetzt(CBitteWartenDlg::BeginSuppress() != FALSE) {}
    ~CWaitDialogSuppressor() {
        if (m_bGesetzt) {
            CBitteWartenDlg::EndSuppress();
        }
    }
    CWaitDialogSuppressor(const CWaitDialogSuppressor&) = delete;
    CWaitDialogSuppressor& operator=(const CWaitDialogSuppressor&) = delete;

    bool HatUnterdrueckt() const { return m_bGesetzt; }

private:
    bool m_bGesetzt;
};
