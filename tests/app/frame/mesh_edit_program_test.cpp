// The 2D mesh's editing commands in the running program on a 2 x 2 mesh of quadrilaterals: Split
// Quadrilaterals asks about the whole mesh and Merge Triangles brings the quadrilaterals back,
// Convert Elements makes them quadratic, and Renumber refuses without a node string and numbers from
// one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/mesh/ui/CDlgElementAtts.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/prefs/Preferences.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditDrawing.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kProperties = 37349, kDelete = 37355, kIdText = 2328, kMaterialList = 1015;
constexpr int kRenumber = 37887, kMergeTriangles = 37889, kSplitQuadrilaterals = 37890, kConvertElements = 37891;

int countElementsOf(int numNodes) {
  int count = 0;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) count += e->numNodes == numNodes;
  return count;
}

class MeshEditProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ofstream out(path);
    out << "MESH2D\n";
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const int n = 3 * j + i + 1;
        out << "E4Q " << 2 * j + i + 1 << ' ' << n << ' ' << n + 1 << ' ' << n + 4 << ' ' << n + 3 << " 1\n";
      }
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) out << "ND " << 3 * j + i + 1 << ' ' << 10 * i << ' ' << 10 * j << " 0\n";
    out.close();
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 4; }));
    tnSetCurrentModule(MK_MESH2D);
  }
  void TearDown() override {
    meClear2DNodeStrings();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(path);
  }

  // Triggers the command once it is enabled and answers the dialogs it brings up: each message box
  // OK, its text kept; any other dialog accepted, its title kept.
  void run(int id, int dialogs) {
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    }));
    if (dialogs > 0) answerModals(dialogs);
    triggerWhenAccepted(id);
  }
  void answerModals(int count) {
    whenModal([this, count](QWidget* dialog) {
      if (count > 1) answerModals(count - 1);
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        asked.push_back(box->text());
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == "OK") b->click();
      } else if (auto* other = qobject_cast<QDialog*>(dialog)) {
        asked.push_back(other->windowTitle());
        QMetaObject::invokeMethod(other, "accept", Qt::QueuedConnection);
      }
    });
  }

  std::vector<QString> asked;
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-mesh-edit-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_F(MeshEditProgramTest, SplitAsksAboutTheWholeMeshAndMergeBringsTheQuadrilateralsBack) {
  run(kSplitQuadrilaterals, 1);
  ASSERT_TRUE(processUntil([] { return countElementsOf(3) == 8; })) << me2DMesh().elements.count;
  EXPECT_EQ(asked.front(), "No elements are selected.  Do you want to split the entire mesh?");

  asked.clear();
  run(kMergeTriangles, 2);
  ASSERT_TRUE(processUntil([] { return countElementsOf(4) == 4; })) << me2DMesh().elements.count;
  EXPECT_EQ(asked, (std::vector<QString>{"No elements are selected.  Do you want to merge the entire mesh?",
                                         "Interior Angle"}));
  EXPECT_EQ(me2DMesh().elements.count, 4);
  EXPECT_GT(me2DMesh().nodes.scalarDataSets.count(), 0) << "the elevation is rebuilt";
}

TEST_F(MeshEditProgramTest, ConvertMakesQuadraticElementsAndRenumberNumbersFromTheString) {
  run(kConvertElements, 0);
  ASSERT_TRUE(processUntil([] { return countElementsOf(8) == 4; }));
  EXPECT_EQ(me2DMesh().nodes.numNodes, 9 + 12);

  run(kRenumber, 1);
  ASSERT_TRUE(processUntil([this] { return !asked.empty(); }));
  EXPECT_EQ(asked.front(), "You must select a string first.");

  // The corner node at (20, 20) and the one below it.
  noderec* corner = nullptr;
  noderec* below = nullptr;
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    if (n->x == 20 && n->y == 20) corner = n;
    if (n->x == 20 && n->y == 10) below = n;
  }
  ASSERT_TRUE(corner && below);
  meGet2DNodeStrings() = {{corner, below}};
  asked.clear();
  run(kRenumber, 0);
  ASSERT_TRUE(processUntil([corner] { return corner->id == 1; })) << corner->id;
  EXPECT_EQ(me2DMesh().nodes.first.get(), corner);
  EXPECT_TRUE(meGet2DNodeStrings().empty());
  EXPECT_TRUE(asked.empty()) << "the elevation alone is no reason to ask";
}

