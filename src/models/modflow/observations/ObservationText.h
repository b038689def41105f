#pragma once
// What the head and flow observation files share: the reals as they are written, the comment and
// data lines gathered while the counts of item 1 are found, and the coverages of the MODFLOW
// conceptual models.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class coveragerec;
class ECovAtts;
class EConModKVX;

// Automatic decimals, 15 significant digits, trailing zeros trimmed.
std::string mfObsReal(double value);
// printf into a string.
std::string mfObsFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The comment block and the data lines of one file; line 1 is reserved for item 1.
struct mfobsfilelines {
  std::vector<std::string> comments;
  std::vector<std::string> data{std::string()};
  // The header line, every comment as "#KVXCOMMENT <comment>", then the data lines, each ended.
  void Write(std::FILE* file) const;
};

// Every coverage under a conceptual model of the type "MODFLOW" below the map root, in tree order,
// with its attribute set.
void mfForEachModflowCoverage(const std::function<void(coveragerec& coverage, ECovAtts& atts)>& visit);
// The same with the conceptual model that holds the coverage.
void mfForEachModflowCoverageOfModel(
    const std::function<void(coveragerec& coverage, ECovAtts& atts, const EConModKVX& model)>& visit);
