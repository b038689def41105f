// Dataset files in the running program: a 2D mesh or 3D grid card file opened with File > Open (here
// after "-f") brings the binary dataset file beside it along as the object's dataset in the explorer, and
// File > Open of an ASCII dataset file adds its dataset with its values, activity and times, its mapped
// step giving the mesh its elevations.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "base/text/GuidText.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetExport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/ui/DlgTimeStepKVX.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/TypedValues.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "io/project/OpenFile.h"
#include "platform/process/FakeProgram.h"

namespace {

std::string littleEndian(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (std::int32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
  return bytes;
}

std::int32_t floatBits(float value) {
  std::int32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return bits;
}

constexpr int kDatasetFilesProgramFileOpen = 37447, kDatasetFilesProgramFileSaveAs = 37451;

// The list's dataset of that name, or null.
functionrec* namedDataSet(const functionlisttype& list, const std::string& name) {
  functionrec* dataset = list.head();
  while (dataset && dataset->GetName() != name) dataset = dataset->next.get();
  return dataset;
}

const functionrec* meshDataSet(const std::string& name) { return namedDataSet(me2DMesh().nodes.scalarDataSets, name); }

struct StepContents {
  double time;
  std::vector<float> values;
  std::vector<unsigned char> flags;
  bool operator==(const StepContents&) const = default;
};

std::vector<StepContents> stepsOf(functionrec& dataset) {
  std::vector<StepContents> steps;
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    StepContents contents{dataset.GetTime(step), {}, {}};
    dataset.GetScalarValues(step, contents.values, contents.flags);
    steps.push_back(contents);
  }
  return steps;
}

class DatasetFilesProgramTest : public RunningProgramFixture {
 protected:
  // File > Open of the path, through the file dialog.
  void openWithFileOpen(const std::string& path) {
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    whenModal([path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kDatasetFilesProgramFileOpen);
  }
  void writeMesh() { std::ofstream(mesh) << "MESH2D\nE3T 1 1 2 3 1\nND 1 0 0 0\nND 2 10 0 0\nND 3 0 10 0\n"; }
  FakeProgramFolder dir;
  const std::string mesh = dir.folder() + "m.2dm";
};

TEST_F(DatasetFilesProgramTest, TheMeshFileBringsItsDatasetsAlong) {
  writeMesh();
  std::string bytes = littleEndian({3000, 100, 3, 110, 4, 120, 1, 130, 170, 3, 180, 1, 190});
  bytes += std::string("depth") + std::string(35, '\0');
  bytes += littleEndian({200}) + std::string(1, '\0');
  bytes += littleEndian({floatBits(1.0f), floatBits(4.0f), floatBits(5.0f), floatBits(6.0f), 210});
  std::ofstream(dir.folder() + "m2m.dat", std::ios::binary) << bytes;

  start({"zelt", "-f", mesh});
  // Besides the elevations the mesh makes itself.
  const functionrec* depth = meshDataSet("depth");
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->NumTimestepRecords(), 1);
  ASSERT_NE(depth->GetTreeItem(), nullptr);
  EXPECT_NE(depth->GetTreeItem()->GetParentItem(), nullptr);
}

TEST_F(DatasetFilesProgramTest, AnAsciiDatasetFileOpensIntoItsObject) {
  writeMesh();
  const std::string path = dir.folder() + "heads.dat";
  std::ofstream(path) << "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 3\nNC 1\nNAME \"heads\"\nMAPTS 86400\n"
                         "TS 1 0.5\n0\n1.25\n2.5\n-3\nTS 0 86400\n4\n5\n6\nENDDS\n";
  start({"zelt", "-f", mesh});
  openWithFileOpen(path);
  ASSERT_TRUE(processUntil([] { return meshDataSet("heads") != nullptr; }));
  functionrec* heads = const_cast<functionrec*>(meshDataSet("heads"));
  ASSERT_EQ(heads->NumTimestepRecords(), 2);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(heads->GetScalarValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1.25f, 2.5f, -3.0f}));
  EXPECT_EQ(flags, std::vector<unsigned char>{0});
  ASSERT_TRUE(heads->GetScalarValues(1, values, flags));
  EXPECT_EQ(values, (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(heads->GetTime(0), 0.5);
  EXPECT_EQ(heads->GetTime(1), 86400.0);
  EXPECT_NE(heads->GetTreeItem(), nullptr);
  // The mapped step gives the mesh its elevations.
  std::vector<double> z;
  for (const noderec* node = me2DMesh().nodes.first.get(); node; node = node->next.get()) z.push_back(node->z);
  EXPECT_EQ(z, (std::vector<double>{4, 5, 6}));
}

// Without a mapped step the file's dataset joins the mesh's: the mesh shows, and stands on, what it did.
TEST_F(DatasetFilesProgramTest, AnAsciiDatasetFileWithoutMappedStepLeavesTheMeshAsItWas) {
  writeMesh();
  const std::string path = dir.folder() + "heads.dat";
  std::ofstream(path) << "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 3\nNC 1\nNAME \"heads\"\nTS 0 1\n4\n5\n6\nENDDS\n";
  start({"zelt", "-f", mesh});
  const functionrec* shown = me2DMesh().nodes.scalarDataSets.GetActive(false);
  ASSERT_NE(shown, nullptr) << "the elevations the mesh makes itself";
  openWithFileOpen(path);
  ASSERT_TRUE(processUntil([] { return meshDataSet("heads") != nullptr; }));
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false), shown);
  std::vector<double> z;
  for (const noderec* node = me2DMesh().nodes.first.get(); node; node = node->next.get()) z.push_back(node->z);
  EXPECT_EQ(z, (std::vector<double>{0, 0, 0}));
}

