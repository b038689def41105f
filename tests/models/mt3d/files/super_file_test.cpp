// The transport super file: its cards by flavour and state, the name file beside it, a written
// simulation read back, and the cards an import refuses or skips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "data/materials/MaterialList.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Writes complete transport models to a temporary folder and checks the super file, the name file
// beside it and the state that reading them back restores. The usual path is to set up the global
// simulation, call writeModel(), delete the simulation and read the super file again, so that
// restored values must come from disk. Other tests supply hand-made super files that point at
// package files written just before. Messages are compared as whole lists in many places, so they
// are cleared between the write and the read.
constexpr const char* kGcgWarning =
    "The GCG package has not been intialized. MT3DMS requires this package to be initialized for all MT3D "
    "simulations, and will initialize it using the default values.";

class SuperFileTest : public TransportFilesFixture {
 protected:
  std::vector<std::string> writeModel(int flavour) {
    mtSimulation().flavour = flavour;
    const std::string base = path("model");
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(mtWriteModel(4, -1, 0, base.c_str()));
    // Indexed by the flavour constant, so the order has to follow the values of kMt3dms, kRt3d and
    // kSeam3d.
    static const char* const extensions[] = {".mts", ".rts", ".viz"};
    return lines(base + extensions[flavour]);
  }
  static bool has(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  // Returns the size of the list when the line is not found. Callers must therefore check the
  // index plus their offset against the size before they look at the lines that follow.
  static std::size_t at(const std::vector<std::string>& all, const std::string& line) {
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), line) - all.begin());
  }
};

TEST_F(SuperFileTest, CardsFollowTheFlavourAndTheSimulation) {
  transportSimulation(2, 2, 12);
  mlClearMaterials();
  std::vector<double>& z = ge3DGrid().edgesZ;
  // Each layer is as thick as its number, 1 to 12, so every thickness in the LAYER lines can be
  // told from the others.
  for (std::size_t n = 1; n < z.size(); ++n) z[n] = z[n - 1] + static_cast<double>(n);
  for (gridcellrec* cell : ge3DGrid().cells) cell->material = 3;

  const std::vector<std::string> seam = writeModel(kSeam3d);
  ASSERT_GE(seam.size(), 2u);
  EXPECT_EQ(seam[0], "SEAM3DSUP");
  EXPECT_EQ(seam[1], "VERS 3");
  EXPECT_TRUE(texts().empty()) << "SEAM3D needs no GCG";
  const std::size_t dmat = at(seam, "DMAT 3");
  ASSERT_LT(dmat + 1, seam.size());
  EXPECT_EQ(seam[dmat + 1].substr(0, 8), "HTOPEQ1 ") << "no material lines for an empty list";
  // The cells already use material 3, but the MTE, MPOR and MLD lines appear only once the
  // material list has an entry for it.
  mlAddMaterial(3);
  const std::vector<std::string> withMaterial = writeModel(kSeam3d);
  const std::size_t line = at(withMaterial, "DMAT 3");
  ASSERT_LT(line + 4, withMaterial.size());
  EXPECT_EQ(withMaterial[line + 1], "MTE 3 0 0");
  EXPECT_EQ(withMaterial[line + 3].substr(0, 7), "MPOR 3 ");
  EXPECT_EQ(withMaterial[line + 4], "MLD 3 0 0");
  mlClearMaterials();

  const std::vector<std::string> mt3d = writeModel(kMt3dms);
  EXPECT_EQ(mt3d[0], "MT3DSUP");
  EXPECT_NE(mt3d[1], "VERS 3");
  // The exact list also shows that neither SEAM3D write above left a message behind.
  EXPECT_EQ(texts(), std::vector<std::string>{kGcgWarning});
  EXPECT_TRUE(has(mt3d, "GCG \"model.gcg\""));
  EXPECT_TRUE(has(mt3d, "BTN \"model.btn\""));
  const std::size_t layer = at(mt3d, "LAYER   1");
  ASSERT_LT(layer + 2, mt3d.size());
  // Each thickness takes 13 characters including the blank after it, so ten fill 130 and the
  // remaining two of the twelve layers go on the next line.
  EXPECT_EQ(mt3d[layer + 1].size(), 130u) << "ten thicknesses";
  EXPECT_EQ(mt3d[layer + 2], "     11.0000      12.0000 ") << "then two";
  const std::vector<std::string> names = lines(path("model.mtn"));
  EXPECT_TRUE(has(names, "BTN 1 model.btn"));
  EXPECT_TRUE(has(names, "GCG 9 model.gcg"));
  EXPECT_EQ(names[0], "LIST 16 model.out");
}

