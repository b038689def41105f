/*
 * Reads a map file in two passes over one stream: series blocks first, then, after a rewind, the
 * cards line by line. Each line's card token is taken off and the rest offered to the card readers
 * in turn, which share a MapReadState with the current coverage and the failure flag. A VERSION
 * card of 5 or more hands the remaining lines to feiReadMapFileGeom, which works with a state of
 * its own. The steps after the loop depend on their order, and some of them run after a failed
 * card too.
 */
#include "io/datafiles/map/MapFileReader.h"

#include <cctype>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/ReadErrorWarning.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "data/series/XYSeriesFiles.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelFile.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/topology/FeatureDeletion.h"
#include "models/observations/FlowObservationFiles.h"
#include "plots/series/XYSeries.h"

namespace {

// A file must be larger than this for the progress display; up to and including it, only the wait
// cursor shows.
constexpr long kProgressSize = 30000;

bool startsWith(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

// Series blocks anywhere in the file are read first, so that a card may name a series by the id
// it has in the file before the block stands.
void readFileSeries(std::FILE* file) {
  fcClearGuidRemap();
  xyClearFileIds(0);
  std::string line;
  while (ioReadLine(line, file)) {
    std::string lower = line;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (startsWith(lower, "begts")) {
      xyReadSeries(file, "no list", false, false);
      return;
    }
    // These cards are part of the series block itself, so the line is given back before
    // xyReadSeries starts; "begts" only opens a block and stays consumed.
    if (startsWith(lower, "xy1") || startsWith(lower, "xy2") || startsWith(lower, "xy3")) {
      ioBackUpLines(file, 1);
      xyReadSeries(file, "no list", false, false);
      return;
    }
  }
}

// The name is taken relative to the map file's folder and joined without a separator, so the
// folder text has to end in one. A card without a name is passed over, and a file that does not
// open gives a warning but does not fail the read.
void readAttributeFile(const MapReadState& state, std::string& line) {
  std::string name;
  if (!ioReadToken(line, name)) return;
  std::string folder;
  ouExtractFilePath(state.path, folder);
  const std::string path = folder + name;
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_WARNING, "Could not open the coverage attribute file " + path + ".");
    return;
  }
  fcReadCoverageAttsFile(file, path);
  std::fclose(file);
}

// Without an active coverage nothing is sorted either. The sort covers the current coverage alone,
// which need not be the active one.
void activateAndSort(const MapReadState& state) {
  if (!state.activeCoverage) return;
  feSetActiveCoverage(state.activeCoverage, true);
  if (!state.curCoverage) return;
  feSortFeatureArcs(&state.curCoverage->arcs);
  feSortFeaturePolys(&state.curCoverage->polygons);
}

bool readCards(MapReadState& state) {
  std::string cardLine;
  while (!state.failed && ioReadLine(cardLine, state.mapFile)) {
    const int card = feiReadMapCardToken(cardLine);
    if (card == MC_MAPATTFILE) {
      readAttributeFile(state, cardLine);
      continue;
    }
    // A version-5 file keeps its transport settings and attributes in the attribute file: the older
    // generation's transport and boundary-condition cards are passed over.
    feiReadFeatureCard(state, card, cardLine) || feiReadDrawingCard(state, card, cardLine);
  }
  // Reaching the end of the file counts as success; only a card reader that set the failure flag
  // makes this false.
  return !state.failed;
}