// A dataset file whose mapped step gives a TIN its elevations while another of its datasets is shown:
// a z typed for a vertex goes into those elevations and leaves the shown values alone.
TEST_F(DatasetFilesProgramTest, AVertexMovedOverAnotherShownDatasetKeepsItsPlaceInTheTinsElevations) {
  const std::string tin = dir.folder() + "t.tin", data = dir.folder() + "t.dat";
  std::ofstream(tin) << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n0 0 1 0\n10 0 2 0\n0 10 3 0\nTRI 1\n1 2 3\nENDT\n";
  start({"zelt", "-f", tin});
  ASSERT_NE(tnGetActiveTin(), nullptr);
  const std::string owner = "OBJGUID " + utGuidToText(tnGetActiveTin()->guid) + "\nND 3\nNC 3\n";
  std::ofstream(data) << "DATASET\nOBJTYPE \"tin\"\nBEGSCL\n" << owner << "NAME \"concentration\"\nACTTS 0\n"
                      << "TS 0 0\n0.5\n0.5\n0.5\nENDDS\nBEGSCL\n" << owner << "NAME \"top\"\nMAPTS 0\n"
                      << "TS 0 0\n1\n2\n3\nENDDS\n";
  openWithFileOpen(data);
  ASSERT_TRUE(processUntil([] { return namedDataSet(tnGetActiveTin()->vertices.scalars, "top") != nullptr; }));
  tinrec* surface = tnGetActiveTin();
  functionlisttype& scalars = surface->vertices.scalars;
  functionrec* concentration = namedDataSet(scalars, "concentration");
  functionrec* top = namedDataSet(scalars, "top");
  ASSERT_NE(concentration, nullptr);
  ASSERT_EQ(scalars.GetActive(false), concentration);
  ASSERT_EQ(scalars.secondActive(), top);
  vertexrec* moved = surface->vertices.head;
  while (moved && moved->id != 1) moved = moved->next;
  ASSERT_NE(moved, nullptr);

  tnSetCurrentTool(kToolSelectVertices);
  seInsertVertexIntoSelectedVertices(moved, SE_NO_DRAW);
  const double z = 7;
  EXPECT_EQ(ewApplyTypedCoordinate(kToolSelectVertices, nullptr, nullptr, &z), 0);
  const auto values = [](functionrec* dataset) {
    return stepsOf(*dataset).at(static_cast<std::size_t>(dataset->GetCurrentTimestep())).values;
  };
  EXPECT_EQ(values(concentration), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(values(top), (std::vector<float>{7, 2, 3}));
  EXPECT_EQ(moved->scalarValue, 0.5f) << "the shown value stays the concentration's";
  EXPECT_EQ(moved->z, 7);
}

// A TIN shows a concentration made active in the explorer; a dataset file opened for it afterwards moves
// its vertices only onto a step the file maps, never onto the concentration shown.
TEST_F(DatasetFilesProgramTest, ATinStandsOnlyOnTheElevationsADatasetFileMaps) {
  struct Case {
    const char* name;
    const char* cards;
    std::vector<double> z;
  };
  const Case cases[] = {
      {"no mapped step", "NAME \"other\"\nTS 0 0\n9\n9\n9\n", {1, 2, 3}},
      {"mapped step", "NAME \"other\"\nMAPTS 5\nTS 0 5\n4\n5\n6\n", {4, 5, 6}},
  };
  const std::string tin = dir.folder() + "t.tin", shown = dir.folder() + "c.dat", later = dir.folder() + "o.dat";
  std::ofstream(tin) << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n0 0 1 0\n10 0 2 0\n0 10 3 0\nTRI 1\n1 2 3\nENDT\n";
  start({"zelt", "-f", tin});
  ASSERT_NE(tnGetActiveTin(), nullptr);
  const std::string owner = "DATASET\nOBJTYPE \"tin\"\nBEGSCL\nOBJGUID " + utGuidToText(tnGetActiveTin()->guid) +
                            "\nND 3\nNC 3\n";
  std::ofstream(shown) << owner << "NAME \"concentration\"\nTS 0 0\n0.5\n0.5\n0.5\nENDDS\n";
  openWithFileOpen(shown);
  ASSERT_TRUE(processUntil([] { return namedDataSet(tnGetActiveTin()->vertices.scalars, "concentration") != nullptr; }));
  functionrec* concentration = namedDataSet(tnGetActiveTin()->vertices.scalars, "concentration");
  auto* item = dynamic_cast<ETreeItemFunc*>(concentration->GetTreeItem());
  ASSERT_NE(item, nullptr);
  item->MakeActive();
  ptActivateItem(item);
  ASSERT_EQ(tnGetActiveTin()->vertices.scalars.GetActive(false), concentration);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(later) << owner << c.cards << "ENDDS\n";
    const int before = tnGetActiveTin()->vertices.scalars.count();
    openWithFileOpen(later);
    ASSERT_TRUE(processUntil([&] { return tnGetActiveTin()->vertices.scalars.count() == before + 1; }));
    std::vector<double> z;
    for (vertexrec* v = tnGetActiveTin()->vertices.head; v; v = v->next) z.push_back(v->z);
    EXPECT_EQ(z, c.z);
    EXPECT_EQ(stepsOf(*concentration).at(0).values, (std::vector<float>{0.5f, 0.5f, 0.5f}));
  }
}

