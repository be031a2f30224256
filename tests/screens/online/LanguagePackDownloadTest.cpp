#include <gtest/gtest.h>

#include "screens/online/OnlineServicesFixture.h"

namespace merrow {
namespace {

using services::Fault;

// A player downloads a pack from an address, on the language screen. The pack is written against the record template
// that the game ships, which says where each English text stands in the tables.
class LanguagePackDownloadTest : public OnlineServicesTest {
 protected:
  static constexpr char kPackPath[] = "/packs/fr.csv";

  // The id of the template's record for this base text of the table.
  static std::string RecordOf(const std::string& table, const std::string& english) {
    std::istringstream lines(Files::ReadText(Files::AssetFolder() / "language_pack_template_en.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string id, file, positions, text;
      std::getline(fields, id, ',');
      std::getline(fields, file, ',');
      std::getline(fields, positions, ',');
      std::getline(fields, text);
      if (file == table && text == english) return id;
    }
    ADD_FAILURE() << "the template has no record of " << table << " for " << english;
    return "";
  }
  static std::string Line(const std::string& key, const std::string& value) {
    return "\"" + key + "\",\"" + value + "\"\n";
  }
  // A few lines; its language code tries to name a folder outside the game's.
  static std::string FrenchPack() {
    return Line("@title", "Français") + Line("@language", "../fr-FR/") +
           Line("#" + RecordOf("text", "Start"), "Jouer") +
           Line("#" + RecordOf("text", "Download a pack"), "Obtenir un pack") +
           Line("#" + RecordOf("softkey", "Back"), "Retour");
  }

  std::string Address(const std::string& path) const { return services_.BaseUrl() + path.substr(1); }
  void Serve(const std::string& path, const std::string& bytes) {
    services_->Inspect([&](auto& s) { s.data.files[path] = bytes; });
  }

  void StartAtTitle() {
    services_.WritePlayerSettings(folder_.Path());
    Launch(folder_.Path());
    player_->WaitForForm("Title");
  }
  // Opens the language screen, picks the download at the foot of the list and enters the address; with
  // `answerRefusal`, also answers the dialog that refuses the pack.
  void Download(const std::string& address, bool answerRefusal = false) {
    LanguageForm::langDownloadUrl_ = nullptr;  // so that the entry starts empty
    panels_->Types(std::u16string(String::FromUtf8(address).View())).Strokes(KeyCode::Return);
    if (answerRefusal) AnswerNextDialog();
    player_->Open(u"Language");
    player_->Frames(kSettle);
    Press("up");
    Press("enter");
  }
  bool AtTitle() const { return player_->TopFormName().find("Title") != std::string::npos; }
  static bool HasCustomPack() { return Storage::Exists(Storage::MEDIA_DATAFOLDER, u"_custom_lang_pack.csv"); }
};

TEST_F(LanguagePackDownloadTest, ADownloadedPackTranslatesTheGameAndHoldsAtTheNextStart) {
  Serve(kPackPath, FrenchPack());
  StartAtTitle();
  ASSERT_TRUE(player_->Sees(u"Start"));
  // Leaving the address entry closes the screen and asks nothing of the network.
  const int received = services_->Received();
  LanguageForm::langDownloadUrl_ = nullptr;
  panels_->Strokes(KeyCode::Escape);
  player_->Open(u"Language");
  player_->Frames(kSettle);
  Press("up");
  Press("enter");
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_TRUE(AtTitle()) << player_->TopFormName();
  EXPECT_EQ(services_->Received(), received);

  Download(Address(kPackPath));
  WaitToSee(u"Jouer");
  EXPECT_TRUE(panels_->IsDone());
  EXPECT_EQ(Language::GetLanguagePackFile().ToUtf8(), Address(kPackPath));
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
  // The code names the folders where the pack's own pictures would be, so it keeps only letters and dashes.
  EXPECT_TRUE(Language::GetLanguagePackFolders().SequenceEqual(Array<String>{u"fr-FR", u"fr"}));
  EXPECT_TRUE(HasCustomPack());
  // Over the title the game asks to be started again, and ends once the player has read it.
  WaitToSee(u"Please restart the game.");
  EXPECT_NE(player_->TopFormName().find("Toast"), std::string::npos) << player_->TopFormName();
  player_->Frames(kSettle);
  EXPECT_THROW(player_->Tap(u"Please restart the game."), GameEnded);

  // In the new start the list offers the pack and speaks its language; the soft keys follow it too.
  Launch(folder_.Path());
  player_->WaitForForm("Title");
  player_->Frames(kSettle);
  EXPECT_TRUE(player_->Sees(u"Jouer"));
  player_->Open(u"Language");
  player_->Frames(kSettle);
  EXPECT_TRUE(player_->Sees(u"Obtenir un pack"));
  EXPECT_TRUE(player_->Sees(u"Français@Tolvane"));
  EXPECT_TRUE(player_->Sees(u"Retour"));
  Press("escape");
  EXPECT_TRUE(AtTitle()) << player_->TopFormName();

  services_->RefuseConnections();
  Launch(folder_.Path());
  player_->WaitForForm("Title");
  player_->Frames(kSettle);
  EXPECT_TRUE(player_->Sees(u"Jouer"));
  EXPECT_EQ(Language::GetLanguageCode(), u"fr-FR");
}

// Whatever is wrong with the download, the player is told, can leave the list that opens again, and the game keeps
// its language and writes no pack.
TEST_F(LanguagePackDownloadTest, ADownloadThatFailsOrIsRefusedChangesNothing) {
  struct Case {
    const char* what;
    std::string pack;  // served at the pack's address
    std::optional<Fault> fault;
    std::string address = kPackPath;  // a path of the stand-in, else as it stands
    bool refusedByTheGame = false;    // else by the transfer
  };
  const std::string otherGame = Line("@language", "fr-FR") + Line("#99999", "Jouer");
  const Case cases[] = {
      {"a pack for another table of texts", otherGame, std::nullopt, kPackPath, true},
      {"a truncated reply", FrenchPack(), Fault::Truncate()},
      {"an oversized reply", FrenchPack(), Fault::Oversize()},
      {"a garbage reply", FrenchPack(), Fault::Garbage(), kPackPath, true},
      {"a missing pack", "", std::nullopt, "/packs/../missing.csv"},
      {"an address that is no web address", "", std::nullopt, "file:///etc/passwd"},
  };
  StartAtTitle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.pack.empty()) Serve(kPackPath, c.pack);
    if (c.fault) services_->Misbehave("/packs/", *c.fault);
    dialogTitles_.clear();
    Download(c.address.starts_with("/") ? Address(c.address) : c.address, c.refusedByTheGame);
    if (c.refusedByTheGame) {
      player_->AwaitWork("the refusal", [&] { return panels_->IsDone(); });
      player_->Frames(kSettle);
      EXPECT_EQ(dialogTitles_, std::vector<String>{u"Error"});
    } else {
      player_->AwaitWork("the message", [&] { return player_->TopFormName() == "ChoiceDialog"; });
      player_->Frames(kSettle);
      EXPECT_TRUE(player_->Sees(u"check your signal quality."));
      TapAndSettle(u"OK");
      EXPECT_EQ(player_->TopFormName(), "LanguageSelectForm");
      Press("escape");
    }
    EXPECT_TRUE(AtTitle()) << player_->TopFormName();
    EXPECT_TRUE(player_->Sees(u"Start"));
    EXPECT_EQ(Language::GetLanguageCode(), u"en-US");
    EXPECT_FALSE(HasCustomPack());
    services_->Behave();
  }
}

}  // namespace
}  // namespace merrow
