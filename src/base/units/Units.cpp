/*
 * Keeps one current index per quantity and builds names, labels and the UNITS card from these
 * indexes and the name tables. The enum, the rows of tables(), g_current and the fields of the
 * card share one order, so a new quantity has to go into the same place in each. Labels are put
 * together on every call, so a label fetched before a change of units keeps the old names until it
 * is asked for again.
 */
#include "base/units/Units.h"

#include <array>
#include <cstring>
#include <vector>

#include "base/io/TokenReader.h"
#include "base/names/NameTables.h"

namespace {

struct UnitsTable {
  std::vector<const char*> names;
  int defaultIndex;
};

// Filled on first use, one row per quantity in enum order, with the default index second. The rows
// hold only pointers, so the name texts must outlive them.
const std::array<UnitsTable, UNITS_QUANTITY_COUNT>& tables() {
  static const std::array<UnitsTable, UNITS_QUANTITY_COUNT> t{{
      {{gLengthUnitNames.begin(), gLengthUnitNames.end()}, 0},
      {{gTimeUnitNames.begin(), gTimeUnitNames.end()}, 1},
      {{gMassUnitNames.begin(), gMassUnitNames.end()}, 0},
      {{gForceUnitNames.begin(), gForceUnitNames.end()}, 0},
      {{gConcentrationUnitNames.begin(), gConcentrationUnitNames.end()}, 1},
  }};
  return t;
}

const char* const kMarker = "This, that, and the other thing.";

// These starting values repeat the default indexes in tables(); both must change together, or a
// fresh start and gnResetUnits would give different units.
std::array<int, UNITS_QUANTITY_COUNT> g_current = {0, 1, 0, 0, 1};

// Relies on the index being inside the table, because a std::string cannot be built from the null
// pointer gnUnitsName gives otherwise.
std::string current(UnitsQuantity q) { return gnUnitsName(q, g_current[q]); }

// A null buffer skips the copy; the index is returned either way.
int copyName(UnitsQuantity q, char* buffer) {
  if (buffer) std::strcpy(buffer, gnUnitsName(q, g_current[q]));
  return g_current[q];
}

// The label of one block of 50 ids, without the parentheses; empty when the id is in no block.
std::string blockText(int id) {
  if (id < 20000 || id > 20999) return {};
  const std::string L = current(UNITS_LENGTH), T = current(UNITS_TIME), M = current(UNITS_MASS),
                    F = current(UNITS_FORCE), C = current(UNITS_CONCENTRATION);
  // Integer division gives all 50 ids of a block the same label: 20130 is 130 / 50 = 2, length
  // over time, "ft/d" with the default units. Ids from 20950 on form block 19 and take the default
  // case.
  switch ((id - 20000) / 50) {
    case 0: return L;
    case 1: return T;
    case 2: return L + "/" + T;
    case 3: return L + "^2/" + T;
    case 4: return L + "^3/" + T;
    case 5: return "1/" + T;
    case 6: return "1/" + L;
    case 7: return M + "/" + L + "^3";
    case 8: return L + "^3";
    case 9: return C;
    case 10: return F + "/" + L + "^3";
    case 11: return M + "/(" + L + "*" + T + ")";
    case 12: return L + "/" + T + "^2";
    case 13: return L + "^2";
    case 14: return L + "*" + T + "^2/" + M;
    case 15: return L + "^3/" + M;
    case 16: return M + "/" + T;
    // Indexed by the concentration unit, so this table must keep the order and the length of the
    // concentration names.
    case 17: return gInverseConcentrationUnitNames[g_current[UNITS_CONCENTRATION]];
    // The mass unit is not cancelled: the label reads "mg/mg" with the defaults.
    case 18: return M + "/" + M;
    default: return L + "^3/" + T + "/" + L;
  }
}

}  // namespace

int gnUnitsTableSize(UnitsQuantity quantity) { return static_cast<int>(tables()[quantity].names.size()); }

const char* gnUnitsName(UnitsQuantity quantity, int index) {
  // The null result doubles as the validity test of gnSelectUnits.
  if (index < 0 || index >= gnUnitsTableSize(quantity)) return nullptr;
  return tables()[quantity].names[index];
}

int gnCurrentUnitsIndex(UnitsQuantity quantity) { return g_current[quantity]; }

bool gnSelectUnits(UnitsQuantity quantity, int index) {
  if (!gnUnitsName(quantity, index)) return false;
  g_current[quantity] = index;
  return true;
}

void gnResetUnits() {
  for (int q = 0; q < UNITS_QUANTITY_COUNT; ++q) g_current[q] = tables()[q].defaultIndex;
}

bool gnGetUnitsLabel(int id, std::string& text) {
  const std::string label = blockText(id);
  // An empty label stands for an id without a block; text is replaced in either case.
  if (label.empty()) {
    text = kMarker;
    return false;
  }
  text = "(" + label + ")";
  return true;
}

bool gnGetUnitsLabel(int id, char* text) {
  std::string label;
  const bool found = gnGetUnitsLabel(id, label);
  std::strcpy(text, label.c_str());  // the longest label is far below the callers' 256 bytes
  return found;
}

int gnGetCurrentLengthUnits(char* buffer) { return copyName(UNITS_LENGTH, buffer); }
// Despite its general name this one gives the time unit.
int gnGetCurrentUnits(char* buffer) { return copyName(UNITS_TIME, buffer); }
int gnGetCurrentMassUnits(char* buffer) { return copyName(UNITS_MASS, buffer); }

int gnFormatLengthUnits(std::string& text) {
  text = current(UNITS_LENGTH);
  return g_current[UNITS_LENGTH];
}

int gnFormatTimeUnits(std::string& text) {
  text = current(UNITS_TIME);
  return g_current[UNITS_TIME];
}

// The result of the selection is dropped, so a refused index passes silently.
void gnSetLengthUnits(int index) { gnSelectUnits(UNITS_LENGTH, index); }
// Validated like the length: an index beyond the table would make every later label read past it.
void gnSetTimeUnits(int index) { gnSelectUnits(UNITS_TIME, index); }

std::string gnFormatUnitsCard() {
  std::string card = "UNITS";
  for (int q = 0; q < UNITS_QUANTITY_COUNT; ++q) {
    // A blank follows the keyword, and tabs separate the fields after it.
    card += q == 0 ? " \"" : "\t\"";
    card += current(static_cast<UnitsQuantity>(q));
    card += '"';
  }
  return card + "\n";
}

void gnWriteUnitsCard(std::FILE* file) { std::fputs(gnFormatUnitsCard().c_str(), file); }

// The line is a copy, so reading tokens from it leaves the caller's string alone.
void gnReadUnitsCard(std::string line) {
  // Quiet failure: a short line ends the reading without a message, whatever mode the caller set.
  const int savedMode = ioSetThrowMode(0);
  // Fields count by position: an unknown third name leaves the mass unit alone, and the fourth
  // name still goes to force. Names must match the table exactly, including case.
  for (int q = 0; q < UNITS_QUANTITY_COUNT; ++q) {
    std::string token;
    if (!ioReadToken(line, token)) break;
    const auto quantity = static_cast<UnitsQuantity>(q);
    for (int i = 0; i < gnUnitsTableSize(quantity); ++i)
      if (token == gnUnitsName(quantity, i)) {
        g_current[q] = i;
        break;
      }
  }
  // A short line leaves the loop with break, not return, so the caller's mode is put back in that
  // case too.
  ioSetThrowMode(savedMode);
}
