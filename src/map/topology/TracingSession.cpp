/*
 * Keeps the state that lets a build find its next start node and reset its arc marks without
 * scanning the whole coverage each time. One static session serves one coverage: beginning it
 * ranks the nodes by x and drops the bridges, after which pruning, picking a start node and
 * resetting marks can alternate until it is ended. Arcs reported through feiTouchArc drive both
 * the cheap reset and the search for partly built nodes, while arcs that are unselected feed the
 * pruning queue.
 */
#include "map/topology/TracingSession.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_map>

#include "map/topology/TopologyQueries.h"
#include "map/topology/TracingMarks.h"

namespace {

// Orders nodes by x, then by place in the node list, so ties are settled the same way on each run.
// With std::greater the priority queue has its smallest entry on top: of (2.0, 5) and (2.0, 3),
// the second comes first.
struct Ranked {
  double x;
  int order;
  fpointrec* node;
  bool operator>(const Ranked& o) const { return x != o.x ? x > o.x : order > o.order; }
};

struct Session {
  coveragerec* coverage = nullptr;
  // Set once every arc has had its work flags written in this session; from then on only touched
  // arcs need resetting.
  bool flagsSet = false;
  std::vector<farcrec*> touched;
  std::unordered_map<const fpointrec*, int> order;  // place in the node list at the start
  std::vector<Ranked> byX;                          // every node, for the fresh groups
  // Moves forward only, so a node it has passed is not offered as a fresh start again in this
  // session.
  std::size_t freshCursor = 0;
  std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> partlyBuilt;
  std::deque<fpointrec*> pruneQueue;
  int selectedLeft = 0;
};

Session& session() {
  static Session s;
  return s;
}

// The arc left in only is the last selected one met, so it is meaningful only when the result is
// 1. The node must have its info block.
int selectedEntries(const fpointrec* node, farcrec** only) {
  int count = 0;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next)
    if (link->arc->selected == 1) ++count, *only = link->arc;
  return count;
}

// Looks at selected arcs only. One with a single side assigned meets both conditions by itself.
bool isPartlyBuiltStart(const fpointrec* node) {
  if (node->workFlags & kNodeExhausted) return false;
  bool freeSide = false, halfAssigned = false;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next) {
    const farcrec* arc = link->arc;
    if (arc->selected != 1) continue;
    freeSide = freeSide || feiAssignedSides(arc) < 2;
    halfAssigned = halfAssigned || feiAssignedSides(arc) == 1;
  }
  return freeSide && halfAssigned;
}

bool isFreshStart(const fpointrec* node) {
  if (node->workFlags & kNodeExhausted) return false;
  bool anySelected = false;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next) {
    const farcrec* arc = link->arc;
    // Tested before the selection, so a fully assigned arc rules the node out even when it is not
    // selected, whereas a half-assigned one does so only if selected.
    if (feiAssignedSides(arc) == 2) return false;
    if (arc->selected != 1) continue;
    if (feiAssignedSides(arc) > 0) return false;
    anySelected = true;
  }
  return anySelected;
}

// Queues the node without testing it; duplicates and nodes that no longer qualify are dropped when
// they reach the top in feiNextStartNode. Nodes that were not ranked when the session began are
// ignored.
void pushPartlyBuilt(Session& s, fpointrec* node) {
  if (!node || !node->info) return;
  const auto found = s.order.find(node);
  if (found != s.order.end()) s.partlyBuilt.push({node->x, found->second, node});
}

// Expects an arc that is still selected, or the count drifts. Both ends are queued because losing
// this arc may leave them with a single selected one.
void unselect(Session& s, farcrec* arc) {
  arc->selected = 0;
  --s.selectedLeft;
  for (fpointrec* end : {arc->startNode, arc->endNode})
    if (end && end->info) s.pruneQueue.push_back(end);
}

const fpointrec* farEnd(const farcrec* arc, const fpointrec* node) {
  return arc->startNode == node ? arc->endNode : arc->startNode;
}

// The selected arcs whose removal splits their group (a depth-first search by arc, so that two
// arcs between the same nodes are no bridge). A bridge has the same face on both sides, so it bounds
// no polygon; a walk round the group's outline would run back along it.
std::vector<farcrec*> selectedBridges(const std::vector<Ranked>& nodes) {
  struct Frame {
    const fpointrec* node;
    farcrec* via;
    const farcnodelink* next;
  };
  // discovered numbers the nodes in visiting order; low is the smallest such number known to be
  // reachable from a node's subtree without going back over the arc that led to it.
  std::unordered_map<const fpointrec*, int> discovered, low;
  std::vector<farcrec*> bridges;
  int time = 0;
  const auto usable = [](const farcnodelink* link, const farcrec* via) {
    const farcrec* arc = link->arc;
    return arc->selected == 1 && arc != via && arc->startNode != arc->endNode && arc->startNode && arc->endNode &&
           arc->startNode->info && arc->endNode->info;
  };
  for (const Ranked& root : nodes) {
    if (discovered.count(root.node)) continue;
    discovered[root.node] = low[root.node] = ++time;
    std::vector<Frame> stack{{root.node, nullptr, root.node->info->arcLinks}};
    while (!stack.empty()) {
      Frame& top = stack.back();
      const farcnodelink* link = top.next;
      while (link && !usable(link, top.via)) link = link->next;
      if (!link) {
        // Copied because pop_back ends the life of the frame that top refers to.
        const Frame done = top;
        stack.pop_back();
        if (stack.empty()) continue;
        const fpointrec* parent = stack.back().node;
        low[parent] = std::min(low[parent], low[done.node]);
        // Nothing below the arc reaches its parent or anything earlier. In a triangle a, b, c with
        // a tail c-d, the nodes get 1, 2, 3, 4; low of d stays 4, above the 3 of c, so c-d is a
        // bridge, while low of c falls to 1 and b-c is not.
        if (low[done.node] > discovered[parent]) bridges.push_back(done.via);
        continue;
      }
      // The position is saved before the push_back below, which may move the frames and leave top
      // dangling.
      top.next = link->next;
      const fpointrec* other = farEnd(link->arc, top.node);
      if (const auto seen = discovered.find(other); seen != discovered.end()) {
        low[top.node] = std::min(low[top.node], seen->second);
        continue;
      }
      discovered[other] = low[other] = ++time;
      stack.push_back({other, link->arc, other->info->arcLinks});
    }
  }
  return bridges;
}

}  // namespace

