// A private temporary folder for the files the targets read, made on first
// use and removed when the process ends. The process stays in its own
// folder, so libFuzzer's relative paths (corpus, artifacts) keep meaning
// what they say; only a call that looks in the current folder runs inside
// this one, for as long as an InsideFuzzFolder lives.
#ifndef QUIRNALDO_FUZZ_FUZZ_FOLDER_H_
#define QUIRNALDO_FUZZ_FUZZ_FOLDER_H_

#include <string>
#include <string_view>

namespace quirnaldo::fuzz {

// The path of `name` in the folder (made under TMPDIR, else /tmp). Any
// failure aborts the run.
std::string InFuzzFolder(std::string_view name);

// The folder is the current folder while this lives.
class InsideFuzzFolder {
 public:
  InsideFuzzFolder();
  ~InsideFuzzFolder();
  InsideFuzzFolder(const InsideFuzzFolder&) = delete;
  InsideFuzzFolder& operator=(const InsideFuzzFolder&) = delete;

 private:
  int previous_;  // a descriptor of the folder to go back to
};

// Files by path: replaced with `bytes`, removed if there, read whole.
void WriteWholeFile(const std::string& path, std::string_view bytes);
void RemoveFile(const std::string& path);
std::string ReadWholeFile(const std::string& path);

}  // namespace quirnaldo::fuzz

#endif  // QUIRNALDO_FUZZ_FUZZ_FOLDER_H_
