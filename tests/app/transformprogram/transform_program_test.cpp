// The Transform commands in the running program: the wizard moves a TIN by a translation, a
// borehole from geographic coordinates into the project's UTM zone and a solid by a scaling;
// cancelling or going back and cancelling leaves everything where it was.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frame/RunningProgramFixture.h"
#include "core/geometry/TriList.h"
#include "geom/borehole/Borehole.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "gis/coords/CoordState.h"
#include "support/SmallTins.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kTransformTins = 38195, kTransformBoreholes = 38197, kTransformSolids = 38199;
constexpr int kLocalChoice = 2771 + 1, kTranslateX = 2778, kScale = 2772, kScaleX = 128;
constexpr int kFromTabs = 2550, kKindList = 8;

void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text && button->isVisible()) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString() << " in " << dialog->windowTitle().toStdString();
}

void check(QWidget* dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  ASSERT_NE(button, nullptr) << id;
  button->click();
}

// A value typed into a number field and the field left.
void type(QWidget* dialog, int id, double value) {
  auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(dialog, id));
  ASSERT_NE(edit, nullptr) << id;
  edit->SetDouble(value, -1);
  emit edit->editingFinished();
}

class TransformProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    tnDeleteAllTins();
    bhDeleteAllBoreholes();
    soDeleteAllSolids();
    csResetCoordState();
    RunningProgramFixture::TearDown();
  }
  // Answers step 1 with the choice, then lets step2 act on the second dialog.
  void runWizard(int commandId, bool localChoice, std::function<void(QWidget*)> step2) {
    bool done = false;
    whenModal([&](QWidget* first) {
      EXPECT_EQ(first->windowTitle(), "Coordinate Transformation - Step 1");
      if (localChoice) check(first, kLocalChoice);
      whenModal([&](QWidget* second) {
        EXPECT_EQ(second->windowTitle(), "Coordinate Transformation - Step 2");
        step2(second);
        done = true;
      });
      clickButton(first, "Next >");
    });
    ASSERT_TRUE(command(commandId)->isEnabled());
    triggerWhenAccepted(commandId);
    EXPECT_TRUE(processUntil([&done] { return done; }));
  }
};

TEST_F(TransformProgramTest, ATranslationMovesTheActiveTin) {
  start({"zelt"});
  tinrec* tin = makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  runWizard(kTransformTins, true, [](QWidget* local) {
    type(local, kTranslateX, 100);
    clickButton(local, "Finish");
  });
  EXPECT_TRUE(processUntil([tin] { return tin->vertices.tail->x == 100.0; }));
  EXPECT_EQ(tin->vertices.head->x, 100.0);
  EXPECT_EQ(tin->vertices.head->y, 0.0);
}

TEST_F(TransformProgramTest, ABoreholeInGeographicCoordinatesMovesIntoTheProjectsUtmZone) {
  start({"zelt"});
  csProjectCoordSys.horizDatum = CS_UTM;
  csProjectCoordSys.horizUnits = CS_METERS;
  csProjectCoordSys.setUtmZoneIndex(14);
  boreholerec* hole = nullptr;
  bhNewBorehole(bhGetBoreholeList(), hole, false, nullptr, nullptr, false);
  bhAddContact(hole, -93, 45, 10, 1, 1, 0);
  bhAddContact(hole, -93, 45, 0, 1, 1, 0);
  bhSetEndPoints(hole);
  hole->flags |= BH_SELECTED;

  runWizard(kTransformBoreholes, false, [](QWidget* systems) {
    auto* kinds = qobject_cast<QComboBox*>(kitDialogItem(kitDialogItem(systems, kFromTabs), kKindList));
    ASSERT_NE(kinds, nullptr);
    ASSERT_TRUE(kinds->isEnabled()) << "the borehole's own system is the one to edit";
    kinds->setCurrentIndex(CS_GEOGRAPHIC);
    emit kinds->activated(CS_GEOGRAPHIC);
    clickButton(systems, "Finish");
  });
  EXPECT_TRUE(processUntil([hole] { return std::abs(hole->top.x - 500000.0) < 1e-3; })) << hole->top.x;
  EXPECT_NEAR(hole->contacts->below->x, 500000.0, 1e-3);
  EXPECT_GT(hole->top.y, 4.9e6);
  EXPECT_EQ(hole->top.z, 10.0);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_UTM) << "the project keeps its system";
}

TEST_F(TransformProgramTest, AScalingStretchesTheSelectedSolid) {
  start({"zelt"});
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  trilistrec* list = soInitTriList();
  list->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  list->numPoints = 4;
  soSetSolidTriList(solid, list);
  soUpdateSolidMeasures(solid);
  seInsertSolidIntoSelectedSolids(solid, false);

  runWizard(kTransformSolids, true, [](QWidget* local) {
    check(local, kScale);
    type(local, kScaleX, 3);
    clickButton(local, "Finish");
  });
  EXPECT_TRUE(processUntil([solid] { return soGetSolidMax(solid).x == 3.0; })) << soGetSolidMax(solid).x;
  EXPECT_EQ(soGetSolidMax(solid).y, 1.0);
}

TEST_F(TransformProgramTest, CancelOrBackThenCancelChangesNothing) {
  start({"zelt"});
  tinrec* tin = makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  const ECoordinateSystem before = csProjectCoordSys;

  bool done = false;
  whenModal([&](QWidget* first) {
    clickButton(first, "Cancel");
    done = true;
  });
  triggerWhenAccepted(kTransformTins);
  ASSERT_TRUE(processUntil([&done] { return done; }));

  done = false;
  whenModal([&](QWidget* first) {
    whenModal([&](QWidget* second) {
      type(second, kTranslateX, 100);
      whenModal([&](QWidget* again) {
        EXPECT_TRUE(dynamic_cast<QRadioButton*>(kitDialogItem(again, kLocalChoice))->isChecked())
            << "step 1 shows the previous choice";
        clickButton(again, "Cancel");
        done = true;
      });
      clickButton(second, "< Back");
    });
    check(first, kLocalChoice);
    clickButton(first, "Next >");
  });
  triggerWhenAccepted(kTransformTins);
  ASSERT_TRUE(processUntil([&done] { return done; }));
  processUntil([] { return QApplication::activeModalWidget() == nullptr; });
  EXPECT_EQ(tin->vertices.tail->x, 0.0);
  EXPECT_EQ(csProjectCoordSys.horizDatum, before.horizDatum);
}

}  // namespace
