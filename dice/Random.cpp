/*
 * Seeding replaces the whole generator state, so equal seeds repeat the draws.
 */
#include "dice/Dice.h"

namespace Dice {

void SeedRandom(GameState& game, uint32_t seed) { game.Die.Random = seed; }

}  // namespace Dice
