/*
 * Collects log lines through a listener registered for the object's lifetime, and answers searches
 * and counts over what has gathered.
 */
#include "tests/support/CapturedLogs.h"

namespace testing_support {

CapturedLogs::CapturedLogs() {
  engine::Debug::SetEchoToStderr(false);
  // The listener captures `this`, so the destructor must remove it by this handle before `_lines`
  // goes away.
  _handle = engine::Debug::AddListener([this](engine::LogType type, const std::string& text) {
    _lines.push_back({type, text});
  });
}

CapturedLogs::~CapturedLogs() {
  engine::Debug::RemoveListener(_handle);
  engine::Debug::SetEchoToStderr(true);
}

bool CapturedLogs::Contains(engine::LogType type, const std::string& text) const {
  for (const Line& line : _lines) {
    if (line.type == type && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int CapturedLogs::Count(engine::LogType type) const {
  int count = 0;
  for (const Line& line : _lines) count += line.type == type;
  return count;
}

}  // namespace testing_support
