#pragma once
// What the species and parameter dialogs share: a spreadsheet of one check-box column and one name
// column over a list of named entries, with new entries named "base_k" by the first free k and
// Delete working on the rows that hold a selected cell.
#include <string>
#include <vector>

class CSpreadSheetZELT;

// The grid becomes the title row (check title, name title) with a check-box column 0.
void mtiSetUpNamedListSheet(CSpreadSheetZELT* grid, const char* checkTitle, const char* nameTitle);
bool mtiSheetChecked(const CSpreadSheetZELT* grid, int row);
void mtiSetSheetChecked(CSpreadSheetZELT* grid, int row, bool on);
// The rows 1..count that hold a selected cell, in order; the last row when none does (none for 0).
// The selection is cleared.
std::vector<int> mtiRowsToDelete(CSpreadSheetZELT* grid, int count);

// base + "_" + k for the smallest k from 1 that no entry's name equals.
template <class Entry>
std::string mtiFirstFreeName(const std::string& base, const std::vector<Entry>& entries) {
  for (int k = 1;; ++k) {
    const std::string name = base + "_" + std::to_string(k);
    bool taken = false;
    for (const Entry& e : entries) taken = taken || e.name == name;
    if (!taken) return name;
  }
}

// Removes the entries of the 1-based rows, the last first, so that each row removes its own entry.
template <class Entry>
void mtiEraseRows(std::vector<Entry>& entries, const std::vector<int>& rows) {
  for (auto r = rows.rbegin(); r != rows.rend(); ++r)
    if (*r >= 1 && *r <= static_cast<int>(entries.size())) entries.erase(entries.begin() + (*r - 1));
}
