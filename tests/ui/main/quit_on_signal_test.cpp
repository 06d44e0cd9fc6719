// A window ended by the session manager, by Ctrl+C in its terminal or by a
// closed terminal still saves its settings and exits normally; a signal that
// whoever started it ignores (nohup) stays ignored.
#include <gtest/gtest.h>

#include <csignal>

#include "support/sandbox.h"

namespace {

TEST(QuitOnSignal, TheWindowSavesItsSettingsAndExits) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    Sandbox sandbox;
    sandbox.SetEnv("QT_QPA_PLATFORM", "offscreen");
    const pid_t pid = sandbox.Start(VELMORA_BINARY, {});
    ASSERT_TRUE(WaitUntilItCatches(pid, VELMORA_BINARY, signal)) << signal;
    kill(pid, signal);
    const ProgramRun run = sandbox.Finish(pid);
    EXPECT_EQ(run.status, 0) << signal << run.err;
    const std::string config = ReadFile(sandbox.Path("config/Tarnwick/velmora/config.ini"));
    EXPECT_NE(config.find("\r\nX = "), std::string::npos) << signal;
  }
}

TEST(QuitOnSignal, ASignalIgnoredAtTheStartStaysIgnored) {
  Sandbox sandbox;
  sandbox.SetEnv("QT_QPA_PLATFORM", "offscreen");
  const pid_t pid = sandbox.Start("/bin/sh", {"-c", "trap '' HUP; exec \"$0\"", VELMORA_BINARY});
  ASSERT_TRUE(WaitUntilItCatches(pid, VELMORA_BINARY, SIGTERM));
  EXPECT_TRUE(SignalInMask(pid, "SigIgn", SIGHUP));
  EXPECT_FALSE(SignalInMask(pid, "SigCgt", SIGHUP));
  kill(pid, SIGTERM);
  EXPECT_EQ(sandbox.Finish(pid).status, 0);
}

}  // namespace
