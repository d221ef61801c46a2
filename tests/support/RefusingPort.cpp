/*
 * Keeps a bound TCP socket open for the object's lifetime, so its port number stays taken while a
 * test uses the URL.
 */
#include "tests/support/RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

RefusingPort::RefusingPort() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, which lets the system pick one; getsockname then reads back its
  // number.
  bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(_socket); }

std::string RefusingPort::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

}  // namespace testing_support
