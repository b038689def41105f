/*
 * Builds dialog controls from binary resources and compares both the controls the window was asked
 * to make and the records the layer keeps. The tests write each resource byte by byte and register
 * it under a type name and a number. Building starts from one type and number, and each resource
 * names the type and number of the next until 0xFFFF ends the chain. The fake window factory has
 * to be installed before the dialog record is made, since it supplies the window that records the
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeControls.h"
#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/LegacyResources.h"

namespace {

constexpr int kCustomControlsDialog = 8;

// A 400 x 300 custom dialog that records the controls it is asked to make.
struct HostWindow : NoWindow, CustomControlHost {
  int clientWidth() const override { return 400; }
  int clientHeight() const override { return 300; }
  bool createCustomControl(const CustomControl& control) override {
    // The control is recorded before the refusal is decided, so a refused one also appears in the
    // list. The default of -1 matches none of the item numbers used here.
    made.push_back(control);
    return refuse != control.item;
  }
  std::vector<CustomControl> made;
  int refuse = -1;
};

struct HostFactory : WindowFactory {
  LegacyWindow* createGraphicsWindow(int, const std::string&) override { return nullptr; }
  LegacyWindow* createDialog(int) override { return &host; }
  HostWindow host;
};

struct Layout {
  int top, bottom, left, right;
};

// The low byte comes first. Negative values are stored in two's complement: -30 becomes E2 FF.
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = std::uint8_t(value & 0xFF);
  bytes[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// Top and bottom come before left and right in the resource. Bytes that are not written here stay
// zero.
std::vector<std::uint8_t> controlResource(Layout at, int item, int stateBits, bool marked, unsigned nextId,
                                          int nextType, const std::string& caption) {
  // The header's 26 bytes, the text and its terminating zero.
  std::vector<std::uint8_t> bytes(26 + caption.size() + 1);
  put16(bytes, 0, at.top);
  put16(bytes, 2, at.bottom);
  put16(bytes, 4, at.left);
  put16(bytes, 6, at.right);
  put16(bytes, 10, marked ? 1 : 0);
  put16(bytes, 12, item);
  put16(bytes, 16, stateBits);
  put16(bytes, 20, int(nextId));
  put16(bytes, 22, nextType);
  std::copy(caption.begin(), caption.end(), bytes.begin() + 26);
  return bytes;
}

class CustomControlsTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    // Resources are dropped before and after each test, so the numbers used by one test cannot be
    // found by the next.
    wnResetResources();
    wnSetWindowFactory(&hosts);
  }
  void TearDown() override {
    wnResetResources();
    BindingTest::TearDown();
  }
  windowrec* dialog() { return wnGetWindowRecord(kCustomControlsDialog, true, true); }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }

  RecordingUserInterface ui;
  HostFactory hosts;
};

// Values from 10000 to 20000 are a share of the extent: 13333 gives 3333 * 400 / 10000 = 133.32,
// cut to 133. Above 20000 the excess counts back from the far edge, as negative values do, so
// 20010 and -10 both give 390.
TEST(LayoutCoordinate, ValuesCountFromEitherEdgeOrAsAFraction) {
  struct Case {
    int value, coordinate;
  } cases[] = {{15000, 200}, {20010, 390}, {-10, 390}, {50, 50}, {10000, 0}, {20000, 400}, {13333, 133},
               // 7.25 % of 400 is 29 exactly, though 0.0725 has no exact double.
               {10725, 29}};
  for (const Case c : cases) EXPECT_EQ(wnLayoutCoordinate(c.value, 400), c.coordinate) << c.value;
}

TEST_F(CustomControlsTest, AChainBuildsOneRecordAndWindowPerControl) {
  // An icon button (14) that latches, a marked upright scroll bar (10) whose caption is not shown,
  // and a static text (5), each carrying state bits.
  wnAddResource("ICONBUTTON", 500, controlResource({10, 40, 20, 60}, 101, 0x44, false, 501, 10, "Go"));
  // The left edge -30 is 400 - 30 = 370 and the right edge 20000 is 400, so the bar is 30 wide.
  // The bottom 20300 is 300 - 300 = 0, the same as the top, which gives a height of 0.
  wnAddResource("SCROLLBAR", 501, controlResource({0, 20300, -30, 20000}, 102, 0x44, true, 502, 5, "ignored"));
  wnAddResource("STATICTEXT", 502, controlResource({50, 70, 10000, 15000}, 103, 0x44, false, 0xFFFF, 0, "Level"));
  windowrec* record = dialog();
  ASSERT_EQ(wnBuildCustomControls(14, 500, record), 1);

  const auto& made = hosts.host.made;
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].kind, KIND_ICON_BUTTON);
  EXPECT_EQ(made[0].caption, "Go");
  EXPECT_EQ((std::vector<int>{made[0].left, made[0].top, made[0].width, made[0].height}),
            (std::vector<int>{20, 10, 40, 30}));
  EXPECT_EQ(made[1].kind, KIND_SCROLL_BAR);
  EXPECT_TRUE(made[1].vertical);
  EXPECT_EQ(made[1].caption, "");
  EXPECT_EQ((std::vector<int>{made[1].left, made[1].top, made[1].width, made[1].height}),
            (std::vector<int>{370, 0, 30, 0}));
  EXPECT_EQ(made[2].left, 0);
  EXPECT_EQ(made[2].width, 200);

  struct Expected {
    int item;
    std::uint32_t kind;
    std::uint16_t state;
  } expected[] = {{101, KIND_ICON_BUTTON, 0x44}, {102, KIND_SCROLL_BAR, 0x02}, {103, KIND_STATIC, 0}};
  // The records must hang on the dialog in the order of the chain. The scroll bar's 0x02 comes
  // from its mark, not from the 0x44 in its resource.
  const controlrec* c = record->firstControl;
  for (const Expected& e : expected) {
    ASSERT_NE(c, nullptr) << e.item;
    EXPECT_EQ(c->key, e.item);
    EXPECT_EQ(c->kind, e.kind) << e.item;
    EXPECT_EQ(c->state, e.state) << "state bits are taken for canvases and icon buttons only; " << e.item;
    c = c->next;
  }
  EXPECT_EQ(c, nullptr);
}

TEST_F(CustomControlsTest, AnEmptyChainBuildsNothing) {
  EXPECT_EQ(wnBuildCustomControls(3, 0xFFFF, dialog()), 1);
  EXPECT_TRUE(hosts.host.made.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CustomControlsTest, BadChainsStopWithAMessageInsteadOfEndingTheProgram) {
  struct Case {
    const char* name;
    int firstType;
    unsigned firstId;
    const char* message;
  } cases[] = {
      {"unknown type", 4, 600, "Fatal Tarquell Error\nFinding Resource 4, 600"},
      {"missing resource", 3, 601, "Fatal Tarquell Error\nFinding Control 601"},
      {"truncated resource", 3, 602, "Fatal Tarquell Error\nLoading Control 602"},
      {"chain back to itself", 3, 603, "Fatal Tarquell Error\nLoading Control 603"},
      {"window refuses the control", 3, 604, "Fatal Tarquell Error\nCreating Control 604"},
  };
  // Twenty bytes are fewer than the 26 of the header, so this resource is found but cannot be
  // loaded.
  wnAddResource("TEXTBUTTON", 602, std::vector<std::uint8_t>(20));
  // This control names itself as its successor. The chain has to stop with a message instead of
  // running for ever.
  wnAddResource("TEXTBUTTON", 603, controlResource({0, 10, 0, 10}, 7, 0, false, 603, 3, "Loop"));
  wnAddResource("TEXTBUTTON", 604, controlResource({0, 10, 0, 10}, 9, 0, false, 0xFFFF, 0, "No"));
  hosts.host.refuse = 9;
  for (const Case& c : cases) {
    // Each case needs a dialog without controls, because building into one that already has some
    // fails with the message checked at the end of this test.
    wnResetTables();
    EXPECT_EQ(wnBuildCustomControls(c.firstType, c.firstId, dialog()), 0) << c.name;
    EXPECT_EQ(lastMessage(), c.message) << c.name;
  }

  wnAddResource("TEXTBUTTON", 605, controlResource({0, 10, 0, 10}, 11, 0, false, 0xFFFF, 0, "OK"));
  wnResetTables();
  ASSERT_EQ(wnBuildCustomControls(3, 605, dialog()), 1);
  EXPECT_EQ(wnBuildCustomControls(3, 605, dialog()), 0) << "a window that has its controls already";
  EXPECT_EQ(lastMessage(), "Fatal Tarquell Error\nAllocating Control 605");
}

}  // namespace
