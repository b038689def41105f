// The conceptual-model file: the models' blocks, the coverages' sections with their GUID
// translation and version conversion, the curves after "BEGTS", and files that are cut off,
// damaged or cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "SimulatorCoverage.h"
#include "base/io/LineReader.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelFile.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/conmod/NodeTimeSeriesColumns.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The tests share one scratch file, named after the process id so that test programs running side
// by side do not overwrite each other's. Warnings from the readers are collected in ui.messages,
// where the tests count them.
class ConceptModelFileTest : public SimulatorCoverageTest {
 protected:
  // The GUID translations are global to the program, so one left behind could redirect a coverage
  // in the next test. Removing the file is no error when a test has not written one.
  void TearDown() override {
    fcClearGuidTranslations();
    std::filesystem::remove(path);
    SimulatorCoverageTest::TearDown();
  }
  std::string text() const {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  void readFile(const std::string& contents) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before fopen
    // reads it.
    std::ofstream(path) << contents;
    std::FILE* file = std::fopen(path.c_str(), "r");
    ioSetLineNumber(file, 0);
    EXPECT_TRUE(fcReadConceptModelFile(file, "m.mapatt"));
    std::fclose(file);
  }
  // The block reader is called after the caller has read "BEGCONMOD".
  EConModKVX readBlock(const std::string& lines) {
    std::ofstream(path) << lines;
    EConModKVX read;
    std::FILE* file = std::fopen(path.c_str(), "r");
    ioSetLineNumber(file, 0);
    EXPECT_TRUE(read.ReadCards(file, "m.mapatt"));
    std::fclose(file);
    return read;
  }
  // Gives the models in tree order, so models made earlier under the map root come first. The cast
  // holds because the search gathers entries of kind TI_CONMOD only.
  static std::vector<EConModKVX*> models() {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, items);
    std::vector<EConModKVX*> found;
    for (ETreeItem* item : items) found.push_back(static_cast<ETreeItemConMod*>(item)->GetModel());
    return found;
  }

  std::string path = (std::filesystem::temp_directory_path() / ("zelt-conmod-" + std::to_string(::getpid()))).string();
  RecordingUserInterface ui;
};

