/*
 * Runs the game's online calls against a test server, with a second player as rival and operator
 * commands to arrange or inspect what is stored. Calls only start a request; the answer objects
 * handed to them record what comes back once Exchange, Wait or Step lets the traffic run. Ask
 * wraps both halves for calls whose value is needed straight away. Entry keys count up from 0 in
 * order of submission, and many expectations rest on who submitted first.
 */
#include "engine/core/Files.h"
#include "game/data/GameData.h"
#include "game/online/StorageManager.h"
#include "game/player/Cipher.h"
#include "game/player/ImageUtility.h"
#include "game/text/Locale.h"
#include "tests/game/online/OnlineFixture.h"
#include "tests/support/ApiClient.h"

namespace kestrapine {
namespace {

using nlohmann::json;
using platform::Network;
using testing::ElementsAre;
using testing::Field;
using Rows = DBManager::Rows;

class Online : public OnlineFixture {
 protected:
  static ContestEntryData OwnEntry() {
    ContestEntryData entry{.contestNo = 1, .entryInfo = {DBManager::UserID(), "Old name", 1, 4, "Quay"}};
    entry.dioramaData.items.push_back({"b0000_basic/box001", {1.5f, 0.1f, -2}});
    return entry;
  }

  /// The entry's key, or the name of why it was refused.
  std::string Submit() {
    Answers<std::string> submitted;
    Answers<Failure> refused;
    db->SubmitMyDiorama(OwnEntry(), submitted, refused);
    Exchange();
    if (!refused.calls.empty()) return Cause::Of(refused.Value(), Cause::Asked::Contest).Name();
    return submitted.Value();
  }

  ContestInfoData Info() { return Ask<ContestInfoData>(&DBManager::GetContestInfo); }
  std::optional<ContestEntryData> Entry(const char* key) {
    return Ask<std::optional<ContestEntryData>>(&DBManager::GetContestEntry, 1, key);
  }
  std::vector<GiftBoxData> Gifts() { return Ask<std::vector<GiftBoxData>>(&DBManager::GetGifts); }
  // Reads the store with an operator command instead of through DBManager, so the result does not
  // depend on the code being tested. A path that holds nothing reads as null.
  json Stored(const std::string& path) { return json::parse(Operate({"get", path})); }