// The immediate drawing of an edit on the window over its scene: erasing the elements around the
// centre node paints their area in the background colour, drawing them as new brings them back.
TEST_F(MeshEditProgramTest, ElementsAroundANodeAreErasedAndDrawnStraightOnTheWindow) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.width() > 100; }));
  const unsigned char filled = mdGet2DMeshDispOpts().elementMaterials.IsOn();
  mdGet2DMeshDispOpts().elementMaterials.SetOn(1);
  mdSet2DMeshDispAttsChanged(true);
  graphics.redrawNow();
  const QImage scene = settledPicture();
  noderec* centre = nullptr;
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (n->x == 10 && n->y == 10) centre = n;
  ASSERT_TRUE(centre);
  double x = 0, y = 0;
  maWorldToScreen({5, 5, 0}, &x, &y);
  const QPoint inside(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  drColor background{};
  graphics.runCurrent([&] { drGetBackgroundColor(&background); });
  const QRgb backgroundRgb = qRgb(background.red, background.green, background.blue) & 0xFFFFFF;
  ASSERT_NE(scene.pixel(inside) & 0xFFFFFF, backgroundRgb) << "the material fills the element";

  graphics.runCurrent([&] { meiEraseRingElements(*centre); });
  EXPECT_EQ(graphics.grabPicture().pixel(inside) & 0xFFFFFF, backgroundRgb);
  graphics.runCurrent([&] {
    for (const elementlinkrec* use = centre->elementUses; use; use = use->next) meiDrawNewElement(*use->element);
  });
  EXPECT_EQ(graphics.grabPicture().pixel(inside), scene.pixel(inside));
  mdGet2DMeshDispOpts().elementMaterials.SetOn(filled);
}

// Delete with "Retriangulate voids when deleting": the centre node's four quadrilaterals give way to
// triangles over the square, drawn at once and then with the rest of the mesh; then an element goes.
TEST_F(MeshEditProgramTest, DeletingTheCentreNodeRefillsItsHoleAndDeletingAnElementKeepsItsNodes) {
  const bool retriangulate = prefsrec().mesh2d.retriangulateWhenDeleting;
  prefsrec().mesh2d.retriangulateWhenDeleting = true;
  tnSetCurrentTool(kToolSelect2DMeshNodes);  // before selecting: a change of tool clears the selections
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (n->x == 10 && n->y == 10) n->flags |= NODE_SELECTED;
  run(kDelete, 0);
  ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 8; }));
  EXPECT_EQ(countElementsOf(4), 0);
  EXPECT_EQ(countElementsOf(3), 6) << "the ring of eight nodes, four of them on the square's sides";
  prefsrec().mesh2d.retriangulateWhenDeleting = retriangulate;

  // Deleting a selected element keeps its nodes; the ones around it are drawn again.
  tnSetCurrentTool(kToolSelect2DMeshElements);
  me2DMesh().elements.head->flags |= ELEMENT_SELECTED;
  run(kDelete, 0);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 5; }));
  EXPECT_EQ(me2DMesh().nodes.numNodes, 8);
}

// Properties... with three elements selected under "Select Elements": the dialog names the first
// element with a trailing blank; Cancel changes nothing and OK gives all three the chosen material.
TEST_F(MeshEditProgramTest, ElementPropertiesGiveTheSelectedElementsTheChosenMaterial) {
  mlEnsureMaterial(5);
  tnSetCurrentTool(kToolSelect2DMeshElements);  // before selecting: a change of tool clears the selections
  std::vector<elementrec*> chosen;
  for (elementrec* e = me2DMesh().elements.head; e && chosen.size() < 3; e = e->next) {
    e->flags |= ELEMENT_SELECTED;
    chosen.push_back(e);
  }
  const std::string firstId = std::to_string(chosen.front()->id) + " ";

  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(kProperties)->isEnabled();
    }));
    QString shownId, title;
    whenModal([&](QWidget* dialog) {
      title = dialog->windowTitle();
      if (auto* id = qobject_cast<QLabel*>(kitDialogItem(dialog, kIdText))) shownId = id->text();
      auto* materials = qobject_cast<QComboBox*>(kitDialogItem(dialog, kMaterialList));
      if (materials) materials->setCurrentIndex(mlGetMaterialIndex(5));
      QMetaObject::invokeMethod(dialog, ok ? "accept" : "reject", Qt::QueuedConnection);
    });
    triggerWhenAccepted(kProperties);
    ASSERT_TRUE(processUntil([&] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(title, "2D Mesh Element Attributes");
    EXPECT_EQ(shownId.toStdString(), firstId);
    for (const elementrec* e : chosen) EXPECT_EQ(e->material == 5, ok);
  }
  for (const elementrec* e : chosen) EXPECT_FALSE(e->flags & ELEMENT_SELECTED);
}

}  // namespace
