/*
 * Translates a feature-type text into the model's own name by comparing it, in lower case, with a
 * small table of accepted spellings.
 */
#include "gis/mapping/FeatureTypeNames.h"

#include <algorithm>
#include <cctype>

namespace {

// Unused places in accepted are null and are skipped by the search.
struct TypeName {
  const char* accepted[3];
  const char* result;
};

// "obs. pt" is what the models call an observation point; the texts accepted for it end in a dot.
constexpr TypeName kTypeNames[] = {
    {{"Shead", "spechead", "spec. head"}, "spec. head"},
    {{"Ghead", "genhead", "gen. head"}, "gen. head"},
    {{"Sconc", "specconc", "spec. conc."}, "spec. conc."},
    {{"Drn", "drain", nullptr}, "drain"},
    {{"Riv", "river", nullptr}, "river"},
    {{"Strm", "stream", nullptr}, "stream"},
    {{"Hfb", "barrier", nullptr}, "barrier"},
    {{"Well", "wells", nullptr}, "well"},
    {{"Obs", "obs. pt.", nullptr}, "obs. pt"},
};

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char above 127 can give.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string giMapFeatureTypeName(const std::string& text) {
  // Only case is evened out: "RIV" gives "river", but " Riv" with a blank gives "NONE".
  const std::string wanted = lower(text);
  for (const TypeName& name : kTypeNames)
    for (const char* accepted : name.accepted)
      if (accepted && lower(accepted) == wanted) return name.result;
  return "NONE";
}
