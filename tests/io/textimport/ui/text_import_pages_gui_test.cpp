// The wizard's pages and the filter dialog on their own: step 2's controls follow the kind, the
// headers propose the mapping, the header row names and dates the data sets, and the filter
// dialog's label, n and area pair behave on leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "io/textimport/ImportMapping.h"
#include "io/textimport/TextImportRun.h"
#include "io/textimport/ui/CDlgFileImportFilterOpts.h"
#include "io/textimport/ui/CDlgTextImportWiz1.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "io/textimport/ui/CTextImportWiz.h"
#include "io/textimport/ui/TextPreviewCanvas.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the text import wizard and its filter dialog as a user would, and checks what the
// controls show and what mapping comes out. The tests of step 2 hand a small text to runToStep2,
// which writes it to a temp file, installs a sheet that opens a CTextImportWiz, and calls the
// test's lambda once Next was pressed. The lambda works while the wizard is modal, so it gathers
// values into locals, and the expectations follow after the wizard has closed. Finishing copies
// step 2's mapping out, rejecting makes the run fail. The preview canvas and the filter dialog are
// also tested without the wizard.
constexpr int kNoData = 7, kHeadingRow = 43;

class TextImportPagesTest : public ::testing::Test {
 protected:
  // Qt allows no widget before a QApplication exists, so each test makes sure of one first.
  void SetUp() override { ensureApplication(); }
  // The sheet is a shared hook whose lambda refers to locals of the test or of runToStep2. It is
  // cleared here so that it cannot be called once those locals are gone.
  void TearDown() override {
    tiSetTextImportSheet(nullptr);
    std::filesystem::remove(path_);
  }
  // Runs the wizard on the text; inside runs with the sheet on step 2, after Next with a heading row.
  bool runToStep2(const std::string& text, const std::function<void(CTextImportWiz&)>& inside,
                  ETextImportMapping& mapping, bool headingRow = true) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the run reads it. Binary mode keeps the line ends as the test wrote them.
    std::ofstream(path_, std::ios::binary) << text;
    tiSetTextImportSheet([&](const ETextImportRun& run, ETextImportMapping& out) {
      CTextImportWiz wizard(run);
      // Registered before DoModal, which does not return until the wizard closes. The heading
      // check is set before Next, since step 2 takes its headers, and the types guessed from them,
      // from that row.
      whenModal([&](QWidget*) {
        qobject_cast<QCheckBox*>(kitDialogItem(wizard.Step1(), kHeadingRow))->setChecked(headingRow);
        wizard.PressNext();
        inside(wizard);
      });
      // Another way out, such as a test's reject(), returns false here and leaves out unfilled. A
      // test that reads the mapping must therefore end on an accepted PressFinish and assert the
      // result.
      if (wizard.DoModal() != ID_WIZFINISH) return false;
      out = wizard.Step2()->Mapping();
      return true;
    });
    std::vector<EImportDataType> kinds;
    daiGetImportDataTypes(kinds);
    ETextImportRun run(path_, kinds, &mapping);
    return run.Run();
  }
  // Gives null when the id names no line edit. Callers downcast the result with static_cast, which
  // does no check at run time, so the id must belong to a control of the class they name.
  static QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(kitDialogItem(dialog, id)); }
  // The Type row of step 2's grid, file column by file column.
  static std::vector<std::string> typeRow(CDlgTextImportWiz2* step2) {
    std::vector<std::string> types;
    // Starts at 1 because grid column 0 belongs to no file column: file column k stands in grid
    // column k + 1. Row 1 holds the types, row 2 the headers.
    for (int c = 1; c < step2->Grid()->GetColumnCount(); ++c) types.push_back(step2->Grid()->GetItemText(1, c));
    return types;
  }
  // The column is a file column counted from 0, so 3 means the cell at grid row 2, column 4.
  static bool headerReadOnly(CDlgTextImportWiz2* step2, int column) {
    return (step2->Grid()->GetItemState(2, column + 1) & CELL_READONLY) != 0;
  }

  // gtest builds a new fixture for each test, so the messages start empty and front() is the first
  // message of this test.
  RecordingUserInterface ui;
  const std::string path_ = (std::filesystem::temp_directory_path() / "zelt-text-import-pages.txt").string();
};

