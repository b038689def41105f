/*
 * Writes the basic package in the order MODFLOW-2000 reads it: headings and options, IBOUND layer
 * by layer, the no-flow head, then the starting heads. IBOUND and heads are fetched together
 * before any array is written. IBOUND is formatted here as text, while the heads go through the
 * shared array writer and may end up in binary side files. Closing the file decides the result, so
 * a failed write is reported as false.
 */
#include "models/modflow/mf2kfiles/BasicFile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/progress/Progress.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/LineBuffer.h"
#include "models/modflow/mf2kfiles/UniformArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int kProgressCells = 500;

}  // namespace

bool mfExportBAS6(const EMfSimulation& s, const std::string& baseName) {
  FilePtr file(ioOpenRewrittenFile(baseName + ".ba6", "w"), &std::fclose);
  if (!file) return false;
  std::FILE* f = file.get();
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // Widened before multiplying, so that the product is formed in long and not in int.
  const long cells = static_cast<long>(rows) * columns * layers;
  EProgress progress;
  const bool showProgress = cells > kProgressCells;
  if (showProgress) progress.Begin("Saving Basic file");
  const mfbasicrec* basic = mfPackages().basic.get();

  // Without a basic record the two title lines are still written, empty after the "#", which keeps
  // the line count.
  std::fprintf(f, "#%s\n#%s\nFREE\n", basic ? basic->title1.c_str() : "", basic ? basic->title2.c_str() : "");
  // IBOUND and the starting heads in one pass over the cells; without a simulation every cell
  // is active.
  std::vector<mfIntLayer> ibound;
  std::vector<mfRealLayer> heads;
  std::vector<double> multipliers;
  mfImportedArrays startingHeads{kArrayStartingHeads, &heads, &multipliers};
  mfGetImportedArrays(&startingHeads, 1, mfSimulation() ? &ibound : nullptr);
  if (!mfSimulation()) ibound.assign(layers, mfIntLayer(rows, std::vector<int>(columns, 1)));
  long written = 0;
  for (int k = 0; k < layers; ++k) {
    const mfIntLayer& layer = ibound[k];
    if (mfIsUniformIntArray(layer)) {
      // A layer without cells has no first value to read and is written as 1.
      std::fprintf(f, "CONSTANT %d\n", layer.empty() || layer[0].empty() ? 1 : layer[0][0]);
      written += static_cast<long>(rows) * columns;
    } else {
      std::fprintf(f, "INTERNAL %d (free) %d\n", 1, s.echoArrays);
      mfLineBuffer text(f);
      for (const auto& row : layer) {
        for (int v : row) text.AppendInt(v), text.Append(' ');
        text.EndLine();
        written += columns;
        // IBOUND fills the first half of the bar: with 1000 cells, 500 written give 500 / 2000 =
        // 0.25.
        if (showProgress) progress.Update(written / (2.0 * cells));
      }
    }
    if (showProgress) progress.Update(written / (2.0 * cells));
  }
  std::fprintf(f, "%f\n", basic ? static_cast<double>(basic->noFlowHead) : -999.0);
  if (showProgress) progress.Update(0.5);

  const mfarraytarget target{baseName};
  // Suffixes count from 1, so the first layer's side file ends in "_bas1.mbn".
  for (int k = 0; k < static_cast<int>(heads.size()); ++k)
    mfWrite2DRealArray(f, heads[k], multipliers[k], s.useBinary, "bas" + std::to_string(k + 1), true, -1, target);
  if (showProgress) progress.Update(1.0);
  return ioCloseWrittenFile(file.release());
}
