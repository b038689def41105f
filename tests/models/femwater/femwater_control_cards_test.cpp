// The model-control cards of the FEMWATER condition data file: their codings written and undone,
// the print and save code groups by simulation type, the time lists, gravity from the units, and
// the fields a reader leaves alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/units/Units.h"
#include "models/femwater/FemwaterControlCards.h"
#include "models/femwater/FemwaterRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

class FemwaterControlCardsTest : public ::testing::Test {
 protected:
  void SetUp() override { fwRecord() = femwaterrec{}; }
  // The record and the units are global; the gravity test changes the units, so they are put back
  // for whichever test runs next.
  void TearDown() override {
    fwRecord() = femwaterrec{};
    gnResetUnits();
  }
  // The cards the writers give for the record.
  static std::string written(void (*writer)(std::FILE*)) {
    // The size comes from the file position after writing, so ftell has to run before rewind, and
    // the writer must leave the position at the end of its output.
    std::FILE* file = std::tmpfile();
    writer(file);
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    return text;
  }
  // Finds the first place where the card name is followed by two blanks and returns the text up to
  // the line end, trailing blanks included. A card that was not written gives an empty string, so
  // a comparison with it fails and does not throw.
  static std::string line(const std::string& text, const std::string& card) {
    const std::size_t at = text.find(card + "  ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  }
  // The reader pass over the text, on the record as it stands.
  static void read(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    // The position still stands at the end of the text here, so the reader has to go back to the
    // start of the file by itself.
    fwReadModelControlCards(file);
    std::fclose(file);
  }

  RecordingUserInterface ui;
};

TEST_F(FemwaterControlCardsTest, TransportOnlyWritesItsTypeAndAHeadFromFile) {
  femwaterrec& r = fwRecord();
  r.simulationType = 1;
  // Without a simulated flow the head has to come from a file, so the 0 set here is written as ICH
  // 1 and comes back as 1, not as 0.
  r.icHeadSource = 0;
  const std::string text = written(fwWriteModelControlCards) + written(fwWriteInitialConditionCards);
  EXPECT_EQ(line(text, "OP1"), "OP1  1");
  EXPECT_NE(text.find("ICH  1\n"), std::string::npos) << text;
  r = femwaterrec{};
  read(text);
  EXPECT_EQ(r.simulationType, 1);
  EXPECT_EQ(r.icHeadSource, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FemwaterControlCardsTest, CodedFieldsAreUndoneOnReading) {
  // Each row gives cards and the four record values expected after reading them. A card absent
  // from a row leaves the defaults: the OP1/OP3 rows expect quadrature 3 and solver 0, and the OP2
  // rows expect type 0 and weighting 1. A changed default in the record therefore breaks these
  // rows too.
  const struct {
    const char* card;
    int simulationType, weightingFactor, quadratureOption, solverOption;
  } cases[] = {
      {"OP1  10\nOP3  0.5 1 1\n", 0, 0, 3, 0},         // flow only, Crank-Nicolson
      {"OP1  11\nOP3  0.6 1 1\n", 2, 1, 3, 0},         // coupled; any weighting but 0.5 is backward
      {"OP1  5\nOP3  1.0 1 1\n", 5, 1, 3, 0},          // an unknown type stays as it is
      {"OP2  1 1 0 1 3 12\n", 0, 1, 1, 2},             // solver 3 is option 2, quadrature 12 option 1
      {"OP2  1 1 0 1 1 33\n", 0, 1, 33, 0},            // an unknown quadrature code stays
  };
  for (const auto& c : cases) {
    // The record is renewed for each row; otherwise a value read from the previous row would pass
    // for a default.
    fwRecord() = femwaterrec{};
    read(c.card);
    const femwaterrec& r = fwRecord();
    EXPECT_EQ(r.simulationType, c.simulationType) << c.card;
    EXPECT_EQ(r.runOptions.weightingFactor, c.weightingFactor) << c.card;
    EXPECT_EQ(r.runOptions.quadratureOption, c.quadratureOption) << c.card;
    EXPECT_EQ(r.runOptions.solverOption, c.solverOption) << c.card;
  }
  EXPECT_TRUE(ui.messages.empty()) << "the four relaxation bounds of OP3 may be left out";
}

TEST_F(FemwaterControlCardsTest, PrintAndSaveCodesFollowTheSimulationType) {
  auto setAll = [](fwoutputrec& o, unsigned char on) {
    for (unsigned char* f : {&o.printFlow, &o.printTotalHead, &o.printPressureHead, &o.printConcentration,
                             &o.printFlux, &o.printMoisture, &o.printVelocity, &o.savePressureHead, &o.saveFlux,
                             &o.saveMoisture, &o.saveVelocity, &o.saveConcentration})
      *f = on;
  };
  // On both cards the number of codes comes first, then the codes. Type 1 with all flags on prints
  // only flow (1) and concentration (4), hence "2   1   4", and saves only concentration, hence "1
  // 5". With nothing chosen, a count of 0 is followed by a single 0. The trailing blanks belong to
  // the expected text.
  const struct {
    int simulationType;
    unsigned char flags;
    const char *oc2, *oc4;
  } cases[] = {
      {0, 0, "OC2  0   0   ", "OC4  0   0   "},
      {1, 1, "OC2  2   1   4   ", "OC4  1   5   "},
      {2, 1, "OC2  7   1   2   3   4   5   6   7   ", "OC4  5   1   2   3   4   5   "},
  };
  for (const auto& c : cases) {
    femwaterrec& r = fwRecord();
    r = femwaterrec{};
    r.simulationType = c.simulationType;
    setAll(r.output, c.flags);
    const std::string text = written(fwWriteModelControlCards);
    EXPECT_EQ(line(text, "OC2"), c.oc2);
    EXPECT_EQ(line(text, "OC4"), c.oc4);
    // Every flag is turned to the opposite before reading, so the reader has to clear the flags
    // whose codes are absent as well as set those listed. Flags left alone would fail the checks
    // below.
    setAll(r.output, c.flags ? 0 : 1);
    read(text);
    EXPECT_EQ(r.output.printFlow, c.flags) << c.oc2;
    EXPECT_EQ(r.output.printTotalHead, c.flags && c.simulationType != 1) << c.oc2;
    EXPECT_EQ(r.output.printConcentration, c.flags && c.simulationType != 0) << c.oc2;
    EXPECT_EQ(r.output.saveVelocity, c.flags && c.simulationType != 1) << c.oc4;
    EXPECT_EQ(r.output.saveConcentration, c.flags && c.simulationType != 0) << c.oc4;
  }
}

TEST_F(FemwaterControlCardsTest, PrintTimesComeBackExactlyAndACountPastTheEndTakesWhatIsThere) {
  femwaterrec& r = fwRecord();
  r.output.printTimesOption = 1;
  r.output.printTimes = {1.0, 2.0, 4.0};
  const std::string text = written(fwWriteModelControlCards);
  // The last field of OC1 is the number of times, and the times follow one to a line before the
  // next card starts.
  EXPECT_NE(text.find("OC1  1   0   1   3\n1.0\n2.0\n4.0\nOC2"), std::string::npos) << text;
  // The old list is longer than the stored one, so a reader that only overwrote the first three
  // entries would leave two values of 9.0 behind.
  r.output.printTimes = {9.0, 9.0, 9.0, 9.0, 9.0};
  read(text);
  EXPECT_EQ(r.output.printTimes, (std::vector<double>{1.0, 2.0, 4.0}));
  EXPECT_TRUE(ui.messages.empty());

  // The count promises two billion times but one follows. Sizing the list from the count would ask
  // for about 16 GB, so the list has to grow with the values found; the one value is kept and the
  // shortage reported once.
  read("OC3  1 1 2000000000\n0.5\n");
  EXPECT_EQ(r.output.saveTimes, (std::vector<double>{0.5}));
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"An error occurred reading the OC3 card."}));
}

