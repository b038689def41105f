/*
 * Writes the current convergence settings as four keyword lines, fetching each through its own
 * function at the time of writing; the result is true only if the file opens and also closes
 * without an error.
 */
#include "models/modflow/mf2kfiles/ConvergenceFile.h"

#include <cstdio>

#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

bool mfWriteConvergenceOptionsFile(const std::string& path) {
  std::FILE* file = ioOpenRewrittenFile(path, "w");
  if (!file) return false;
  std::fprintf(file, "NOSTOP %d\nMINTHICK %s\nHDRYBOT %d\nLIMOP %d\n", mfNoStopFlag(),
               mfFormatReal(mfMinimumThicknessForWriters()).c_str(), mfDryBottomFlag(), mfLimitOptionFlag());
  // A disk that refused the lines says so only at the close.
  return ioCloseWrittenFile(file);
}
