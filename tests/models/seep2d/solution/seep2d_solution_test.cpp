// A SEEP2D solution read back through the program's readers: the dataset files' SEEP2D sections with
// their counts, names and total flow rate, the solution kinds, the files a project reads again, and a
// deformed mesh that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Seep2dProfile.h"
#include "AllocationFailures.h"
#include "data/BinaryDatasetReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetImport.h"
#include "data/DataSetImportBuild.h"
#include "data/DataSetOwner.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/mesh/MeshCardFile.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dFlowLines.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "platform/UserInterface.h"
#include "wingui/dialogs/FileNames.h"
#include "support/RecordingFileNameAsker.h"

namespace {

namespace fs = std::filesystem;

// Writes small SEEP2D solution files into a temporary folder, reads them back and checks the
// datasets, tree items, messages and total flow rate that result. The fixture installs the section
// readers and builds a profile of nine nodes and four elements before a test runs, then takes the
// readers out again. Text files are this header followed by sections, while binary files are
// written card by card. The mesh, the analysis record and the list of messages are shared state,
// so tests give them a known value or empty them before the call they check.
const std::string kHeader = "DATASET\nOBJTYPE \"mesh2d\"\n";

// One number to a line with six decimals, as std::to_string writes them: -2 becomes "-2.000000".
// This is the body of a TS card, so the length of the vector has to match the section's ND for a
// whole section.
std::string values(const std::vector<double>& v) {
  std::string text;
  for (double x : v) text += std::to_string(x) + "\n";
  return text;
}

// Writes the low byte first whatever the byte order of the machine: 145 goes out as 91 00 00 00 in
// hexadecimal.
void writeInt(std::FILE* file, std::int32_t value) {
  const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  std::fwrite(bytes, 1, 4, file);
}

// A binary dataset file of the 2D mesh holding one SEEP2D section.
void writeBinarySection(const std::string& path, int nd, int nc, const std::string& name,
                        const std::vector<float>& values) {
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 3, path, 4);
  // A failed ASSERT leaves only this helper. The calling test goes on and fails later, when it
  // reads the file.
  ASSERT_TRUE(file);
  // Card 145 opens the SEEP2D section. The counts and the name follow it as a card number and then
  // its data.
  writeInt(file.get(), 145);
  writeInt(file.get(), 170), writeInt(file.get(), nd);
  writeInt(file.get(), 180), writeInt(file.get(), nc);
  writeInt(file.get(), 190);
  std::string padded = name;
  // The name field is 40 bytes wide. Without the padding the fwrite below would read past the end
  // of a shorter name.
  padded.resize(40, ' ');
  std::fwrite(padded.data(), 1, 40, file.get());
  // The number of values comes from the vector, so it must equal nd for the file to agree with
  // itself. The 2.0 is the time that the binary test expects back from GetTime(0).
  fnWriteBinaryScalarTimestep(static_cast<int>(values.size()), nc, std::vector<unsigned char>{}, values, 2.0,
                              file.get());
  fnWriteBinaryDatasetEnd(file.get());
}

class Seep2dSolutionTest : public Seep2dTest {
 protected:
  // The base fixture comes first and the profile last, so owners and readers are in place before a
  // mesh exists. The lambda fits daReadDatasetFile to the two arguments the solution code passes.
  void SetUp() override {
    Seep2dTest::SetUp();
    fs::create_directories(folder);
    meInstallMeshDataSetOwners();
    spInstallSolutionSectionReaders();
    spSetSolutionReaders({[](const std::string& path, ETreeItem* item) { return daReadDatasetFile(path, item); },
                          daRead2DMeshData});
    buildProfile();
  }
  // The readers are global, so they are emptied here or they would stay installed for the next
  // test. The folder goes last, and the next test starts with an empty one at the same path.
  void TearDown() override {
    spSetSolutionReaders({});
    fnSetSeepSectionReader({});
    fnSetSeepBinarySectionReader({});
    fnResetDataSetOwners();
    Seep2dTest::TearDown();
    ptResetTree();
    fs::remove_all(folder);
  }
  // Binary mode keeps each "\n" a single byte. The stream is a temporary, so the file is flushed
  // and closed before the path is returned, and writing the same name again replaces the old text.
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Pointers in list order. The list keeps ownership, so they hold only until a dataset is
  // deleted. The tests take back() as the newest one.
  static std::vector<functionrec*> datasets() {
    std::vector<functionrec*> all;
    for (functionrec* d = me2DMesh().nodes.scalarDataSets.head(); d; d = d->next.get()) all.push_back(d);
    return all;
  }
  // Null when there is no such folder, which is how tests show that a read left nothing in the
  // tree.
  static ETreeItem* solutionFolder(const std::string& name) {
    return fnFindSolutionFolder(ptGetModuleRoot(3), name, 7);
  }

