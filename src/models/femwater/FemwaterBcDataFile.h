#pragma once
// The FEMWATER condition data file (".3bc", first line "3DFEMWBC"): the titles and model-control
// cards, the materials with their unsaturated-zone curves, every curve the simulation uses as an
// XY1 block, one block per distinct constant boundary value, the well, super-node, face and node
// condition cards, the initial-condition cards, "END" and the initial pressure-head file (ICHD).
// Node and element ids are the 3D mesh's; a face is its element's id and its face index plus 1.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The one-point series the writer gives the constant values: equal constants (within 1e-16 of
// their sum) share one, and the ids start above every id of the curve store.
struct fwconstantseries {
  int firstId = 1;
  std::map<int, double> values;      // id -> constant
  std::map<int, std::string> names;  // id -> block name, filled by the calls that name values
  std::multimap<double, int> byValue;  // the finite constants, to find an equal one without a scan
  std::vector<int> infinite;           // ids of infinite constants, which compare equal to finite ones
};

// The id of the value's series; a new entry when no equal constant has one. With names, the first
// value of a series names it and a second equal one adds "_others" to that name (once).
int fwiGetConstantSeriesId(fwconstantseries& series, bool withNames, double value, const std::string* name);

// Writes the whole file; an open or write failure is reported naming the path and gives false.
// Each constant value keeps the series id it was written with, and each material with a moisture
// curve takes the curve's last y as its porosity.
bool fwWriteBCDataFile(const std::string& path);
// Reads the open file from its start into the curve store, the FEMWATER record, the materials and
// the values and wells of the 3D mesh, whose FEMWATER data the caller has emptied; the mesh's
// boundary lists are built anew first. False when read;
// true when memory for its tables ran out (only the curves and the model-control cards were taken).
bool daRead3DMeshBCData(std::FILE* file);
