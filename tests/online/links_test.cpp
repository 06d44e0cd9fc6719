/*
 * Checks the addresses built on the vendor base address, the mail links, where the program looks
 * for its manual, and how a typed file extension is normalized. The manual search is tested by
 * copying a probe program into a sandboxed prefix and reading the path it prints.
 */
#include "online/links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "online/converter_search.h"
#include "online/update_check.h"
#include "online/vendor.h"
#include "platform/files.h"
#include "support/program_state.h"
#include "support/sandbox.h"

namespace {

TEST(Links, AddressesOnTheVendorsServer) {
  // The base is used exactly as the environment gives it. The caption drops the scheme and the
  // trailing slash, and each page appends its own path.
  ScopedEnv vendor("TARNWICK_VENDOR_URL", "https://vendor.test:8443/");
  EXPECT_EQ(VendorSiteUrl(), "https://vendor.test:8443/");
  EXPECT_EQ(VendorSiteCaption(), "vendor.test:8443");
  EXPECT_EQ(ProductPageUrl(), "https://vendor.test:8443/velmora/");
  EXPECT_EQ(UninstallPageUrl(), "https://vendor.test:8443/velmora/uninstall.html");
  EXPECT_EQ(UpdateFileUrl(), "https://vendor.test:8443/files/velmora.dat");
  EXPECT_EQ(ConverterSearchUrl("pcd", "jpg"), "https://vendor.test:8443/find/pcd-jpg/");
}

TEST(Links, TheFeedbackMailCarriesTheTitleUnencoded) {
  // The subject keeps its spaces unescaped inside the mailto link.
  EXPECT_EQ(FeedbackMailLink(), "mailto:" + SupportMailAddress() + "?subject=Tarnwick PCD to JPG 2.9 Feedback");
  EXPECT_EQ(SupportMailLink(), "mailto:" + SupportMailAddress());
}

TEST(Links, TheBuildPutsTheManualBesideTheProgram) {
  const std::string manual = FolderPart(VELMORA_BINARY) + ManualFileName();
  EXPECT_EQ(ManualFileName(), "velmora.html");
  ASSERT_TRUE(IsRegularFile(manual)) << manual;
  EXPECT_NE(ReadFile(manual).find("velmora -i"), std::string::npos);
}

// Where the program stands decides where it looks, so a copy of the probe
// stands in <prefix>/bin/ with the data folder <prefix>/share/velmora/ beside.
TEST(Links, TheManualBesideTheProgramThenInTheDataFolderThenInTheDocumentationFolder) {
  const struct {
    std::vector<std::string> manualFolders;
    std::string found;  // "" for the bare name
  } cases[] = {
      {{"bin/", "share/velmora/", "share/doc/velmora/"}, "bin/"},
      {{"share/velmora/", "share/doc/velmora/"}, "share/velmora/"},
      {{"share/doc/velmora/"}, "share/doc/velmora/"},
      {{"share/doc/other/", "share/doc/"}, ""},
  };
  // Each case gets a fresh sandbox. The expected order is bin/, then share/velmora/, then
  // share/doc/velmora/; with none of these present the probe prints the bare name.
  for (const auto& c : cases) {
    Sandbox sandbox;
    const std::string prefix = sandbox.Path("prefix/");
    ASSERT_TRUE(CreateFolderTree(prefix + "bin") && CreateFolderTree(prefix + "share/velmora"));
    const std::string probe = prefix + "bin/velmora";
    std::filesystem::copy_file(MANUAL_PATH_PROBE_BINARY, probe);
    // Gives the owner read, write and execute rights, so the copied probe can be run.
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
    for (const std::string& folder : c.manualFolders) {
      CreateFolderTree(prefix + folder);
      WriteFile(prefix + folder + "velmora.html", "<html></html>");
    }
    const ProgramRun run = sandbox.RunProgram(probe, {});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, (c.found.empty() ? "" : prefix + c.found) + "velmora.html\n") << c.found;
  }
}

TEST(NormalizeExtension, LowerCaseTwelveCharactersThenLettersAndDigits) {
  const struct {
    const char* text;
    const char* normalized;
  } cases[] = {
      {"  .PCD", "pcd"},
      {"tif f", "tiff"},
      {"Jpg", "jpg"},
      {"***", ""},
      {"", ""},
      {"abcdefghijklmnop", "abcdefghijkl"},
      {"ab.cdefghijklmn", "abcdefghijk"},
      {"MP3", "mp3"},
      {"\xC3\x84\xC3\x96" "12", "12"},
      // Twelve characters of two bytes each use up the twelve places.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" "1", ""},
  };
  // The cut to twelve characters comes before the filtering: "ab.cdefghijklmn" keeps
  // "ab.cdefghijk", and dropping the dot leaves eleven letters.
  for (const auto& c : cases) EXPECT_EQ(NormalizeExtension(c.text), c.normalized) << c.text;
}

}  // namespace
