#pragma once

#include <string>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the two currencies.
class CurrencySaveData : public BaseSaveData {
 public:
  // Stars, the soft currency.
  int Currency = 0;
  // Gems.
  int HardCurrency = 0;
  // The part of HardCurrency granted but not yet counted up on the home screen.
  int MoneyToLoad = 0;

  template <class V>
  void Visit(V& v) {
    v("Currency", Currency);
    v("HardCurrency", HardCurrency);
    v("MoneyToLoad", MoneyToLoad);
  }

  // Copies all three fields.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;
};

}  // namespace brelmoss
