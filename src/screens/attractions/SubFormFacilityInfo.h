/*
 * Describes the screen as a tree of elements bound to the protected fields, so a subclass changes
 * the page by filling fields. Declare() builds the window from the private element builders, and
 * the timeline state chooses between the top tab and the bonus part.
 */
#pragma once

#include <array>

#include "screens/attractions/InformationScreen.h"
#include "ui/layout/OneSize.h"

namespace merrow {

class Parts_BonusInfoSub;
class Parts_LevelGaugeSub;
class Parts_SpecialsSub;

// The layout of the information screen of an attraction, and with small differences of a zone.
class SubFormFacilityInfo : public InformationScreen {
 public:
  // MAX_ID is the number of states given to States() in Declare(), so it must stay last.
  enum TimeLineEventId { Exist, NotExist, Closed, Bonus, MAX_ID };
  enum FOCUS { BUTTON0 = 131, BUTTON1 = 237, NAME = 309 };

  static constexpr Key::ID kSettingKey = Key::ID::_1, kResearchKey = Key::ID::_2, kNameKey = Key::ID::_3;

 protected:
  struct Button {
    String text = u"";
    bool visible = false;
    bool enabled = true;

    // A button for completed or locked research is visible but disabled, so it counts as unusable
    // and focus turns the page instead.
    bool IsUsable() const { return visible && enabled; }
  };

  SubFormFacilityInfo(InformationForms::Type type, Entries entries, int index)
      : InformationScreen(type, std::move(entries), index), isZone_(type == InformationForms::Type::Zone) {}

  Layout Declare() override;

  String title_ = u"";
  String name_ = u"";
  bool nameEditVisible_ = false;
  int popularity_ = 0;
  bool popularityVisible_ = false, closedVisible_ = false;
  int thumbnailImgId_ = -1;
  int level_ = 0;
  int stockNum_ = 0;
  bool stockVisible_ = false;
  int seasonIconSebFrame_ = 0;
  bool seasonIconVisible_ = false;
  int pointIconFrame_ = 0;
  bool pointIconVisible_ = false;
  int ticketFee_ = 0, upkeep_ = 0;
  bool ticketFeeVisible_ = false;
  int range_ = 0, height_ = 0, maxHeight_ = 0;
  bool rangeVisible_ = false, heightVisible_ = false;
  Button settingButton_, researchButton_;
  String popularityText_ = u"";  // For developers.
  bool popularityTextVisible_ = false;

  Ref<Parts_SpecialsSub> parts_Specials_;
  Ref<Parts_LevelGaugeSub> parts_LevelGauge_;
  Ref<Parts_BonusInfoSub> parts_BonusInfo_;

 private:
  // The one size of the captions of the page's figures.
  Ref<OneSize> captionSize_ = New<OneSize>();

  Element TopTab();
  Element Thumbnail();
  Element NameBox();
  Element BottomButton(const Button& button, Key::ID key, int dx);
  Element DebugBox();

  // Set once from the form type. Declare() takes small differences from it, such as the height row
  // at 57 for a zone and 56 otherwise.
  bool isZone_;
};

}  // namespace merrow
