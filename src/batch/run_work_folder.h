#pragma once
// The private folder of one run, where the decoder's intermediate files
// go: made when the run starts, removed with everything in it when it ends.
// While it exists it is the work folder; the one before comes back after.
#include <string>

class RunWorkFolder {
 public:
  RunWorkFolder();
  ~RunWorkFolder();
  RunWorkFolder(const RunWorkFolder&) = delete;
  RunWorkFolder& operator=(const RunWorkFolder&) = delete;
  bool Created() const { return !folder_.empty(); }

 private:
  std::string folder_;
  std::string previous_;
};
