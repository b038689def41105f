#pragma once
// Interactive selection settings. The selection environment object is one per process, as the map's
// component library keeps it: how a new selection combines with the current one, the box relation,
// the search tolerance and distances, and the selection colour. The record is the GIS module's own
// hold on it: whether it was set up, and the tolerance in pixels.
#include <cstdint>

// Box relations: partially or completely within, completely within, the box completely within.
enum : int { kRelationIntersects = 1, kRelationContains = 8, kRelationWithin = 7 };

struct aoSelectionEnvironmentObject {
  int combinationMethod = 0;
  int areaRelation = kRelationIntersects, lineRelation = kRelationIntersects, pointRelation = kRelationIntersects;
  int searchTolerance = 3;
  double areaSearchDistance = 0.0, lineSearchDistance = 0.0, pointSearchDistance = 0.0;
  // Packed red | green << 8 | blue << 16.
  std::uint32_t defaultColour = 0xFFFF00u;
  // The setting that the second interface's set-up switches on.
  bool firstSetting = false;
};

// The environment object; a new reference to it is what creating one gives.
aoSelectionEnvironmentObject& aoSelectionEnvironmentInstance();

struct aoSelectionEnvironmentRecord {
  aoSelectionEnvironmentObject* environment = nullptr;
  aoSelectionEnvironmentObject* second = nullptr;
  bool created = false;
  int tolerance = 3;
  double searchDistance = 0.0;
};

aoSelectionEnvironmentRecord& aoSelectionEnvironment();
// Releases both references and clears the created flag.
void aoReleaseSelectionEnvironment();

// The colour selected features are drawn in.
std::uint32_t aoSelectionColour();
