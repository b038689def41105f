// The "Save Options" dialogs of the Save dialog as a user drives them: the compression level of
// ZOPA files can be set only while compression is on, JPEG compression only for JPEG files, its
// slider and edit follow each other, and the preferences change on OK only.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <functional>
#include <string>

#include "core/prefs/Preferences.h"
#include "io/project/ui/CDlgSaveOptionsImage.h"
#include "io/project/ui/CDlgSaveOptionsZOPA.h"
#include "platform/Profile.h"
#include "platform/process/FakeProgram.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"

namespace {

using dialogcontrols::click;
using dialogcontrols::on;

constexpr int kUseCompression = 2315, kLevel = 2818;
constexpr int kScale = 2837, kJpegLabel = 3196, kJpegSlider = 3194, kJpegCompression = 3195;

// Selecting the old text first means the typed keys replace it instead of being added to it. The
// events are then processed so that handlers reacting to the edit have run by the time the caller
// reads another control.
void type(QWidget* dialog, int id, const char* text) {
  auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, id));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QApplication::processEvents();
}

// Each test starts from a default preferences record and a profile file in its own temporary
// folder. Both are put back afterwards, so values one test stores through OK are not seen by the
// next.
class SaveOptionsDialogsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is made, so this runs once ahead of
  // the suite's tests.
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ouSetProfileFile((dir.path() / "profile.ini").string());
    prefsrec() = PreferencesRecord{};
  }
  void TearDown() override {
    ouSetProfileFile("");
    prefsrec() = PreferencesRecord{};
  }

  FakeProgramFolder dir;
};

TEST_F(SaveOptionsDialogsTest, TheZopaLevelIsSetWhileCompressionIsOnAndKeptOnlyByOk) {
  // In the Cancel row, compression starts on with level 3. The click switches it off, which
  // disables the level edit, so the typed 7 goes to a disabled control; Cancel then leaves
  // compression on and the level at 3. Every row starts from level 3, so a levelAfter of 3 means
  // nothing was stored.
  const struct {
    const char* what;
    bool useBefore;
    bool toggle;           // the user clicks the check box
    const char* level;     // typed into the level edit, or null
    int button;
    bool levelOn;          // the level edit's state before the button is pressed
    bool useAfter;
    int levelAfter;
  } cases[] = {
      {"OK keeps a typed level", true, false, "7", IDC_KIT_OK, true, true, 7},
      {"OK keeps compression off", true, true, nullptr, IDC_KIT_OK, false, false, 3},
      {"Cancel keeps what was", true, true, "7", IDC_KIT_CANCEL, false, true, 3},
      {"off at the start, switched on", false, true, "5", IDC_KIT_OK, true, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefsrec().general.useCompression = c.useBefore;
    prefsrec().general.compressionFactor = 3;
    // The callback is handed over before DoModal, because DoModal does not return until a button
    // has closed the dialog. Whatever has to be seen while the dialog is open is therefore checked
    // in here, and the preferences after it.
    whenModal([&](QWidget* dialog) {
      EXPECT_EQ(on(dialog, kLevel), c.useBefore) << "the level follows the check box when the dialog opens";
      if (c.toggle) click(dialog, kUseCompression);
      if (c.level) type(dialog, kLevel, c.level);
      EXPECT_EQ(on(dialog, kLevel), c.levelOn);
      click(dialog, c.button);
    });
    CDlgSaveOptionsZOPA dialog("kvj");
    dialog.DoModal();
    EXPECT_EQ(prefsrec().general.useCompression, c.useAfter);
    EXPECT_EQ(prefsrec().general.compressionFactor, c.levelAfter);
  }
}

TEST_F(SaveOptionsDialogsTest, JpegCompressionIsOfferedForJpegFilesAndKeptOnlyByOk) {
  for (const char* extension : {"bmp", "png", "tif", "jpg"}) {
    SCOPED_TRACE(extension);
    const bool jpeg = std::string(extension) == "jpg";
    // Filled inside the callback and compared after the dialog closes. If the callback never ran,
    // the vector would stay empty and differ from the three expected entries, so the check cannot
    // pass by accident.
    std::vector<bool> enabled;
    whenModal([&](QWidget* dialog) {
      for (int id : {kJpegLabel, kJpegSlider, kJpegCompression}) enabled.push_back(on(dialog, id));
      EXPECT_TRUE(on(dialog, kScale));
      click(dialog, IDC_KIT_CANCEL);
    });
    CDlgSaveOptionsImage dialog(extension);
    dialog.DoModal();
    EXPECT_EQ(enabled, std::vector<bool>(3, jpeg));
  }

  for (int button : {IDC_KIT_CANCEL, IDC_KIT_OK}) {
    SCOPED_TRACE(button);
    prefsrec().images.copyBitmapScale = 1.0;
    prefsrec().images.jpegCompression = 10;
    // Neither an empty text nor -1 is an expected result, so a callback that did not get as far as
    // reading the controls shows up as a failure below.
    std::string followed;
    int slid = -1;
    whenModal([&](QWidget* dialog) {
      auto* slider = qobject_cast<QSlider*>(kitDialogItem(dialog, kJpegSlider));
      auto* compression = qobject_cast<QLineEdit*>(kitDialogItem(dialog, kJpegCompression));
      ASSERT_TRUE(slider && compression);
      EXPECT_EQ(slider->value(), 10) << "the slider opens on the stored compression";
      // Dragged as a user drags it.
      slider->setSliderDown(true);
      // The position is set between slider down and slider up, so the signals of a drag are sent,
      // not just those of a value set by the program.
      slider->setSliderPosition(40);
      slider->setSliderDown(false);
      QApplication::processEvents();
      followed = compression->text().toStdString();
      type(dialog, kJpegCompression, "25");
      // Read here because the controls belong to the open dialog; the next button click closes it.
      slid = slider->value();
      type(dialog, kScale, "2.5");
      click(dialog, button);
    });
    CDlgSaveOptionsImage dialog("jpg");
    dialog.DoModal();
    EXPECT_EQ(followed, "40") << "the edit follows the slider";
    EXPECT_EQ(slid, 25) << "the slider follows the edit";
    // The stored compression of 10 goes to 40 by the drag and to 25 by typing. OK keeps the last
    // value, 25, together with scale 2.5; Cancel leaves 10 and 1.0, although both edits had been
    // changed.
    const bool ok = button == IDC_KIT_OK;
    EXPECT_DOUBLE_EQ(prefsrec().images.copyBitmapScale, ok ? 2.5 : 1.0);
    EXPECT_EQ(prefsrec().images.jpegCompression, ok ? 25 : 10);
  }
}

}  // namespace
