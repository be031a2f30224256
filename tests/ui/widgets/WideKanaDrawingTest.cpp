#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "framework/text/TextLayout.h"
#include "park/util/Lib.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"
#include "ui/widgets/WidgetWindow.h"

namespace merrow {
namespace {

constexpr int kFontSize = 12, kBoxHeight = 20;
const String kNarrow = u"本日のｹﾞｽﾄ", kWide = u"本日のゲスト";

class WideKanaDrawingTest : public GraphicsFixture {
 protected:
  // The texts that one road draws of the text in a room `room` wide, each once however often it is drawn (an outline
  // draws its words around them).
  std::set<std::u16string> Drawn(const std::function<void(Graphics&, const String&, int room)>& road, int room) {
    std::set<std::u16string> drawn;
    const auto observer = Graphics::textObserver_;
    const ScopeGuard restore([&] { Graphics::textObserver_ = observer; });
    Graphics::textObserver_ = [&](const String& text, Graphics::Point) { drawn.emplace(text.View()); };
    NewFrame();
    g->PushFont(kFontSize);
    road(*g, kNarrow, room);
    g->PopFont();
    return drawn;
  }

  int WidthOf(const String& text) {
    g->PushFont(kFontSize);
    const float width = g->StringWidthF(text);
    g->PopFont();
    return static_cast<int>(std::ceil(width));
  }

  ScopedLanguage language_{"ja", "JP"};
};

// Each road that draws a text in a box of its own draws a label kept in half-width katakana in full width where that
// fits the box, and as it stands where only the narrow form does; a text drawn at a point, with no box, stays as it is.
TEST_F(WideKanaDrawingTest, EachRoadWithABoxWidensKatakanaWhereTheyFitAndNoOtherDoes) {
  using Road = std::function<void(Graphics&, const String&, int)>;
  struct Case {
    const char* road;
    Road draw;
    bool hasRoom;
  };
  const Case cases[] = {
      {"a text laid out in a box",
       [](Graphics& g, const String& text, int room) {
         TextLayout::Draw(g, text, 0, 0, room, kBoxHeight, Graphics::WHITE, 0, Graphics::kTopLeft, false);
       },
       true},
      {"a label fitted to its width", [](Graphics& g, const String& text, int room) { g.DrawText(text, 0, 0, room); },
       true},
      {"an outlined label fitted to its width",
       [](Graphics& g, const String& text, int room) { g.DrawTextBold(text, 0, 0, room, Graphics::BLACK); }, true},
      {"a row of a settings list or a dialog",
       [](Graphics& g, const String& text, int room) {
         WidgetWindow::DrawLine(g, text, {0, 0, room, kBoxHeight}, kFontSize, Graphics::WHITE, Graphics::ANCHOR_MIDDLE);
       },
       true},
      {"a bold text in a page's box",
       [](Graphics& g, const String& text, int room) {
         Lib::DrawString2(g, text, 0, 0, room, kBoxHeight, Graphics::kCentered, 0, /*bold=*/1);
       },
       true},
      {"a text at a point", [](Graphics& g, const String& text, int) { g.DrawString(text, 0, 0); }, false},
  };

  const int wide = WidthOf(kWide), narrow = WidthOf(kNarrow);
  ASSERT_LT(narrow, wide - 1);
  const auto only = [](const String& text) { return std::set<std::u16string>{std::u16string(text.View())}; };
  for (const Case& c : cases) {
    EXPECT_EQ(Drawn(c.draw, wide + 1), only(c.hasRoom ? kWide : kNarrow)) << c.road << ", in a room for the full width";
    EXPECT_EQ(Drawn(c.draw, (narrow + wide) / 2), only(kNarrow))
        << c.road << ", in a room too narrow for the full width";
  }

  // In another language nothing is widened, whatever the room.
  language_.Switch("en");
  for (const Case& c : cases) {
    for (const std::u16string& drawn : Drawn(c.draw, 4 * wide))
      EXPECT_EQ(drawn.find(u"ゲスト"), std::u16string::npos) << c.road << ", in English";
  }
}

}  // namespace
}  // namespace merrow
