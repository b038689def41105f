/*
 * Builds windows from in-memory resource bytes and template functions, then checks the windows,
 * controls and messages that come out. The fixture installs the dialog factory on a real frame
 * with an MDI area, and a test then adds its descriptions and asks wnGetWindowRecord to make the
 * window. Controls are reached by window number and item id through the record tables, and values
 * are bound to them the same way. The resource, template and sheet tables are shared by the whole
 * program, so they are reset before and after a test. The last tests read the program information
 * resource for the title, the help file and the format of new frames.
 */
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/RecordingUserInterface.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/FakeControls.h"
#include "wingui/legacy/HelpFile.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/PropertySheets.h"
#include "wingui/legacy/ui/ApplicationTitle.h"
#include "wingui/legacy/ui/DialogLook.h"
#include "wingui/legacy/ui/DialogTemplates.h"
#include "wingui/legacy/ui/GuiTestSupport.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyDialogFactory.h"
#include "wingui/legacy/ui/LegacyMdiDialogWindow.h"
#include "wingui/legacy/ui/LegacyPropertySheetWindow.h"
#include "wingui/output/FrameFile.h"

namespace {

// Window numbers, one for each kind of dialog made here. A custom dialog's resource is stored
// under 1000 plus this number, so window 40 reads resource 1040, while templates are added under
// the plain number.
enum { kMdiDialog = 40, kEmbedded = 41, kTemplate = 42, kPageA = 43, kPageB = 44, kBroken = 45 };
// kEditType is the type word that announces an edit as next in the chain, and kMdiPlacement is the
// placement word that yields an MDI child. The other two are item ids of edits.
enum { kEditType = 6, kMdiPlacement = 8, kEditItem = 7, kLegacyDialogFactoryGuiLevel = 10 };

// Stores the low 16 bits, low byte first, so 700 (0x02BC) becomes BC 02. The vector must already
// reach at + 1, because nothing is grown or checked here.
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = std::uint8_t(value & 0xFF);
  bytes[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// The header of a custom dialog and of one of its controls share the layout words, the link to
// the next control (bytes 20, 22) and the text at byte 26; word 18 is the dialog's placement and
// word 12 the control's item id.
std::vector<std::uint8_t> resource(int top, int bottom, int left, int right, int word12, int word18, unsigned nextId,
                                   int nextType, const std::string& text) {
  // The header's 26 bytes, the text and its terminating zero.
  std::vector<std::uint8_t> bytes(26 + text.size() + 1);
  // The edges are stored as top, bottom, left, right, not in QRect's order. The values 10, 210,
  // 20, 320 therefore describe QRect(20, 10, 300, 200).
  put16(bytes, 0, top);
  put16(bytes, 2, bottom);
  put16(bytes, 4, left);
  put16(bytes, 6, right);
  put16(bytes, 12, word12);
  put16(bytes, 18, word18);
  put16(bytes, 20, int(nextId));
  put16(bytes, 22, nextType);
  // The vector was sized with one byte more than the text and starts out all zero, so the
  // terminating zero is already there after the copy.
  std::copy(text.begin(), text.end(), bytes.begin() + 26);
  return bytes;
}

// A custom dialog with one edit (resource 700) across its width, 5 pixels in from either side.
void addCustomDialog(int number, int placement, int right) {
  // The link in a header gives the type as well as the id of the next control. The dialog
  // therefore says that 700 is an edit, and the edit's own resource carries only the end mark of
  // the chain.
  wnAddResource("CUSTOMDIALOG", 1000 + number, resource(10, 210, 20, right, 0, placement, 700, kEditType, "Levels"));
  // A right edge above 20000 counts back from the parent's right side: 20005 means 5 pixels short
  // of it. With the left edge at 5 the edit is 10 pixels narrower than the dialog.
  wnAddResource("EDITTEXT", 700, resource(5, 25, 5, 20005, kEditItem, 0, kCustomChainEnd, 0, ""));
}

// Registers a function that fills a window when it is made; nothing is built yet at this point.
// The function captures nothing, so it stays usable after this call returns, and the same one can
// serve several numbers.
void addPageTemplate(int number) {
  wnAddDialogTemplate(number, [](LegacyDialogWindow* dialog) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new LegacyEdit(dialog, 1));
    layout->addWidget(new LegacyEdit(dialog, kLegacyDialogFactoryGuiLevel));
  });
}

// Finds a control by going from window record to item record to binding, without making a window
// on the way. The binding is dereferenced unchecked, so the dialog and the item must exist
// already. A control of another class than Widget gives a null pointer, which the tests use as a
// type check.
template <class Widget>
Widget* controlOf(int number, int item) {
  return dynamic_cast<Widget*>(wnControlBinding(wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item,
                                                                     false))
                                   ->control);
}

