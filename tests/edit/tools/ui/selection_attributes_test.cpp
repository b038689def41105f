// Properties... of the selection under the tools whose rows the modules install: the warnings when
// nothing fits, the material of two 3D mesh zones set through the dialog, and the 3D grid's cells
// of a simulation material set, which cannot be altered.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "app/borehole/BoreholeCreation.h"
#include "app/borehole/ui/BoreholeAttributes.h"
#include "app/grid/ui/GridEditCommands.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ui/MaterialZoneAttributes.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the properties command gnEditSelectionAttributes on real global records: the material list,
// the boreholes, the 3D mesh and the 3D grid. The usual path is to set a current tool, fill the
// selection that tool reads, run the command, then check its return value, the changed records and
// the messages caught by ui. Where a dialog opens, a handler given to whenModal beforehand fills
// it in and closes it. The inserted-contact test reaches its dialog through a click in the view
// instead. Handlers are installed once per suite, while the data is reset around each test.
class SelectionAttributesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ensureApplication();
    edInstallMaterialZoneAttributes();
    bhInstallBoreholeAttributes();
    fdiInstallGridEditCommands();
  }
  void SetUp() override {
    ptResetTree();
    // The mesh zones below use materials 1 and 2, and the dialog looks up 3, so all three must
    // exist before a test starts.
    for (int id : {1, 2, 3}) mlEnsureMaterial(id);
  }
  // Boreholes are not named here; the tests that make them call bhDeleteAllBoreholes at their end.
  void TearDown() override {
    tnSetCurrentTool(0);
    me3DMesh().FreeNodesAndElements();
    daDelete3DGridData(0);
    ptResetTree();
  }
  // Two elements of the 3D mesh, of materials 1 and 2, each in its zone.
  static elementrec* addElement(int material) {
    meshrec& mesh = me3DMesh();
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, 3, -1);
    for (int k = 0; k < 3; ++k) e->nodes[k] = noNewListNode(&mesh.nodes, true, true);
    // Comes after the loop because it is given only the element and needs its three nodes already
    // filled in.
    noAddElementToNodes(e);
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
    return e;
  }
  // Taking the texts also empties the recorder, which lets the loops below compare each pass with
  // its own messages alone.
  std::vector<std::string> warnings() { return ui.takeMessageTexts(); }
  RecordingUserInterface ui;
};

TEST_F(SelectionAttributesTest, ToolsWithNothingSelectedSayWhatToSelect) {
  const struct {
    int tool;
    const char* warning;
  } cases[] = {
      {kToolSelectBoreholes, "You must first select a borehole(s) in order to change its attributes."},
      {kToolSelectSegments, "You must first select a borehole region in order to change its attributes."},
      {kToolSelectContacts, "You must first select a borehole contact in order to change its attributes."},
      {kToolSelect3DMeshMaterialZones, "You must first select a material zone in order to change its attributes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    tnSetCurrentTool(c.tool);
    EXPECT_TRUE(seHasSelectionProperties()) << "Properties is offered, to say why not";
    EXPECT_FALSE(gnEditSelectionAttributes(false));
    EXPECT_EQ(warnings(), std::vector<std::string>{c.warning});
  }
  // Kept out of the table because this tool returns false with no message at all.
  tnSetCurrentTool(kToolCreateContact);
  EXPECT_FALSE(gnEditSelectionAttributes(false)) << "Create Contact without regions: nothing";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SelectionAttributesTest, AnInsertedContactOpensItsSegmentsDialogAndCancelTakesItOutAgain) {
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  // The contacts lie at z 10 and z 0, so a click at z 5 falls in the region between them.
  bhAddContact(borehole, 0, 0, 10, 2, 2, 0);
  bhAddContact(borehole, 0, 0, 0, 3, 3, 0);
  bhSetEndPoints(borehole);
  maResetViewRecord();
  maSetScreenTransform(1.0, -1.0, 0.0, 0.0);
  maSetViewAngles(0, 0);
  double x, y;
  // The click is projected from world (0, 0, 5), not written as pixels, so the transform and view
  // angles must be set first.
  maWorldToScreenXYZ(0, 0, 5, &x, &y);
  std::string title;
  // Registered before the click, since a modal dialog holds up the call that opens it until it is
  // closed.
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    static_cast<QDialog*>(dialog)->reject();
  });
  bhCreateContactAtClick(static_cast<int>(x), static_cast<int>(y), false);
  EXPECT_EQ(title, "Borehole Region Attributes");
  EXPECT_EQ(bhCountBoreholeContacts(borehole), 2);
  bhDeleteAllBoreholes();
}

