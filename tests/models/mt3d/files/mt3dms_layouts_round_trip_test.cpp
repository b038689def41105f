// Transport sets in the layouts MT3DMS 5.3 reads, on a steady MODFLOW-2000 flow through one row of
// ten cells (fixed heads at both ends, a confined LPF layer, the LMT6 link): each set is imported
// through its name file without a question, written, imported again and written again to the same
// files, and the written set run in the real MT3DMS gives the original set's concentrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnFile.h"
#include "support/Simulators.h"

namespace {

// Builds small transport sets as text, one per variant, and passes each through import, write,
// re-import and second write before comparing simulator runs. A set is plain strings with working
// defaults, so a variant replaces just the records it is about. The flow run is made once, ahead
// of the loop, and its flow.hff serves all the sets. This length goes into both the program's flow
// model and the MODFLOW files; the transport set spells the same 10000.0 in its own period record,
// so the two must change together.
constexpr double kPeriodLength = 10000.0;

// Fixed-format fields as the simulator's readers take them.
std::string i10(int value) {
  // Ten columns are a minimum width, not a limit: the longest int, -2147483648, takes 11
  // characters and still fits in the 16 with its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%10d", value);
  return text;
}
// Right-justifies the text by padding on the left. The text must not be longer than the width,
// because the subtraction is unsigned and would wrap to a huge count. "1.0E-05" gets three blanks
// in the default ten columns.
std::string field(const std::string& text, std::size_t width = 10) {
  return std::string(width - text.size(), ' ') + text;
}
// An array control record with unit 0, which makes the reader fill the whole array with the value
// that follows instead of reading numbers. constant("0.30") gives a 0 in columns 1-10 and 0.30 in
// columns 11-20.
std::string constant(const char* value) { return i10(0) + field(value) + "\n"; }
// A point source: layer, row, column, CSS, ITYPE and what follows on the line.
std::string source(int column, const char* css, int itype, const std::string& rest = "") {
  return i10(1) + i10(1) + i10(column) + field(css) + i10(itype) + rest + "\n";
}

// The files of one transport set and the name file's units.
struct TransportSet {
  std::string btnHead = "Round trip of a row of ten cells\nMT3DMS 5.3 layout\n";
  // Layers, rows, columns, stress periods, then total and mobile species. The 1, 1, 10 and 2 must
  // agree with flow.dis, and the two periods with the pairs of period and step records that btn()
  // appends.
  std::string counts = i10(1) + i10(1) + i10(10) + i10(2) + i10(1) + i10(1) + "\n";
  // The first five switches are advection, dispersion, source/sink, reaction and solver. Reaction
  // is off, in keeping with nam(), which lists no reaction file.
  std::string trnop = " T T T F T F F F F F\n";
  // Column widths, row widths, top, thickness, porosity, the integer boundary array (1, active
  // everywhere) and the starting concentration. The starting concentration must stay last, because
  // a second species is added by appending one more array.
  std::string arrays = constant("10.0") + constant("10.0") + constant("10.0") + constant("10.0") + constant("0.30") +
                       i10(0) + i10(1) + "\n" + constant("0.0");
  std::string period = "   10000.0         1       1.0\n";
  std::string step = "       0.0      1000       1.0       0.0\n";
  std::string adv = i10(0) + field("1.0") + i10(0) + i10(1) + "\n";
  std::string dsp = constant("1.0") + constant("0.1") + constant("0.01") + constant("0.0");
  std::string ssmHead = " F F F F F F\n" + i10(10) + "\n";
  std::string sources = i10(1) + "\n" + source(2, "100.0", -1);
  // A replacement has to be a complete period block with its own leading count, since ssm() puts
  // it straight after the first block.
  std::string secondSources;  // empty: the first period's again
  std::string gcg = "         1        50         3         0\n       1.0   1.0E-06         0\n";
  int units[5] = {1, 2, 3, 4, 9};  // BTN ADV DSP SSM GCG
  std::string namHead;

