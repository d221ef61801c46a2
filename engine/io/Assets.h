#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/io/JsonRecord.h"

namespace engine {

// Designer assets: JSON files under content/assets/, named by kind and id
// ("powers/P_CLASSIC" is content/assets/powers/P_CLASSIC.json). Each asset is read once per type
// and shared: later loads of the same id return the same object.
//
// A polymorphic asset names its type in a "type" field. Each derived type is registered under its
// base with that name; loading the base then builds the named type and reads it with its own
// visitor. A document without "type" is read as the base itself when the base is a concrete record.
//
// A missing file gives nullptr without a log line; an unreadable or mistyped document, an unknown
// type name and an id that would leave the assets folder give nullptr and an error line. Failures
// are not cached, so a later load tries again.
class Assets {
 public:
  template <class T>
  static std::shared_ptr<T> Load(std::string_view id) {
    const std::type_index key(typeid(T));
    if (std::shared_ptr<void> cached = Cached(key, id)) return std::static_pointer_cast<T>(cached);
    std::optional<json::Json> document = ReadDocument(id);
    if (!document) return nullptr;
    std::string error;
    std::shared_ptr<T> asset = Build<T>(*document, error);
    if (!asset) {
      LogUnreadable(id, error);
      return nullptr;
    }
    Store(key, id, asset);
    return asset;
  }

  template <class Base, json::Record Derived>
    requires std::derived_from<Derived, Base>
  static void RegisterType(const std::string& typeName) {
    Factories<Base>()[typeName] = [](const json::Json& document, std::string& error) -> std::shared_ptr<Base> {
      auto asset = std::make_shared<Derived>();
      if (!json::FromJsonValue(document, *asset, &error)) return nullptr;
      return asset;
    };
  }

  // Forgets every loaded asset (content reloaded, or a test starting afresh). Registered types stay.
  static void ClearCache();

 private:
  template <class Base>
  using Factory = std::function<std::shared_ptr<Base>(const json::Json&, std::string& error)>;

  template <class Base>
  static std::map<std::string, Factory<Base>>& Factories() {
    static std::map<std::string, Factory<Base>> factories;
    return factories;
  }

  template <class T>
  static std::shared_ptr<T> Build(const json::Json& document, std::string& error) {
    const auto& factories = Factories<T>();
    auto type = document.is_object() ? document.find("type") : document.end();
    if (!factories.empty() && type != document.end()) {
      if (!type->is_string()) {
        error = "type: expected a string";
        return nullptr;
      }
      auto factory = factories.find(type->template get<std::string>());
      if (factory == factories.end()) {
        error = "unknown type \"" + type->template get<std::string>() + "\"";
        return nullptr;
      }
      return factory->second(document, error);
    }
    if constexpr (json::Record<T> && !std::is_abstract_v<T>) {
      auto asset = std::make_shared<T>();
      if (!json::FromJsonValue(document, *asset, &error)) return nullptr;
      return asset;
    } else {
      error = "no \"type\" field";
      return nullptr;
    }
  }

  static std::optional<json::Json> ReadDocument(std::string_view id);
  static std::shared_ptr<void> Cached(std::type_index type, std::string_view id);
  static void Store(std::type_index type, std::string_view id, std::shared_ptr<void> asset);
  static void LogUnreadable(std::string_view id, const std::string& error);
};

}  // namespace engine
