// The FEMWATER super file: the kind of a FEMWATER file from its first token, the cards the writer
// writes for each kind of run, the initial-condition files it copies, what the reader takes back,
// and opening any FEMWATER file by its kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "FemwaterFixture.h"
#include "platform/UserInterface.h"

namespace {

// Writes, reads and opens FEMWATER super files on real files in the fixture's scratch folder, then
// compares the written lines, the global record and the messages caught by the fixture's user
// interface. The record returned by fwRecord() is shared by the writer, the reader and the helpers
// here, so a test that needs a fresh start assigns a new femwaterrec first and names the
// simulation afterwards; the other order would wipe the name. Reopening goes through the same
// record, so whatever is found after it came from the file.
class FemwaterSuperFileTest : public FemwaterFixture {
 protected:
  // A simulation named site.fws in the scratch folder, with the geometry file kept so that only the
  // super file is written.
  void nameSimulation(const std::string& name = "site.fws") {
    fwRecord().exists = true;
    // The name is appended directly, so modelFolder() has to end in a separator.
    fwSetSuperFileName(modelFolder() + name);
    fwRecord().useExistingGeometry = 1;
  }
  // The super file's lines.
  std::vector<std::string> lines(const std::string& name = "site.fws") {
    std::vector<std::string> out;
    // A file that cannot be opened gives an empty vector rather than a failure, so a caller that
    // indexes the lines checks their number first.
    std::ifstream in(folder / name);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // A card matches as a keyword followed by a tab, or as the whole line. "GEOM" finds a GEOM line
  // with any file name, while a full line such as "GEOM\t\".3dm\"" also checks its value. A
  // keyword followed by a space is not found.
  static bool hasCard(const std::vector<std::string>& lines, const std::string& card) {
    for (const std::string& line : lines)
      if (line.rfind(card + "\t", 0) == 0 || line == card) return true;
    return false;
  }
  // Opens the written file again with a fresh record in the same folder.
  void reopen(const std::string& name = "site.fws") {
    // Without the reset, values left from the write would pass for values that were read.
    fwRecord() = femwaterrec{};
    // A failed ASSERT leaves only this helper, not the test that called it. The true argument
    // makes the reader skip the geometry line.
    ASSERT_TRUE(fwOpenFile((folder / name).string(), true));
  }
};

TEST_F(FemwaterSuperFileTest, TheFirstTokenTellsTheKind) {
  struct Case {
    const char* bytes;
    int kind;
    const char* message;  // empty: none
  };
  // Case does not matter, but the token must be ended by white space: "femsup" followed directly
  // by the end of the file counts as cut short and gets the same message as an empty file. A
  // complete but foreign token yields no kind and no message.
  const Case cases[] = {
      {"3DFEMGEO\nT1\n", FW_KIND_GEOMETRY, ""}, {"3dfemwbc rest", FW_KIND_BC_DATA, ""},
      {"FemSup\r\n", FW_KIND_SUPER, ""},         {"MESH3D\n", FW_KIND_NONE, ""},
      {"femsupabcdefghijklmn\n", FW_KIND_NONE, ""},  // cut to 14 bytes
      {"", FW_KIND_NONE, "Premature end of file"},
      {"femsup", FW_KIND_NONE, "Premature end of file"},
  };
  for (const Case& c : cases) {
    // Cleared on each pass, because the checks below count the messages of one case.
    ui.messages.clear();
    const std::filesystem::path path = folder / "kind.txt";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // fopen. Binary mode keeps the \r\n of the FemSup case as it stands.
    std::ofstream(path, std::ios::binary) << c.bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(file);
    EXPECT_EQ(fwReadFileType(file), c.kind) << c.bytes;
    if (c.kind == FW_KIND_BC_DATA) { EXPECT_EQ(std::fgetc(file), 'r') << "left after the token and its blank"; }
    std::fclose(file);
    if (*c.message) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.bytes;
      EXPECT_EQ(ui.messages[0].text, c.message);
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.bytes;
    }
  }
}

TEST_F(FemwaterSuperFileTest, KeywordsInAnyCaseReadTheSame) {
  // The three texts hold the same values. The last one also puts spaces where the others have tabs
  // and ends with an unknown card, which the reader has to pass over.
  const char* files[] = {
      "FEMSUP\nPRTF\t\"a.out\"\nPSOL\t\"a b.phd\"\nFSOL\t\"a.flx\"\nOLDGEO\nREFTIME  s 1 2003 4 5 6 7 8\n",
      "femsup\nprtf\t\"a.out\"\npsol\t\"a b.phd\"\nfsol\t\"a.flx\"\noldgeo\nreftime  s 1 2003 4 5 6 7 8\n",
      "FemSup\nPrTf \"a.out\"\nPsoL\t\"a b.phd\"\nfSoL \"a.flx\"\nOldGeo\nRefTime  s 1 2003 4 5 6 7 8\nwibble x\n",
  };
  for (const char* contents : files) {
    // A fresh record for each text, so that a keyword missed in a later one cannot hide behind the
    // value read from the one before.
    fwRecord() = femwaterrec{};
    std::ofstream(folder / "case.fws", std::ios::binary) << contents;
    ASSERT_TRUE(fwOpenFile((folder / "case.fws").string(), false));
    const femwaterrec& r = fwRecord();
    EXPECT_EQ(r.printFileName, "a.out") << contents;
    EXPECT_EQ(r.pressureHeadFileName, "a b.phd");
    EXPECT_EQ(r.fluxFileName, "a.flx");
    EXPECT_EQ(r.useExistingGeometry, 1);
    EXPECT_TRUE(r.referenceTime.used);
    EXPECT_EQ(r.referenceTime.year, 2003);
    // After the s come the used flag and then the time from the year down: 1 sets used, 2003 is
    // the year and 7, the fifth number of the time, the minute.
    EXPECT_EQ(r.referenceTime.minute, 7);
    EXPECT_TRUE(r.exists);
    // The full path is split in two: the folder with its separator goes here, the bare file name
    // into superFileName.
    EXPECT_EQ(r.modelFolder, modelFolder());
    EXPECT_EQ(r.superFileName, "case.fws");
  }
  // Messages are not cleared between the passes, so this covers all three reads, the unknown card
  // included.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FemwaterSuperFileTest, TheCardCodesTakeTheKeywordOffTheLine) {
  struct Case {
    const char* line;
    int code;
    const char* rest;
  };
  // BFXF, the keyword the writer uses, shares its code with FSOL, so the reader takes either for
  // the flux file. An unknown line is left whole, and an empty line counts as unknown.
  const Case cases[] = {
      {"GEOM\t\"g.3dm\"", FW_CARD_GEOM, "\"g.3dm\""}, {"mcgs 1", FW_CARD_MCGS, "1"},
      {"CANL", FW_CARD_CANL, ""},                       {"Units \"m\"", FW_CARD_UNITS, "\"m\""},
      {"BFXF\t\"f.flx\"", FW_CARD_FSOL, "\"f.flx\""}, {"other 1 2", FW_CARD_UNKNOWN, "other 1 2"},
      {"", FW_CARD_UNKNOWN, ""},
  };
  for (const Case& c : cases) {
    // A copy is needed, since the call strips the keyword and the blank after it from its
    // argument.
    std::string line = c.line;
    EXPECT_EQ(fwReadSuperFileCard(line), c.code) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
}

TEST_F(FemwaterSuperFileTest, EachKindOfRunWritesItsCards) {
  struct Case {
    const char* name;
    int simulationType, startType;
    std::vector<const char*> present, absent;
  };
  // Type 0 is flow only, 1 transport only and 2 both. A transport-only run computes no flow, so it
  // names the head file it reads (FLPH) and writes none of the flow output cards.
  const Case cases[] = {
      {"transport-only cold start", 1, 0, {"FLPH", "CSOL"}, {"ICHD", "PSOL", "MSOL", "VSOL", "BFXF", "ICCN"}},
      {"flow only", 0, 0, {"PSOL", "VSOL", "BFXF"}, {"ICCN", "CSOL", "FLPH", "ICHD"}},
      {"coupled", 2, 0, {"PSOL", "VSOL", "CSOL", "BFXF"}, {"FLPH", "ICHD", "ICCN"}},
  };
  for (const Case& c : cases) {
    fwRecord() = femwaterrec{};
    nameSimulation();
    femwaterrec& r = fwRecord();
    r.simulationType = c.simulationType, r.icStartType = c.startType;
    // Both flags are on for every kind, so the missing MSOL and BFXF of the transport-only run are
    // due to the kind of run and not to an output being switched off.
    r.output.saveMoisture = 1, r.output.saveFlux = 1;
    r.flowPressureHeadFile = "/elsewhere/flow.phd";
    ASSERT_TRUE(fwWriteSuperFile()) << c.name;
    const std::vector<std::string> written = lines();
    // Guards the indexing and the back() call below, which an empty vector would not survive.
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written[0], "FEMSUP");
    // A reference time that was not set is still written, with 0 for unused and the start of 1900.
    EXPECT_EQ(written[1], "REFTIME  s 0 1900 1 1 0 0 0");
    EXPECT_EQ(written.back().rfind("UNITS \"", 0), 0u) << written.back();
    for (const char* card : c.present) EXPECT_TRUE(hasCard(written, card)) << c.name << " " << card;
    for (const char* card : c.absent) EXPECT_FALSE(hasCard(written, card)) << c.name << " " << card;
    if (c.simulationType == 1) { EXPECT_TRUE(hasCard(written, "FLPH\t\"flow.phd\"")) << "the file part only"; }
    // The write names the outputs after the super file: the default femwater.mcn has become
    // site.mcn.
    if (c.simulationType == 0) { EXPECT_TRUE(hasCard(written, "MSOL\t\"site.mcn\"")); }
  }
}

TEST_F(FemwaterSuperFileTest, AnEmptyNameWritesOnlyTheExtensions) {
  fwRecord().exists = true;
  // The folder is set directly and no name is given, so the base name stays empty. The write then
  // replaces defaults such as femwater.3dm by the empty base plus the extension.
  fwRecord().modelFolder = modelFolder();
  ASSERT_TRUE(fwWriteSuperFile());
  const femwaterrec& r = fwRecord();
  EXPECT_EQ(r.geometryFileName, ".3dm");
  EXPECT_EQ(r.bcFileName, ".3bc");
  EXPECT_EQ(r.printFileName, ".out");
  EXPECT_EQ(r.velocityFileName, ".vel");
  EXPECT_EQ(r.superFileName, "") << "the name of the written file has no base name";
  EXPECT_TRUE(std::filesystem::exists(folder / ".fws"));
  EXPECT_TRUE(std::filesystem::exists(folder / ".3dm")) << "the geometry file is written with the simulation";
  const std::vector<std::string> written = lines(".fws");
  EXPECT_TRUE(hasCard(written, "GEOM\t\".3dm\"")) << "a geometry file in the model folder is named without it";
  EXPECT_TRUE(hasCard(written, "BCFT\t\".3bc\""));
}

TEST_F(FemwaterSuperFileTest, AWrittenSimulationReadsBackWithItsFluxFile) {
  nameSimulation();
  femwaterrec& r = fwRecord();
  // Must follow nameSimulation(), which sets this to 1; at 0 the geometry file is written too.
  r.useExistingGeometry = 0;
  r.output.saveFlux = 1;
  r.referenceTime = {2010, 2, 3, 4, 5, 6.0, true};
  // Marked as changed beforehand, so that the 0 after the write shows that the write itself
  // cleared the mark.
  setProjectModifiedFlags(PM_FEMWATER, 1);
  ASSERT_TRUE(fwWriteSuperFile());
  EXPECT_EQ(testProjectModifiedFlags(PM_FEMWATER), 0);
  EXPECT_TRUE(hasCard(lines(), "BFXF\t\"site.flx\""));
  reopen();
  // Written under BFXF, read back into the flux file name.
  EXPECT_EQ(fwRecord().fluxFileName, "site.flx");
  EXPECT_EQ(fwRecord().pressureHeadFileName, "site.phd");
  EXPECT_EQ(fwRecord().bcFileName, "site.3bc");
  EXPECT_EQ(fwRecord().referenceTime.year, 2010);
  EXPECT_EQ(fwRecord().useExistingGeometry, 0);
  EXPECT_TRUE(fwRecord().exists);
}

TEST_F(FemwaterSuperFileTest, AConditionFileThatCannotBeWrittenFailsTheWrite) {
  nameSimulation();
  // A folder that bears the name of the conditions file makes opening it for writing fail, even
  // for a user whom file permissions would not stop.
  std::filesystem::create_directory(folder / "site.3bc");
  setProjectModifiedFlags(PM_FEMWATER, 1);
  EXPECT_FALSE(fwWriteSuperFile());
  EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"Error: Could not open the file, " + modelFolder() +
                                                         "site.3bc, for writing.  Check permission."}));
  EXPECT_NE(testProjectModifiedFlags(PM_FEMWATER), 0) << "the simulation is still unsaved";
}

