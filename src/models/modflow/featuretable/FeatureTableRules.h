#pragma once
// The rules of the MODFLOW feature-properties table, by feature kind ("Points", "Nodes", "Arcs",
// "Arc Groups", "Polygons") and by the boundary-condition type of a row: the columns a "BC type:"
// choice hides, the cells of a row that may be edited, the drop-down choices and the titles.
// Species columns are named by a species and " conc." or " mass rate".
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kAnyType = "ANY/NONE";

// What the rules need of the coverage's conceptual model.
struct FeatureTableModel {
  std::vector<std::string> species;
  std::string flowPackage;  // "BCF", "LPF" or "HUF"
  bool transport = false;
  int observationOption = 0;  // 2: observation points by well screen
};

// The columns that the choice hides in a table of the kind; "ANY/NONE" hides only what no type
// shows (the arcs' "Segment Num.").
std::vector<std::string> mfColumnsHiddenByType(const std::string& kind, const std::string& type,
                                               const FeatureTableModel& model);

// One row as the enabling rules see it: its "Type" text and whether a named cell is set (a
// checked box or a non-empty text).
struct FeatureTableRow {
  std::string type;
  std::function<bool(const std::string& column)> isSet;
};

// The states of the row's cells by column name, to be applied in order (a later entry of the same
// column wins); columns the table lacks are for the caller to skip.
std::vector<std::pair<std::string, bool>> mfRowCellStates(const std::string& kind, const FeatureTableRow& row,
                                                          const FeatureTableModel& model);

// The drop-down entries of the column; types are the coverage's enabled types for the kind and
// materials the names of the material list. Empty for other columns.
std::vector<std::string> mfColumnChoices(const std::string& kind, const std::string& column,
                                         const std::vector<std::string>& types,
                                         const std::vector<std::string>& materials);

// The title of the column: the name with its units on a second line, the layer and observation
// names broken over two lines, species columns with their concentration or mass-rate units.
std::string mfColumnTitle(const std::string& kind, const std::string& column, const std::vector<std::string>& species);