TEST_F(FemwaterControlCardsTest, AnUnreadableFieldIsReportedAndKeepsItsValue) {
  femwaterrec& r = fwRecord();
  r.runOptions.splineSmooth = false;
  // Three cards in one pass: IP1 lacks its last field, PT1 has a letter as its second field, and
  // TC2 is sound. That TC2 still gives 2.5 shows that an error on one card does not end the
  // reading of the next.
  read("IP1  7 3 90 0.5 0.25\nPT1  2 x 1 1\nTC2  0   2.5\n");
  EXPECT_EQ(r.maxNonlinearFlowIter, 7);
  EXPECT_EQ(r.transientFlowTolerance, 0.25);
  EXPECT_FALSE(r.runOptions.splineSmooth) << "a missing sixth IP1 field is no error";
  EXPECT_EQ(r.trackGridsX, 2);
  EXPECT_EQ(r.trackGridsY, 1);
  EXPECT_EQ(r.trackPattern, 1) << "the pattern after the bad field is not read";
  EXPECT_EQ(r.constantTimeStep, 2.5);
  EXPECT_EQ(r.variableTimeStepSeries, -1);
  EXPECT_EQ(ui.takeMessageTexts(), (std::vector<std::string>{"An error occurred reading the PT1 card."}));
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(FemwaterControlCardsTest, GravityFollowsTheLengthAndTimeUnits) {
  // The expected value is standard gravity in the length unit, times the square of the seconds in
  // the time unit. A day gives 86400 squared = 7464960000, a minute 60 squared = 3600, and a year
  // of 365 days 31536000 squared.
  const struct {
    int length, time;
    double gravity;
  } cases[] = {
      {2, 4, 9.80665},                          // m, s
      {0, 1, 32.1740485564 * 7464960000.0},     // ft, d
      {3, 3, 980.665 * 3600.0},                 // cm, min
      {1, 0, 386.0885826768 * 994519296000000.0},  // in, yr
  };
  for (const auto& c : cases) {
    gnSetLengthUnits(c.length);
    gnSetTimeUnits(c.time);
    // Zeroed so that the value checked must come from this call and not from the row before.
    fwRecord().gravity = 0.0;
    EXPECT_TRUE(fwSetGravityFromUnits());
    EXPECT_DOUBLE_EQ(fwRecord().gravity, c.gravity) << c.length << " " << c.time;
  }
  // The record still holds the gravity of the last row, in inches and years. MP3 nevertheless
  // shows 9.80665, so the writer derives gravity from the current units itself.
  gnSetLengthUnits(2);
  gnSetTimeUnits(4);
  const std::string text = written(fwWriteFluidPropertyCards);
  EXPECT_EQ(line(text, "MP3"), "MP3  1000.0 0.0 9.80665 0.0");
  EXPECT_EQ(line(text, "MP4"), "MP4  1.0 0.0 0.0 0.0 1.0 0.0 0.0 0.0");
}

}  // namespace