// The program's frame with its MDI area, and the factory installed the way start-up installs it.
class LegacyDialogFactoryGui : public BindingTest {
 protected:
  // The application object has to exist before the first widget. The frame is a member and is
  // constructed before SetUp runs, so SetUp would be too late for this.
  static void SetUpTestSuite() { ensureApplication(); }
  // The tables are emptied before the factory is installed, so a test sees only the descriptions
  // it adds itself. Waiting for the exposed frame matters to tests that compare against the area's
  // real width.
  void SetUp() override {
    BindingTest::SetUp();
    wnResetResources();
    wnResetDialogTemplates();
    wnResetPropertySheets();
    area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    wnInstallLegacyDialogs(&frame, area);
    wnInstallPropertySheets(&frame);
  }
  // The tables go first, and then the deletions that Qt has postponed are carried out by hand,
  // since no event loop is running to do it. Resources and templates are dropped after the windows
  // are gone, and the frame itself ends later with the fixture.
  void TearDown() override {
    wnResetTables();
    wnResetPropertySheets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wnResetResources();
    wnResetDialogTemplates();
    BindingTest::TearDown();
  }

  // Keeps the messages shown to the user, so that a test can read the text of an error instead of
  // facing a message box.
  RecordingUserInterface ui;
  QMainWindow frame;
  // The frame owns the area once it is the central widget, so it must not be deleted here.
  QMdiArea* area = nullptr;
};

// Follows one resource from its bytes to a visible window: record flags, MDI child, title,
// geometry, edit and binding. Making the record already creates the controls, so the edit can be
// bound before the window is shown.
TEST_F(LegacyDialogFactoryGui, CustomDialogResourceMakesAnMdiChildWithItsControls) {
  addCustomDialog(kMdiDialog, kMdiPlacement, 320);
  windowrec* record = wnGetWindowRecord(kMdiDialog, true, true);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->flags & (WN_DIALOG | WN_MDI_CHILD), WN_DIALOG | WN_MDI_CHILD);
  auto* dialog = dynamic_cast<LegacyMdiDialogWindow*>(record->window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{dialog->subWindow()});
  EXPECT_EQ(dialog->windowTitle(), "Levels");
  // Left 20 and top 10 are taken as they are, the width is 320 - 20 and the height 210 - 10. The
  // rectangle is that of the MDI child with its frame, not of the dialog inside it.
  EXPECT_EQ(dialog->subWindow()->geometry(), QRect(20, 10, 300, 200));

  auto* edit = controlOf<LegacyEdit>(kMdiDialog, kEditItem);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(wnGetSubWindowRecord(record, kEditItem, false)->kind, KIND_EDIT);
  // The width is compared with the dialog's own, because the child's frame takes some of the 300
  // pixels and how much depends on the style.
  EXPECT_EQ(edit->geometry(), QRect(5, 5, dialog->width() - 10, 20));
  int level = 12;
  ASSERT_EQ(wnBindInt(kMdiDialog, kEditItem, &level), 1);
  EXPECT_EQ(edit->text(), "12");
  EXPECT_EQ(wnShowWindowRecord(record), 1);
  EXPECT_TRUE(dialog->subWindow()->isVisible());
}

// The edit's top is 5 in the resource and gains a third of the height difference between the two
// fonts. Heights of 70 and 16, for instance, give an offset of 18 and put the edit at 23.
TEST_F(LegacyDialogFactoryGui, EditsSitLowerByAThirdOfHowMuchTallerTheSystemFontIs) {
  const QFont system = QApplication::font();
  QFont tall = system;
  tall.setPixelSize(60);
  // The font is changed before the dialog is made, so that the tall font is already in force when
  // the edit gets its place.
  QApplication::setFont(tall);
  const int offset = (QFontMetrics(tall).height() - QFontMetrics(wnDialogFont()).height()) / 3;
  // Makes sure that the shift is large enough to tell a moved edit from an unmoved one.
  ASSERT_GT(offset, 5);
  addCustomDialog(kMdiDialog, kMdiPlacement, 320);
  windowrec* record = wnGetWindowRecord(kMdiDialog, true, true);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(wnShowWindowRecord(record), 1);
  // Applies the look once more to a dialog that is already shown. An offset added at each call
  // would put the edit at 5 + 2 * offset.
  wnApplyDialogLook(dynamic_cast<LegacyDialogWindow*>(record->window), false, true);
  // The application font belongs to the whole process, so it is put back for the tests that
  // follow.
  QApplication::setFont(system);
  EXPECT_EQ(controlOf<LegacyEdit>(kMdiDialog, kEditItem)->y(), 5 + offset) << "moved down once, however often";
}

