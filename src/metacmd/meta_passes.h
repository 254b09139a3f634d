#pragma once
// The passes of the adventure's own commands over one understood sentence.

namespace quelm {

struct Game;

// The ANY set for every sentence (with nobody addressed, as far as its conditions can tell); the
// ANYBODY set when a creature or everybody is addressed; then, unless a pass ended the turn, the
// set of the addressee or else of the sentence's verb.
void RunMetaCommandPasses(Game& game);

}  // namespace quelm
