/*
 * Makes a uniquely named directory under the system temporary directory with mkdtemp, which fills
 * in the XXXXXX in place. The directory is removed recursively on destruction, with errors ignored
 * so the destructor never throws. Write and Read take names relative to it.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quelm::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quelm-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream file(path_ / name, std::ios::binary);
  file << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string TempDir::Read(const std::string& name) const { return ReadFile((path_ / name).string()); }

}  // namespace quelm::testing
