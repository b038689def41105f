#pragma once
// Keeping arc-group membership right while arcs change: the group of an arc, a split arc's new
// piece placed beside the piece it came from in chain order, members removed, groups deleted with
// their attribute rows. Two arcs touch when an end node of the first lists the second.
class coveragerec;
struct farcrec;
struct farcgrouprec;

// The first group of the coverage whose members hold the arc; false and null when none.
bool feFindArcGroupOfArc(const farcrec* arc, farcgrouprec** group, const coveragerec* coverage);
// Puts the new arc next to the reference member, on the side that keeps the chain; 0 when the
// reference is null or no member, the group is empty, or memory runs out.
int feAddArcToGroup(const farcrec* reference, farcrec* newArc, farcgrouprec* group);
// Removes the arc's member link; a group left empty is deleted and the reference nulled. True when
// the arc was a member.
bool feRemoveArcFromGroup(const farcrec* arc, farcgrouprec*& group);
void feDeleteArcGroup(coveragerec* coverage, farcgrouprec*& group);
void feDeleteAllArcGroups(coveragerec* coverage);
