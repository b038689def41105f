#pragma once
// The "Compare Model Files" report: the user picks a file of each of two model runs.
#include <string>

// Asks for the two files ("Open"), then appends the comparison of the runs' folders to text;
// nothing when either dialog is cancelled.
void gnCompareModelFiles(std::string& text);