TEST_F(TextImportPagesTest, PumpingDataTurnsTheNoDataFlagOffAndHeadersNameTheDataSets) {
  ETextImportMapping mapping;
  // Both start at the opposite of what is expected, so the test also fails if the lambda never
  // gets to read them.
  bool noDataEnabled = true, noDataChecked = true;
  double areaXMin = 0, areaXMax = 0;
  std::map<std::string, bool> filterShown;  // "Filter Options..." by data kind
  const bool finished = runToStep2(
      "x y conc|1.5 conc|2.5\n1 2 3 4\n5 6 7 8\n",
      [&](CTextImportWiz& wizard) {
        CDlgTextImportWiz2* step2 = wizard.Step2();
        // Kinds that ask no question on being chosen.
        for (const char* kind : {kTiScatter3D, kTiBorehole, kTiWell, kTiScatter2D}) {
          step2->SelectKind(step2->KindList()->findText(kind));
          filterShown[kind] = !kitDialogItem(step2, 26)->isHidden();
        }
        auto* noData = qobject_cast<QCheckBox*>(kitDialogItem(step2, kNoData));
        // Checked under a kind that allows it, so that the later change to pumping data has a
        // check to take away: the box must end up both disabled and unchecked.
        noData->setChecked(true);
        step2->SelectKind(step2->KindList()->findText(kTiPumping));
        noDataEnabled = noData->isEnabled();
        noDataChecked = noData->isChecked();
        step2->SelectKind(step2->KindList()->findText(kTiScatter2D));
        // Two columns are X when Finish is pressed, which must bring up the message and keep the
        // wizard open. The steps below rely on that, as they go on working with the same step 2.
        step2->SetColumnType(0, "X");
        step2->SetColumnType(1, "X");
        step2->SetColumnType(2, "Y");
        wizard.PressFinish();  // refused: X twice
        step2->SetColumnType(1, "Y");
        // The filter's handler is registered before the click, because the click opens the dialog
        // and comes back only when it is closed. The area is read from the untouched edits: column
        // 0 holds 1 and 5, so X must run from 1 to 5.
        whenModal([&](QWidget* filter) {
          areaXMin = static_cast<CEditZELTFloat*>(edit(filter, 3084))->GetDouble();
          areaXMax = static_cast<CEditZELTFloat*>(edit(filter, 11))->GetDouble();
          qobject_cast<QDialog*>(filter)->reject();
        });
        qobject_cast<QPushButton*>(kitDialogItem(step2, 26))->click();
        // Columns 2 and 3 must be data sets for their headers to be split at the bar: "conc|1.5"
        // gives the name "conc" and the time 1.5, and "conc|2.5" gives the time 2.5.
        step2->SetColumnType(2, "Data set");
        step2->SetColumnType(3, "Data set");
        wizard.PressFinish();
      },
      mapping);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(noDataEnabled);
  EXPECT_FALSE(noDataChecked);
  ASSERT_FALSE(ui.messages.empty());
  // front() and not back(), since the refused Finish came first and later steps may add messages
  // of their own.
  EXPECT_EQ(ui.messages.front().text, "You have mapped some attributes twice.\n");
  ASSERT_EQ(mapping.m_columns.size(), 4u);
  EXPECT_EQ(mapping.m_columns[2].m_dataSetName, "conc");
  EXPECT_DOUBLE_EQ(mapping.m_columns[3].m_time, 2.5);
  EXPECT_EQ(mapping.m_parseOptions.m_headingRow, 1);
  EXPECT_DOUBLE_EQ(areaXMin, 1) << "the file's X range starts the area";
  EXPECT_DOUBLE_EQ(areaXMax, 5);
  // Four entries prove that the loop ran for each of the four kinds; an empty map would let the
  // loop below pass without checking anything.
  ASSERT_EQ(filterShown.size(), 4u);
  for (const auto& [kind, shown] : filterShown) EXPECT_EQ(shown, kind == kTiScatter2D) << kind;
}

