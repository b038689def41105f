#pragma once
// The WASH123D boundary conditions as tab-separated tables for the Reports dialog, ready to be
// pasted into a spreadsheet: one table per kind that has entries, a constant value on the label's
// line, a series as its points, the first beside the label.
#include <string>

// Append to the text; nothing without a simulation. flow true: the 3D flow conditions, false: the
// 3D transport conditions.
void wsReport3DBcs(std::string& text, bool flow);
void wsReport2DBcs(std::string& text);
