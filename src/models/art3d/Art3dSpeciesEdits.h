#pragma once
// The Define Species dialog's rows applied to the simulation: each row names a species by its id;
// a species whose id is gone is deleted with its yield row and column, a row without a species
// adds one, and the survivors keep their parameters and yields under the rows' names.
#include <string>
#include <vector>

struct Art3dSpeciesRow {
  std::string name;
  int id;
};

// One row per species, in species order.
std::vector<Art3dSpeciesRow> artSpeciesRows();
// The id of a row added after the rows: the last row's id plus 1 (1 for none).
int artNextSpeciesId(const std::vector<Art3dSpeciesRow>& rows);
// Whether every row has a name.
bool artAllSpeciesNamed(const std::vector<Art3dSpeciesRow>& rows);
void artApplySpeciesRows(const std::vector<Art3dSpeciesRow>& rows);
