#pragma once
// The MODFLOW checker's message table: the printf text of each message code (the leading blanks
// belong to the texts).

// Null for a code the table does not hold.
const char* mfModflowCheckText(int code);