  // The process id keeps test programs that run at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / ("zelt-seep-sol-" + std::to_string(::getpid()));
};

// The match is exact and minds upper and lower case: "total head" is kind 3, while "Total Head"
// and the bare "head" both get 7.
TEST_F(Seep2dSolutionTest, SolutionKindsFollowTheExactNames) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"pressure head", 5}, {"flowrate", 2}, {"Total Head", 7}, {"total head", 3},
               {"pore pressure", 4}, {"flowline", 1}, {"velocity", 6},  {"head", 7}};
  for (const auto& c : cases) EXPECT_EQ(spSolutionKindOfName(c.name), c.kind) << c.name;
}

// Each section is one dataset file on the 3 x 3 profile (nine nodes).
TEST_F(Seep2dSolutionTest, AsciiSectionsCheckTheirCardsAndKeepTheTotalFlowRate) {
  // The total expected from these values is 3 + 5 = 8. The -2 is left out; a plain sum would give
  // 6.
  const std::vector<double> flows = {-2, 3, 5, 0, 0, 0, 0, 0, 0};
  const struct {
    const char* what;
    std::string body;
    int datasets;  // made by the section
    int kind;
    std::vector<std::string> messages;
  } cases[] = {
      {"flowrate", "BEGSEEP\nND 9\nNAME \"flowrate\"\nTS 0 1.0\n" + values(flows) + "ENDDS\n", 1, 2, {}},
      {"other name", "BEGSEEP\nND 9\nNAME flow\nTS 0 1.0\n" + values(flows) + "ENDDS\n", 1, 1, {}},
      {"wrong count", "BEGSEEP\nND 4\nNAME \"flowrate\"\nTS 0 1.0\n1\n2\n3\n4\nENDDS\n", 0, 0,
       {"s.ssl is not compatible with corresponding object.  Number of data values is not correct on line 4."}},
      {"step before its count", "BEGSEEP\nNAME \"flowrate\"\nTS 0 1.0\n1\nENDDS\n", 0, 0,
       {"Error reading dataset file on line 5 (syntax error)"}},
      {"cut short", "BEGSEEP\nND 9\nNAME x\nTS 0 1.0\n1\n2\n", 0, 0,
       {"Error reading dataset file on line 9 (premature end of file)"}},
  };
  for (const auto& c : cases) {
    spAnalysis().totalFlowRate = -1;
    const std::string path = write("s.ssl", kHeader + c.body);
    // Datasets pile up over the cases, so a case is judged by how many it adds.
    const size_t before = datasets().size();
    daReadDatasetFile(path, nullptr);
    const std::vector<functionrec*> after = datasets();
    ASSERT_EQ(after.size() - before, static_cast<size_t>(c.datasets)) << c.what;
    // Looked at only when a dataset was made, because back() would otherwise be one left by an
    // earlier case.
    if (c.datasets) { EXPECT_EQ(solutionKind(*after.back()), c.kind) << c.what; }
    // Taking the messages also empties the list, so the next case sees only its own.
    EXPECT_EQ(ui.takeMessageTexts(), c.messages) << c.what;
  }
  EXPECT_EQ(datasets().front()->GetName(), "flowrate");
  EXPECT_EQ(datasets().front()->GetTimestepMax(0), 5.0);
  // A total of -1 cannot come from the file, so the 8.0 below must have been set by this read.
  spAnalysis().totalFlowRate = -1;
  write("s.ssl", kHeader + cases[0].body);
  daReadDatasetFile((folder / "s.ssl").string(), nullptr);
  EXPECT_EQ(spAnalysis().totalFlowRate, 8.0) << "the positive values -2, 3 and 5 give 8";
}

