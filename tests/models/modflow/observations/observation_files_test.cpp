// The observation files of the package set: the OBS file, which files are written, an uncreatable
// file, the numbered OBS file of a realisation, and the name file's lines.
#include "ObservationFixture.h"

#include <fstream>

#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/SuperFile.h"

namespace {

// The tests export the observation files of a small steady model and check which files appear,
// what their first lines say and which failures are reported. observedModel() sets up the
// observations but leaves the river package off, so a test has to switch it on before a river file
// can be expected. exportObservations() calls the observation writer alone, while the last test
// goes through the whole package set.
class ObservationFiles : public ObservationFixture {
 protected:
  // A steady simulation with one head observation point and an observed river arc.
  void observedModel() {
    simulation(2, 1, 1);
    mfSimulation()->computeObsFlow = 0;
    coveragerec* heads = coverage({"Head"});
    point(heads, 5.0, 5.0, 5.0);
    coveragerec* rivers = coverage({}, {"River", "Observed Flow"});
    farcrec* a = arc(rivers, 0.0, 5.0, 20.0, 5.0);
    setType(rivers, FK_ARC, a->id, "river");
    setInt(rivers, FK_ARC, a->id, "Obs. flow", 1);
    // Both river cells carry the key of the one arc, which ties them to its observed flow. They
    // give the 2 in the river file's first line, "1 2 1".
    drains(kRiver, {cellId(1, 1, 1), cellId(1, 1, 2)}, {arcKey(rivers, a), arcKey(rivers, a)});
  }
  bool exportObservations() {
    // Clearing first makes the text describe this export only.
    failed.clear();
    return mfExportObservations(*mfSimulation(), base(), failed);
  }
  std::string failed;
};

TEST_F(ObservationFiles, TheObsFileNamesTheBaseAndOnlyKindsWithPackagesOnAreWritten) {
  observedModel();
  EXPECT_TRUE(exportObservations());
  EXPECT_EQ(read("site.obs"), "site  3");
  EXPECT_TRUE(exists("site.hob"));
  // The river observation exists already, but its file waits for the package to be switched on.
  EXPECT_FALSE(exists("site.rvob"));
  packageOn(mfIunitSlots().riv1);
  EXPECT_TRUE(exportObservations());
  EXPECT_EQ(dataLines(read("site.rvob")).front(), "1 2 1");
  EXPECT_FALSE(exists("site.drob"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ObservationFiles, AnUncreatableObsFileWarnsOnceAndTheHeadFileIsStillWritten) {
  observedModel();
  // A directory of the same name makes opening the file for writing fail.
  std::filesystem::create_directories(folder / "site.obs");
  EXPECT_FALSE(exportObservations());
  EXPECT_EQ(warnings("Could not open " + base() + ".obs for writing!"), 1);
  EXPECT_EQ(ui.messages.size(), 1u);
  // One failure makes the whole result false, but it doesn't stop the files that come after it.
  EXPECT_EQ(failed, base() + ".obs");
  EXPECT_TRUE(exists("site.hob"));
}

TEST_F(ObservationFiles, ARealisationsObsFileCarriesItsNumber) {
  // The extension is dropped and the number padded to three digits, giving site007; -1 means no
  // number.
  EXPECT_TRUE(mfWriteObsProcessFile(base() + ".mfs", 7));
  EXPECT_EQ(read("site007.obs"), "site007 3\n");
  EXPECT_TRUE(mfWriteObsProcessFile(base(), -1));
  EXPECT_EQ(read("site.obs"), "site 3\n");
  // The folder doesn't exist and isn't created, so the call fails.
  EXPECT_FALSE(mfWriteObsProcessFile((folder / "missing" / "site").string(), 1));
}

TEST_F(ObservationFiles, ThePackageSetWritesThemAndTheNameFileListsThem) {
  observedModel();
  packageOn(mfIunitSlots().riv1);
  // The export takes its paths from the simulation's name, so this puts the files in the test
  // folder.
  mfSimulation()->name = base();
  mfExportRequest request;
  request.mode = 2;
  mfExportSimulation(*mfSimulation(), request);
  EXPECT_EQ(read("site.obs"), "site  3");
  EXPECT_TRUE(exists("site.hob"));
  EXPECT_TRUE(exists("site.rvob"));
  const std::string names = read("site.mfn");
  EXPECT_NE(names.find("OBS          50 site.obs"), std::string::npos) << names;
  EXPECT_NE(names.find("HOB          51 site.hob"), std::string::npos) << names;
  EXPECT_NE(names.find("RVOB         52 site.rvob"), std::string::npos) << names;
  EXPECT_EQ(names.find("DROB"), std::string::npos) << names;
  // Without the use mark the head file is neither written nor named.
  for (auto& [key, atts] : fcCoverageAttsRegistry()) atts.m_useForModflow = false;
  // The first export left this file behind; unless it is removed, the check below would find the
  // old one.
  std::filesystem::remove(folder / "site.hob");
  mfExportSimulation(*mfSimulation(), request);
  EXPECT_FALSE(exists("site.hob"));
  EXPECT_EQ(read("site.mfn").find("HOB "), std::string::npos);
}

}  // namespace
