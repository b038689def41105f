#pragma once
// Computed values of a coverage's measurement at its observation points, one row per requested time
// and one column per point, from the source the measurement's model gives: MODFLOW-2000's own
// results, the transport models' observation files, interpolation in a 3D mesh solution, or the
// samplers of grid and 2D mesh solutions. Every cell starts as -9999999 and keeps it when nothing is
// found. An empty solution name means the solution whose dataset is active; an empty time list the
// solution's current time (0.0 for MODAEM).
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
class functionrec;
struct fpointrec;

using obvaluematrix = std::vector<std::vector<double>>;

// Sizes the matrix and finds the measurement's solution dataset; false when there is nothing to
// compute (no attribute set, no measurement, or no dataset unless the model is MODAEM).
bool obiGetMeasurementSolution(int measurement, const coveragerec* coverage, std::size_t pointCount,
                               const std::string& solution, obvaluematrix& values, std::vector<double>& times,
                               std::string& model, functionrec*& dataset);

void obGetComputedValues(const std::vector<int>& ids, const std::vector<std::string>& names,
                         const std::vector<Point3d>& coordinates, const std::vector<int>& layers,
                         obvaluematrix& values, const coveragerec* coverage, int measurement,
                         std::vector<double> times, const std::string& solution, bool weighted, bool meshFlag);
void obComputeMeasurementValues(const std::vector<fpointrec*>& points, obvaluematrix& values,
                                const coveragerec* coverage, int measurement, const std::vector<double>& times,
                                const std::string& solution, bool weighted, bool meshFlag);

// MODFLOW results of the points' keys: the simulated equivalent (weighted: value 1); observed adds
// the residual (weighted: value 3).
void obGetModflowValuesAtPoints(const coveragerec* coverage, functionrec* dataset, const std::vector<int>& ids,
                                const std::vector<Point3d>& coordinates, obvaluematrix& values,
                                const std::vector<double>& times, bool observed, bool weighted);
// The observed (or weighted observed) values of a MODFLOW measurement as MODFLOW-2000 saw them.
void obGetModflowObservedValues(const std::vector<fpointrec*>& points, obvaluematrix& values,
                                const coveragerec* coverage, int measurement, std::vector<double> times,
                                const std::string& solution, bool weighted);
void obGetMt3dValuesAtPoints(functionrec* dataset, const coveragerec* coverage, const std::vector<int>& ids,
                             const std::vector<Point3d>& coordinates, obvaluematrix& values,
                             const std::vector<double>& times, const std::vector<int>& layers);
// The points' stored computed values (row 0) on the active coverage for at most one time without
// the mesh flag; otherwise interpolation in the 3D mesh.
void obGetMeshValuesAtPoints(const coveragerec* coverage, const std::vector<int>& ids,
                             const std::vector<Point3d>& coordinates, obvaluematrix& values,
                             const std::vector<double>& times, functionrec* dataset, int measurement, bool meshFlag);

// Rewrites the computed-value column of every measurement of the coverage (null: the active one)
// from its solution at the current time.
void obUpdateComputedColumns(const coveragerec* coverage);
// The same for one measurement and the points given, which keep their value where none is found.
void obReReadComputedColumn(const coveragerec* coverage, int measurement, const std::vector<fpointrec*>& points);
