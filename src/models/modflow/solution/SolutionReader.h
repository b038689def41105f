#pragma once
// Reading a MODFLOW run's solution onto the 3D grid: one solution folder "<head file base> (MODFLOW)"
// with deferred "Head" and "DrawDown" datasets (filled from their files on first use), the
// cell-by-cell flow function, the sensitivity arrays, and the run's text outputs.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;
class functionrec;
struct solutionrec;

// Entries 0 head, 1 drawdown, 2 cell-by-cell flow, 3 sensitivity arrays, 4 and on gage files.
struct mfsolutionfiles {
  std::vector<unsigned char> presence;  // 1 when the file was found
  std::vector<std::string> fileNames;   // the paths without their folder
  std::vector<std::string> fullPaths;
  mfsolutionfiles() : presence(4, 0), fileNames(4), fullPaths(4) {}
  void Set(std::size_t entry, const std::string& path, bool present);
  void AddGage(const std::string& path);
};

// The super file's solution: through its result super file (base + ".mfr") when the run wrote one,
// else the files named after its base. Without a path the user picks a super file, which marks the
// project modified.
void mfReadSolution(const std::string& superFile);
// Told after Read Solution or a finished run read a MODFLOW solution (a project that restores its
// solutions tells nothing); MODPATH follows, since its pathlines come from the solution's flows.
void mfSetSolutionReadFollower(std::function<void()> follower);
// The solution of a finished run: read as mfReadSolution reads it, then its folder's datasets checked
// for values that are not finite, with a warning for the first dataset that holds one.
void mfReadRunSolution(const std::string& superFile);
// Lets the user pick the realisations of a stochastic run to read (model code, the realisations'
// result files, their converged flags or none, the result super file) and reads them; installed by
// the dialog layer. Without it every realisation is read.
using StochasticSolutionChooser = std::function<void(int model, const std::vector<std::string>& files,
                                                     const std::vector<int>& convergedFlags, const std::string& path)>;
void mfSetStochasticSolutionChooser(StochasticSolutionChooser chooser);
// Hands the realisations to the installed chooser; false when none is installed.
bool mfOfferStochasticSolutions(int model, const std::vector<std::string>& files,
                                const std::vector<int>& convergedFlags, const std::string& path);
// One solution folder under the parent (null: the 3D grid's root) from the file set. A null
// materialSetPath takes the simulation's material set or HUF data.
void mfReadSolutionFiles(const mfsolutionfiles& files, bool fromStoredList, ETreeItem* parentItem,
                         const std::string* materialSetPath);
// The file set of a stored solution file name in the folder (with its trailing separator).
void mfBuildSolutionFileSet(const std::string& folder, const std::string& solutionFileName, mfsolutionfiles& files);

// The observation results of a run, which the observation code fills: the ten calibration statistics
// of the heads, in the order that code computes them; false when it has none.
using HeadObservationStatistics = bool (*)(const std::string& headPath, functionrec& heads, double statistics[10]);
void mfSetHeadObservationStatistics(HeadObservationStatistics source);
// When the run computed observations (a "._os" file beside the heads), stores their statistics in
// the solution record.
void mfReadHeadObservationStats(const std::string& headPath, functionrec& heads, solutionrec& solution);
