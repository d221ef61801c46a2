#pragma once

#include <string>

namespace engine {

// A loaded scene as the game sees it: its registered name and build index. The persistent set of
// objects that survive loads is a scene of its own ("DontDestroyOnLoad", build index -1).
class Scene {
 public:
  Scene() = default;
  Scene(int handle, std::string name, int buildIndex)
      : _handle(handle), _name(std::move(name)), _buildIndex(buildIndex) {}

  const std::string& name() const { return _name; }
  int buildIndex() const { return _buildIndex; }
  int handle() const { return _handle; }

  friend bool operator==(const Scene& a, const Scene& b) { return a._handle == b._handle; }

 private:
  int _handle = 0;
  std::string _name;
  int _buildIndex = -1;
};

}  // namespace engine
