// A coverage block read into a coverage that exists already: the panel of a borehole cross section,
// whose BEGCOV ... ENDCOV block sits inside the borehole card file.
#include "io/datafiles/map/MapFileReader.h"

#include "base/io/LineReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/features/FeatureRecords.h"

bool feReadCoverageBlock(std::FILE* file, coveragerec* coverage, int& lines) {
  MapReadState state;
  state.mapFile = file;
  state.version5 = true;
  state.curCoverage = coverage;
  std::string line;
  while (!state.failed && ioReadLine(line, file)) {
    ++lines;
    const int card = feiReadMapCardToken(line);
    // A second BEGCOV would make a coverage of the map's own.
    if (card == MC_BEGCOV) return false;
    if (card == MC_ENDCOV) {
      feiFinishCoverageBlock(state);
      return true;
    }
    if (card == MC_ACTCOV || card == MC_HIDDEN) continue;
    if (!feiReadBlockFeatureProperty(state, card, line)) feiReadFeatureCard(state, card, line);
  }
  return false;
}
