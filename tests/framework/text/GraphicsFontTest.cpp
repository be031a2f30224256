/*
 * Pictures are written into a temporary asset folder, drawn through GraphicsFont and measured by
 * scanning the screen for red. The folder follows the current language, so a test that switches
 * language must add its pictures again. The last test leaves drawing aside and checks how colours,
 * numbers and records are read from text.
 */
#include "framework/text/GraphicsFont.h"

#include "framework/data/AssetReader.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

// Pictures of texts in the resources, drawn on a small screen.
class GraphicsFontTest : public GpuFixture {
 protected:
  void SetUp() override {
    GpuFixture::SetUp();
    AssetReader::_init();
  }

  // In the current language's folder.
  void AddPicture(const std::string& name, int width, int height) const { Add(name + ".png", MakePng(width, height, Graphics::RED)); }
  void Add(const std::string& name, const Bytes& contents) const {
    // The folder is asked for on each call, so a file lands under the language in force at that
    // moment.
    assets_.Add(GraphicsFont::GetFolder().ToUtf8() + "/" + name, std::string(contents.begin(), contents.end()));
    AssetReader::_init();
  }
  // The box of the red pixels drawn: left, top, width, height.
  std::array<int, 4> Drawn() {
    const Rows rows = Picture(0, 0, kScreenSize, kScreenSize);
    // These start values lose to any red pixel. With none drawn, the width and height come out as
    // -kScreenSize, which no expected box can match.
    int left = kScreenSize, top = kScreenSize, right = -1, bottom = -1;
    for (int y = 0; y < kScreenSize; ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        if (rows[y][x] != 'R') continue;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
    // Right and bottom are the last red pixels themselves, hence the + 1.
    return {left, top, right - left + 1, bottom - top + 1};
  }
  // The pictures stay cached for the run, so each test has names of its own.
  std::array<int, 4> DrawnWith(const String& name, int widthMax, int anchor) {
    // A new frame keeps earlier drawing out of the measurement.
    NewFrame();
    EXPECT_TRUE(GraphicsFont::Draw(*g, name, 0, 0, widthMax, anchor));
    return Drawn();
  }

  TempAssetFolder assets_;
  ScopedLanguage language_{"en", "US"};
};

TEST_F(GraphicsFontTest, APictureIsShownAtHalfItsSizeOrShrunkToTheWidthAndStaysCentredWithoutAVerticalAnchor) {
  AddPicture("title", 200, 40);
  EXPECT_EQ(DrawnWith(u"title", -1, Graphics::kTopLeft), (std::array{0, 0, 100, 20}));
  // Half of 200 x 40 is 100 x 20, which already fits in 150; a wider limit does not enlarge it.
  EXPECT_EQ(DrawnWith(u"title", 150, Graphics::kTopLeft), (std::array{0, 0, 100, 20}));
  EXPECT_EQ(DrawnWith(u"title", 50, Graphics::kTopLeft), (std::array{0, 0, 50, 10}));
  // Shrunk to a quarter, it moves down by (20 - 10) / 2.
  EXPECT_EQ(DrawnWith(u"title", 50, Graphics::ANCHOR_LEFT), (std::array{0, 5, 50, 10}));
  NewFrame();
  EXPECT_TRUE(GraphicsFont::Draw(*g, u"title", 120, 30, -1, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM));
  // The point is the lower right corner: 120 - 100 = 20 and 30 - 20 = 10.
  EXPECT_EQ(Drawn(), (std::array{20, 10, 100, 20}));
}

TEST_F(GraphicsFontTest, TheNextDrawAfterALanguageChangeReadsTheNewLanguagesPicture) {
  AddPicture("heading", 40, 20);
  EXPECT_EQ(GraphicsFont::GetFolder(), u"graphics_font/en-us");
  EXPECT_EQ(DrawnWith(u"heading", -1, Graphics::kTopLeft), (std::array{0, 0, 20, 10}));
  language_.Switch("ja", "JP");
  NewFrame();
  // The English picture has been drawn already, but it must not stand in for the missing Japanese
  // one.
  EXPECT_FALSE(GraphicsFont::Draw(*g, u"heading", 0, 0, -1, Graphics::kTopLeft));
  AddPicture("heading", 80, 20);
  // The failed draw before is not remembered: once the file exists it is found, at half of 80 x
  // 20.
  EXPECT_EQ(DrawnWith(u"heading", -1, Graphics::kTopLeft), (std::array{0, 0, 40, 10}));
  EXPECT_FALSE(GraphicsFont::Draw(*g, u"missing", 0, 0, -1, Graphics::kTopLeft));
}

TEST_F(GraphicsFontTest, AStoredHashRejectsAPictureMadeFromOtherSettingsAndABadOneIsAnError) {
  AddPicture("stamp", 40, 20);
  // The blanks around the number are ignored when it is read.
  Add("stamp_hash.txt", Bytes::From(std::string_view(" 1234\n")));
  const Ref<GraphicsFont::Data> stamp = GraphicsFont::Search(u"stamp");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->GetHashCode(), 1234);
  EXPECT_TRUE(GraphicsFont::Search(u"stamp", 1234));
  EXPECT_FALSE(GraphicsFont::Search(u"stamp", 99));
  // Asked again after the refusal, to show that a wrong hash does not spoil the picture for the
  // right one.
  EXPECT_TRUE(GraphicsFont::Search(u"stamp", 1234));

