#include "metacmd/run_commands.h"

namespace quelm {

// The interpreter of the adventure's commands is not built yet: no command changes the sentence.
void RunCommands(Game&, Word&, Word&, Word&) {}

}  // namespace quelm
