#pragma once
// Auto-Assign Horizons and the contact horizon ID command. The options dialog and the optimiser are
// windows; the command reaches them through EAutoHorDialogs so that its body runs without a display.
#include <functional>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

class EAutoHorDialogs {
 public:
  virtual ~EAutoHorDialogs() = default;
  // The options dialog over the settings and the table it may replace; true for "Run...".
  virtual bool RunOptions(EAutoHorSettings& settings, EHorizonTable& table) = 0;
  // The optimiser over the prepared table; true with the best table found for OK.
  virtual bool RunOptimizer(EHorizonTable& table, EAutoHorSettings& settings, EHorizonTable& best) = 0;
};

// The relative tolerance under which a contact has no thickness above the next one (2^-52).
inline constexpr double kBhCleanTolerance = 2.220446049250313e-16;

// Every contact's horizon ID, per borehole top down, to give back when a command is abandoned.
using bhSavedHorizonIds = std::vector<std::vector<int>>;
bhSavedHorizonIds bhSaveHorizonIds(const std::vector<boreholerec*>& boreholes);
void bhRestoreHorizonIds(const std::vector<boreholerec*>& boreholes, const bhSavedHorizonIds& saved);

// Deletes every contact that does not lie above the next one by more than the relative tolerance of
// their elevations, then clears the horizon IDs that repeat one higher in the borehole.
void bhCleanContacts(boreholerec* borehole, double tolerance);

// Builds the table over the boreholes, fills the settings' neighbour pairs, runs the dialogs and writes the best table back; on failure
// every contact gets its old horizon ID back. True when the new IDs were written.
bool bhAutoAssignHorizons(const std::vector<boreholerec*>& boreholes, const EAutoHorSettings& preferences,
                          EAutoHorDialogs& dialogs);

// Sets the horizon ID of the selected contacts to the value that ask returns (it gets the first
// contact's ID and whether the selection is mixed; false cancels). Contacts within an HGU region get 0.
void bhSetContactHorizonId(const std::vector<contactrec*>& selection,
                           const std::function<bool(int& value, bool mixed)>& ask);
