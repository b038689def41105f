#pragma once
// The program-wide list of datasets whose values could not be read or are not finite. They stay in
// the project, marked unreadable; the next redraw tells the user about them once.
#include <string>
#include <vector>

// Adds the dataset's tree path (or its name when it has no tree node).
void fniAddUnreadableDataSet(const std::string& path);
const std::vector<std::string>& fnGetUnreadableDataSets();
// Warns once with the listed datasets (each named once) and empties the list.
void fnReportUnreadableDataSets();
// Empties the list; a new project calls it.
void fnResetUnreadableDataSets();
