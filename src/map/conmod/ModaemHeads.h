#pragma once
// The heads of a MODAEM conceptual model at points, as Map -> MODFLOW asks for them along
// "MODAEM head" arcs. The MODAEM interface installs the evaluation; without it no model answers.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;

// One head per point, in point order; false when the model could not be evaluated.
using aemHeadsAtPoints = std::function<bool(const std::string& model, const std::vector<Point3d>& points,
                                            std::vector<double>& heads, const std::vector<const farcrec*>& flowArcs)>;
void aemSetHeadsAtPoints(aemHeadsAtPoints evaluate);

// False, heads empty, without an installed evaluation or when it fails or gives fewer heads than points.
bool aemComputeHeadsAtPoints(const std::string& model, const std::vector<Point3d>& points, std::vector<double>& heads,
                             const std::vector<const farcrec*>& flowArcs);
