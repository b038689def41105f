#pragma once
// The parameter sensitivities stored beside a solution's file: a text file named like it with the
// extension "._sc", one parameter name and its value a line.
#include <string>
#include <vector>

// Appends the name and value of each line of the solution's file that holds both; false, appending
// nothing, when the solution or its file is missing.
bool obReadScaledSensitivities(const std::string& solution, std::vector<std::string>& names,
                                 std::vector<double>& values);
