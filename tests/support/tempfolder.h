#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder below the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem = "t");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The folder with a trailing "/", as the program keeps folders.
  std::string slash() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// Writes `bytes` to `file`, creating its folders.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testsupport
