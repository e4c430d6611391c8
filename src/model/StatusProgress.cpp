#include "model/StatusProgress.h"

namespace {

// The positions one vectoriser call reports over.
constexpr int kStufe = 100;
constexpr int kVorgabeBereich = 300;

CStatusProgressAnzeige* g_pProgress = nullptr;
int g_nPosition = 0;
int g_nStufenAnfang = 0;

}  // namespace

CStatusProgressAnzeige* SetStatusProgressAnzeige(CStatusProgressAnzeige* progress) {
    CStatusProgressAnzeige* previous = g_pProgress;
    g_pProgress = progress;
    return previous;
}

void CreateStatusProgress() {
    g_nPosition = 0;
    g_nStufenAnfang = 0;
    if (g_pProgress != nullptr) {
        g_pProgress->Create(kVorgabeBereich);
    }
}

void SetProgressRange(int lo, int hi) {
    if (g_pProgress != nullptr) {
        g_pProgress->SetRange(lo, hi);
    }
}

void SetProgressPos(int position) {
    g_nPosition = position;
    g_nStufenAnfang = position;
    if (g_pProgress != nullptr) {
        g_pProgress->SetPos(position);
    }
}

bool StepProgress() {
    ++g_nPosition;
    if (g_pProgress == nullptr) {
        return true;
    }
    g_pProgress->SetPos(g_nPosition);
    return !g_pProgress->IsCancelled();
}

bool ReportProgress(float fraction) {
    if (g_pProgress == nullptr) {
        return true;
    }
    const float part = fraction < 0.0f ? 0.0f : fraction > 1.0f ? 1.0f : fraction;
    g_nPosition = g_nStufenAnfang + int(part * float(kStufe));
    g_pProgress->SetPos(g_nPosition);
    return !g_pProgress->IsCancelled();
}

BOOL DestroyStatusProgress() {
    if (g_pProgress == nullptr) {
        return FALSE;
    }
    g_pProgress->Destroy();
    return TRUE;
}