TEST_F(Seep2dSolutionTest, BinarySectionsNameTheirDatasetsAndRefuseOtherCounts) {
  const std::vector<float> flows = {-2, 3, 5, 0, 0, 0, 0, 0, 0};
  const struct {
    const char* what;
    int nd, nc;
    const char* name;
    int datasets;
    // The name in the file is not kept as it stands: "flowrate (cfs)" becomes "flowrate", and
    // "stream function" becomes "flowline".
    const char* madeName;
    int kind;
    std::vector<std::string> messages;
  } cases[] = {
      {"flowrate", 9, 4, "flowrate (cfs)", 1, "flowrate", 2, {}},
      {"any other name", 9, 4, "stream function", 1, "flowline", 1, {}},
      {"dry nodes", 7, 4, "flowrate", 0, "", 0,
       {"Number of nodes in dataset binary file s.sol (7) does not match the number of nodes required for current "
        "object (9).",
        "Number of nodes in solution does not match mesh.  Nodes may have gone dry. Try changing the analysis "
        "option to unconfined."}},
      {"other cells", 9, 3, "flowrate", 0, "", 0,
       {"Number of elements in solution does not match mesh.  Elements may have gone dry. Try changing the "
        "analysis option to unconfined."}},
  };
  for (const auto& c : cases) {
    spAnalysis().totalFlowRate = -1;
    const std::string path = (folder / "s.sol").string();
    // The values are cut to nd, so the file with seven nodes agrees with itself and differs only
    // from the mesh.
    writeBinarySection(path, c.nd, c.nc, c.name, std::vector<float>(flows.begin(), flows.begin() + c.nd));
    const size_t before = datasets().size();
    daReadDatasetFile(path, nullptr);
    const std::vector<functionrec*> after = datasets();
    ASSERT_EQ(after.size() - before, static_cast<size_t>(c.datasets)) << c.what;
    if (c.datasets) {
      EXPECT_EQ(after.back()->GetName(), c.madeName) << c.what;
      EXPECT_EQ(solutionKind(*after.back()), c.kind) << c.what;
      EXPECT_EQ(after.back()->GetTime(0), 2.0) << c.what;
      // Only a flowrate section sets the total. For the flowline case the -1 put in above has to
      // be still there.
      EXPECT_EQ(spAnalysis().totalFlowRate, c.kind == 2 ? 8.0 : -1.0) << c.what;
    }
    const std::vector<std::string> messages = ui.takeMessageTexts();
    // Compares the leading messages, as many as the case lists. The min keeps the range inside the
    // vector when fewer came, and the shorter copy then compares unequal.
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + std::min(messages.size(), c.messages.size())),
              c.messages)
        << c.what;
  }
}

