#pragma once

#include <string>

namespace testing_support {

// A loopback port that refuses connections: bound, never listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  // "http://127.0.0.1:<port>", without a trailing slash.
  std::string Url() const;

 private:
  int _socket;
  int _port = 0;
};

}  // namespace testing_support
