// The Transform commands in the running program: the wizard moves a TIN by a translation, a
// borehole from geographic coordinates into the project's UTM zone and a solid by a scaling;
// cancelling or going back and cancelling leaves everything where it was. Edit > Coordinate
// Transformation... moves every kind of object, and Single Point Transformation... places a point.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "app/frame/RunningProgramFixture.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "gis/coords/CoordState.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "gis/images/OpenImage.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "support/Flat2DGrid.h"
#include "support/SmallTins.h"
#include "support/SquareMesh.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Command ids, handed to command() and triggerWhenAccepted(). The two lines after the next hold
// ids of items inside the dialogs, which kitDialogItem() looks up.
constexpr int kTransformTins = 38195, kTransformBoreholes = 38197, kTransformSolids = 38199;
constexpr int kCoordinateTransformation = 37351, kSinglePointTransformation = 37803, kTransformImages = 38579;
constexpr int kLocalChoice = 2771 + 1, kTranslateX = 2778, kScale = 2772, kScaleX = 128;
constexpr int kFromTabs = 2550, kKindList = 8;

// Looks for an exact, visible label, so a hidden button with the same text is passed over. A
// missing button only records a failure and lets the test run on. Where the click opens another
// dialog, the handler for that dialog has to be registered with whenModal() beforehand.
void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text && button->isVisible()) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString() << " in " << dialog->windowTitle().toStdString();
}

// Clicks the button rather than setting its state, so the dialog's own click handling runs. The
// assertion leaves only this helper when the item is missing; the caller carries on.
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
  // Qt emits editingFinished for the user's Return or loss of focus, not for a value set by code,
  // so it is emitted by hand for whatever listens to it.
  emit edit->editingFinished();
}

