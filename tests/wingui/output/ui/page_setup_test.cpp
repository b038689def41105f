/*
 * Operates the page setup sheet and the pop-up menus as a user would and checks what reaches the
 * print settings or the caller. The sheet is modal, so a test first queues its clicks and typing
 * with whenShown and then opens the sheet, whose event loop runs them and presses the closing
 * button. Print settings are shared by the program and outlast a sheet, which is why the fixture
 * resets them and some tests open the sheet twice. The menu tests use a provider with known
 * commands, so that a position, a command number and a text can be checked against each other.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "app/ui/graphics/GuiFixture.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/output/ui/CDlgPrintSetup1.h"
#include "wingui/output/ui/CDlgPrintSetup2.h"
#include "wingui/output/ui/CDlgPrintSetup3.h"
#include "wingui/output/ui/CPshPrint.h"
#include "wingui/output/ui/MenuPositions.h"
#include "wingui/output/ui/PopupMenus.h"
#include "wingui/output/ui/PrintSetupPage.h"
#include "wingui/output/ui/PrintWindow.h"
#include "wingui/output/FakePrinter.h"  // the test folder's printer
#include "wingui/output/PrintLayout.h"
#include "wingui/output/ui/PopupChooser.h"

namespace {

// Finds a control below the given widget, which may be the sheet or one of its pages. An unknown
// number and a control of another type both give null and a failed check; ASSERT cannot be used
// here because the function returns a value.
template <typename T>
T* item(QWidget* sheet, int id) {
  T* control = dynamic_cast<T*>(kitDialogItem(sheet, id));
  EXPECT_NE(control, nullptr) << "control " << id;
  return control;
}

QTabWidget* tabsOf(QWidget* sheet) { return sheet->findChild<QTabWidget*>(); }

// Types as the user does after clicking into the edit: it has the focus, so Tab leaves it.
void typeInto(QWidget* sheet, int id, const QString& text) {
  // The sheet has to be the active window before the edit can really take the focus. Selecting the
  // old text makes the typing replace it, and leaving with Tab ends the entry just as a user
  // would, so the sheet can take up and limit the value.
  QLineEdit* edit = item<QLineEdit>(sheet, id);
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

// Runs what the user does in the sheet once it is up, then presses OK or Cancel.
void whenShown(std::function<void(QDialog*)> act, int button) {
  // A zero timer fires when the event loop next runs, and that is the loop of the modal sheet the
  // test opens afterwards. So this must be called before the sheet is opened. The action and the
  // button number are copied, as the function has returned by then.
  QTimer::singleShot(0, [act, button] {
    auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(sheet, nullptr);
    act(sheet);
    // Pressing the button ends the modal loop, and so lets the waiting call in the test return.
    item<QAbstractButton>(sheet, button)->click();
  });
}

// The test printer stands behind the sheet, so paper sizes and offsets do not depend on the
// machine. The 200 x 100 window gives the picture its 2 to 1 aspect.
class PageSetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    // Settings from an earlier test would otherwise appear in the sheet as its starting values.
    drResetPrintLayout();
    drSetPrinterAccess(&printer);
    window.resize(200, 100);
    ASSERT_TRUE(showAndWait(window));
  }
  // The library holds the address of the fixture's printer, so it is withdrawn before that member
  // is destroyed.
  void TearDown() override {
    drSetCurrentGraphicsWindow(-1, -1);
    drSetPrinterAccess(nullptr);
  }

  FakePrinter printer;
  CGraphicsWindow window{3};
  RecordingUserInterface ui;
};

TEST_F(PageSetupTest, TypedValuesReachThePrintSettingsOnOk) {
  whenShown(
      [](QDialog* sheet) {
        typeInto(sheet, IDC_MARGIN_LEFT, "0.5");
        typeInto(sheet, IDC_MARGIN_TOP, "2");
        tabsOf(sheet)->setCurrentIndex(1);
        item<QAbstractButton>(sheet, IDC_LANDSCAPE)->click();
        // The label still reads inches, as centimetres are chosen later, on the third page.
        // Turning letter paper on its side makes the 11 inches the width.
        EXPECT_EQ(item<QLabel>(sheet, IDC_PAPER_WIDTH)->text().trimmed(), "11.000\"");
        tabsOf(sheet)->setCurrentIndex(2);
        item<QAbstractButton>(sheet, IDC_SCALE_LEGEND)->click();
        item<QAbstractButton>(sheet, IDC_CENTIMETERS)->click();
        EXPECT_EQ(item<QLabel>(sheet, IDC_SCALE_LABEL)->text(), "1 cm. =");
      },
      IDC_KIT_OK);
  ASSERT_TRUE(drPrintWindow(3, -1, {}, true));
  const drPrintSettings& s = drPrintLayout();
  // Switching the units converts what was typed before: 0.5 and 2 inches are stored as 1.27 and
  // 5.08 cm. The sizes below are therefore multiplied by 2.54.
  EXPECT_EQ(s.units, 1);
  EXPECT_NEAR(s.left, 0.5 * 2.54, 1e-9);
  EXPECT_NEAR(s.top, 2 * 2.54, 1e-9);
  EXPECT_TRUE(s.landscape);
  EXPECT_NEAR(s.paperWidth, 11 * 2.54, 1e-9);
  EXPECT_NEAR(s.paperHeight, 8.5 * 2.54, 1e-9);
  EXPECT_TRUE(s.showScaleLegend);
  // Landscape 11 x 8.5 less the margins, over the 200 x 100 window, keeping its aspect.
  EXPECT_NEAR(s.scaleX, std::min((11 - 1.5) / 200, (8.5 - 3) / 100) * 2.54, 1e-9);
  EXPECT_DOUBLE_EQ(s.scaleX, s.scaleY);
}

TEST_F(PageSetupTest, CancelKeepsTheOldSettings) {
  ASSERT_TRUE(drChoosePrinter(3, -1));
  // Taken by value, since drPrintLayout() refers to the live settings and a reference would be
  // compared with itself. The printer is chosen first, so that the copy is made with a printer in
  // place.
  const drPrintSettings before = drPrintLayout();
  whenShown(
      [](QDialog* sheet) {
        typeInto(sheet, IDC_MARGIN_RIGHT, "3");
        item<QAbstractButton>(sheet, IDC_KEEP_ASPECT)->click();
        tabsOf(sheet)->setCurrentIndex(2);
        item<QAbstractButton>(sheet, IDC_CENTIMETERS)->click();
      },
      IDC_KIT_CANCEL);
  EXPECT_FALSE(drPrintWindow(3, -1, {}, true));
  const drPrintSettings& s = drPrintLayout();
  EXPECT_EQ(s.right, before.right);
  EXPECT_EQ(s.keepAspect, before.keepAspect);
  EXPECT_EQ(s.units, before.units);
  EXPECT_EQ(s.scaleX, before.scaleX);
}

TEST_F(PageSetupTest, EveryPageShowsThePictureSizeWithItsWidthAndHeight) {
  whenShown(
      [](QDialog* sheet) {
        QTabWidget* tabs = tabsOf(sheet);
        ASSERT_EQ(tabs->count(), 3);
        for (int i = 0; i < tabs->count(); ++i) {
          tabs->setCurrentIndex(i);  // a page fills its controls when it is first shown
          QWidget* page = tabs->widget(i);
          QStringList texts;
          for (const QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
          EXPECT_TRUE(texts.contains("Picture Size:")) << texts.join("|").toStdString();
          // The search starts at the page and not at the sheet because the pages use the same
          // control numbers for these texts. From the sheet, the control of a different page could
          // be found.
          for (int id : {IDC_PICTURE_WIDTH, IDC_PICTURE_HEIGHT})
            EXPECT_TRUE(item<QLabel>(page, id)->text().endsWith('"')) << "page " << i << ", text " << id;
        }
      },
      IDC_KIT_CANCEL);
  EXPECT_FALSE(drPrintWindow(3, -1, {}, true));
}

TEST_F(PageSetupTest, LegendFontButtonExchangesFontAndColourWithTheSettings) {
  whenShown(
      [](QDialog* sheet) {
        tabsOf(sheet)->setCurrentIndex(2);
        auto* button = item<CColorButtonText>(sheet, IDC_LEGEND_FONT);
        EXPECT_EQ(button->m_strSample, "AaBbZz");
        EXPECT_FALSE(button->m_font.has_value()) << "the default legend font";
        drFont chosen;
        chosen.height = -17;
        chosen.faceName = "Courier";
        // The font is placed in the button and the notice is sent by hand, with the colour, in
        // place of opening the pop-up and choosing there.
        button->m_font = chosen;
        button->OnPopupNotice(CPN_SELENDOK, 0x0000FF);
      },
      IDC_KIT_OK);
  ASSERT_TRUE(drPrintWindow(3, -1, {}, true));
  // The settings hold an identifier and not the font itself, so the font is looked up; null would
  // mean that the identifier stands for no font.
  const drFont* stored = drGetFont(drPrintLayout().legendFont);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->faceName, "Courier");
  EXPECT_EQ(stored->height, -17);
  EXPECT_EQ(drPrintLayout().legendColour, 0x0000FFu);

  // Shown again, the button starts from the settings.
  whenShown(
      [](QDialog* sheet) {
        tabsOf(sheet)->setCurrentIndex(2);
        auto* button = item<CColorButtonText>(sheet, IDC_LEGEND_FONT);
        ASSERT_TRUE(button->m_font.has_value());
        EXPECT_EQ(button->m_font->faceName, "Courier");
        EXPECT_EQ(button->GetColor(), 0x0000FFu);
      },
      IDC_KIT_CANCEL);
  EXPECT_FALSE(drPrintWindow(3, -1, {}, true));
}

TEST_F(PageSetupTest, ScaleEntriesAreKeptWithinFittingAndHundredTimesIt) {
  // The fitting scale of a 200-pixel-wide view (world width 200) on letter paper, margins 1 inch
  // left and right with the quarter-inch offset at the left: 200 / (8.5 - 1 - 0.25).
  const double fitting = 200.0 / 7.25;
  struct Case {
    const char* entry;
    double expected;
  };
  // The fitting scale is 200 / 7.25 = 27.59, and the upper limit is 100 times that, 2758.6. An
  // entry of 0 is raised to the first, 1000000 is lowered to the second, and 50 lies between them
  // and is kept.
  const Case cases[] = {{"0", fitting}, {"1000000", 100 * fitting}, {"50", 50.0}};
  for (const Case& c : cases) {
    // Each entry starts from fresh settings, so a scale kept from the round before cannot pass for
    // the result of this one.
    drResetPrintLayout();
    whenShown(
        [&c](QDialog* sheet) {
          tabsOf(sheet)->setCurrentIndex(2);
          typeInto(sheet, IDC_DRAWING_SCALE, c.entry);
        },
        IDC_KIT_OK);
    ASSERT_TRUE(drPrintWindow(3, -1, {}, true)) << c.entry;
    EXPECT_NEAR(drPrintLayout().scale, c.expected, 1e-9) << c.entry;
  }
}

// Letter paper with the test printer's quarter inch: a margin stays between that offset and what the
// paper leaves (twice the offset off the whole length, or the opposite margin off it).
TEST_F(PageSetupTest, TypedMarginsAreKeptWithinTheOffsetAndThePaper) {
  struct Case {
    int id;
    const char* entry;
    // A pointer to a member lets one loop check a different margin for each row of the table.
    double drPrintSettings::*margin;
    double expected;
  };
  // Left and top are limited by twice the offset: 8.5 - 0.5 = 8.0 and 11 - 0.5 = 10.5. Right and
  // bottom are limited by the opposite margin of 1 inch: 8.5 - 1 = 7.5 and 11 - 1 = 10.0. The last
  // row is in range and comes through unchanged.
  const Case cases[] = {
      {IDC_MARGIN_LEFT, "0.1", &drPrintSettings::left, 0.25},  {IDC_MARGIN_TOP, "0", &drPrintSettings::top, 0.25},
      {IDC_MARGIN_TOP, "20", &drPrintSettings::top, 10.5},     {IDC_MARGIN_LEFT, "9", &drPrintSettings::left, 8.0},
      {IDC_MARGIN_BOTTOM, "10.2", &drPrintSettings::bottom, 10.0}, {IDC_MARGIN_RIGHT, "8", &drPrintSettings::right, 7.5},
      {IDC_MARGIN_RIGHT, "2", &drPrintSettings::right, 2.0},
  };
  for (const Case& c : cases) {
    drResetPrintLayout();
    whenShown([&c](QDialog* sheet) { typeInto(sheet, c.id, c.entry); }, IDC_KIT_OK);
    ASSERT_TRUE(drPrintWindow(3, -1, {}, true)) << c.entry;
    EXPECT_NEAR(drPrintLayout().*c.margin, c.expected, 1e-9) << "control " << c.id << ", typed " << c.entry;
  }
}

// The preview's page casts a light grey shadow, and its margins are solid black lines across it.
TEST_F(PageSetupTest, PreviewDrawsAGreyShadowAndBlackMarginLines) {
  drPrintSetupContext context;
  // At 100 dots to the inch this is letter paper, 850 x 1100, with a quarter-inch offset of 25
  // dots.
  drComputePrintLayout(&context.layout, {100, 850.0, 1100.0, 25.0, 25.0}, 200, 100, 200.0);
  // The page is used without a sheet around it: its draw method is called directly on a canvas,
  // and it takes the layout and picture from the context it was given.
  CDlgPrintSetup1 page(&context);
  QImage canvas(220, 170, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read and before a second painter is
    // opened on the same image; Qt allows one painter on an image at a time.
    QPainter painter(&canvas);
    page.OnCanvasDraw(IDC_PRINT_PREVIEW, canvas.width(), canvas.height(), &painter, nullptr);
  }
  // Computed with the same layout and canvas size as the drawing, so the probes follow the
  // geometry and need no fixed coordinates.
  const drPreviewLayout p = drLayoutPreview(context.layout, canvas.width(), canvas.height());
  const int middleX = p.page.x + p.page.width / 2, middleY = p.page.y + p.page.height / 2;
  struct Case {
    const char* what;
    int x, y;
    QRgb expected;
  };
  // The shadow takes the last row and column of the page rectangle. The left and top lines are
  // probed in the strip between the page edge and the opposite pair's margin, outside the picture,
  // which shows that a line crosses the whole page.
  const Case cases[] = {
      {"shadow below the page", middleX, p.page.y + p.page.height - 1, qRgb(192, 192, 192)},
      {"shadow right of the page", p.page.x + p.page.width - 1, middleY, qRgb(192, 192, 192)},
      {"left margin", p.marginLeft, p.marginTop / 2 + p.page.y / 2, qRgb(0, 0, 0)},
      {"right margin", p.marginRight, middleY, qRgb(0, 0, 0)},
      {"top margin", (p.page.x + p.marginLeft) / 2, p.marginTop, qRgb(0, 0, 0)},
      {"bottom margin", middleX, p.marginBottom, qRgb(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(canvas.pixel(c.x, c.y), c.expected) << c.what;

  // The window's picture is stretched into the picture's place on the page.
  context.picture = QImage(4, 2, QImage::Format_RGB32);
  context.picture.fill(qRgb(200, 0, 0));
  {
    QPainter painter(&canvas);
    page.OnCanvasDraw(IDC_PRINT_PREVIEW, canvas.width(), canvas.height(), &painter, nullptr);
  }
  // The points are one pixel inside two opposite corners, clear of the margin lines. Both being
  // red shows that the 4 x 2 picture was stretched over its whole place.
  for (const auto& [x, y] : {std::pair{p.picture.x + 1, p.picture.y + 1},
                             std::pair{p.picture.x + p.picture.width - 2, p.picture.y + p.picture.height - 2}})
    EXPECT_EQ(canvas.pixel(x, y), qRgb(200, 0, 0)) << x << ", " << y;
}

// The source list's first selection (the printer's default) is stored on OK without a change.
TEST_F(PageSetupTest, PaperListSelectsThePrintersDefaultAndSetsThePaper) {
  // This test builds the sheet itself and does not go through drPrintWindow, so it must choose the
  // printer beforehand to have papers and sources to list.
  ASSERT_TRUE(drChoosePrinter(3, -1));
  CPshPrint sheet("Page Setup", 3, -1);
  whenShown(
      [](QDialog* s) {
        tabsOf(s)->setCurrentIndex(1);
        QComboBox* papers = item<QComboBox>(s, IDC_PAPER_SIZE);
        EXPECT_EQ(papers->currentText(), "Letter");
        EXPECT_EQ(item<QComboBox>(s, IDC_PAPER_SOURCE)->currentText(), "Manual");
        papers->setCurrentIndex(papers->findText("Tabloid"));
        // Choosing another paper updates the size at once, still upright here: Tabloid is 11 x 17
        // inches. After the turn the stored width is 17 and the height 11.
        EXPECT_EQ(item<QLabel>(s, IDC_PAPER_HEIGHT)->text().trimmed(), "17.000\"");
        // Landscape twice exchanges the sizes once.
        item<QAbstractButton>(s, IDC_LANDSCAPE)->click();
        // The second click finds Landscape already chosen. If the sizes were exchanged on each
        // click, the paper would be back at 11 x 17.
        item<QAbstractButton>(s, IDC_LANDSCAPE)->click();
      },
      IDC_KIT_OK);
  ASSERT_EQ(sheet.DoModal(), 1);
  EXPECT_EQ(drPrintLayout().paperCode, 3);
  EXPECT_EQ(drPrintLayout().paperSource, 4);
  EXPECT_DOUBLE_EQ(drPrintLayout().paperWidth, 17.0);
  EXPECT_DOUBLE_EQ(drPrintLayout().paperHeight, 11.0);

  // Opened again, the sheet shows the paper and orientation chosen the first time.
  CPshPrint again("Page Setup", 3, -1);
  whenShown(
      [](QDialog* s) {
        tabsOf(s)->setCurrentIndex(1);
        EXPECT_EQ(item<QComboBox>(s, IDC_PAPER_SIZE)->currentText(), "Tabloid");
        EXPECT_TRUE(item<QAbstractButton>(s, IDC_LANDSCAPE)->isChecked());
        EXPECT_EQ(item<QLabel>(s, IDC_PAPER_WIDTH)->text().trimmed().toStdString(), "17.000\"");
      },
      IDC_KIT_CANCEL);
  EXPECT_NE(again.DoModal(), 1);
}

TEST_F(PageSetupTest, NoPrinterNoSheet) {
  // No closing action is queued here, because without a printer the call must return before a
  // sheet opens.
  printer.present = false;
  EXPECT_FALSE(drPrintWindow(3, -1, {}, true));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Pop-ups built from a text: "1 - 2 [3 4]" is command 1, a separator, command 2, a sub-menu of 3, 4.
class TestMenus : public ouMenuProvider {
 public:
  // Menu 7 is the one resource it knows; false tells the caller that there is no such menu. The
  // separators stand at positions 1 and 3, so the commands 1, 2 and 3 are at 0, 2 and 4.
  bool fillPopupMenu(int resourceId, QMenu* menu, bool) override {
    if (resourceId != 7) return false;
    fill(menu, {1, 0, 2, 0, 3});
    return true;
  }
  void updateMenu(QMenu*) override { ++updates; }
  int commandOf(const QAction* action) const override { return action->property("id").toInt(); }
  QMenuBar* mainMenuBar() override { return &bar; }
  // The new action belongs to the menu as its child but is not yet added to it, so inserting it at
  // the right place is left to the caller.
  QAction* newCommandItem(QWidget* menu, const QString& text, int command) override {
    auto* action = new QAction(text, menu);
    action->setProperty("id", command);
    return action;
  }

  static void fill(QWidget* menu, std::initializer_list<int> ids) {
    for (int id : ids) {
      auto* action = new QAction(id ? QString("Item %1").arg(id) : QString(), menu);
      action->setSeparator(id == 0);
      action->setProperty("id", id);
      menu->addAction(action);
    }
  }
  QMenuBar bar;
  int updates = 0;
};

// The provider is registered by address, and is therefore withdrawn before the member is
// destroyed.
class PopupMenuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override { ouSetMenuProvider(&menus); }
  void TearDown() override { ouSetMenuProvider(nullptr); }
  TestMenus menus;
};

TEST_F(PopupMenuTest, ChoiceIsReturnedAndDismissalGivesZero) {
  QWidget owner;
  owner.setGeometry(100, 100, 200, 100);
  owner.show();
  // The owner must really be on the screen, as the pop-up's place is worked out from its global
  // position.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  struct Case {
    std::vector<int> hide;
    int choose;  // position to choose, -1 dismisses
    int expected;
    size_t items;
  };
  // The position is counted in what is left after hiding. With command 2 hidden the menu is 1,
  // separator, 3, so position 2 is command 3. With the three commands hidden nothing remains, and
  // the call gives 0 without showing a pop-up.
  const Case cases[] = {{{}, 2, 2, 5}, {{}, -1, 0, 5}, {{2}, 2, 3, 3}, {{1, 2, 3}, -1, 0, 0}};
  for (const Case& c : cases) {
    // Set up before the call, because tracking blocks until the pop-up has closed.
    PopupChooser user(c.choose);
    EXPECT_EQ(ouTrackPopupMenu(7, &owner, -1, -1, true, c.hide), c.expected);
    EXPECT_EQ(user.shown.size(), c.items) << "a separator between two hidden commands goes too";
    if (c.items) {
      // A position of -1, -1 asks for a place near the owner's corner. The 40 pixels of tolerance
      // leave room for frames and for the style's own shift.
      const QPoint corner = owner.mapToGlobal(QPoint(10, 5));
      EXPECT_LE((user.shownAt - corner).manhattanLength(), 40) << "opens near the window's top-left corner";
    }
  }
  // Three of the four cases show a menu; the one with nothing left to show does not ask for an
  // update.
  EXPECT_EQ(menus.updates, 3) << "the items' states are brought up to date before each pop-up shows";
  EXPECT_EQ(ouTrackPopupMenu(8, &owner, 0, 0, true, {}), 0) << "no such menu";
}

TEST_F(PopupMenuTest, AMenuResourceIsNamedByItsNumber) {
  QWidget owner;
  owner.setGeometry(100, 100, 200, 100);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  {
    PopupChooser user(2);
    // The number may be written with or without the leading #. Position 2 of menu 7 holds command
    // 2.
    EXPECT_EQ(ouTrackMenuResource("#7", &owner, -1, -1, true), 2);
  }
  {
    PopupChooser user(-1);
    // Dismissal gives 0, while the names and the null window at the end of this test give -1, so a
    // caller can tell a user who declined from a menu that could not be shown.
    EXPECT_EQ(ouTrackMenuResource("7", &owner, 150, 150, true), 0) << "dismissed";
    EXPECT_EQ(user.shownAt, QPoint(150, 150));
  }
  {
    PopupChooser user(0);
    EXPECT_EQ(ouTrackMenuResource("7", &owner, 150, 150, false), 1) << "shown, the choice reported as usual";
  }
  // "#8" is well formed but names no menu, and "7x" has something after the number; a number must
  // make up the whole name.
  for (const char* name : {"#8", "MENU7", "", "#", "7x"})
    EXPECT_EQ(ouTrackMenuResource(name, &owner, 0, 0, true), -1) << '"' << name << '"';
  EXPECT_EQ(ouTrackMenuResource("7", nullptr, 0, 0, true), -1) << "no window";
}

TEST_F(PopupMenuTest, MainMenuTextsByNumberAndCommand) {
  TestMenus::fill(&menus.bar, {});
  QMenu* file = menus.bar.addMenu("&File");
  TestMenus::fill(file, {10, 0, 11});
  QMenu* recent = file->addMenu("Recent");
  TestMenus::fill(recent, {12});
  QMenu* edit = menus.bar.addMenu("&Edit");
  TestMenus::fill(edit, {20});
  struct Case {
    int number, position;
    const char* text;
  };
  // Number -1 is the bar itself. The menus are then numbered depth first: File is 0, its sub-menu
  // Recent 1 and Edit 2. Separators take up a position, so Item 11 is at 2, and a separator or a
  // place that does not exist gives an empty text.
  const Case cases[] = {{-1, 0, "&File"}, {0, 2, "Item 11"}, {0, 1, ""}, {1, 0, "Item 12"},
                        {2, 0, "Item 20"}, {3, 0, ""}, {0, 9, ""}};
  for (const Case& c : cases) EXPECT_EQ(ouGetMenuItemText(c.number, c.position), c.text) << c.number << c.position;
  // A place found for a command reads back as that command's text.
  for (const auto& [command, text] : {std::pair{11, "Item 11"}, {12, "Item 12"}, {20, "Item 20"}}) {
    // The function takes its arguments by address, so the command goes into a variable of its own.
    // The other two start at -1 to show that they were filled in.
    int id = command, number = -1, position = -1;
    ASSERT_EQ(ouFindMenuPosition(&id, &number, &position, true, nullptr), 1) << command;
    EXPECT_EQ(ouGetMenuItemText(number, position), text) << command;
  }
  // Here the item is named by its command, wherever it is in the tree: 12 sits in the sub-menu, at
  // number 1, position 0. A command that is in no menu gives false.
  EXPECT_TRUE(ouSetMenuItemText(12, "Last project"));
  EXPECT_EQ(ouGetMenuItemText(1, 0), "Last project");
  EXPECT_FALSE(ouSetMenuItemText(99, "x"));
  // Command 20 was the single item of Edit, so removing it leaves that menu empty and File alone
  // on the bar.
  wnRemoveMenuCommands({20});
  EXPECT_EQ(menus.bar.actions().size(), 1) << "the emptied Edit menu leaves the bar";
}

}  // namespace
