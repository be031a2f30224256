#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

// A whole nine-slice draws its single right outline a pixel inside its edge, where a box or a gradient laid from its
// left outline to its right edge would hide it. Names each such fill inside a drawn panel, in every form drawn in one
// frame (a screen, the forms it opens and those it embeds) and in every row of every list.
class OutlineWatch {
 public:
  OutlineWatch() {
    ElementNode::drawObserver_ = [this](const ElementNode& node, const LayoutForm& form, int depth) {
      Drawn drawn{&form, depth, node.bounds.value_or(editor::Rect{}), node.FillsRectangle(), node.RightOutline()};
      if (drawn.outline >= 0) Check(drawn);
      drawn_.push_back(drawn);
    };
  }
  ~OutlineWatch() { ElementNode::drawObserver_ = nullptr; }
  OutlineWatch(const OutlineWatch&) = delete;
  OutlineWatch& operator=(const OutlineWatch&) = delete;

  std::string Found() const { return found_.str(); }

 private:
  struct Drawn {
    const LayoutForm* form;
    int depth;
    editor::Rect box;
    bool fills;
    int outline;  // From the element's left, or -1.
  };

  // What a panel holds was drawn just before it, each deeper than it; another form drawn inside it does not count.
  void Check(const Drawn& panel) {
    const editor::Rect& frame = panel.box;
    const int outline = frame.x + panel.outline;
    for (auto inside = drawn_.rbegin(); inside != drawn_.rend() && inside->depth > panel.depth; ++inside) {
      const editor::Rect& box = inside->box;
      const bool besideOutline = box.y < frame.y + frame.height && frame.y < box.y + box.height;
      if (inside->form != panel.form || !inside->fills || !besideOutline) continue;
      if (box.x <= outline && outline < box.x + box.width) {
        found_ << " a " << box.width << " x " << box.height << " fill at (" << box.x - frame.x << ", "
               << box.y - frame.y << ") in a panel " << frame.width << " wide of " << panel.form->GetTypeName().ToUtf8()
               << ";";
      }
    }
  }

  std::vector<Drawn> drawn_;
  std::ostringstream found_;
};

class PanelOutlineTest : public testing::TestWithParam<PixelSize> {
 protected:
  TempPlayerFolder folder;
  Player player{{.size = GetParam()}};
};

TEST_P(PanelOutlineTest, NoFillHidesAPanelsRightOutline) {
  player.NewPark();
  GrowSamplePark(8);
  player.Until(10);
  for (const ScreenEntry& screen : ScreenRegistry::All()) {
    player.Open(screen.name);
    player.Frames(40);
    const OutlineWatch watch;
    player.Frames(1);
    EXPECT_EQ(watch.Found(), "") << screen.name.ToUtf8();
    player.CloseAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Views, PanelOutlineTest, testing::Values(PixelSize{852, 532}, PixelSize{480, 800}),
                         [](const auto& info) {
                           return info.param.width > info.param.height ? "Landscape" : "Portrait";
                         });

}  // namespace
}  // namespace merrow
