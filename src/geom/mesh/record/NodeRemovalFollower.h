#pragma once
// What a model keeps beside the 2D mesh's nodes (the SEEP2D flux edges) and must drop for nodes that
// go without being selected: midside nodes an edit leaves without elements, the nodes a hidden
// subdomain unloads. The model installs the follower; the code that deletes the nodes tells it first.
#include <functional>
#include <set>

struct meshrec;
struct noderec;

void meSet2DMeshNodeRemovalFollower(std::function<void(const std::set<const noderec*>&)> follower);
// Tells the follower of the nodes about to go when the mesh is the 2D mesh and there are any.
void meTell2DMeshNodeRemoval(const meshrec& mesh, const std::set<const noderec*>& nodes);
