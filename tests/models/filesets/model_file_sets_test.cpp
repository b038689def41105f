// Each grid model's file set written from one small project (a 5 x 4 x 3 grid of two materials, two
// stress periods, fixed and specified heads, a well, a river with a parameter, a drain, a general
// head, a barrier, recharge and ET) against the files kept in data/<model>/ beside this test: how the
// grid and the models keep their cells may change, what they write may not.
// To set the kept files down afresh after a deliberate change of a writer: ZELT_KEEP_FILE_SETS=1 test_model_file_sets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "io/datafiles/grid/GridCardFile.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "models/mt3d/TransportFixture.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemRecord.h"
#include "models/utchem/UtchemSimulation.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFileSetColumns = 5, kFileSetRows = 4, kFileSetLayers = 3, kFileSetPeriods = 2;
// The boundary-condition store's list kinds.
constexpr int kFileSetRiver = 0, kFileSetDrain = 1, kFileSetGeneralHead = 2, kFileSetWell = 3, kFileSetSpecifiedHead = 5;
// The areal arrays' kinds.
constexpr int kFileSetEtSurface = 0, kFileSetEtDepth = 1, kFileSetEtRate = 2, kFileSetRechargeRate = 4;

class ModelFileSets;

// One model of the table: its name (the kept files' folder) and the fixture's writer of its set,
// which writes into the fixture's folder under the base name "site".
struct ModelFileSet {
  const char* model;
  void (ModelFileSets::*write)();
};
void PrintTo(const ModelFileSet& set, std::ostream* out) { *out << set.model; }

std::string fileSetBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of the folder by name.
std::map<std::string, std::string> fileSetFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (fs::is_directory(folder))
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) files[e.path().filename().string()] = fileSetBytes(e.path());
  return files;
}

// The first line (from 1) where the two texts differ, with both lines.
std::string firstDifferingLine(const std::string& kept, const std::string& written) {
  std::istringstream a(kept), b(written);
  std::string lineA, lineB;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "the same lines, other line ends";
    if (!moreA || !moreB || lineA != lineB)
      return "line " + std::to_string(n) + "\n  kept:    " + (moreA ? lineA : "(end of file)") +
             "\n  written: " + (moreB ? lineB : "(end of file)");
  }
}

