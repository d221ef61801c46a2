#pragma once

namespace brelmoss {

enum class DebuffType { Slow = 0, Poison = 1 };

}  // namespace brelmoss
