/*
 * Writes the answers MODPATH asks for as a text file and, on the way, has the name file written.
 * mpWriteModpathFiles settles the base name of the active particle set, calls mpWriteResponseFile
 * and marks the set written only when that returns 1. mpWriteResponseFile takes its answers from
 * the MODPATH option records, the particle sets and the MODFLOW simulation, and sends them through
 * ResponseWriter as comment, label and answer lines. The sequence of blocks is the sequence of
 * MODPATH's questions: a question left out, added or moved shifts the answers that follow.
 */
#include "models/modpath/files/ResponseFile.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PeriodStepFromTime.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/NameFile.h"
#include "models/modpath/particles/Particles.h"

namespace {

struct ResponseFileFileCloser {
  // unique_ptr calls this for a non-null file alone, so a failed fopen needs no special case. It
  // covers the early returns; the normal end releases the file first.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string responseFileReal(double value) { return ouFormatReal(value, -1, 15, 0); }
const char* yesNo(bool yes) { return yes ? "y" : "n"; }

class ResponseWriter {
 public:
  // The writer borrows the file and never closes it; mpWriteResponseFile keeps the ownership.
  explicit ResponseWriter(std::FILE* file) : file_(file) {}
  // The result of fprintf is not looked at here. Whether the text reached the disk is settled
  // once, when the file is closed at the end of mpWriteResponseFile.
  void line(const std::string& text) { std::fprintf(file_, "%s\n", text.c_str()); }
  // Comment lines, the label line and the answer.
  void block(const char* label, std::initializer_list<std::string> comments, const std::string& answer) {
    for (const std::string& comment : comments) line(comment);
    line(std::string("@RESPONSE: HELP LABEL = ") + label);
    line(answer);
  }