// Memory running out anywhere in a binary section fails the section with a report, unless what ran out
// was got round and the dataset is whole.
TEST_F(Seep2dSolutionTest, ABinarySectionThatRunsOutOfMemoryFails) {
  const std::string path = (folder / "s.sol").string();
  writeBinarySection(path, 9, 4, "flowrate", std::vector<float>(9, 1.0f));
  const auto length = static_cast<std::int64_t>(fs::file_size(path));
  bool finished = false;
  // Pass n makes a later allocation fail than the pass before, until one pass meets no failure. If
  // passes 1 to 20 each ran out, pass 21 would read the file whole and end the loop. The limit of
  // 500 stops a read that never gets through, and the check after the loop then fails.
  for (long n = 1; n < 500 && !finished; ++n) {
    FilePtr file = openFile(path, "rb");
    BinaryDatasetHeader header;
    // The section reader starts behind card 145, so the header and that card are read here first.
    // This happens before the failure is set, so these steps are not hit by it.
    ASSERT_TRUE(daReadBinaryHeader(file.get(), header));
    std::int32_t card = 0;
    ASSERT_TRUE(daReadInt32(file.get(), header.swapped, card));
    ASSERT_EQ(card, 145);
    DataSetImportTarget target;
    ASSERT_TRUE(fniFindImportTarget(OBJECT_MESH2D, target));
    // Clears older messages, so that a report found below belongs to this pass.
    ui.takeMessageTexts();
    // The failure is set for the section read alone. It is switched off before the checks, whose
    // own allocations could fail otherwise.
    failAllocationAfter(n);
    // The result is true when the read failed.
    const bool failed = spReadSeep2DBinaryScalarFile(file.get(), "s.sol", header, length, target);
    const bool ranOut = allocationFailed();
    failAllocationAfter(0);
    finished = !ranOut;
    if (finished) {
      EXPECT_FALSE(failed) << "read whole after " << n << " allocations";
      // Guards the test itself: a reader that made no allocations would end the loop on the first
      // pass and prove nothing.
      EXPECT_GT(n, 2) << "the read allocates";
    } else if (failed) {
      EXPECT_FALSE(ui.takeMessageTexts().empty()) << "allocation " << n << " is reported";
    } else {
      // A failure the library got round (a file name made another way) leaves a whole dataset.
      const functionrec* made = me2DMesh().nodes.scalarDataSets.head();
      ASSERT_TRUE(made) << "allocation " << n << ": not failed, yet nothing read";
      EXPECT_EQ(const_cast<functionrec*>(made)->GetNumTimesteps(), 1) << "allocation " << n;
    }
    // Empties the list after every pass, failed or not, so that head() in the next pass can only
    // be that pass's dataset. The next pointer is fetched first because deleting d destroys it.
    for (functionrec* d = me2DMesh().nodes.scalarDataSets.head(); d;) {
      functionrec* next = d->next.get();
      me2DMesh().nodes.scalarDataSets.DeleteDataSet(&d);
      d = next;
    }
  }
  EXPECT_TRUE(finished);
}

TEST_F(Seep2dSolutionTest, ARunThatLeftNoSolutionIsToldOfAndChangesNothing) {
  // With all flags cleared, one found set afterwards must come from the read.
  setProjectModifiedFlags(PM_ALL, 0);
  ui.takeMessageTexts();
  // The super file is not written in this test. Its path serves to find the files beside it.
  spReadSolutionFiles((folder / "run.sps").string());
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"No SEEP2D solution was found beside " + (folder / "run.sps").string() + "."});
  EXPECT_FALSE(testProjectModifiedFlags(PM_ALL));
  EXPECT_FALSE(solutionFolder("run (SEEP2D)"));
}

TEST_F(Seep2dSolutionTest, ASolutionFillsItsFolderWithKindsAndTheOutputText) {
  const std::vector<double> nine(9, 1.0), flows = {-2, 3, 5, 0, 0, 0, 0, 0, 0};
  // Three sections in one file. Their order is the order of the kinds expected below: 5 for
  // "pressure head", 7 for "Total Head" with its capitals, and 2 for "flowrate".
  write("run.ssl", kHeader + "BEGSCL\nND 9\nNC 4\nNAME \"pressure head\"\nTS 0 0\n" + values(nine) +
                       "ENDDS\nBEGSCL\nND 9\nNC 4\nNAME \"Total Head\"\nTS 0 0\n" + values(nine) +
                       "ENDDS\nBEGSEEP\nND 9\nNAME flowrate\nTS 0 0\n" + values(flows) + "ENDDS\n");
  write("run.out", "SEEP2D output\n");
  // Switched off first, so that finding the contours on afterwards shows the read did it.
  mdGet2DMeshDispOpts().contours.SetOn(0);
  spReadSolutionFiles((folder / "run.sps").string());
  ETreeItem* solution = solutionFolder("run (SEEP2D)");
  ASSERT_TRUE(solution);
  std::vector<int> kinds;
  for (ETreeItemFunc* node : fnGetSolutionFunctions(solution)) kinds.push_back(solutionKind(*node->GetDataSet()));
  EXPECT_EQ(kinds, (std::vector<int>{5, 7, 2}));
  bool hasText = false;
  // The folder holds datasets and text items side by side, so the children are told apart by their
  // type.
  for (ETreeItem* c = ptGetFirstChildItem(solution); c; c = ptGetNextSiblingItem(c))
    hasText = hasText || dynamic_cast<ETreeItemTxtFile*>(c);
  EXPECT_TRUE(hasText) << "the .out beside it";
  EXPECT_TRUE(mdGet2DMeshDispOpts().contours.IsOn());
  EXPECT_TRUE(spSimulationExists());
  EXPECT_EQ(spFiles().dataset, "run.ssl");
  // The flowrate dataset of the active solution gives the total of its current step again.
  spAnalysis().totalFlowRate = 0.0;
  spUpdateTotalFlowRate();
  EXPECT_EQ(spAnalysis().totalFlowRate, 8.0);
  // With no active dataset the update must put the total back to 0 and not leave the 8.0 from
  // before.
  me2DMesh().nodes.scalarDataSets.SetActive(nullptr);
  spUpdateTotalFlowRate();
  EXPECT_EQ(spAnalysis().totalFlowRate, 0.0) << "no solution shown";
}

