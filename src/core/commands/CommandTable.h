#pragma once
// The program's command table: one row per command id that a menu, tool bar, right-click menu or
// accelerator can send. Built from the menu, tool-bar, pop-up and accelerator data, so that every
// place that shows a command shows the same command; the row says how the command is handled.
#include <string>
#include <vector>

enum class CommandKind {
  Forward,         // calls the handler registered for the id (cmSetCommandHandler)
  ModuleButton,    // switches to the button's module
  NextModule,      // Ctrl+M: steps to the next module
  Tool,            // makes the id the current tool
  NoCommandEntry,  // shown, but choosing it does nothing
};

struct CommandRow {
  int id = 0;
  std::string text;  // the first menu text, else the tool tip, else empty
  CommandKind kind = CommandKind::Forward;
};

const std::vector<CommandRow>& cmCommandTable();
// The row of a command id, or null when the table has no such command.
const CommandRow* cmFindCommand(int id);

// The module a module button selects (0 to 10), or -1 for another id.
int cmModuleOfButton(int id);
// The button of a module, or 0 for the 1D mesh, which has none.
int cmButtonOfModule(int module);
// The module Ctrl+M goes to: the next number from TINs to Map, from Map back to TINs; GIS and the
// 1D mesh go to TINs.
int cmNextModule(int module);

// The frame's window commands ("Cascade", "Tile Horizontally", "Tile"), run by the MDI area itself
// and not in the table.
constexpr int kCommandCascade = 57650;
constexpr int kCommandTileHorizontally = 57651;
constexpr int kCommandTile = 57652;
