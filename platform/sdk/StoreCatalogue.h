#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One product the store sells for real money.
struct StoreProduct {
  std::string Id;
  std::string Title;
  // The localised price text, as the store shows it ("$4.99").
  std::string Price;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
    v("Title", Title);
    v("Price", Price);
  }
};

// The products of content/store/catalogue.json, in file order.
struct StoreCatalogue {
  std::vector<StoreProduct> Products;

  template <class V>
  void Visit(V& v) {
    v("Products", Products);
  }

  // The product with that id, or null. The pointer lives as long as the catalogue is unchanged.
  const StoreProduct* Find(const std::string& productId) const;

  // Reads the catalogue file; none (with the reason logged) when it is missing, unreadable or has
  // no product.
  static std::optional<StoreCatalogue> Load(const std::string& path);
};

}  // namespace platform
