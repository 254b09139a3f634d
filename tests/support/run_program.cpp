/*
 * Runs a child over three pipes and pumps them with poll from one loop. Input is written as the
 * pipe accepts it while stdout and stderr are read into the result, so a child stuck on a full
 * output pipe never deadlocks against a parent stuck writing input. RunQuelm puts the plain front
 * end and seed 1 before the caller's arguments, and QuelmBinary picks the executable.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace quelm::testing {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, int timeoutSeconds, const std::string& interruptWhenShown) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) throw std::runtime_error("pipe");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::dup2(inPipe[0], STDIN_FILENO);
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(errPipe[1], STDERR_FILENO);
    // A write end of the input pipe left open in the child would keep its stdin from ever reaching
    // end of file.
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ::fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
  ::signal(SIGPIPE, SIG_IGN);

  ProgramRun run;
  std::size_t written = 0;
  bool inOpen = true, outOpen = true, errOpen = true;
  const bool keepInputOpen = !interruptWhenShown.empty();
  bool interrupted = false;
  // With no input and no interrupt the pipe closes at once, so the child's first read sees end of
  // file.
  if (input.empty() && !keepInputOpen) {
    ::close(inPipe[1]);
    inOpen = false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (outOpen || errOpen) {
    // The killed child is reaped by waitpid below and, ended by a signal, gets exitCode -1.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      break;
    }
    // The interrupt is sent only once, on the first pass where the collected output holds the
    // text.
    if (keepInputOpen && !interrupted && run.out.find(interruptWhenShown) != std::string::npos) {
      ::kill(pid, SIGINT);
      interrupted = true;
    }
    pollfd fds[3];
    int n = 0;
    if (outOpen) fds[n++] = {outPipe[0], POLLIN, 0};
    if (errOpen) fds[n++] = {errPipe[0], POLLIN, 0};
    if (inOpen && written < input.size()) fds[n++] = {inPipe[1], POLLOUT, 0};
    // A quiet 100 ms or a failed poll (EINTR included) loops back to the deadline check.
    if (::poll(fds, n, 100) <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      if (fds[i].fd == inPipe[1]) {
        ssize_t k = ::write(inPipe[1], input.data() + written, input.size() - written);
        if (k > 0) written += static_cast<std::size_t>(k);
        // A write error such as EPIPE, returned because SIGPIPE is ignored, closes the input. With
        // keepInputOpen the pipe stays open after the last byte, so the child waits for more
        // instead of seeing end of file.
        if (k < 0 || (written == input.size() && !keepInputOpen)) {
          ::close(inPipe[1]);
          inOpen = false;
        }
        continue;
      }
      char buffer[4096];
      // A read of 0 (hang-up or end of file) or an error closes that stream; the loop ends once
      // both output streams are closed.
      ssize_t k = ::read(fds[i].fd, buffer, sizeof buffer);
      std::string& sink = fds[i].fd == outPipe[0] ? run.out : run.err;
      if (k > 0) {
        sink.append(buffer, static_cast<std::size_t>(k));
      } else {
        if (fds[i].fd == outPipe[0]) outOpen = false;
        else errOpen = false;
      }
    }
  }
  if (inOpen) ::close(inPipe[1]);
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProgramRun RunQuelm(const std::vector<std::string>& arguments, const std::string& input) {
  std::vector<std::string> all = {"--plain", "--seed", "1"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunProgram(QuelmBinary(), all, input);
}

std::string QuelmBinary() {
  const char* chosen = std::getenv("QUELM_BINARY");
  return chosen && *chosen ? chosen : QUELM_BUILT_BINARY;
}

}  // namespace quelm::testing