// What step 2 offers for each kind: the filter button, the no-data check, the name box and the
// new-folder check with its label; for boreholes the name box follows the new-folder check.
TEST_F(TextImportPagesTest, ControlsFollowTheChosenKind) {
  // The expected state with the new-folder check off. The label and the name box with the check on
  // are worked out from the same flags further down.
  struct Case {
    const char* kind;
    bool filter, noData, name, folder;
  };
  const Case cases[] = {
      {kTiScatter2D, true, true, true, false},
      {kTiScatter3D, false, true, true, false},
      {kTiObservation, false, true, false, false},
      {kTiTransientObservation, false, true, false, false},
      {kTiWell, false, false, false, false},
      {kTiPumping, false, false, false, false},
      {kTiBorehole, false, false, false, true},
      {kTiBoreholeSample, false, true, false, false},
      {kTiTransientNode, false, true, false, false},
      {kTiTransientPoint, false, true, false, false},
      {kTiTransientArc, false, true, false, false},
      {kTiTransientPolygon, false, false, false, false},
  };
  // What the wizard showed for one kind. The index stays -1 when the kind was not reached or is
  // not in the list, and the assertion on it stops the test before the other values are compared.
  struct Seen {
    int index = -1;
    bool filter = false, noData = false, name = false, folder = false, nameInFolder = false;
    std::string label, folderText;
  };
  std::map<std::string, Seen> seen;
  ETextImportMapping mapping;
  runToStep2(
      "x y v\n1 2 3\n",
      [&](CTextImportWiz& wizard) {
        CDlgTextImportWiz2* step2 = wizard.Step2();
        auto* folder = qobject_cast<QCheckBox*>(kitDialogItem(step2, 27));
        for (const Case& c : cases) {
          Seen& s = seen[c.kind];
          s.index = step2->KindList()->findText(c.kind);
          step2->SelectKind(s.index);
          s.filter = !kitDialogItem(step2, 26)->isHidden();
          s.noData = kitDialogItem(step2, kNoData)->isEnabled();
          s.name = kitDialogItem(step2, 125)->isEnabled();
          s.folder = !folder->isHidden();
          s.folderText = folder->text().toStdString();
          s.label = qobject_cast<QLabel*>(kitDialogItem(step2, 2005))->text().toStdString();
          // Checked for kinds that hide the box too: there it must change nothing, so the name box
          // stays as it was. For boreholes it goes from disabled to enabled.
          folder->setChecked(true);
          s.nameInFolder = kitDialogItem(step2, 125)->isEnabled();
          // Unchecked again so that the next kind's name box is read with the check off, as the
          // table expects.
          folder->setChecked(false);
        }
        // Only the controls matter here, so the wizard is cancelled and the result of runToStep2
        // is not looked at.
        static_cast<QDialog&>(wizard).reject();
      },
      mapping);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Seen& s = seen[c.kind];
    ASSERT_GE(s.index, 0);
    EXPECT_EQ(s.filter, c.filter);
    EXPECT_EQ(s.noData, c.noData);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.folder, c.folder);
    EXPECT_EQ(s.label, c.folder ? "Folder name:" : "Name:");
    if (c.folder) {
      EXPECT_EQ(s.folderText, "Put in new folder");
    }
    // With the check on, the name box is open either because the kind has a name or because it has
    // a folder: false || true for boreholes, true || false for scatter points, false || false for
    // wells.
    EXPECT_EQ(s.nameInFolder, c.name || c.folder);
  }
}

TEST_F(TextImportPagesTest, GridRowsFollowThePreviewAndTheHeadingRow) {
  const std::string fiveLines = "1 2\n3 4\n5 6\n7 8\n9 10\n";
  for (const bool headingRow : {false, true}) {
    int rows = 0;
    std::string header, frameTitle;
    std::vector<std::string> guessed, stored;
    ETextImportMapping mapping;
    runToStep2(
        fiveLines,
        [&](CTextImportWiz& wizard) {
          CDlgTextImportWiz2* step2 = wizard.Step2();
          rows = step2->Grid()->GetRowCount();
          header = step2->Grid()->GetItemText(2, 1);
          const auto* frame = qobject_cast<const QGroupBox*>(step2->Grid()->parentWidget());
          // A parent that is no group box gives an empty title, which fails the comparison below
          // instead of dereferencing null.
          frameTitle = frame ? frame->title().toStdString() : std::string();
          guessed = typeRow(step2);
          // A stored mapping takes the place of the guess when the page opens again.
          step2->SetStoredMapping({"X", "Y"});
          // Leaving the page and coming back is what applies the stored mapping, so the types are
          // read again only after Next.
          wizard.PressBack();
          wizard.PressNext();
          stored = typeRow(step2);
          static_cast<QDialog&>(wizard).reject();
        },
        mapping, headingRow);
    EXPECT_EQ(frameTitle, "File preview");
    // Three rows stand above the data: the grid's row 0, the types and the headers. Five lines
    // give 3 + 5 = 8 rows; with a heading row the first line moves up into the headers and 3 + 4 =
    // 7 remain.
    EXPECT_EQ(rows, headingRow ? 7 : 8);
    EXPECT_EQ(header, headingRow ? "1" : "");
    EXPECT_EQ(guessed, (std::vector<std::string>{"Data set", "Data set"})) << "no header names X or Y";
    EXPECT_EQ(stored, (std::vector<std::string>{"X", "Y"}));
  }
}

