#pragma once
// What the MODAEM run dialog reads from the solver's console: the pause prompts of its run-time
// library, the lines that tell of a crash, and whether the run finished with its report written.
#include <string>
#include <vector>

// "Fortran P" or "Press E" in the line: answered with one line break, not listed.
bool aemIsPausePrompt(const std::string& line);
// An error line of the run-time library ("run-time", "forrt", "fort").
bool aemIsCrashLine(const std::string& line);
// The lines of the folder's "modaem.err" in which MODAEM told of an input error before it crashed
// on purpose.
std::vector<std::string> aemAssertionLines(const std::string& folder);
// True when the folder holds a non-empty "modaem.out.html", the report of a run that finished.
bool aemRunFinished(const std::string& folder);