class ModelFileSets : public TransportFixture, public ::testing::WithParamInterface<ModelFileSet> {
 public:
  void writeModflow2000() { ASSERT_TRUE(mfExportCurrentSimulation()) << ::testing::PrintToString(texts()); }
  // The same simulation with the block-centred flow package in place of the layer-property flow.
  void writeModflow2000Bcf() {
    mfSimulation()->usesLpf = false;
    writeModflow2000();
  }
  // The same simulation with hydrogeologic units: sand over clay, each of its material's properties.
  void writeModflow2000Huf() {
    EMfSimulation& s = *mfSimulation();
    s.usesLpf = false;
    s.usesHuf = true;
    mfhufrec& huf = *mfNewHUFData(kFileSetLayers);
    huf.layerTypes = {1, 0, 0};
    huf.units.resize(2);
    for (int u = 0; u < 2; ++u) {
      mfhufunitrec& unit = huf.units[u];
      unit.name = u == 0 ? "sand" : "clay";
      unit.materialId = u + 1;
      unit.constants[kHufTop] = u == 0 ? 30.0 : 12.5;
      unit.constants[kHufThickness] = u == 0 ? 17.5 : 12.5;
      const std::pair<const char*, double> properties[] = {
          {"HK", 10.0 - 9.5 * u}, {"HANI", 1.0}, {"VK", 1.0 - 0.9 * u}, {"SS", 1e-5}, {"SY", 0.2}};
      for (const auto& [kind, value] : properties) mlSetModflowProperty(mlGetMaterialById(u + 1), kind, value);
    }
    writeModflow2000();
  }
  void writeMt3dms() {
    ASSERT_NO_FATAL_FAILURE(transportModel(kMt3dms, [] { mtSpecies() = speciesOf({{"tracer", true}, {"solute", true}}); }));
    mtSimulation().packages[mtpkg::rct] = true;
    ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
    mtSimulation().mt3dmsReaction->sorptionType = 1;
    writeTransport();
  }
  void writeRt3d() {
    ASSERT_NO_FATAL_FAILURE(transportModel(kRt3d, [] { mtSpecies() = speciesOf({{"tracer", true}, {"solute", true}}); }));
    mtSimulation().packages[mtpkg::rct] = true;
    ASSERT_EQ(mtrtInitializeChemical(), 1);
    mtSimulation().rt3dReaction->sorptionType = 1;
    writeTransport();
  }
  // A substrate under PCE dechlorination and TCE cometabolism, with its four packages; one cell
  // holds NAPL and the dechlorinators differ from cell to cell.
  void writeSeam3d() {
    EMtSeam3DDefineSpecies d;
    d.numSubstrates = 1;
    d.no3Reduction = d.includePCE = d.cometabolizeTCE = 1;
    ASSERT_NO_FATAL_FAILURE(transportModel(kSeam3d, [&d] {
      mtSeam3DDefineSpecies() = d;
      mtSetSeam3DDefaultSpecies(d, mtSpecies());
    }));
    mtsimulationrec& sim = mtSimulation();
    for (int p : {mtpkg::bio, mtpkg::cmt, mtpkg::rdp, mtpkg::npl}) sim.packages[p] = true;
    ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage());
    ASSERT_TRUE(mtInitializeSeam3DCometPackage());
    ASSERT_TRUE(mtInitializeSeam3DReductPackage());
    ASSERT_TRUE(mtInitializeSeam3DNAPLDissolutionPackage());
    for (gridcellrec* c : ge3DGrid().cells) {
      mtcellrec& t = *mtCellRecord(c);
      t.dechlorinators[0] = 0.01 * c->i(), t.dechlorinators[1] = 0.02 * c->j();
    }
    transport(2, 2, 1).napl = std::array<double, 2>{50.0, 0.001};
    naplrec& napl = *sim.napl;
    napl.numHydrocarbonsInNapl = 1, napl.numChlorinatedInNapl = 1;
    napl.initialMassFraction = {0.75, 0.125}, napl.solubility = {1.0, 2.0}, napl.molecularWeight = {3.0, 4.0};
    writeTransport();
  }
  // Eight particles in two cells of different layers, with the default tracking options.
  void writeModpath() {
    ASSERT_EQ(mpNewSimulation(), 1);
    mpGetParticleOptions()->filesLocation = 1;
    mpGetParticleOptions()->specifiedFileName = (folder / "site.rsp").string();
    EParticles& p = mpModflowParticles();
    if (p.GetNumSets() == 0) p.NewSet(false, true);
    const std::pair<int, int> cells[] = {{id(1, 2, 4), 3}, {id(3, 4, 2), 5}};
    for (const auto& [cell, n] : cells)
      for (int i = 0; i < n; ++i)
        p.AddParticle(EParticle((i + 0.5) / n, 0.25, 0.75, cell, -1, -1, kParticleModflow), -1);
    ASSERT_EQ(mpWriteModpathFiles(), 1) << ::testing::PrintToString(texts());
  }
  // A new simulation as the menu makes it, whose porosity and permeability differ from cell to cell.
  void writeUtchem() {
    ASSERT_TRUE(chNewSimulation(true));
    chSetSuperFilePath((folder / "site.uts").string());
    chreservoirrec& reservoir = chGetSimulation()->reservoir;
    for (chcellarray* array : {&reservoir.POR, &reservoir.PERMX})
      for (std::size_t a = 0; a < array->size(); ++a)
        for (std::size_t b = 0; b < (*array)[a].size(); ++b)
          for (std::size_t c = 0; c < (*array)[a][b].size(); ++c)
            (*array)[a][b][c] = (array == &reservoir.POR ? 0.2 : 100.0) + 0.01 * double(100 * a + 10 * b + c);
    ASSERT_TRUE(chWriteSimulation()) << ::testing::PrintToString(texts());
  }
  // The ethenes template with its grid file beside the simulation file.
  void writeArt3d() {
    ASSERT_NO_FATAL_FAILURE(meshCentredGrid());
    ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES)) << ::testing::PrintToString(texts());
    artSetSimulationPath((folder / "site.art").string());
    ASSERT_TRUE(artSaveSimulationFile()) << ::testing::PrintToString(texts());
  }

 protected:
  void SetUp() override {
    TransportFixture::SetUp();
    gnResetUnits();
    mpInstallModpath();
    chInstallUtchem();
    artResetSimulation();
    artInstallSimulation();
    artSetGridFileAccess({daWrite3DGridFile, daRead3DGridData});
    folder = fs::temp_directory_path() / ("zelt-file-sets-" + std::to_string(::getpid()) + "-" + GetParam().model);
    fs::remove_all(folder);
    fs::create_directories(folder);
    materials();
    ASSERT_NO_FATAL_FAILURE(flowModel());
  }
  void TearDown() override {
    mpModflowParticles().Clear();
    mpDeleteSimulation();
    mpBaseFileName().clear();
    chDeleteSimulation();
    artResetSimulation();
    artSetGridFileAccess({});
    mtFreeExternalUnits();
    mfResetPackageFileWriters();
    mlClearMaterials();
    gnResetUnits();
    fs::remove_all(folder);
    TransportFixture::TearDown();
  }

  // Sand and clay, each with transport properties of its own.
  static void materials() {
    mlClearMaterials();
    const std::pair<const char*, double> kinds[] = {{"sand", 0.3}, {"clay", 0.45}};
    for (int id = 1; id <= 2; ++id) {
      materialrec& m = *mlAddMaterial(id);
      m.name = kinds[id - 1].first;
      if (!m.modflow) m.modflow = std::make_unique<modflowmatrec>();
      m.modflow->porosity = kinds[id - 1].second;
      m.modflow->longDispersivity = 2.5 * id;
      m.modflow->horizK = id == 1 ? 20.0 : 0.5;
    }
  }
  // The middle layer is clay under the first two columns, sand elsewhere.
  static void cellMaterials() {
    for (gridcellrec* c : ge3DGrid().cells) c->material = c->k() == 2 && c->j() <= 2 ? 2 : 1;
  }

  // The MODFLOW simulation: a steady period and a transient one of three steps over layers whose
  // values differ from cell to cell, heads fixed in the first column and specified in part of the
  // last, a well, a river along the first row whose conductance is a parameter, a drain, a general
  // head, a barrier, recharge and ET, PCG2 as the solver.
  void flowModel() {
    newSimulation(kFileSetColumns, kFileSetRows, kFileSetLayers);
    cellMaterials();
    EMfSimulation& s = *mfSimulation();
    s.name = (folder / "site").string();
    s.steadyState = 0;
    mfSetNumStressPeriods(kFileSetPeriods);
    EMfModelData& data = *mfModelData();
    data.SetSteadyState(0, true);
    data.SetSteadyState(1, false);
    data.SetPeriodLength(1, 30.0);
    data.SetNumTimeSteps(1, 3);
    for (gridcellrec* c : ge3DGrid().cells) {
      mfcellrec& m = *mfCellRecord(c);
      m.top = c->k() == 1 ? 30.0 + 0.5 * c->j() : 30.0 - 10.0 * (c->k() - 1);
      m.bottom = 20.0 - 10.0 * (c->k() - 1) - 0.25 * c->i();
      mfSetCellHorizontalConductivity(m, c->material == 2 ? 0.5 : 10.0 + c->i() + 0.1 * c->j());
      mfSetCellVerticalConductivity(m, mfCellHorizontalConductivity(m) / 10.0);
      mfSetCellPrimaryStorage(m, 1e-5);
      mfSetCellSecondaryStorage(m, 0.2);
      m.ibound = c->j() == 1 ? -1 : c->i() == kFileSetRows && c->j() == kFileSetColumns && c->k() == 3 ? 0 : 1;
      m.startingHead = c->j() == 1 ? 25.0 : 22.0 - 0.5 * c->j();
    }
    const BcCellSeries q = {{-150.0, -250.0}};
    ASSERT_TRUE(data.AddBcCells(kFileSetWell, {id(2, 3, 3)}, {""}, {"pump"}, {1.0}, {0}, &q));
    std::vector<int> reach;
    for (int column = 2; column <= 4; ++column) reach.push_back(id(1, 1, column));
    const std::size_t m = reach.size();
    const BcCellSeries stage = {{24.0, 24.5}, {23.5, 24.0}, {23.0, 23.5}}, cond(m, {-1.0, -1.0}),
                       bottom(m, {21.0, 21.0});
    ASSERT_TRUE(data.AddBcCells(kFileSetRiver, reach, std::vector<std::string>(m), std::vector<std::string>(m),
                                std::vector<double>(m, 1.0), std::vector<int>(m, 0), &stage, &cond, &bottom));
    s.parameters = {{"RIV_1", kParamRIV, -1, 40.0}};
    const BcCellSeries drainCond = {{5.0, 4.0}}, drainElevation = {{20.5, 21.0}};
    ASSERT_TRUE(data.AddBcCells(kFileSetDrain, {id(1, 4, 5)}, {""}, {""}, {1.0}, {0}, &drainCond, &drainElevation));
    const BcCellSeries ghbHead = {{19.0, 19.5}}, ghbCond = {{2.0, 2.0}};
    ASSERT_TRUE(data.AddBcCells(kFileSetGeneralHead, {id(3, 2, 5)}, {""}, {""}, {1.0}, {0}, &ghbHead, &ghbCond));
    const BcCellSeries heads(2, {18.0, 18.5});
    ASSERT_TRUE(data.AddBcCells(kFileSetSpecifiedHead, {id(2, 1, 5), id(2, 2, 5)}, {"", ""}, {"", ""}, {1.0, 1.0},
                                {0, 0}, &heads, &heads));
    ASSERT_TRUE(mfInitializeBarrier());
    mfAddNewBarrier(mfCellAt(1, 3, 3), mfCellAt(1, 3, 4), 0.01, nullptr);
    ASSERT_TRUE(mfInitializeRecharge());
    ASSERT_TRUE(mfInitializeET());
    mfPackages().evapotranspiration->option = 1;
    const auto uniform = [](double v) {
      return std::vector<std::vector<double>>(kFileSetRows, std::vector<double>(kFileSetColumns, v));
    };
    std::vector<std::vector<double>> rates = uniform(0.001), surface = uniform(29.0);
    rates[1][2] = 0.003;
    surface[3][0] = 28.5;
    ASSERT_TRUE(data.SetArealPeriodArray(0, kFileSetRechargeRate, rates, 1.0));
    ASSERT_TRUE(data.SetArealPeriodArray(0, kFileSetEtSurface, surface, 1.0));
    ASSERT_TRUE(data.SetArealPeriodArray(0, kFileSetEtRate, uniform(0.0005), 1.0));
    ASSERT_TRUE(data.SetArealPeriodArray(0, kFileSetEtDepth, uniform(4.0), 1.0));
    for (int kind : {kFileSetRechargeRate, kFileSetEtSurface, kFileSetEtRate, kFileSetEtDepth})
      data.SetArealUseLast(1, kind, true);
    mfbasicrec& basic = *mfPackages().basic;
    const mfiunitslots& slot = mfIunitSlots();
    basic.iunit[slot.riv1] = basic.iunit[slot.wel1] = basic.iunit[slot.drn1] = basic.iunit[slot.rch1] = 1;
    basic.iunit[slot.evt1] = basic.iunit[slot.ghb1] = basic.iunit[slot.chd1] = 1;
    basic.iunit[slot.hfb1] = 18;
    basic.iunit[slot.slvr] = 1;
    mfGetGridData()->rechargeInUse = true;
    ui.messages.clear();
  }
  static int id(int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); }

  // A transport simulation of the flavour on the flow model with the species the step sets,
  // starting concentrations, porosities and dispersivities that differ from cell to cell, a fixed
  // concentration, a well's source and the advection, dispersion, mixing and solver packages.
  void transportModel(int flavour, const std::function<void()>& setSpecies) {
    mtSimulation().flavour = flavour;
    mtNewSimulation();
    setSpecies();
    mtResetStartingConcentrations();
    for (gridcellrec* c : ge3DGrid().cells) {
      mtcellrec& t = *mtCellRecord(c);
      t.prsity = c->material == 2 ? 0.45 : 0.3;
      t.al = 2.0 + c->k();
      std::vector<double>& start = t.sconc();
      for (std::size_t s = 0; s < start.size(); ++s) start[s] = c->i() * 10.0 + c->j() + 0.5 * c->k() + double(s);
    }
    transport(3, 4, 2).icbund = -1;
    mtsimulationrec& sim = mtSimulation();
    for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::gcg}) sim.packages[package] = true;
    sim.advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*sim.advection);
    ASSERT_TRUE(mtInitializeDispersion());
    ASSERT_EQ(mtInitializeSourceSink(), 1);
    const int species = static_cast<int>(mtSpecies().size());
    std::vector<std::vector<double>> source(species, std::vector<double>{1.0});
    source[0][0] = 100.0;
    mtSetCellPointSource(0, 3, 3, 2, species, source, kPointSourceWell);
    ASSERT_TRUE(mtInitializeMt3dmsGCG());
  }
  void writeTransport() {
    ASSERT_TRUE(mtWriteModel(4, -1, 0, (folder / "site").string().c_str())) << ::testing::PrintToString(texts());
  }
  // The ART3D simulation runs on a mesh-centred grid only: the same grid and materials, mesh-centred.
  void meshCentredGrid() {
    mtDeleteSimulation();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
    ge3DGrid().gridType = kMeshCentred;
    build3D(kFileSetColumns, kFileSetRows, kFileSetLayers);
    cellMaterials();
  }

  // Every written file with its run-to-run fields masked, as the kept files hold them.
  std::map<std::string, std::string> writtenFiles() const {
    std::map<std::string, std::string> files = fileSetFiles(folder);
    for (auto& [name, bytes] : files) bytes = maskedRunFields(bytes);
    return files;
  }
  // The test's own folder (of its process id) stands as "<folder>" wherever a file names it, and
  // the day of the write that the MODFLOW and transport headers carry ("01 January 2027") as "<date>".
  std::string maskedRunFields(std::string bytes) const {
    const std::string path = folder.string();
    for (std::size_t at = bytes.find(path); at != std::string::npos; at = bytes.find(path, at))
      bytes.replace(at, path.size(), "<folder>");
    static const std::regex writeDay(
        "[0-9]{2} (January|February|March|April|May|June|July|August|September|October|November|December) [0-9]{4}");
    return std::regex_replace(bytes, writeDay, "<date>");
  }

  fs::path folder;
};

