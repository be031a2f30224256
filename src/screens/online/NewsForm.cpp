/*
 * Loads the news list and its banners, from the services when they answer and from the device's
 * cache otherwise. GetNewsData drives it all: the reply is split into records, the records into
 * four parallel lists, and one banner is then loaded for each image name. The raw reply is kept
 * beside the parsed lists so that it can be cached unchanged and parsed again by the same path. A
 * screen should look at isNewsActive before using the lists, since they can be filled while the
 * banners are not.
 */
#include "screens/online/NewsForm.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Image.h"
#include "framework/services/Http.h"
#include "framework/services/ServiceCache.h"
#include "framework/services/VelmoBase.h"
#include "framework/text/Language.h"

namespace merrow {
namespace {

constexpr char16_t kRecordSeparator[] = u"|";
constexpr int kFieldsPerRecord = 4;

const ServiceCache& Cache() {
  static const ServiceCache cache(NewsForm::PRE_DIR);
  return cache;
}

// Drops a leading byte order mark, which would otherwise become part of the first record's image
// name.
String TextOf(const Bytes& bytes) {
  const String text = String::FromUtf8(std::string(bytes.begin(), bytes.end()));
  return text.StartsWith(u"\uFEFF") ? text.Substring(1) : text;
}

Array<String> RecordsOf(const Bytes& reply) { return StringUtil::Split(TextOf(reply), kRecordSeparator, true, false, false); }

void RequireHost(const String& host) {
  if (host.IsEmpty()) throw IOException(u"No host is set for the news.");
}

}  // namespace

NewsForm& NewsForm::GetInstance() {
  // The form is initialised inside the static's initialiser, so Init runs once and before a caller
  // can get the reference.
  static const Ref<NewsForm> news = [] {
    const Ref<NewsForm> made = New<NewsForm>();
    made->Init();
    return made;
  }();
  return *news;
}

String NewsForm::domein_() { return Config::GetHost(Config::DEBUG ? "news_dev" : "news"); }

String NewsForm::GetLangCodeByNews() { return Language::GetLanguageCode().Replace(u"-", u""); }

// Takes one column from the records: "a.png#Hello#Sale#link" with type INTRO, 1, gives "Hello".
// Fields past the fourth are ignored.
Array<String> NewsForm::GetDataFromList(const Array<String>& dataList, int type) {
  List<String> fields;
  for (const String& record : dataList) {
    const Array<String> parts = record.Split(DELIMITER);
    if (parts.Length() < kFieldsPerRecord) throw FormatException(Concat(u"A news record of ", parts.Length(), u" fields."));
    fields.Add(parts[type]);
  }
  return fields.ToArray();
}

void NewsForm::TakeRecords(const Array<String>& records) {
  // This first call checks the length of every record, so a short one throws before any of the
  // four lists has changed.
  imgNameList_ = GetDataFromList(records, IMG_NAME);
  introList_ = GetDataFromList(records, INTRO);
  bnrIntroList_ = GetDataFromList(records, BNR_INTRO);
  urlList_ = GetDataFromList(records, URL);
}

Array<String> NewsForm::GetNewsDataListFrmSrv() {
  const String host = domein_();
  RequireHost(host);
  const Bytes reply = VelmoBase::Connect(Concat(host, u"com/cgi/getNews.php?lang=", GetLangCodeByNews()));
  if (reply.IsNullOrEmpty()) return nullptr;
  byteDataList_ = reply;
  return RecordsOf(reply);
}

bool NewsForm::GetNewsDataFrmSrv() {
  const Array<String> records = GetNewsDataListFrmSrv();
  if (!records) return false;
  TakeRecords(records);
  return true;
}

bool NewsForm::GetNewsDataFrmDevice() {
  if (!ExistPreferences(FILE_NAME)) return false;
  const Bytes cached = GetPreferences(FILE_NAME);
  if (cached.IsNullOrEmpty()) return false;
  TakeRecords(RecordsOf(cached));
  return true;
}

Bytes NewsForm::GetImgDataFrmSrv(const String& imgName) {
  const String host = domein_();
  // Checked here because imgPath_ would build a path without a host from an empty one.
  RequireHost(host);
  const Bytes reply = Http::Connect(Concat(imgPath_(), u"getImgData.php?img=", imgName), nullptr, false);
  return reply.IsNullOrEmpty() ? nullptr : reply;
}

void NewsForm::GetNewsData() {
  // Cleared first and set only at the very end, so every early return leaves the news inactive.
  active_ = false;
  bool fromServer = false;
  try {
    fromServer = GetNewsDataFrmSrv();
  } catch (const Exception& error) {
    Log::Info(u"サーバ取得に失敗したため、端末からお知らせ情報を復帰します。", error);
  }
  // An exception and an empty reply both end here with fromServer false, and the cache is tried
  // next.
  if (!fromServer && !GetNewsDataFrmDevice()) {
    Log::Info(u"表示できるお知らせ情報がありません。");
    return;
  }

  List<Bytes> images;
  List<Ref<Image>> banners;
  for (const String& name : imgNameList_) {
    // A name that could leave the cache's folder has no banner.
    Bytes bytes;
    if (ServiceCache::IsPlainName(name)) {
      try {
        // A cached banner is used without a request, so only names new to the device go to the
        // network.
        bytes = ExistPreferences(name) ? GetPreferences(name) : GetImgDataFrmSrv(name);
      } catch (const Exception& error) {
        Log::Info(u"バナー画像の取得に失敗しました。", error);
      }
    }
    // One missing banner ends the load: if the second of three fails, the banner lists keep their
    // former contents and nothing is cached.
    if (bytes.IsNullOrEmpty()) return;
    images.Add(bytes);
    banners.Add(Image::Load(bytes));
  }
  byteImgList_ = images.ToArray();
  bnrImgList_ = banners.ToArray();
  if (fromServer) SetNewsDataToDevice();
  active_ = true;
}

void NewsForm::SetNewsDataToDevice() const {
  // The banners go in before the list that names them, so a write that throws midway does not
  // leave a new list without its pictures. Both arrays must have the same length and order, as
  // GetNewsData builds them.
  for (int i = 0; i < imgNameList_.Length(); ++i) PutPreferences(imgNameList_[i], byteImgList_[i]);
  PutPreferences(FILE_NAME, byteDataList_);
}

void NewsForm::PutPreferences(const String& key, const Bytes& data) { Cache().Put(key, data); }
Bytes NewsForm::GetPreferences(const String& key) { return Cache().Get(key); }
bool NewsForm::ExistPreferences(const String& key) { return Cache().Exist(key); }

}  // namespace merrow
