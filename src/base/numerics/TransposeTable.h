#pragma once
// Turning a table of rows into the table of its columns, as the importers of column-wise arrays
// need it.
#include <vector>

// out becomes the transpose of rows: out[j][i] = rows[i][j], one output row per value of the first
// input row (shorter input rows leave 0). Nothing happens when rows is empty, its first row is
// empty, or rows and out are the same table.
void gnTransposeTable(const std::vector<std::vector<double>>& rows, std::vector<std::vector<double>>& out);
