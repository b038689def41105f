#pragma once
// A WASH123D solution read back: the solution super file ".dss" beside the super file lists the result
// files, which become datasets in one solution folder per mesh ("<base> (WASH123D)"), with the total
// head made from the 3D pressure head and the reference date of the super file. Also the "WSOL" cards
// by which the super file names the solutions of the project.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class ETreeItem;
class EWsSimulation;

// The dataset-file reader, which sits above this module: reads the file into the folder (reporting
// its own errors) and answers whether it did.
void wsSetDatasetFileReader(std::function<bool(const std::string& path, ETreeItem* folder)> reader);

// The solution of the super file at the path; false only when its ".dss" file is missing (warned
// about). Ends in the 3D mesh module.
bool wsReadSolution(EWsSimulation& sim, const std::string& superFile);
// Read Solution...: asks for the WASH123D super file, the simulation's by default, and reads its
// solution; false without a simulation or on Cancel.
bool wsReadSolutionCommand();
// For the project reader: false without a simulation.
bool wsReadSolutionFile(const std::string& path);

struct EWsSolutionFolders {
  ETreeItem* mesh3D = nullptr;
  ETreeItem* mesh2D = nullptr;
  ETreeItem* mesh1D = nullptr;
};
// Reads the result files into the folders; false when the total head could not be made (the files
// after it are then not read).
bool wsiReadSolutionFiles(const std::vector<std::string>& files, EWsSolutionFolders& folders, double refTime);

// "WSOL" with each WASH123D solution's ".dss" file, in tree order; always true.
bool wsWriteSolutionCards(std::FILE* file);
