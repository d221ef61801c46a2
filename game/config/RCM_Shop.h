#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "Shop": one product. The id is a store product id for real-money products,
// or a fixed row such as "QuickRefill" (the in-match coin refill) or "Chest1" (the free chest).
class RCM_Shop final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "Shop";

  const std::string& Id() const override { return _id; }
  const std::string& Title() const { return _title; }
  // Gems granted; for "QuickRefill", the coins granted.
  int Gems() const { return _gems; }
  // Wood, silver and gold chests granted.
  int Chest1() const { return _chest1; }
  int Chest2() const { return _chest2; }
  int Chest3() const { return _chest3; }
  bool Show_in_shop() const { return _show_in_shop; }
  // Paid with real money through the store; false: paid with gems.
  bool Inapp() const { return _inapp; }
  // Gem price; for "QuickRefill", the base price of the refill.
  int Hardcurrency_price() const { return _hardcurrency_price; }
  const std::string& Displayed_quantity() const { return _displayed_quantity; }
  // The shop section that lists the row.
  const std::string& Category() const { return _category; }
  // Row layout: "line", "box" or "square".
  const std::string& Ui_type() const { return _ui_type; }
  // Sent with the purchase analytics event.
  int Dollar_price() const { return _dollar_price; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("title", _title);
    v("gems", _gems);
    v("chest1", _chest1);
    v("chest2", _chest2);
    v("chest3", _chest3);
    v("show_in_shop", _show_in_shop);
    v("inapp", _inapp);
    v("hardcurrency_price", _hardcurrency_price);
    v("displayed_quantity", _displayed_quantity);
    v("category", _category);
    v("ui_type", _ui_type);
    v("dollar_price", _dollar_price);
  }

 private:
  std::string _id;
  std::string _title;
  int _gems = 0;
  int _chest1 = 0;
  int _chest2 = 0;
  int _chest3 = 0;
  bool _show_in_shop = false;
  bool _inapp = false;
  int _hardcurrency_price = 0;
  std::string _displayed_quantity;
  std::string _category;
  std::string _ui_type;
  int _dollar_price = 0;
};

}  // namespace brelmoss
