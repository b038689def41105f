#pragma once
// The initial conditions of a FEMWATER run: which files a run needs that must exist before the
// choices are accepted, and the generator of an initial pressure-head file from water-table
// elevations on a 2D scatter set (interpolated to the 3D mesh, less each node's elevation, floored at
// a minimum, written as a ".phd" data set file).
#include <functional>
#include <optional>
#include <string>
#include <vector>

class functionrec;
struct scatterrec;

// The choices as the initial-conditions dialog shows them at OK.
struct FwIcChoices {
  int simulationType = 0;  // 0 flow only, 1 transport only, 2 coupled
  bool hotStart = false;
  bool headFromFile = false;
  bool concFromFile = false;
  std::string icPressureHeadFile, icConcentrationFile, flowPressureHeadFile;
};

// The first file the choices need that cannot be opened for reading, in the order IC pressure head,
// IC concentration, flow pressure head; none when every needed file exists.
std::optional<std::string> fwFirstMissingIcFile(const FwIcChoices& choices);

// Water-table elevation less node elevation, node by node, floored at the minimum (a NaN stays).
std::vector<float> fwFloorPressureHeads(const std::vector<float>& waterTable, const std::vector<float>& elevations,
                                        double minimum);

// The interpolation of the active 2D scatter set's active data set to the 3D mesh nodes with the
// options in force, which adds a data set to the mesh and makes it active; the program installs it.
void fwSetScatterToMeshInterpolation(std::function<void()> interpolate);

enum class FwGenerateResult { Written, StayOpen, Cancelled };

// The generator's work once a set, its data set and a step are chosen: interpolates that step to the
// 3D mesh (the scatter set's active set, data set and step are as before afterwards), turns the new
// mesh data set into the floored pressure heads "Fem-Init-Heads" backed by a binary file of its own,
// asks for the output name in the model folder and writes the data set there with the extension
// ".phd" (binary when the IC files are binary). fileName holds the path written. StayOpen when the
// interpolation or a data set step failed, Cancelled when the user cancelled the file choice.
FwGenerateResult fwWriteInitialHeads(scatterrec* set, functionrec* dataSet, int step, double minimum,
                                     std::string& fileName);
