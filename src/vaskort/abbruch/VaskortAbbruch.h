#pragma once
// The cancel flags: the only state the punching library keeps between calls.
// One flag stops the worker's steps, two stop the centre-line computation;
// they are set and cleared together from any thread (the progress dialog's
// cancel button) and read between steps by every running computation, so
// they are atomic. A set flag stays set until it is cleared.

// Sets all three flags.
void VaskortAbbruchSetzen();
// Clears all three flags.
void VaskortAbbruchLoeschen();
// The worker's flag.
bool IstArbeiterAbgebrochen();
// The two flags of the centre-line computation.
bool IstMittelLinieAbgebrochen();
bool IstMittelLinienZweigAbgebrochen();
