/*
 * Keeps a list of whole-table snapshots and an iterator to the one being edited. DoCommand checks
 * the command against the selection, copies the current table to the end of the list and edits the
 * copy, so undo and redo merely move the iterator. A table whose valid is 0 is one the window has
 * to show afresh. The free functions frame a session: build the table, question doubtful rows,
 * then write the horizon IDs back or restore them.
 */
#include "geom/borehole/horizons/HorizonsEditorModel.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <set>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/AutoAssignHorizons.h"
#include "wingui/redraw/RedrawRequests.h"

EHorizonsEditorModel::EHorizonsEditorModel(const EHorizonTable& table) {
  history.push_back(table);
  current = history.begin();
}

// held indexes the columns of one snapshot, so it is dropped when another becomes current.
void EHorizonsEditorModel::MakeCurrent(std::list<EHorizonTable>::iterator entry) {
  current = entry;
  held = -1;
}

void EHorizonsEditorModel::PushHistory() {
  // Entries after current are undone states; a new change ends the chance to redo them.
  history.erase(std::next(current), history.end());
  history.push_back(*current);
  // The copy becomes current before the list is trimmed: popping the front of a std::list leaves
  // iterators to other entries valid, and the newest entry is never the one popped.
  MakeCurrent(std::prev(history.end()));
  while (history.size() > kHistoryLimit) history.pop_front();
}

bool EHorizonsEditorModel::IsEnabled(int command) const {
  const EHorizonTable& t = *current;
  const EHorizonSelection& s = selection;
  const bool rowSelected = s.firstRow >= 0 && s.firstRow < t.RowCount();
  switch (command) {
    case HE_COMPACT:
    case HE_TIDY:
      return true;
    case HE_MOVE_UP:
    case HE_MOVE_DOWN:
      // The last row cannot be moved, and the first selected cell must hold something. With 5
      // rows, firstRow may be 0 to 3.
      return rowSelected && s.firstRow < t.RowCount() - 1 && s.lastRow >= 0 && s.lastRow < t.RowCount() &&
             s.firstColumn >= 0 && s.firstColumn < static_cast<int>(t.columns.size()) &&
             !t.columns[s.firstColumn].cells[s.firstRow].IsEmpty();
    case HE_INSERT_ROW:
    case HE_DELETE_ROW:
      return rowSelected;
    case HE_UNDO:
      return current != history.begin();
    case HE_REDO:
      return std::next(current) != history.end();
    default:
      return false;
  }
}

// Moves each cell of the selection's columns in the row, and each cell tied to one, once; the list
// of tied columns is taken anew after every move. Returns the row the cells left.
int EHorizonsEditorModel::MoveTiedCells(int row, bool up) {
  EHorizonTable& t = *current;
  std::set<int> moved;
  std::vector<int> tied = t.GroupColumns(row, selection.firstColumn, selection.lastColumn);
  // The moved set guarantees an end, as each pass steps on or adds a column. With columns 2 and 5
  // tied, 2 moves, the fresh list is read from its start, 2 is skipped and 5 moves.
  for (std::size_t k = 0; k < tied.size();) {
    int column = tied[k];
    if (!moved.insert(column).second) {
      ++k;
      continue;
    }
    if (up)
      t.MoveCellUp(column, row, false);
    else
      t.MoveCellDown(column, row, false);
    tied = t.GroupColumns(row, selection.firstColumn, selection.lastColumn);
    k = 0;
  }
  return row;
}

bool EHorizonsEditorModel::DoCommand(int command) {
  if (!IsEnabled(command)) return false;
  if (command == HE_UNDO || command == HE_REDO) {
    MakeCurrent(command == HE_UNDO ? std::prev(current) : std::next(current));
    // The grid still shows the table just left, so this one is marked for a refill.
    current->valid = 0;
    return true;
  }
  PushHistory();
  // Taken after PushHistory, so it refers to the new copy and the previous entry stays as it was.
  EHorizonTable& t = *current;
  switch (command) {
    case HE_COMPACT: t.Compact(); break;
    case HE_TIDY: t.Tidy(); break;
    case HE_MOVE_UP:
      selection.firstRow = selection.lastRow = MoveTiedCells(selection.lastRow, true) - 1;
      break;
    case HE_MOVE_DOWN:
      MoveTiedCells(selection.firstRow, false);
      ++selection.firstRow;
      ++selection.lastRow;
      break;
    case HE_INSERT_ROW: t.InsertRows(selection.firstRow, 1); break;
    case HE_DELETE_ROW: t.DeleteRows(selection.firstRow, 1); break;
  }
  return true;
}