TEST_F(SelectionAttributesTest, AContactTakesAnyWholeHorizonIdUnlessItLiesWithinAnHguRegion) {
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  // The middle contact parts two soils of one HGU.
  contactrec* top = bhAddContact(borehole, 0, 0, 20, 1, 1, 0);
  contactrec* middle = bhAddContact(borehole, 0, 0, 10, 2, 1, 0);
  bhAddContact(borehole, 0, 0, 0, 3, 3, 0);
  bhSetEndPoints(borehole);
  // The first two rows store a negative number and the largest 32-bit signed integer unchanged.
  // The third is refused, and the contact keeps horizon 0.
  const struct {
    contactrec* contact;
    const char* typed;
    int expected;
    std::vector<std::string> messages;
  } cases[] = {
      {top, "-7", -7, {}},
      {top, "2147483647", 2147483647, {}},
      {middle, "5", 0, {"the horizon ID for contacts within HGU regions must be '0'"}},
  };
  tnSetCurrentTool(kToolSelectContacts);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The top contact is used in two rows, so the selection is emptied to leave just this row's
    // contact in it.
    seClearSelectedInterfaces(true);
    ASSERT_TRUE(seInsertInterfaceIntoSelectedInterfaces(c.contact, false));
    QString caption;
    whenModal([&](QWidget* dialog) {
      caption = dialog->windowTitle();
      auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, 3));
      ASSERT_NE(edit, nullptr);
      edit->setText(c.typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    // True even for the refused row: the result does not tell whether the typed ID was accepted,
    // which is why horizonId and the messages are checked too.
    EXPECT_TRUE(gnEditSelectionAttributes(false));
    EXPECT_EQ(caption, "Contact horizon ID");
    EXPECT_EQ(c.contact->horizonId, c.expected);
    EXPECT_EQ(warnings(), c.messages);
  }
  // Done before the boreholes are deleted, so the selection is not left pointing at their
  // contacts.
  seClearSelectedInterfaces(true);
  bhDeleteAllBoreholes();
}

TEST_F(SelectionAttributesTest, TwoMeshZonesSetToAThirdMaterialBecomeOneZone) {
  elementrec* a = addElement(1);
  elementrec* b = addElement(2);
  // The tool first, as a user picks it: changing the tool clears the selections.
  tnSetCurrentTool(kToolSelect3DMeshMaterialZones);
  for (materialzone* z = me3DMesh().materialZones.get(); z; z = z->next.get()) z->selected = 1;
  QString caption;
  // A combo box index is never below -1, so -2 surviving to the end would mean the handler had not
  // read it.
  int shown = -2;
  whenModal([&](QWidget* dialog) {
    caption = dialog->windowTitle();
    auto* materials = qobject_cast<QComboBox*>(kitDialogItem(dialog, 6));
    ASSERT_NE(materials, nullptr);
    shown = materials->currentIndex();
    // The combo box works by list position, so material ID 3 is first turned into its index.
    materials->setCurrentIndex(mlGetMaterialIndex(3));
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_TRUE(gnEditSelectionAttributes(false));
  EXPECT_EQ(caption, "3D Mesh Material Zone Properties");
  EXPECT_EQ(shown, -1) << "the zones' materials differ";
  EXPECT_EQ(a->material, 3);
  EXPECT_EQ(b->material, 3);
  // Two zones existed before the dialog; once both have material 3 they are merged and the count
  // drops to 1.
  EXPECT_EQ(me3DMesh().numMaterialZones, 1);
}

TEST_F(SelectionAttributesTest, CellsOfASimulationMaterialSetCannotBeAltered) {
  gridcreaterec p;
  // Two cells along x, each 10 by 10 by 10.
  p.numCellsX = 2, p.numCellsY = 1, p.numCellsZ = 1;
  p.lengthX = 20, p.lengthY = 10, p.lengthZ = 10;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  tnSetCurrentTool(kToolSelect3DGridCells);
  EXPECT_FALSE(gnEditSelectionAttributes(false));
  EXPECT_EQ(warnings(), std::vector<std::string>{kNoGridCellSelected});
  ASSERT_NE(mlNewMaterialSetSim("sim", {{1, 1}, {2, 2}}, ptCreateMaterialSetFolder(), false), nullptr);
  // With a cell selected the command gets past the missing-selection warning, so the refusal that
  // follows is about the material set.
  seToggleGridCell(1, false, false);
  EXPECT_FALSE(gnEditSelectionAttributes(false));
  EXPECT_EQ(warnings(), std::vector<std::string>{"Simulation material sets cannot be altered"});
  seClearSelectedGridCells(false);
}

}  // namespace
