#pragma once

#include "ui/forms/MyFormBase.h"

namespace velmo {
class Image;
}

namespace merrow {

// The maker's news: a banner, two texts and a link an item, fetched from the services and kept for offline use. It
// holds them for a screen to show, and draws nothing itself.
class NewsForm : public MyFormBase {
 public:
  static constexpr int FORMID_NEWS = 913;
  static constexpr char16_t PRE_DIR[] = u"news/";
  static constexpr char16_t FILE_NAME[] = u"news.bin";
  // The fields of a record.
  static constexpr int IMG_NAME = 0, INTRO = 1, BNR_INTRO = 2, URL = 3;
  static constexpr char16_t DELIMITER = u'#';

  // Made and initialised on first use.
  static NewsForm& GetInstance();

  NewsForm() : MyFormBase(FORMID_NEWS) {}

  // Loads the list and every banner, from the services or else from the cache. Blocks on the network.
  void GetNewsData();
  bool GetNewsDataFrmSrv();
  bool GetNewsDataFrmDevice();
  // The records, or null.
  Array<String> GetNewsDataListFrmSrv();
  Bytes GetImgDataFrmSrv(const String& imgName);
  static Array<String> GetDataFromList(const Array<String>& dataList, int type);
  void SetNewsDataToDevice() const;
  // The language code without its "-".
  static String GetLangCodeByNews();

  static void PutPreferences(const String& key, const Bytes& data);
  static Bytes GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);

  const Array<Ref<Image>>& GetBnrImgList() const { return bnrImgList_; }
  const Array<String>& GetIntroList() const { return introList_; }
  const Array<String>& GetBnrIntroList() const { return bnrIntroList_; }
  const Array<String>& GetUrlList() const { return urlList_; }
  // The banners are complete.
  bool isNewsActive() const { return active_; }

  String ToString() const override { return u"NewsForm"; }

 private:
  // The services' host, empty when news is off.
  static String domein_();
  static String imgPath_() { return domein_() + u"com/gm900/news/res/"; }
  void TakeRecords(const Array<String>& records);

  Bytes byteDataList_;
  Array<String> imgNameList_;
  Array<Bytes> byteImgList_;
  Array<Ref<Image>> bnrImgList_;
  Array<String> introList_;
  Array<String> bnrIntroList_;
  Array<String> urlList_;
  bool active_ = false;
};

}  // namespace merrow
