/*
 * Shows the order form file from the game's directory line by line, with the transcript switched
 * on for that time if it was off, so the form is printed as well as shown; a missing file gives a
 * short notice instead.
 */
#include "driver/order_form.h"

#include "base/text_helpers.h"
#include "base/text_lines.h"
#include "console/transcript.h"
#include "game/game.h"

namespace quelm {
namespace {
constexpr const char* kOrderFormFile = "ORDERFRM.ZOV";
}  // namespace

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
  auto lines = ReadTextLines(game.files, game.directory.PathFor(kOrderFormFile)).value_or(std::vector<std::string>{});
  if (lines.empty()) lines.emplace_back();  // a line is read and written before the end is tested
  for (const std::string& line : lines) {
    const Line shown = line;
    out.WriteLine(shown);
    // Output stops after the first line holding END OF FILE, and that line is still written.
    if (Contains(shown, "END OF FILE")) break;
  }
  if (!wasOn) StopTranscript(out);
}

}  // namespace quelm
