#include "console/transcript.h"

#include "driver/game.h"
#include "world/text_file.h"
#include "world/text_helpers.h"

namespace quelm {

namespace {
constexpr const char* kOrderFormFile = "ORDERFRM.ZOV";
}

void StartTranscript(GameOutput& out) {
  if (out.printer().Ready()) out.transcriptOn = true;
  else out.WriteLine(" *** Printer is not ready to Print ***");
}

void StopTranscript(GameOutput& out) { out.transcriptOn = false; }

void PrintOrderForm(Game& game) {
  GameOutput& out = game.out;
  if (!game.directory.FileExists(kOrderFormFile)) {
    out.WriteLine("THE ORDER FORM FILE (ORDERFRM.ZOV) IS NOT ON THE DISK.");
    out.WriteLine("QUELM and its adventures are free: there is nothing to order,");
    out.WriteLine("and the README that comes with QUELM tells where to find more.");
    return;
  }
  const bool wasOn = out.transcriptOn;
  if (!wasOn) StartTranscript(out);
  const auto lines = ReadTextLines(game.directory.PathFor(kOrderFormFile)).value_or(std::vector<std::string>{});
  for (const std::string& line : lines) {
    const Line shown = line;
    out.WriteLine(shown);
    if (Contains(shown, "END OF FILE")) break;
  }
  if (!wasOn) StopTranscript(out);
}

}  // namespace quelm