TEST_F(TextImportPagesTest, HeadersAreGuessedAgainOnAKindChangeAndDatedOnFinish) {
  ETextImportMapping mapping;
  std::vector<std::string> opened, asWells, typedBack, reopened;
  // Each flag starts at the opposite of its expected value, so a lambda that stops early cannot
  // pass.
  bool readOnlyAsDataSet = true, readOnlyAsX = false;
  std::string refusal;
  std::pair<int, int> refusedCell;
  bool refusedCellSelected = false, gridTakesKeys = false;
  const bool finished = runToStep2(
      "Name X Y Depth\nA 1 2 3\n",
      [&](CTextImportWiz& wizard) {
        CDlgTextImportWiz2* step2 = wizard.Step2();
        opened = typeRow(step2);
        step2->SelectKind(step2->KindList()->findText(kTiWell));
        asWells = typeRow(step2);
        step2->SelectKind(step2->KindList()->findText(kTiScatter2D));
        // A data set's header can be edited, since it carries the name and time, while the header
        // of a column mapped to X is locked. Column 3 is switched from one to the other to see
        // both.
        readOnlyAsDataSet = headerReadOnly(step2, 3);
        step2->SetColumnType(3, "X");
        readOnlyAsX = headerReadOnly(step2, 3);
        // A header typed into the Header row stays through kind changes and is guessed from.
        step2->SetColumnType(3, "Data set");
        step2->SetHeaderText(3, "Label");
        // Going to wells and back makes step 2 guess anew. Column 3 now reads "Label" and takes
        // that type, so column 0, whose header is still "Name", falls back to "Data set".
        step2->SelectKind(step2->KindList()->findText(kTiWell));
        step2->SelectKind(step2->KindList()->findText(kTiScatter2D));
        typedBack = typeRow(step2);
        step2->SetColumnType(3, "Data set");
        step2->SetHeaderText(0, "Head|1/1/2000");
        // Column 0 has a good date, so the refusal must come from "abc" in column 3, which the
        // message counts from 1 as column 4.
        step2->SetHeaderText(3, "Head|abc");
        wizard.PressFinish();
        refusal = ui.messages.empty() ? "" : ui.messages.back().text;
        // The refused column's Header cell is selected and takes the keys, ready for a new text.
        refusedCell = {step2->Grid()->currentIndex().row(), step2->Grid()->currentIndex().column()};
        refusedCellSelected = step2->Grid()->selectionModel()->isSelected(step2->Grid()->currentIndex());
        gridTakesKeys = wizard.focusWidget() == step2->Grid();
        // Back and Next read the headers from the file again and drop the typed ones: column 0 is
        // "Label" once more. Its type and both headers therefore have to be set again before the
        // second Finish.
        wizard.PressBack();
        wizard.PressNext();
        reopened = typeRow(step2);
        step2->SetColumnType(0, "Data set");
        step2->SetHeaderText(0, "Head|1/1/2000");
        step2->SetHeaderText(3, "Head|2/1/2000");
        wizard.PressFinish();
        // If Finish was refused, the wizard would stay open and the test would hang in DoModal.
        // Rejecting it turns that into a failure of ASSERT_TRUE(finished).
        if (wizard.isVisible()) static_cast<QDialog&>(wizard).reject();
      },
      mapping);
  EXPECT_EQ(opened, (std::vector<std::string>{"Label", "X", "Y", "Data set"}));
  EXPECT_EQ(asWells, (std::vector<std::string>{"Name", "X", "Y", "Depth"}));
  EXPECT_EQ(typedBack, (std::vector<std::string>{"Data set", "X", "Y", "Label"}));
  EXPECT_FALSE(readOnlyAsDataSet);
  EXPECT_TRUE(readOnlyAsX);
  // rfind from position 0 is a test for the beginning of the text. The blank after the 4 rules out
  // a column such as 40.
  EXPECT_EQ(refusal.rfind("Enter the name and time in header row of column 4 ", 0), 0u) << refusal;
  EXPECT_EQ(refusedCell, std::make_pair(2, 4)) << "the Header cell of file column 4";
  EXPECT_TRUE(refusedCellSelected);
  EXPECT_TRUE(gridTakesKeys);
  EXPECT_EQ(reopened, (std::vector<std::string>{"Label", "X", "Y", "Data set"})) << "reopened on 2D scatter points";
  ASSERT_TRUE(finished);
  EXPECT_EQ(mapping.m_kind, kTiScatter2D);
  ASSERT_EQ(mapping.m_columns.size(), 4u);
  // Days counted from 12/30/1899: 1/1/2000 is 36526, and 2/1/2000 read month first is 1 February,
  // 31 days later, 36557.
  for (const auto& [column, date] : {std::pair{0, 36526.0}, std::pair{3, 36557.0}}) {
    EXPECT_EQ(mapping.m_columns[column].m_timeIsDate, 1) << column;
    EXPECT_DOUBLE_EQ(mapping.m_columns[column].m_time, date) << column;
    EXPECT_EQ(mapping.m_columns[column].m_dataSetName, "Head") << column;
  }
}