TEST_F(SuperFileTest, AStochasticRunNamesItsOutputsAndWritesNoPackageFile) {
  transportSimulation(2, 2, 1);
  mtSetSuperFileName(path("run.mts"));
  // Run number 7 becomes the suffix 007 on the output file, while the package cards keep the plain
  // base name taken from the super file name. The flow file is named exactly as passed in.
  ASSERT_TRUE(mtWriteModel(3, 0, 7, "flow007.hff"));
  const std::vector<std::string> all = lines(path("run.mts"));
  EXPECT_TRUE(has(all, "OUT \"run007.out\""));
  EXPECT_TRUE(has(all, "BTN \"run.btn\""));
  EXPECT_TRUE(has(all, "FLO \"flow007.hff\""));
  EXPECT_FALSE(std::filesystem::exists(path("run.btn")));
  const std::vector<std::string> names = lines(path("run.mtn"));
  EXPECT_TRUE(has(names, "FTL 10 flow007.hff")) << "the simulator reads the run's flow through the name file";
  EXPECT_TRUE(has(names, "LIST 16 run007.out"));
}

// The simulator's name reader takes blanks only between single quotes; so does the name file import.
TEST_F(SuperFileTest, NamesWithABlankAreQuotedInTheNameFileAndReadBack) {
  transportSimulation(2, 2, 1);
  // The FTL entry takes its name from the flow simulation, not from the transport model, so both
  // names need a blank to cover both sources.
  mfSimulation()->name = path("my flow");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("my model").c_str()));
  const std::vector<std::string> names = lines(path("my model.mtn"));
  EXPECT_EQ(names[0], "LIST 16 'my model.out'");
  EXPECT_TRUE(has(names, "FTL 10 'my flow.hff'"));
  EXPECT_TRUE(has(names, "BTN 1 'my model.btn'"));
  EXPECT_TRUE(mtCanImportNameFile(path("my model.mtn"))) << "its BTN file is found: " << ::testing::PrintToString(texts());
}

TEST_F(SuperFileTest, TheChkCardCarriesThePrintHeadsAndFlowPreferenceAndReadsBack) {
  transportSimulation(2, 2, 1);
  // Both settings are tried, so neither can pass just because it happens to be the default.
  for (const auto& [preference, card] : {std::pair{true, "CHK Y"}, std::pair{false, "CHK N"}}) {
    // A new output control record takes the preference.
    mtDeleteOutput();
    mtOutputPreferences().printHeadsAndFlow = preference;
    ASSERT_TRUE(mtInitializeOutput());
    EXPECT_TRUE(has(writeModel(kMt3dms), card)) << card;
    ui.messages.clear();
    mtDeleteSimulation();
    mtOutputPreferences().printHeadsAndFlow = !preference;  // the card, not the preference, decides
    ASSERT_EQ(mtReadSuperFile(path("model.mts")), 1) << ::testing::PrintToString(texts());
    ASSERT_TRUE(mtSimulation().outputControl);
    EXPECT_EQ(mtSimulation().outputControl->printHeadsAndFlow, preference) << card;
  }
}

TEST_F(SuperFileTest, AWrittenSimulationReadsBack) {
  transportSimulation(3, 2, 2);
  mtSimulation().packages[mtpkg::dsp] = true;
  ASSERT_TRUE(mtInitializeDispersion());
  // The dispersion coefficient, and further down material 2 in one cell, are markers that the
  // checks after reading look for.
  mtSimulation().dispersion->layers[0].dmcoef = 0.25;
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  geGet3DCell(1, 1, 1)->material = 2;
  writeModel(kRt3d);
  ui.messages.clear();

  ASSERT_TRUE(mtCanImportSuperFile(path("model.rts")));
  mtDeleteSimulation();
  mtSpecies().clear();
  // All cells go back to material 1, so the 2 found after the read must come from the super file.
  for (gridcellrec* cell : ge3DGrid().cells) cell->material = 1;
  ASSERT_EQ(mtReadSuperFile(path("model.rts")), 1) << ::testing::PrintToString(texts());
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  const mtsimulationrec& sim = mtSimulation();
  EXPECT_EQ(sim.flavour, kRt3d);
  // An RT3D simulation comes back without a GCG record, and reading it gives no warning about
  // that.
  ASSERT_TRUE(sim.dispersion && sim.gcg == nullptr);
  EXPECT_EQ(sim.dispersion->layers[0].dmcoef, 0.25);
  ASSERT_EQ(mtSpecies().size(), 1u);
  EXPECT_EQ(mtSpecies()[0].name, "tracer");
  EXPECT_EQ(geGet3DCell(1, 1, 1)->material, 2);
  EXPECT_TRUE(sim.superFileWritten);
}