TEST_F(ConceptModelFileTest, TwoModelsWithoutCoveragesGiveVersionBlocksAndAnEmptySeriesList) {
  fcNewConceptModel(ptGetMapRoot());
  fcNewConceptModel(ptGetMapRoot());
  ASSERT_TRUE(fcWriteConceptModelFile(path));
  const std::string written = text();
  // rfind with start position 0 can match only at the very beginning, which makes this a "starts
  // with" check.
  EXPECT_EQ(written.rfind("VERSION 1.0\nBEGCONMOD\n  CONMOD 1 \"New Model\" \"MODFLOW\"\n", 0), 0u) << written;
  EXPECT_NE(written.find("BEGCONMOD\n  CONMOD 2 \"New Model (2)\" \"MODFLOW\"\n"), std::string::npos);
  // With no coverage to write, the series list follows the last model directly and is closed by
  // LEND at once.
  EXPECT_NE(written.find("ENDCONMOD\nBEGTS\nLEND\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

TEST_F(ConceptModelFileTest, BlockCardsReadAsTheWriterWritesThem) {
  // ENDCONMOD stops the reader, so the CONMOD 9 card behind it must not replace id 4. The flag 5
  // of "o2" is stored as 1, the CHEM card without a second number leaves the diffusion constant at
  // 0, and the UNKNOWN card is passed over without a warning.
  const EConModKVX m = readBlock(
      "  CONMOD 4 \"Site A\" \"WASH123D\"\n  3DFLOW 0\n  2DFLOW 1\n  TRANMOD \"SEAM3D\"\n"
      "  S3DSPEC 1 2 3 4 5 1 0 1 0\n  S3DPROD 0 0 0 1\n  SPEC \"o2\" 5\n  SPEC \"tce\" 0\n"
      "  CHEM \"salt\" 0.5\n  PAR \"k\" 1\n  ARSPEC \"x\"\n  UNKNOWN 1 2\nENDCONMOD\nCONMOD 9 \"after\" \"x\"\n");
  EXPECT_EQ(m.m_id, 4);
  EXPECT_EQ(m.GetName(), "Site A");
  EXPECT_EQ(m.m_model, "WASH123D");
  EXPECT_EQ(m.m_flow3d, 0);
  EXPECT_EQ(m.m_flow2d, 1);
  EXPECT_EQ(m.m_seam3d.numRecalcitrant, 5);
  EXPECT_EQ(m.m_seam3d.cometabolizeDCE, 1);
  EXPECT_EQ(m.m_seam3d.trackH2S, 1);
  EXPECT_EQ(m.m_species, (std::vector<mtspeciesrec>{{"o2", 1}, {"tce", 0}}));
  ASSERT_EQ(m.m_chemicals.size(), 1u);
  EXPECT_EQ(m.m_chemicals[0].decayConstant, 0.5);
  EXPECT_EQ(m.m_chemicals[0].diffusionConstant, 0.0);
  EXPECT_EQ(m.m_parameters.size(), 1u);
  EXPECT_EQ(m.m_art3dSpecies.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ConceptModelFileTest, BadLinesAndTheEndOfTheFileEndABlockWithAWarning) {
  const EConModKVX m = readBlock("  CONMOD 2 \"a\" \"MODFLOW\"\n\n  3DFLOW x\n  FLOWPKG \"HUF\"\n");
  EXPECT_EQ(m.GetName(), "a");
  EXPECT_EQ(m.m_flowPackage, "HUF");
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "Error reading m.mapatt on line 2. ");
  EXPECT_EQ(ui.messages[1].text, "Error reading m.mapatt on line 3. ");
  EXPECT_EQ(ui.messages[2].text, "Error reading m.mapatt on line 4. ");
}

TEST_F(ConceptModelFileTest, AModflowProjectTravelsThroughTheFile) {
  MakeCoverage("MODFLOW");
  model->m_transportModel = "SEAM3D";
  model->m_species = {mtspeciesrec{"b", 1}};
  model->m_chemicals = {wschemicalrec{"c", "Not Specified", 0.25, 2.0}};
  Choose({"Wells"}, {"Top elev."});
  coverage->SetDefaultElevation(12.5);
  atts->m_useForModflow = false;
  Point(1, 1);
  const int wellId = coverage->points.head->info->id;
  const int curve = xyNewSeries("w", {0, 1}, {3, 4}, "pump");
  ASSERT_TRUE(atts->GetTable(FK_POINT)->SetIntValueById(wellId, "Flow rate TS", curve));
  // This second coverage hangs directly under the map root and therefore belongs to no model.
  coveragerec* other = nullptr;
  feNewFeatureCoverage(&other, &feCoverageList, true, ptGetMapRoot());
  const std::string guid = atts->GetCoverageGuid();
  ASSERT_TRUE(fcWriteConceptModelFile(path));
  const std::string written = text();
  EXPECT_NE(written.find("USEFORMF 0\nCONMOD 1\nBCS 1 \"Wells\" \nAREAL 1 \"Top elev.\" \nOBS 0 \nBEGTABLE 0\n"),
            std::string::npos)
      << written;
  // The coverage outside every model has no CONMOD card.
  EXPECT_NE(written.find("COVTYPE \"NONE\"\nBCS 0 \nAREAL 0 \nOBS 0 \n"), std::string::npos);

  // The same file read into the project again: new models, the sets now filed under them. A curve
  // kept from an earlier file under the same number is not the one the file means.
  xyDeleteAllSeries();
  // The leftover series takes the very number that the file uses for "pump". A reader that looked
  // the number up among the existing series would put "stale" into the well's cell.
  xySetFileId(xyNewSeries("w", {0, 1}, {5, 6}, "stale"), curve);
  // With the sets gone, whatever is found below must have come from the file.
  fcDeleteAllCoverageAtts();
  std::ifstream in(path);
  // The text is taken into memory first, because readFile truncates this same path before it
  // writes.
  std::stringstream all;
  all << in.rdbuf();
  readFile(all.str());
  // One model comes from the set-up and one from the file. The second has a GUID of its own, and
  // the coverage has been moved under it.
  ASSERT_EQ(models().size(), 2u);
  const EConModKVX& back = *models()[1];
  EXPECT_NE(back.GetGuidText(), model->GetGuidText());
  EXPECT_EQ(back.m_chemicals[0].diffusionConstant, 2.0);
  EXPECT_EQ(ptGetParentItem(coverage->treeItem), back.m_treeItem);
  const ECovAtts& read = *fcGetCoverageAtts(coverage);
  EXPECT_FALSE(read.m_useForModflow);
  int cell = -1;
  ASSERT_TRUE(read.GetIntValue(FK_POINT, wellId, "Flow rate TS", cell));
  // The cell may hold another number than the file did, so the series is recognised by its name.
  EXPECT_EQ(xyGetSeriesName(cell), "pump");
  EXPECT_EQ(coverage->GetDefaultElevation(), 12.5);
  EXPECT_NE(fcGetCoverageAtts(other), nullptr);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(read.GetCoverageGuid(), guid);
}

TEST_F(ConceptModelFileTest, OldFilesGainGridColumnsAndTranslatedGuidsFindTheirCoverage) {
  MakeCoverage("MODFLOW");
  const std::string section = [] {
    std::string s = "BEGCOVATTS\nCOVGUID old-guid\nAREAL 1 \"Top elev.\"\nBEGTABLE 1\nNROWCOL 0 0\nENDTABLE\n";
    s += "BEGTABLE 3\nNROWCOL 2 2\nBEGCOL\nCOLATT \"ID\" 0 2 NONE\n1 2 \nXYSERIES 0\nENDCOL\n";
    s += "BEGCOL\nCOLATT \"Top elev.\" 1 2 DOUBLE\n3.5 4 \nXYSERIES 0\nENDCOL\nENDTABLE\nENDCOVATTS\n";
    return s;
  }();
  // "old-guid" belongs to no coverage, so the section can reach this one only through the
  // translation. It is added once and has to serve both reads.
  fcAddGuidTranslation("old-guid", atts->GetCoverageGuid());
  for (const char* version : {"VERSION 0.9\n", "VERSION 1.0\n"}) {
    ui.messages.clear();
    readFile(version + section);
    const ECovAtts& read = *fcGetCoverageAtts(coverage);
    std::vector<double> grid;
    // Version 0.9 gains a "Grid Top elev." column with the values of "Top elev.", here 3.5 and 4.
    // In the second round the column must be missing, which also shows that a read replaces the
    // table left by the first.
    const bool converted = read.GetTable(FK_POLYGON)->GetDoubleColumnValues("Grid Top elev.", grid);
    EXPECT_EQ(converted, std::string(version) == "VERSION 0.9\n");
    if (converted) { EXPECT_EQ(grid, (std::vector<double>{3.5, 4})); }
    // "BEGTABLE 1" warns; the lines of its table are skipped.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error reading m.mapatt on line 4. ");
  }
}

TEST_F(ConceptModelFileTest, CutOffAndVersionlessFilesReadWhatCameBefore) {
  // The first block is complete. The second lacks ENDCONMOD, which costs one warning, but its
  // model is kept with the cards read so far.
  readFile("BEGCONMOD\n  CONMOD 1 \"first\" \"MODFLOW\"\nENDCONMOD\nBEGCONMOD\n  CONMOD 2 \"cut\" \"MODAEM\"\n");
  ASSERT_EQ(models().size(), 2u);
  EXPECT_EQ(models()[0]->GetName(), "first");
  EXPECT_EQ(models()[1]->m_model, "MODAEM");
  EXPECT_EQ(ui.messages.size(), 1u);
  ui.messages.clear();
  // The overlong GUID names no coverage, yet the cards behind it are still parsed, as the warning
  // for LAY shows.
  readFile("VERSION 1.0\nBEGCOVATTS\nCOVGUID " + std::string(5000, 'g') + "\nLAY 2\n");
  EXPECT_EQ(ui.messages.size(), 2u);  // the short LAY card and the end of the file
  EXPECT_EQ(models().size(), 2u);
}

TEST_F(ConceptModelFileTest, AFileThatCannotBeWrittenLeavesTheOldOne) {
  std::ofstream(path) << "old";
  // The path runs through a regular file as if it were a folder, so opening it fails whatever
  // rights the user has.
  EXPECT_FALSE(fcWriteConceptModelFile(path + "/no/such/folder/m.mapatt"));
  EXPECT_EQ(text(), "old");
}

TEST_F(ConceptModelFileTest, TheTextImportIsOfferedTheActiveCoveragesNodeCurveColumns) {
  // The old entry shows that the list is emptied even while no coverage is active.
  std::vector<std::string> names{"stale"};
  fcGetNodeTimeSeriesColumns(names);
  EXPECT_TRUE(names.empty());
  MakeCoverage("MODFLOW");
  Choose({"Specified Head"});
  Arc(Node(0, 0), Node(1, 0));
  feSetActiveCoverage(coverage, false);
  fcGetNodeTimeSeriesColumns(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Head-Stage TS"}));
}

}  // namespace

namespace {

TEST_F(ConceptModelFileTest, AfterTheReadARepeatedItemGuidIsRenewed) {
  // Conceptual-model entries carry their model's GUID; coverage entries carry none of their own.
  ETreeItemConMod* first = fcNewConceptModel(ptGetMapRoot());
  ETreeItemConMod* second = fcNewConceptModel(ptGetMapRoot());
  // Two entries with one GUID would make a lookup by GUID ambiguous, so the clash is made by hand
  // here.
  second->SetGuid(first->GetGuid());
  ASSERT_TRUE(first->GetGuid() == second->GetGuid());
  const Guid kept = first->GetGuid();
  // The file holds nothing but its version, so the renewal covers entries that were in the tree
  // before the read.
  readFile("VERSION 1.0\n");
  EXPECT_FALSE(first->GetGuid() == second->GetGuid());
  // Together with the check above, this means that exactly one of the two entries still has the
  // shared GUID.
  EXPECT_TRUE(first->GetGuid() == kept || second->GetGuid() == kept) << "the earlier one keeps its GUID";
}

}  // namespace
