// quelm-maxgame: writes the maximal game (every table full) and its scripted session.
//   quelm-maxgame OUTDIR [LINES]   ->  OUTDIR/MAXIMAL.DA1 ... and OUTDIR/session.in

#include <fstream>
#include <iostream>
#include <string>

#include "gamefile/game_builder.h"
#include "maxgame/maximal_game.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "Usage: quelm-maxgame OUTDIR [LINES]\n";
    return 2;
  }
  const std::string outDir = argv[1];
  const int lines = argc == 3 ? std::stoi(argv[2]) : 5000;
  if (auto problem = quelm::gamefile::BuildGame(quelm::maxgame::MaximalGame(), outDir)) {
    std::cerr << "quelm-maxgame: " << *problem << "\n";
    return 1;
  }
  std::ofstream session(outDir + "/session.in", std::ios::binary);
  for (const std::string& line : quelm::maxgame::MaximalSession(lines)) session << line << "\n";
  if (!session.flush()) {
    std::cerr << "quelm-maxgame: " << outDir << "/session.in cannot be written\n";
    return 1;
  }
  return 0;
}
