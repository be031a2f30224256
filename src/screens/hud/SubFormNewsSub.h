#pragma once

#include "framework/data/Point.h"
#include "screens/hud/SubFormNews.h"

namespace merrow {

class MailData;
class NewsData;

// Shows a row of the news table while guests stroll across its picture, and hands out the reward of its mail.
class SubFormNewsSub : public SubFormNews {
 public:
  // `arg` fills the pages' placeholders.
  explicit SubFormNewsSub(int newsId, const String& arg = u"");

  bool Init() override;
  bool Update() override;
  using SubFormNews::OnTouch;
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;

 private:
  // One stroller. Each walk has another kind of guest, side and row.
  struct Chara {
    static constexpr int WALK_SPAN = 180;

    void StartWalk(const List<int>& charaIds);
    // `reach` is how far from the picture's middle the stroller's feet go either way.
    void Update(const List<int>& charaIds, int reach);
    bool IsWalking() const { return span_ > 0 && count_ >= interval_; }
    // Opaque in the middle of the walk, and clear at its ends, where the stroller comes and goes.
    int Alpha() const;

    int imgId_ = -1;
    int interval_ = 0;  // Frames of waiting before the walk.
    int span_ = 0;      // Frames of the walk; 0 once it is over.
    int count_ = 0;
    int sign_ = 1;  // To the right.
    Point pos_;
  };

  void MakeWalkers();
  // How far from the picture's middle a stroller's feet may go and leave the whole figure in the picture.
  static int WalkReach();
  bool IsOnLastPage() const { return pageNum_ >= maxPage_ - 1; }
  void OnDrawChara(Graphics& g, int x, int y) override;

  const NewsData* newsData_;
  MailData* mailData_;
  List<String> texts_;
  List<int> charaIds_;
  List<Chara> charas_;
  int walkReach_ = 0;
};

}  // namespace merrow