TEST_F(SuperFileTest, ImportsRefuseForeignFilesAndReportCardsOutOfOrder) {
  transportSimulation(2, 2, 1);
  writeModel(kMt3dms);
  ui.messages.clear();

  // The BTN file named here exists, so only the header can be the cause of the refusal; the next
  // file has a good header and fails on its BTN file instead.
  write("wrong.mts", "MODSUP\nBTN \"model.btn\"\n");
  EXPECT_FALSE(mtCanImportSuperFile(path("wrong.mts")));
  EXPECT_EQ(texts().back(), "This file is not a MT3DMS, RT3D, or SEAM3D super file.");
  write("nobtn.mts", "MT3DSUP\nBTN \"missing.btn\"\n");
  EXPECT_FALSE(mtCanImportSuperFile(path("nobtn.mts")));
  EXPECT_EQ(texts().back(), "Error opening file: " + path("missing.btn"));
  EXPECT_TRUE(mtSimulation().basic) << "the current simulation stays";

  // The header decides the flavour and so the extension.
  write("other.mts", "RT3DSUP\nDSP \"model.dsp\"\nBTN \"model.btn\"\nREFTIME s 0 0 0 0 0 0 0\n");
  // The old simulation is removed first, so the dispersion record found at the end belongs to this
  // read.
  mtDeleteSimulation();
  ui.messages.clear();
  // A card out of order is only a warning: the DSP card is skipped, reading goes on and the result
  // is still 1.
  ASSERT_EQ(mtReadSuperFile(path("other.mts")), 1);
  EXPECT_EQ(mtSimulation().flavour, kRt3d);
  EXPECT_EQ(mtGetSuperFileName(), path("other.rts"));
  EXPECT_EQ(texts(), std::vector<std::string>{
                         "Warning: DSP package must follow BTN package in the super file, (DSP not read)."});
  EXPECT_TRUE(mtSimulation().dispersion) << "with its defaults";
}

TEST_F(SuperFileTest, ASwitchedOnPackageWithoutItsCardGetsTheDefaultsTheWarningPromises) {
  transportSimulation(2, 2, 1);
  mtsimulationrec& sim = mtSimulation();
  sim.packages[mtpkg::adv] = true;
  sim.advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*sim.advection);
  // Scheme 1 differs from the default 0, which makes it visible whether the written values or the
  // defaults end up in the record.
  sim.advection->scheme = 1;
  writeModel(kMt3dms);
  // The BTN file still says that advection is on, and model.adv is on disk, but no card names it,
  // so it must not be picked up.
  write("bare.mts", "MT3DSUP\nBTN \"model.btn\"\n");
  mtDeleteSimulation();
  ui.messages.clear();
  ASSERT_EQ(mtReadSuperFile(path("bare.mts")), 1);
  EXPECT_EQ(texts(), std::vector<std::string>{"Warning: advection package indicated in BASIC TRNOP array but no "
                                              "advection filename defined in super file. (Default advection "
                                              "parameters used)"});
  ASSERT_TRUE(mtSimulation().advection);
  EXPECT_EQ(mtSimulation().advection->scheme, 0) << "the defaults, not the written scheme";
  EXPECT_TRUE(has(writeModel(kMt3dms), "ADV \"model.adv\"")) << "the simulator gets the package it is told to read";
}

TEST_F(SuperFileTest, PackageNamesWithBackslashesAreFoldersOrFullPaths) {
  transportSimulation(2, 2, 1);
  writeModel(kMt3dms);
  std::filesystem::create_directories(folder / "sub");
  std::filesystem::copy_file(path("model.btn"), folder / "sub" / "a.btn");
  // The escaped pair is a single backslash in the file, so the card names a.btn in the folder
  // "sub" relative to the super file.
  write("sub.mts", "MT3DSUP\nBTN \"sub\\a.btn\"\n");
  EXPECT_TRUE(mtCanImportSuperFile(path("sub.mts")));
  std::string full = path("sub/a.btn");
  // The path is turned into backslashes throughout, so the importer has to recognise it as a full
  // path and not append it to the super file's folder.
  std::replace(full.begin(), full.end(), '/', '\\');
  write("full.mts", "MT3DSUP\nBTN \"" + full + "\"\n");
  EXPECT_TRUE(mtCanImportSuperFile(path("full.mts"))) << ::testing::PrintToString(texts());
}

