#pragma once

namespace brelmoss {

// The key texts of a sheet file.
struct ConfigModelConstants {
  // A row whose id begins with this is a designer's comment, not data.
  static constexpr const char* CommentSymbol = "#";
  static constexpr const char* IdKey = "id";
  static constexpr const char* NameKey = "name";
  static constexpr const char* StructureKey = "structure";
  static constexpr const char* ItemsKey = "items";
  // The sheet named N binds to the row type of the full name RowTypePrefix + N.
  static constexpr const char* RowTypePrefix = "Ombrix.Data.Remote.Config.Model.RCM_";
};

}  // namespace brelmoss
