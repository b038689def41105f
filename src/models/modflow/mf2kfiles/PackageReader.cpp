#include "models/modflow/mf2kfiles/PackageReader.h"

#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/PackageLines.h"

bool EMfPackageReader::NextLine() {
  progress.Line();
  ++linesRead;
  return mf2kReadDataLine(line, file);
}

bool EMfPackageReader::ReadFirstLine(int& numParams, int& mxl) {
  numParams = mxl = 0;
  if (!NextLine()) return false;
  std::string rest = line, token;
  ioReadToken(rest, token);
  if (!mfSameWord(token, "parameter")) return true;
  return ioReadInt(rest, numParams) && ioReadInt(rest, mxl) && NextLine();
}
