#pragma once
// The program-wide choice of units for length, time, mass, force and concentration. The choice only
// names the units in which values are entered and shown; it never converts a stored number.
// State is module-global (one instance, no lock): UI thread, or the application thread while the
// UI thread waits for it.
#include <cstdio>
#include <string>

enum UnitsQuantity { UNITS_LENGTH, UNITS_TIME, UNITS_MASS, UNITS_FORCE, UNITS_CONCENTRATION, UNITS_QUANTITY_COUNT };

// Number of names in the quantity's table and the name at a position (nullptr outside the table).
int gnUnitsTableSize(UnitsQuantity quantity);
const char* gnUnitsName(UnitsQuantity quantity, int index);
// The current index of a quantity.
int gnCurrentUnitsIndex(UnitsQuantity quantity);
// Sets the current index when it is a position of the quantity's table; false (nothing changed) otherwise.
bool gnSelectUnits(UnitsQuantity quantity, int index);
// Back to the defaults: ft, d, mg, lb, mg/l. A new project calls it.
void gnResetUnits();

// Units label of a control id in 20000-20999, "(ft/d)" and the like. Outside that range false, with
// the marker text "This, that, and the other thing." left in text.
bool gnGetUnitsLabel(int id, std::string& text);
// Buffer form: copies the result (or the marker) into a caller's buffer of 256 bytes in either case.
bool gnGetUnitsLabel(int id, char* text);

// Getters: the index, and the name copied into the buffer when one is given.
int gnGetCurrentLengthUnits(char* buffer);
int gnGetCurrentUnits(char* buffer);
int gnGetCurrentMassUnits(char* buffer);
int gnFormatLengthUnits(std::string& text);
int gnFormatTimeUnits(std::string& text);

// Setters of the importers; an index outside the table leaves the unit unchanged.
void gnSetLengthUnits(int index);
void gnSetTimeUnits(int index);

// The UNITS card: UNITS "ft"\t"d"\t"mg"\t"lb"\t"mg/l" and a line end.
std::string gnFormatUnitsCard();
void gnWriteUnitsCard(std::FILE* file);
// Reads the five quoted names from the rest of the line after the keyword. An unknown name keeps its
// unit; a line that ends early keeps the units not yet read. Never reports.
void gnReadUnitsCard(std::string line);
