/*
 * Checks the breakline choice on the TIN page alone, with a local record instead of the shared
 * one. Load() brings the stored method into the radio buttons and Store() brings the choice back,
 * and the stored number may change only through a pick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPrefsTins.h"

namespace {

class TinPreferencesPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    // Static because QApplication goes on using argc and argv after this function has returned.
    static char program[] = "zelt-test";
    static char* argv[] = {program, nullptr};
    if (!qApp) new QApplication(argc, argv);
  }
  static QRadioButton* radio(const QWidget& page, const QString& text) {
    for (auto* button : page.findChildren<QRadioButton*>())
      if (button->text() == text) return button;
    return nullptr;
  }
};

TEST_F(TinPreferencesPageTest, EachBreaklineMethodSaysWhetherItKeepsTheTriangulationDelaunay) {
  PreferencesRecord record;
  CDlgPrefsTins page(record);
  auto* form = page.findChild<QFormLayout*>();
  ASSERT_NE(form, nullptr);
  const struct {
    const char* method;
    const char* note;
  } cases[] = {{"Add supplementary points", "(Maintains Delaunay criterion)"},
               {"Swap edges", "(Does not maintain Delaunay criterion)"}};
  for (const auto& c : cases) {
    QLabel* note = nullptr;
    for (auto* label : page.findChildren<QLabel*>())
      if (label->text() == c.note) note = label;
    ASSERT_NE(note, nullptr) << c.note;
    // The radio button stands in the label place of the form row and the note in the field place,
    // so this also catches two notes that changed places.
    EXPECT_EQ(form->labelForField(note), radio(page, c.method)) << c.method;
  }
}

TEST_F(TinPreferencesPageTest, TheBreaklineMethodChangesOnlyWhenTheUserPicksAnother) {
  const struct {
    int stored;
    const char* picked;  // null: left as loaded
    int expected;
  } cases[] = {{0, nullptr, 0},
               {1, nullptr, 1},
               {2, nullptr, 2},  // only the settings store chooses it; OK on the page keeps it
               {2, "Swap edges", 1},
               {1, "Add supplementary points", 0}};
  // Picking "Add supplementary points" stores 0 and "Swap edges" stores 1. A stored 2 must come
  // back as 2 when nothing is picked, not fall to one of the two.
  for (const auto& c : cases) {
    PreferencesRecord record;
    record.tins.breaklineMethod = c.stored;
    CDlgPrefsTins page(record);
    page.Load();
    if (c.picked) radio(page, c.picked)->setChecked(true);
    ASSERT_TRUE(page.Store());
    EXPECT_EQ(record.tins.breaklineMethod, c.expected) << c.stored << " " << (c.picked ? c.picked : "-");
  }
}

}  // namespace