// Every BEGCOV of an older file made a model of its own: each group of equal models ends as the one
// that stands first in the tree, holding all their coverages.
void mergeEqualConceptModels() {
  ETreeItem* root = ptGetModuleRoot(MK_MAP);
  if (!root) return;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(root, TI_CONMOD, items);
  auto model = [](ETreeItem* item) { return static_cast<ETreeItemConMod*>(item)->GetModel(); };
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = 0; j < items.size();) {
      if (j == i || !fcConceptModelsEqual(*model(items[i]), *model(items[j]))) {
        ++j;
        continue;
      }
      // The coverages are gathered into a list before the first one moves, so the moves cannot
      // disturb the walk through the tree.
      std::vector<ETreeItem*> coverages;
      ptFindItemsOfKind(items[j], TI_COVER, coverages);
      for (ETreeItem* coverage : coverages) ptMoveItem(coverage, items[i], nullptr);
      ptDeleteItem(items[j], false);
      // The next item slides into place j, so j is not advanced. With equal models at 0 and 2 of
      // three, removing 2 leaves two items and the inner loop ends. Removing one before i shifts
      // the kept model down, and i follows it.
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
      if (j < i) --i;
    }
}

}  // namespace

bool feiReadMapFileGeom(std::FILE* file, const std::string& path) {
  MapReadState state;
  state.mapFile = file;
  state.path = path;
  state.version5 = true;
  if (!readCards(state)) return false;
  activateAndSort(state);
  return true;
}

bool feReadMapFile(std::FILE* file, const std::string& path) {
  readFileSeries(file);
  std::rewind(file);
  const long size = daGetFileSize(file);
  const bool progressShown = size > kProgressSize;
  EProgress progress;
  if (progressShown) progress.Begin("Reading map file", 0.01, 0.0);
  EWaitCursor wait;
  wait.Begin();

  MapReadState state;
  state.mapFile = file;
  state.path = path;
  // A file without a VERSION card keeps -1 and is therefore treated as an older one, merge
  // included.
  double fileVersion = -1.0;
  int nextPercent = 1;
  std::string cardLine;
  while (!state.failed && ioReadLine(cardLine, file)) {
    if (progressShown) {
      double fraction = 0.0;
      daGetFileFraction(file, size, fraction);
      // Updates come at most once per whole percent: at a fraction of 0.034, 3.4 exceeds 1, the
      // display is updated and the next update waits until 4 is exceeded.
      if (fraction * 100.0 > nextPercent) {
        progress.Update(fraction);
        nextPercent = static_cast<int>(fraction * 100.0) + 1;
      }
    }
    const int card = feiReadMapCardToken(cardLine);
    if (card == MC_VERSION) {
      // The nested read uses the same stream and runs to its end, so after success this loop finds
      // no more lines.
      if (ioReadDouble(cardLine, fileVersion) && fileVersion >= 5.0 && !feiReadMapFileGeom(file, path)) state.failed = true;
      continue;
    }
    // The first reader that takes the card ends the chain; a card that none of them takes is
    // passed over without failing the read.
    feiReadFeatureCard(state, card, cardLine) || feiReadDrawingCard(state, card, cardLine) ||
        feiReadTransportCard(state, card, cardLine) || feiReadSourceSinkCard(state, card, cardLine);
  }

  // A failed card ends the read, but the file's series still go, its half-read coverage is left
  // whole and the attribute tables match what was read.
  xyDeleteFileSeries(0);
  if (!state.failed) {
    if (state.seriesMissing)
      utMessage(MSG_WARNING, "Could not find one or more timeseries referenced by feature objects.  Objects "
                             "were assigned constant values instead.");
    activateAndSort(state);
  }
  // This waits for the end of the read because an arc's vertices can follow its nodes in the file,
  // so an arc may lack them for a while.
  for (farcrec* arc : state.closedArcs)
    if (!arc->vertices) feDeleteFeatureArc(arc->owner, arc, true);
  if (!state.failed) {
    if (fileVersion < 5.0) mergeEqualConceptModels();
    if (progressShown) progress.Update(1.0);
  }
  fcClearGuidRemap();
  if (!state.failed) {
    feSetMapDisplayDirty();
    obDeleteFlowObsFiles();
  }
  for (coveragerec* coverage = feCoverageList.head; coverage; coverage = coverage->next)
    if (ECovAtts* atts = fcGetCoverageAtts(coverage)) atts->SyncWithCoverage(coverage);
  if (state.failed) ioWarnReadError(file, path);
  return !state.failed;
}