void EHorizonsEditorModel::MergeRowUp(int row) {
  PushHistory();
  current->MergeRowUp(row);
}

void EHorizonsEditorModel::MergeRowDown(int row) {
  PushHistory();
  current->MergeRowDown(row);
}

void EHorizonsEditorModel::CompactFromMenu() {
  PushHistory();
  current->Compact();
}

void EHorizonsEditorModel::HoldColumn(int column) {
  held = column >= 0 && column < static_cast<int>(current->columns.size()) ? column : -1;
}

void EHorizonsEditorModel::PasteColumn(int before) {
  std::vector<EHorizonColumn>& columns = current->columns;
  if (held < 0 || before < 0 || before >= static_cast<int>(columns.size())) return;
  EHorizonColumn column = std::move(columns[held]);
  columns.erase(columns.begin() + held);
  // Erasing shifts later columns left by one. In A B C D with held 1 and before 3, before becomes
  // 2 and the result is A C B D.
  if (held < before) --before;
  columns.insert(columns.begin() + before, std::move(column));
  held = -1;
  current->valid = 0;
}

bool EHorizonsEditorModel::EditRowId(int row, const std::string& text) {
  std::string line = text;
  long value = 0;
  // The range is checked before the cast, because long may be wider than int.
  if (!ioReadLong(line, value) || value < INT32_MIN || value > INT32_MAX) return false;
  return current->SetRowId(row, static_cast<int>(value));
}

std::string bhHorizonGroupLabel(int group) {
  if (group < 0) return "";
  if (group < 26) return std::string(1, char('A' + group));
  if (group < 26 + 26 * 26) {
    // Group 26 gives AA, 27 gives AB and 701 gives ZZ.
    const int two = group - 26;
    return {char('A' + two / 26), char('A' + two % 26)};
  }
  return "";
}

bool bhHorizonsEditorAcceptsTable(const EHorizonTable& table) {
  int zeros = 0;
  for (const EHorizonCell& row : table.rows) {
    if (row.horizonId == 0) ++zeros;
    if (row.value != HT_ROW_INVALID || row.horizonId == 0 || row.horizonId == HT_BOTTOM_MARKER) continue;
    char text[96];
    std::snprintf(text, sizeof text, "Horizon %d is invalid. Do you wish to continue anyway?", row.horizonId);
    bool ok = false;
    utMessageOkCancel(MSG_ERROR, text, &ok);
    if (!ok) return false;
    // The first invalid row ends the walk, so zeros counts only rows above it.
    break;
  }
  if (zeros < 2) return true;
  char text[96];
  std::snprintf(text, sizeof text, "%d horizons are assigned as zero. Continue anyway?", zeros);
  bool ok = false;
  utMessageOkCancel(MSG_ERROR, text, &ok);
  return ok;
}

void bhEditHorizons(const std::vector<boreholerec*>& boreholes,
                    const std::function<bool(const EHorizonTable& table, EHorizonTable& accepted)>& run) {
  for (boreholerec* hole : boreholes) bhCleanContacts(hole, kBhCleanTolerance);
  const bhSavedHorizonIds saved = bhSaveHorizonIds(boreholes);
  EHorizonTable table;
  table.Build(boreholes);
  EHorizonTable accepted;
  // An invalid table skips the editor and leaves by the same path as Cancel.
  if (table.valid && run(table, accepted)) {
    for (const EHorizonColumn& column : accepted.columns) column.ApplyToContacts();
    drRequestRedraw(0);
    accepted.MarkBottomContacts(false);
    // The edited horizon IDs must reach the save question.
    setProjectModifiedFlags(PM_DATA, 1);
    return;
  }
  bhRestoreHorizonIds(boreholes, saved);
}
