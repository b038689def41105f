// The table of file types of the file dialogs: texts and codes describe the same entries.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/FileFilters.h"

namespace {

// Each entry puts two bars in the text and one more bar closes the list, so "All Files
// (*.*)|*.*||" has three bars and gives (3 - 1) / 2 = 1. The lone "|" of a kind without entries
// gives 0.
int pairCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '|') - 1) / 2; }

TEST(FileFilters, OpenAndSaveAsKindsGiveTheirEntriesAndCodes) {
  const std::string open = fiGetFilterText(FI_OPEN_ANY);
  EXPECT_EQ(open.size(), 706u);
  EXPECT_EQ(pairCount(open), 14);
  // rfind with position 0 can match only at the start, which makes this a prefix test: all files
  // come first, then projects.
  EXPECT_EQ(open.rfind("All Files (*.*)|*.*|Project Files (*.kvj)|*.kvj|", 0), 0u);
  EXPECT_TRUE(open.ends_with("Project Template Files (*.kvm)|*.kvm||"));
  EXPECT_EQ(fiGetFilterCodes(FI_PROJECT_SAVE), (std::vector<int>{2, 46, 42, 44, 43, 61, 3, 17, 15, 26, 29, 30, 31}));
  EXPECT_EQ(fiGetFilterText(FI_ALL_FILES), "All Files (*.*)|*.*||");
}

TEST(FileFilters, KindsWithoutEntriesOfferNoTypes) {
  // The values lie inside the range of kinds as well as above and below it; an unknown kind must
  // act like an empty one, with a full-size buffer of NULs.
  for (int kind : {0, 23, 41, 70, 1000, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(fiGetFilterText(kind), "|");
    EXPECT_EQ(fiGetFilterBuffer(kind), std::string(kFilterBufferSize, '\0'));
    EXPECT_TRUE(fiGetFilterCodes(kind).empty());
  }
}

TEST(FileFilters, TextAndCodesDescribeTheSameEntries) {
  for (int kind = 0; kind < 70; ++kind) {
    SCOPED_TRACE(kind);
    std::string text;
    std::vector<int> codes;
    // One call fills both outputs, and the codes must equal those of the separate call, so a
    // chosen entry's position finds the same code either way.
    fiBuildFilterString(kind, &text, &codes);
    EXPECT_EQ(pairCount(text), static_cast<int>(codes.size()));
    EXPECT_EQ(codes, fiGetFilterCodes(kind));
  }
  const std::string solutions = fiGetFilterText(9);
  EXPECT_EQ(pairCount(solutions), 11);
  EXPECT_NE(solutions.find("Scalar Files (*.scl)|*.scl|Concentration Files (*.con)|*.con|"), std::string::npos);
  EXPECT_NE(solutions.find("FEMWATER Velocity Files (*.vel)|*.vel|FEMWATER Velocity Files (*.flx)|*.flx|"),
            std::string::npos);
  // Codes need not be distinct: four entries share code 0 here, and each still takes its own place
  // in the list.
  EXPECT_EQ(fiGetFilterCodes(46), (std::vector<int>{0, 0, 0, 0}));
}

TEST(FileFilters, BufferIsTheTextWithNulSeparatorsEndingInTwoNuls) {
  std::string buffer;
  std::vector<int> codes;
  fiGetFilterString(10, &buffer, &codes);
  std::string expected = fiGetFilterText(10);
  std::replace(expected.begin(), expected.end(), '|', '\0');
  // The two closing bars have already become NULs; a string passed in empty comes back one NUL
  // longer than the text.
  expected.push_back('\0');
  EXPECT_EQ(buffer, expected);
  EXPECT_TRUE(buffer.ends_with(std::string(2, '\0')));
  EXPECT_EQ(codes, (std::vector<int>{18, 18, 61}));
}

// The dialogs take the text in a zero-filled buffer of fixed size that the longest text fits.
TEST(FileFilters, FilterBufferHoldsTheTextFollowedOnlyByNuls) {
  std::string buffer = fiFilterString();
  ASSERT_EQ(buffer, std::string(kFilterBufferSize, '\0'));
  // This string already has the full buffer size and must keep it, unlike the empty one in the
  // test above. The codes may be left out with a null pointer.
  fiGetFilterString(FI_OPEN_ANY, &buffer, nullptr);
  std::string expected = fiGetFilterText(FI_OPEN_ANY);
  std::replace(expected.begin(), expected.end(), '|', '\0');
  expected.resize(kFilterBufferSize, '\0');
  EXPECT_EQ(buffer, expected);
  EXPECT_EQ(fiGetFilterBuffer(FI_OPEN_ANY), expected);
}

}  // namespace