TEST_F(Seep2dSolutionTest, TheProjectReadsOnlyTheTextFileWhenBothArePresent) {
  write("run.ssl", kHeader);
  // An empty file will do, since the list goes by which files are there and not by what they hold.
  write("run.sol", "");
  seep2dsolutionpaths paths;
  seep2dsolutionflags flags;
  spGetSolutionFileList(folder.string() + "/", "run", paths, flags);
  EXPECT_EQ(flags, (seep2dsolutionflags{true, false, false}));
  // The path is filled in even though its flag is false, so a path alone does not mean the file is
  // to be read.
  EXPECT_EQ(paths[SEEP_SOLUTION_SOL], folder.string() + "/run.sol");
  fs::remove(folder / "run.ssl");
  // The same two objects are passed again, so the call has to overwrite the flags of the first
  // one.
  spGetSolutionFileList(folder.string() + "/", "run", paths, flags);
  EXPECT_EQ(flags, (seep2dsolutionflags{false, true, false}));
}

// The deformed mesh is read before the old one goes: a file that cannot be read leaves the mesh.
TEST_F(Seep2dSolutionTest, AnUnreadableDeformedMeshKeepsTheMeshAndReadsNoDatasets) {
  // This dataset file is good in itself, so the empty list below is due to the mesh file alone.
  write("run.ssl", kHeader + "BEGSEEP\nND 9\nNAME flowrate\nTS 0 0\n" + values(std::vector<double>(9, 1)) + "ENDDS\n");
  write("run.geo", "not a mesh\n");
  ui.queueAnswer(IDOK);
  spReadSolutionFiles((folder / "run.sps").string());
  EXPECT_EQ(me2DMesh().nodes.numNodes, 9);
  EXPECT_EQ(me2DMesh().elements.count, 4);
  EXPECT_TRUE(datasets().empty());
  EXPECT_FALSE(solutionFolder("run (SEEP2D)")) << "an empty folder is removed";
}

// Ten head contours over 0 to 11 drop the head by 1; with k1 = k2 = 4 and a flow range equal to the
// total flow, each channel is 4 of the flow function wide.
TEST_F(Seep2dSolutionTest, TheFlowLineIntervalMakesANetOfSquares) {
  EContourOptions heads;
  heads.dataMin = 0.0, heads.dataMax = 11.0;
  // Ten contours cut the range into eleven steps, 11 / 11 = 1 each. A square of the net carries
  // conductivity times drop, 4 * 1 = 4, so a total flow of 8 fills two channels.
  heads.computedValues.assign(10, 1.0);
  EXPECT_DOUBLE_EQ(spFlowLineInterval(heads, 8.0, 4.0, 4.0, 8.0), 4.0);
  // A total of zero must give a plain 0, with no division by it.
  EXPECT_EQ(spFlowLineInterval(heads, 0.0, 4.0, 4.0, 8.0), 0.0) << "no flow, no channel";
}

