#include "screens/shops/SubFormItemConfirmationSub.h"

#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/util/SoundDefine.h"
#include "screens/shops/ShopElements.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

Layout SubFormItemConfirmationSub::Declare() {
  return Layout().Children({
      ConfirmationWindow(u"確認").Children({
          NineSlice(R::Window::IMG_NINE_SLICE_00)
              .Size(181, 88)
              .Align(BottomCenter)
              .OffsetY(-40)
              .Children({
                  NineSlice(R::Window::IMG_NINE_SLICE_21A)
                      .Size(62, 41)
                      .Offset(14, 5)
                      .Clips()
                      .Children({
                          GoodsIcon(goods_.iconImgId).Offset(30, 22).Scale(150),
                          CountFigure(goods_.Stock()).Align(TopRight).Offset(-3, 3),
                      }),
                  NineSlice(R::Window::IMG_NINE_SLICE_00)
                      .Size(166, 36)
                      .Align(BottomCenter)
                      .OffsetY(-4)
                      .Children(
                          {Text(goods_.explain).Size(159, 32).Centered().Font(11).LineSpace(6).TextAlign(Center)}),
                  Text(goods_.name).Size(89, 15).Offset(82, 9).Color(kInk).TextAlign(Center),
              }),
          Text(facility_.Name()).Size(116, 15).Offset(18, 34).Color(kInk).TextAlign(MiddleLeft),
          ConfirmationButton(u"使う"),
      }),
  });
}

bool SubFormItemConfirmationSub::OnTouch(Key::ID key) {
  if (key != Key::ID::_0) return LayoutForm::OnTouch(key);
  apdat_.PlaySe(SoundDefine::ConfirmationOk);
  result_ = Ordinal(Result::Yes);
  return true;
}

}  // namespace merrow
