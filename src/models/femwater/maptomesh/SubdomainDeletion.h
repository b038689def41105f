#pragma once
// The coverage's Map To > Delete 2D Subdomains: its polygons grouped by "Subdomain Name" are offered
// as a check list ("Delete Checked Subdomains"); the 2D mesh elements whose centroid lies in a
// polygon of a checked subdomain are deleted with the nodes only they used.
#include <functional>
#include <vector>

class coveragerec;
struct SelectFromListRecord;

// Nothing, and no dialog, when the coverage does not use "Mesh Subdomains"; Cancel changes nothing.
void fmDeleteCheckedSubdomains(const coveragerec* coverage);
// The check list, installed by its window; false on Cancel or when none is installed.
void fmSetSubdomainChecklist(std::function<bool(SelectFromListRecord& record)> checklist);
