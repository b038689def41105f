#pragma once
// The commands of the 2D and 3D Scatter Points menus that act on sets as a whole: Lock All Scatter
// Points, Merge Scatter Point Sets, Data Calculator, Data Color Options and Scatter Point Settings,
// with their enabling, and the scatter facts of the module menus.
#include <functional>

struct ModuleMenuFacts;
struct scatterdispopts;
struct scatterrec;

enum ScatterCommandId {
  CMD_SCAT2D_DATA_CALCULATOR = 37163, CMD_SCAT2D_DATA_COLOR_OPTIONS = 37164, CMD_SCAT2D_MERGE = 37183,
  CMD_SCAT2D_SETTINGS = 37776, CMD_SCAT2D_LOCK = 37855, CMD_SCAT3D_DATA_CALCULATOR = 37226,
  CMD_SCAT3D_DATA_COLOR_OPTIONS = 37227, CMD_SCAT3D_MERGE = 37245, CMD_SCAT3D_SETTINGS = 38205,
  CMD_SCAT3D_LOCK = 37856,
};

// Inverts the dimension's "locked" switch.
void scLockAllScatterPointsCommand(int kind);
// Merges the sets selected in the explorer when two or more of the kind are, else the marked sets.
void scMergeCommand(int kind);
// The data calculator on the active set's datasets; every set of the kind is redrawn.
void scDataCalculatorCommand(int kind);
// The data colour options on the kind's options; confirmed, every set of the kind is rebuilt. The
// project is marked modified and a redraw requested either way.
void scDataColorOptionsCommand(int kind);

// The scatter part of the module menus' facts.
void scFillMenuFacts(ModuleMenuFacts& facts);

// The data colour options dialog (true on OK), the preferences on the scatter page and the data
// calculator are the GUI's.
struct ScatterCommandDialogs {
  std::function<bool(scatterdispopts& options, bool is2D)> editDataColorOptions;
  std::function<void()> openScatterSettings;
  std::function<void(scatterrec& set)> runDataCalculator;
};
void scInstallScatterCommands(ScatterCommandDialogs dialogs);