TEST_F(FemwaterSuperFileTest, AnInitialHeadFromAnotherFolderIsCopiedIn) {
  const std::filesystem::path elsewhere = folder / "elsewhere";
  // A subfolder of the model folder already counts as another folder.
  std::filesystem::create_directories(elsewhere);
  std::ofstream(elsewhere / "start.phd") << "DATASET\n";
  nameSimulation();
  femwaterrec& r = fwRecord();
  // The initial head is to come from a file, which is what calls for an ICHD card.
  r.icHeadSource = 1;
  r.icPressureHeadFile = (elsewhere / "start.phd").string();
  ASSERT_TRUE(fwWriteSuperFile());
  EXPECT_EQ(text(folder / "start.phd"), "DATASET\n");
  // The record now names the copy, so a later write finds the file already in the model folder.
  EXPECT_EQ(r.icPressureHeadFile, modelFolder() + "start.phd");
  EXPECT_TRUE(hasCard(lines(), "ICHD\t\"start.phd\""));

  r.icPressureHeadFile = "bare.phd";
  ASSERT_TRUE(fwWriteSuperFile());
  EXPECT_EQ(r.icPressureHeadFile, "bare.phd") << "a name without folder is neither copied nor changed";
  EXPECT_FALSE(std::filesystem::exists(folder / "bare.phd"));
  EXPECT_TRUE(hasCard(lines(), "ICHD\t\"bare.phd\""));

  ui.messages.clear();
  r.icPressureHeadFile = (elsewhere / "missing.phd").string();
  // A failed copy is reported but does not fail the write.
  ASSERT_TRUE(fwWriteSuperFile());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file " + (elsewhere / "missing.phd").string() +
                                     " could not be copied to " + modelFolder() + "missing.phd.");
  EXPECT_EQ(r.icPressureHeadFile, (elsewhere / "missing.phd").string()) << "the field keeps naming the original";
}

