#pragma once
// Solution values at observation points: the points of a coverage (with their MODFLOW layers when
// observations are placed by layer), the solution times to sample, and the samplers of a grid and a
// 2D mesh solution. The caller sizes and pre-fills the results, one vector per time with one entry
// per point; a sampler overwrites what it can compute.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
class ECovAtts;
class functionrec;
struct fpointrec;

// The step whose time (as a date when the dataset has a reference time) lies nearest to the time.
int obGetStepAtTime(functionrec& dataset, double time);
// The values of that step; false after the error "Error getting scalar data for observation point"
// when it has none.
bool obGetStepValuesAtTime(functionrec& dataset, double time, std::vector<float>& values);

// Empties the outputs; then, with an attribute set, the id, position and "Name" of every point of the
// list in order, and their layers.
void obCollectObservationPoints(std::vector<int>& ids, const coveragerec* coverage,
                                const std::vector<fpointrec*>& points, std::vector<std::string>& names,
                                std::vector<Point3d>& coordinates, std::vector<int>& layers);
// For a MODFLOW coverage that places observations by layer: one layer per id, each point's "Layer"
// (1 without a row). Otherwise the layers are left as they are.
void obiGetObservationLayers(const ECovAtts& atts, const std::vector<int>& ids, std::vector<int>& layers);

// The times of the measurement's dataset in the named solution: every step's with allSteps, else 0.0
// followed by all but the last step's. An empty solution name leaves the times untouched.
void obGetSolutionTimes(std::vector<double>& times, const coveragerec* coverage, int measurement,
                        const std::string& solution, bool allSteps);
// The time of the current step of the measurement's solution dataset; 0.0 and false without one.
bool obGetSolutionStepTime(double& time, const coveragerec* coverage, int measurement);

// A grid solution at the points, located by their layer when layers are given, else by their z; a
// point outside the grid or in an inactive cell keeps its entry. A step without values stops the
// sampling with an error.
void obGetGridValuesAtPoints(const std::vector<Point3d>& points, std::vector<std::vector<double>>& results,
                             const std::vector<double>& times, functionrec* dataset, const std::vector<int>& layers);
// A SEEP2D solution at the points; a point in no active triangle or quadrilateral gets -9999999.
void obGetMesh2dValuesAtPoints(const std::vector<Point3d>& points, std::vector<std::vector<double>>& results,
                               const std::vector<double>& times, functionrec* dataset);