TEST_F(Seep2dSolutionTest, FlowLinesNeedTheTotalHeadShownAndAConductiveBaseMaterial) {
  const std::vector<double> nine(9, 1.0), ramp = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  write("run.ssl", kHeader + "BEGSCL\nND 9\nNAME \"total head\"\nTS 0 0\n" + values(ramp) +
                       "ENDDS\nBEGSCL\nND 9\nNAME \"pressure head\"\nTS 0 0\n" + values(nine) +
                       "ENDDS\nBEGSEEP\nND 9\nNAME flowline\nTS 0 0\n" + values(ramp) + "ENDDS\n");
  spReadSolutionFiles((folder / "run.sps").string());
  std::map<std::string, functionrec*> byName;
  for (functionrec* d : datasets()) byName[d->GetName()] = d;
  // Checked before the lookups, because operator[] on the map would quietly add a null entry for a
  // missing name.
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_EQ(spGetFlowLineDataset(1), byName["flowline"]);
  materialrec* base = mlFindMaterialById(1);
  if (!base->seep2d) base->seep2d = std::make_unique<seep2dmatrec>();
  spDisplayOptions().baseMaterial = 1;
  // The file has a flowline section but no flowrate section, so the total flow is set by hand.
  spAnalysis().totalFlowRate = 8.0;
  const struct {
    const char* what;
    const char* shown;
    double k1;
    // The two differ on purpose. Showing another dataset only skips the drawing, while a k1 of 0
    // also switches the flow lines off.
    bool drawn, stillOn;
  } cases[] = {
      {"total head", "total head", 4.0, true, true},
      {"pressure head shown", "pressure head", 4.0, false, true},
      {"k1 of 0", "total head", 0.0, false, false},
  };
  for (const auto& c : cases) {
    base->seep2d->k1 = c.k1;
    // Set again for each case, since a case can leave the flow lines switched off.
    spDisplayOptions().flowLines.SetOn(1);
    me2DMesh().nodes.scalarDataSets.SetActive(byName[c.shown]);
    bool drawn = false;
    dpDrawSeep2dFlowLines(drawn);
    EXPECT_EQ(drawn, c.drawn) << c.what;
    EXPECT_EQ(spDisplayOptions().flowLines.IsOn() != 0, c.stillOn) << c.what;
    // The flow function takes the place of the shown dataset during drawing, so the one shown
    // before must be active again afterwards.
    EXPECT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false), byName[c.shown]) << c.what << ": shown again";
  }
}

// The flow lines are contours of the flow function at the interval the heads give: their contour
// options span the flow function while it stands in for the mesh's dataset.
TEST_F(Seep2dSolutionTest, TheFlowLineContoursSpanTheFlowFunction) {
  const std::vector<double> ramp = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  write("run.ssl", kHeader + "BEGSEEP\nND 9\nNAME flowline\nTS 0 0\n" + values(ramp) + "ENDDS\n");
  spReadSolutionFiles((folder / "run.sps").string());
  functionrec* flowLines = spGetFlowLineDataset(1);
  ASSERT_NE(flowLines, nullptr);
  mdInstallMeshDisplay();
  me2DMesh().nodes.scalarDataSets.SetActive(flowLines);
  // The flow function has to be the active dataset by now, because the contour range is taken from
  // it: 0 to 8 at an interval of 2.
  cnSelectFlowLineContourOptions(2.0);
  const EContourOptions& options = cnGetCurrentContourOptions();
  EXPECT_DOUBLE_EQ(options.GetMinValue(), 0.0);
  EXPECT_DOUBLE_EQ(options.GetMaxValue(), 8.0);
  ASSERT_EQ(options.GetNumValues(kValuesInUse), 3) << "2, 4 and 6: the ends are no flow lines";
  EXPECT_DOUBLE_EQ(options.GetValue(0, kValuesInUse), 2.0);
  // Puts the contour options back, so that the flow line ones do not stay in use after this test.
  cnResetContourOptions();
}

}  // namespace

// Read Solution... offers the SEEP2D super files and starts at the simulation's own one.
TEST_F(Seep2dSolutionTest, ReadSolutionAsksForTheSeep2dSuperFile) {
  RecordingFileNameAsker chooser;
  // The asker is kept as a pointer to a local object, so it is taken out again before the test
  // ends.
  setFileNameAsker(&chooser);
  EXPECT_FALSE(spReadSolution()) << "cancelled";
  setFileNameAsker(nullptr);
  EXPECT_EQ(chooser.asked.filter, "Seep2d Super File (*.sps)|*.sps|All files (*.*)|*.*|");
  EXPECT_EQ(chooser.asked.filterIndex, 0);
  EXPECT_EQ(chooser.asked.defaultExtension, "*.sps");
  // Folder and file name are recorded apart. Joined, they must give the simulation's own super
  // file.
  EXPECT_EQ(chooser.asked.path + chooser.asked.initialName, spGetSuperFilePath());
}
