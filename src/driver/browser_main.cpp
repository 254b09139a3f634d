// quelm in a web page: the same game on the browser's console and files. The page puts the
// game's files in place (the saved games and the kept game among them), then calls main with
// the command line: "--seed N" (the page draws N when the player gives none) and GAME.

#include <string>
#include <vector>

#include "base/game_end.h"
#include "console/frontend/browser/browser_console.h"
#include "console/frontend/browser/browser_file_system.h"
#include "console/frontend/browser/page_bridge.h"
#include "driver/kept_game.h"
#include "driver/options.h"
#include "driver/play.h"

int main(int argc, char** argv) {
  using namespace quelm;
  ProgramOptions options = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.wrong) options.game.words.clear();  // a wrong line gets the usage text

  BrowserConsole console;
  Session session(console, BrowserFileSystem::Instance());
  session.game.randomEngine.seed(options.seed.value_or(0));
  // A page can be closed at any moment: the game in progress is kept after every line.
  session.game.keptGameFile = kKeptGameFile;
  const GameEnd end = PlayToTheEnd(session, options).end;
  console.Refresh();
  page::Finished(end.exitCode, end.show == GameEnd::Show::Error ? end.error.c_str() : "");
  return end.exitCode;
}
