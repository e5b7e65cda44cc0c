// What happens between the monkey's fits: it is stocked and set down somewhere, and somebody sensible cleans up after
// it.
#pragma once

#include "play/monkey/Dice.h"

namespace Testing {

/// Replaces some of what is in the bag, or all of it.
void Restock(Dice& dice);
/// Puts the farmer in front of a building and opens it, or opens the bag, or begins to build. Enemies may come along.
void SetOut(Dice& dice);
/// With taps and keys alone. Raises an error when that does not lead back to normal play, unless the farmer is dead.
void ReturnToPlay();

} // namespace Testing
