// The text import in the running program: Edit > Paste Text of a borehole table or a scatter table
// runs the wizard to new boreholes or a new scatter set that the view frames, File > Open of a text
// file opens the wizard, whose Cancel imports nothing and whose Finish imports the mapped kind, the
// headers of the file propose the mapping of step 2, and a well table becomes wells on the map.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/DataSet.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/ScatterSet.h"
#include "io/project/OpenFile.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ui/CDlgTextImportWiz1.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "io/textimport/ui/CTextImportWiz.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "support/LitColours.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// kPasteText and kFileOpen are command ids, passed to command() or triggerWhenAccepted().
// kHeadingRow is the id of a control on the wizard's first step, looked up with kitDialogItem()
// and used as a check box.
constexpr int kPasteText = 37868, kFileOpen = 37447, kHeadingRow = 43;

// Each test arms its whenModal() handler first and only then opens the wizard, since the handler
// has to be in place when the dialog comes up. An ASSERT that fails inside a handler leaves only
// that lambda; the test body goes on after it.
class TextImportProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  // Boreholes and scatter sets are emptied while the program of the base fixture is still there,
  // so the counts of 0, 1 and 2 the tests expect start from nothing.
  void TearDown() override {
    bhDeleteAllBoreholes();
    scResetScatterModule();
    RunningProgramFixture::TearDown();
  }
  // Answers the wizard: heading row, Next, the 2D scatter kind with X, Y and a data set, Finish.
  // The delimiters step 1 starts with go to delimiters.
  static void finishAsScatter(unsigned& delimiters) {
    whenModal([&delimiters](QWidget* modal) {
      auto* wizard = dynamic_cast<CTextImportWiz*>(modal);
      ASSERT_NE(wizard, nullptr);
      delimiters = wizard->Step1()->Options().m_delimiters;
      qobject_cast<QCheckBox*>(kitDialogItem(wizard->Step1(), kHeadingRow))->setChecked(true);
      wizard->PressNext();
      CDlgTextImportWiz2* step2 = wizard->Step2();
      // The second page is touched only once the wizard reports it as the active one, as the
      // events that follow PressNext() may still have to run.
      ASSERT_TRUE(processUntil([&] { return wizard->GetActivePage() == step2; }));
      // The kind is chosen before the column types, which are set by zero-based column: 0 is X, 1
      // is Y and 2 the data set.
      step2->SelectKind(step2->KindList()->findText(kTiScatter2D));
      const char* types[] = {"X", "Y", "Data set"};
      for (int c = 0; c < 3; ++c) step2->SetColumnType(c, types[c]);
      wizard->PressFinish();
    });
  }
  // maxX and maxY are the largest coordinates of the imported table, and the view must reach at
  // least that far. The lower bound is fixed at 1 because both scatter tables begin at X = 1.
  static void expectFramedScatterSet(double maxX, double maxY) {
    scatterrec* set = scGet2DScatterList().head;
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->points.scalars.head(), nullptr);
    // The data set takes its name from the third heading, so this also fails if the heading row
    // was read as data.
    EXPECT_EQ(set->points.scalars.head()->GetName(), "Conc");
    EXPECT_EQ(tnGetCurrentModule(), MODULE_2DSCAT);
    double minX, minY, minZ, highX, highY, highZ;
    GetDataExtents(&minX, &minY, &minZ, &highX, &highY, &highZ);
    EXPECT_LE(minX, 1);
    EXPECT_GE(highX, maxX);
    EXPECT_GE(highY, maxY);
  }
};

