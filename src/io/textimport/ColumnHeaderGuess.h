#pragma once
// The mapping proposed from the column headers: each kind has an ordered list of rules, each rule
// a list of lower-case keywords and the type that the first free column fitting one of them gets.
#include <string>
#include <vector>

#include "io/textimport/ImportMapping.h"

// A header prepared once for all rules: lower-cased and split into words.
struct GuessHeader {
  std::string lower;
  std::vector<std::string> words;
};
std::vector<GuessHeader> daiPrepareHeaders(const std::vector<std::string>& headers);

// One rule: maps at most one "<Not Mapped>" column to type. The first keyword that fits some free
// column wins, and among those columns the leftmost. An exact keyword must equal a word of the
// header, any other may occur anywhere in a header that has a word.
void daiMatchColumnHeader(int n, const std::vector<GuessHeader>& headers, ETextImportMapping& mapping,
                          const std::vector<std::string>& keywords, const std::string& type, bool exact);

// Every column back to "<Not Mapped>", then the rules of the mapping's kind on the headers with
// their double quotes removed.
void daiGuessColumnMapping(int n, std::vector<std::string> headers, ETextImportMapping& mapping);
