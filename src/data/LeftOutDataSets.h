#pragma once
// Datasets an open had to leave out because the temporary folder took no copy of their values.
// They are not in the program, so a save over the file they came from would lose them.
#include <string>
#include <vector>

void fniNoteDataSetLeftOut(const std::string& file, const std::string& name);
// The names of the datasets left out of the project file at path, each once, in the order noted.
std::vector<std::string> fnDataSetsLeftOutOf(const std::string& path);
// Empties the list; a new project calls it.
void fnResetLeftOutDataSets();
