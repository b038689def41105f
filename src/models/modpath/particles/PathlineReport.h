#pragma once
// The points of computed pathlines outside the graphics window: the read-only report table and the
// tab-separated export. Both list sets in list order, particles in set order, points in path order.
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"

class EParticleSet;

// Five string columns: "Particle index", "X", "Y", "Z", "Cumulative Tracking Time".
EAttTable mpBuildPathlineReportTable(const std::vector<const EParticleSet*>& sets);
// The header line and one tab-ended line per path point; false after the error naming the path
// when the file cannot be opened for writing (nothing is then written).
bool daWriteParticleFile(const std::string& path, const std::vector<const EParticleSet*>& sets);