TEST_P(ModelFileSets, WritesTheKeptFiles) {
  const char* model = GetParam().model;
  ASSERT_NO_FATAL_FAILURE((this->*GetParam().write)());
  const std::map<std::string, std::string> written = writtenFiles();
  ASSERT_FALSE(written.empty()) << model << " wrote nothing";
  const fs::path kept = fs::path(ZELT_FILE_SETS_DATA) / model;
  if (const char* keep = std::getenv("ZELT_KEEP_FILE_SETS"); keep && std::string(keep) == "1") {
    fs::remove_all(kept);
    fs::create_directories(kept);
    for (const auto& [name, bytes] : written) std::ofstream(kept / name, std::ios::binary) << bytes;
  }
  const std::map<std::string, std::string> expected = fileSetFiles(kept);
  for (const auto& [name, bytes] : expected) {
    const auto w = written.find(name);
    if (w == written.end())
      ADD_FAILURE() << model << ": " << name << " is kept but was not written";
    else
      EXPECT_TRUE(w->second == bytes) << model << ": " << name << " differs at " << firstDifferingLine(bytes, w->second);
  }
  for (const auto& [name, bytes] : written)
    EXPECT_TRUE(expected.count(name)) << model << ": " << name << " was written but is not kept";
}

const ModelFileSet kModelFileSets[] = {
    {"modflow2000", &ModelFileSets::writeModflow2000},
    {"modflow2000_bcf", &ModelFileSets::writeModflow2000Bcf},
    {"modflow2000_huf", &ModelFileSets::writeModflow2000Huf},
    {"mt3dms", &ModelFileSets::writeMt3dms},
    {"rt3d", &ModelFileSets::writeRt3d},
    {"seam3d", &ModelFileSets::writeSeam3d},
    {"modpath", &ModelFileSets::writeModpath},
    {"utchem", &ModelFileSets::writeUtchem},
    {"art3d", &ModelFileSets::writeArt3d},
};
INSTANTIATE_TEST_SUITE_P(Models, ModelFileSets, ::testing::ValuesIn(kModelFileSets),
                         [](const ::testing::TestParamInfo<ModelFileSet>& info) { return std::string(info.param.model); });

}  // namespace