TEST_F(FemwaterSuperFileTest, AnOutputOverAnInitialFileAsksFirst) {
  nameSimulation();
  femwaterrec& r = fwRecord();
  r.icStartType = 1;
  // The output head file takes its name from site.fws and becomes site.phd, the very file this run
  // would start from.
  r.icPressureHeadFile = modelFolder() + "site.phd";
  // Answers are queued before the call, because the question is asked in the middle of the write.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(fwWriteSuperFile());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Your output pressure head filename is the same as your initial condition pressure head file name.  The "
            "initial condition file will be overwritten.  Select OK to continue or Cancel to stop.");
  // The question comes before the super file is created, so Cancel leaves none behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "site.fws"));
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(fwWriteSuperFile());
}

// Until the user picks files, a simulation's files carry the program's default names: a run named
// "femwater" then meets its own initial concentration file, and a transport-only run reads its flow
// field from "femwater.phd".
TEST_F(FemwaterSuperFileTest, TheDefaultFileNamesServeTheFirstRun) {
  const femwaterrec fresh;
  // Of the names listed, only the initial pressure head starts empty. The initial and the output
  // concentration share femwater.con, and the flow field and the output head share femwater.phd;
  // the two runs below depend on these pairs.
  const std::pair<const std::string*, const char*> names[] = {
      {&fresh.geometryFileName, "femwater.3dm"},      {&fresh.bcFileName, "femwater.3bc"},
      {&fresh.printFileName, "femwater.out"},         {&fresh.icPressureHeadFile, ""},
      {&fresh.icConcentrationFile, "femwater.con"},   {&fresh.flowPressureHeadFile, "femwater.phd"},
      {&fresh.pressureHeadFileName, "femwater.phd"},  {&fresh.moistureFileName, "femwater.mcn"},
      {&fresh.velocityFileName, "femwater.vel"},      {&fresh.concentrationFileName, "femwater.con"},
      {&fresh.fluxFileName, "femwater.flx"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(*name, expected);

  // With this base name the output concentration stays femwater.con and so meets the default
  // initial file. Under site.fws it would become site.con, and no question would be asked.
  nameSimulation("femwater.fws");
  fwRecord().simulationType = 2;
  fwRecord().icConcSource = 1;
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(fwWriteSuperFile());
  EXPECT_EQ(ui.messageTexts(),
            (std::vector<std::string>{"Your output concentration filename is the same as your initial condition "
                                      "concentration file name.  The initial condition file will be overwritten.  "
                                      "Select OK to continue or Cancel to stop."}));

  fwRecord() = femwaterrec{};
  nameSimulation();
  fwRecord().simulationType = 1;
  ASSERT_TRUE(fwWriteSuperFile());
  // The flow field is an input and keeps its own name; it does not follow the super file's name as
  // the outputs do.
  EXPECT_TRUE(hasCard(lines(), "FLPH\t\"femwater.phd\""));
}

TEST_F(FemwaterSuperFileTest, AWriteErrorIsReportedAndTheChangeStaysUnsaved) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  nameSimulation();
  // /dev/full can be opened but refuses the data with "no space left". The failure therefore shows
  // only when the text is written out, not at the opening.
  std::filesystem::create_symlink("/dev/full", folder / "site.fws");
  setProjectModifiedFlags(PM_FEMWATER, 1);
  EXPECT_FALSE(fwWriteSuperFile());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file " + modelFolder() + "site.fws could not be written.");
  EXPECT_EQ(testProjectModifiedFlags(PM_FEMWATER), 2);
}

TEST_F(FemwaterSuperFileTest, FilesAreOpenedByTheirKind) {
  // A geometry file is read as the 3D mesh and names the simulation after itself.
  std::ofstream(folder / "site.3dm") << "3DFEMGEO\nT1  \nT2  \nT3  \nGE4     1     1     2     3     4     1\n"
                                        "GN     1 0 0 0\nGN     2 1 0 0\nGN     3 0 1 0\nGN     4 0 0 1\nEND\n";
  EXPECT_TRUE(fwOpenFile((folder / "site.3dm").string(), false));
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
  // The super file's name is derived from the mesh file, site.3dm giving site.fws, although no
  // such file is there.
  EXPECT_EQ(fwGetSuperFileName(), "site.fws");
  EXPECT_EQ(fwGetModelFolder(), modelFolder());
  EXPECT_FALSE(fwSimulationExists()) << "a mesh alone is no simulation";

  std::ofstream(folder / "plain.txt") << "MESH3D\n";
  EXPECT_FALSE(fwOpenFile((folder / "plain.txt").string(), false));
  // Nothing was cleared since the start, so the count of one also shows that reading the mesh gave
  // no message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file plain.txt is not a FEMWATER file.  Please check the file.");

  ui.messages.clear();
  EXPECT_FALSE(fwOpenFile((folder / "gone.fws").string(), false));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file gone.fws does not exist");
}

TEST_F(FemwaterSuperFileTest, AGeometryLineOfAnotherKindStopsTheRead) {
  std::ofstream(folder / "notgeo.3dm") << "MESH3D\n";
  // PRTF stands after GEOM as a marker: late.out reaches the record only if the reader gets past
  // the geometry line.
  std::ofstream(folder / "stop.fws") << "FEMSUP\nGEOM\t\"notgeo.3dm\"\nPRTF\t\"late.out\"\n";
  fwOpenFile((folder / "stop.fws").string(), false);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file notgeo.3dm is not a FEMWATER geometry file");
  EXPECT_EQ(fwRecord().printFileName, "femwater.out") << "the line after the stop is not read";
  EXPECT_FALSE(fwSimulationExists());

  // The same line skipped (the project holds the mesh) reads on.
  fwOpenFile((folder / "stop.fws").string(), true);
  EXPECT_EQ(fwRecord().printFileName, "late.out");
  EXPECT_TRUE(fwSimulationExists());
}

TEST_F(FemwaterSuperFileTest, ASecondInitialHeadLineChangesNothing) {
  std::ofstream(folder / "ic.fws") << "FEMSUP\nICHD\t\"first.phd\"\nICHD\t\"second.phd\"\n";
  fwOpenFile((folder / "ic.fws").string(), true);
  // The first line wins. The name is kept as written, without the folder, and no such file has to
  // exist for that.
  EXPECT_EQ(fwRecord().icPressureHeadFile, "first.phd");
}

}  // namespace
