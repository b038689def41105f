#pragma once
// Finding a feature object of a coverage by its id: the ids each kind holds and the selection of
// the object found.
#include <map>
#include <vector>

class coveragerec;

// Kinds as the find dialog numbers them.
enum : int { kFindPoint = 0, kFindNode = 1, kFindArc = 2, kFindPolygon = 3, kFindArcGroup = 4 };

// The ascending ids of every kind with objects: points and nodes with a point record, arcs, polygons
// without the universal one, arc groups.
std::map<int, std::vector<int>> feFeatureIdsByKind(const coveragerec* coverage);
// Adds the first object of the kind with the id to the selection; false when none has it.
bool feSelectFeatureObject(const coveragerec* coverage, int kind, int id);
