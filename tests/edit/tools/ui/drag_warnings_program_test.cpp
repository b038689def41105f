// Every select tool that warns in the middle of a drag on a locked object, in the running program: the
// warning takes the mouse and the keys from the tool's window, OK closes it, and the tool answers the
// next drag. A warning shown under the tool's grab could not be closed and the program hung.
#include <QAbstractButton>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ToolGestureFixture.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "support/LatticeMeshFile.h"

namespace {

struct DragWarningCase {
  const char* name;
  const char* extension;
  std::function<void(const std::filesystem::path&)> writeFile;
  std::function<bool()> loaded;
  std::function<void()> lock;
  int module, tool;
  double x, y, z;  // the object the drag starts on
  const char* warning;
};

void writeTin(const std::filesystem::path& file) {
  std::ofstream(file) << "TIN\nBEGT\nTNAM \"t\"\nVERT 4\n0 0 0 0\n100 0 0 0\n0 100 0 0\n50 50 0 0\nENDT\n";
}
void writeScatter(const std::filesystem::path& file) {
  std::ofstream(file) << "SCAT2D\nXYD 4 wells 1 head\n0 0 1\n100 0 2\n0 100 3\n50 50 4\n";
}
void writeBoreholes(const std::filesystem::path& file) {
  std::ofstream(file) << "BHOLE\nBEGH\nBNAM \"a\"\nCONT 2\n  0\t0\t10\t1\t1\t0\n  0\t0\t0\t2\t2\t0\nENDH\n"
                         "BEGH\nBNAM \"b\"\nCONT 2\n  50\t50\t10\t1\t1\t0\n  50\t50\t0\t2\t2\t0\nENDH\n";
}
// One tetrahedron whose apex stands over the middle of its base in plan view.
void writeTet(const std::filesystem::path& file) {
  std::ofstream(file) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 0 30 0\nND 4 10 10 10\n";
}
void lockMeshNodes(bool is2D) {
  if (!mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
}

const DragWarningCase kCases[] = {
    {"TinVertices", ".tin", writeTin, [] { return tnGetTinCount() == 1; }, [] { tnSetLockAllVertices(1); }, MK_TIN, 0x8100,
     50, 50, 0, "The vertices must be unlocked before moving them."},
    {"ScatterPoints", ".xy", writeScatter, [] { return scGetScatterSets(scGet2DScatterList()).size() == 1; },
     [] { scGetScatterLocked(SCATTER_KIND_2D) = true; }, MK_SCAT2D, 0x8600, 50, 50, 0,
     "Scatter points must be unlocked before adjusting their location."},
    {"Boreholes", ".bor", writeBoreholes, [] { return bhCountBoreholes(bhGetBoreholeList()) == 2; },
     [] { bhSetLockAllBoreholes(true); }, MK_BOREHOLE, 0x8200, 50, 50, 10,
     "Boreholes are locked.  Unlock boreholes to drag."},
    {"2DMeshNodes", ".2dm", writeLatticeMeshFile, [] { return me2DMesh().nodes.numNodes == 16; },
     [] { lockMeshNodes(true); }, MK_MESH2D, 0x8400, 10, 10, 0,
     "Nodes must be unlocked before adjusting their location."},
    {"3DMeshNodes", ".3dm", writeTet, [] { return me3DMesh().nodes.numNodes == 4; }, [] { lockMeshNodes(false); },
     MK_MESH3D, 0x8704, 10, 10, 10, "Nodes must be unlocked before adjusting their location."},
};

class DragWarningsProgramTest : public ToolGestureFixture, public ::testing::WithParamInterface<DragWarningCase> {
 protected:
  void TearDown() override {
    seUnselectAll(true);
    daDelete3DMeshData();
    ToolGestureFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Drags from the object and waits for the warning, which is answered with OK; the text shown and
  // whether the mouse and the keys were free while it was up come back.
  void dragUntilWarned(QPoint from, QString& text, bool& inputFree) {
    text.clear();
    inputFree = false;
    whenModal([&text, &inputFree](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      text = box->text();
      inputFree = !QWidget::mouseGrabber() && !QWidget::keyboardGrabber();
      QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
    });
    leftGesture(from, from + QPoint(25, 25));
    ASSERT_TRUE(processUntil([&text] { return !text.isEmpty() && !QApplication::activeModalWidget(); }));
  }

  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-drag-warnings-" + std::to_string(QCoreApplication::applicationPid()));
};

TEST_P(DragWarningsProgramTest, TheWarningTakesInputAndTheToolAnswersAgainAfterOk) {
  const DragWarningCase& c = GetParam();
  file += c.extension;
  c.writeFile(file);
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil(c.loaded));
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  c.lock();
  chooseModuleTool(c.module, c.tool);
  const QPoint from = onScreen(c.x, c.y, c.z);
  for (int drag = 1; drag <= 2; ++drag) {
    QString text;
    bool inputFree = false;
    dragUntilWarned(from, text, inputFree);
    EXPECT_EQ(text.toStdString(), c.warning) << "drag " << drag;
    EXPECT_TRUE(inputFree) << "drag " << drag << ": the warning came up under the tool's grab";
  }
  EXPECT_FALSE(QWidget::mouseGrabber());
}

INSTANTIATE_TEST_SUITE_P(LockedObjects, DragWarningsProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
