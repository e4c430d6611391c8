#pragma once
// The user-interface layer's process-wide state (window table, queue and
// timers, hooks, the modal hook, capture and focus, key state, wait cursor,
// code page) belongs to the user-interface thread; posting is the one thing
// other threads do.

namespace ui {
// Destroys every window and returns all of that state to its start, for
// tests. Registered messages and atoms keep their numbers.
void ResetForTests();
}  // namespace ui
