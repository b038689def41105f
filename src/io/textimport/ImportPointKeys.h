#pragma once
// What the well and observation imports keep unique: the names and the locations of a coverage's
// free points, those that stood before the import and those it makes.
#include <set>
#include <string>

#include "base/geom/Pt3dSet.h"

class coveragerec;
class EAttTable;

struct ImportPointKeys {
  std::set<std::string> names;
  Pt3dSet locations;
};

// The "Name" texts and the locations of the coverage's free points, the locations equal within the
// data's xy tolerance and the z tolerance.
ImportPointKeys tiCollectPointKeys(const coveragerec& coverage, const EAttTable& points);
// The first of "<name>_<n>", n = first, first + 1, ..., that is not in the set.
std::string tiSuffixedName(const std::set<std::string>& names, const std::string& name, int first = 1);
