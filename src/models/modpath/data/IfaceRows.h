#pragma once
// The IFACE rows of the selected 3D grid cells: one per well, river, stream, drain and general-head
// entry in them (in that order, and within a kind in the kind's cell-list order), with the face
// option that the value stands for: "A" -1, "B" 0, "C" a face 1 to 6.
#include <set>
#include <string>
#include <vector>

struct mpIfaceRow {
  int cellId = 0;
  std::string type;
  int iface = 0;
  std::string option;
};

// The option text of an IFACE value.
std::string mpIfaceOption(int iface);
// The IFACE value that a row's option stands for ("C" keeps the face).
int mpIfaceOfRow(const mpIfaceRow& row);
// The rows of the boundary-condition entries in the cells; none without MODFLOW model data.
std::vector<mpIfaceRow> mpGetIfaceRows(const std::set<int>& cellIds);
// Writes the rows' values back to the entries they were read from, walking the same order.
void mpSetIfaceRows(const std::set<int>& cellIds, const std::vector<mpIfaceRow>& rows);
