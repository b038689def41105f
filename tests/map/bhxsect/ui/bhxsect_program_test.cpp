// The borehole cross sections in the running program: Auto-Create Blank Cross Sections... joins
// neighbouring boreholes, Auto-Fill Blank Cross Sections... fills them with material faces, and the
// Cross Section Editor opens on the one selected section (and refuses two).
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "app/frame/RunningProgramFixture.h"
#include "base/text/GuidText.h"
#include "data/materials/MaterialZones.h"
#include "geom/borehole/Borehole.h"
#include "io/project/ProjectWriter.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/ui/CDlgBHXSect.h"
#include "map/features/FeatureRecords.h"
#include "core/geometry/TriList.h"
#include "support/SquareMesh.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kEditor = 37297, kAutoCreate = 38512, kAutoFill = 38514;

class BoreholeXSectProgramTest : public RunningProgramFixture {
 protected:
  static boreholerec* hole(const char* name, double x, double y) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
    b->SetName(name, false);
    bhAddContact(b, x, y, 100, 1, 1, 1);
    bhAddContact(b, x, y, 50, 2, 2, 2);
    bhAddContact(b, x, y, 0, 3, 3, 3);
    bhSetEndPoints(b);
    return b;
  }
  static bool allFilled() {
    const bhxsectlist& list = bxGetXSectList();
    return !list.empty() && std::all_of(list.begin(), list.end(), [](const bhxsectrec& r) {
             return r.panel->polygons.count > 1 && r.facesValid && r.zones;
           });
  }
  // Runs the command while the next modal dialog gets the action.
  void runWithDialog(int command, std::function<void(QWidget*)> action) {
    bool done = false;
    whenModal([&done, action](QWidget* dialog) {
      action(dialog);
      done = true;
    });
    runInModule(MODULE_BOREHOLE, command);
    ASSERT_TRUE(processUntil([&done] { return done && !QApplication::activeModalWidget(); }));
  }
};