// The frame code at byte 16 decides the MDI child's frame: none, or a caption with or without the
// system menu (and its close box) and the minimize box; no code gives a maximize box.
TEST_F(LegacyDialogFactoryGui, TheFrameCodeShapesTheMdiChildsFrame) {
  struct Case {
    int code;
    bool frameless, title, systemMenu, minimize;
  };
  // Codes 1 to 3 give a caption with fewer and fewer boxes. Code 0 and the tried codes above 3
  // give no frame at all.
  const Case cases[] = {
      {0, true, false, false, false},  {1, false, true, true, true},   {2, false, true, false, true},
      {3, false, true, false, false},  {4, true, false, false, false}, {7, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<std::uint8_t> bytes = resource(10, 210, 20, 320, 0, kMdiPlacement, 700, kEditType, "Levels");
    // resource() leaves bytes 16 and 17 at zero, so the frame code has to be written into the
    // finished header.
    put16(bytes, 16, c.code);
    wnAddResource("CUSTOMDIALOG", 1000 + kMdiDialog, bytes);
    wnAddResource("EDITTEXT", 700, resource(5, 25, 5, 20005, kEditItem, 0, kCustomChainEnd, 0, ""));
    windowrec* record = wnGetWindowRecord(kMdiDialog, true, true);
    ASSERT_NE(record, nullptr);
    auto* dialog = dynamic_cast<LegacyMdiDialogWindow*>(record->window);
    ASSERT_NE(dialog, nullptr);
    const Qt::WindowFlags flags = dialog->subWindow()->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), c.title);
    EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), c.systemMenu);
    // The close box has no column of its own, since it is expected exactly where the system menu
    // is.
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.systemMenu);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->subWindow()->geometry(), QRect(20, 10, 300, 200));
    // The record has to go before the next round, or wnGetWindowRecord would find this window
    // instead of making one with the next frame code. Delivering the postponed deletion also
    // removes the old MDI child.
    ASSERT_EQ(wnDestroyWindowRecord(record), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Placement 0 makes a plain child widget of the MDI area that is not one of its subwindows. The
// right edge 20010 lies 10 pixels inside the area, so an area 800 wide gives 800 - 10 - 20 = 770
// for the width.
TEST_F(LegacyDialogFactoryGui, OtherPlacementsEmbedTheDialogInTheFrame) {
  addCustomDialog(kEmbedded, 0, 20010);
  windowrec* record = wnGetWindowRecord(kEmbedded, true, true);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->flags & (WN_CHILD | WN_MDI_CHILD), WN_CHILD);
  auto* dialog = dynamic_cast<LegacyDialogWindow*>(record->window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isWindow());
  EXPECT_EQ(dialog->parentWidget(), area);
  EXPECT_EQ(dialog->geometry(), QRect(20, 10, area->width() - 10 - 20, 200));
  EXPECT_TRUE(area->subWindowList().isEmpty());
  EXPECT_NE(controlOf<LegacyEdit>(kEmbedded, kEditItem), nullptr);
}

// A template dialog is a window of its own although it has the frame as parent. It is neither
// embedded nor modal, so the frame stays usable beside it.
TEST_F(LegacyDialogFactoryGui, TemplateDialogIsAModelessDialogOwnedByTheFrame) {
  addPageTemplate(kTemplate);
  windowrec* record = wnGetWindowRecord(kTemplate, true, true);
  ASSERT_NE(record, nullptr);
  auto* dialog = dynamic_cast<LegacyDialogWindow*>(record->window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isWindow());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->parentWidget(), &frame);
  // The template's controls found the record while the window was being made.
  int level = 4;
  ASSERT_EQ(wnBindInt(kTemplate, kLegacyDialogFactoryGuiLevel, &level), 1);
  EXPECT_EQ(controlOf<LegacyEdit>(kTemplate, kLegacyDialogFactoryGuiLevel)->text(), "4");
}

// The start page is an index into the list and counts from zero: 1 selects kPageB. Controls are
// then reached by the page's number, as if each page were a dialog of its own.
TEST_F(LegacyDialogFactoryGui, PropertySheetPagesComeFromTheirTemplates) {
  addPageTemplate(kPageA);
  addPageTemplate(kPageB);
  auto* sheet = dynamic_cast<LegacyPropertySheetWindow*>(wnPropertySheet({kPageA, kPageB}, "Options", 1, 0));
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->hasEveryPage());
  EXPECT_EQ(sheet->parentWidget(), &frame);
  EXPECT_EQ(sheet->windowTitle(), "Options");
  EXPECT_EQ(sheet->currentPageNumber(), kPageB);
  double depth = 2.5;
  ASSERT_EQ(wnBindReal(kPageB, kLegacyDialogFactoryGuiLevel, &depth, 1), 1);
  // The text is compared as a number, so the check does not depend on how many digits the edit
  // shows.
  EXPECT_DOUBLE_EQ(std::stod(controlOf<LegacyEdit>(kPageB, kLegacyDialogFactoryGuiLevel)->text()), 2.5);
  EXPECT_EQ(wnDestroyPropertySheet(sheet), 1);
}

