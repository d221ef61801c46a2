/*
 * Loads the two currency amounts and the uncounted gems. They are copied together or not at all,
 * so MoneyToLoad stays in step with the HardCurrency it belongs to.
 */
#include "game/data/CurrencySaveData.h"

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool CurrencySaveData::OnLoad(const std::string& payload, std::string* error) {
  CurrencySaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    Currency = stored.Currency;
    HardCurrency = stored.HardCurrency;
    MoneyToLoad = stored.MoneyToLoad;
  }
  return parse != SaveRecordParse::Invalid;
}

}  // namespace brelmoss
