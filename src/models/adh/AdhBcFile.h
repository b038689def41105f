#pragma once
// The ADH boundary-condition file (".adb"): the solver, the members of every set, the border and
// ghost node flags, the series the conditions name and the conditions themselves.
#include <string>

// False when the file cannot be created; conditions without their set or series are reported and
// left out.
bool adWriteBCFile(const std::string& path);
// Adds what the file holds to the current simulation. A member, flag or solver card in a bad form
// ends the read: every condition goes and the result is false.
bool adiReadADHBCFile(const std::string& path);
// The fields of a DB, NB or OB card of the type after its two keywords; adds the condition. True on a
// format error; a series the file lacks is reported and skips the condition without one.
bool adiReadBCCard(int type, std::string& rest, int lineNumber);