  // Joins the records in the order the simulator reads them, with no keywords between them, so a
  // missing or extra line shifts everything after it. Two output times are asked for, 5000 and
  // 20000: the first falls inside period one, the second is the end of the run, 2 x 10000.
  std::string btn() const {
    return btnHead + counts + "   D   M   G\n" + trnop + " 0\n" + arrays + " -999.0000\n" + i10(0) + i10(0) + i10(0) +
           i10(0) + "         T\n" + i10(2) + "\n    5000.0   20000.0\n" + i10(0) + "\n         T\n" + period + step +
           period + step;
  }
  std::string ssm() const { return ssmHead + sources + (secondSources.empty() ? sources : secondSources); }
  // The file names here must match those writeSet() uses, and unit numbers must stay clear of 16
  // and 10, which the listing and flow files take.
  std::string nam() const {
    return namHead + "LIST 16 set.lst\nFTL 10 flow.hff\nBTN " + std::to_string(units[0]) + " set.btn\nADV " +
           std::to_string(units[1]) + " set.adv\nDSP " + std::to_string(units[2]) + " set.dsp\nSSM " +
           std::to_string(units[3]) + " set.ssm\nGCG " + std::to_string(units[4]) + " set.gcg\n";
  }
};

// The change is applied to a newly built set, so a variant never sees what an earlier one altered.
struct Variant {
  const char* name;
  std::function<void(TransportSet&)> change;
};

// An array read on the package's own unit, as scripting tools write them: ten values of one row.
std::string ownUnit(int unit, const char* value, int count = 10) {
  // The control record carries the unit, a multiplier of 1.0, a 20-column format and a print code;
  // the values follow on the next line, because the unit is the file being read. With count 10 the
  // format is (10F10.0), matching the ten-column fields made here.
  std::string values;
  for (int j = 0; j < count; ++j) values += field(value);
  return i10(unit) + field("1.0") + field("(" + std::to_string(count) + "F10.0)", 20) + i10(-1) + "\n" + values + "\n";
}

// Arrays of the basic and dispersion files on the packages' own units, as scripting tools write them.
void ownUnits(TransportSet& s) {
  // The units given to the name file must equal those inside the array records: 31 for the basic
  // file and 33 for the dispersion file. Otherwise the reader would look for the values on a
  // different unit.
  s.units[0] = 31, s.units[1] = 32, s.units[2] = 33, s.units[3] = 34, s.units[4] = 35;
  // The row widths take a count of 1, as the grid has a single row. The boundary array keeps its
  // constant record, so both kinds of record occur in one file.
  s.arrays = ownUnit(31, "10.0") + ownUnit(31, "10.0", 1) + ownUnit(31, "10.0") + ownUnit(31, "10.0") +
             ownUnit(31, "0.30") + i10(0) + i10(1) + "\n" + ownUnit(31, "0.0");
  s.dsp = ownUnit(33, "1.0") + constant("0.1") + constant("0.01") + constant("0.0");
}

// The first entry changes nothing and is the baseline. The others alter the default set through
// the strings and units that nam(), btn() and ssm() assemble.
const Variant kVariants[] = {
    {"the program's own layout", [](TransportSet&) {}},
    {"five package switches", [](TransportSet& s) { s.trnop = " T T T F T\n"; }},
    {"no package switches", [](TransportSet& s) { s.trnop = "(optional)\n"; }},
    {"free-format solver records", [](TransportSet& s) { s.gcg = "1, 50, 3, 0\n1.0 1.0E-6 0\n"; }},
    {"central finite-difference weighting",
     [](TransportSet& s) { s.adv = i10(0) + field("1.0") + i10(0) + i10(2) + "\n"; }},
    {"characteristics without SRMULT",
     [](TransportSet& s) {
       // Scheme 1 needs two further records: particle tracking with its weight, then the particle
       // controls. The tracking record stops after 0.5, so the multiplier that could follow is
       // absent and the reader has to supply it.
       s.adv = i10(1) + field("1.0") + i10(5000) + i10(0) + "\n" + i10(1) + field("0.5") + "\n" + field("1.0E-05") +
               i10(1) + i10(10) + i10(40) + i10(5) + i10(80) + "\n";
     }},
    {"blank TTSMULT and TTSMAX", [](TransportSet& s) { s.step = "       0.0      1000\n"; }},
    {"steady-state transport", [](TransportSet& s) { s.period = "   10000.0         1       1.0 SSTATE\n"; }},
    {"arrays on the packages' own units", ownUnits},
    {"a scripting tool's set",
     [](TransportSet& s) {
       ownUnits(s);
       s.namHead = "# Name file for MT3DMS, generated by a script\n";
       s.trnop = " T T T F T\n";
       s.gcg = "         1        50         3         0\n 1.000000e+00 1.000000e-06 0\n";
     }},
    {"sources reused by NSS -1", [](TransportSet& s) { s.secondSources = i10(-1) + "\n"; }},
    {"a multi-node well source kept as such",
     [](TransportSet& s) { s.sources = i10(2) + "\n" + source(2, "100.0", -1) + source(1, "50.0", 27); }},
    {"two species, list-directed source values",
     [](TransportSet& s) {
       // Three records change together: both species counts become 2, a second starting
       // concentration array is appended, and the source line gains one value per species, 100.0
       // and 25.0.
       s.counts = i10(1) + i10(1) + i10(10) + i10(2) + i10(2) + i10(2) + "\n";
       s.arrays += constant("0.0");
       s.sources = i10(1) + "\n" + source(2, "100.0", -1, " 100.0, 25.0");
     }},
    {"dispersion comments and MultiDiffusion",
     [](TransportSet& s) {
       s.dsp = "# dispersion\n$ MultiDiffusion\n" + constant("1.0") + constant("0.1") + constant("0.01") +
               constant("0.5");
     }},
};

std::string console(const std::filesystem::path& where, const std::string& command) {
  // The exit status is not used; callers look for the simulator's closing message in the returned
  // text. Standard error goes to the same file, so it appears in a failure's output too. If
  // console.txt can't be opened the text is empty and that search fails.
  std::system(("cd '" + where.string() + "' && " + command + " > console.txt 2>&1").c_str());
  std::ifstream in(where / "console.txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Mt3dmsLayoutsRoundTripTest : public TransportFilesFixture {
 protected:
  // The program's flow model as the simulator's: two periods of one step, a confined LPF layer
  // (whose first layer the BCF code would call unconfined).
  void flowModel() {
    transportSimulation(10, 1, 1);
    mfSimulation()->steadyState = 0;
    mfSimulation()->usesLpf = true;
    mfBcfRecord()->layers[0].laytyp = 0;
    // The periods are set up before the loop below addresses periods 0 and 1.
    mfSetNumStressPeriods(2);
    for (int p = 0; p < 2; ++p) {
      mfModelData()->SetPeriodLength(p, kPeriodLength);
      mfModelData()->SetNumTimeSteps(p, 1);
    }
    mfSimulation()->name = path("flow");
  }
  // Writes the MODFLOW-2000 input by hand, except flow.lmt, which flow.nam lists and
  // mfWriteLinkFile() has to supply before the run. Each stream is a temporary that closes at the
  // end of its statement, so the files are complete on return.
  void writeFlowFiles() const {
    std::ofstream(folder / "flow.nam") << "LIST 2 flow.lst\nDIS 11 flow.dis\nBAS6 12 flow.ba6\nLPF 13 flow.lpf\n"
                                          "PCG 14 flow.pcg\nOC 15 flow.oc\nLMT6 16 flow.lmt\n";
    std::ofstream(folder / "flow.dis") << "1 1 10 2 4 2\n0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 0.0\n"
                                       << kPeriodLength << " 1 1.0 SS\n" << kPeriodLength << " 1 1.0 SS\n";
    // Cells 1 and 10 are marked -1, which holds them at their starting heads of 10.0 and 9.0. The
    // 9.5 between them is just a first guess for the solver.
    std::ofstream(folder / "flow.ba6") << "FREE\nINTERNAL 1 (FREE) 0\n-1 1 1 1 1 1 1 1 1 -1\n-999.0\n"
                                          "INTERNAL 1.0 (FREE) 0\n10.0 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.0\n";
    std::ofstream(folder / "flow.lpf") << "0 -999.0 0\n0\n0\n1.0\n0\n0\nCONSTANT 10.0\nCONSTANT 10.0\n";
    std::ofstream(folder / "flow.pcg") << "50 30 1\n0.0001 0.0001 1.0 2 1 0 1.0\n";
    std::ofstream(folder / "flow.oc") << "PERIOD 1 STEP 1\n    PRINT BUDGET\nPERIOD 2 STEP 1\n    PRINT BUDGET\n";
  }
  void writeSet(const TransportSet& s) const {
    write("set.btn", s.btn());
    write("set.adv", s.adv);
    write("set.dsp", s.dsp);
    write("set.ssm", s.ssm());
    write("set.gcg", s.gcg);
    write("set.nam", s.nam());
  }
  // Every saved concentration of the run of the name file, species by species.
  std::vector<float> run(const std::string& mt3dms, const std::string& nameFile, int species) {
    // Results of an earlier run are removed first; otherwise a simulator that stopped early would
    // leave the previous set's concentrations to be read as its own. The name pattern holds for up
    // to nine species.
    for (int s = 1; s <= species; ++s) std::filesystem::remove(folder / ("MT3D00" + std::to_string(s) + ".UCN"));
    // The name file is the answer to the first prompt, and two empty lines follow for further
    // ones.
    const std::string out = console(folder, "printf '" + nameFile + "\\n\\n\\n' | '" + mt3dms + "'");
    // An EXPECT is used because the ASSERT macros can't return from a function that yields a
    // value.
    EXPECT_NE(out.find("Program completed."), std::string::npos) << nameFile << "\n" << out;
    std::vector<float> values;
    for (int s = 1; s <= species; ++s) {
      std::vector<mtucnrecord> records;
      EXPECT_TRUE(mtReadUcnFile(path("MT3D00" + std::to_string(s) + ".UCN"), records)) << nameFile;
      for (const mtucnrecord& r : records) values.insert(values.end(), r.values.begin(), r.values.end());
    }
    return values;
  }
};

TEST_F(Mt3dmsLayoutsRoundTripTest, EachLayoutWritesBackTheSameConcentrations) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  // Both programs are needed for the comparison of concentrations. Without them the import and
  // write checks below still run.
  const bool simulators = !mf2k.empty() && !mt3dms.empty();
  flowModel();
  if (simulators) {
    writeFlowFiles();
    ASSERT_TRUE(mfWriteLinkFile(path("flow"), -1, true));
    const std::string flow = console(folder, "echo flow.nam | '" + mf2k + "'");
    ASSERT_NE(flow.find("Normal termination"), std::string::npos) << flow;
  }
  for (const Variant& variant : kVariants) {
    SCOPED_TRACE(variant.name);
    TransportSet set;
    variant.change(set);
    writeSet(set);
    // Messages of the previous variant are dropped, so the check for an import without questions
    // sees this one's alone.
    ui.messages.clear();
    ASSERT_EQ(mtReadNameFile(path("set.nam")), 1) << ::testing::PrintToString(texts());
    EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
    ASSERT_TRUE(mtWriteModel(4, -1, 0, path("copy").c_str())) << ::testing::PrintToString(texts());

    // As a File > Open of the super file finds it: no simulation, no species.
    mtDeleteSimulation();
    mtSpecies().clear();
    ASSERT_EQ(mtReadSuperFile(path("copy.mts")), 1) << ::testing::PrintToString(texts());
    EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
    ASSERT_TRUE(mtWriteModel(4, -1, 0, path("again").c_str()));
    // The second import started from nothing, so identical text shows that the five package files
    // hold what is needed to write them again.
    for (const char* extension : {".btn", ".adv", ".dsp", ".ssm", ".gcg"})
      EXPECT_EQ(contents(path(std::string("again") + extension)), contents(path(std::string("copy") + extension)))
          << extension;
    // Taken before the species list is cleared, because run() needs the count to know which
    // concentration files to read.
    const int species = static_cast<int>(mtSpecies().size());
    mtDeleteSimulation();
    mtSpecies().clear();
    if (!simulators) continue;

    // Both runs save to the same file names. The original's values are already in memory when the
    // second run deletes and replaces the files.
    const std::vector<float> original = run(mt3dms, "set.nam", species), written = run(mt3dms, "copy.mtn", species);
    ASSERT_EQ(original.size(), written.size());
    ASSERT_FALSE(original.empty());
    EXPECT_GT(*std::max_element(original.begin(), original.end()), 1.0f) << "the source reaches the cells";
    // The tolerance is relative above 1 and absolute below it: 1e-4 for a concentration of 100,
    // 1e-6 for one of 0.01.
    for (std::size_t n = 0; n < original.size(); ++n)
      ASSERT_NEAR(written[n], original[n], 1e-6 * std::max(1.0f, std::fabs(original[n]))) << "value " << n;
  }
  // Skipping comes after the loop so that the file checks have been made; a failure recorded there
  // still fails the test.
  if (!simulators)
    GTEST_SKIP() << "the files were checked; MODFLOW-2000 or MT3DMS is not here to run them: set ZELT_MF2K and "
                    "ZELT_MT3DMS or run ../shared/sim/build modflow-2000 and mt3dms";
}

}  // namespace