  AddPicture("broken", 40, 20);
  Add("broken_hash.txt", Bytes::From(std::string_view("12x")));
  // A hash file that is not a number throws, rather than counting as no hash.
  EXPECT_ANY_THROW(GraphicsFont::Search(u"broken"));
}

TEST_F(GraphicsFontTest, ColoursAndNumbersAreReadFromTextAndARecordDropsItsFilesExtension) {
  struct Case {
    String text;
    Color color;
  };
  // Three parts leave alpha at 1 and a fourth sets it, as 128 / 255. Empty and null text both give
  // the default colour.
  for (const auto& [text, color] : {Case{u"255,0,0", {1, 0, 0, 1}}, Case{u"0, 0 ,255,128", {0, 0, 1, 128 / 255.0f}},
                                    Case{u"", {}}, Case{String(), {}}}) {
    EXPECT_EQ(GraphicsFont::GetColor(text), color) << (text.IsNull() ? "null" : text.ToUtf8());
  }
  EXPECT_EQ(List<int>::From(GraphicsFont::GetInts(u"1, 2,3")), (List<int>{1, 2, 3}));
  EXPECT_TRUE(GraphicsFont::GetInts(nullptr).IsNull());

  const GraphicsFont::Data data(u"title.png", u"Hello", 20, 2, u"255,0,0|0,0,255", u"1,2", u"0,0,0,128", nullptr);
  EXPECT_EQ(data.File, u"title");
  EXPECT_EQ(List<Color>::From(data.FontColors), (List<Color>{{1, 0, 0, 1}, {0, 0, 1, 1}}));
  EXPECT_EQ(data.OutlineColors.Length(), 0);
  // A record built from text and one built from the parsed values must hash alike, or a stored
  // hash would depend on how the record was made.
  EXPECT_EQ(data.GetHashCode(), GraphicsFont::Data(data.File, u"Hello", 20, 2, data.FontColors, data.FontColorEasing,
                                                   data.ShadowColor, nullptr)
                                    .GetHashCode());
  // One step in size is enough to change the hash.
  EXPECT_NE(data.GetHashCode(), GraphicsFont::Data(data.File, u"Hello", 21, 2, data.FontColors, data.FontColorEasing,
                                                   data.ShadowColor, nullptr)
                                    .GetHashCode());
}

}  // namespace
}  // namespace velmo
