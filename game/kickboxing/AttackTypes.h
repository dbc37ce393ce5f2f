#pragma once
#include <cstdint>

// The two kinds of attack on the conveyor; they index the icon templates.
enum class AttackTypes : std::int32_t { HAND = 0, LEG = 1 };
