#pragma once

#include <string>

#include "model/RecordList.h"

class QPlainTextEdit;

// A memo read and written as lines, as the string lists of the records hold
// them. An empty memo holds no line; a last line break does not start a line,
// so a list ending in an empty line survives the round trip.
TStringList MemoLines(const QPlainTextEdit* Memo);
void SetMemoLines(QPlainTextEdit* Memo, const TStringList& Lines);

// Store a value into a record field and mark the tree modified, only when it
// really differs from what the field holds.
void StoreChanged(std::string& Field, const std::string& Value);
void StoreChanged(TStringList& Field, const TStringList& Value);
