#include "base/disk_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

namespace quelm {
namespace {

// A descriptor closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; false when the close reported an error (a write that failed late).
  bool Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

WriteOutcome FailureFromErrno() {
  return (errno == ENOSPC || errno == EDQUOT) ? WriteOutcome::DiskFull : WriteOutcome::Failed;
}

// A hidden name beside the target; it never ends in ".$AV", so listings never show it.
std::string TemporaryPathFor(const std::string& path, int attempt) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." + std::to_string(::getpid()) + "." +
         std::to_string(attempt) + ".tmp";
}

// Whether the temporary file name belongs to a save of path by a process that is gone (or by
// this one, which saves one file at a time): a save killed before its rename left it behind.
bool IsStaleTemporary(std::string_view name, std::string_view target) {
  const std::string prefix = "." + std::string(target) + ".";
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= prefix.size() + kSuffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return false;
  }
  const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
  const std::size_t dot = middle.find('.');
  const std::string_view pid = middle.substr(0, dot);
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dot == std::string_view::npos || !isNumber(pid) || !isNumber(middle.substr(dot + 1))) return false;
  const pid_t owner = static_cast<pid_t>(std::stol(std::string(pid)));
  return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
}

// Removes the temporary files that saves of path killed before their end left behind.
void RemoveStaleTemporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string target = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string directory = DirectoryOf(path);
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsStaleTemporary(entry->d_name, target)) stale.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : stale) ::unlink(JoinPath(directory, name).c_str());
}

// Makes the rename itself durable. A failure here leaves a complete file in place, so it is not
// reported.
void SyncDirectory(const std::string& directory) {
  FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

// Whether the descriptor is an ordinary file (not a directory, a pipe or a device).
bool IsOrdinaryFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Up to maxBytes from the descriptor's position on; nothing on a read error. The bytes go straight
// into one string sized for the file, so a large file costs one read, not a copy per block.
std::optional<std::string> ReadUpTo(int fd, std::size_t maxBytes) {
  struct stat info {};
  std::size_t expected = 8192;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    expected = static_cast<std::size_t>(info.st_size) + 1;  // one more byte finds the end at once
  }
  std::string bytes(std::min(expected, maxBytes), '\0');
  std::size_t filled = 0;
  while (filled < maxBytes) {
    if (filled == bytes.size()) bytes.resize(std::min(maxBytes, bytes.size() * 2));
    const long got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// A file open for appending, on its own descriptor.
class DiskAppendFile : public AppendFile {
 public:
  explicit DiskAppendFile(int fd) : fd_(fd) {}
  bool Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      const long written = ::write(fd_.get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

 private:
  FileDescriptor fd_;
};

}  // namespace

long DiskFileSystem::WriteSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

int DiskFileSystem::SyncFile(int fd) { return ::fsync(fd); }

WriteOutcome DiskFileSystem::WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const long written = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return FailureFromErrno();
    if (written == 0) return WriteOutcome::Failed;
    done += static_cast<std::size_t>(written);
  }
  if (SyncFile(fd) != 0) return FailureFromErrno();
  return WriteOutcome::Written;
}

WriteOutcome DiskFileSystem::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  constexpr int kAttempts = 100;
  RemoveStaleTemporaries(path);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
    temporary = TemporaryPathFor(path, attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return FailureFromErrno();
  }
  if (fd < 0) return WriteOutcome::Failed;

  FileDescriptor file(fd);
  WriteOutcome outcome = WriteAll(file.get(), bytes);
  if (!file.Close() && outcome == WriteOutcome::Written) outcome = FailureFromErrno();
  if (outcome == WriteOutcome::Written && ::rename(temporary.c_str(), path.c_str()) != 0) outcome = FailureFromErrno();
  if (outcome != WriteOutcome::Written) {
    ::unlink(temporary.c_str());
    return outcome;
  }
  SyncDirectory(DirectoryOf(path));
  return WriteOutcome::Written;
}

bool DiskFileSystem::RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  SyncDirectory(DirectoryOf(path));
  return true;
}

std::optional<std::string> DiskFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid() || !IsOrdinaryFile(file.get())) return std::nullopt;
  return ReadUpTo(file.get(), maxBytes);
}

std::optional<RecordFile> DiskFileSystem::ReadRecords(const std::string& path, std::size_t recordSize,
                                                      std::size_t maxRecords) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.valid() || recordSize == 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  const auto wanted = std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size) / recordSize, maxRecords);
  auto bytes = ReadUpTo(file.get(), static_cast<std::size_t>(wanted) * recordSize);
  if (!bytes) return std::nullopt;
  bytes->resize(bytes->size() / recordSize * recordSize);
  const auto held = static_cast<std::uint64_t>(info.st_size) / recordSize;
  return RecordFile{std::move(*bytes), static_cast<long>(std::min<std::uint64_t>(held, LONG_MAX))};
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat info {};
    if (::stat((directory + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

bool DiskFileSystem::IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// O_NONBLOCK keeps the open itself from waiting (a pipe without a reader refuses at once); the
// writes that follow may wait as writes to a file do.
std::unique_ptr<AppendFile> DiskFileSystem::OpenForAppend(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return std::make_unique<DiskAppendFile>(fd);
}

}  // namespace quelm
