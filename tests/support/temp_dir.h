#pragma once
// A fresh directory for one test, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace quelm::testing {

// The bytes of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Writes a file of these bytes in the directory.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace quelm::testing
