#pragma once
// The options of a Gaussian field simulation by the outside generator FIELDGEN: the run parameters,
// the truncation, the conditioning to the active 2D scatter set and the variogram structures.
#include <functional>
#include <string>

#include "geom/scatter/kriging/KrigingData.h"

struct gridrec;
struct scatterrec;

class EGaussOptions {
 public:
  EGaussOptions() { kriging.searchRadius = 1.0; }

  // The defaults below; the kriging data keeps its contents except a search radius of 1.
  void SetDefaults();
  // Section "KRIGING": mode 0 resets then reads the keys present, 1 writes, 2 only resets.
  void Exchange(int mode);
  // The input files of a run, in the run's folder (workPath), each reporting its own failure:
  // "inputdata.gss" (nothing and true without a nested structure), the ".grd" and ".inf" of the
  // grid's rows and columns, the ".str" of the structures (false after "No nested structure"), and
  // the ".ppf" of the set's points (none: true; under log simulation a zero value stops before its
  // line). WriteInputFiles writes them in that order and stops at the first failure.
  bool WriteNameFile() const;
  bool WriteGridFiles(const gridrec& grid) const;
  bool WriteStructureFile() const;
  bool WritePilotPointFile(const scatterrec* set) const;
  bool WriteInputFiles(const gridrec& grid, const scatterrec* set) const;
  // A whole run in workPath: the result folder (name made unique under the 3D grid), the input
  // files, FIELDGEN through runFieldgen (false: aborted, crashed or cancelled), then realisation i
  // from "<name><i>.reu" into a dataset of the 3D grid in that folder, truncated when asked, its
  // first layer copied to every layer. Stops at the first missing or unreadable realisation; a
  // folder that got no dataset is dropped. True when at least one realisation was read.
  bool Run(const std::function<bool()>& runFieldgen) const;
  // The data set name of realisation i, zero-padded to the width of numRealizations (up to 3).
  std::string RealizationName(int i) const;

  int userSetsSeed = 0;       // 0: the seed comes from the clock when the options dialog opens
  int nonUniformInterp = 1;   // 0 average subgrid nodes, 1 closest subgrid node
  int truncRange = 0;         // 0 data set's min/max, 1 the range below
  int krigingMethod = 0;      // 0 simple, 1 ordinary
  int seed = 65536;
  int maxCondPoints = 32;
  int maxPrevNodes = 32;
  int numRealizations = 10;
  double mean = 0.0;
  double truncMin = 1.17549435e-38;
  double truncMax = 3.40282347e+38;
  unsigned char truncate = 1;
  unsigned char logInterp = 0;
  unsigned char calcMean = 1;
  unsigned char condition = 1;
  unsigned char variogramSet = 0;  // the kriging data below was edited or copied
  std::string workPath;            // the run's folder, with a trailing separator
  std::string name = "gaussian";   // stem of every file and data set name
  EKrigingData kriging;            // the structures written to the structure file
};

EGaussOptions& gGaussOptions();
