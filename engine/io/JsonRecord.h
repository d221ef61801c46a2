#pragma once

// JSON mapping of records. A record lists its fields once, in declaration order, in one template
// member used for both reading and writing:
//
//   struct Reward {
//     std::string Id;
//     int Amount = 0;
//     template <class V> void Visit(V& v) { v("Id", Id); v("Amount", Amount); }
//   };
//
// A derived record visits its base first (`Base::Visit(v);`). Writing keeps declaration order and
// has no indentation. Reading keeps the defaults of missing keys, ignores unknown keys, leaves a
// field as it is where the document holds the literal null, and reports type mismatches (a number
// its field cannot hold is one) and syntax errors to the caller instead of throwing.
//
// A value type that is not a record of fields (a reference to another asset, written as its id)
// maps itself instead: `Json ToJsonValue() const` and `bool ReadJsonValue(const Json&, std::string&
// expected)`, which on failure names what it expected.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/io/JsonParse.h"

namespace engine::json {

struct VisitProbe {
  template <class F>
  void operator()(const char*, F&) {}
};

template <class T>
concept Record = requires(T& t, VisitProbe& probe) { t.Visit(probe); };

template <class T>
concept SelfMapped = requires(const T& value, T& out, const Json& json, std::string& expected) {
  { value.ToJsonValue() } -> std::same_as<Json>;
  { out.ReadJsonValue(json, expected) } -> std::same_as<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Floats are written by their shortest round-trip text, so 0.1f reads back as 0.1, not 0.100000001.
inline double FloatToJsonNumber(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double out = value;
  std::from_chars(buffer, result.ptr, out);
  return out;
}

template <class T>
Json ToValue(const T& value);

class Writer {
 public:
  explicit Writer(Json& object) : _object(object) {}
  template <class F>
  void operator()(const char* key, const F& field) {
    _object[key] = ToValue(field);
  }

 private:
  Json& _object;
};

template <class T>
Json ToValue(const T& value) {
  if constexpr (SelfMapped<T>) {
    return value.ToJsonValue();
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    Writer writer(object);
    const_cast<T&>(value).Visit(writer);
    return object;
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJsonNumber(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToValue(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToValue(item));
    return array;
  } else if constexpr (IsStringMap<T>::value) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[key] = ToValue(item);
    return object;
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON mapping");
  }
}

// A JSON number as an integer of type T: false, `out` unchanged, when it has a fraction or T cannot
// hold it. Converting such a number would wrap around or be undefined.
template <std::integral T>
bool ToInteger(const Json& json, T& out) {
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  if (json.is_number_integer()) {
    auto value = json.get<std::int64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  if (!json.is_number_float()) return false;
  double value = json.get<double>();
  // (double)max + 1 is exact for 32-bit types and rounds to 2^63 or 2^64 for 64-bit ones: either
  // way the first value that does not fit.
  if (!(value >= static_cast<double>(std::numeric_limits<T>::min()) &&
        value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0) ||
      value != std::trunc(value)) {
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

// A JSON number as a float or double: false when T cannot hold its size.
template <std::floating_point T>
bool ToFloatingPoint(const Json& json, T& out) {
  if (!json.is_number()) return false;
  double value = json.get<double>();
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return false;
  out = static_cast<T>(value);
  return true;
}

// Collects the first error met while reading; later fields are still read.
struct ReadErrors {
  std::string first;
  void Add(const std::string& path, std::string_view expected) {
    if (first.empty()) first = path + ": expected " + std::string(expected);
  }
};

template <class T>
void FromValue(const Json& json, T& out, const std::string& path, ReadErrors& errors);

class Reader {
 public:
  Reader(const Json& object, const std::string& path, ReadErrors& errors)
      : _object(object), _path(path), _errors(errors) {}
  template <class F>
  void operator()(const char* key, F& field) {
    auto found = _object.find(key);
    if (found == _object.end() || found->is_null()) return;
    FromValue(*found, field, _path.empty() ? std::string(key) : _path + "." + key, _errors);
  }

 private:
  const Json& _object;
  const std::string& _path;
  ReadErrors& _errors;
};

template <class T>
void FromValue(const Json& json, T& out, const std::string& path, ReadErrors& errors) {
  if constexpr (SelfMapped<T>) {
    std::string expected;
    if (!out.ReadJsonValue(json, expected)) errors.Add(path, expected);
  } else if constexpr (Record<T>) {
    if (!json.is_object()) return errors.Add(path, "an object");
    Reader reader(json, path, errors);
    out.Visit(reader);
  } else if constexpr (std::is_same_v<T, Json>) {
    out = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return errors.Add(path, "a boolean");
    out = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> value{};
    if (!json.is_number_integer() || !ToInteger(json, value)) return errors.Add(path, "an integer");
    out = static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ToInteger(json, out)) errors.Add(path, json.is_number() ? "an integer its field can hold" : "an integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!ToFloatingPoint(json, out)) errors.Add(path, json.is_number() ? "a number its field can hold" : "a number");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return errors.Add(path, "a string");
    out = json.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    typename T::value_type value{};
    if (out) value = *out;
    ReadErrors local;
    FromValue(json, value, path, local);
    if (local.first.empty()) {
      out = std::move(value);
    } else if (errors.first.empty()) {
      errors.first = local.first;
    }
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return errors.Add(path, "an array");
    T items;
    items.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      if (!json[i].is_null()) FromValue(json[i], item, path + "[" + std::to_string(i) + "]", errors);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (IsStringMap<T>::value) {
    if (!json.is_object()) return errors.Add(path, "an object");
    T items;
    for (const auto& [key, value] : json.items()) {
      typename T::mapped_type item{};
      if (!value.is_null()) FromValue(value, item, path + "." + key, errors);
      items.emplace(key, std::move(item));
    }
    out = std::move(items);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON mapping");
  }
}

// Compact text of a document. Invalid UTF-8 in a string (text typed by a player, say) is written as
// U+FFFD instead of throwing.
template <class Document>
std::string Dump(const Document& json) {
  return json.dump(-1, ' ', false, Document::error_handler_t::replace);
}

// The record as compact JSON text, fields in declaration order.
template <class T>
std::string ToJson(const T& record) {
  return Dump(ToValue(record));
}

// Reads a parsed document into a record. Returns false and sets `error` on a type mismatch; the
// fields that did match are read all the same.
template <class T>
bool FromJsonValue(const Json& json, T& record, std::string* error = nullptr) {
  ReadErrors errors;
  FromValue(json, record, "", errors);
  if (error) *error = errors.first;
  return errors.first.empty();
}

// Parses text into a record. Returns false and sets `error` on a syntax error, nesting deeper than
// MAX_DEPTH or a type mismatch.
template <class T>
bool FromJson(const std::string& text, T& record, std::string* error = nullptr) {
  Json json = Parse(text, error);
  if (json.is_discarded()) return false;
  return FromJsonValue(json, record, error);
}

}  // namespace engine::json
