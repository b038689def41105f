/*
 * Holds the environment object and the record as function-local statics, built on first use, so
 * references and pointers to them stay valid while the program runs.
 */
#include "gis/map/SelectionEnvironment.h"

aoSelectionEnvironmentObject& aoSelectionEnvironmentInstance() {
  static aoSelectionEnvironmentObject environment;
  return environment;
}

aoSelectionEnvironmentRecord& aoSelectionEnvironment() {
  static aoSelectionEnvironmentRecord record;
  return record;
}

// Only the links go: the object keeps its settings, and the record its tolerance for the next
// set-up.
void aoReleaseSelectionEnvironment() {
  aoSelectionEnvironmentRecord& record = aoSelectionEnvironment();
  record.environment = nullptr;
  record.second = nullptr;
  record.created = false;
}

std::uint32_t aoSelectionColour() { return aoSelectionEnvironmentInstance().defaultColour; }
