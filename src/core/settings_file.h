#pragma once
// KORVALIS.INI: read once at start-up, written once at the normal end.
namespace korvalis {

class App;

// Overwrites the defaults with the stored settings.
void read_settings(App& app);
// Writes every setting; a failure is reported on the farewell screen.
void write_settings(App& app);

}  // namespace korvalis
