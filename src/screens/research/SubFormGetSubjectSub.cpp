#include "screens/research/SubFormGetSubjectSub.h"

#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/PowerData.h"
#include "park/util/SoundDefine.h"
#include "screens/research/ResearchElements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kMessageHeight = 60;

}  // namespace

SubFormGetSubjectSub::SubFormGetSubjectSub(int powerId) : RevealingPopup(kMessageHeight), powerId_(powerId) {}

Layout SubFormGetSubjectSub::Declare() {
  const Element lettering = Sprite(R::Moji::SEB_GET).Size(48, 22).Align(TopCenter).OffsetY(3);
  return Layout()
      .TouchAnywhere(kScreenKey, Key::STATE::KEYPRESS)
      .Children({
          ScreenWindow({}).Children({
              NineSlice(R::Window::IMG_NINE_SLICE_00)
                  .Size(218, 172)
                  .Align(TopCenter)
                  .OffsetY(34)
                  .Children({
                      CheeringScene({lettering}, Sprite(R::Icon::SEB_ICO24X24_BOOK).Frame(&iconFrame_).Scale(150))
                          .OffsetY(6),
                      Revealed(Text(&message_).Size(206, kMessageHeight).LineSpace(6).TextAlign(TopCenter))
                          .OffsetY(103),
                      NextArrow(),
                  }),
          }),
      });
}

void SubFormGetSubjectSub::FirstUpdate() {
  const PowerData* power = Data::Power.Find(powerId_);
  if (!power) {
    Close();
    return;
  }
  apdat_.PlayJingleEx(SoundDefine::Get);
  message_ = DialogData::Get(DialogData::GetSubject, 0, power->name);
  iconFrame_ = power->iconFrame;
}

}  // namespace merrow
