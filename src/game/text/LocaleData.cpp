/*
 * Turns the JSON of the text asset into rows: Read hands the stringList field to the record
 * reader, and ReadRecord says how the fields of one row are filled.
 */
#include "game/text/LocaleData.h"

#include "game/base/RecordFields.h"

namespace kestrapine {

static void ReadRecord(const RecordFields& read, StringData& row) {
  // Only the key goes through Required, because lookups go by it.
  read.Required("stringKey", row.stringKey);
  read("Korean", row.Korean);
  read("English", row.English);
  read("Japanese", row.Japanese);
  read("ChineseSimplified", row.ChineseSimplified);
  read("ChineseTraditional", row.ChineseTraditional);
  read("Russian", row.Russian);
  read("French", row.French);
  read("German", row.German);
  read("Spanish", row.Spanish);
  read("Vietnamese", row.Vietnamese);
}

void LocaleData::Read(const nlohmann::ordered_json& json) {
  const RecordFields read(json);
  read("stringList", stringList);
}

}  // namespace kestrapine
