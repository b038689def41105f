#pragma once
// The species (SPC) and reaction-parameter (RXNPARAM) cards of a transport super file: the card
// reader the super file import shares, and the imports that take only those cards of a file into
// the Define Species and Define Parameters lists.
#include <string>

// One SPC card's name (a quoted token may hold blanks), 1-based position and mobile flag: the name
// is made unique among the species before the position and given to the species there, or to one
// appended; the flag counts for RT3D only. The list is then ordered mobile species first.
void mtiReadSpeciesCard(std::string& line);

// Each reads every SPC (RXNPARAM) card of the file into the list, drops the entries still bearing
// the placeholder name after each card and keeps the list in order. True when read to the end;
// false after "File does not exist".
bool mtImportSpeciesFromSuperFile(const std::string& path);
bool mtImportReactionParametersFromSuperFile(const std::string& path);
