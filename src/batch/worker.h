#pragma once
// The conversion worker: converts the input set on threads of its own, as
// many files at a time as asked, and publishes its progress in g_progress.
// One run at a time.
#include <thread>

struct WorkerOptions {
  // In a console run the reasons a file was not converted are printed as
  // errors; with consoleNotices the notes on files (a damaged resolution,
  // a file not converted) too.
  bool consoleNotices = false;
  // Files converted at a time; 0 for as many as the processor has cores.
  // A run whose names or watermark count the files in order converts one
  // after the other.
  int jobs = 0;
};

// The thread body; always returns 0.
int ConversionWorker();

// One run of the worker, owned by its consumer (console run or progress
// dialog). The destructor waits for the thread.
class WorkerRun {
 public:
  WorkerRun() = default;
  WorkerRun(const WorkerRun&) = delete;
  WorkerRun& operator=(const WorkerRun&) = delete;
  ~WorkerRun() { Wait(); }

  // Resets CurrentIndex, CurrentFile, LastDuration and ConvertedCount, sets
  // KeepRunning and starts the run.
  void Start(const WorkerOptions& options = {});
  // True once the worker has written ConvertedCount and is ending.
  bool Finished() const;
  void Wait();

 private:
  std::thread thread_;
};

// Asks the worker to stop after the current file.
void RequestWorkerStop();
// Holds the worker still before its next file until ResumeWorker; it never
// stops while it holds a lock or is inside a conversion step.
void HoldWorker();
void ResumeWorker();
