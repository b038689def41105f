// The cards of ASCII dataset files: any case, the object kinds as written, the messages that name their
// line, values held within the number range, and a stop that keeps what was read.
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <fstream>

#include "DataSetFixtures.h"
#include "data/DataSetImport.h"
#include "base/text/GuidText.h"
#include "data/DataSetLifecycle.h"

namespace {

class AsciiDataSetCardsTest : public DataSetTest {
 protected:
  void SetUp() override {
    DataSetTest::SetUp();
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    fnDeleteFunctionList(owner.scalars);
    fnDeleteFunctionList(owner.vectors);
    std::filesystem::remove_all(folder);
    DataSetTest::TearDown();
  }
  bool read(const std::string& text) {
    ui.messages.clear();
    fnDeleteFunctionList(owner.scalars);
    std::ofstream(path, std::ios::binary) << text;
    return daReadAsciiDatasetFile(path, target);
  }
  std::vector<float> values(int dataset, int step) {
    functionrec* d = owner.scalars.head();
    for (int i = 0; d && i < dataset; ++i) d = d->next.get();
    std::vector<float> v;
    std::vector<unsigned char> flags;
    if (d) d->GetScalarValues(step, v, flags);
    return v;
  }
  std::string firstMessage() const { return ui.messages.empty() ? "" : ui.messages.front().text; }

  FakeOwner owner;
  DataSetImportTarget target{&owner.scalars, &owner.vectors, 3, 2, 2, nullptr, {}};
  // The messages name the file d.dat: a folder of this process's own keeps tests run side by side apart.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-ascii-cards-" + std::to_string(::getpid()));
  std::string path = (folder / "d.dat").string();
};

const std::string kHead = "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 2\nNC 2\n";
const std::string kVectorHead = "DATASET\nOBJTYPE \"mesh2d\"\nBEGVEC\nND 2\nNC 2\n";

TEST_F(AsciiDataSetCardsTest, CardsOfAnyCaseAndKindsAsWritten) {
  const struct {
    const char* name;
    std::string text;
    bool read;
    int datasets;
    const char* message;  // the first one; empty: none
  } cases[] = {
      {"lower case cards", "dataset\nobjtype \"mesh2d\"\nbegscl\nnd 2\nnc 2\nname \"h\"\nts 0 1.5\n1\n2\nendds\n", true, 1,
       ""},
      {"upper-case kind", "DATASET\nOBJTYPE \"MESH2D\"\n", false, 0, "Unknown object type (MESH2D) given in d.dat."},
      {"1D mesh in capitals", "DATASET\nOBJTYPE MESH1D\nBEGSCL\nND 2\nTS 0 1\n1\n2\nENDDS\n", true, 1, ""},
      {"no object kind", "DATASET\nOBJTYPE\n", false, 0, "No Object type defined on line 2 of d.dat."},
      {"unknown card", kHead + "COLOR red\n", false, 0, "Unknown card COLOR on line 6 of d.dat."},
      {"no cell count", "DATASET\nBEGSCL\nND 2\nNC 0\n", false, 0, "Number of cells (NC) not defined on line 4 of d.dat."},
      {"no value count", "DATASET\nBEGSCL\nND -1\n", false, 0,
       "Number of Data points (ND) not defined on line 3 of d.dat."},
      {"value count of another object", "DATASET\nBEGSCL\nOBJID 4\nND 7\n", false, 0,
       "d.dat is not compatible with corresponding object. (4)  Number of data values is not correct on line 4."},
      {"name missing", kHead + "NAME\n", false, 0, "No name given after NAME card on line 6 of d.dat."},
      {"step without time", kHead + "TS 0\n1\n2\nENDDS\n", true, 1,
       "Warning: No time defined for time step on line 6"},
      {"dataset left open", kHead + "TS 0 1\n1\n2\nBEGSCL\nTS 0 2\n3\n4\nENDDS\n", true, 2,
       "No end to dataset on line 9 of d.dat."},
      {"file ends inside a step, the steps before stay", kHead + "TS 0 1\n1\n2\nTS 0 2\n3\n", false, 1,
       "Error reading dataset file on line 11 (premature end of file)"},
      {"value that is no number", kHead + "TS 1 1\n1\n0\n5\nx\n", false, 0,
       "Error reading dataset file on line 10 (syntax error)"},
      {"file ends inside a vector step", kVectorHead + "TS 0 1\n1 2 3\n", false, 0,
       "Error reading dataset file on line 8 (premature en d of file)"},
      {"vector value of two numbers", kVectorHead + "TS 0 1\n1 2 3\n4 5\n", false, 0,
       "Error reading dataset file on line 8 (syntax err or)"},
      {"vector activity that is no number", kVectorHead + "TS 1 1\nx\n", false, 0,
       "Error reading dataset file on line 7 (syntax err or)"},
      {"a SEEP2D section ends the datasets",
       kHead + "TS 0 1\n1\n2\nENDDS\nBEGSEEP\nBEGSCL\nTS 0 2\n3\n4\nENDDS\n", true, 1,
       "No SEEP2D reader for the section on line 10 of d.dat.  It was passed over."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text), c.read) << c.name;
    EXPECT_EQ(owner.scalars.count(), c.datasets) << c.name;
    EXPECT_EQ(firstMessage(), c.message) << c.name;
  }
}

