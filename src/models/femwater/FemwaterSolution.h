#pragma once
// A FEMWATER solution read back: the dataset files beside the super file, named after its base name
// (pressure head ".phd", moisture content ".mcn", velocity ".vel", concentration ".con", flux
// ".flx"), become datasets of the 3D mesh in a new solution folder "<base> (FEMWATER)", with the
// printed output ".out" as a text item beside them. The scalar datasets read their files the first
// time their values are needed; "total_head", made beside the pressure head, is then computed from
// it and the node elevations and kept in a binary file of its own. Each read adds a folder.
#include <array>
#include <string>

class ETreeItem;
class functionrec;

// The kind codes of the FEMWATER solution datasets.
enum fwsolutionkind : int {
  FW_KIND_PRESSURE_HEAD = 12, FW_KIND_MOISTURE = 13, FW_KIND_VELOCITY = 14, FW_KIND_CONCENTRATION = 15,
  FW_KIND_FLUX = 16, FW_KIND_TOTAL_HEAD = 17,
};

inline constexpr int kFwSolutionFiles = 5;

// Indexed as the extensions: ".phd", ".mcn", ".vel", ".con", ".flx".
struct fwsolutionfiles {
  std::array<bool, kFwSolutionFiles> found{};
  std::array<std::string, kFwSolutionFiles> paths;
};

// Read Solution...: asks for the FEMWATER super file, the simulation's by default, and reads the
// solution files of the one chosen; nothing on Cancel.
void fwReadSolutionCommand();
// The files of the super file's base name (its path without extension) that open for reading.
void fwFindSolutionFiles(const std::string& superFile, fwsolutionfiles& files);
// Builds the solution folder under the root (the 3D mesh module's root item) and its datasets, sets
// the simulation's solution file names of the files found, makes the pressure head active with the
// mesh contoured, and ends in the 3D mesh module. Nothing without a root or a file found.
void fwReadFWSolutionFiles(const fwsolutionfiles& files, ETreeItem* root);
// Fills the target (null: a new scalar dataset beside the pressure head, in its folder) with
// elevation + pressure head of every step of the pressure head, in single precision, written to
// the target's own binary file; returns it, or null after a report. The node elevations (the 3D
// mesh's elevation dataset) must have as many values as the pressure head.
functionrec* fwCreateTotalHeadDataSet(functionrec* pressureHead, functionrec* target);