// A TIN file whose companion file holds a concentration: the TIN keeps the z of its own file, and the
// concentration its values.
TEST_F(DatasetFilesProgramTest, ATinFileKeepsItsVerticesAndItsCompanionsValues) {
  const std::string tin = dir.folder() + "t.tin";
  std::ofstream(tin) << "TIN\nBEGT\nTNAM \"t\"\nVERT 3\n0 0 1 0\n10 0 2 0\n0 10 3 0\nTRI 1\n1 2 3\nENDT\n";
  std::string bytes = littleEndian({3000, 100, 1, 110, 4, 120, 1, 130, 170, 3, 180, 3, 190});
  bytes += std::string("concentration") + std::string(27, '\0');
  bytes += littleEndian({200}) + std::string(1, '\0');
  bytes += littleEndian({floatBits(0.0f), floatBits(0.5f), floatBits(0.5f), floatBits(0.5f), 210});
  std::ofstream(dir.folder() + "ttn.dat", std::ios::binary) << bytes;

  start({"zelt", "-f", tin});
  ASSERT_NE(tnGetActiveTin(), nullptr);
  ASSERT_TRUE(processUntil([] { return tnGetActiveTin()->vertices.scalars.count() == 2; }))
      << "the concentration and the elevations made from the vertices";
  functionrec* concentration = namedDataSet(tnGetActiveTin()->vertices.scalars, "concentration");
  ASSERT_NE(concentration, nullptr);
  std::vector<double> z;
  for (vertexrec* v = tnGetActiveTin()->vertices.head; v; v = v->next) z.push_back(v->z);
  EXPECT_EQ(z, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(stepsOf(*concentration).at(0).values, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

// The 3D grid of two cells brings its companion file's dataset of two steps along; that dataset, written
// as an ASCII dataset file and opened again, comes back with the same values, activity and times.
TEST_F(DatasetFilesProgramTest, TheGridFileBringsItsDatasetAlongAndItsAsciiExportOpensBack) {
  const std::string grid = dir.folder() + "g.3dg";
  std::ofstream(grid) << "GRID3D\nTYPE 1\nIJK +x +y +z\nDIM 3 2 2\n0\n1\n2\n0\n1\n0\n1\n";
  std::string bytes = littleEndian({3000, 100, 7, 110, 4, 120, 1, 130, 170, 2, 180, 2, 190});
  bytes += std::string("conc") + std::string(36, '\0');
  bytes += littleEndian({200}) + std::string(1, '\1') + littleEndian({floatBits(10.0f)}) + std::string("\1\0", 2);
  bytes += littleEndian({floatBits(1.5f), floatBits(-2.5f)});
  bytes += littleEndian({200}) + std::string(1, '\0');
  bytes += littleEndian({floatBits(20.0f), floatBits(3.5f), floatBits(4.5f)});
  bytes += littleEndian({210});
  std::ofstream(dir.folder() + "g3g.dat", std::ios::binary) << bytes;

  start({"zelt", "-f", grid});
  ASSERT_EQ(ge3DGrid().NumCells(), 2);
  functionlisttype& list = ge3DGrid().scalarData;
  functionrec* conc = namedDataSet(list, "conc");
  ASSERT_NE(conc, nullptr);
  ASSERT_NE(conc->GetTreeItem(), nullptr);
  EXPECT_NE(conc->GetTreeItem()->GetParentItem(), nullptr);
  const std::vector<StepContents> read = stepsOf(*conc);
  EXPECT_EQ(read, (std::vector<StepContents>{{10.0, {1.5f, -2.5f}, {1, 0}}, {20.0, {3.5f, 4.5f}, {}}}));

  const std::string exported = dir.folder() + "conc.dat";
  ASSERT_TRUE(fnWriteAsciiDataset(exported, conc, OBJECT_GRID3D, VALUE_KIND_SCALAR));
  fnDeleteFunction(list, &conc);
  ASSERT_EQ(namedDataSet(list, "conc"), nullptr);
  openWithFileOpen(exported);
  ASSERT_TRUE(processUntil([&] { return namedDataSet(list, "conc") != nullptr; }));
  EXPECT_EQ(stepsOf(*namedDataSet(list, "conc")), read);
}

// An ASCII dataset file that stops on an error keeps the datasets read before it. Of a grid that showed
// none, the first kept becomes the one shown, and the grid's nodes take its values as after a file read
// whole, not stay at those of no dataset while the explorer names it shown.
TEST_F(DatasetFilesProgramTest, TheDatasetKeptFromAFileThatStopsIsTheOneTheGridShows) {
  const std::string grid = dir.folder() + "g.3dg", path = dir.folder() + "heads.dat";
  std::ofstream(grid) << "GRID3D\nTYPE 0\nIJK +x +y +z\nDIM 3 2 2\n0\n1\n2\n0\n1\n0\n1\n";
  const std::string values = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
  const struct {
    const char* name;
    std::string rest;   // the cards after the first, whole dataset
    const char* error;  // the message of the stop; null: the file is read whole
  } cases[] = {
      {"file ends inside a step", "BEGSCL\nND 12\nNC 2\nNAME \"later\"\nTS 0 1\n5\n",
       "Error reading dataset file on line 27 (premature end of file)"},
      {"unknown card", "COLOR red\n", "Unknown card COLOR on line 21 of heads.dat."},
      {"read whole", "", nullptr},
  };
  start({"zelt", "-f", grid});
  ASSERT_EQ(ge3DGrid().nodes.size(), 12u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    functionlisttype& list = ge3DGrid().scalarData;
    while (functionrec* left = list.head()) fnDeleteFunction(list, &left);
    ge3DGrid().nodes.scalars.assign(12, 0.0f);
    std::ofstream(path) << "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND 12\nNC 2\nNAME \"heads\"\nTS 0 1\n" << values
                        << "ENDDS\n" << c.rest;
    static std::string shown;
    shown.clear();
    if (c.error) {
      whenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text().toStdString();
        box->accept();
      });
    }
    EXPECT_EQ(daOpenFile(path, true), c.error == nullptr);
    EXPECT_EQ(shown, c.error ? c.error : "");
    functionrec* heads = namedDataSet(list, "heads");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(list.GetActive(false), heads);
    const std::vector<float> nodes(ge3DGrid().nodes.scalars.begin(), ge3DGrid().nodes.scalars.end());
    EXPECT_EQ(nodes, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  }
}

// A save moves the datasets into the project file; the time-step window still takes the step chosen
// for the dataset it lists.
TEST_F(DatasetFilesProgramTest, AStepChosenAfterASaveBecomesTheDatasetsStep) {
  writeMesh();
  const std::string path = dir.folder() + "heads.dat";
  std::ofstream(path) << "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 3\nNC 1\nNAME \"heads\"\n"
                         "TS 0 1\n1\n2\n3\nTS 0 2\n4\n5\n6\nTS 0 3\n7\n8\n9\nENDDS\n";
  start({"zelt", "-f", mesh});
  openWithFileOpen(path);
  ASSERT_TRUE(processUntil([] { return meshDataSet("heads") != nullptr; }));
  functionrec* heads = const_cast<functionrec*>(meshDataSet("heads"));
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  explorer->Tree()->SelectByClick(explorer->EntryOf(dynamic_cast<ETreeItem*>(heads->GetTreeItem())), Qt::NoModifier);
  QListWidget* list = app->frame()->timeStepWindow()->List();
  ASSERT_TRUE(processUntil([&] { return list->count() == 3; }));

  daSetProjectName(dir.folder(), "heads");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) {
    EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr) << modal->windowTitle().toStdString();
    qobject_cast<QDialog*>(modal)->accept();
  });
  triggerWhenAccepted(kDatasetFilesProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  ASSERT_TRUE(std::filesystem::exists(dir.folder() + "heads.kvj"));

  ASSERT_EQ(list->count(), 3);
  for (int step : {2, 1}) {
    list->setCurrentRow(step);
    EXPECT_TRUE(processUntil([&] { return heads->GetCurrentTimestep() == step; })) << step;
  }
}

}  // namespace
