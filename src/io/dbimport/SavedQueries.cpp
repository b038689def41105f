/*
 * Keeps the saved queries in a doubly linked list and converts their data types to and from text.
 * Each query is owned by the next pointer before it, or by the list's head, while previous and
 * tail are plain pointers. Every change therefore has to update the owner, the back link, the tail
 * and the count together. Pointers to a query stay valid until that query is deleted, even when
 * its list is appended to another.
 */
#include "io/dbimport/SavedQueries.h"

#include <new>

#include "base/Messages.h"

namespace {

// The position is the data type's number and the text is what the query file stores. The trailing
// blanks count in the comparison, so removing one would make saved files read as type 0.
constexpr const char* kDataTypeTexts[] = {"Boreholes", "Borehole Contacts", "2D Scatter Points ", "3D Scatter Points ",
                                          "Observation Points "};

void appendQuery(odquerylist& list, std::unique_ptr<odqueryrec> query) {
  odqueryrec* added = query.get();
  added->previous = list.tail;
  if (list.tail)
    list.tail->next = std::move(query);
  else
    list.head = std::move(query);
  list.tail = added;
  ++list.count;
}

}  // namespace

odquerylist::~odquerylist() { odDeleteQueryList(*this); }

odqueryrec* odNewQuery(odquerylist& list) {
  // The nothrow form reports lack of memory as null, which callers test for.
  std::unique_ptr<odqueryrec> query(new (std::nothrow) odqueryrec);
  if (!query) return nullptr;
  odqueryrec* added = query.get();
  appendQuery(list, std::move(query));
  return added;
}

// The links are left out, so the target keeps its place in its own list.
void odCopyQuery(odqueryrec& target, const odqueryrec& source) {
  target.name = source.name;
  target.description = source.description;
  target.statement = source.statement;
  target.dataType = source.dataType;
  target.attributeCount = source.attributeCount;
  target.mapping = source.mapping;
}

void odDeleteQuery(odqueryrec* query, odquerylist& list) {
  if (!query) return;
  odqueryrec* previous = query->previous;
  // The query must belong to this list. For A, B, C and query B the owner is A's next; it receives
  // C, C's previous becomes A, and B is freed on return.
  std::unique_ptr<odqueryrec>& owner = previous ? previous->next : list.head;
  std::unique_ptr<odqueryrec> doomed = std::move(owner);
  owner = std::move(doomed->next);
  if (owner)
    owner->previous = previous;
  else
    list.tail = previous;
  --list.count;
}

void odDeleteQueryList(odquerylist& list) {
  // One query at a time, so a long list never unwinds recursively.
  while (list.head) list.head = std::move(list.head->next);
  list.tail = nullptr;
  list.count = 0;
}

// Positions start at 0; one past the end gives null.
odqueryrec* odFindQuery(const odquerylist& list, int position) {
  if (position < 0) return nullptr;
  odqueryrec* query = list.head.get();
  for (int i = 0; query && i < position; ++i) query = query->next.get();
  return query;
}

bool odMakeQueryIndex(const odquerylist& list, std::vector<odqueryrec*>& index) {
  // An empty list returns false and leaves the old index unchanged.
  if (!list.head) return false;
  index.clear();
  for (odqueryrec* query = list.head.get(); query; query = query->next.get()) index.push_back(query);
  return true;
}

void odAppendQueryList(odquerylist& list, odquerylist& other) {
  if (!other.head) return;
  other.head->previous = list.tail;
  // Moves the queries without copying them and leaves the other list empty.
  odqueryrec* otherTail = other.tail;
  if (list.tail)
    list.tail->next = std::move(other.head);
  else
    list.head = std::move(other.head);
  list.tail = otherTail;
  list.count += other.count;
  other.tail = nullptr;
  other.count = 0;
}

// Appends copies to what the list already holds, and those made before a failure stay. The source
// must be another list, or the walk would keep meeting its own copies.
bool odCopyQueryList(odquerylist& list, const odquerylist& source) {
  for (const odqueryrec* query = source.head.get(); query; query = query->next.get()) {
    odqueryrec* copy = odNewQuery(list);
    if (!copy) {
      utOutOfMemory("odCopyQueryList");
      return false;
    }
    odCopyQuery(*copy, *query);
  }
  return true;
}

std::string odQueryDataTypeText(int dataType) {
  // A number outside the table is written as the first type.
  if (dataType < 0 || dataType >= static_cast<int>(std::size(kDataTypeTexts))) return kDataTypeTexts[0];
  return kDataTypeTexts[dataType];
}

int odQueryDataTypeFromText(const std::string& text) {
  for (int i = 0; i < static_cast<int>(std::size(kDataTypeTexts)); ++i)
    if (text == kDataTypeTexts[i]) return i;
  return 0;
}

// A "\r\n" pair becomes two blanks.
std::string odFlattenLines(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}
