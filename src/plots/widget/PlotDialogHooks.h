#pragma once
// The plot dialogs as the plot code calls them: the window layer installs the real dialogs, tests
// install stand-ins; without one nothing is shown.
#include <functional>
#include <string>

struct plValuesTable;

// Edits both titles in place; true on OK.
using plAxisTitlesEditor = std::function<bool(std::string& xTitle, std::string& yTitle)>;
void plSetAxisTitlesEditor(plAxisTitlesEditor editor);
bool plRunAxisTitlesEditor(std::string& xTitle, std::string& yTitle);

// Shows the values table modally.
using plValuesViewer = std::function<void(const plValuesTable& table)>;
void plSetValuesViewer(plValuesViewer viewer);
void plRunValuesViewer(const plValuesTable& table);
