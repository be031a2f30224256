#pragma once

#include "park/rules/CompanyReport.h"
#include "screens/company/SubFormCompanyInfo.h"

namespace merrow {

// Fills the company report. It only reads the park; choosing a mascot opens its card.
class SubFormCompanyInfoSub : public SubFormCompanyInfo {
 public:
  enum class Page { Summary, Balance, PointHistory, MascotRanking };

  static constexpr int RANKING_TOP_NUM = 20;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormCompanyInfo::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;
  void UpdatePage() override;

 protected:
  void OnDrawPoints(const OnDrawData& at) override;

 private:
  Page CurrentPage() const { return Page{pageNum_}; }
  void FillSummary();
  void UpdateList();
  void FillBalance();
  void FillPointHistory();
  void FillMascotRanking();
  void UpdateName();
  void SelectTab(int tab);

  List<RankedMascot> mascots_;
  bool isDirty_ = false;  // A mascot's card was opened, where it can be renamed.
  int recordPeriod_ = 0;  // The tabs: this year or today,
  int pointType_ = 0;     // and earned or bonus points.
};

}  // namespace merrow