TEST_F(TextImportPagesTest, LinesOfTooManyFieldsStayOnStepOneWithAMessage) {
  std::string wide;
  // The loop includes 1000 and so writes 1001 fields, just over the limit.
  for (int i = 0; i <= 1000; ++i) wide += "1 ";
  std::ofstream(path_, std::ios::binary) << wide << "\n";
  bool stayed = false;
  // Has a sheet of its own because runToStep2 expects Next to reach step 2, and here the wizard
  // must still be on step 1 afterwards.
  tiSetTextImportSheet([&](const ETextImportRun& run, ETextImportMapping&) {
    CTextImportWiz wizard(run);
    whenModal([&](QWidget*) {
      wizard.PressNext();
      stayed = wizard.GetActivePage() == wizard.Step1();
      static_cast<QDialog&>(wizard).reject();
    });
    return wizard.DoModal() == ID_WIZFINISH;
  });
  ETextImportMapping mapping;
  ETextImportRun run(path_, {}, &mapping);
  EXPECT_FALSE(run.Run());
  EXPECT_TRUE(stayed);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text,
            "The lines have more than 1000 fields, more than can be imported. Check the delimiters.");
}

// The character ruler belongs to fixed-width mode; arrows mark the columns in both modes.
TEST_F(TextImportPagesTest, PreviewShowsTheRulerOnlyForFixedWidth) {
  struct Case {
    bool fixedWidth;
    std::vector<int> arrows;
    bool drawn;
  };
  for (const Case& c : std::vector<Case>{{true, {}, true}, {false, {}, false}, {false, {3}, true}}) {
    TextPreviewCanvas canvas(56, nullptr);
    canvas.resize(300, 120);
    std::vector<int> breaks;
    // The pointer alone switches to fixed-width mode: an empty list of breaks still shows the
    // ruler, while null leaves it out.
    canvas.SetBreakEditing(c.fixedWidth ? &breaks : nullptr, nullptr);
    // No text lines are given, so a pixel that differs from the background can only come from the
    // ruler or an arrow.
    canvas.SetLines({}, c.arrows);
    const QImage image = canvas.grab().toImage();
    const QRgb background = canvas.palette().color(QPalette::Base).rgb();
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != background;
    EXPECT_EQ(drawn, c.drawn) << "fixed width " << c.fixedWidth << ", arrows " << c.arrows.size();
  }
}