TEST_F(AsciiDataSetCardsTest, AStepWithoutTimeIsAtZeroAndValuesStayInRange) {
  ASSERT_TRUE(read(kHead + "TS 0\n1e-310\n1e39\nENDDS\n"));
  ASSERT_EQ(owner.scalars.count(), 1);
  EXPECT_EQ(owner.scalars.head()->GetTime(0), 0.0);
  EXPECT_EQ(values(0, 0), (std::vector<float>{0.0f, FLT_MAX}));
}

TEST_F(AsciiDataSetCardsTest, TheActiveTimeMatchesOnlyItsStep) {
  for (const char* time : {"10", "10.000000001"}) {
    ASSERT_TRUE(read(kHead + "ACTTS " + time + "\nTS 0 5\n1\n2\nTS 0 10\n3\n4\nENDDS\n"));
    EXPECT_EQ(owner.scalars.head()->GetCurrentTimestep(), std::string(time) == "10" ? 1 : 0) << time;
  }
}

// ACTTS given between datasets names a step of the dataset that follows; a dataset's own ACTTS ends with it.
TEST_F(AsciiDataSetCardsTest, AnActiveTimeAheadOfADatasetIsThatDatasetsOwn) {
  const std::string steps = "ND 2\nNC 2\nTS 0 5\n1\n2\nTS 0 10\n3\n4\nENDDS\n";
  const struct {
    const char* name;
    std::string text;
    std::vector<int> current;  // each dataset's current step, in file order
  } cases[] = {
      {"ahead of the first", "DATASET\nOBJTYPE \"mesh2d\"\nACTTS 10\nBEGSCL\n" + steps, {1}},
      {"after the first, ahead of the second", kHead + "TS 0 5\n1\n2\nTS 0 10\n3\n4\nENDDS\nACTTS 10\nBEGSCL\n" + steps,
       {0, 1}},
      {"in the first only", kHead + "ACTTS 10\nTS 0 5\n1\n2\nTS 0 10\n3\n4\nENDDS\nBEGSCL\n" + steps, {1, 0}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(read(c.text)) << c.name;
    std::vector<int> current;
    for (functionrec* d = owner.scalars.head(); d; d = d->next.get()) current.push_back(d->GetCurrentTimestep());
    EXPECT_EQ(current, c.current) << c.name;
  }
}

// VECTYPE given ahead of BEGVEC is that dataset's vector type; the next dataset starts from type 0.
TEST_F(AsciiDataSetCardsTest, AVectorTypeAheadOfADatasetIsThatDatasetsOwn) {
  const std::string vectors = "BEGVEC\nND 2\nNC 2\nTS 0 1\n1 0 0\n0 1 0\nENDDS\n";
  ASSERT_TRUE(read("DATASET\nOBJTYPE \"mesh2d\"\nVECTYPE 1\n" + vectors + vectors));
  std::vector<int> types;
  for (const functionrec* d = owner.vectors.head(); d; d = d->next.get()) types.push_back(d->headerTag);
  EXPECT_EQ(types, (std::vector<int>{1, 0}));
}

// The steps come back in time order, each with its own values; the active time names a step by its time.
TEST_F(AsciiDataSetCardsTest, StepsAreSortedByTime) {
  ASSERT_TRUE(read(kHead + "ACTTS 2\nTS 0 3\n5\n6\nTS 0 1\n1\n2\nTS 0 2\n3\n4\nENDDS\n"));
  functionrec* d = owner.scalars.head();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->NumTimestepRecords(), 3);
  const struct {
    int step;
    double time;
    std::vector<float> values;
  } cases[] = {{0, 1.0, {1, 2}}, {1, 2.0, {3, 4}}, {2, 3.0, {5, 6}}};
  for (const auto& c : cases) {
    EXPECT_EQ(d->GetTime(c.step), c.time) << c.step;
    EXPECT_EQ(values(0, c.step), c.values) << c.step;
  }
  EXPECT_EQ(d->GetCurrentTimestep(), 1) << "ACTTS 2";
}

