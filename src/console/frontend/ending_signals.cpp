#include "console/frontend/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace quelm {
namespace {

// Every signal whose default action ends the program, SIGINT apart.
constexpr int kEndingSignals[] = {SIGHUP,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,   SIGUSR2,
                                  SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGABRT, SIGILL, SIGTRAP,
                                  SIGFPE,  SIGBUS,  SIGSEGV, SIGSYS};

// Asked to stop: the game is saved before the program ends, so the signal only ends the input.
constexpr int kStopSignals[] = {SIGHUP, SIGTERM};

void (*restoreTerminal)() = nullptr;
volatile sig_atomic_t interrupted = 0;
volatile sig_atomic_t stopSignal = 0;

void RestoreAndEnd(int signal) {
  if (restoreTerminal) restoreTerminal();
  restoreTerminal = nullptr;
  // SA_RESETHAND has put the default action back; the signal, blocked while this handler runs,
  // takes it as soon as the handler returns.
  ::raise(signal);
}

// Standard input becomes empty: a read in progress is interrupted, and every read after it,
// even one that was about to start, finds the end of the input.
void EmptyStandardInput() {
  const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (empty >= 0) {
    ::dup2(empty, STDIN_FILENO);
    ::close(empty);
  }
}

void EndInput(int) {
  interrupted = 1;
  EmptyStandardInput();
}

void EndInputToStop(int signal) {
  stopSignal = signal;
  EmptyStandardInput();
}

bool IsDefault(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
         current.sa_handler == SIG_DFL;
}

void Handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

void RestoreTerminalOnEndingSignals(void (*restore)()) {
  restoreTerminal = restore;
  for (int signal : kEndingSignals) {
    if (IsDefault(signal)) Handle(signal, RestoreAndEnd, SA_RESETHAND);
  }
  Handle(SIGINT, SIG_IGN, 0);
  EndInputOnStopSignals();
}

void EndInputOnStopSignals() {
  for (int signal : kStopSignals) Handle(signal, EndInputToStop, 0);
}

int StopSignal() { return stopSignal; }

void EndByStopSignal() {
  if (stopSignal == 0) return;
  Handle(stopSignal, SIG_DFL, 0);
  ::raise(stopSignal);
}

void EndInputOnInterrupt() { Handle(SIGINT, EndInput, 0); }

bool Interrupted() { return interrupted != 0; }

}  // namespace quelm
