#pragma once
// The 1D starting stage file ".1stg": the initial water level of every 1D mesh node (and lake),
// interpolated from a 2D scatter set's data set.
#include <functional>
#include <string>
#include <vector>

class E1DMeshWASH;
struct EWs1DFlowInitConds;
struct scatterrec;
struct trianglelistrec;

// The initial-condition interpolation of the river network: the values of the triangulated
// scatter set at the 1D mesh's nodes, then one per lake. False when it cannot give them.
using EWsStageInterpolation =
    std::function<bool(const EWs1DFlowInitConds& ic, const E1DMeshWASH& mesh, scatterrec& set,
                       trianglelistrec& triangles, const std::vector<float>& values, std::vector<double>& out)>;
// EWs1DFlowInitConds::InterpolateFromScatter unless replaced; an empty one restores it.
void wsSetStageInterpolation(EWsStageInterpolation interpolation);

// The file's text for the mesh's node and element counts and the values, handed to sink in pieces
// of a little over 50000 characters and once at the end.
void wsiFormatStageFile(int nodes, int elements, const std::vector<double>& values,
                        const std::function<void(const std::string&)>& sink);
