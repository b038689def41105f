#pragma once
// Solution dataset files that this program writes itself (from a simulator's own result files) and only
// ever replaces by removing them first, never by writing them again in place. While such a file is as it
// was written, a dataset read from it takes it as its own file by a second name (a hard link), with the
// steps' ranges noted at the write, in place of reading its values and copying them: a later run makes a
// new file under the old name and leaves the dataset's steps as they were.
#include <cstdint>
#include <string>
#include <vector>

struct WrittenStepRange {
  std::int64_t filePosition = 0;  // as the binary writer returned it
  float minimum = 0.0f, maximum = 0.0f;
};

struct WrittenSolutionFile {
  std::vector<WrittenStepRange> steps;
  bool allFinite = false;  // every value written was finite
  // The range of the step at the position; null when no step was written there.
  const WrittenStepRange* StepAt(std::int64_t filePosition) const;
};

// Notes the file at path, just written and closed, with its steps.
void fnNoteWrittenSolutionFile(const std::string& path, WrittenSolutionFile file);
// When the file at path is a noted one unchanged since, makes ownPath (which must not exist) a second
// name of it and answers its note; else null, with nothing made.
const WrittenSolutionFile* fnLinkWrittenSolutionFile(const std::string& path, const std::string& ownPath);
