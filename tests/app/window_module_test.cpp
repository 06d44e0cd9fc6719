// The toolkit is loaded only for windows: a console run starts without it,
// and a program whose window module is missing says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sandbox.h"

namespace {

TEST(WindowModule, AConsoleRunLoadsNoToolkit) {
  Sandbox sandbox;
  sandbox.InstallFakeDecoder();
  sandbox.SetEnv("FAKE_CONVERT_PLAN", "*=64x32");
  sandbox.SetEnv("LD_DEBUG", "files");  // the dynamic loader names every library it opens
  WriteFile(sandbox.Path("work/photo.pcd"), "x");
  const ProgramRun run = sandbox.Run({"-i", "photo.pcd", "-o", sandbox.Work(), "-q"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("libfreeimage"), std::string::npos);  // the trace is there...
  EXPECT_EQ(run.err.find("libQt6"), std::string::npos);        // ...without the toolkit
  EXPECT_EQ(run.err.find("velmora-window"), std::string::npos);
}

TEST(WindowModule, AMissingModuleIsSaid) {
  Sandbox sandbox;
  sandbox.SetEnv("QT_QPA_PLATFORM", "offscreen");
  const std::string alone = sandbox.Path("bin/velmora");
  std::filesystem::copy_file(VELMORA_BINARY, alone);
  const ProgramRun run = sandbox.RunProgram(alone, {});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("velmora: the window module velmora-window.so cannot be loaded"), std::string::npos)
      << run.err;
}

}  // namespace