TEST_F(SuperFileTest, TheSeam3dSpeciesDefinitionTravelsInItsThreeCards) {
  transportSimulation(2, 2, 1);
  mtSimulation().packages[mtpkg::bio] = true;
  ASSERT_TRUE(mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies()));
  EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  d.numTracers = 2;
  d.methanotrophs = 1;
  d.trackH2S = 1;
  ASSERT_TRUE(mtSetSeam3DDefaultSpecies(d, mtSpecies()));
  // A copy is needed because d refers to the global definition, which is deleted before the read;
  // the reference must not be used after that.
  const EMtSeam3DDefineSpecies written = d;
  const std::size_t count = mtSpecies().size();
  const std::vector<std::string> all = writeModel(kSeam3d);
  // The tracer count is the first number of S3DSPEC, the methanotrophs flag the seventh of S3DMCOL
  // and the H2S flag the last of S3DPROD, so each card carries one of the changed settings.
  EXPECT_TRUE(has(all, "S3DSPEC 2 1 0 0 0 0 0 0 0"));
  EXPECT_TRUE(has(all, "S3DMCOL 1 0 0 0 0 0 1"));
  EXPECT_TRUE(has(all, "S3DPROD 0 0 0 1"));

  mtDeleteSimulation();
  mtDeleteSeam3DDefineSpecies();
  mtSpecies().clear();
  ASSERT_EQ(mtReadSuperFile(path("model.viz")), 1);
  ASSERT_TRUE(mtSeam3DDefineSpecies());
  EXPECT_TRUE(*mtSeam3DDefineSpecies() == written);
  EXPECT_EQ(mtSpecies().size(), count);

  // S3DMCOL has six numbers here instead of seven. The definition in memory still has
  // methanotrophs at 1 from the read above, so the 0 expected below shows that a short card resets
  // the flag.
  write("six.viz", "SEAM3DSUP\nS3DSPEC 1 0 0 0 0 0 0 0 0\nS3DMCOL 1 0 0 0 0 0\nS3DPROD 0 0 0 0\n");
  ASSERT_EQ(mtReadSuperFile(path("six.viz")), 1);
  EXPECT_EQ(mtSeam3DDefineSpecies()->methanotrophs, 0);
  EXPECT_EQ(mtSeam3DDefineSpecies()->numTracers, 1);
}

}  // namespace

// Logs the wait cursor's changes and the messages in the order they came.
class WaitCursorLog : public RecordingUserInterface {
 public:
  int messageBox(const MessageBoxRequest& request) override {
    // The event is noted before the base class handles the request, so its place among the cursor
    // changes is right and the text is still recorded.
    events.push_back("message");
    return RecordingUserInterface::messageBox(request);
  }
  void setWaitCursor(bool busy) override { events.push_back(busy ? "wait" : "idle"); }
  std::vector<std::string> events;
};

// A message box always shows without the wait cursor; after an import's error it stays off.
TEST_F(SuperFileTest, TheProgramIsBusyWhileWritingAndReadingUntilAnImportError) {
  transportSimulation(2, 2, 3);
  // Switching the package off makes the MT3DMS write stop for its GCG warning, which puts a
  // message box in the middle of a busy stretch.
  mtSimulation().packages[mtpkg::gcg] = false;
  // Gives two messages in one read: a warning for DSP ahead of BTN, then an error because the file
  // ends before the thicknesses of LAYER 1.
  write("late.mts", "MT3DSUP\nDSP \"model.dsp\"\nBTN \"model.btn\"\nLAYER 1\n");
  {
    WaitCursorLog log;
    mtSimulation().flavour = kMt3dms;
    ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
    EXPECT_EQ(log.messageTexts(), std::vector<std::string>{kGcgWarning});
    // The cursor goes on at the start, off for the box, on again after it and off when the write
    // is done.
    EXPECT_EQ(log.events, (std::vector<std::string>{"wait", "idle", "message", "wait", "idle"}));
    log.events.clear();
    log.messages.clear();
    mtDeleteSimulation();
    mtReadSuperFile(path("late.mts"));
    EXPECT_EQ(log.messageTexts(),
              (std::vector<std::string>{
                  "Warning: DSP package must follow BTN package in the super file, (DSP not read).",
                  "Premature end of file- layer thicknesses not defined."}));
    // The warning restores the wait cursor as in the write, but the error does not: the last event
    // is the message, with no "wait" after it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"wait", "idle", "message", "wait", "idle", "message"}));
    EXPECT_FALSE(ouIsBusy());
  }
  // The log has gone out of scope with the block above, so the fixture's own interface is put back
  // before anything else can send a message.
  setUserInterface(&ui);
}
