#pragma once
// The two point edits that rebuild every dataset of a 2D scatter set: its first point deleted, and a
// point of value 7 added at (5, 5).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "geom/scatter/ScatterPointEditing.h"

struct ScatterPointEditCase {
  const char* name;
  std::function<void(scatterrec&)> edit;
};

inline std::vector<ScatterPointEditCase> scatterPointEditCases() {
  return {
      {"delete", [](scatterrec& set) { scDeletePointsByIndex(set, {0}, SCATTER_KIND_2D); }},
      {"create", [](scatterrec& set) { ASSERT_NE(scCreateScatterPoint(set, {5, 5, 0}, {7.0, 0.0}), nullptr); }},
  };
}
