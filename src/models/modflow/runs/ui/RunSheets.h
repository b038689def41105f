#pragma once
// The spreadsheets of the run dialogs: an iteration table shown in one, and any of them written to a
// run's log file.
#include <cstdio>

class CGridCtrl;
struct MfIterationTable;

// One fixed header row and one fixed label column; every data cell read-only.
void mfShowIterationTable(CGridCtrl& sheet, const MfIterationTable& table);
// Every row as its cell texts, each followed by a blank, a line feed after each row and one more
// after the last.
void mfWriteGridToFile(const CGridCtrl& sheet, std::FILE* file);
