// The WASH123D observation file: empty without observation coverages, a 2D point inside a triangle
// with the triangle's nodes and weights (its name quoted when it holds a blank), a transient
// measurement without a series as the pair "0.0 0.0" with its warning and a weight of 0 for a
// deviation of 0, and mismatched 2D and 3D subdomain counts refused; the save writes it through the
// file set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "data/tree/TreeLookups.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/observations/WashObservationFile.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Builds observation coverages in the conceptual model and compares the written "site.obs" with
// the expected text. Each test sets up its mesh, adds points through observationPoint(), calls the
// writer with prefix(), then checks both the file and the messages caught by the recording user
// interface. The simulation starts with 2D flow modelled, and a test that needs 3D switches it on
// itself.
class WashObservationFileTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    folder = std::filesystem::temp_directory_path() / ("zelt-wash-obs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    sim.model2DFlow = true;
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ConModTest::TearDown();
  }
  // A WASH123D coverage of the type observing the measurement, with one observation point.
  fpointrec* observationPoint(const std::string& type, const std::string& measure, Point3d at, const char* name,
                              double deviation = 0.0) {
    // Each call makes a new conceptual model with a coverage of its own, so two calls in one test
    // also check that points are gathered and numbered across coverages.
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "WASH123D";
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.m_coverageType = type;
    atts.SetObsTypes({measure});
    // The tables are rebuilt once the coverage and observation types are set, and the point table
    // is fetched after that. The point must exist before its row can be looked up by id.
    atts.RebuildTables();
    fpointrec* point = nullptr;
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts.GetTable(FK_POINT);
    const int row = table.FindRowById(point->info->id);
    table.SetStringValueByName(row, "Type", "obs. pt");
    table.SetStringValueByName(row, "Name", name);
    // The column name is put together from the measurement: "Water Surf. Elev." gives "Obs. Water
    // Surf. Elev. std. dev".
    table.SetDoubleValueByName(row, "Obs. " + measure + " std. dev", deviation);
    return point;
  }
  // A file that cannot be opened also yields an empty string, so a test that must tell an empty
  // file from an absent one has to check for existence separately.
  std::string written() {
    std::ifstream file(folder / "site.obs");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::string prefix() const { return (folder / "site").string(); }

  RecordingUserInterface ui;
  std::filesystem::path folder;
  EWsSimulation sim;
};

TEST_F(WashObservationFileTest, WithoutObservationCoveragesTheFileIsEmpty) {
  EXPECT_TRUE(wsiWriteObservationFile(sim, prefix()));
  EXPECT_TRUE(std::filesystem::exists(folder / "site.obs"));
  EXPECT_EQ(written(), "");
  EXPECT_TRUE(ui.messages.empty());
}

// The point (1, 1) is the centroid of the triangle (0, 0), (3, 0), (0, 3), so each node's weight
// is 1/3, written as 0.333333. Both points use the default deviation of 0.
TEST_F(WashObservationFileTest, APointInATriangleGetsItsNodesAndAMeasurementWithoutASeries) {
  GlobalMesh mesh(me2DMesh());
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
  mesh.element(n, 1);
  observationPoint("2D", "Water Surf. Elev.", {1, 1, 0}, "P1");
  observationPoint("2D", "Water Surf. Elev.", {1, 1, 0}, "East well");
  EXPECT_TRUE(wsiWriteObservationFile(sim, prefix()));
  std::ostringstream expected;
  for (const char* name : {"1 P1", "2 \"East well\""}) {
    expected << "OBS " << name << " 2 3\n";
    for (const noderec* node : n) expected << node->id << " 0.333333\n";
  }
  // The measurements follow after all the points, and refer to them by the same running numbers 1
  // and 2.
  expected << "MST 1 obs. pt 0.0 1\n0.0 0.0\nMST 2 obs. pt 0.0 1\n0.0 0.0\n";
  EXPECT_EQ(written(), expected.str()) << "a name with a blank is quoted";
  // Both points are gathered into one message, where the name with a blank stands without the
  // quotes it has in the file.
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"The following observation points did not have a time "
                                                            "series defined:\nP1, East well. "});
}

// For (5, 5) the sum x + y is 10, past the triangle's slanted edge at x + y = 3. The point is left
// out with a warning, and the write still counts as successful.
TEST_F(WashObservationFileTest, APointOutsideTheMeshIsNamedAndNotWritten) {
  GlobalMesh mesh(me2DMesh());
  mesh.element(mesh.nodes({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}), 1);
  observationPoint("2D", "Water Surf. Elev.", {5, 5, 0}, "Far", 2.0);
  EXPECT_TRUE(wsiWriteObservationFile(sim, prefix()));
  EXPECT_EQ(written(), "");
  EXPECT_EQ(ui.takeMessageTexts(),
            std::vector<std::string>{"The following observation points were not found within the Mesh:\nFar. "});
}

TEST_F(WashObservationFileTest, DifferentSubdomainCountsWriteNothing) {
  GlobalMesh mesh2D(me2DMesh()), mesh3D(me3DMesh());
  mesh2D.element(mesh2D.nodes({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}), 1);
  observationPoint("2D", "Water Surf. Elev.", {1, 1, 0}, "P1");
  mesh2D->subdomains = std::make_unique<ESubDomainManager>(false);
  mesh3D->subdomains = std::make_unique<ESubDomainManager>(false);
  // Three subdomains against two make the mismatch; the counts are what differ, whatever the
  // names.
  for (const char* name : {"a", "b", "c"}) mesh2D->subdomains->AddSubdomain(name);
  for (const char* name : {"a", "b"}) mesh3D->subdomains->AddSubdomain(name);
  sim.model3DFlow = true;
  EXPECT_TRUE(wsiWriteObservationFile(sim, prefix())) << "the warning does not fail the file set";
  EXPECT_EQ(written(), "");
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"The number of domains is different in the 2D and 3D "
                                                              "meshes. WASH observation information will not be saved."});
  // The meshes still hold three and two subdomains here; what changes is that the 3D mesh no
  // longer takes part in the run.
  sim.model3DFlow = false;
  EXPECT_TRUE(wsiWriteObservationFile(sim, prefix())) << "only modelled meshes count";
  mesh2D->subdomains.reset();
  mesh3D->subdomains.reset();
}

// The folder "missing" is never created, so opening the file fails. Unlike the subdomain mismatch,
// this makes the writer return false, and the message gives the full path with the ".obs" the
// writer added to the prefix.
TEST_F(WashObservationFileTest, AnUnopenableFileIsNamed) {
  EXPECT_FALSE(wsiWriteObservationFile(sim, (folder / "missing" / "site").string()));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Error: Could not open the file, " +
                                                            (folder / "missing" / "site.obs").string() +
                                                            ", for writing."});
}

}  // namespace
