#pragma once
// The saved SQL queries of the database import: a linked list that owns its queries, and their
// data-type texts.
#include <memory>
#include <string>
#include <vector>

struct odqueryrec {
  std::string name = "<New Query Name>";
  std::string description = "<Enter a short description of the query>";
  std::string statement = "<Enter the SQL statement for the query>";
  int dataType = 0;
  int attributeCount = 0;
  std::vector<std::string> mapping;
  std::unique_ptr<odqueryrec> next;
  odqueryrec* previous = nullptr;
};

struct odquerylist {
  odquerylist() = default;
  odquerylist(const odquerylist&) = delete;
  odquerylist& operator=(const odquerylist&) = delete;
  ~odquerylist();

  int count = 0;
  std::unique_ptr<odqueryrec> head;
  odqueryrec* tail = nullptr;
};

// A new default query at the tail; null when it cannot be allocated.
odqueryrec* odNewQuery(odquerylist& list);
void odCopyQuery(odqueryrec& target, const odqueryrec& source);
void odDeleteQuery(odqueryrec* query, odquerylist& list);
void odDeleteQueryList(odquerylist& list);
// The query at a 0-based position; null past the end.
odqueryrec* odFindQuery(const odquerylist& list, int position);
// False, leaving the index untouched, when the list is empty.
bool odMakeQueryIndex(const odquerylist& list, std::vector<odqueryrec*>& index);
// Moves every query of other behind the tail of list; other is left empty.
void odAppendQueryList(odquerylist& list, odquerylist& other);
bool odCopyQueryList(odquerylist& list, const odquerylist& source);

// "Boreholes", "Borehole Contacts", "2D Scatter Points ", "3D Scatter Points ", "Observation Points ".
std::string odQueryDataTypeText(int dataType);
// 0 for an unknown text.
int odQueryDataTypeFromText(const std::string& text);
// Every carriage return and line feed replaced by a blank.
std::string odFlattenLines(std::string text);
