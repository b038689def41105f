/*
 * Writes the name file and then the script that MODAEM runs from. The script goes out strictly in
 * order: model sections, solve command, extractions and inquiries, then traces and dry wells when
 * no flow run is asked for. The section writers share the element maps, which go back to the
 * caller, and the well ids, which live only for this call. Attribute lookups are indexed while the
 * sections are written.
 */
#include "models/modaem/AemScript.h"

#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemInputFile.h"
#include "models/modaem/AemScriptText.h"
#include "wingui/os/TempFolder.h"

namespace {

// Writes one block that reads points from the binary file input and has the results written to
// output. The item line goes out as given, so callers supply its leading blanks.
void extraction(std::FILE* f, const char* comment, const char* input, const char* output, const char* item) {
  aemPutLine(f, comment);
  aemPutLine(f, "EXT");
  aemPutLine(f, "  DIM 2");
  aemPutLine(f, std::string("  INP BIN ") + input);
  aemPutLine(f, std::string("  OUT BIN ") + output);
  aemPutLine(f, item);
  aemPutLine(f, "END");
}

void inquiry(std::FILE* f, const char* comment, const char* name, const char* item) {
  aemPutLine(f, comment);
  aemPutInquiry(f, name, item);
}

// The "ID" index of every attribute table of the model while the script is written, so that each
// feature's values are found in constant time.
class IdIndexes {
 public:
  explicit IdIndexes(const std::vector<coveragerec*>& coverages) {
    // Coverages without attribute tables are left out, so the loops below need no null test.
    for (coveragerec* c : coverages)
      if (ECovAtts* atts = fcGetCoverageAtts(c)) m_atts.push_back(atts);
    for (ECovAtts* atts : m_atts)
      for (int kind : {FK_POINT, FK_ARC, FK_POLYGON}) atts->BuildValueIndex(kind, ATT_ID_COLUMN);
  }
  // Runs as well when a failed model check throws out of a section writer, so no index outlives
  // the script.
  ~IdIndexes() {
    for (ECovAtts* atts : m_atts)
      for (int kind : {FK_POINT, FK_ARC, FK_POLYGON}) atts->ClearValueIndex(kind, ATT_ID_COLUMN);
  }
  // A copy would clear the same indexes a second time, perhaps while the first object still needs
  // them.
  IdIndexes(const IdIndexes&) = delete;
  IdIndexes& operator=(const IdIndexes&) = delete;

 private:
  // Not owned: the tables must outlive this object.
  std::vector<ECovAtts*> m_atts;
};

}  // namespace

std::map<int, Point3d>& aemWellLocations() {
  // One map for the whole program, empty at first; callers get a reference, so what one changes
  // the next one sees.
  static std::map<int, Point3d> locations;
  return locations;
}

void aemWriteInputFiles(std::string& folder, const std::vector<ETreeItem*>& items, bool flowMode,
                        AemElementMaps& maps) {
  // Set before any check can throw, so the caller knows the folder even after a failure.
  folder = ouGetTempDirectory();
  {
    AemFile names = aemCreateInputFile(folder + "modaem.nam");
    aemPutLine(names.get(), "modaem");
    aemFinishInputFile(names, folder + "modaem.nam");
  }
  AemFile script = aemCreateInputFile(folder + "modaem.aem");
  const std::vector<coveragerec*> coverages = feCoveragesOfItems(items);
  // Without items the script is still created, but it is left without a line.
  if (items.empty()) return aemFinishInputFile(script, folder + "modaem.aem");
  // Must stay in scope until the last section is written; as an unnamed temporary it would drop
  // the indexes at once.
  const IdIndexes indexes(coverages);
  std::FILE* f = script.get();
  const EAemGlobal& options = aemGetGlobal();
  aemPutLine(f, "# KVX generated MODAEM script file");
  aemPutLine(f, "aem");
  // The same offset that aemPlanPoint takes off each point, so the two must change together.
  aemPutLine(f, "  OPT OFFSET " + aemReal(aemModelOffset.x) + " " + aemReal(aemModelOffset.y) + " " +
                    aemReal(aemModelOffset.z) + " 1.0");
  // Filled by the sources and sinks writer and only read by the trace and dry well writers, which
  // therefore have to come after it.
  AemWellIds aemWellIds;
  aemWriteAquiferSection(f, coverages, maps.boundaryArcs);
  aemWriteAreaSinks(f, coverages);
  aemWriteSourcesAndSinks(f, coverages, aemWellIds, maps.lineSinkArcs);
  aemPutLine(f, "end");
  aemPutLine(f, "# solve the model");
  aemPutLine(f, "sol " + std::to_string(options.numIterations) + " 1.0");
  extraction(f, "# save out the points where we want the head reported", "mypoints.dat", "mypoints.out", "    HEA");
  extraction(f, "# save out the observation points where we want the head reported", "myobs.dat", "myobs.out",
             "    HEA");
  if (flowMode) extraction(f, "# save out the flow info", "myflow.dat", "myflow.out", "    FLO");
  inquiry(f, "# save out the specified head info", "inquiry.ls1", "  LS1");
  inquiry(f, "# save out the general head info", "inquiry.ls2", "  LS2");
  inquiry(f, "# save out the boundary element info", "inquiry.aqu", "  AQU");
  if (!flowMode) {
    aemWriteTraceSection(f, coverages, aemWellIds);
    aemWriteDryWellInquiry(coverages, f, aemWellIds);
  }
  aemPutLine(f, "rpt");
  aemPutLine(f, "eod");
  aemFinishInputFile(script, folder + "modaem.aem");
}
