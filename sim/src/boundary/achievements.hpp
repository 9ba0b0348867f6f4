#pragma once
// The achievements a game tracks once the host switches them on. None is tracked yet.

namespace sim::boundary::achievements {

struct Achievements {};

}  // namespace sim::boundary::achievements
