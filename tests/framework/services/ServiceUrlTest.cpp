/*
 * Builds request addresses and reads them back. MakeQuery percent-encodes single pieces, MakeUrl
 * joins a cgi's own query with the standard parameters and hides them in one value with digests,
 * and DecodeUrl restores a plain address, so most address checks compare readable text. The
 * fixture sets the application type, PID and language that appear in the expected addresses. The
 * last tests cover the log levels, the masking of addresses for the log, and the coder that works
 * only while debugging.
 */
#include <gtest/gtest.h>

#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"
#include "support/LanguageFixture.h"
#include "support/ScopedConfig.h"
#include "support/TestService.h"

namespace velmo {
namespace {

constexpr String kHost = u"http://svc.test/";
constexpr String kPackage = u"org.velmo.merrowhill";

class ServiceUrlTest : public testing::Test {
 protected:
  void SetUp() override {
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::PID = 151;
  }

  ScopedConfig config;
  ScopedLanguage japanese{"ja", "JP"};
};

TEST_F(ServiceUrlTest, AQueryPieceEncodesEveryCharacterButAFew) {
  EXPECT_EQ(VelmoBase::MakeQuery(u"mode", u""), u"");
  EXPECT_EQ(VelmoBase::MakeQuery(u"mode", nullptr), u"");
  // The name may bring its own "=" or "&"; only the absent one is added. A space becomes "+",
  // while letters and digits are encoded as well: "a" is %61.
  EXPECT_EQ(VelmoBase::MakeQuery(u"mode=", u"a b"), u"&mode=%61+%62");
  // The \b here is a backspace character. It vanishes from the result, while ".", "-", "_" and "*"
  // pass unencoded.
  EXPECT_EQ(VelmoBase::MakeQuery(u"&n", u"x.\b-_*"), u"&n=%78.-_*");
  EXPECT_EQ(VelmoBase::MakeQuery(u"n", 12), u"&n=%31%32");
}

// Worked out by hand: the plain query "mode=num&tbname=t&pid=..&ver=..&userid=..&pkg=..", each added value encoded,
// XORed with "mHt", in Base64, encoded again; then its digest, the body's digest and the plain parameters.
TEST_F(ServiceUrlTest, ARequestAddressHidesItsQueryAsThePartsSay) {
  // The cgi may open its query with "&"; the address still gets its "?" there.
  const String url = VelmoBase::MakeUrl(nullptr, 147, u"1234", kHost, u"gamedata.php&mode=num&tbname=t",
                                        Bytes::From(std::string_view("body")));
  EXPECT_EQ(url,
            u"http://svc.test/android/gm151/cgi/gamedata.php?_1="
            u"%41%43%63%51%43%48%55%61%47%43%56%53%47%53%6F%61%44%43%55%52%55%44%78%53%48%53%45%51%55%47%31%48%58%47%31"
            u"%48%57%47%31%48%58%47%34%43%43%44%70%4A%53%48%74%46%53%48%74%41%53%48%74%44%53%7A%30%48%43%44%6F%64%43%58"
            u"%56%52%58%6E%6C%52%58%6E%70%52%58%6E%74%52%58%6E%78%53%48%53%4D%54%55%47%31%43%4B%32%31%44%58%32%31%43%57"
            u"%6D%5A%52%57%6E%35%52%57%33%31%52%57%77%74%52%57%77%78%52%57%77%35%61%53%48%34%77%53%48%35%42%53%48%39%47"
            u"%53%48%39%47%53%48%34%79%53%48%39%44%53%48%35%4D%53%48%35%4E%53%48%34%33%53%48%34%33"
            u"&_2=98cbbf2ad118f72bc8be40698815f63b&_3=841a2d689ad86bd1611447453c22c6fc&hl=ja&log=222"
            u"&pkg=org.velmo.merrowhill");
  // Decoding puts the hidden query back in place and drops _2, hl, log and the outer pkg. It keeps
  // _3, which lets the next test see whether a body was counted.
  EXPECT_EQ(VelmoBase::DecodeUrl(url),
            u"http://svc.test/android/gm151/cgi/gamedata.php?mode=num&tbname=t&pid=151&ver=147&userid=1234"
            u"&pkg=org.velmo.merrowhill&_3=841a2d689ad86bd1611447453c22c6fc");
}

TEST_F(ServiceUrlTest, TheStandardParametersYieldToTheCgisOwnAndAnAbsoluteAddressKeepsItsPlace) {
  // The cgi's pid=9 keeps the standard pid=151 out. An empty user id adds no userid, and a null
  // body adds no _3.
  const String own = VelmoBase::DecodeUrl(VelmoBase::MakeUrl(nullptr, 147, u"", kHost, u"rank.php?pid=9&x=1", nullptr));
  EXPECT_EQ(own, Concat(u"http://svc.test/android/gm151/cgi/rank.php?pid=9&x=1&ver=147&pkg=", kPackage));

  // An empty body is still a body: unlike null, it gets its digest in _3.
  const String absolute =
      VelmoBase::DecodeUrl(VelmoBase::MakeUrl(nullptr, 147, u"", kHost, u"https://common.test/com/cgi/lineup.php&mode=list", Bytes::Empty()));
  EXPECT_EQ(absolute, Concat(u"https://common.test/com/cgi/lineup.php?mode=list&pid=151&ver=147&pkg=", kPackage,
                             u"&_3=d41d8cd98f00b204e9800998ecf8427e"));

  // A leading slash replaces the standard folder; since the host ends in a slash too, the address
  // holds two.
  const String folder = VelmoBase::DecodeUrl(VelmoBase::MakeUrl(nullptr, 1, u"", kHost, u"/gm7/cgi/a.php", nullptr));
  EXPECT_TRUE(folder.StartsWith(u"http://svc.test//gm7/cgi/a.php?")) << folder.ToUtf8();

  EXPECT_THROW(VelmoBase::MakeUrl(nullptr, 1, u"", u"", u"login.php", nullptr), IOException);
}

TEST_F(ServiceUrlTest, EachCgiIsLoggedUnderItsOwnLevel) {
  TestService service;
  service.SetLogLevel(u"friend_get", -1, -1, -1);
  service.SetLogLevel(u"login", 1, 2, 3);
  // Cuts out the three digits after "&log=", which is itself five characters long.
  const auto level = [&](const String& cgi) {
    const String url = VelmoBase::MakeUrl(&service, 1, u"", kHost, cgi, nullptr);
    return url.Substring(url.IndexOf(u"&log=") + 5, 3);
  };
  // Levels are found by the bare cgi name, without folder, ".php" or query. Registered with three
  // times -1, friend_get gives 223, while the unregistered gift.php gives 222.
  EXPECT_EQ(level(u"friend/friend_get.php?a=1"), u"223");
  EXPECT_EQ(level(u"login.php"), u"123");
  EXPECT_EQ(level(u"gift.php"), u"222");
}

TEST_F(ServiceUrlTest, LoggedAddressesShowNoIdsKeysOrPasswords) {
  EXPECT_EQ(ServiceReply::WithoutSecrets(u"a.php?_1=XYZ&_2=d&userid=4242&back_userid=7&pw=s3&hl=ja\n#2 b?key=k"),
            u"a.php?_1=***&_2=d&userid=***&back_userid=***&pw=***&hl=ja\n#2 b?key=***");
  // Names must match whole: "monkey" ends in "key" and "pwd" starts with "pw", yet both keep their
  // values.
  EXPECT_EQ(ServiceReply::WithoutSecrets(u"monkey=1&pwd=2"), u"monkey=1&pwd=2");
}

TEST_F(ServiceUrlTest, TheDebuggingCoderRoundsTripsOnlyWhileDebugging) {
  EXPECT_EQ(VelmoBase::Encode(u"secret"), u"");
  Config::DEBUG = true;
  // The code is a comma-separated list of decimal numbers, while Decode takes an int array, hence
  // the conversion.
  const String code = VelmoBase::Encode(u"パーク");
  List<int> numbers;
  for (const String& n : code.Split(u',')) numbers.Add(std::stoi(n.ToUtf8()));
  EXPECT_EQ(VelmoBase::Decode(numbers.ToArray()), u"パーク");
}

}  // namespace
}  // namespace velmo