 private:
  std::FILE* file_;
};

const char* kDashes = "@----------------------------------------------------------";

}  // namespace

// With no active set (a negative index) the files take the base name of set 0. mpBaseFileName has
// to be set before the writing starts, because mpWriteResponseFile asks for the name file with an
// empty base.
int mpWriteModpathFiles() {
  EParticles& particles = mpModflowParticles();
  std::string base;
  mpGetBaseFileName(base, particles.GetActiveSet() < 0 ? 0 : particles.GetActiveSet());
  mpBaseFileName() = base;
  utWaitCursor(1);
  std::string response;
  const bool written = mpWriteResponseFile(mpGetFileName(response, kMpResponse, 1, base)) == 1;
  utWaitCursor(0);
  // A set whose files did not all reach the disk is not marked written, and MODPATH is not run on it.
  if (!written) return 0;
  modpathFilesWritten() = true;
  setProjectModifiedFlags(PM_MODPATH, 0);
  return 1;
}

int mpWriteResponseFile(const std::string& path) {
  std::unique_ptr<std::FILE, ResponseFileFileCloser> file(std::fopen(path.c_str(), "w"));
  if (!file) {
    utMessage(MSG_ERROR, "Error creating file: " + path);
    return 0;
  }
  std::string nameFile;
  // The response file is written even when the name file fails, and the set counts as not written.
  const bool nameWritten = mpWriteNameFile(mpGetFileName(nameFile, kMpNameFile, 1, "")) == 1;
  const mpFileData* fileData = mpGetFileData();
  const mpGeneralOptions* general = mpGetGeneralOptions();
  const mpOutputOptions* output = mpGetOutputOptions();
  const mpParticleOptions* options = mpGetParticleOptions();
  if (!fileData || !general || !output || !options) return 1;
  EParticles& particles = mpModflowParticles();
  // No MODFLOW simulation counts as steady state. The import uses the same test, and the two must
  // agree because it decides which block of questions comes next.
  const bool steady = !mfSimulation() || mfSimulation()->steadyState != 0;
  const bool stopAtTime = particles.GetTrackingTimeMode(-1) > 0.0;
  const std::string maxTime = responseFileReal(particles.GetDuration(-1)) + " " + responseFileReal(options->timeFactor);
  ResponseWriter w(file.get());

  // The title stays the first line and carries no comment mark: the import reads line one as it
  // is, keeps it as the title and refuses the file unless it contains "MODPATH".
  w.line(fileData->title);
  for (const char* text : {"@", kDashes, "@"}) w.line(text);
  w.line("@ MODPATH response file built by KVX 6.0");
  w.line("@ Filename:  " + path);
  for (const char* text : {"@", kDashes, "@"}) w.line(text);
  std::string bare;
  // Unquoted: MODPATH 4 would take the quotes as part of the name.
  w.block("4.2.1", {"* ENTER THE NAME FILE:"}, mpGetFileName(bare, kMpNameFile, 0, ""));
  const char* maxTimeQuestion = "* ENTER: MAXIMUM TRACKING TIME & TIME UNITS CONVERSION FACTOR";
  if (steady) {
    w.block("2.1.41", {"* DO YOU WANT TO STOP COMPUTING PATHS AFTER A SPECIFIED LENGTH OF TIME ?"}, yesNo(stopAtTime));
    // The time is asked for only after a yes. Writing it after an "n" would leave an extra line to
    // be taken as the answer to the next question.
    if (stopAtTime) w.block("2.1.30", {maxTimeQuestion}, maxTime);
  } else {
    int period = 1, step = 1;
    double fraction = 0.0;
    // The set's start time becomes a stress period, a time step and a fraction of that step, which
    // is why the reference time option below is fixed at 1 and no time value is written.
    mfGetPeriodStepFromTime(particles.GetStartTime(false, 0.0, -1), &period, &step, &fraction);
    w.block("2.1.2A",
            {"* DEFINE A REFERENCE TIME FOR RELEASING PARTICLES ...", "*   SELECT AN OPTION:",
             "*      1 = SPECIFY BY ENTERING A STRESS PERIOD AND TIME STEP",
             "*      2 = SPECIFY BY ENTERING A VALUE OF SIMULATION TIME"},
            "1");
    w.block("2.1.2", {"*   ENTER: STRESS PERIOD & TIME STEP "}, std::to_string(period) + " " + std::to_string(step));
    w.block("2.1.32", {"*   ENTER: RELATIVE TIME WITHIN TIME STEP", "*          (VALUE FROM 0 TO 1)"}, responseFileReal(fraction));
    w.block("2.1.42", {"* STOP COMPUTING PATHS AT A SPECIFIED VALUE OF TRACKING TIME ?"}, yesNo(stopAtTime));
    if (stopAtTime) w.block("2.1.30", {maxTimeQuestion}, maxTime);
    // Option 1 needs no composite budget file name, so the output mode follows directly. The
    // import has to cope with that missing line.
    w.block("2.1.3",
            {"* SPECIFY AN OPTION FOR READING HEAD AND FLOW RATE DATA:",
             "*   1 = READ STANDARD MODFLOW UNFORMATTED FILES & GENERATE A", "*       COMPOSITE BUDGET FILE",
             "*   2 = READ FROM AN EXISTING COMPOSITE BUDGET FILE"},
            "1");
  }
  // The stored mode counts from 0 and MODPATH's from 1: a stored 1 is written as 2, pathlines. The
  // same shift applies to the time option, the direction and the weak sink option.
  w.block("2.1.6", {"* SELECT THE OUTPUT MODE:", "*     1 = ENDPOINTS", "*     2 = PATHLINE", "*     3 = TIME SERIES"},
          std::to_string(output->mode + 1));
  if (output->mode == 1)
    w.block("2.1.43", {"* DO YOU WANT TO COMPUTE LOCATIONS AT SPECIFIC POINTS IN TIME ?"}, yesNo(output->atTimes));
  // A time series needs its points in time in every case, pathlines only when locations at given
  // times were asked for, and endpoints never.
  if (output->mode == 2 || (output->mode == 1 && output->atTimes)) {
    w.block("2.1.7",
            {"* HOW SHOULD POINTS IN TIME BE SPECIFIED ?", "*     1 = WITH A CONSTANT TIME INTERVAL",
             "*     2 = VALUES OF TIME POINTS ARE READ FROM A FILE"},
            std::to_string(output->timeOption + 1));
    // The interval and the limit on points belong to the constant interval, stored as 0 and
    // written as 1. With points read from a file neither question is answered here.
    if (output->timeOption == 0) {
      w.block("2.1.34", {"* ENTER: TIME INTERVAL & TIME UNITS CONVERSION FACTOR"},
              responseFileReal(output->timeInterval) + " " + responseFileReal(options->timeFactor));
      w.block("2.1.8", {"* ENTER THE MAXIMUM NUMBER OF TIME POINTS ALLOWED"}, std::to_string(output->maxTimePoints));
    }
  }
  // Fixed at 1: particles are handed over in a starting locations file, so none of the questions
  // about generating them in subregions are answered.
  w.block("2.1.9",
          {"* HOW ARE STARTING LOCATIONS TO BE ENTERED?", "*     1 = FROM AN EXISTING DATA FILE",
           "*     2 = ARRAYS OF PARTICLES WILL BE GENERATED INTERNALLY"},
          "1");
  // A negative direction is raised to 0 and so written as 1, forward; a stored 1 gives 2,
  // backwards.
  w.block("2.1.10",
          {"* IN WHICH DIRECTION SHOULD PARTICLES BE TRACKED?", "*     1 = FORWARD IN THE DIRECTION OF FLOW",
           "*     2 = BACKWARDS TOWARD RECHARGE LOCATIONS"},
          std::to_string(std::max(0, particles.GetDirection(-1)) + 1));
  w.block("2.1.11",
          {"* HOW SHOULD PARTICLES BE TREATED WHEN THEY ENTER CELLS WITH INTERNAL SINKS ?",
           "*     1 = PASS THROUGH WEAK SINK CELLS", "*     2 = STOP AT WEAK SINK CELLS",
           "*     3 = STOP AT WEAK SINK CELLS THAT EXCEED A SPECIFIED STRENGTH"},
          std::to_string(options->weakSink + 1));
  // Stored 2 is MODPATH's option 3, the one that needs a strength to compare with.
  if (options->weakSink == 2)
    w.block("2.1.35",
            {"* ENTER A NUMBER BETWEEN 0 AND 1:",
             "*     (0.0 => NONE OF THE INFLOW TO THE CELL IS DISCHARGED TO INTERNAL SINKS)",
             "*     (1.0 => ALL INFLOW TO THE CELL IS DISCHARGED TO INTERNAL SINKS)"},
            responseFileReal(options->weakSinkFraction));
  w.block("2.1.45", {"* DO YOU WANT TO STOP PARTICLES WHENEVER THEY ENTER ONE SPECIFIC ZONE ?"},
          yesNo(options->stopInZone));
  if (options->stopInZone) {
    w.block("2.1.12", {"* ENTER THE ZONE NUMBER (MUST BE > 1):"}, std::to_string(options->zone));
    // Which endpoints to record matters in endpoint mode alone, so the other modes leave the
    // question out. The stored flag 0 gives 1, all particles, and 1 gives 2, those ending in the
    // zone.
    if (output->mode == 0)
      w.block("2.1.13",
              {"* SPECIFY WHICH ENDPOINTS TO RECORD:", "*    1 = ENDPOINT DATA RECORDED FOR ALL PARTICLES",
               "*    2 = ENDPOINT DATA RECORDED ONLY FOR PARTICLES",
               "*         TERMINATING IN ZONE " + std::to_string(options->zone)},
              std::to_string(options->endpointsInZoneOnly + 1));
    // Belongs inside this block: the import, too, expects the zone code question only when
    // particles stop in a zone.
    w.block("2.1.54", {"* DO YOU WANT TO CHANGE ANY OF THE ZONE CODES IN THE IBOUND ARRAY ?"}, "n");
  }
  w.block("3.1.4", {"* DO YOU WANT TO COMPUTE VOLUMETRIC BUDGETS FOR ALL CELLS ?"}, yesNo(general->computeBudgets));
  if (general->computeBudgets)
    w.block("3.1.1", {"* SPECIFY AN ERROR TOLERANCE (IN PERCENT):"}, responseFileReal(general->budgetTolerance));
  w.block("3.1.2", {"*  DO YOU WANT TO CHECK DATA CELL BY CELL ?"}, "n");
  w.block("3.1.3", {"* SUMMARIZE FINAL STATUS OF PARTICLES IN SUMMARY.PTH FILE ?"}, "n");
  // release() hands the file to the closing call, so the deleter does not close it a second time.
  // The close stands before nameWritten in the condition so that a failed write is reported even
  // when the name file has failed already.
  return ioCloseWrittenFileOrReport(file.release(), path) && nameWritten ? 1 : 0;
}
