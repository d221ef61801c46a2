#include <iostream>

int main() {
  std::cout << "Brelmoss\n";
  return 0;
}