class TransformProgramTest : public RunningProgramFixture {
 protected:
  // The objects live in program-wide lists and would otherwise still be there for the next test,
  // so each kind is emptied here, before the base fixture shuts down. The images are deleted
  // before the picture file that they were opened from.
  void TearDown() override {
    tnDeleteAllTins();
    bhDeleteAllBoreholes();
    soDeleteAllSolids();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete2DGridData();
    daDelete3DGridData(0);
    for (int id : imGetImageIds()) imDeleteImage(id);
    mwFreeAllDrawingObjects();
    feDeleteAllCoverages(&feCoverageList);
    // Undoes the UTM system that the borehole test writes into the global csProjectCoordSys.
    csResetCoordState();
    if (!imagePath.isEmpty()) QFile::remove(imagePath);
    RunningProgramFixture::TearDown();
  }
  // A 40 x 20 grey picture laid over [0, 40] x [0, 20]; its image id, 0 when it did not open.
  int openGreyImage() {
    // The process id in the name keeps test programs running side by side from overwriting or
    // removing each other's picture.
    imagePath = QDir::temp().filePath(QString("zelt-transform-%1.png").arg(QCoreApplication::applicationPid()));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    if (!picture.save(imagePath)) return 0;
    imSetPyramidOptions(false, false, nullptr);
    EImageRegistration placed;
    // Each point pairs a pixel with a world position: pixel (0, 0) lies at world (0, 20) and pixel
    // (40, 20) at world (40, 0). Rows count downwards while world y grows upwards, hence the
    // crossed y values. The x and y fields that the tests read back are the world half.
    placed.points[0] = {0, 0, 0, 20}, placed.points[1] = {40, 20, 40, 0}, placed.pointMode = 1;
    std::string file = imagePath.toStdString();
    int id = 0;
    return imOpenImage(file, &id, &placed, true) ? id : 0;
  }
  QString imagePath;
  // Answers step 1 with the choice, then lets step2 act on the second dialog.
  void runWizard(int commandId, bool localChoice, std::function<void(QWidget*)> step2) {
    bool done = false;
    whenModal([&](QWidget* first) {
      EXPECT_EQ(first->windowTitle(), "Coordinate Transformation - Step 1");
      // Without the local choice, step 1 is passed with whatever it has selected on opening.
      if (localChoice) check(first, kLocalChoice);
      whenModal([&](QWidget* second) {
        EXPECT_EQ(second->windowTitle(), "Coordinate Transformation - Step 2");
        step2(second);
        done = true;
      });
      clickButton(first, "Next >");
    });
    // The objects must be set up before the wizard is run, since the command has to be enabled by
    // then.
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
  // The last vertex starts at x = 0, so it reads 0 + 100 = 100 once moved. The head is checked
  // afterwards, and its y shows that the fields left alone shift nothing.
  EXPECT_TRUE(processUntil([tin] { return tin->vertices.tail->x == 100.0; }));
  EXPECT_EQ(tin->vertices.head->x, 100.0);
  EXPECT_EQ(tin->vertices.head->y, 0.0);
}

TEST_F(TransformProgramTest, ABoreholeInGeographicCoordinatesMovesIntoTheProjectsUtmZone) {
  start({"zelt"});
  csProjectCoordSys.horizDatum = CS_UTM;
  csProjectCoordSys.horizUnits = CS_METERS;
  // The index counts from zero, so 14 is UTM zone 15, whose central meridian is 93 degrees west. A
  // point at longitude -93 therefore gets exactly the false easting of 500000 m, which gives the
  // test an expected value without a projection of its own.
  csProjectCoordSys.setUtmZoneIndex(14);
  boreholerec* hole = nullptr;
  bhNewBorehole(bhGetBoreholeList(), hole, false, nullptr, nullptr, false);
  // Two contacts at longitude -93, latitude 45, with z 10 and 0. The end points are set after both
  // exist, and hole->top is later expected at z = 10.
  bhAddContact(hole, -93, 45, 10, 1, 1, 0);
  bhAddContact(hole, -93, 45, 0, 1, 1, 0);
  bhSetEndPoints(hole);
  hole->flags |= BH_SELECTED;

  runWizard(kTransformBoreholes, false, [](QWidget* systems) {
    auto* kinds = qobject_cast<QComboBox*>(kitDialogItem(kitDialogItem(systems, kFromTabs), kKindList));
    ASSERT_NE(kinds, nullptr);
    ASSERT_TRUE(kinds->isEnabled()) << "the borehole's own system is the one to edit";
    kinds->setCurrentIndex(CS_GEOGRAPHIC);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand after the index is set.
    emit kinds->activated(CS_GEOGRAPHIC);
    clickButton(systems, "Finish");
  });
  EXPECT_TRUE(processUntil([hole] { return std::abs(hole->top.x - 500000.0) < 1e-3; })) << hole->top.x;
  EXPECT_NEAR(hole->contacts->below->x, 500000.0, 1e-3);
  // Latitude 45 lies about 4.98 million metres north of the equator, so a rough lower bound is
  // enough to tell a northing from an unconverted 45.
  EXPECT_GT(hole->top.y, 4.9e6);
  EXPECT_EQ(hole->top.z, 10.0);
  EXPECT_EQ(csProjectCoordSys.horizDatum, CS_UTM) << "the project keeps its system";
}

TEST_F(TransformProgramTest, AScalingStretchesTheSelectedSolid) {
  start({"zelt"});
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  trilistrec* list = soInitTriList();
  // A corner at the origin and one point at distance 1 along each axis, so the maximum is 1 in x,
  // y and z before scaling. numPoints is kept by hand and must match the four points.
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
  // Only the x factor is typed: (1, 0, 0) goes to (3, 0, 0), while the maximum in y stays 1.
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

  // The flag is used for both rounds and must be cleared, or the second wait would end at once.
  done = false;
  whenModal([&](QWidget* first) {
    whenModal([&](QWidget* second) {
      // A real translation is entered before going back, so a wizard that applied it despite the
      // cancel would show up as x = 100 in the tail vertex.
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
  // done is set inside the last handler, while dialogs may still be closing; the values are read
  // only after no modal window is left.
  processUntil([] { return QApplication::activeModalWidget() == nullptr; });
  EXPECT_EQ(tin->vertices.tail->x, 0.0);
  EXPECT_EQ(csProjectCoordSys.horizDatum, before.horizDatum);
}

TEST_F(TransformProgramTest, CoordinateTransformationMovesEveryKindOfObject) {
  start({"zelt"});
  tinrec* tin = makeSmallTin("t", {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{1, 2, 3}});
  makeSquare2DMesh(0, 10);
  // The 3D mesh needs no elements here: a single node at (4, 4) is enough to see it move to x =
  // 104.
  noderec* node3D = noNewListNode(&me3DMesh().nodes, true, true);
  node3D->id = 1, node3D->x = 4, node3D->y = 4;
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 2));
  DrawingObject& label = mwAddDrawingObject(kDrawingText);
  label.anchor = {3, 4, 0};
  ASSERT_NE(gdCreateGridFrame(), nullptr);
  // Copied by value, because the frame's own origin is what the command changes.
  const Point3d frameOrigin = gdGetGridFrame()->origin;

  const int imageId = openGreyImage();
  ASSERT_NE(imageId, 0);

  QStringList texts;
  QObject statusWatch;  // ends the connection with the test, before the list it fills
  // Every status text is collected, since a later message replaces an earlier one in the bar and
  // the closing text could be missed by reading it once.
  QObject::connect(app->frame()->statusBar(), &QStatusBar::messageChanged, &statusWatch,
                   [&texts](const QString& text) { texts << text; });
  runWizard(kCoordinateTransformation, true, [](QWidget* local) {
    type(local, kTranslateX, 100);
    clickButton(local, "Finish");
  });
  // Only the label is waited for, 3 + 100 = 103; the other objects are then read without waiting.
  // This relies on drawing objects being converted last, as the closing status text below
  // suggests.
  EXPECT_TRUE(processUntil([&] { return label.anchor.x == 103.0; })) << label.anchor.x;
  EXPECT_EQ(tin->vertices.head->x, 100.0);
  EXPECT_EQ(me2DMesh().nodes.first->x, 100.0);
  EXPECT_EQ(node3D->x, 104.0);
  EXPECT_EQ(ge2DGrid().originX, 100.0);
  EXPECT_EQ(ge3DGrid().originX, 100.0);
  EXPECT_NEAR(gdGetGridFrame()->origin.x, frameOrigin.x + 100.0, 1e-9);
  EXPECT_EQ(gdGetGridFrame()->origin.y, frameOrigin.y);
  EXPECT_EQ(imFindImage(imageId)->registration.points[0].x, 100.0);
  EXPECT_EQ(imFindImage(imageId)->registration.points[1].x, 140.0);
  bool finished = false;
  for (const QString& text : texts)
    finished = finished || text.startsWith("Drawing objects converted.  Coordinate conversion complete.");
  EXPECT_TRUE(finished) << texts.join(" | ").toStdString();
}

// A hidden image is still data to convert: the every-object extents take it, framing does not.
TEST_F(TransformProgramTest, HiddenImagesCountOnlyInTheEveryObjectExtents) {
  start({"zelt"});
  const int imageId = openGreyImage();
  ASSERT_NE(imageId, 0);
  imSetImageVisible(false, imageId);
  struct Case {
    int options;
    bool empty;
  };
  for (const Case c : {Case{0, true}, Case{kExtentsEveryObject, false}}) {
    // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
    // fails in both cases.
    bool empty = !c.empty;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    EXPECT_EQ(empty, c.empty) << c.options;
  }
  double minX = 0, maxX = 0, minY = 0, maxY = 0, dataMaxX = 0;
  ASSERT_TRUE(imGetImageBounds(minX, maxX, minY, maxY, imageId));
  // The hidden image is the only object the test adds, so the largest x of the data must equal the
  // image's own bound. Null is passed for the five values not wanted.
  GetDataExtents(nullptr, nullptr, nullptr, &dataMaxX, nullptr, nullptr);
  EXPECT_EQ(dataMaxX, maxX);
}

TEST_F(TransformProgramTest, ImageTransformMovesTheImagesRegistration) {
  start({"zelt"});
  const int imageId = openGreyImage();
  ASSERT_NE(imageId, 0);
  runWizard(kTransformImages, true, [](QWidget* local) {
    type(local, kTranslateX, 100);
    clickButton(local, "Finish");
  });
  // Both registration points shift by the same amount, 0 to 100 and 40 to 140, so the picture
  // keeps its width.
  EXPECT_TRUE(processUntil([imageId] { return imFindImage(imageId)->registration.points[0].x == 100.0; }));
  EXPECT_EQ(imFindImage(imageId)->registration.points[1].x, 140.0);
  EXPECT_EQ(imFindImage(imageId)->registration.points[1].y, 0.0);
}

TEST_F(TransformProgramTest, ASinglePointWithoutACoverageGoesIntoTheDefaultCoverage) {
  start({"zelt"});
  // Starts from an empty list, so the head found after the dialog can only be the coverage made by
  // the command.
  feDeleteAllCoverages(&feCoverageList);
  constexpr int kX = 127, kY = 131, kConvert = 3, kCreate = 85;
  bool done = false;
  whenModal([&](QWidget* dialog) {
    type(dialog, kX, 12);
    type(dialog, kY, 34);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kConvert))->click();
    check(dialog, kCreate);
    clickButton(dialog, "OK");
    done = true;
  });
  triggerWhenAccepted(kSinglePointTransformation);
  ASSERT_TRUE(processUntil([&done] { return done; }));
  // The handler finishing does not mean that the point is stored yet, so the coverage is waited
  // for separately.
  ASSERT_TRUE(processUntil([] { return feCoverageList.head != nullptr; }));
  const coveragerec* coverage = feCoverageList.head;
  EXPECT_EQ(coverage->name, "default coverage");
  EXPECT_EQ(feGetActiveCoverage(), coverage);
  ASSERT_NE(coverage->points.head, nullptr);
  EXPECT_EQ(coverage->points.head->x, 12.0);
  EXPECT_EQ(coverage->points.head->y, 34.0);
}

// A point placed by the command is project data: quitting afterwards must ask to save it. A point
// only converted, not placed, changes nothing.
TEST_F(TransformProgramTest, ASinglePointPlacedMarksTheProjectModified) {
  start({"zelt"});
  constexpr int kX = 127, kY = 131, kConvert = 3, kCreate = 85;
  const struct {
    bool place;
    bool modified;
  } cases[]{{true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place ? "placed" : "only converted");
    feDeleteAllCoverages(&feCoverageList);
    // Cleared after the coverages are deleted, so that any flag raised by the deletion is gone too
    // and only the command can set one.
    setProjectModifiedFlags(PM_ALL, 0);
    bool done = false;
    whenModal([&](QWidget* dialog) {
      type(dialog, kX, 5);
      type(dialog, kY, 6);
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kConvert))->click();
      if (c.place) check(dialog, kCreate);
      clickButton(dialog, "OK");
      done = true;
    });
    triggerWhenAccepted(kSinglePointTransformation);
    ASSERT_TRUE(processUntil([&done] { return done; }));
    // Only a placed point leaves something to wait for; the converted-only case goes straight to
    // the flags.
    if (c.place) {
      ASSERT_TRUE(processUntil([] { return feCoverageList.head && feCoverageList.head->points.head; }));
    }
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified);
  }
}

}  // namespace
