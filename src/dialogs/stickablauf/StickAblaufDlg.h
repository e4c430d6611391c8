#pragma once
// The modeless stitch-out simulation "Stickablauf" over a design view: it
// replays the view's stitch order forwards and backwards and hands the
// range the user takes over back to the view, which opens and closes it
// with its command ID_STICKABLAUF.

#include "StickAblauf.h"
#include "platform/ui/dialogs/Dialog.h"

class CVuqView;

constexpr UINT IDD_STICKABLAUF = 198;
constexpr UINT ID_STICKABLAUF = 32972;
constexpr int IDC_SA_ANFANG = 1185;         // "|<<"
constexpr int IDC_SA_SCHNELL_ZURUECK = 1180; // "<<"
constexpr int IDC_SA_ZURUECK = 1179;        // "<"
constexpr int IDC_SA_HALT = 1183;           // "[]"
constexpr int IDC_SA_VOR = 1181;            // ">"
constexpr int IDC_SA_SCHNELL_VOR = 1182;    // ">>"
constexpr int IDC_SA_ENDE = 1186;           // ">>|"
constexpr int IDC_SA_TEMPO = 1184;
constexpr int IDC_SA_AB_HIER = 1189;
constexpr int IDC_SA_NEUZEICHNEN = 1187;
constexpr int IDC_SA_UEBERNEHMEN = 1193;

void AddStickAblaufResources();

class CStickAblaufDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // The play direction.
    enum Richtung : int {
        kSchnellZurueck = -2,
        kZurueck = -1,
        kHalt = 0,
        kVor = 1,
        kSchnellVor = 2,
    };
    static constexpr int kTempoMin = 1;
    static constexpr int kTempoMax = 299;
    static constexpr int kTempoStart = 150;
    static constexpr UINT kTaktMs = 100;

    CStickAblaufDlg() = default;

    BOOL Create(CVuqView* view);
    // TRUE after "Übernehmen", FALSE when cancelled.
    BOOL GetRange(int& start, int& current) const;
    void Paint(CDC* dc);
    BOOL HandleKey(UINT key);

    CStickAblauf& GetAblauf() { return m_Ablauf; }
    UINT GetTimerId() const { return m_nTimer; }
    int GetRichtung() const { return m_nRichtung; }
    // 300 minus the scroll bar's position: the timer id while playing.
    int GetTempo() const;
    // One tick of the play timer (the timer message's work).
    void Takt(UINT_PTR id);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnDestroy();
    void OnAnfang();
    void OnSchnellZurueck();
    void OnZurueck();
    void OnHalt();
    void OnVor();
    void OnSchnellVor();
    void OnEnde();
    void OnAbHier();
    void OnNeuzeichnen();
    void OnUebernehmen();

private:
    // The keys with the Shift state, so that both paths are one.
    BOOL Taste(UINT key, bool shift);
    void StarteTimer();
    void StoppeTimer();
    void NeuStarten();
    // The view shows the path anew (Paint draws it).
    void Neuzeichnen();
    // Ends the simulation through the view's command.
    void Beenden(bool abgebrochen);
    // Moves the window to its last place, kept on the screen.
    void Platzieren();
    // The view follows the current point when it comes near its edge: the
    // point is brought to the middle.
    void HalteSichtbar();

    CVuqView* m_pView = nullptr;
    CStickAblauf m_Ablauf;
    CScrollBar m_Tempo;
    UINT m_nTimer = 0;
    int m_nRichtung = kHalt;
    BOOL m_bAbgebrochen = TRUE;
};
