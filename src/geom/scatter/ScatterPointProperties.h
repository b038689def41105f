#pragma once
// The properties table of selected scatter points: the label of each point and its fixed-pilot-point
// flag, edited in a table dialog that the window layer installs.
#include <functional>
#include <vector>

class EAttTable;
struct vertexrec;

// One row per point, in order: "" (row number from 1), "Number" (the id), "Label", "Fixed Pilot Point"
// (0 or 1).
EAttTable scBuildPointPropertiesTable(const std::vector<vertexrec*>& points);
// Each point takes its row's label, and the fixed flag when its "Fixed Pilot Point" is non-zero.
void scApplyPointPropertiesTable(const EAttTable& table, const std::vector<vertexrec*>& points);

// Shows the table for editing; true on OK, the table then holding the edits.
using ScatterPointPropertiesDialog = std::function<bool(EAttTable& table)>;
void scSetPointPropertiesDialog(ScatterPointPropertiesDialog dialog);

// Nothing and false without points; else the table of the points, and on OK their new labels and
// flags, the display lists of the active set of the module's kind (5 or 8) rebuilt and a redraw.
bool scEditScatterPointProperties(const std::vector<vertexrec*>& points, int kind);