// A picked break follows the pointer only once it leaves the 5 pixels around the break; off the
// ruler it goes.
TEST_F(TextImportPagesTest, ADraggedBreakStaysUntilThePointerLeavesItsPlace) {
  TextPreviewCanvas canvas(56, nullptr);
  canvas.resize(600, 120);
  std::vector<int> breaks{10};
  canvas.SetBreakEditing(&breaks, nullptr);
  // Column c starts at pixel 5 + c * cw. With a character width of 8, break 10 stands at 85.
  const int cw = canvas.CharWidth(), at = 5 + 10 * cw;
  struct Case {
    int dx;  // from the break's place
    bool moves;
  };
  // Distances count from the break, not from the click 2 pixels beside it; 5 is the last one that
  // still holds it. With a width of 8, -4 * 8 - 6 = -38 puts the pointer at 47 and the break at
  // (47 - 5) / 8 = 5, and +30 puts it at 115 and the break at 13.
  for (const Case& c : std::vector<Case>{{-3, false}, {5, false}, {-4 * cw - 6, true}, {3 * cw + 6, true}}) {
    // An earlier case may have moved the break, so each one starts again from column 10.
    breaks = {10};
    canvas.ClickAt(at + 2);
    ASSERT_EQ(breaks, std::vector<int>{10}) << "a click on a break picks it";
    const int x = at + c.dx;
    canvas.DragTo(x);
    EXPECT_EQ(breaks, std::vector<int>{c.moves ? (x - 5) / cw : 10}) << "dx " << c.dx;
  }
  breaks = {10};
  canvas.ClickAt(at);
  canvas.DragTo(canvas.width() + 1);
  EXPECT_TRUE(breaks.empty());
}

// The starting area is the range of the file's X and Y columns, also when the filter was looked at
// before both were mapped: a look with an unmapped X or Y must not fix the area at 0..0.
TEST_F(TextImportPagesTest, FilterAreaStartsAtTheRangeOnceXAndYAreMapped) {
  struct Case {
    const char* name;
    std::vector<const char*> mappedFirst;  // the columns typed X, Y before the first look
  } cases[] = {
      {"no column mapped", {}},
      {"only X mapped", {"X"}},
      {"X and Y mapped", {"X", "Y"}},
  };
  for (const Case& c : cases) {
    ETextImportMapping mapping;
    std::vector<double> area;
    const bool finished = runToStep2(
        "p q r\n1 2 3\n5 -6 7\n",
        [&](CTextImportWiz& wizard) {
          CDlgTextImportWiz2* step2 = wizard.Step2();
          step2->SelectKind(step2->KindList()->findText(kTiScatter2D));
          // Clears the guessed types first, so that each case has exactly the columns of
          // mappedFirst mapped at the first look.
          for (int k = 0; k < 3; ++k) step2->SetColumnType(k, "Data set");
          for (std::size_t k = 0; k < c.mappedFirst.size(); ++k)
            step2->SetColumnType(static_cast<int>(k), c.mappedFirst[k]);
          auto* button = qobject_cast<QPushButton*>(kitDialogItem(step2, 26));
          // The first look is cancelled without a change; it is there only to show that opening
          // the dialog early leaves no area behind.
          whenModal([](QWidget* filter) { qobject_cast<QDialog*>(filter)->reject(); });
          button->click();
          step2->SetColumnType(0, "X");
          step2->SetColumnType(1, "Y");
          whenModal([&](QWidget* filter) {
            // Read in the order Xmin, Xmax, Ymin, Ymax. Column p holds 1 and 5, column q holds 2
            // and -6, hence 1, 5, -6, 2.
            for (int id : {3084, 11, 13, 14}) area.push_back(static_cast<CEditZELTFloat*>(edit(filter, id))->GetDouble());
            qobject_cast<QDialog*>(filter)->reject();
          });
          button->click();
          wizard.PressFinish();
        },
        mapping);
    ASSERT_TRUE(finished) << c.name;
    EXPECT_EQ(area, (std::vector<double>{1, 5, -6, 2})) << c.name << ": Xmin, Xmax, Ymin, Ymax";
  }
}

