#include <gtest/gtest.h>

#include <sstream>

#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

// A whole nine-slice draws its single right outline a pixel inside its edge, where a box or a gradient laid from its
// left outline to its right edge would hide it. Names each such child of a drawn screen.
void FindCoveredOutlines(const ElementNode& panel, int outline, const ElementNode& node, std::ostream& found) {
  for (const Element& element : node.children) {
    const ElementNode& child = element.Node();
    if (!child.bounds) continue;
    const editor::Rect& box = *child.bounds;
    const editor::Rect& frame = *panel.bounds;
    const bool besideOutline = box.y < frame.y + frame.height && frame.y < box.y + box.height;
    if (child.FillsRectangle() && besideOutline && box.x <= outline && outline < box.x + box.width) {
      found << " a " << box.width << " x " << box.height << " fill at (" << box.x - frame.x << ", " << box.y - frame.y
            << ") in a panel " << frame.width << " wide;";
    }
    FindCoveredOutlines(panel, outline, child, found);
  }
}

std::string CoveredOutlines(const LayoutForm& screen) {
  std::ostringstream found;
  for (const ElementNode* node : screen.Elements()) {
    const int outline = node->RightOutline();
    if (outline >= 0) FindCoveredOutlines(*node, node->bounds->x + outline, *node, found);
  }
  return found.str();
}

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
    if (const Ref<LayoutForm> top = As<LayoutForm>(FormManager::GetInstance().GetTopForm())) {
      EXPECT_EQ(CoveredOutlines(*top), "") << screen.name.ToUtf8();
    }
    player.CloseAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Views, PanelOutlineTest, testing::Values(PixelSize{852, 532}, PixelSize{480, 800}),
                         [](const auto& info) {
                           return info.param.width > info.param.height ? "Landscape" : "Portrait";
                         });

}  // namespace
}  // namespace merrow
