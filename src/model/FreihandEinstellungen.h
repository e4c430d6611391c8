#pragma once
// User settings of freehand input, of curve starts and of quick drawing that
// the program helpers keep in memory (section "Einstellungen" of the program
// profile). Each is read from the profile on first use; a setter fills the
// cache and writes the profile, so later reads do not touch the file.

// "Freihandmodus", default 0; stored as 0 or 1.
bool IsFreihandmodus();
void SetFreihandmodus(bool on);

// "FreihandMindestdauer" in milliseconds, default 500; 0 or less reads as
// 500. The setter stores the value as given.
int GetFreihandMindestdauer();
void SetFreihandMindestdauer(int ms);

// "FreihandKurvenglaettung", default "10.0"; a text that is no number or
// not above 0 reads as 10.0. Written as "%.1f".
double GetFreihandKurvenglaettung();
void SetFreihandKurvenglaettung(double value);

// "FreihandPunktabstand" in millimetres, default "1.0"; a text that is no
// number or not above 0 reads as 10.0 (not the default). Written as "%.1f".
double GetFreihandPunktabstand();
void SetFreihandPunktabstand(double value);

// "KurvenAnfangFreiStepplinie" / "KurvenAnfangFreiAussenkontur", default 1:
// true only for a stored 1. Stored as 0 or 1.
bool IsKurvenAnfangFreiStepplinie();
void SetKurvenAnfangFreiStepplinie(bool on);
bool IsKurvenAnfangFreiAussenkontur();
void SetKurvenAnfangFreiAussenkontur(bool on);

// The quick insert-and-delete drawing flag: memory only (the application
// loads and stores it with its display settings).
int GetQuickDraw();
void SetQuickDraw(int on);

// Forgets every cached value and clears the quick-draw flag, as at start.
void ResetFreihandEinstellungen();