  // Needs the port of the server in the base fixture, which is constructed before this member.
  ApiClient rival = ApiClient::NewPlayer(server.Port());
};

TEST_F(Online, SignInsAtOnceAreAllAnsweredAndNameTheNamelessPlayer) {
  SignedIn first, second, later;
  db->SignIn(first);
  // Starts while the first sign-in is still unanswered; both must be answered, and the single
  // stored user below shows that only one account was made.
  db->SignIn(second);
  Exchange();
  EXPECT_TRUE(first.Value() && second.Value());
  EXPECT_EQ(PlayData::UID(), DBManager::UserID());
  EXPECT_THAT(PlayData::UserName(), testing::StartsWith("Player "));
  EXPECT_EQ(Stored("users"),
            (json{{PlayData::UID(), {{"n", PlayData::UserName()}, {"uid", PlayData::UID()}}}}));
  db->SignIn(later);
  // No Exchange comes before this check: once signed in, a further request is answered on the
  // spot.
  EXPECT_TRUE(later.Value());
}

TEST_F(Online, AnEmailAccountIsMadeAndThenSignedInTo) {
  PlayData::SetUserName("Ada");
  SignedIn unknown, created, wrong, taken, signedIn;
  db->SignInWithEmailAndPassword("ada@example.org", "correct horse", unknown);
  db->CreateUserWithEmailAndPassword("ada@example.org", "correct horse", created);
  db->SignInWithEmailAndPassword("ada@example.org", "wrong horse", wrong);
  db->CreateUserWithEmailAndPassword("ada@example.org", "wrong horse", taken);
  // All four requests were started before any was answered, so the results depend on their being
  // handled in that order: the first sign-in precedes the account, and the second creation comes
  // after it.
  Exchange();
  // An unknown address and a wrong password give the same cause, so the answer does not tell
  // whether an account exists.
  EXPECT_EQ(unknown.Only(), std::tuple(false, Cause(Cause::Kind::WrongPassword)));
  EXPECT_TRUE(created.Value());
  EXPECT_EQ(wrong.Only(), std::tuple(false, Cause(Cause::Kind::WrongPassword)));
  EXPECT_EQ(std::get<1>(wrong.Only()).Text(), "The e-mail address or the password is wrong.");
  EXPECT_EQ(taken.Only(), std::tuple(false, Cause(Cause::Kind::Conflict)));
  EXPECT_EQ(PlayData::UID(), "");
  db->SignInWithEmailAndPassword("ada@example.org", "correct horse", signedIn);
  Exchange();
  EXPECT_TRUE(signedIn.Value());
  EXPECT_EQ(PlayData::UserName(), "Ada");
  EXPECT_EQ(Stored("users"), nullptr);
  // Both the right and the wrong password contain this word, so one search covers them; neither
  // they nor the address may reach the log.
  EXPECT_EQ(Log::CountRecent("example.org") + Log::CountRecent("horse"), 0);
}

TEST_F(Online, EntriesAreSubmittedViewedLikedAndWithdrawn) {
  EXPECT_EQ(Ask<int>(&DBManager::GetEntryCount, 1), 0);
  // The rival goes first and takes key 0, which makes the player's own entry 1.
  rival.Submit();
  SignIn();
  ASSERT_EQ(Submit(), "1");
  const ContestInfoData info = Info();
  EXPECT_EQ(info.submitEntryKey, "1");
  EXPECT_EQ(info.submitEntryInfo.title, "Quay");
  EXPECT_EQ(Entry("1")->dioramaData.items.at(0).position, Vec3(1.5f, 0.1f, -2));

  Answers<> done;
  Answers<std::string> posted;
  db->Like(1, "0", done, {});
  for (const char* text : {"First", "Second", "Third"}) {
    db->AddComment(1, "0", {.userID = DBManager::UserID(), .comment = text}, posted, {});
  }
  Exchange();
  ASSERT_EQ(posted.calls.size(), 3u);
  const auto keyOf = [&](std::size_t comment) { return std::get<0>(posted.calls[comment]); };
  // Removes the second comment by the key it was given when posted, so the first and third must
  // remain, in order.
  db->RemoveComment(1, "0", keyOf(1), done, {});
  rival.Call("POST", "/db/entries/en/1/0/c", {{"u", "$me"}, {"n", "Ada"}, {"ui", 2}, {"m", "Thanks"}});
  rival.Call("PATCH", "/db/users/$me", {{"n", "Ada L."}, {"ui", 7}});
  const ContestEntryData entry = Entry("0").value();
  // One answer is for the like and one for the removal, which went out together with the entry
  // request above.
  EXPECT_EQ(done.calls.size(), 2u);
  EXPECT_TRUE(entry.isLiked);
  EXPECT_EQ(std::tie(entry.entryInfo.userName, entry.entryInfo.userIcon, entry.entryInfo.likes),
            std::tuple("Ada L.", 7, 1));
  // The rival commented as Ada with icon 2, then changed the profile to Ada L. with icon 7. The
  // comment shows the new name but keeps its icon, while the entry takes both from the profile.
  EXPECT_THAT(entry.comments,
              ElementsAre(AllOf(Field(&CommentData::key, keyOf(0)), Field(&CommentData::comment, "First")),
                          AllOf(Field(&CommentData::key, keyOf(2)), Field(&CommentData::comment, "Third")),
                          AllOf(Field(&CommentData::name, "Ada L."), Field(&CommentData::userIcon, 2))));

  const Rows page = Ask<Rows>(&DBManager::GetEntries, 1, 0, 10);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_TRUE(page[0].IslikedByMe && !page[1].IslikedByMe);
  EXPECT_EQ(page[1].name, PlayData::UserName());
  EXPECT_TRUE(Ask<Rows>(&DBManager::GetEntries, 1, 2, 10).empty());

  db->CancelSubmit(1, "1", done, {});
  EXPECT_FALSE(Entry("1"));
  EXPECT_FALSE(Info().HasSubmitted());
  // A withdrawn key is not used again. The count below is 3 although only entries 0 and 2 are
  // left, so it cannot be taken as the number of entries to show.
  EXPECT_EQ(Submit(), "2");
  EXPECT_EQ(Ask<int>(&DBManager::GetEntryCount, 1), 3);
}

TEST_F(Online, AFinishedContestBringsResultsStatisticsAndAGift) {
  SignIn();
  rival.Submit();
  // Stored before the back end signed entries with their author's profile name, which this author never set.
  Operate({"set", "meta/en/1/0/n", R"("Ada")"});
  // Submit returns key 1, and this like from the rival is what makes that entry win.
  rival.Like(Submit());
  // Eight days take the clock past the submission deadline, but the contest ends only with the
  // operator command below.
  Time::FixWallClock(Time::WallClock() + std::chrono::days(8));
  EXPECT_LT(Info().submitAt, DateTime::Now());
  Operate({"close-contest", "en"});

  const ContestInfoData info = Info();
  EXPECT_EQ(std::tie(info.current, info.lastEntryKey, info.lastEntryInfo.rank), std::tuple(2, "1", 1));
  EXPECT_EQ(PlayData::GetStats(Statistics::ContestWin), 1);
  EXPECT_EQ(PlayData::GetStats(Statistics::ContestReceivedLikes), 1);
  EXPECT_EQ(Entry("0")->entryInfo.userName, "Ada") << "statistics alone do not blank an author's name";

  const auto awards = [this](int contest) { return Ask<Rows>(&DBManager::GetAwardRanks, contest, 30); };
  EXPECT_THAT(awards(1),
              ElementsAre(Field(&ContestRankData::entryKey, "1"), Field(&ContestRankData::index, 1)));
  Network::SetMode(Network::Mode::Off);
  // Offline, the ranks come from the earlier answer. They are kept per language, since Korean gets
  // none of the English ones.
  EXPECT_EQ(awards(1).size(), 2u);
  Network::SetMode(Network::Mode::On);
  Locale::SetLocale(Language::Korean);
  EXPECT_TRUE(awards(1).empty());
  Locale::SetLocale(Language::English);
  EXPECT_EQ(awards(1).size(), 2u);
  EXPECT_TRUE(awards(2).empty());

  Operate({"set", "gifts/" + PlayData::UID() + "/z", R"({"type":"special","arg1":12,"received_at":""})"});
  const std::vector<GiftBoxData> gifts = Gifts();
  // The first gift is the award for contest 1. The second was stored with a number in arg1 and
  // must still be read as the text 12.
  ASSERT_THAT(gifts, ElementsAre(Field(&GiftBoxData::arg2, "1"), Field(&GiftBoxData::arg1, "12")));
  db->ReceiveGift(gifts[0].ID);
  db->LogEvent(LogEvent::GiftReceive, {"box"});
  EXPECT_EQ(Gifts().size(), 1u);
  const json logged = Stored("logs").front();
  // The event is stored as a number, so changing its value would alter the meaning of logs already
  // written.
  EXPECT_EQ(std::tie(logged["evt"], logged["p1"]), std::tuple(20, "box"));
  EXPECT_THAT(logged["t"], testing::MatchesRegex("20..-..-.. ..:..:.."));
}

TEST_F(Online, ASignedOutPlayerHasNoLikesOrGiftsWhateverTheSaveClaims) {
  rival.Like(rival.Submit());
  Operate({"close-contest", "en"});
  // The save now names the rival, who did like and win, but no sign-in has taken place. Likes,
  // gifts and results must follow the signed-in account, not the ID in the save.
  PlayData::SetUserID(rival.uid);
  EXPECT_FALSE(Ask<Rows>(&DBManager::GetEntries, 1, 0, 10).at(0).IslikedByMe);
  EXPECT_FALSE(Entry("0")->isLiked);
  EXPECT_TRUE(Gifts().empty());
  EXPECT_FALSE(Info().HasLastSubmitted());
}

TEST_F(Online, TheTestUserChangesPathsButNotRights) {
  SignIn();
  ApplicationSettings settings = Application::Settings();
  settings.isDebug = true;
  Application::Configure(settings);
  GameData::Instance().useTestUser = true;
  GameData::Instance().testUserID = rival.uid;
  Answers<Failure> failure;
  db->GetGifts({}, failure);
  Exchange();
  // The request goes to the rival's gifts but still carries the player's own sign-in, so the
  // server refuses it.
  EXPECT_EQ(failure.Value().code, 403);
}

TEST_F(Online, EveryOperationReportsItsFailure) {
  SignIn();
  rival.Submit();
  // Off makes requests fail for want of a connection, while Hold leaves them unanswered until they
  // time out.
  for (const Network::Mode mode : {Network::Mode::Off, Network::Mode::Hold}) {
    Network::SetMode(mode);
    Answers<Failure> failures;
    Outcome exported;
    CommentData comment;
    db->GetContestInfo({}, failures);
    db->GetEntries(1, 0, 10, {}, failures);
    db->GetEntryCount(1, {}, failures);
    db->GetAwardRanks(1, 30, {}, failures);
    db->GetContestEntry(1, "0", {}, failures);
    db->Like(1, "0", {}, failures);
    db->AddComment(1, "0", comment, {}, failures);
    db->RemoveComment(1, "0", "k", {}, failures);
    db->CancelSubmit(1, "0", {}, failures);
    db->ImportSaveData("_1", {}, failures);
    db->GetGifts({}, failures);
    StorageManager::Download("images/contest/en/1/0.png", {}, failures);
    db->SubmitMyDiorama(OwnEntry(), {}, failures);
    db->ExportSaveData("c1", exported);
    if (mode == Network::Mode::Hold) Wait(9.9);
    // Even offline, a failure is never reported from inside the call itself. On hold the limit
    // lies between 9.9 and 10.1 seconds, so the short wait below is enough in both modes.
    EXPECT_TRUE(failures.calls.empty());
    Wait(0.2);
    // Thirteen calls share this collector. The export is not among them, because it reports
    // success or failure through its own outcome.
    EXPECT_EQ(failures.calls.size(), 13u);
    EXPECT_FALSE(exported.Value());
    const Cause told = mode == Network::Mode::Off ? Cause::Kind::Offline : Cause::Kind::TimedOut;
    for (const auto& [failure] : failures.calls) {
      EXPECT_EQ(Cause::Of(failure, Cause::Asked::Contest), told) << failure.message;
      EXPECT_TRUE(Cause::Of(failure, Cause::Asked::Vote).IsConnection());
    }
  }
  Network::SetMode(Network::Mode::On);
  Exchange();
  // The player must be able to repeat a timed-out action without the first attempt arriving later
  // as well.
  EXPECT_EQ(Stored("likes"), nullptr) << "what has timed out is not sent later";

  EXPECT_NE(Submit(), "");
  EXPECT_EQ(Submit(), "conflict") << "the server's refusal of a second entry is a failure";
}

TEST_F(Online, KeysThatAreNotPlainAreNeverSent) {
  // A request that was really sent would now hang for about ten seconds, so failures after three
  // steps show that the key was refused before sending.
  Network::SetMode(Network::Mode::Hold);
  Files::Write(Application::Settings().dataFolder / "kept.png", "kept");
  // The folder must exist, or the path that climbs out of it below might not resolve and the file
  // would survive for the wrong reason.
  std::filesystem::create_directories(Application::Settings().dataFolder / "images");
  // Each of these would change the request path if pasted in: a/b adds a level, a?order=key starts
  // a query, and %2e is an encoded dot.
  for (const std::string key : {"", "..", "a/b", "a?order=key", "a b", "%2e"}) {
    Answers<Failure> failures;
    db->ImportSaveData(key, {}, failures);
    db->CancelSubmit(1, key, {}, failures);
    StorageManager::Download("images/../" + key + ".png", {}, failures);
    Step(3);
    EXPECT_EQ(failures.calls.size(), 3u) << key;
  }
  StorageManager::Delete("images/../kept.png");
  EXPECT_TRUE(exists(Application::Settings().dataFolder / "kept.png"));
}

TEST_F(Online, AnExportUnderATakenCodeTakesAnother) {
  const std::string code = DBManager::GenerateCode(8);
  EXPECT_THAT(code, testing::MatchesRegex("c[0-9]{7}"));
  // The rival takes the code first, so the export has to notice this and move to another without
  // overwriting the data there.
  rival.Call("PUT", "/db/exports/" + code, {{"data", "theirs"}});
  PlayData::AddGem(77);
  Outcome exported;
  db->ExportSaveData(code, exported);
  Exchange();
  const auto [success, newCode] = exported.Only();
  ASSERT_TRUE(success);
  EXPECT_THAT(newCode, testing::MatchesRegex("c[0-9]{7}"));

  const auto import = [this](std::string from) {
    return Ask<std::optional<std::string>>(&DBManager::ImportSaveData, from);
  };
  EXPECT_EQ(import(code), "theirs");
  // An unknown code is a successful answer with no value, not a failure.
  EXPECT_EQ(import("_unknown"), std::nullopt);
  EXPECT_EQ(json::parse(*Cipher::Decrypt(import(newCode).value(), GameData::Instance().secretKey))["gems"],
            77);
}

TEST_F(Online, PicturesGoUpComeDownIntoTheImagesFolderAndAreDeleted) {
  SignIn();
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after four characters.
  const std::string bytes("\x89PNG\0\xff", 6), location = "images/contest/en/1/0.png";
  // This is the first entry, so its key is 0 and the file name matches the location used below.
  StorageManager::Upload("images/contest/en/1/", Submit() + ".png", bytes);
  Exchange();
  Answers<std::string> loaded;
  StorageManager::Download(location, loaded, {});
  Exchange();
  EXPECT_EQ(loaded.Value(), bytes);
  const std::filesystem::path copy = ImageUtility::GetPath("contest/en/1/0.png");
  EXPECT_EQ(ImageUtility::LoadImage(copy), bytes);

  db->CancelSubmit(1, "0", {}, {});
  StorageManager::Delete(location);
  // The local copy goes at once, before any exchange; the server's file is gone only after the one
  // below.
  EXPECT_FALSE(exists(copy));
  Exchange();
  EXPECT_EQ(rival.Send("GET", "/files/" + location).status, 404);
}

}  // namespace
}  // namespace kestrapine