TEST_F(TextImportProgramTest, PastedBoreholeTableFinishesIntoTwoFramedBoreholes) {
  // Four rows make two boreholes because rows with the same name belong together: A at (1, 2) with
  // Z 10 and 5, B at (30, 40) with Z 8 and 2.
  QGuiApplication::clipboard()->setText(
      "Name\tX\tY\tZ\tSoil ID\nA\t1\t2\t10\t1\nA\t1\t2\t5\t2\nB\t30\t40\t8\t1\nB\t30\t40\t2\t2\n");
  QString title, step2Title;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CTextImportWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    title = wizard->windowTitle();
    qobject_cast<QCheckBox*>(kitDialogItem(wizard->Step1(), kHeadingRow))->setChecked(true);
    wizard->PressNext();
    CDlgTextImportWiz2* step2 = wizard->Step2();
    ASSERT_TRUE(processUntil([&] { return wizard->GetActivePage() == step2; }));
    step2Title = wizard->windowTitle();
    ASSERT_EQ(step2->Mapping().m_columns.size(), 5u);
    step2->SelectKind(step2->KindList()->findText(kTiBorehole));
    const char* types[] = {"Name", "X", "Y", "Z", "Soil ID"};
    for (int c = 0; c < 5; ++c) step2->SetColumnType(c, types[c]);
    wizard->PressFinish();
  });
  // The command's enabled state is refreshed on every turn of the wait, so that it follows the
  // clipboard text set above.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kPasteText)->isEnabled();
  }));
  triggerWhenAccepted(kPasteText);
  // Waits for the wizard to be gone as well as for the boreholes, so the titles captured by
  // reference are filled in before they are compared.
  ASSERT_TRUE(processUntil(
      [] { return bhCountBoreholes(bhGetBoreholeList()) == 2 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "File Import Wizard - Step 1 of 2");
  EXPECT_EQ(step2Title, "File Import Wizard - Step 2 of 2");
  EXPECT_EQ(tnGetCurrentModule(), MODULE_2DSCAT);
  double minX, minY, minZ, maxX, maxY, maxZ;
  GetDataExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
  EXPECT_LE(minX, 1);
  EXPECT_GE(maxX, 30);
  EXPECT_GE(maxY, 40);
}

TEST_F(TextImportProgramTest, OpeningATextFileShowsTheWizardAndCancelImportsNothing) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-text-import-DATA.CSV").string();
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before it is opened. Its values are separated by spaces in spite of the CSV ending, and space
  // and tab are the delimiters expected below.
  std::ofstream(path) << "1 2 3\n4 5 6\n";
  unsigned delimiters = 0;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CTextImportWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    delimiters = wizard->Step1()->Options().m_delimiters;
    static_cast<QDialog*>(wizard)->reject();
  });
  // The wizard is answered within this call, and a cancelled import makes it return false.
  EXPECT_FALSE(daOpenFile(path, true));
  EXPECT_EQ(delimiters, unsigned(TI_SPACE | TI_TAB));
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 0);
  std::filesystem::remove(path);
}

TEST_F(TextImportProgramTest, OpeningACsvScatterTableFinishesIntoANamedFramedSet) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-conc.csv").string();
  {
    std::ofstream out(path);
    out << "X,Y,Conc\n";
    // Row i holds i, 2i and i/2: the first is 1,2,0.5 and the last 100,200,50, which gives the 100
    // and 200 checked as extents.
    for (int i = 1; i <= 100; ++i) out << i << ',' << 2 * i << ',' << 0.5 * i << '\n';
  }
  unsigned delimiters = 0;
  finishAsScatter(delimiters);
  EXPECT_TRUE(daOpenFile(path, true));
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && !QApplication::activeModalWidget(); }));
  // Tests the comma bit alone, so other delimiters may be on beside it.
  EXPECT_TRUE(delimiters & TI_COMMA);
  EXPECT_EQ(scGet2DScatterList().head->name, "zelt-conc");
  EXPECT_EQ(scGet2DScatterList().head->points.count, 100);
  expectFramedScatterSet(100, 200);
  std::filesystem::remove(path);
}

TEST_F(TextImportProgramTest, PastedScatterTableFinishesIntoAScatterSet) {
  QGuiApplication::clipboard()->setText("X\tY\tConc\n1\t2\t3\n30\t40\t5\n");
  unsigned delimiters = 0;
  finishAsScatter(delimiters);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kPasteText)->isEnabled();
  }));
  triggerWhenAccepted(kPasteText);
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(scGet2DScatterList().head->points.count, 2);
  expectFramedScatterSet(30, 40);
}

