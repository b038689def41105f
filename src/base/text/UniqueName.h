#pragma once
// Names made unique within a set: a second TIN named "TIN" becomes "TIN (2)", then "TIN (3)".
#include <set>
#include <string>

// False when the name is not in the set. Otherwise changes it until it is not, and returns true:
// a name ending in "(n)" with an integer n counts n up, any other name gets " (2)" appended.
bool utMakeUniqueName(const std::set<std::string>& names, std::string& name);
