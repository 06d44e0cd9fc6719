// The scan's record as a user meets it: a pack written by ImageMagick, its
// information block filled in at the documented offsets, converted by the
// real program with ImageMagick as the decoder, in New York.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "support/image_packs.h"
#include "support/jpeg_metadata.h"
#include "support/program_state.h"
#include "support/sandbox.h"

namespace {

class ScanRecordRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeImagePack(FlatGreen(), pack));
    CreateFolder(sandbox.Path("out"));
    sandbox.SetEnv("TZ", kNewYork);
  }
  ProgramRun Convert(const std::vector<std::string>& options) const {
    return sandbox.Convert(pack, sandbox.Path("out"), options);
  }
  // The lines between the file's "File Format: " line and its outcome.
  static std::vector<std::string> RecordLines(const std::vector<std::string>& lines) {
    const auto format = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("File Format: "); });
    const auto outcome = std::find_if(format, lines.end(),
                                      [](const std::string& line) { return line.starts_with("[OK] Saving As: "); });
    if (format == lines.end() || outcome == lines.end()) return {"no file lines"};
    return {format + 1, outcome};
  }
  std::string DigitizedByImageMagick(const std::string& jpeg) const {
    return sandbox.RunProgram("/usr/bin/identify", {"-format", "%[EXIF:DateTimeDigitized]", jpeg}).out;
  }

  Sandbox sandbox;
  const std::string pack = sandbox.Path("photo.pcd");
};

TEST_F(ScanRecordRun, TheJpegCarriesTheRecordAndTheRunUsesIt) {
  PutExampleScanRecordInFile(pack);
  const ProgramRun run = Convert(
      {"-d", "--file-timestamp=scan", "--filename-mask=%scanyyyy%-%scanmm%-%scandd%_%filename%.%ext%"});
  ASSERT_EQ(run.status, 0) << run.out;
  const std::vector<std::string> lines = run.OutLines();
  // ImageMagick writes a 6 where the pack's version goes.
  EXPECT_EQ(RecordLines(lines),
            (std::vector<std::string>{"Image Pack Version: 6.0", "Scan Date: 2001-05-06 07:08:09",
                                      "Medium: Color reversal", "Scanner Vendor: KODAK",
                                      "Scanner Product: PCD FILM SCANNER", "Film: Kodak Gold 200 Gen 2"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "File Timestamp: SCAN"), lines.end());
  const std::string output = sandbox.Path("out/2001-05-06_photo.jpg");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[OK] Saving As: " + output), lines.end());

  struct timespec written {};
  ASSERT_TRUE(GetModificationTime(output, written));
  EXPECT_EQ(written.tv_sec, kExampleScanTime);
  EXPECT_EQ(DigitizedByImageMagick(output), "2001:05:06 07:08:09");
  const JpegTags tags = JpegMetadata(ReadFile(output));
  EXPECT_EQ(tags.at("Exif.Image.Make"), "KODAK");
  EXPECT_EQ(tags.at("Exif.Image.Model"), "PCD FILM SCANNER");
  EXPECT_EQ(tags.at("Exif.Image.ImageDescription"), "Color reversal, Kodak Gold 200 Gen 2");
  EXPECT_EQ(tags.at("Xmp.photocd.Film"), "Kodak Gold 200 Gen 2");
}

// Switched off, or with a pack that records nothing, the JPEG has no
// metadata at all: the same bytes either way.
TEST_F(ScanRecordRun, NoMetadataAndPacksThatRecordNothingWriteNone) {
  ProgramRun run = Convert({"-d"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(RecordLines(run.OutLines()), std::vector<std::string>{});
  const std::string nothingRecorded = ReadFile(sandbox.Path("out/photo.jpg"));
  EXPECT_TRUE(JpegMetadata(nothingRecorded).empty());

  PutExampleScanRecordInFile(pack);
  run = Convert({"-q", "--no-metadata"});
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string output = sandbox.Path("out/photo.jpg");
  EXPECT_TRUE(JpegMetadata(ReadFile(output)).empty());
  EXPECT_EQ(DigitizedByImageMagick(output), "");
  EXPECT_EQ(ReadFile(output), nothingRecorded);
}

}  // namespace