TEST_F(TextImportPagesTest, FilterDialogLabelsNAndSwapsAReversedArea) {
  EFilterOptions options;
  options.SetDataExtents(0, 100, 0, 100);
  CDlgFileImportFilterOpts dialog(options);
  std::string suffixOfTwo, suffixOfOne;
  double xMin = 0, xMax = 0;
  whenModal([&](QWidget*) {
    qobject_cast<QCheckBox*>(kitDialogItem(&dialog, 3079))->setChecked(true);
    auto* n = static_cast<CEditZELTInt*>(edit(&dialog, 12));
    auto* suffix = qobject_cast<QLabel*>(kitDialogItem(&dialog, 1011));
    for (auto [value, out] : {std::pair{2, &suffixOfTwo}, std::pair{1, &suffixOfOne}}) {
      n->SetInt(value);
      // Qt sends editingFinished on Return or on losing the focus, not when code sets the text, so
      // the test emits it to stand for leaving the edit.
      emit n->editingFinished();
      *out = suffix->text().toStdString();
    }
    // n is left at 4 while "nth Point" stays unchecked, so the stored 1 checked below cannot have
    // come from the edit.
    n->SetInt(4);
    auto* low = static_cast<CEditZELTFloat*>(edit(&dialog, 3084));
    auto* high = static_cast<CEditZELTFloat*>(edit(&dialog, 11));
    // A minimum of 50 above a maximum of 20 is only a passing state while typing; leaving the
    // second edit must swap the pair to 20 and 50.
    low->SetDouble(50, -1);
    high->SetDouble(20, -1);
    emit high->editingFinished();
    xMin = low->GetDouble();
    xMax = high->GetDouble();
    static_cast<QDialog&>(dialog).accept();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(suffixOfTwo, "nd point");
  EXPECT_EQ(suffixOfOne, "point");
  EXPECT_DOUBLE_EQ(xMin, 20);
  EXPECT_DOUBLE_EQ(xMax, 50);
  EXPECT_EQ(dialog.Options().m_n, 1) << "an unchecked nth Point stores 1";
  EXPECT_EQ(dialog.Options().m_area, 1);
}

// "nth Point" enables the n edit and its two labels, "Area" the four area edits and their labels,
// from the stored checks on and as the checks change.
TEST_F(TextImportPagesTest, FilterDialogChecksEnableTheirControls) {
  const std::vector<int> nthItems{12, 1008, 1011}, areaItems{3084, 11, 13, 14, 3085, 3086, 3087, 3088};
  // In the first four cases the checks already have the wanted state, and Qt sends no toggled
  // signal for an unchanged check, so they test how the dialog opens. The last two flip both
  // checks and test the reaction.
  struct Case {
    bool storedNth, storedArea;  // the options the dialog opens on
    bool nth, area;              // the checks when the controls are read
  } cases[] = {
      {false, false, false, false}, {true, false, true, false}, {false, true, false, true},
      {true, true, true, true},     {false, false, true, true}, {true, true, false, false},
  };
  for (const Case& c : cases) {
    EFilterOptions options;
    options.m_everyNth = c.storedNth;
    options.m_area = c.storedArea;
    CDlgFileImportFilterOpts dialog(options);
    std::vector<bool> nthEnabled, areaEnabled;
    whenModal([&](QWidget*) {
      qobject_cast<QCheckBox*>(kitDialogItem(&dialog, 3078))->setChecked(c.nth);
      qobject_cast<QCheckBox*>(kitDialogItem(&dialog, 3079))->setChecked(c.area);
      for (int id : nthItems) nthEnabled.push_back(kitDialogItem(&dialog, id)->isEnabled());
      for (int id : areaItems) areaEnabled.push_back(kitDialogItem(&dialog, id)->isEnabled());
      static_cast<QDialog&>(dialog).reject();
    });
    dialog.DoModal();
    const std::string state = std::to_string(c.storedNth) + std::to_string(c.storedArea) + " -> " +
                              std::to_string(c.nth) + std::to_string(c.area);
    // All items of a group must agree with their check, and a wrong count fails as well. The state
    // reads like "00 -> 11": stored nth and area, then the checks.
    EXPECT_EQ(nthEnabled, std::vector<bool>(nthItems.size(), c.nth)) << state;
    EXPECT_EQ(areaEnabled, std::vector<bool>(areaItems.size(), c.area)) << state;
  }
}

}  // namespace
