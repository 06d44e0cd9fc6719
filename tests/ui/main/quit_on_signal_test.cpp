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
    const Sandbox::Started started = sandbox.Start(VELMORA_BINARY, {});
    ASSERT_TRUE(WaitUntilItCatches(started.pid, VELMORA_BINARY, signal)) << signal;
    kill(started.pid, signal);
    const ProgramRun run = sandbox.Finish(started);
    EXPECT_EQ(run.status, 0) << signal << run.err;
    const std::string config = ReadFile(sandbox.Path("config/Tarnwick/velmora/config.ini"));
    EXPECT_NE(config.find("\r\nX = "), std::string::npos) << signal;
  }
}

TEST(QuitOnSignal, ASignalIgnoredAtTheStartStaysIgnored) {
  Sandbox sandbox;
  sandbox.SetEnv("QT_QPA_PLATFORM", "offscreen");
  const Sandbox::Started started = sandbox.Start("/bin/sh", {"-c", "trap '' HUP; exec \"$0\"", VELMORA_BINARY});
  ASSERT_TRUE(WaitUntilItCatches(started.pid, VELMORA_BINARY, SIGTERM));
  EXPECT_TRUE(SignalInMask(started.pid, "SigIgn", SIGHUP));
  EXPECT_FALSE(SignalInMask(started.pid, "SigCgt", SIGHUP));
  kill(started.pid, SIGTERM);
  EXPECT_EQ(sandbox.Finish(started).status, 0);
}

}  // namespace
