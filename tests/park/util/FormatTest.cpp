#include "framework/base/JavaPlugin.h"
#include "framework/text/TextFormat.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/util/Format.h"
#include "support/GpuFixture.h"
#include "support/LanguageFixture.h"

namespace merrow {

class FormatTest : public GraphicsFixture {
 protected:
  FormatTest() {
    JavaPlugin::Init();  // An earlier test may have left it with no device to ask for the locale.
    language.Switch("en");
    Language::SetTextTable({{u"円", u" yen"}, {u"<0>円", u"¥<0>"}, {u"春", u"Spring"}});
  }
  ~FormatTest() override { AppData::DestroyInstance(); }

  TempPlayerFolder folder;
  ScopedLanguage language{"en"};
};

TEST_F(FormatTest, GroupsDigits) {
  EXPECT_EQ(Comma(0), u"0");
  EXPECT_EQ(Comma(-123'456), u"-123,456");
  EXPECT_EQ(Comma(INT64_MIN), u"-9,223,372,036,854,775,808");
  EXPECT_EQ(CommaMan(123'456), u"1,234,56");
  EXPECT_EQ(CommaMan(-12), u"-12");
}

TEST_F(FormatTest, FillsPlaceholdersWithTranslatedArguments) {
  EXPECT_EQ(LT(u"<1>, <0>", u"春", 3), u"3, Spring");
  EXPECT_EQ(LT(u"<0>", 0), u"0");
  EXPECT_EQ(LT(u"<0>", Array<String>::Empty()), u"<0>");
}

TEST_F(FormatTest, MoneyAndUnitsFollowLanguageAndCurrency) {
  EXPECT_EQ(YEN(123'456), u"¥123,456");
  EXPECT_EQ(YEN(1500, u"\\"), u"¥1,500");
  EXPECT_EQ(MoneyDigits(2500), u"q2,500") << "the yen sign before the figure, as in the English money text";
  EXPECT_EQ(UNI(u"人", 5), u"5");
  EXPECT_EQ(UNI(u"万人", 500), u"5,000k");
  EXPECT_EQ(Numbered(u"Bench", u"12"), u"Bench 12");
  EXPECT_EQ(Numbered(u"Gate", u""), u"Gate");

  language.Switch("ja");
  EXPECT_EQ(YEN(123'456, false), u"123456円");
  EXPECT_EQ(UNI(u"人", 5), u"5人");
  EXPECT_EQ(Numbered(u"ベンチ", u"12"), u"ベンチ12");

  AppData::GetInstance().sysSave_ = AppData::MakeSystemSave();
  S::Int(SYSSAVEI_CURRENCY) = 1;
  EXPECT_EQ(YEN(123'456), u"$1,234");
  EXPECT_EQ(MoneyDigits(250'000), u"$2,500") << "the sign that the number sheets draw before the figure";
  EXPECT_EQ(YEN(u"万円", 150), u"150G");
  EXPECT_EQ(PlainYEN(1500), u"1,500円");
}

// Every way of writing money, in both languages and both currencies. In dollars an amount is a hundredth of its yen,
// with the sign in front, and a change of it is the bare figure.
TEST_F(FormatTest, EveryMoneyTextFollowsTheCurrency) {
  AppData::GetInstance().sysSave_ = AppData::MakeSystemSave();
  const struct {
    const char* language;
    int currency;
    String money, digits, tenThousands, tableTenThousands, noTenThousands, change;
  } cases[] = {
      {"en", 0, u"¥123,456", u"q123,456", u"¥1,234,560k", u"¥1,234,560,000", u"¥0", u"-4000"},
      {"ja", 0, u"123,456円", u"123,456q", u"123,456万円", u"123,456万円", u"0万円", u"-4000"},
      {"en", 1, u"$1,234", u"$1,234", u"$12,345,600", u"$12,345,600", u"$0", u"-40"},
      {"ja", 1, u"$1,234", u"$1,234", u"$12,345,600", u"$12,345,600", u"$0", u"-40"},
  };
  for (const auto& c : cases) {
    language.Switch(c.language);
    if (En()) Language::SetTextTable({{u"円", u" yen"}, {u"<0>円", u"¥<0>"}, {u"<0>万円", u"¥<0>0k"}});
    S::Int(SYSSAVEI_CURRENCY) = c.currency;
    const String tableUnit = En() ? String(u"¥<0>0,000") : String(u"<0>万円");
    SCOPED_TRACE(testing::Message() << c.language << ", currency " << c.currency);
    EXPECT_EQ(YEN(123'456), c.money);
    EXPECT_EQ(MoneyDigits(123'456), c.digits);
    EXPECT_EQ(TenThousandsYEN(123'456, u"<0>万円"), c.tenThousands);
    EXPECT_EQ(TenThousandsYEN(123'456, tableUnit), c.tableTenThousands);
    EXPECT_EQ(TenThousandsYEN(0, u"<0>万円"), c.noTenThousands);
    EXPECT_EQ(MoneyChangeDigits(-4'000), c.change);
  }
}

// In dollars an amount under one, such as a small sale or a fee moved by a little, shows its cents, where a hundredth
// of it would read as none; whole dollars stay as they are, and yen are untouched.
TEST_F(FormatTest, AnAmountUnderADollarShowsItsCents) {
  AppData::GetInstance().sysSave_ = AppData::MakeSystemSave();
  const struct {
    int64_t yen;
    String money, change, yenMoney, yenChange;
  } cases[] = {
      {80, u"$0.80", u"0.80", u"¥80", u"80"},      {5, u"$0.05", u"0.05", u"¥5", u"5"},
      {-50, u"$-0.50", u"-0.50", u"¥-50", u"-50"}, {0, u"$0", u"0", u"¥0", u"0"},
      {150, u"$1", u"1", u"¥150", u"150"},         {-1'999, u"$-19", u"-19", u"¥-1,999", u"-1999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yen << " yen");
    S::Int(SYSSAVEI_CURRENCY) = 1;
    EXPECT_EQ(YEN(c.yen), c.money);
    EXPECT_EQ(MoneyChangeDigits(c.yen), c.change);
    EXPECT_EQ(MoneyDigits(c.yen), Concat(u'$', c.change));
    S::Int(SYSSAVEI_CURRENCY) = 0;
    EXPECT_EQ(YEN(c.yen), c.yenMoney);
    EXPECT_EQ(MoneyChangeDigits(c.yen), c.yenChange);
  }
}

TEST_F(FormatTest, ShrinksATextNoMoreThanItMust) {
  const String text = u"Merry-go-round";
  const int width = g->GetFont()->StringWidth(LF(u"9"), text);
  EXPECT_EQ(LF(nullptr, *g, text, width)->GetFont(), 9);
  EXPECT_EQ(LF(u"8", *g, text, width)->GetFont(), 8);
  EXPECT_EQ(LF(u"11,+3", *g, text, width)->GetX(0), 3);
}

}  // namespace merrow
