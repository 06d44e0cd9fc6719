#include "engine/naming.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>


namespace {

class Naming : public ::testing::Test {
 protected:
  std::string NameFor(const std::string& mask) { return BuildFileName(mask, values); }

  NamingValues values{.input = "/photos/IMG0001.PCD", .format = "jpg", .bitDepth = 24, .width = 1024,
                      .height = 683, .randomNumber = 42, .counter = 1, .scanDate = std::nullopt};
};

TEST_F(Naming, MasksExpandTheirVariables) {
  const struct {
    const char* mask;
    const char* name;
  } cases[] = {
      {"", "IMG0001.jpg"},
      {"%filename%.%ext%", "IMG0001.jpg"},
      {"%filename%_%width%x%height%.%ext%", "IMG0001_1024x683.jpg"},
      {"%FILENAME[U]%.%EXT[U]%", "IMG0001.JPG"},
      {"%filename[l]%.%ext[t]%", "img0001.Jpg"},
      {"Photo_%n%", "photo_00001"},
      {"%rnd%-%bpp%", "00042-24"},
      {"out.jpg", "out.jpg"},
      {"%unknown%.%ext%", "%unknown%.jpg"},
      {"sub/%filename%.%ext%", "sub/IMG0001.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFor(c.mask), c.name) << c.mask;
}

TEST_F(Naming, TitleCaseAndInputWithoutExtension) {
  values.input = "/x/mY pHoto.pcd";
  EXPECT_EQ(NameFor("%filename[t]%"), "My photo");
  values.input = "/x/archive.v2.pcd";
  EXPECT_EQ(NameFor("%filename%"), "archive.v2");
  values.input = "/x/noextension";
  EXPECT_EQ(NameFor("%filename%.%ext%"), "noextension.jpg");
}

TEST_F(Naming, FiveCharacterNumbers) {
  values.counter = 123456;
  values.randomNumber = 99999;
  EXPECT_EQ(NameFor("%n% %rnd%"), "12345 99999");
}

TEST_F(Naming, DateVariablesReadTheLocalClock) {
  const std::string name = NameFor("%yyyy%-%mm%-%dd% %hh%:%ii%:%ss%");
  ASSERT_TRUE(std::regex_match(name, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << name;
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  EXPECT_EQ(std::stoi(name.substr(0, 4)), local.tm_year + 1900);
}

// The date values count wall-clock seconds: this one reads 2001-05-06
// 07:08:09 in every time zone.
TEST_F(Naming, ScanDateVariablesWriteTheScanDateOrNothing) {
  const struct {
    std::optional<int64_t> scanDate;
    const char* mask;
    const char* name;
  } cases[] = {
      {989132889, "%scanyyyy%-%scanmm%-%scandd%_%filename%.%ext%", "2001-05-06_IMG0001.jpg"},
      {989132889, "%SCANHH%%scanii%%ScanSS%", "070809"},
      {std::nullopt, "%scanyyyy%%scanmm%%scandd%%filename%", "IMG0001"},
  };
  for (const auto& c : cases) {
    values.scanDate = c.scanDate;
    EXPECT_EQ(NameFor(c.mask), c.name) << c.mask;
  }
  values.scanDate = 989132889;
  EXPECT_EQ(ExpandWatermarkText("Scanned %scanDD%.%scanMM%.%scanYYYY%", values), "Scanned 06.05.2001");
  // Beside the clock's own variables, each keeps to its date.
  EXPECT_TRUE(std::regex_match(NameFor("%scanyyyy%_%yyyy%_%scanss%"), std::regex(R"(2001_\d{4}_09)")));
  values.scanDate.reset();
  EXPECT_EQ(ExpandWatermarkText("Scanned %scanyyyy%", values), "Scanned ");
}

TEST_F(Naming, OutputPathKeepsSubfoldersOnlyWhenAsked) {
  EXPECT_EQ(OutputPathOf("/out/", true, "day1/", NameFor("")), "/out/day1/IMG0001.jpg");
  EXPECT_EQ(OutputPathOf("/out/", false, "day1/", NameFor("")), "/out/IMG0001.jpg");
}

TEST_F(Naming, WatermarkTextKeepsItsCase) {
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"100%", "100%"},
      {"%FileName% Studio", "IMG0001 Studio"},
      {"Size %WIDTH%x%height%", "Size 1024x683"},
      {"50% off %n%", "50% off 00001"},
      {"%eol% stays %eol%", "%eol% stays %eol%"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandWatermarkText(c.text, values), c.expanded) << c.text;
  EXPECT_TRUE(std::regex_match(ExpandWatermarkText("%yyyy% Studio", values), std::regex(R"(\d{4} Studio)")));
}

TEST_F(Naming, ExpandVariableOnlyKnowsTheNamingVariables) {
  EXPECT_EQ(ExpandVariable("a %EXT% b", "%ext%", values), "a jpg b");
  EXPECT_EQ(ExpandVariable("a %eol% b", "%eol%", values), "a %eol% b");
}

}  // namespace