// A step with activity lines leaves its inactive value (20) out of the range, a vector step the
// magnitude of its inactive vector; a step without them counts every value.
TEST_F(AsciiDataSetCardsTest, InactiveValuesStayOutOfTheRange) {
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"scalar", "BEGSCL\nND 2\nNC 2\nTS 1 1\n1\n0\n5\n20\nTS 0 2\n1\n7\n"},
      {"vector", "BEGVEC\nND 2\nNC 2\nTS 1 1\n1\n0\n3 4 0\n0 20 0\nTS 0 2\n0 0 1\n0 0 7\n"},
  };
  for (const auto& c : cases) {
    fnDeleteFunctionList(owner.vectors);
    ASSERT_TRUE(read("DATASET\nOBJTYPE \"mesh2d\"\n" + c.body + "ENDDS\n")) << c.name;
    ASSERT_EQ(owner.scalars.count(), 1) << c.name;
    std::vector<const functionrec*> datasets{owner.scalars.head()};
    if (owner.vectors.head()) datasets.push_back(owner.vectors.head());
    for (const functionrec* d : datasets) {
      EXPECT_EQ(d->minimum, 1.0) << c.name << ' ' << d->GetName();
      EXPECT_EQ(d->maximum, 7.0) << c.name << ' ' << d->GetName();
    }
  }
}

// Datasets read join the object's: the one shown stays shown unless a card chooses a step of a new one,
// and an object that showed none shows the last one read.
TEST_F(AsciiDataSetCardsTest, TheActiveDatasetStaysUnlessTheFileChoosesAnother) {
  const std::string second = kHead + "NAME \"b\"\nTS 0 1\n1\n2\nENDDS\nBEGSCL\nNAME \"c\"\n";
  const struct {
    const char* name;
    bool shown;  // the object shows its first dataset before the read
    std::string more;
    const char* active;
  } cases[] = {
      {"one shown", true, second + "TS 0 1\n3\n4\nENDDS\n", "a"},
      {"a card chooses", true, second + "ACTTS 1\nTS 0 1\n3\n4\nENDDS\n", "c"},
      {"none shown", false, second + "TS 0 1\n3\n4\nENDDS\n", "c"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(read(kHead + "NAME \"a\"\nTS 0 1\n1\n2\nENDDS\n")) << c.name;
    owner.scalars.SetActive(c.shown ? owner.scalars.head() : nullptr);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.more;
    ASSERT_TRUE(daReadAsciiDatasetFile(path, target)) << c.name;
    ASSERT_EQ(owner.scalars.count(), 3) << c.name;
    const functionrec* active = owner.scalars.GetActive(false);
    EXPECT_EQ(active ? active->GetName() : "", c.active) << c.name;
  }
}

// A dataset read again from its file is filled in place: no second dataset, the file's steps.
TEST_F(AsciiDataSetCardsTest, TheDatasetToFillTakesTheFilesSteps) {
  ASSERT_TRUE(read(kHead + "NAME \"h\"\nTS 0 1\n1\n2\nENDDS\n"));
  functionrec* dataset = owner.scalars.head();
  target.fill = dataset;
  std::ofstream(path, std::ios::binary) << kHead + "NAME \"h\"\nTS 0 1\n5\n6\nTS 0 2\n7\n8\nENDDS\n";
  ASSERT_TRUE(daReadAsciiDatasetFile(path, target));
  ASSERT_EQ(owner.scalars.count(), 1);
  EXPECT_EQ(owner.scalars.head(), dataset);
  EXPECT_EQ(dataset->NumTimestepRecords(), 2);
  EXPECT_EQ(values(0, 1), (std::vector<float>{7, 8}));
}

// Kriging options with no step to go to are read through and dropped, and the reading goes on.
TEST_F(AsciiDataSetCardsTest, KrigingOptionsBeforeAnyStepAreDroppedWithAWarning) {
  ASSERT_TRUE(read(kHead + "SEARCH 1 2 3 4 5 6\nBEGVAR\nBEGEXP\nPOINTS 1\n1 2\nENDEXP\nENDVAR\nTS 0 1\n1\n2\nENDDS\n"));
  EXPECT_EQ(owner.scalars.count(), 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "No time step for the kriging options of the SEARCH card on line 6 of d.dat.  They were skipped.");
  EXPECT_EQ(ui.messages[1].text,
            "No time step for the kriging options of the BEGVAR card on line 7 of d.dat.  They were skipped.");
}

}  // namespace

