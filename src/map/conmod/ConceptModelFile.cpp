/*
 * Writes and reads the whole conceptual-model file, working on the map tree and the shared
 * registry of coverage attribute sets. Writing goes from the models to the attribute sets to the
 * curves, so that each model has its id before a set names it. Reading passes over the open file
 * twice: first for the curves, which stand at its end, then for the models and sets that depend on
 * them. Coverages left without a set get one last.
 */
#include "map/conmod/ConceptModelFile.h"

#include <cctype>
#include <memory>
#include <vector>

#include "base/io/CardBlockReader.h"
#include "base/io/ReplacedFile.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/Messages.h"
#include "data/tree/UniqueItemGuids.h"
#include "data/series/XYSeriesFiles.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

std::vector<ETreeItem*> itemsOfKind(int kind) {
  std::vector<ETreeItem*> items;
  if (ETreeItem* root = ptGetModuleRoot(MK_MAP)) ptFindItemsOfKind(root, kind, items);
  return items;
}

// The cast is unchecked, so the item must be of kind TI_CONMOD. The model can be null, and the
// callers test for it.
EConModKVX* modelOf(ETreeItem* item) { return static_cast<ETreeItemConMod*>(item)->GetModel(); }

bool writeContents(std::FILE* file) {
  std::fprintf(file, "VERSION 1.0\n");
  xyClearSeriesFlags(XY_WRITE_WITH_FILE);
  // Two models in the tree get the ids 1 and 2 in this file, whatever was written before. The
  // reset has to come before the first WriteCards.
  fcResetConceptModelIds();
  for (ETreeItem* item : itemsOfKind(TI_CONMOD))
    if (EConModKVX* model = modelOf(item)) model->WriteCards(file);
  for (const auto& [guid, atts] : fcCoverageAttsRegistry())
    if (atts.GetCoverage()) atts.WriteCards(file);
  std::fprintf(file, "BEGTS\n");
  xyWriteSeriesCards(file, XY_WRITE_MARKED, -1);
  std::fprintf(file, "LEND\n");
  // The error flag of a stream stays set once a write has failed, so one test at the end covers
  // the writes above.
  return std::ferror(file) == 0;
}

// Only the line is raised to upper case, so the word must be given in capitals. Trailing white
// space is ignored, leading is not: "begts " matches "BEGTS", while "BEGTS1" fails because a
// character is left over.
bool equalsIgnoringCase(const std::string& line, const char* word) {
  std::string trimmed = line;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
  std::size_t i = 0;
  for (; word[i] && i < trimmed.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(trimmed[i])) != word[i]) return false;
  return !word[i] && i == trimmed.size();
}

double readVersion(std::FILE* file) {
  std::string line, keyword;
  double version = 0.0;
  if (ioReadLine(line, file) && ioReadToken(line, keyword) && keyword == "VERSION" && ioReadDouble(line, version))
    return version;
  // Without a version line the first line may already be a section, so reading starts again at the
  // top and the version counts as 0.
  std::rewind(file);
  return 0.0;
}

// Runs to the end of the file and passes over everything outside the curve blocks; the caller has
// to seek back before reading the sections.
void readSeries(std::FILE* file) {
  std::string line;
  while (ioReadLine(line, file))
    if (equalsIgnoringCase(line, "BEGTS")) xyReadSeries(file, XY_NO_LIST, false, false);
}

void readModel(std::FILE* file, const std::string& path) {
  auto model = std::make_unique<EConModKVX>();
  if (!model->ReadCards(file, path)) return;
  // Copied now, because the model moves into the tree item on the next statement and the pointer
  // is null afterwards.
  const std::string name = model->GetName();
  if (ETreeItem* inserted = ptInsertItem(ptGetMapRoot(), std::make_unique<ETreeItemConMod>(std::move(model)), true,
                                         nullptr))
    ptRenameItem(inserted, name);
}

void readAttributeSet(std::FILE* file, const std::string& path, double version) {
  ECovAtts atts("");
  if (!atts.ReadCards(file, path, version)) return;
  // A set that found no coverage is dropped when this function ends.
  if (const coveragerec* coverage = atts.GetCoverage()) fcSetCoverageAtts(coverage, atts);
}

// Coverages the file had no section for still need a set of their own.
void giveCoveragesSets() {
  for (ETreeItem* item : itemsOfKind(TI_COVER)) {
    const auto* kvx = dynamic_cast<const ETreeItemKVX*>(item);
    const auto* coverage = kvx ? static_cast<const coveragerec*>(kvx->GetObject()) : nullptr;
    if (!coverage || fcGetCoverageAtts(coverage)) continue;
    // The new set has to be registered first: the next line looks it up and uses the result
    // without a test.
    fcNewCoverageAtts(coverage);
    fcGetCoverageAtts(coverage)->SyncWithCoverage(coverage);
  }
}

}  // namespace

bool fcWriteConceptModelFile(const std::string& path) {
  return ioWriteReplacingFile(path, writeContents) == ioReplaceResult::Written;
}

bool fcReadConceptModelFile(std::FILE* file, const std::string& path) {
  if (!file) return false;
  const double version = readVersion(file);
  // The place after the version line, or the top of the file when there is none; the second pass
  // starts here.
  const long start = std::ftell(file);
  ioSetLineNumber(file, 0);
  // Only the curves of this file answer to its numbers.
  xySetAllSeriesFileIds(0);
  readSeries(file);
  std::fseek(file, start, SEEK_SET);
  std::clearerr(file);
  // Ids of the models already there must not match the ids this file's sections name.
  for (ETreeItem* item : itemsOfKind(TI_CONMOD))
    if (EConModKVX* model = modelOf(item)) model->m_id = -1;
  // Declared after the curve pass, so throwing on bad input holds only from here to the end of the
  // function. The catch below relies on it to skip a bad line with a warning.
  const ioThrowModeScope throwMode;
  ioSetLineNumber(file, 0);
  std::string line, keyword;
  while (ioReadLine(line, file)) {
    try {
      ioReadToken(line, keyword);
    } catch (const ioexception&) {
      utMessage(MSG_WARNING, "Error reading file on line " + std::to_string(ioGetLineNumber(file)) + ". ");
      continue;
    }
    // Sections are handled in file order. A model block enters the tree at once with the id from
    // its card, so a later attribute set can find it by that id.
    if (keyword == "BEGCONMOD") readModel(file, path);
    else if (keyword == "BEGCOVATTS") readAttributeSet(file, path, version);
  }
  giveCoveragesSets();
  // Sections may have moved coverages under models of this file: links by GUID must find one item.
  gnMakeTreeItemGuidsUnique();
  return true;
}
