#pragma once
// What the Horizons editor does, without its window: the undo history of tables, the selection the
// toolbar commands act on, the held borehole column, the direct edits of a row's ID and the checks
// before OK. The window shows Current() and passes the user's actions in.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

// Command ids of the editor's toolbar and buttons.
enum HorizonsEditorCommand {
  HE_COMPACT = 2, HE_TIDY = 38220, HE_MOVE_UP = 38235, HE_MOVE_DOWN = 38236, HE_INSERT_ROW = 38237,
  HE_DELETE_ROW = 38257, HE_UNDO = 38281, HE_REDO = 38282,
};

// The selected cells in table coordinates (-1 for none; columns -2 and -1 are the header columns).
struct EHorizonSelection {
  int firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
};

class EHorizonsEditorModel {
 public:
  static constexpr std::size_t kHistoryLimit = 10;

  explicit EHorizonsEditorModel(const EHorizonTable& table);

  EHorizonTable& Current() { return *current; }
  const EHorizonTable& Current() const { return *current; }
  std::size_t HistorySize() const { return history.size(); }

  bool IsEnabled(int command) const;
  // Runs the command when it is enabled (every command but undo and redo gets a history entry
  // first); false when it did not run.
  bool DoCommand(int command);
  // The pop-up menu's row operations, each with a history entry of its own.
  void MergeRowUp(int row);
  void MergeRowDown(int row);
  void CompactFromMenu();

  // "Move Borehole" and "Paste Borehole": the held column moves in front of another one. A held
  // column belongs to the entry that was current when it was picked and is let go when that changes.
  void HoldColumn(int column);
  bool HoldsColumn() const { return held >= 0; }
  void PasteColumn(int before);

  // A typed horizon ID; false (nothing changed) when the text is no integer or the ID is refused.
  bool EditRowId(int row, const std::string& text);

  EHorizonSelection selection;

 private:
  void PushHistory();
  void MakeCurrent(std::list<EHorizonTable>::iterator entry);
  int MoveTiedCells(int row, bool up);

  std::list<EHorizonTable> history;
  std::list<EHorizonTable>::iterator current;
  int held = -1;
};

// The label of a cross-section group: A to Z, then AA to ZZ; empty past ZZ.
std::string bhHorizonGroupLabel(int group);

// The questions before OK: an invalid named row, then two or more unnamed rows above the point where
// the walk stopped. True when the editor may close.
bool bhHorizonsEditorAcceptsTable(const EHorizonTable& table);

// Edit Horizons: cleans the boreholes, builds a table and runs the editor on it (run returns the
// accepted table, or false for Cancel); OK writes the table back, anything else restores every ID.
void bhEditHorizons(const std::vector<boreholerec*>& boreholes,
                    const std::function<bool(const EHorizonTable& table, EHorizonTable& accepted)>& run);