namespace {

// Without lists of its own the target is the object the file names, as the project and File > Open read.
class AsciiDataSetTargetTest : public AsciiDataSetCardsTest {
 protected:
  void SetUp() override {
    AsciiDataSetCardsTest::SetUp();
    owner.shape.numPoints = owner.shape.numCells = 2;
    owner.guid = utParseGuid("0e8f6a43-5b0c-4f4e-9a1e-2b7c8d9e0f11");
    target = DataSetImportTarget{};
  }
};

TEST_F(AsciiDataSetTargetTest, TheFileNamesItsObject) {
  const std::string step = "BEGSCL\nND 2\nNC 2\nTS 0 1\n1\n2\nENDDS\n";
  const struct {
    const char* name;
    int registeredAs;
    std::string text;
    bool read;
    int datasets;
    const char* message;
  } cases[] = {
      {"the 2D mesh", OBJECT_MESH2D, "DATASET\nOBJTYPE \"mesh2d\"\n" + step, true, 1, ""},
      {"no 3D grid", OBJECT_MESH2D, "DATASET\nOBJTYPE \"grid3d\"\n" + step, false, 0,
       "3D grid datasets in file may not be imported because a 3D grid does not exist in KVX at this time."},
      {"no TIN", OBJECT_MESH2D, "DATASET\nOBJTYPE \"tin\"\n" + step, false, 0,
       "TIN datasets in file may not be imported because tins do not exist in KVX at this time."},
      {"the scatter set named second", OBJECT_SCAT2D,
       "DATASET\nOBJTYPE \"scat2d\"\nBEGSCL\nOBJGUID 11111111-2222-3333-4444-555555555555\nND 2\nNC 2\nTS 0 1\n1\n2\n"
       "ENDDS\nBEGSCL\nOBJGUID 0e8f6a43-5b0c-4f4e-9a1e-2b7c8d9e0f11\n" + step.substr(7),
       true, 1, "ID of dataset does not correspond with current 2D scatterdata."},
      {"no 1D mesh: passed over", OBJECT_MESH2D, "DATASET\nOBJTYPE \"mesh1d\"\n" + step, true, 0, ""},
  };
  for (const auto& c : cases) {
    fnResetDataSetOwners();
    fnSetDataSetOwner(c.registeredAs, &owner);
    EXPECT_EQ(read(c.text), c.read) << c.name;
    EXPECT_EQ(owner.scalars.count(), c.datasets) << c.name;
    EXPECT_EQ(firstMessage(), c.message) << c.name;
  }
}

// A dataset whose object is not there is passed over with the one message that says so, also where its
// steps carry kriging options; the dataset after it is read.
TEST_F(AsciiDataSetTargetTest, ADatasetPassedOverTakesItsKrigingSectionsWithIt) {
  const std::string kriging = "TS 0 1\n1\n2\nSEARCH 1 2 3 4 5 6\nBEGVAR\nBEGEXP\nPOINTS 1\n1 2\nENDEXP\nENDVAR\nENDDS\n";
  const struct {
    const char* name;
    int registeredAs;
    std::string text;
    int datasets;
    std::vector<std::string> messages;
  } cases[] = {
      {"a scatter set that is not there", OBJECT_SCAT2D,
       "DATASET\nOBJTYPE \"scat2d\"\nBEGSCL\nOBJGUID 11111111-2222-3333-4444-555555555555\nND 2\nNC 2\n" + kriging +
           "BEGSCL\nOBJGUID 0e8f6a43-5b0c-4f4e-9a1e-2b7c8d9e0f11\nND 2\nNC 2\nTS 0 1\n1\n2\nENDDS\n",
       1, {"ID of dataset does not correspond with current 2D scatterdata."}},
      {"no 1D mesh", OBJECT_MESH2D, "DATASET\nOBJTYPE \"mesh1d\"\nBEGSCL\nND 2\nNC 2\n" + kriging, 0, {}},
  };
  for (const auto& c : cases) {
    fnResetDataSetOwners();
    fnSetDataSetOwner(c.registeredAs, &owner);
    EXPECT_TRUE(read(c.text)) << c.name;
    EXPECT_EQ(owner.scalars.count(), c.datasets) << c.name;
    std::vector<std::string> shown;
    for (const auto& m : ui.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages) << c.name;
  }
}

}  // namespace
