/*
 * Checks that rows turn into columns, and that input with no rows or with an empty row leaves the
 * output table as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/numerics/TransposeTable.h"

namespace {

using Table = std::vector<std::vector<double>>;

TEST(TransposeTableTest, RowsBecomeColumns) {
  Table out;
  gnTransposeTable({{1, 2, 3}, {4, 5, 6}}, out);
  EXPECT_EQ(out, (Table{{1, 4}, {2, 5}, {3, 6}}));
  Table kept{{9}};
  gnTransposeTable({}, kept);
  gnTransposeTable({{}}, kept);
  EXPECT_EQ(kept, (Table{{9}}));
  gnTransposeTable(kept, kept);  // the same table: untouched
  EXPECT_EQ(kept, (Table{{9}}));
}

}  // namespace