void feiBeginTracingSession(coveragerec* coverage) {
  Session& s = session();
  s = Session{};
  s.coverage = coverage;
  int order = 0;
  for (fpointrec* node = coverage->nodes.head; node; node = node->next) {
    if (!node->info) continue;
    s.order[node] = order;
    s.byX.push_back({node->x, order++, node});
    s.pruneQueue.push_back(node);
  }
  // The stable sort keeps list order among equal x, matching the tie rule of the queue.
  std::stable_sort(s.byX.begin(), s.byX.end(), [](const Ranked& a, const Ranked& b) { return a.x < b.x; });
  for (const Ranked& r : s.byX)
    if (isPartlyBuiltStart(r.node)) s.partlyBuilt.push(r);
  // Counted before the bridges go, since each unselect takes one off this number.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) s.selectedLeft += arc->selected == 1;
  // Bridges drop out of the build as dangling arcs do; the groups they joined are traced apart.
  for (farcrec* bridge : selectedBridges(s.byX)) unselect(s, bridge);
}

void feiEndTracingSession() { session() = Session{}; }

// The null test matters: an idle session also holds a null coverage and would otherwise match.
bool feiTracingSessionActive(const coveragerec* coverage) { return coverage && session().coverage == coverage; }

// Whoever changes an arc's work flags during a session has to report it here, or the next short
// reset leaves the change in place.
void feiTouchArc(farcrec* arc) {
  if (feiTracingSessionActive(arc->owner)) session().touched.push_back(arc);
}

const std::vector<farcrec*>* feiTouchedArcs(const coveragerec* coverage) {
  return feiTracingSessionActive(coverage) ? &session().touched : nullptr;
}

// The first call of a session writes every arc, later ones only the touched arcs. Untouched arcs
// keep the earlier value, so the calls of one session need to pass the same one. Without a session
// every arc is written each time.
void feiResetTouchedArcs(coveragerec* coverage, std::int32_t value) {
  Session& s = session();
  // Every arc the last trace assigned may have made its nodes partly built.
  if (feiTracingSessionActive(coverage))
    for (farcrec* arc : s.touched) {
      pushPartlyBuilt(s, arc->startNode);
      pushPartlyBuilt(s, arc->endNode);
    }
  if (!feiTracingSessionActive(coverage) || !s.flagsSet) {
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->workFlags = value;
    s.flagsSet = feiTracingSessionActive(coverage);
    s.touched.clear();
    return;
  }
  for (farcrec* arc : s.touched) arc->workFlags = value;
  s.touched.clear();
}

// Within a session the count and the pruning queue must follow the change; outside one, only the
// mark is cleared.
void feiUnselectBuildArc(farcrec* arc) {
  if (feiTracingSessionActive(arc->owner))
    unselect(session(), arc);
  else
    arc->selected = 0;
}

int feiSelectedArcsLeft() { return session().selectedLeft; }

void feiPruneDanglingArcs() {
  Session& s = session();
  // Removal spreads along a chain. If arc 3-1 of a ring 1-2-3 was unselected, nodes 3 and 1 are
  // queued with one arc each, so 2-3 and then 1-2 go too. The loop ends because the queue grows
  // only when an arc is unselected.
  while (!s.pruneQueue.empty()) {
    fpointrec* node = s.pruneQueue.front();
    s.pruneQueue.pop_front();
    farcrec* only = nullptr;
    if (node->info && selectedEntries(node, &only) == 1) unselect(s, only);
  }
}

// Partly built nodes come before fresh ones whatever their x, and within each kind the smallest x
// wins. Returns null with fresh set to 0 when neither kind is left.
fpointrec* feiNextStartNode(int* fresh) {
  Session& s = session();
  for (farcrec* arc : s.touched) {
    pushPartlyBuilt(s, arc->startNode);
    pushPartlyBuilt(s, arc->endNode);
  }
  while (!s.partlyBuilt.empty() && !isPartlyBuiltStart(s.partlyBuilt.top().node)) s.partlyBuilt.pop();
  if (!s.partlyBuilt.empty()) {
    *fresh = 0;
    // The node stays in the queue, so it is returned again until its arcs change or it is marked
    // kNodeExhausted.
    return s.partlyBuilt.top().node;
  }
  while (s.freshCursor < s.byX.size() && !isFreshStart(s.byX[s.freshCursor].node)) ++s.freshCursor;
  *fresh = s.freshCursor < s.byX.size() ? 1 : 0;
  return *fresh ? s.byX[s.freshCursor].node : nullptr;
}
