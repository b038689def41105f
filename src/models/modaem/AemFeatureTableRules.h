#pragma once
// The rules of the MODAEM feature-properties table, by feature kind ("Points", "Nodes", "Arcs",
// "Arc Groups", "Polygons") and by a row's "Type": the columns a "BC type:" choice hides, the cells
// a row may edit, the boxes its type clears, and the two-line titles with units.
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kAemAnyType = "ANY/NONE";

// The columns hidden for the filter choice; none for "ANY/NONE" or a kind without rules.
std::vector<std::string> aemColumnsHiddenByType(const std::string& kind, const std::string& type);
// The states of a row's cells by column name, in order (a later entry of the same column wins);
// ticked tells whether a check-box column of the row is ticked.
std::vector<std::pair<std::string, bool>> aemRowCellStates(const std::string& kind, const std::string& type,
                                                           const std::function<bool(const std::string&)>& ticked);
// The check-box column a row of that type must have cleared; empty for none.
std::string aemBoxClearedByType(const std::string& kind, const std::string& type);
// The column's title: the name with its units on a second line, or broken over two lines.
std::string aemColumnHeading(const std::string& name);
