#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace testing_support {

// Mutes stderr and records every log line while it lives.
class CapturedLogs {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
  };

  CapturedLogs();
  ~CapturedLogs();
  CapturedLogs(const CapturedLogs&) = delete;
  CapturedLogs& operator=(const CapturedLogs&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  // True when some line of that type contains `text`.
  bool Contains(engine::LogType type, const std::string& text) const;
  bool ContainsError(const std::string& text) const { return Contains(engine::LogType::Error, text); }
  bool ContainsWarning(const std::string& text) const { return Contains(engine::LogType::Warning, text); }
  bool ContainsLog(const std::string& text) const { return Contains(engine::LogType::Log, text); }
  int Count(engine::LogType type) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  int _handle;
};

}  // namespace testing_support
