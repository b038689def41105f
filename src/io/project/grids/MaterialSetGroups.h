#pragma once
// The 3D grid's material sets in the group they are given: one dataset group per set of the material-set
// folder, one "Material Simulation" group per simulation folder holding its sets, and "Active" =
// "<index>   <folder>" naming the active set by its running index (the folder's own sets first,
// then each simulation's, each in the order the file lists them). The older form of integer
// matrices ("Mat. Sets", "Mat. Set Names", "Sim. Set Names") is still read.
#include <hdf5.h>

#include <string>

struct ProjectWriteContext;

// The group of the 3D grid's project group that holds the sets.
inline constexpr char kMaterialSetsGroup[] = "Material Sets";

// False when a set could not be written.
bool mlWriteMaterialSets(hid_t grid, const ProjectWriteContext& context);
// The name the grid group writer knows it by.
inline constexpr auto& mlWriteHdf5MaterialSets = mlWriteMaterialSets;
// Replaces the sets of the material-set folder with those of the group and activates the stored
// active set. False when the stored sets could not all be read; what was read stays.
bool mlReadMaterialSets(hid_t grid, const std::string& projectPath);