TEST_F(TextImportProgramTest, OpenedWellTableShowsItsHeadersAsTheTypes) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-text-import-wells.csv").string();
  std::ofstream(path) << "Name,X,Y,Depth\nW1,10,20,30\n";
  std::vector<std::string> types;
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CTextImportWiz*>(modal);
    ASSERT_NE(wizard, nullptr);
    qobject_cast<QCheckBox*>(kitDialogItem(wizard->Step1(), kHeadingRow))->setChecked(true);
    wizard->PressNext();
    CDlgTextImportWiz2* step2 = wizard->Step2();
    ASSERT_TRUE(processUntil([&] { return wizard->GetActivePage() == step2; }));
    // Setting the index from code does not send activated, which Qt keeps for a choice by the
    // user, so the signal is emitted by hand to make the wizard react to the new kind.
    step2->KindList()->setCurrentIndex(step2->KindList()->findText(kTiWell));
    emit step2->KindList()->activated(step2->KindList()->currentIndex());
    // Grid column 0 is passed over: the four columns of the file are at 1 to 4, with their types
    // in row 1.
    for (int c = 1; c < step2->Grid()->GetColumnCount(); ++c) types.push_back(step2->Grid()->GetItemText(1, c));
    static_cast<QDialog*>(wizard)->reject();
  });
  EXPECT_FALSE(daOpenFile(path, true));
  EXPECT_EQ(types, (std::vector<std::string>{"Name", "X", "Y", "Depth"}));
  std::filesystem::remove(path);
}

TEST_F(TextImportProgramTest, OpenedWellTableFinishesIntoWellsDrawnOnTheMap) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  // The picture is compared by pixels at the end, so the window must first have an OpenGL picture
  // of a usable width.
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  EDispAttSymbol& well = feMapModflowBcDisplay().symbols[MapModflowBcDisplay::kWell];
  well.SetOn(1);
  well.size = 8;
  // Filled in by the lambda below; the wait for two points and the flow check both go through it.
  coveragerec* coverage = nullptr;
  graphics.runCurrent([&] {
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "MODFLOW";
    feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.SetBcTypes({"Wells"});
    atts.RebuildTables();
    feSetActiveCoverage(coverage, false);
  });
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-text-import-wells.csv").string();
  std::ofstream(path) << "Name,X,Y,Flow\nW1,10,20,-5\nW2,60,70,-3\n";
  std::vector<std::string> guessed;
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The wizard's handler is armed from within the file dialog's, before that dialog is accepted,
    // because the wizard follows from accepting it.
    whenModal([&](QWidget* next) {
      auto* wizard = dynamic_cast<CTextImportWiz*>(next);
      ASSERT_NE(wizard, nullptr);
      qobject_cast<QCheckBox*>(kitDialogItem(wizard->Step1(), kHeadingRow))->setChecked(true);
      wizard->PressNext();
      CDlgTextImportWiz2* step2 = wizard->Step2();
      ASSERT_TRUE(processUntil([&] { return wizard->GetActivePage() == step2; }));
      step2->SelectKind(step2->KindList()->findText(kTiWell));
      for (int c = 1; c < step2->Grid()->GetColumnCount(); ++c) guessed.push_back(step2->Grid()->GetItemText(1, c));
      wizard->PressFinish();
    });
    // fileNameEdit is the object name of the line edit in Qt's own file dialog; a native dialog
    // would have no such child.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  });
  // Starting from another module makes the later check for the map module show that the import
  // switched to it.
  tnSetCurrentModule(MODULE_TIN);
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([&] { return coverage->points.count == 2 && !QApplication::activeModalWidget(); }));
  // The heading Flow is matched to the type Flow Rate, so the proposal need not equal the heading.
  EXPECT_EQ(guessed, (std::vector<std::string>{"Name", "X", "Y", "Flow Rate"}));
  EXPECT_EQ(tnGetCurrentModule(), MODULE_MAP);
  // Stays 0, and so fails the check, if no value is found. Both wells have a negative flow, -5 and
  // -3, so it does not matter which is the head of the list.
  double flow = 0;
  fcGetCoverageAtts(coverage)->GetDoubleValue(FK_POINT, coverage->points.head->info->id, "Flow rate", flow);
  EXPECT_LT(flow, 0);
  EXPECT_TRUE(processUntil([&] {
    // A new picture is taken on each turn, and both wells must show in the same one.
    const QImage image = graphics.grabPicture();
    return litColourNear(image, worldOnScreen(10, 20), well.GetColor()) &&
           litColourNear(image, worldOnScreen(60, 70), well.GetColor());
  })) << "both wells are drawn in the well symbol";
  feExchangeMapDisplayOptions(2);
  std::filesystem::remove(path);
}

}  // namespace
