#pragma once
// The simulated values of a coverage's measurement at the rows of a points table, for the feature
// properties dialog. The observation results install the routine that picks the measurement's model
// and samples its current solution; the map cannot reach them itself.
#include <functional>
#include <string>
#include <vector>

class EAttTable;
class coveragerec;

// The points handed to the routine (ids, positions, names, and layers or an empty layer list); the
// results come in point order, one vector per solution.
struct ObservationPoints {
  std::vector<int> ids;
  std::vector<double> x, y, z;
  std::vector<std::string> names;
  std::vector<int> layers;
};
using ObservationValueRoutine =
    std::function<void(const ObservationPoints& points, int measurement, const coveragerec* coverage,
                       std::vector<std::vector<double>>& results)>;
void fcSetObservationValueRoutine(ObservationValueRoutine routine);

// The installed routine's values for the rows of a points table with "ID", "X", "Y", "Z" and
// "Name" (and "Layer" when present); none without the coverage's attribute set.
void ComputeObservationValues(const EAttTable& points, std::vector<std::vector<double>>& results,
                              const coveragerec* coverage, int measurement);
