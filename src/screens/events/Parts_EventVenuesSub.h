#pragma once

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The panel that lists the facilities at which a seasonal event takes place.
class Parts_EventVenuesSub : public LayoutForm {
 public:
  // The touch ids of the venues start here, above those of the host's own list.
  static constexpr int BASE_ID = 1000;

  void Start(int eventId, bool keyFocusEnabled) { UpdateInfo(eventId, keyFocusEnabled); }
  // An id without a row hides the panel. Without the key focus, touches at its edges scroll it.
  void UpdateInfo(int eventId, bool keyFocusEnabled);
  bool IsExistFacilities() const;

  void Draw(Graphics& g) override;
  using LayoutForm::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override { return false; }

 protected:
  Layout Declare() override;

 private:
  struct Venue {
    String name;
    int thumbnailImgId;
    bool exists;
    bool isKnown;
    // Too long for one line at a readable size, so drawn on two.
    bool isLongName;
  };

  Element Cell();
  Element Name();

  List<Venue> venues_;
  bool allVisible_ = false;
  bool keyFocusEnable_ = true;
};

}  // namespace merrow