// No template was added under kTemplate, so making it must fail. The second call of each pair asks
// without making and shows that the failed attempt left no record behind.
TEST_F(LegacyDialogFactoryGui, DialogsWithoutDescriptionOrWithABrokenChainAreRefused) {
  EXPECT_EQ(wnGetWindowRecord(kTemplate, true, true), nullptr);
  EXPECT_EQ(wnGetWindowRecord(kTemplate, true, false), nullptr);

  // The chain names an edit resource that does not exist.
  wnAddResource("CUSTOMDIALOG", 1000 + kBroken, resource(0, 100, 0, 100, 0, kMdiPlacement, 701, kEditType, "Broken"));
  EXPECT_EQ(wnGetWindowRecord(kBroken, true, true), nullptr);
  EXPECT_EQ(wnGetWindowRecord(kBroken, true, false), nullptr);
  ASSERT_FALSE(ui.messages.empty());
  // The message names the id that the chain asked for, 701, and not the dialog's number.
  EXPECT_EQ(ui.messages.back().text, "Fatal Tarquell Error\nFinding Control 701");
  // A dialog given up halfway may still be waiting for deletion, so the area is looked at only
  // after that has been done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area->subWindowList().isEmpty());
}

// Without the resource the title and the help file have built-in values. Once it is added, a
// second call of wnSetApplicationTitle takes both from it.
TEST_F(LegacyDialogFactoryGui, FirstTitleAndHelpFileComeFromTheProgramInformation) {
  wnSetApplicationTitle(&frame);
  EXPECT_EQ(frame.windowTitle(), "Application");
  EXPECT_EQ(ouGetHelpFile(), "Tarquell.hlp");

  // The resource is a header of 26 bytes with the start mode at byte 24, followed by the title and
  // the help file name. Copying strlen + 1 bytes takes each text's terminating zero along, which
  // separates the two.
  std::vector<std::uint8_t> information(26);
  put16(information, 24, 0);
  for (const char* text : {"KVX", "kvx60.chm"}) information.insert(information.end(), text, text + strlen(text) + 1);
  wnAddResource("MAINPROGRAMINFORMATION", 1, information);
  wnSetApplicationTitle(&frame);
  EXPECT_EQ(frame.windowTitle(), "KVX");
  EXPECT_EQ(ouGetHelpFile(), "kvx60.chm");
}

// The tag of the first frame written to a fresh frame file.
uint32_t firstFrameTag() {
  // Writes one frame of a single pixel and reads the first four bytes back. The checks are EXPECT
  // because the ASSERT macros return without a value and cannot be used in a function with a
  // result.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "zelt-start-mode-frames.frm";
  std::ofstream(path, std::ios::binary | std::ios::trunc).close();
  EXPECT_EQ(drOpenFrameFile(path.string()), 0);
  EXPECT_EQ(drWriteFrameImage(1, 1, {0x00112233u}), 0);
  // The file is closed before it is read, so that everything written has reached it.
  drCloseFrameFile();
  unsigned char bytes[4] = {};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes), 4);
  std::filesystem::remove(path);
  // Puts the tag together from its lowest byte up, whatever the machine's byte order. The last
  // byte is widened to unsigned first, since shifting it by 24 as an int could run into the sign
  // bit.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

TEST_F(LegacyDialogFactoryGui, StartModeOneOfTheProgramInformationRunLengthCodesNewFrames) {
  // The first pair is spelled out to fix the element type, which lets the second be written in
  // plain braces.
  for (const auto& [mode, tag] : {std::pair{0, kFramePaletteCode}, {1, kFrameRunLengthCode}}) {
    SCOPED_TRACE(mode);
    // Each round starts from the palette code, so a run length tag can only come from start mode 1
    // and not from an earlier setting.
    drSetFrameFormatCode(kFramePaletteCode);
    std::vector<std::uint8_t> information(26);
    put16(information, 24, mode);
    for (const char* text : {"KVX", "kvx60.chm"}) information.insert(information.end(), text, text + strlen(text) + 1);
    wnAddResource("MAINPROGRAMINFORMATION", 1, information);
    wnSetApplicationTitle(&frame);
    EXPECT_EQ(firstFrameTag(), tag);
  }
  // The format code outlives the fixture, so the value the rounds started from is put back.
  drSetFrameFormatCode(kFramePaletteCode);
}

}  // namespace