TEST_F(BoreholeXSectProgramTest, AutoCreateFillAndEditTheSections) {
  startAndShowGraphics();
  prefsrec().boreholes.xsectVertexSpacing = 1;
  boreholerec* a = hole("A", 0, 0);
  hole("B", 250, 0);
  hole("C", 125, 200);
  runInModule(MODULE_BOREHOLE, kAutoCreate);
  ASSERT_TRUE(processUntil([] { return bxGetXSectList().size() == 3; }));
  for (const bhxsectrec& r : bxGetXSectList()) EXPECT_NE(r.treeItem, nullptr);

  runWithDialog(kAutoFill, [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
  // The faces are built by the next display pass.
  ASSERT_TRUE(processUntil(allFilled));
  const bhxsectrec& first = bxGetXSectList().front();
  const std::string faces = "bhxsec_" + utGuidToText(first.guid) + "_faces";
  EXPECT_TRUE(processUntil([&] { return displayListShown(faces.c_str()); }));

  // Two selected sections are refused; one opens, at its plan length.
  bxSelectAllXSects();
  QString refusal;
  runWithDialog(kEditor, [&refusal](QWidget* box) {
    refusal = static_cast<QMessageBox*>(box)->text();
    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
  });
  EXPECT_EQ(refusal, "You can only select one cross section to enter Cross Section Editor.");
  bxClearSelectedXSects();
  bhxsectrec* ab = nullptr;
  for (bhxsectrec& r : bxGetXSectList())
    if (r.leftHole == a || r.rightHole == a) ab = ab ? ab : &r;
  ASSERT_NE(ab, nullptr);
  bxInsertXSectIntoSelected(ab, false);
  QString title;
  double length = 0.0;
  runWithDialog(kEditor, [&](QWidget* dialog) {
    title = dialog->windowTitle();
    length = static_cast<CDlgBHXSect*>(dialog)->WorkingCopy().hScale;
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  EXPECT_EQ(title, "Cross Section Editor");
  EXPECT_DOUBLE_EQ(length, bxPlanLength(*ab));
  EXPECT_DOUBLE_EQ(ab->hScale, 1.0);
}

// The faces of a filled section come from the 2D mesh generator: they cover each material's band of
// the 250 x 100 panel exactly, and the user's 2D mesh, set aside meanwhile, comes back as it was.
TEST_F(BoreholeXSectProgramTest, TheFacesAreMeshedWhileTheUsers2DMeshStaysAsItWas) {
  startAndShowGraphics();
  prefsrec().boreholes.xsectVertexSpacing = 1;
  makeSquare2DMesh(0, 10);
  const boreholerec* a = hole("A", 0, 0);
  const boreholerec* b = hole("B", 250, 0);
  hole("C", 125, 200);
  runInModule(MODULE_BOREHOLE, kAutoCreate);
  ASSERT_TRUE(processUntil([] { return bxGetXSectList().size() == 3; }));
  runWithDialog(kAutoFill, [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
  ASSERT_TRUE(processUntil(allFilled));
  const auto ab = std::find_if(bxGetXSectList().begin(), bxGetXSectList().end(), [&](const bhxsectrec& r) {
    return (r.leftHole == a && r.rightHole == b) || (r.leftHole == b && r.rightHole == a);
  });
  ASSERT_NE(ab, bxGetXSectList().end());
  std::map<int, double> areas;
  for (const materialzone* z = ab->zones.get(); z; z = z->next.get())
    for (const trianglerec& t : z->trilist->triangles) {
      const Point3d& a = z->trilist->points[t.corner[0]];
      const Point3d& b = z->trilist->points[t.corner[1]];
      const Point3d& c = z->trilist->points[t.corner[2]];
      EXPECT_DOUBLE_EQ(a.y + b.y + c.y, 0.0) << "on the section's plane";
      areas[z->id] += std::fabs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2.0;
    }
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_NEAR(areas[1], 250.0 * 50.0, 1e-6);
  EXPECT_NEAR(areas[2], 250.0 * 50.0, 1e-6);
  const meshrec& mesh = me2DMesh();
  EXPECT_EQ(mesh.nodes.numNodes, 4);
  EXPECT_EQ(mesh.elements.count, 2);
  EXPECT_EQ(mesh.nodes.first->x, 0.0);
  EXPECT_EQ(mesh.nodes.last->y, 10.0);
  me2DMesh().Reset();
}

// The filled sections are saved with the project, their faces as they were built, and come back
// with them when the project is opened again.
TEST_F(BoreholeXSectProgramTest, FilledSectionsAreSavedWithTheProjectAndComeBack) {
  startAndShowGraphics();
  prefsrec().boreholes.xsectVertexSpacing = 1;
  hole("A", 0, 0);
  hole("B", 250, 0);
  hole("C", 125, 200);
  runInModule(MODULE_BOREHOLE, kAutoCreate);
  ASSERT_TRUE(processUntil([] { return bxGetXSectList().size() == 3; }));
  runWithDialog(kAutoFill, [](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
  ASSERT_TRUE(processUntil(allFilled));
  // The triangle count of each material's panel, by section.
  const auto panels = [] {
    std::map<std::string, std::map<int, std::size_t>> triangles;
    for (const bhxsectrec& r : bxGetXSectList())
      for (const materialzone* z = r.zones.get(); z; z = z->next.get())
        triangles[utGuidToText(r.guid)][z->id] = z->trilist ? z->trilist->triangles.size() : 0;
    return triangles;
  };
  const auto built = panels();
  ASSERT_EQ(built.size(), 3u);

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelt-bhxsect-" + std::to_string(::getpid()) + ".kvj");
  // A save that fails says so in a message box: it is closed and its text kept for the failure.
  QString failure;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&failure] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      failure = box->text();
      box->reject();
    }
  });
  closer.start();
  const bool saved = daiWriteHdf5Project(file.string(), -1, PW_PROJECT);
  closer.stop();
  ASSERT_TRUE(saved) << failure.toStdString();
  stop();
  bxResetXSects();
  bhDeleteAllBoreholes();
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return bxGetXSectList().size() == 3; }));
  for (const bhxsectrec& r : bxGetXSectList()) EXPECT_EQ(r.facesValid, 1) << r.name;
  EXPECT_EQ(panels(), built);
  std::filesystem::remove(file);
}

}  // namespace
