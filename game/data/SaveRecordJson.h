#pragma once

// The save-record JSON: the text a save record is stored as in its backend storage object. It is the
// record's visitor (engine/io/JsonRecord.h) written without indentation; strings are written as they
// are, the empty one as "". Reading keeps constructor defaults for missing keys and for nulls, so a
// null written by an older version reads back as the empty string.

#include <string>

#include "engine/io/JsonRecord.h"

namespace brelmoss {

template <engine::json::Record T>
std::string ToSaveRecordJson(const T& record) {
  // Replacing bad UTF-8 rather than throwing: saving must never raise.
  return engine::json::ToJson(record);
}

enum class SaveRecordParse {
  Record,   // the payload was an object and every present key had the field's type
  Null,     // the payload was the JSON literal null: there is no stored record to take over
  Invalid,  // not JSON, not an object, or a key of the wrong type; `error` says which
};

// Reads `payload` into `record`, which should hold its constructor defaults. On Invalid the record may
// have taken some keys already, so callers parse into a fresh record and copy only on Record.
template <engine::json::Record T>
SaveRecordParse ParseSaveRecord(const std::string& payload, T& record, std::string* error) {
  engine::json::Json json = engine::json::Parse(payload, error);
  if (json.is_discarded()) return SaveRecordParse::Invalid;
  if (json.is_null()) return SaveRecordParse::Null;
  return engine::json::FromJsonValue(json, record, error) ? SaveRecordParse::Record : SaveRecordParse::Invalid;
}

}  // namespace brelmoss
