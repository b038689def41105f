#pragma once
// The parameter sensitivities stored beside a solution's file: a text file named like it with the
// extension "._sc", one parameter name and its value a line.
#include <string>
#include <vector>

// Appends the names and values of the solution's file; false, appending nothing, when the solution
// or its file is missing, or a line lacks its name or its number.
bool obReadScaledSensitivities(const std::string& solution, std::vector<std::string>& names,
                                 std::vector<double>& values);
