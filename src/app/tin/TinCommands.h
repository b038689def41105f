#pragma once
// The commands of the TINs menu that act on TINs as a whole: New TIN, Make Active, Duplicate, Lock
// All Vertices, TIN Settings and Triangulate, with their enabling from the TIN menu state.
#include <functional>
#include <vector>

#include "app/tin/TinMenuState.h"

struct tinrec;

enum TinCommandId {
  CMD_NEW_TIN = 37928, CMD_LOCK_ALL_VERTICES = 37929, CMD_TRIANGULATE_TIN = 37940, CMD_MAKE_TIN_ACTIVE = 37946,
  CMD_VERTEX_STRINGS_TO_ARCS = 37937, CMD_TIN_CONTOURS_TO_ARCS = 37938, CMD_TIN_BOUNDARY_TO_POLYGON = 37936,
  CMD_TIN_THIESSEN_TO_POLYGONS = 38436,
  CMD_DUPLICATE_TIN = 38194, CMD_TIN_SETTINGS = 38647, CMD_PROPERTIES = 37349, CMD_SUBDIVIDE_TIN = 37939,
  CMD_PROPERTIES_BUTTON = 32824,
  CMD_ADD_BREAKLINES = 37943, CMD_INTERSECT_TINS = 37945, CMD_SNAP_VERTICES_TO_TIN = 38191,
};

// The selected TINs: for a command of the explorer's menu those selected there, else those selected
// in the graphics.
std::vector<tinrec*> tnGetSelectedTins();
// The TINs a command acts on: the selected TINs; with none, outside the explorer's menu, the active
// TIN (none when there is no TIN).
std::vector<tinrec*> tnGetTinsToActOn();
// The menu state of the project as it stands.
TinMenuState tnGetTinMenuState();

void tnNewTinCommand();
void tnMakeActiveCommand();
void tnDuplicateCommand();
void tnLockAllVerticesCommand();
// "Properties...": of the explorer's one selected TIN node, or the TINs' summary for the root; else the
// properties of the graphics selection.
void tnPropertiesCommand();
// Asks once when a TIN already has triangles ("Retriangulating will delete existing triangles.");
// Cancel keeps them.
void tnTriangulateCommand();
// With exactly one TIN to act on: the "Select Triangles" tool and that TIN's boundary triangles.
void tnSelectBoundaryTrianglesCommand();

// Registers the handlers and the enable and check rules; the settings command opens the preferences
// through the given routine (the GUI's preferences dialog on its TIN page).
void tnInstallTinCommands(std::function<void()> openTinSettings);
