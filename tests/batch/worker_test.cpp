#include "batch/worker.h"

#include <gtest/gtest.h>

#include <random>

#include "app/job_state.h"
#include "app/settings.h"
#include "batch/input_set.h"
#include "batch/progress.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/conversion_test.h"
#include "support/image_packs.h"
#include "support/program_state.h"

namespace {

class Worker : public ConversionTest {
 protected:
  void SetUp() override {
    ConversionTest::SetUp();
    Plan("6=40x30");
    g_job.ConsoleInputGiven = true;
    ASSERT_TRUE(AddInputFile(input));
  }
  int32_t RunToEnd() {
    WorkerRun run;
    run.Start();
    run.Wait();
    EXPECT_TRUE(run.Finished());
    std::lock_guard lock(ProgressLock);
    return g_progress.ConvertedCount;
  }

};

TEST_F(Worker, AConvertedFileAdvancesTheNamingValues) {
  g_job.RandomNumber = 0;  // outside the range the worker draws from
  g_job.Counter = 1;
  EXPECT_EQ(RunToEnd(), 1);
  EXPECT_EQ(g_progress.CurrentIndex, 1);
  EXPECT_EQ(g_progress.CurrentFile, input);
  EXPECT_EQ(g_progress.LastDuration, 0);  // nothing was converted before this file
  EXPECT_EQ(g_job.Counter, 2);
  EXPECT_GE(g_job.RandomNumber, 1);
  EXPECT_LE(g_job.RandomNumber, 99999);
  EXPECT_EQ(g_job.CurrentInput, input);
  EXPECT_TRUE(PathExists(sandbox.Path("out/photo.jpg")));
}

TEST_F(Worker, AFailedFileLeavesTheNamingValues) {
  Plan("*=none");
  g_job.RandomNumber = 77;
  g_job.Counter = 5;
  EXPECT_EQ(RunToEnd(), 0);
  EXPECT_EQ(g_job.Counter, 5);
  EXPECT_EQ(g_job.RandomNumber, 77);
}

// In New York, where local dates and UTC differ: the file's own date is
// copied as it is, a custom date counts wall-clock time, the scan date is
// the moment the pack records.
TEST_F(Worker, FileDatesFollowTheTimestampSetting) {
  const ScopedTimeZone zone(kNewYork);
  const time_t may2001 = 989147289;  // 2001-05-06 11:08:09 UTC, 07:08:09 EDT
  const time_t scanned = kExampleScanTime + 200 * 86400;  // 2001-11-22 11:08:09 UTC
  std::string pack = SyntheticImagePack(0, 4096);
  PutInInformationBlock(pack, 13, BigEndian(uint32_t(scanned), 4));
  const struct {
    uint8_t mode;
    int64_t custom;
    bool recordsTheScan;
    time_t expected;  // modification time of the output, 0 for "about now"
  } cases[] = {{1, 0, false, may2001},
               // 2001-09-09 01:46:40 on the wall clock, 05:46:40 UTC (EDT)
               {2, 1000000000, false, 1000000000 + 4 * 3600},
               // 2001-01-01 00:00:00 on the wall clock, 05:00:00 UTC (EST)
               {2, 978307200, false, 978307200 + 5 * 3600},
               {0, 1000000000, false, 0},
               {3, 0, true, scanned},
               {1, 0, true, may2001},
               {3, 0, false, may2001}};  // no scan date: the input's own
  for (const auto& c : cases) {
    WriteFile(input, c.recordsTheScan ? pack : "not really a PhotoCD file");
    struct timespec inputDate {may2001, 0};
    ASSERT_TRUE(SetModificationTime(input, inputDate));
    g_settings.Advanced.FileTimestamp = c.mode;
    g_settings.Advanced.CustomTimestamp = c.custom;
    ASSERT_EQ(RunToEnd(), 1);
    struct timespec written {};
    ASSERT_TRUE(GetModificationTime(sandbox.Path("out/photo.jpg"), written));
    if (c.expected) {
      EXPECT_EQ(written.tv_sec, c.expected) << int(c.mode) << " " << c.custom << " " << c.recordsTheScan;
    } else {
      EXPECT_LT(std::abs(written.tv_sec - time(nullptr)), 60) << int(c.mode);
    }
  }
}

TEST_F(Worker, AHeldWorkerWaitsAndAStopBeforeTheFirstFileConvertsNothing) {
  HoldWorker();
  WorkerRun run;
  run.Start();
  SleepMilliseconds(150);
  {
    std::lock_guard lock(ProgressLock);
    EXPECT_EQ(g_progress.CurrentIndex, 0);
  }
  EXPECT_FALSE(run.Finished());
  RequestWorkerStop();
  ResumeWorker();
  run.Wait();
  EXPECT_EQ(g_progress.ConvertedCount, 0);
  EXPECT_FALSE(PathExists(sandbox.Path("out/photo.jpg")));
}

TEST_F(Worker, HoldAndResumeLetTheRunGoOnUnchanged) {
  HoldWorker();
  WorkerRun run;
  run.Start();
  SleepMilliseconds(50);
  ResumeWorker();
  run.Wait();
  EXPECT_EQ(g_progress.ConvertedCount, 1);
}

}  // namespace

namespace {

// Many short runs, stopped, held and resumed at random moments, the way a
// user answers the progress dialog's question: every run ends, and its count
// matches what it wrote.
TEST_F(Worker, RepeatedStopsAndHoldsNeitherHangNorLoseACount) {
  Plan("6=16x16");
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    DeleteFile(sandbox.Path("out/photo.jpg"));
    ASSERT_TRUE(AddInputFile(input));
    WorkerRun run;
    const int moment = int(random() % 4);
    if (moment == 0) HoldWorker();
    run.Start();
    if (moment == 1) SleepMilliseconds(int(random() % 20));
    if (moment != 3) {
      HoldWorker();
      if (random() % 2) RequestWorkerStop();
      ResumeWorker();
    }
    run.Wait();
    ASSERT_TRUE(run.Finished()) << round;
    std::lock_guard lock(ProgressLock);
    EXPECT_EQ(g_progress.ConvertedCount, PathExists(sandbox.Path("out/photo.jpg")) ? 1 : 0) << round;
  }
}

}  // namespace
