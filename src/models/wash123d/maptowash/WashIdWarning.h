#pragma once
// The warnings of the river network that name features by id.
#include <string>
#include <vector>

// Shows the text, " <id>," for each id, the last comma a full stop, then the tail; nothing for no id.
void fmiWarnIds(const std::string& text, const std::vector<int>& ids, const std::string& tail = "");
